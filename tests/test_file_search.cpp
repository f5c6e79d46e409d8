// The existence test of [FILES] entries: which entries the file search finds
// as a file, by the rules of the platform's search (only * and ? are
// wildcards, only in the last part; every other byte is itself; dot names
// are names; the first match in byte order decides), and how often one save
// reads a folder.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "current_folder.h"
#include "other_user.h"
#endif

#include "script/file_search.h"
#include "script/script_writer.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Runs a test body with the current folder set to `folder`.
void MakeFile(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// The tree every case of the table is searched in; names are bytes.
void MakeTree(const fs::path& root)
{
    for (const char* name : {"plain.txt", "a[1].txt", "b1.txt", "c{1}.txt", "~x", "k\\x.txt", "d1/in.txt",
                             "e*/in.txt", "h/.notes.txt", "o/a.txt", "r/a", "u/a", "t/.z", "w/ab", "w/axbyc",
                             "x/\xC3\xA9"})
        MakeFile(root / name);
    for (const char* name : {"o/.git", "r/b", "u/B", "v", "x/z", "l"})
        fs::create_directories(root / name);
    fs::create_symlink("missing", root / "ldl");
    fs::create_symlink("missing", root / "l/dangling");
    fs::create_directory_symlink("w", root / "lf");
}

#ifdef __linux__
// Counts the opens of watched folders themselves (events without a name).
class FolderOpens {
public:
    FolderOpens() : watcher_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~FolderOpens() { close(watcher_); }

    // Closes are watched too: the queue merges an event into an equal one
    // right before it, so only an open, close, open sequence counts two.
    int Watch(const fs::path& folder) const
    {
        return watcher_ < 0 ? -1 : inotify_add_watch(watcher_, folder.c_str(), IN_OPEN | IN_CLOSE_NOWRITE);
    }

    // Opens by watch since the last call.
    std::map<int, int> Opens() const
    {
        std::map<int, int> counts;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = read(watcher_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len == 0 && (event->mask & IN_OPEN))
                    ++counts[event->wd];
                at += sizeof(inotify_event) + event->len;
            }
        }
        return counts;
    }

private:
    int watcher_;
};
#endif

QByteArray FolderForm(const QByteArray& entry)
{
    return entry + ",1,*.*,,%INSTALLPATH%\\" + entry.mid(qMax(entry.lastIndexOf('/'), entry.lastIndexOf('\\')) + 1);
}

// The cases, searched from the tree's root; "@" stands for its path.
struct Case {
    const char* name;
    QByteArray entry;
    bool found;
};

const QList<Case>& Cases()
{
    static const QList<Case> cases = {
        // Names without wildcards.
        {"file", QByteArray("plain.txt"), true},
        {"absolute file", QByteArray("@/d1/in.txt"), true},
        {"folder", QByteArray("d1"), false},
        {"missing", QByteArray("nothing.txt"), false},
        {"empty", QByteArray(), false},
        {"zero byte", QByteArray("plain.txt\0x", 11), false},
        {"file with a slash after it", QByteArray("plain.txt/"), false},
        {"folder with a slash after it", QByteArray("d1/"), false},
        {"dot name", QByteArray("h/.notes.txt"), true},

        // Brackets, braces, tilde and backslash are plain characters.
        {"brackets name themselves", QByteArray("a[1].txt"), true},
        {"brackets are no class", QByteArray("b[1].txt"), false},
        {"brackets in a pattern", QByteArray("[ab]*"), false},
        {"braces", QByteArray("c{1}.txt"), true},
        {"tilde", QByteArray("~x"), true},
        {"backslash", QByteArray("k\\x.txt"), true},
        {"backslash before a star", QByteArray("k\\*"), true},
        {"question mark matches a backslash", QByteArray("k?x.txt"), true},

        // Wildcards only in the last part.
        {"question mark in a folder part", QByteArray("d?/in.txt"), false},
        {"star in a folder part", QByteArray("d*/in.txt"), false},
        {"star in a folder part, named so", QByteArray("e*/in.txt"), false},
        {"pattern under a missing folder", QByteArray("nope/*.txt"), false},
        {"pattern under a file", QByteArray("plain.txt/*"), false},
        {"pattern in the current folder", QByteArray("*.txt"), true},
        {"absolute pattern", QByteArray("@/h/*.txt"), true},
        {"doubled slash", QByteArray("h//*.txt"), true},

        // Dot names match like any other; "." and ".." never do.
        {"star matches a dot name", QByteArray("h/*.txt"), true},
        {"star alone matches a dot name", QByteArray("h/*"), true},
        {"dot star skips . and ..", QByteArray("t/.*"), true},
        {"two question marks skip ..", QByteArray("t/??"), true},
        {"one question mark skips .", QByteArray("t/?"), false},
        {"only . and .. in the folder", QByteArray("v/*"), false},
        {"dot star in an empty folder", QByteArray("v/.*"), false},

        // The first match in byte order decides.
        {"dot folder before a file", QByteArray("o/*"), false},
        {"file before a folder", QByteArray("r/*"), true},
        {"capital folder before a small file", QByteArray("u/*"), false},
        {"ASCII folder before an 8-bit file", QByteArray("x/*"), false},
        {"8-bit byte in a pattern", QByteArray("x/\xC3*"), true},

        // What * and ? stand for.
        {"star for nothing", QByteArray("w/ab*"), true},
        {"star for a run", QByteArray("w/a*c"), true},
        {"stars with backtracking", QByteArray("w/a*b*c"), true},
        {"stars, no match", QByteArray("w/a*b*d"), false},
        {"leading star", QByteArray("w/*c"), true},
        {"leading star, no match", QByteArray("w/*x"), false},
        {"question mark for one character", QByteArray("w/a?"), true},
        {"question mark is not nothing", QByteArray("w/ab?"), false},
        {"question mark is not two", QByteArray("w/?"), false},
        {"question marks and star", QByteArray("w/??*"), true},

        // Symbolic links: what the link leads to decides; a link that leads
        // nowhere is found and is not a folder.
        {"dangling link", QByteArray("ldl"), true},
        {"dangling link as a match", QByteArray("l/*"), true},
        {"link to a folder", QByteArray("lf"), false},
        {"file through a linked folder", QByteArray("lf/ab"), true},
        {"pattern through a linked folder", QByteArray("lf/a*"), true},
    };
    return cases;
}

}  // namespace

class TestFileSearch : public QObject {
    Q_OBJECT

    QTemporaryDir tree_;
    QTemporaryDir out_;

    fs::path Root() const { return tree_.path().toStdString(); }

    static std::string Entry(QByteArray entry, const fs::path& root)
    {
        entry.replace("@", QByteArray::fromStdString(root.string()));
        return entry.toStdString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(tree_.isValid() && out_.isValid());
        MakeTree(Root());
    }

    void findsFile_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("found");
        for (const Case& c : Cases())
            QTest::newRow(c.name) << c.entry << c.found;
    }

    void findsFile()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, found);
        CurrentFolder here(Root());
        QCOMPARE(script::FileSearchFindsFile(Entry(entry, Root())), found);
    }

    // What the window marks as not found: entries the same search finds
    // nothing for, file or folder; a name that ends in a slash is found when
    // it names a folder. All at once agrees with each alone.
    void findsFileOrFolder()
    {
        const QList<QPair<QByteArray, bool>> cases = {
            {"plain.txt", true},         {"@/d1/in.txt", true},  {"d1", true},
            {"@/d1", true},              {"d1/", true},          {"@/", true},
            {"plain.txt/", false},       {"nothing.txt", false}, {"nothing/", false},
            {QByteArray(), false},       {QByteArray("d1\0x", 4), false},
            {"o/*", true},               {"u/*", true},          {"w/a*c", true},
            {"w/a*b*d", false},          {"v/*", false},         {"nope/*.txt", false},
            {"d?/in.txt", false},        {"d*/in.txt", false},   {"e*/", false},
            {"b[1].txt", false},         {"ldl", true},          {"lf", true},
            {"lf/", true},               {"l/*", true},
        };
        CurrentFolder here(Root());
        std::vector<std::string> entries;
        for (const auto& [entry, found] : cases) {
            entries.push_back(Entry(entry, Root()));
            if (script::FileSearchFindsFileOrFolder(entries.back()) != found)
                QFAIL(qPrintable("entry \"" + QString::fromUtf8(entry) + "\": expected " + (found ? "found" : "not found")));
        }
        const std::vector<bool> together = script::FileSearchFindsFilesOrFolders(entries);
        // Both answers from one search: a file where the file search alone
        // finds one, nothing where nothing is found.
        const std::vector<script::FileSearchFound> both = script::FileSearchFinds(entries);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QCOMPARE(together[i], cases[qsizetype(i)].second);
            QCOMPARE(both[i] != script::FileSearchFound::Nothing, cases[qsizetype(i)].second);
            QCOMPARE(both[i] == script::FileSearchFound::File, script::FileSearchFindsFile(entries[i]));
        }
    }

    // One save searches every entry of the table at once: each line is the
    // one the entry alone gets, in the form its case names.
    void aSaveAgreesWithEachEntryAlone()
    {
        CurrentFolder here(Root());
        script::SetupSettings settings;
        QList<QByteArray> expected;
        for (const Case& c : Cases()) {
            const std::string entry = Entry(c.entry, Root());
            const QByteArray alone = QByteArray::fromStdString(script::FilesSectionLine(entry));
            QCOMPARE(alone != FolderForm(QByteArray::fromStdString(entry)), c.found);
            if (entry.find('\0') != std::string::npos)
                continue;  // a save refuses a NUL byte, as the reader would
            settings.FileEntries.push_back(entry);
            expected << alone;
        }
        const QString file = out_.filePath("all.zbrx");
        script::WriteSetupScript(file.toStdString(), settings);
        const QList<QByteArray> lines = ScriptLines(ReadAll(file));
        const auto header = lines.indexOf("[FILES]");
        QVERIFY(header >= 0);
        QCOMPARE(lines.mid(header + 1, expected.size() + 1), expected + QList<QByteArray>{""});
    }

    // The script being written is in its folder when a pattern is searched.
    void aPatternFindsTheScriptBeingWritten()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("sub"));  // the only other name
        script::SetupSettings settings;
        settings.FileEntries = {(folder.path() + "/*").toStdString()};
        const QString file = folder.filePath("setup.zbrx");
        script::WriteSetupScript(file.toStdString(), settings);
        QVERIFY(ReadAll(file).contains("[FILES]\r\n" + folder.path().toUtf8() + ",0,*,,,\r\n\r\n[BUILD]"));
    }

    // One save reads each folder once, however many patterns search it and
    // however its name is written; a folder where only a few names are
    // looked up is not read at all.
    void aSaveReadsEachFolderOnce()
    {
#ifdef __linux__
        const fs::path root = Root() / "once";
        fs::create_directories(root / "patterns");
        fs::create_directories(root / "plain");
        for (const char* name : {"patterns/one.a", "patterns/two.b", "plain/x.txt"})
            MakeFile(root / name);
        fs::create_directory_symlink("patterns", root / "linked");

        const FolderOpens watch;
        const int patterns = watch.Watch(root / "patterns");
        const int plain = watch.Watch(root / "plain");
        QVERIFY(patterns >= 0 && plain >= 0);
        const auto opens = [&watch] { return watch.Opens(); };

        CurrentFolder here(root);
        // The watch sees each search of an entry alone read its folder.
        QVERIFY(script::FileSearchFindsFile("patterns/*.a"));
        QVERIFY(!script::FileSearchFindsFile("patterns/*.c"));
        QCOMPARE(opens()[patterns], 2);

        script::SetupSettings settings;
        settings.FileEntries = {"patterns/*.a", "patterns/*.b", "patterns//t*", "./patterns/?ne.a",
                                (root / "patterns/*.c").string(), "linked/*", "plain/x.txt", "plain/y.txt",
                                "plain/x.txt", "patterns/one.a"};
        script::WriteSetupScript(out_.filePath("once.zbrx").toStdString(), settings);
        const auto counts = opens();
        QCOMPARE(counts.count(patterns) ? counts.at(patterns) : 0, 1);
        QCOMPARE(counts.count(plain) ? counts.at(plain) : 0, 0);
#else
        QSKIP("needs inotify");
#endif
    }

    // A folder in which many names are looked up is read once, and its
    // listing answers each name as a status call on it would, where the two
    // could part: a link to a folder, a name in another case than on disk, a
    // wildcard in a folder part, a folder that may be read but not searched
    // or searched but not read (as another user where the test runs as
    // root), the process table (which finds thread numbers it does not
    // list) and a path longer than a status call takes. Each entry alone,
    // one status call, agrees.
    void aListingAnswersAsStatusCallsDo()
    {
#ifdef __linux__
        const fs::path root = Root() / "listed";
        fs::create_directories(root);
        for (const fs::path& open : {Root(), root})
            fs::permissions(open, fs::perms(0755));
        const auto make = [&](const char* folder, std::initializer_list<const char*> files) {
            for (const char* name : files)
                MakeFile(root / folder / name);
        };
        make("plain", {"file.txt", "Case.txt", "Twin", "twin"});
        fs::create_directories(root / "plain/sub");
        fs::create_directory_symlink("sub", root / "plain/lf");
        fs::create_symlink("file.txt", root / "plain/lfile");
        fs::create_symlink("nowhere", root / "plain/ldl");
        make("e*", {"in.txt", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"});
        make("readable", {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"});
        make("searchable", {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"});
        fs::create_directories(root / "searchable/d");
        // Folders longer than a path may be, in steps a status call takes.
        fs::path deep = "long";
        const std::vector<std::string> deepFiles = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", std::string(120, 'n')};
        for (int step = 0; step < 16; ++step)
            deep /= std::string(250, char('a' + step));
        {
            CurrentFolder here(root);
            for (const auto& part : deep) {
                QVERIFY(::mkdir(part.c_str(), 0755) == 0);
                QVERIFY(::chdir(part.c_str()) == 0);
            }
            for (const std::string& name : deepFiles)
                std::ofstream(name) << "x";
        }
        const std::string longName = deep.string() + "/" + deepFiles.back();
        QVERIFY(longName.size() >= PATH_MAX && longName.size() - 121 < PATH_MAX);

        struct Row {
            std::string entry;  // "<thread>" stands for a thread's number in the process table
            bool file;
            bool fileOrFolder;
        };
        std::vector<Row> rows = {
            {"plain/file.txt", true, true},   {"plain/sub", false, true},     {"plain/lf", false, true},
            {"plain/lfile", true, true},      {"plain/ldl", true, true},      {"plain/case.txt", false, false},
            {"plain/CASE.TXT", false, false}, {"plain/Twin", true, true},     {"plain/twin", true, true},
            {"plain/missing", false, false},  {"plain/.", false, true},       {"plain/..", false, true},
            {"e*/in.txt", false, false},      {"readable/nothing", false, false},
            {"searchable/d", false, true},    {"searchable/nothing", false, false},
            {"/proc/<thread>", false, true},  {"/proc/cpuinfo", true, true},  {"/proc/self", false, true},
            {"/proc/nothing", false, false},  {"/proc/version", true, true},  {"/proc/uptime", true, true},
            {"/proc/meminfo", true, true},    {"/proc/1", false, true},       {longName, false, false},
        };
        for (const char* name : {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"})
            rows.push_back({std::string("e*/") + name, false, false});
        for (const char* name : {"n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"}) {
            rows.push_back({std::string("readable/") + name, false, false});
            rows.push_back({std::string("searchable/") + name, true, true});
        }
        for (std::size_t k = 0; k + 1 < deepFiles.size(); ++k)
            rows.push_back({deep.string() + "/" + deepFiles[k], true, true});

        fs::permissions(root / "readable", fs::perms(0644));
        fs::permissions(root / "searchable", fs::perms(0311));
        const FolderOpens watch;
        const int plain = watch.Watch(root / "plain");
        const int readable = watch.Watch(root / "readable");
        QVERIFY(plain >= 0 && readable >= 0);

        CurrentFolder here(root);
        // The child answers with the number of the first row it got wrong.
        const int status = InChild([&rows] {
            if (const int refused = DropPrivileges())
                return 200 + refused;
            // A thread the process table finds but does not list.
            std::mutex lock;
            std::condition_variable changed;
            pid_t thread = 0;
            bool done = false;
            std::thread other([&] {
                std::unique_lock held(lock);
                thread = gettid();
                changed.notify_all();
                changed.wait(held, [&] { return done; });
            });
            std::vector<std::string> entries;
            {
                std::unique_lock held(lock);
                changed.wait(held, [&] { return thread != 0; });
            }
            for (const Row& row : rows) {
                std::string entry = row.entry;
                if (const auto at = entry.find("<thread>"); at != std::string::npos)
                    entry.replace(at, 8, std::to_string(thread));
                entries.push_back(entry);
            }
            const std::vector<bool> files = script::FileSearchFindsFiles(entries);
            const std::vector<bool> anything = script::FileSearchFindsFilesOrFolders(entries);
            const std::vector<script::FileSearchFound> both = script::FileSearchFinds(entries);
            int wrong = 0;
            for (std::size_t i = 0; i < rows.size() && !wrong; ++i) {
                if (files[i] != rows[i].file || anything[i] != rows[i].fileOrFolder
                    || (both[i] == script::FileSearchFound::File) != rows[i].file
                    || (both[i] != script::FileSearchFound::Nothing) != rows[i].fileOrFolder
                    || script::FileSearchFindsFile(entries[i]) != rows[i].file
                    || script::FileSearchFindsFileOrFolder(entries[i]) != rows[i].fileOrFolder)
                    wrong = int(i) + 1;
            }
            {
                const std::lock_guard held(lock);
                done = true;
            }
            changed.notify_all();
            other.join();
            return wrong;
        });
        fs::permissions(root / "readable", fs::perms(0755));
        fs::permissions(root / "searchable", fs::perms(0755));
        {
            // Removed step by step, as it was made.
            CurrentFolder inside(root);
            std::vector<std::string> parts;
            for (const auto& part : deep) {
                parts.push_back(part.string());
                QVERIFY(::chdir(part.c_str()) == 0);
            }
            for (const std::string& name : deepFiles)
                ::unlink(name.c_str());
            for (auto part = parts.rbegin(); part != parts.rend(); ++part)
                QVERIFY(::chdir("..") == 0 && ::rmdir(part->c_str()) == 0);
        }
        QVERIFY2(WIFEXITED(status), "the child did not end by itself");
        const int code = WEXITSTATUS(status);
        QVERIFY2(code < 200, qPrintable(QString("the child could not drop its rights (%1)").arg(code)));
        if (code != 0)
            QFAIL(qPrintable(QString("wrong for \"%1\"").arg(QString::fromStdString(rows[std::size_t(code - 1)].entry).left(80))));
        // Each run of the search as a whole (files, anything, both) read
        // the two folders once: the answers above came from their listings.
        const auto opens = watch.Opens();
        QCOMPARE(opens.count(plain) ? opens.at(plain) : 0, 3);
        QCOMPARE(opens.count(readable) ? opens.at(readable) : 0, 3);
#else
        QSKIP("needs the process table and inotify");
#endif
    }

    // Patterns of one folder that branch at the same byte, more than a
    // short list of branches holds: each is answered by its own branch.
    void manyPatternsBranchingAtOneByte()
    {
        const fs::path root = Root() / "branches";
        // A file and a folder for every other letter; nothing for the rest.
        std::vector<std::string> entries;
        std::vector<bool> files;
        std::vector<bool> anything;
        for (char c = 'a'; c <= 'l'; ++c) {
            const std::string name(1, c);
            switch ((c - 'a') % 3) {
            case 0:
                MakeFile(root / (name + "x.dat"));
                break;
            case 1:
                fs::create_directories(root / (name + "x.dat"));
                break;
            default:
                break;
            }
            // A literal start, and (read backwards) a literal end.
            for (const std::string& pattern : {name + "x*", "*" + name + "x.dat"}) {
                entries.push_back((root / pattern).string());
                files.push_back((c - 'a') % 3 == 0);
                anything.push_back((c - 'a') % 3 != 2);
            }
        }
        // A part inside: a literal that stands between two stars.
        for (char c = 'a'; c <= 'l'; ++c) {
            entries.push_back((root / ("*" + std::string(1, c) + "x.*")).string());
            files.push_back((c - 'a') % 3 == 0);
            anything.push_back((c - 'a') % 3 != 2);
        }
        QCOMPARE(script::FileSearchFindsFiles(entries), files);
        QCOMPARE(script::FileSearchFindsFilesOrFolders(entries), anything);
        const std::vector<script::FileSearchFound> both = script::FileSearchFinds(entries);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QCOMPARE(both[i] == script::FileSearchFound::File, bool(files[i]));
            QCOMPARE(both[i] != script::FileSearchFound::Nothing, bool(anything[i]));
        }
    }
};

QTEST_APPLESS_MAIN(TestFileSearch)
#include "test_file_search.moc"
