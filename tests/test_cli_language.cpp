// zebrix-script in the user's language: its help and messages in German and
// French, taken from the environment; the output programs read is the same
// bytes in every language, and English or a language not shipped gives the
// English texts.
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include "script/script_writer.h"
#include "cli_test_support.h"
#include "test_support.h"

namespace {

// The variables that name the user's language.
const QStringList LanguageVariables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The test's environment with none of the language variables, then the
// "NAME=value" assignments of `language`.
QProcessEnvironment EnvironmentOf(const QStringList& language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : LanguageVariables)
        environment.remove(name);
    for (const QString& assignment : language)
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    return environment;
}

}  // namespace

class TestCliLanguage : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Runs zebrix-script in the test's folder under `language`, the
    // arguments' "{dir}" standing for that folder.
    Outcome Run(const QStringList& language, QStringList arguments)
    {
        for (QString& argument : arguments)
            argument.replace("{dir}", dir_.path());
        return RunProgramIn(dir_.path(), arguments, EnvironmentOf(language));
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(QDir(dir_.path()).mkpath("data"));
        WriteAll(Path("data/app.exe"), "x");
        // old.zbrx: an error (an entry that names nothing), a warning (the
        // version) and a line the settings do not hold. new.zbrx differs
        // from it in a text, a flag, a page and the lists.
        script::SetupSettings older;
        older.ProductVersion = "1.0 beta";
        older.FileEntries = {Path("data/app.exe").toStdString(), "gone"};
        script::WriteSetupScript(Path("old.zbrx").toStdString(), older);
        QByteArray bytes = ReadAll(Path("old.zbrx"));
        QVERIFY(bytes.contains("OutputFolder=_install\r\n"));
        bytes.replace("OutputFolder=_install\r\n", "OutputFolder=_install\r\nExtra=1\r\n");
        WriteAll(Path("old.zbrx"), bytes);

        script::SetupSettings newer = older;
        newer.ProductVersion = "2.0";
        newer.AddUrl = !older.AddUrl;
        newer.DialogPages.Readme = !older.DialogPages.Readme;
        newer.FileEntries.push_back("C:\\Build\\docs");
        newer.ExecuteEntries.push_back("%INSTALLPATH%\\app.exe");
        script::WriteSetupScript(Path("new.zbrx").toStdString(), newer);
    }

    // A message or help in German or French: the text a person reads is
    // translated, with the exit status it has in English.
    void humanTextsAreTranslated_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("onStandardOutput");
        QTest::addColumn<QString>("expected");  // a part of the output
        const QStringList de = {"LANGUAGE=de"};
        const QString hint = "\n„zebrix-script --help“ gibt weitere Informationen.\n";

        QTest::newRow("help") << de << QStringList{"--help"} << 0 << true
                              << "Befehle:\n  new OUT.zbrx [CHANGES...]\n"
                                 "                     ein Skript aus den Vorgaben und CHANGES schreiben\n";
        QTest::newRow("help, the machine formats") << de << QStringList{"--help"} << 0 << true
                                                   << "Die Ausgabe, die Programme lesen, ist in jeder Sprache "
                                                      "dieselbe";
        QTest::newRow("help, from LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--help"} << 0 << true
                                         << "\nBefehle:\n";
        QTest::newRow("help in French") << QStringList{"LANGUAGE=fr"} << QStringList{"--help"} << 0 << true
                                        << "\nCommandes :\n  new OUT.zbrx";
        QTest::newRow("usage error") << de << QStringList{"new", "{dir}/out.zbrx", "--set", "Nope=1"} << 2 << false
                                     << "zebrix-script: --set: unbekannter NAME \"Nope\" (die Namen nennt --help)" + hint;
        QTest::newRow("CLI11's error") << de << QStringList{"show"} << 2 << false
                                       << "zebrix-script: IN.zbrx ist erforderlich" + hint;
        QTest::newRow("CLI11's error with two parts")
            << QStringList{"LANGUAGE=fr"} << QStringList{"check", "old.zbrx", "--format", "xml"} << 2 << false
            << "zebrix-script: --format: xml n'est pas l'un de {text,json,sarif,github}\n"
               "Essayez « zebrix-script --help » pour plus d'informations.\n";
        QTest::newRow("input missing") << de << QStringList{"show", "missing.zbrx"} << 1 << false
                                       << "zebrix-script: missing.zbrx: Datei nicht gefunden\n";
        QTest::newRow("lines not kept") << de << QStringList{"edit", "old.zbrx", "-o", "{dir}/out.zbrx"} << 1 << false
                                        << "zebrix-script: old.zbrx: 1 Zeile kann nicht erhalten bleiben; es wurde "
                                           "nichts geschrieben (--drop-unkept schreibt das Skript ohne sie)\n";
        QTest::newRow("check's text") << de << QStringList{"check", "old.zbrx"} << 3 << true
                                      << ": warning: die Einstellungen fassen diese Zeile nicht: Sie wird nicht "
                                         "geprüft, und beim Speichern des Skripts fiele sie weg\n";
        QTest::newRow("diff's sentences") << de << QStringList{"diff", "old.zbrx", "new.zbrx"} << 1 << true
                                          << "ProductVersion geändert von \"1.0 beta\" in \"2.0\"\n";
        QTest::newRow("diff's captions") << de << QStringList{"diff", "old.zbrx", "new.zbrx"} << 1 << true
                                         << "\n\"URL hinzufügen\" (AddUrl) ist jetzt ";
        QTest::newRow("diff's other lines")
            << de << QStringList{"diff", "old.zbrx", "new.zbrx"} << 1 << true
            << "\nAus den Zeilen entfernt, die die Einstellungen nicht fassen: \"Extra=1\"\n";
    }

    void humanTextsAreTranslated()
    {
        QFETCH(QStringList, language);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, onStandardOutput);
        QFETCH(QString, expected);

        const Outcome translated = Run(language, arguments);
        const QByteArray& text = onStandardOutput ? translated.out : translated.err;
        QVERIFY2(text.contains(expected.toUtf8()), text.constData());
        QCOMPARE(translated.exitCode, exitCode);
        const Outcome english = Run({"LANGUAGE=en"}, arguments);
        QCOMPARE(english.exitCode, exitCode);
        QVERIFY((onStandardOutput ? english.out : english.err) != text);
        QVERIFY(!QFile::exists(Path("out.zbrx")));
    }

    // What programs read is the same bytes in German as in English, for a
    // script whose problems and changes have texts in both.
    void machineOutputIsTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("show") << QStringList{"show", "old.zbrx"};
        QTest::newRow("show --json") << QStringList{"show", "old.zbrx", "--json"};
        QTest::newRow("check json") << QStringList{"check", "old.zbrx", "--format", "json"};
        QTest::newRow("check sarif") << QStringList{"check", "old.zbrx", "--format", "sarif"};
        QTest::newRow("check github") << QStringList{"check", "old.zbrx", "--format", "github"};
        QTest::newRow("diff --json") << QStringList{"diff", "old.zbrx", "new.zbrx", "--json"};
    }

    void machineOutputIsTheSameInEveryLanguage()
    {
        QFETCH(QStringList, arguments);
        const Outcome english = Run({"LANGUAGE=en"}, arguments);
        const Outcome german = Run({"LANGUAGE=de"}, arguments);
        QVERIFY(!english.out.isEmpty());
        QCOMPARE(german.out, english.out);
        QCOMPARE(german.exitCode, english.exitCode);
        // The same script's problems and changes in words are German: the
        // language was in effect.
        QVERIFY(Run({"LANGUAGE=de"}, {"check", "old.zbrx"}).out != Run({"LANGUAGE=en"}, {"check", "old.zbrx"}).out);
    }

    // English, a language not shipped, or none: the texts as written, the
    // same bytes as with no language named at all.
    void englishAndUnshippedLanguagesAreUnchanged_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::newRow("LANGUAGE=en") << QStringList{"LANGUAGE=en"};
        QTest::newRow("LANGUAGE=ja") << QStringList{"LANGUAGE=ja"};
        QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"};
        QTest::newRow("English before German") << QStringList{"LANGUAGE=en_GB:de"};
        QTest::newRow("LC_ALL=C over LANG") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"};
    }

    void englishAndUnshippedLanguagesAreUnchanged()
    {
        QFETCH(QStringList, language);
        const QList<QStringList> runs = {{"--help"},
                                         {"new", "{dir}/out.zbrx", "--set", "Nope=1"},
                                         {"check", "old.zbrx", "--format", "xml"},
                                         {"check", "old.zbrx"},
                                         {"diff", "old.zbrx", "new.zbrx"}};
        for (const QStringList& arguments : runs) {
            const Outcome plain = Run({}, arguments);
            const Outcome named = Run(language, arguments);
            QVERIFY(!(plain.out + plain.err).isEmpty());
            QCOMPARE(named.out, plain.out);
            QCOMPARE(named.err, plain.err);
            QCOMPARE(named.exitCode, plain.exitCode);
        }
        QVERIFY(Run({}, {"--help"}).out.startsWith("Usage: zebrix-script new OUT.zbrx"));
    }
};

QTEST_GUILESS_MAIN(TestCliLanguage)
#include "test_cli_language.moc"
