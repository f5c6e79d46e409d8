// The program's own command line: the real program, run as a process, for
// what ends it before any window (help, version, usage errors), and the
// reading of the arguments that start the window.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/command_line.h"

namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end, with `variables` ("NAME=value") added to the
// environment. One that opens its window would wait for the user: it is
// ended after a while and reported as not finished.
Outcome Run(const QString& program, const QStringList& arguments, const QStringList& variables = {})
{
    // Without a runtime folder Qt warns on standard error, which is compared
    // whole here.
    static const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("XDG_RUNTIME_DIR"))
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, "<did not finish: a window opened?>"};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, "<crashed>"};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

class TestProgramArguments : public QObject {
    Q_OBJECT

private slots:
    // Each ends the program at once, with no window: the text goes to
    // standard output (help, version) or standard error (usage errors).
    void endsWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");  // what standard output begins with
        QTest::addColumn<QString>("err");  // standard error, whole
        const QString tryHelp = "Try 'GUI_ZEBRIX --help' for more information.\n";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: " << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: " << "";
        QTest::newRow("--help with a file") << QStringList{"setup.zbrx", "--help"} << 0 << "Usage: " << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "GUI_ZEBRIX " GUI_ZEBRIX_VERSION "\n" << "";
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << "" << "GUI_ZEBRIX: Unknown option 'bogus'.\n" + tryHelp;
        QTest::newRow("unknown short option")
            << QStringList{"-x", "setup.zbrx"} << 2 << "" << "GUI_ZEBRIX: Unknown option 'x'.\n" + tryHelp;
        QTest::newRow("two files") << QStringList{"a.zbrx", "b.zbrx"} << 2 << ""
                                   << "GUI_ZEBRIX: one setup script at most, not 2: a.zbrx, b.zbrx\n" + tryHelp;
    }

    void endsWithoutAWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        const Outcome outcome = Run(QStringLiteral(GUI_ZEBRIX_PROGRAM), arguments);
        QTEST(QString::fromUtf8(outcome.err), "err");
        QTEST(outcome.exitCode, "exitCode");
        if (out.isEmpty())
            QVERIFY(outcome.out.isEmpty());
        else
            QVERIFY2(outcome.out.startsWith(out.toUtf8()), outcome.out.constData());
        if (arguments.contains("--help")) {
            for (const char* named : {"[SCRIPT.zbrx]", "--version", "--help"})
                QVERIFY2(outcome.out.contains(named), named);
        }
    }

    // The help and the usage errors in the user's language, Qt's parts of
    // them too; English where the user puts English first or asks for a
    // language not shipped.
    void speaksTheUsersLanguage_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");  // in standard output, or else standard error
        QTest::addColumn<QString>("absent");
        QTest::newRow("German help")
            << QStringList{"LANGUAGE=de", "LANG=de_DE.UTF-8"} << QStringList{"--help"}
            << "  -h, --help  Diese Hilfe ausgeben und beenden.\n" << "Usage: ";
        QTest::newRow("German help, Qt's part") << QStringList{"LANGUAGE=de", "LANG=de_DE.UTF-8"}
                                                << QStringList{"--help"} << "Aufruf: " << "Usage: ";
        QTest::newRow("French usage error")
            << QStringList{"LANGUAGE=fr", "LANG=fr_FR.UTF-8"} << QStringList{"a.zbrx", "b.zbrx"}
            << "GUI_ZEBRIX : un script d'installation au plus, pas 2 : a.zbrx, b.zbrx\n"
               "Saisissez « GUI_ZEBRIX --help » pour plus d'informations.\n"
            << "Try ";
        QTest::newRow("Qt's own error in German")
            << QStringList{"LANGUAGE=de", "LANG=de_DE.UTF-8"} << QStringList{"--bogus"}
            << "GUI_ZEBRIX: Unbekannte Option 'bogus'.\nMit 'GUI_ZEBRIX --help' erhalten Sie weitere Informationen.\n"
            << "Unknown option";
        QTest::newRow("English before German")
            << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << QStringList{"--help"}
            << "Print this help and exit." << "Aufruf: ";
        // Qt has Spanish, the program not: Qt's part stays English too.
        QTest::newRow("a language not shipped")
            << QStringList{"LANGUAGE=es", "LANG=es_ES.UTF-8"} << QStringList{"--help"} << "Usage: " << "Uso";
    }

    void speaksTheUsersLanguage()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        const Outcome outcome = Run(QStringLiteral(GUI_ZEBRIX_PROGRAM), arguments, variables);
        const QString text = QString::fromUtf8(outcome.out.isEmpty() ? outcome.err : outcome.out);
        QVERIFY2(text.contains(shown), qPrintable(text));
        QVERIFY2(!text.contains(absent), qPrintable(text));
    }

    // The version is the one zebrix-script prints, from the same project.
    void versionAsTheCommandLineToolsVersion()
    {
#ifdef ZEBRIX_SCRIPT_PROGRAM
        const Outcome tool = Run(QStringLiteral(ZEBRIX_SCRIPT_PROGRAM), {"--version"});
        const Outcome program = Run(QStringLiteral(GUI_ZEBRIX_PROGRAM), {"--version"});
        QCOMPARE(tool.exitCode, 0);
        QCOMPARE(program.exitCode, 0);
        QCOMPARE(program.out.split(' ').last(), tool.out.split(' ').last());
#else
        QSKIP("built without zebrix-script");
#endif
    }

    // What starts the window: at most one file, which may look like an
    // option after "--"; Qt's own options are gone before this reads them.
    void startsTheWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("scriptFile");
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("one file") << QStringList{"/scripts/setup.zbrx"} << "/scripts/setup.zbrx";
        QTest::newRow("a file named like an option") << QStringList{"--", "--help"} << "--help";
        QTest::newRow("a file named -") << QStringList{"-"} << "-";
    }

    void startsTheWindow()
    {
        QFETCH(QStringList, arguments);
        const ProgramStart start = ReadCommandLine(QStringList{"GUI_ZEBRIX"} + arguments);
        QVERIFY(!start.exitStatus);
        QTEST(start.scriptFile, "scriptFile");
    }
};

QTEST_GUILESS_MAIN(TestProgramArguments)
#include "test_program_arguments.moc"
