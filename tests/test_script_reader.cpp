// Reading a script back: the round trip with random settings, the lines the
// settings cannot hold, the [FILES] forms, and every way a file is refused.
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "script/file_names.h"
#include "script/file_search.h"
#include "script/script_reader.h"
#include "script/script_writer.h"
#include "script/settings_table.h"
#include "current_folder.h"
#include "other_user.h"
#include "test_support.h"
#include "tests/round_trip_rules.h"
#include "tests/script_line_cases.h"

using script::SetupSettings;

namespace {

using Mutation = std::function<void(SetupSettings&)>;

// Runs a test body with the current folder set to `folder`.
QByteArray Bytes(const std::string& text)
{
    // The length is passed along, so a NUL byte inside the text does not end the copy.
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::string Std(const QByteArray& bytes)
{
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The message and line of the ScriptFormatError the bytes raise, or "read".
QPair<QString, int> FormatError(const QByteArray& bytes)
{
    try {
        script::ParseSetupScript(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const script::ScriptFormatError& e) {
        return {QString::fromStdString(e.what()), int(e.line())};
    }
    return {"read", 0};
}

QString ReadError(const QString& path)
{
    // This catches the wider std::exception, since reading from a path can fail on the file itself
    // as well as on its content. Both come back as plain text to compare.
    try {
        script::ReadSetupScript(path.toStdString());
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    return "read";
}

QByteArray JoinLines(const QList<QByteArray>& lines)
{
    // Every line gets its CR LF, the last one too: ReadSetupScript refuses a file whose last line
    // has no end, and the edited scripts built here must fail or pass for their edits alone.
    QByteArray out;
    for (const auto& line : lines)
        out += line + "\r\n";
    return out;
}

// Random settings without CR, LF or NUL: texts from an alphabet of the
// characters the script gives a meaning to, now and then a whole line the
// reader looks for; file entries that name existing files and folders of the
// current folder's tree, or nothing.
class RandomSettings {
public:
    // One generator serves all draws, so the settings of a run depend on every run before it. To
    // repeat run 37 of a seed, start from that seed and go through runs 0 to 36 first.
    explicit RandomSettings(quint32 seed) : random_(seed) {}

    // Every setting of the table, whatever its kind.
    SetupSettings Next(const std::vector<std::string>& existing)
    {
        // Starts from the default settings, so whatever is not drawn below keeps its start value.
        SetupSettings s;
        for (const script::SettingRow* row : script::AllSettings()) {
            switch (row->kind) {
            case script::SettingKind::Text:
                // One text in three is replaced; the others stay at their start values, which
                // mixes default and random texts in one script.
                if (Chance(3))
                    TextOf(*row, s) = Text();
                break;
            case script::SettingKind::Flag:
            case script::SettingKind::Page:
                // Both kinds go through the same accessor and are set on every call, half of them
                // to true, whatever the start value was.
                FlagOf(*row, s) = Chance(2);
                break;
            case script::SettingKind::List: {
                std::vector<std::string>& list = ListOf(*row, s);
                // The start value of a list may hold entries, as that of ExecuteEntries does;
                // without the clear the random ones would only be appended and an empty list would
                // never be tried.
                list.clear();
                if (row->form == script::LineForm::FileLines) {
                    // Draws 0 to 7 entries, about half of them from `existing`, which must not be
                    // empty because an index below its size is drawn. Names that exist lead the
                    // writer to the file form, the random texts mostly to the folder form.
                    for (int n = Below(8); n > 0; --n)
                        list.push_back(Chance(2) ? existing[std::size_t(Below(int(existing.size())))] : Text());
                } else {
                    // Below is called once, when the loop starts, so the list gets 0 to 5 entries.
                    for (int n = Below(6); n > 0; --n)
                        list.push_back(Text());
                }
                break;
            }
            }
        }
        return s;
    }

private:
    // True once in `oneIn` draws on average: Chance(2) is an even choice, Chance(5) one in five.
    bool Chance(int oneIn) { return Below(oneIn) == 0; }
    // Gives 0 to n - 1. Callers use the result as an index, so n must be the size of what they
    // index and above zero.
    int Below(int n) { return int(random_.bounded(quint32(n))); }

    std::string Text()
    {
        // Whole lines that a reader could take for structure when they stand as entries: section
        // headers, the markers of [FILES] lines, a blank line, an option line, a registry line.
        // Random characters would hardly ever form one of them.
        static const char* const lines[] = {
            "",
            " ",
            "[MACROSES]",
            "[FILES]",
            "[BUILD]",
            "[REGISTRY]",
            "[INIFILES]",
            "[ASSOCIATIONS]",
            "[EXECUTE]",
            "%INSTALLPATH%",
            ",1,*.*,,%INSTALLPATH%\\",
            ",0,",
            ",,,",
            "GroupCheckBox= ",
            "Sfx=",
            "%UNINSTALLKEY%,Contact,1,",
            "http://example.org/a,b?c=%20",
        };
        // One text in five is such a line; the rest are built from single characters.
        if (Chance(5))
            return lines[Below(int(std::size(lines)))];
        // Separators, commas, percent signs and brackets carry meaning in a script line, and the
        // bytes 0x80, 0xE9 and 0xFF are not valid UTF-8 in this order, so a conversion to Unicode
        // and back on the way would show.
        static const char alphabet[] = "aZ09 ,%\\/:[]=.*_-\x80\xe9\xff\t";
        std::string text;
        // Builds 0 to 13 characters. sizeof counts the terminating NUL of the literal, so one is
        // taken off; otherwise a NUL could be drawn, and the reader refuses a script that holds
        // one.
        for (int n = Below(14); n > 0; --n)
            text += alphabet[Below(int(sizeof alphabet) - 1)];
        return text;
    }

    QRandomGenerator random_;
};

}  // namespace

// Makes the function type known to Qt's meta-type system, so that unkeptLines_data can put a
// mutation in a table column and unkeptLines can fetch it. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Mutation)

class TestScriptReader : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QByteArray Save(const SetupSettings& settings, const QString& name = "out.zbrx")
    {
        // All tests share dir_, and a second save under the same name replaces the first. A test
        // that needs two scripts side by side passes two names.
        return SavedScript(dir_.filePath(name), settings);
    }

    script::ReadScriptResult Read(const QByteArray& bytes)
    {
        // The bytes go through a real file rather than to ParseSetupScript, so the rules that hold
        // for files only, such as the line end required on the last line, are tested too. Each
        // call overwrites in.zbrx, and a refusal reaches the caller as an exception.
        const QString path = dir_.filePath("in.zbrx");
        WriteAll(path, bytes);
        return script::ReadSetupScript(path.toStdString());
    }

private slots:
    void defaultScriptGivesTheStartValues()
    {
        // Read from the fixture itself, without an edit or a copy. Many later tests edit this
        // script and expect the start values apart from their edit, so they rest on this equality.
        const auto result = script::ReadSetupScript(FIXTURE_DIR "/default.zbrx");
        QVERIFY(result.Settings == SetupSettings{});
        QVERIFY(result.UnkeptLines.empty());
    }

    void filledScriptGivesItsSettings()
    {
        // The fixture holds @DIR@ where a folder belongs; the entries expected below carry the
        // same /tree.
        const QByteArray bytes = ReadFixture("filled.zbrx").replace("@DIR@", "/tree");
        const auto result = Read(bytes);
        QVERIFY(result.UnkeptLines.empty());
        const SetupSettings& s = result.Settings;
        QCOMPARE(s.ProductShortName, std::string("Tool Suite"));
        // The outer parentheses keep the commas of the braced list from being taken as separators
        // between the macro's arguments.
        QCOMPARE(s.FileEntries, (std::vector<std::string>{"/tree/bin/tool.exe", "/tree/docs/readme.txt",
                                                           "/tree/data", "C:\\Data\\*.txt"}));
        QCOMPARE(s.ReadmeFileName, std::string("/tree/docs/readme.txt"));
        QCOMPARE(s.LicenseFileName, std::string("/tree/docs/license.txt"));
        // Two pages on and one off, so a reader that gave every page the same value would fail.
        QVERIFY(s.DialogPages.LicenseAgreement && s.DialogPages.Readme && !s.DialogPages.ReadyToInstall);
        QCOMPARE(s.ShortcutEntries.size(), std::size_t(6));
        // A comma inside a shortcut entry is part of it: the line comes back as one entry, not as
        // two fields.
        QCOMPARE(s.ShortcutEntries.back(), std::string("x,y"));
        QCOMPARE(s.AssociationEntries.size(), std::size_t(1));
        QCOMPARE(s.ExecuteEntries, (std::vector<std::string>{"open,%SHORTCUTSFOLDER%", "%INSTALLPATH%\\tool.exe",
                                                              "cmd /c echo 100%"}));
        QVERIFY(s.AddUrl);
    }

    // Write, read, write: the same bytes; and read gives the settings back,
    // but for the [FILES] entries and list entries listed as ambiguous.
    void roundTripWithRandomSettings()
    {
        const std::filesystem::path tree = dir_.filePath("tree").toStdString();
        // std::ofstream creates files but no folders, so the folders must exist before the loop
        // below writes into them.
        std::filesystem::create_directories(tree / "sub dir" / "deeper");
        std::filesystem::create_directories(tree / "a,1,b");
        // The names copy the script's own syntax: "a,1,b/c,,," ends like a file line and has ",1,"
        // in its folder. The last name holds the byte 0xE9 alone, which is not UTF-8.
        for (const char* name : {"plain.txt", "with, comma.txt", "100%.dat", "sub dir/x.y", "sub dir/deeper/z",
                                 "a,1,b/c,,,", "\xe9t\xe9.txt"})
            std::ofstream(tree / name) << "x";
        // Existing files and folders, absolute and relative to the tree, and
        // patterns. "./plain.txt" is one of the entries that do not come back
        // exactly (its folder part "." holds no slash).
        std::vector<std::string> existing = {"plain.txt", "with, comma.txt", "\xe9t\xe9.txt", "sub dir",
                                             "sub dir/deeper/z", "*.txt", "sub dir/*", "./plain.txt"};
        // The same files once more by absolute path, so that a folder part stands before the ",0,"
        // of their lines.
        for (const char* name : {"plain.txt", "with, comma.txt", "100%.dat", "sub dir/x.y", "sub dir/deeper/z",
                                 "a,1,b/c,,,", "\xe9t\xe9.txt", "sub dir", "a,1,b"})
            existing.push_back((tree / name).string());
        // The writer looks up relative entries from the current folder. Outside the tree
        // "plain.txt" would not be found and would get the folder form instead of
        // ",0,plain.txt,,,".
        const CurrentFolder inTree(tree);

        // The seed is fixed, so a failure comes back on the next run; the failure text names the
        // seed and the run.
        const quint32 seed = 20261216;
        RandomSettings random(seed);
        int inexact = 0;
        for (int run = 0; run < 400; ++run) {
            const SetupSettings s = random.Next(existing);
            const QByteArray first = Save(s, "first.zbrx");
            const auto result = script::ReadSetupScript(dir_.filePath("first.zbrx").toStdString());
            // Neither save passes the forms that were read, so the disk decides the form of each
            // entry both times. The tree and the current folder must therefore stay the same
            // between the two saves.
            const QByteArray second = Save(result.Settings, "second.zbrx");
            const QString where = QString("seed %1, run %2").arg(seed).arg(run);
            // Checked in every run, the inexact ones included: whatever the writer wrote, the
            // reader must find a place for each line.
            QVERIFY2(result.UnkeptLines.empty(), qPrintable(where));

            if (!FilesComeBack(s)) {
                // Only lines of [FILES] may differ.
                const auto a = ScriptLines(first);
                const auto b = ScriptLines(second);
                // An entry that comes back changed still takes exactly one line, so the scripts
                // can be compared line by line. This check also keeps b[i] within bounds.
                QVERIFY2(a.size() == b.size(), qPrintable(where));
                // The first line equal to "[BUILD]" is the header even if an entry has that text,
                // because an entry in [FILES] is written with its markers:
                // "[BUILD],1,*.*,,%INSTALLPATH%\[BUILD]".
                const auto build = a.indexOf("[BUILD]");
                for (qsizetype i = 0; i < a.size(); ++i)
                    QVERIFY2(a[i] == b[i] || (i > a.indexOf("[FILES]") && i < build), qPrintable(where));
                ++inexact;
                continue;
            }
            // Comes before the test on the lists, so runs whose list entries come back changed are
            // still held to equal bytes.
            QVERIFY2(second == first, qPrintable(where));
            // Here the bytes agree but the settings may not, so the run counts as inexact and the
            // comparison of settings is left out.
            if (!ListsComeBack(s)) {
                ++inexact;
                continue;
            }
            QVERIFY2(result.Settings == s, qPrintable(where));
        }
        // Most runs must check the settings too, or the case proves little.
        qInfo("%d of 400 runs had entries that cannot come back exactly", inexact);
        // Fewer than 100 of 400 may be inexact, so more than 300 runs reach the comparison of
        // settings. A change to the random texts that makes more entries ambiguous fails here
        // instead of quietly weakening the test.
        QVERIFY2(inexact < 100, qPrintable(QString::number(inexact)));
        std::filesystem::remove_all(tree);  // names that are not UTF-8 stop QTemporaryDir
    }

    // Entries that read like headers or registry lines stay entries, whatever
    // the product name and whether [INIFILES] is written.
    void entriesThatReadLikeHeaders_data()
    {
        QTest::addColumn<bool>("addUrl");
        QTest::newRow("with [INIFILES]") << true;
        QTest::newRow("without [INIFILES]") << false;
    }

    void entriesThatReadLikeHeaders()
    {
        QFETCH(bool, addUrl);
        SetupSettings s;
        // Differs from the default "My Setup", so recognising the registry lines cannot depend on
        // the default name.
        s.ProductShortName = "Maker";
        s.AddUrl = addUrl;
        // One entry copies a registry line and one the header of the next section, and the blank
        // first and last entries look like the gap between sections. Taking any of them for
        // structure would shorten the list.
        s.ShortcutEntries = {"", "[REGISTRY]", "%INSTALLPATHKEY%,1,%INSTALLPATH%", "[SHORTCUTS]", ""};
        s.AssociationEntries = {"[ASSOCIATIONS]", "[EXECUTE]", "[INIFILES]"};
        // [EXECUTE] is the last section, so nothing after it marks its end; its own header, the
        // first header of the script and a blank last line must all stay entries.
        s.ExecuteEntries = {"", "[EXECUTE]", "[MACROSES]", ""};
        const QByteArray first = Save(s);
        const auto result = Read(first);
        QVERIFY(result.UnkeptLines.empty());
        QVERIFY(result.Settings == s);
        QCOMPARE(Save(result.Settings, "again.zbrx"), first);
    }

    // A file is read whole only when its last line has its end: one without
    // may have been cut short. The same bytes in memory are read as they are.
    void lineEndsAndLastLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cut");
        // This is const because QByteArray::replace changes its object in place; each row edits a
        // copy and the others still start from the full script.
        const QByteArray crlf = ReadFixture("default.zbrx");
        QTest::newRow("LF alone") << QByteArray(crlf).replace("\r\n", "\n") << false;
        // Taking off two bytes removes the whole CR LF.
        QTest::newRow("last line without an end") << crlf.chopped(2) << true;
        // Taking off one byte leaves the CR, which does not count as a line end for a file. In
        // memory that CR must not become part of the last entry, since the start values are
        // expected there as well.
        QTest::newRow("last line ending in CR alone") << crlf.chopped(1) << true;
        QTest::newRow("byte-order mark, last line without an end") << "\xEF\xBB\xBF" + crlf.chopped(2) << true;
        QByteArray mixed = crlf;
        mixed.replace("[BUILD]\r\n", "[BUILD]\n");
        QTest::newRow("mixed") << mixed << false;
    }

    void lineEndsAndLastLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cut);
        // Every row parses in memory, those marked as cut too; only the read through a file below
        // tells them apart.
        const auto parsed = script::ParseSetupScript(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY(parsed.Settings == SetupSettings{});
        // The byte-order mark is the one thing that is listed; a missing or different line end is
        // not.
        QCOMPARE(parsed.UnkeptLines.size(), std::size_t(bytes.startsWith("\xEF\xBB\xBF") ? 1 : 0));
        if (cut) {
            try {
                // Must throw. If it returns, QFAIL ends the test at once.
                Read(bytes);
                QFAIL("a file cut short was read");
            } catch (const script::ScriptFormatError& e) {
                QCOMPARE(QString::fromStdString(e.what()),
                         QString("Not a setup script: line 71: the last line has no line end, so the file may have "
                                 "been cut short (if it is whole, end its last line)"));
            }
            return;
        }
        const auto result = Read(bytes);
        QVERIFY(result.Settings == SetupSettings{});
        QVERIFY(result.UnkeptLines.empty());
    }

    // Each row edits the default script: the first line equal to `find` is
    // replaced by `replacement` (which may hold several lines). The lines
    // named in `unkept` are the ones returned, at their lines in the edited
    // file; the settings are the start values changed by `mutation`.
    void unkeptLines_data()
    {
        QTest::addColumn<QByteArray>("find");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QByteArrayList>("unkept");
        QTest::addColumn<Mutation>("mutation");
        // For rows whose edit is listed but leaves the settings at their start values.
        const Mutation none = [](SetupSettings&) {};
        // Without a length QByteArray copies up to the first NUL, so the constant must end in one.
        const QByteArray url = QByteArray(script::PlaceholderHomePageUrl.data());

        QTest::newRow("fixed line changed") << QByteArray("OutputFolder=_install") << QByteArray("OutputFolder=dist")
                                            << QByteArrayList{"OutputFolder=dist"} << none;
        QTest::newRow("Sfx=1") << QByteArray("Sfx=") << QByteArray("Sfx=1") << QByteArrayList{"Sfx=1"} << none;
        // The CR LF in the replacement splits it into two lines: the original, which is kept, and
        // the added one, which is listed.
        QTest::newRow("line added to [BUILD]")
            << QByteArray("Compact=") << QByteArray("Compact=\r\nIcon=setup.ico") << QByteArrayList{"Icon=setup.ico"}
            << none;
        QTest::newRow("line added to [REGISTRY]")
            << QByteArray("%UNINSTALLKEY%,Contact,1,")
            << QByteArray("%UNINSTALLKEY%,Contact,1,\r\nHKCU,Software\\Extra,1,x")
            << QByteArrayList{"HKCU,Software\\Extra,1,x"} << none;
        QTest::newRow("line added to [INIFILES]")
            << QByteArray("[INIFILES]") << QByteArray("[INIFILES]\r\nextra.url,InternetShortcut,URL,x")
            << QByteArrayList{"extra.url,InternetShortcut,URL,x"} << none;
        // The home page stands in several lines but is taken from URLInfoAbout. The others are
        // only compared with it, so a different HelpLink is listed and the setting stays.
        QTest::newRow("registry URL differs from URLInfoAbout")
            << "%UNINSTALLKEY%,HelpLink,1," + url << QByteArray("%UNINSTALLKEY%,HelpLink,1,http://help.example")
            << QByteArrayList{"%UNINSTALLKEY%,HelpLink,1,http://help.example"} << none;
        // The reverse case: the setting follows URLInfoAbout, and the three lines that still carry
        // the old address no longer match what would be written, so all three are listed.
        QTest::newRow("URLInfoAbout changed: the others differ")
            << "%UNINSTALLKEY%,URLInfoAbout,1," + url << QByteArray("%UNINSTALLKEY%,URLInfoAbout,1,http://new.example")
            << QByteArrayList{"%UNINSTALLKEY%,HelpLink,1," + url, "%UNINSTALLKEY%,URLUpdateInfo,1," + url,
                              "%INSTALLPATH%\\My Setup_home_page.url,InternetShortcut,URL," + url}
            << Mutation([](SetupSettings& s) { s.HomePageUrl = "http://new.example"; });
        // A publisher that does not match is reported and not taken into the settings.
        QTest::newRow("publisher differs")
            << QByteArray("%UNINSTALLKEY%,Publisher,1,My Setup") << QByteArray("%UNINSTALLKEY%,Publisher,1,Maker")
            << QByteArrayList{"%UNINSTALLKEY%,Publisher,1,Maker"} << none;
        // A value that is neither on nor off leaves the page at its start value instead of being
        // read as off.
        QTest::newRow("page flag neither 0 nor 1")
            << QByteArray("Language=1") << QByteArray("Language=2") << QByteArrayList{"Language=2"} << none;
        // A flag line read with its value but not as the writer writes it is
        // listed too: saving changes it.
        QTest::newRow("folder option written as 0")
            << QByteArray("GroupCheckBox=1") << QByteArray("GroupCheckBox=0") << QByteArrayList{"GroupCheckBox=0"}
            << Mutation([](SetupSettings& s) { s.CreateProgramGroup = false; });
        // Read as off, but the writer puts one space after the equals sign of this option when it
        // is off, so saving would change the line.
        QTest::newRow("folder option off without its space")
            << QByteArray("GroupCheckBox=1") << QByteArray("GroupCheckBox=") << QByteArrayList{"GroupCheckBox="}
            << Mutation([](SetupSettings& s) { s.CreateProgramGroup = false; });
        // Spaces around the value do not stop it from being read, so the page is turned on, but
        // the line is listed because it would be written back as "LicenseAgreement=1".
        QTest::newRow("page flag padded")
            << QByteArray("LicenseAgreement=0") << QByteArray("LicenseAgreement= 1 ")
            << QByteArrayList{"LicenseAgreement= 1 "}
            << Mutation([](SetupSettings& s) { s.DialogPages.LicenseAgreement = true; });
        // The first of two equal macros wins: the version becomes 2.0 and the line with 3.0 is
        // listed.
        QTest::newRow("a macro twice")
            << QByteArray("%VERSION%=1.0") << QByteArray("%VERSION%=2.0\r\n%VERSION%=3.0")
            << QByteArrayList{"%VERSION%=3.0"} << Mutation([](SetupSettings& s) { s.ProductVersion = "2.0"; });
        // The first added line looks like the folder form, but its target ends in "y" while the
        // last part of "C:\x" is "x"; the second has no marker at all. Neither becomes an entry.
        QTest::newRow("[FILES] line in neither form")
            << QByteArray("[FILES]") << QByteArray("[FILES]\r\nC:\\x,1,*.*,,%INSTALLPATH%\\y\r\nplain text")
            << QByteArrayList{"C:\\x,1,*.*,,%INSTALLPATH%\\y", "plain text"} << none;
        // Only the CR before a line feed belongs to the line end. The one between "a" and "b"
        // stays in the text, and the line is listed rather than added to the execute entries.
        QTest::newRow("a CR inside an entry")
            << QByteArray("open,%SHORTCUTSFOLDER%") << QByteArray("open,%SHORTCUTSFOLDER%\r\na\rb")
            << QByteArrayList{"a\rb"} << none;
        // The replacement ends in CR LF, so the split gives "Reboot=" and an empty line after it.
        // The empty text in the list stands for that line.
        QTest::newRow("an empty line inside [BUILD]")
            << QByteArray("Reboot=") << QByteArray("Reboot=\r\n") << QByteArrayList{""} << none;
        QTest::newRow("kept: page off, folder options on, texts changed")
            << QByteArray("DesktopCheckBox=") << QByteArray("DesktopCheckBox=1") << QByteArrayList{}
            << Mutation([](SetupSettings& s) { s.CreateDesktopShortcuts = true; });
    }

    void unkeptLines()
    {
        QFETCH(QByteArray, find);
        QFETCH(QByteArray, replacement);
        QFETCH(QByteArrayList, unkept);
        QFETCH(Mutation, mutation);

        QList<QByteArray> lines = ScriptLines(ReadFixture("default.zbrx"));
        const auto at = lines.indexOf(find);
        QVERIFY(at >= 0);
        lines.removeAt(at);
        // Splitting "A\r\nB" at the line feed gives "A\r" and "B", so each piece but the last ends
        // in a CR that must go before the lines are joined again. The last piece has none and is
        // left alone.
        const QList<QByteArray> inserted = replacement.split('\n');
        for (qsizetype i = 0; i < inserted.size(); ++i) {
            QByteArray line = inserted[i];
            if (i + 1 < inserted.size())
                line.chop(1);  // the CR of "\r\n"
            // Adding i keeps the new lines in their order, starting where the removed line stood.
            lines.insert(at + i, line);
        }

        std::vector<script::UnkeptLine> expectedUnkept;
        for (const QByteArray& text : unkept) {
            // The edited line, or the first line after the edit with that text.
            qsizetype index = lines.indexOf(text, at);
            QVERIFY2(index >= 0, text.constData());
            // The reader counts lines from 1, the list from 0. The search started at the edit, so
            // an equal line further up, such as an earlier blank one, is not taken for the
            // expected one.
            expectedUnkept.push_back({std::size_t(index) + 1, Std(text)});
        }
        // The reader returns the lines in file order and they are compared by position below, so a
        // row may name them in any order.
        std::sort(expectedUnkept.begin(), expectedUnkept.end(),
                  [](const auto& a, const auto& b) { return a.LineNumber < b.LineNumber; });
        SetupSettings expected;
        mutation(expected);

        const auto result = Read(JoinLines(lines));
        // A difference in size ends the test here, before the loop could index past the end.
        QCOMPARE(result.UnkeptLines.size(), expectedUnkept.size());
        for (std::size_t i = 0; i < expectedUnkept.size(); ++i) {
            QCOMPARE(result.UnkeptLines[i].LineNumber, expectedUnkept[i].LineNumber);
            QCOMPARE(Bytes(result.UnkeptLines[i].Text), Bytes(expectedUnkept[i].Text));
        }
        QVERIFY(result.Settings == expected);
    }

    void filesLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("entry");  // "-": in neither form

        QTest::newRow("folder") << QByteArray("C:\\Data\\Docs,1,*.*,,%INSTALLPATH%\\Docs")
                                << QByteArray("C:\\Data\\Docs");
        // The marker appears twice. Splitting at the first would give "C:\a" with a target that is
        // not "a"; at the second, the last part of the entry is "b,0,c,,," and equals the target.
        // The line also ends in ",,,", so the folder form must not lose to the file form.
        QTest::newRow("folder with commas and markers")
            << QByteArray("C:\\a,1,*.*,,%INSTALLPATH%\\b,0,c,,,,1,*.*,,%INSTALLPATH%\\b,0,c,,,")
            << QByteArray("C:\\a,1,*.*,,%INSTALLPATH%\\b,0,c,,,");
        // Nothing follows the last separator of the entry, so the target segment is empty as well.
        QTest::newRow("folder ending in a separator") << QByteArray("C:\\Docs\\,1,*.*,,%INSTALLPATH%\\")
                                                      << QByteArray("C:\\Docs\\");
        QTest::newRow("folder with slashes") << QByteArray("D:/Work/Images,1,*.*,,%INSTALLPATH%\\Images")
                                             << QByteArray("D:/Work/Images");
        QTest::newRow("empty entry") << QByteArray(",1,*.*,,%INSTALLPATH%\\") << QByteArray("");
        QTest::newRow("folder without a separator") << QByteArray("Docs,1,*.*,,%INSTALLPATH%\\Docs")
                                                    << QByteArray("Docs");
        QTest::newRow("file under a folder with a colon") << QByteArray("C:\\a:b,0,c.txt,,,")
                                                          << QByteArray("C:\\a:b\\c.txt");
        QTest::newRow("file under a backslash folder") << QByteArray("C:\\Data,0,readme.txt,,,")
                                                       << QByteArray("C:\\Data\\readme.txt");
        // The colon is not followed by a separator in the line, but the entry gets one: "C:" and
        // "readme.txt" give "C:\readme.txt".
        QTest::newRow("file under a drive") << QByteArray("C:,0,readme.txt,,,") << QByteArray("C:\\readme.txt");
        // The folder has slashes and no backslash, so a slash joins it to the name.
        QTest::newRow("file under a slash folder") << QByteArray("/srv/app,0,tool,,,") << QByteArray("/srv/app/tool");
        // Only the last three commas are the closing mark. The one before them belongs to the
        // name, which gives "c,d,".
        QTest::newRow("file with commas") << QByteArray("/srv/a,b,0,c,d,,,,") << QByteArray("/srv/a,b/c,d,");
        QTest::newRow("relative file") << QByteArray(",0,readme.txt,,,") << QByteArray("readme.txt");
        QTest::newRow("pattern") << QByteArray("C:\\Data,0,*.txt,,,") << QByteArray("C:\\Data\\*.txt");
        QTest::newRow("name with a slash, saved on Windows") << QByteArray("C:\\a,0,b/c.txt,,,")
                                                             << QByteArray("C:\\a\\b/c.txt");
        // With an empty folder part the name is the whole entry and no separator is put before it.
        QTest::newRow("relative name with a slash, saved on Windows") << QByteArray(",0,docs/a.txt,,,")
                                                                      << QByteArray("docs/a.txt");
        QTest::newRow("empty name") << QByteArray("C:\\a,0,,,,") << QByteArray("C:\\a\\");
        // Entries that do not come back exactly. Saved on POSIX, "C:readme.txt"
        // gives the first line, "docs/readme.txt" the second, and
        // "C:\\a,0,b\\c.txt" the third. "C:\\Data/readme.txt" gives the line of
        // "file under a backslash folder", "/readme.txt" that of "relative file".
        QTest::newRow("split on a colon") << QByteArray("C,0,readme.txt,,,") << QByteArray("C\\readme.txt");
        // "docs" holds neither a slash nor a backslash to tell which one was split away, so the
        // backslash is used.
        QTest::newRow("one-level relative, split at a slash") << QByteArray("docs,0,readme.txt,,,")
                                                              << QByteArray("docs\\readme.txt");
        // Two places could split this line, and the first ",0," is taken: the folder is "C:\a" and
        // the name "b,0,c.txt".
        QTest::newRow(",0, in the folder's last part") << QByteArray("C:\\a,0,b,0,c.txt,,,")
                                                       << QByteArray("C:\\a\\b,0,c.txt");
        QTest::newRow("neither: no marker") << QByteArray("C:\\Data") << QByteArray("-");
        QTest::newRow("neither: wrong segment") << QByteArray("C:\\x,1,*.*,,%INSTALLPATH%\\y") << QByteArray("-");
        // The target "y" is only the end of the last part "xy"; the whole part has to match.
        QTest::newRow("neither: segment ending the last part") << QByteArray("C:\\xy,1,*.*,,%INSTALLPATH%\\y")
                                                               << QByteArray("-");
        QTest::newRow("neither: segment ending the entry") << QByteArray("xy,1,*.*,,%INSTALLPATH%\\y")
                                                           << QByteArray("-");
        // The writer splits an entry at its last colon or backslash at the latest, so a name after
        // ",0," cannot hold a colon.
        QTest::newRow("neither: a colon in the name") << QByteArray("C:\\a,0,b:c.txt,,,") << QByteArray("-");
        QTest::newRow("neither: no ,0,") << QByteArray("C:\\Data\\x,,,") << QByteArray("-");
        // The only ",0," would leave "b\c" as the name, which no split produces, since the
        // backslash would have ended the folder part.
        QTest::newRow("neither: ,0, before the last separator") << QByteArray("a,0,b\\c,,,") << QByteArray("-");
    }

    void filesLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, entry);
        const auto got = script::FilesEntryFromLine(Std(line));
        // A line in neither form gives no result and is shown as "-", which keeps it apart from
        // the empty entry, a valid result.
        QCOMPARE(got ? Bytes(got->Entry) : QByteArray("-"), entry);
        // Written in the form it was read in, every line comes back byte for
        // byte, whatever the disk holds: those of inexact entries too.
        if (got)
            QCOMPARE(Bytes(script::FilesSectionLine(got->Entry, got->Form)), line);

        // Read in a script, where each entry is rebuilt over its own line:
        // the same entry, with nothing spilt onto the lines around it.
        QList<QByteArray> lines = ScriptLines(ReadFixture("default.zbrx"));
        const auto files = lines.indexOf("[FILES]");
        QVERIFY(files >= 0);
        // The search starts at the header, so blank lines above [FILES] are passed over.
        const auto end = lines.indexOf(QByteArray(), files);  // the empty line closing [FILES]
        QVERIFY(end > files);
        // The line under test stands twice between two plain ones. If rebuilding an entry wrote
        // past its own line, a neighbour would change: the guards must come back as
        // "C:\before.txt\x" and "after\y".
        const QByteArrayList section = {"C:\\before.txt,0,x,,,", line, line, "after,0,y,,,"};
        for (qsizetype i = 0; i < section.size(); ++i)
            lines.insert(end + i, section[i]);
        const auto result = Read(JoinLines(lines));
        std::vector<std::string> expected = {"C:\\before.txt\\x"};
        if (entry != "-")
            expected.insert(expected.end(), 2, Std(entry));
        expected.push_back("after\\y");
        QCOMPARE(result.Settings.FileEntries.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            QCOMPARE(Bytes(result.Settings.FileEntries[i]), Bytes(expected[i]));
        // The forms run parallel to the entries, one for each, because the writer is given both
        // lists together.
        QCOMPARE(result.FileForms.size(), expected.size());
        // Positions 1 and 2 are the two copies, after the guard at 0.
        if (got)
            QVERIFY(result.FileForms[1] == got->Form && result.FileForms[2] == got->Form);
        QCOMPARE(result.UnkeptLines.size(), std::size_t(entry == "-" ? 2 : 0));
    }

    // Saved where the files are, read, and saved again from another folder
    // after the files are gone: every [FILES] line comes back byte for byte,
    // those of the entries that come back changed and of lines saved on
    // Windows included. Saved without the forms, the disk decides again.
    void filesLinesKeepTheirFormsWhereverSaved()
    {
        const QString where = dir_.filePath("where");
        SetupSettings s;
        // Creates the files the cases need and returns their entries; it must run before the save,
        // which looks them up on disk.
        s.FileEntries = MakeFilesLineCases(where.toStdString());
        QByteArray first;
        {
            // The block ends the stay in this folder before the folder is removed below.
            const CurrentFolder inTree(where.toStdString());
            first = WithWindowsFilesLines(Save(s, "first.zbrx"));
        }
        // Makes sure the script holds the expected number of file-form lines; with none of them
        // the rest of the test would prove nothing.
        QCOMPARE(FileFormLinesIn(first), FileFormLines);
        const auto read = Read(first);
        QVERIFY(read.UnkeptLines.empty());
        QCOMPARE(read.FileForms.size(), read.Settings.FileEntries.size());

        // From here on no entry names an existing file, so a writer that asked the disk would give
        // each one the folder form.
        std::filesystem::remove_all(where.toStdString());
        QVERIFY(QDir(dir_.path()).mkpath("elsewhere"));
        const CurrentFolder elsewhere(dir_.filePath("elsewhere").toStdString());
        const QString path = dir_.filePath("again.zbrx");
        // Passing the forms read from the script is what keeps the file lines; the settings alone
        // do not hold them.
        script::WriteSetupScript(path.toStdString(), read.Settings, read.FileForms);
        QCOMPARE(ReadAll(path), first);

        // The counter-test: the same settings without the forms give no file line at all, so the
        // equality above came from the forms.
        QCOMPARE(FileFormLinesIn(Save(read.Settings, "judged.zbrx")), 0);
    }

    // Editors put a byte-order mark before the first line: the script is
    // read, and the mark is listed first, as it is not written back.
    void byteOrderMarkIsReadAndListed()
    {
        QByteArray bytes = "\xEF\xBB\xBF" + ReadFixture("default.zbrx");
        // A second change, so that the order of the list and the line number after the mark can be
        // checked too.
        bytes.replace("Sfx=\r\n", "Sfx=1\r\n");
        const auto result = Read(bytes);
        QVERIFY(result.Settings == SetupSettings{});
        QCOMPARE(result.UnkeptLines.size(), std::size_t(2));
        QVERIFY((result.UnkeptLines[0] == script::UnkeptLine{1, "\xEF\xBB\xBF", script::Unkept::ByteOrderMark}));
        QCOMPARE(Bytes(result.UnkeptLines[1].Text), QByteArray("Sfx=1"));
        QCOMPARE(result.UnkeptLines[1].LineNumber, std::size_t(ScriptLines(bytes).indexOf("Sfx=1") + 1));
    }

    void notAScript_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message");

        const QByteArray script = ReadFixture("default.zbrx");
        QList<QByteArray> lines = ScriptLines(script);
        // Cuts a section out of a copy, from its header up to the next line that begins with a
        // bracket, and puts it in front of `before`. This needs a script in which no entry begins
        // with a bracket, which holds for the default one.
        const auto moved = [&](const char* header, const char* before) {
            QList<QByteArray> edited = lines;
            const auto from = edited.indexOf(header);
            qsizetype end = from + 1;
            while (end < edited.size() && !edited[end].startsWith('['))
                ++end;
            const QList<QByteArray> section = edited.mid(from, end - from);
            edited.remove(from, end - from);
            // Looked up after the cut, since removing the section shifts the lines below it.
            const auto to = edited.indexOf(before);
            for (qsizetype i = 0; i < section.size(); ++i)
                edited.insert(to + i, section[i]);
            return JoinLines(edited);
        };
        const auto without = [&](const char* header) {
            QList<QByteArray> edited = lines;
            const auto from = edited.indexOf(header);
            qsizetype end = from + 1;
            while (end < edited.size() && !edited[end].startsWith('['))
                ++end;
            edited.remove(from, end - from);
            return JoinLines(edited);
        };

        QTest::newRow("empty file") << QByteArray() << 1
                                    << "Not a setup script: line 1: the file does not begin with [MACROSES]";
        QTest::newRow("plain text") << QByteArray("hello\r\n") << 1
                                    << "Not a setup script: line 1: the file does not begin with [MACROSES]";
        QTest::newRow("byte-order mark before plain text")
            << QByteArray("\xEF\xBB\xBFhello\r\n") << 1
            << "Not a setup script: line 1: the file does not begin with [MACROSES]";
        QTest::newRow("[DIALOGS] before [BUILD]") << moved("[DIALOGS]", "[BUILD]") << 13
                                                  << "Not a setup script: line 13: section [DIALOGS] comes before [BUILD]";
        QTest::newRow("[FILES] after [BUILD]") << moved("[FILES]", "[DIALOGS]") << 11
                                               << "Not a setup script: line 11: section [BUILD] comes before [FILES]";
        // The same line as in the row on the order, but here [BUILD] is nowhere to be found, so it
        // is reported as missing.
        QTest::newRow("[BUILD] missing") << without("[BUILD]") << 13
                                         << "Not a setup script: line 13: section [BUILD] is missing before [DIALOGS]";
        QTest::newRow("[MACROSES] twice") << QByteArray(script).replace("[FILES]", "[MACROSES]") << 11
                                          << "Not a setup script: line 11: section [MACROSES] appears twice";
        QTest::newRow("[REGISTRY] after [EXECUTE]") << moved("[REGISTRY]", "open,%SHORTCUTSFOLDER%") << 55
                                                    << "Not a setup script: line 55: section [INIFILES] comes before [REGISTRY]";
        QTest::newRow("file cut short") << script.left(script.indexOf("[ASSOCIATIONS]")) << 67
                                        << "Not a setup script: line 67: the file ends without section [ASSOCIATIONS]";
        QTest::newRow("[EXECUTE] missing") << script.left(script.indexOf("[EXECUTE]")) << 69
                                           << "Not a setup script: line 69: the file ends without section [EXECUTE]";
        // The length 12 counts the NUL: 11 characters in "%VERSION%=1" and one more. Without it
        // the copy would stop before the NUL and the script would stay plain text.
        QTest::newRow("binary") << QByteArray(script).replace("%VERSION%=1.0", QByteArray("%VERSION%=1\0", 12)) << 3
                                << "Not a setup script: line 3: a NUL byte: this is a binary file";
        QByteArray longLine = script;
        longLine.insert(longLine.indexOf("%VERSION%=") + 10,
                        QByteArray(qsizetype(script::MaxScriptLineLength) - 9, 'x'));
        QTest::newRow("line longer than 16 MiB") << longLine << 3
                                                 << "Not a setup script: line 3: the line is longer than 16 MiB";
    }

    // Refused from memory and from a file alike, naming the line.
    void notAScript()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, message);
        // The pair checks the line number held by the exception as well as the one inside the
        // message.
        QCOMPARE(FormatError(bytes), qMakePair(message, line));
        const QString path = dir_.filePath("not-a-script.zbrx");
        WriteAll(path, bytes);
        QCOMPARE(ReadError(path), message);
    }

    void longestLineIsRead()
    {
        QByteArray script = ReadFixture("default.zbrx");
        // Exactly the limit, the longest line allowed; the row in notAScript_data goes just over
        // it.
        const std::string entry(script::MaxScriptLineLength, 'x');
        // Added at the end of the script, so it falls into [EXECUTE] and becomes the second entry
        // after the default one.
        script += Bytes(entry) + "\r\n";
        const auto result = Read(script);
        QCOMPARE(result.Settings.ExecuteEntries.size(), std::size_t(2));
        // Compared through QVERIFY, so a mismatch is reported without printing two texts of this
        // length.
        QVERIFY(result.Settings.ExecuteEntries.back() == entry);
    }

    void fileErrors()
    {
        QCOMPARE(ReadError(dir_.filePath("absent.zbrx")), QString("File not found"));
        // A missing folder gives the same system error as a missing file on POSIX, hence the same
        // text.
        QCOMPARE(ReadError(dir_.filePath("absent/x.zbrx")), QString("File not found"));
        QVERIFY(QDir(dir_.path()).mkpath("folder.zbrx"));
        // On POSIX a folder can be opened for reading, and the failure may come only with the
        // first read; either way the user must see this text.
        QCOMPARE(ReadError(dir_.filePath("folder.zbrx")), QString("File access denied"));
    }

    // Root reads through any permission, so the read runs in a child process
    // that has dropped to an unprivileged user whenever the test runs as root.
    void unreadableFileIsAccessDenied()
    {
        QTemporaryDir open;
        // QTemporaryDir makes its folder for the owner alone. Without this the other user would be
        // stopped at the folder, and the mode of the file would not be tested.
        QVERIFY(::chmod(open.path().toLocal8Bit(), 0755) == 0);
        const QString path = open.filePath("locked.zbrx");
        WriteAll(path, ReadFixture("default.zbrx"));
        // The owner may write but not read, so the read is refused for the owner too when the test
        // does not run as root.
        QVERIFY(::chmod(path.toLocal8Bit(), 0200) == 0);
        const int status = InChild([&path] {
            // A value other than 0 becomes the exit status of the child, so a failed drop of
            // privileges fails the test.
            if (const int refused = DropPrivileges())
                return refused;  // still privileged: the case would prove nothing
            return ReadError(path) == "File access denied" ? 0 : 12;
        });
        // Checked first, because the exit status means something only if the child ended by itself
        // and not by a signal.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

// Provides main without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestScriptReader)
#include "test_script_reader.moc"
