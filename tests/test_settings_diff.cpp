// What changes between two setups: settings, pages and options, and the
// entries added, removed and moved.
#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>

#include "script/settings_diff.h"

using script::EntryChange;
using script::EntryChangeKind;
using script::SetupSettings;

namespace {

using Mutation = std::function<void(SetupSettings&)>;

// The size is passed along because a string_view need not end in a NUL; Latin-1 turns each byte
// into one character.
QString Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// NoIndex marks the side an entry is missing from: an added one has no old index, a removed one no
// new index.
QString Index(std::size_t index)
{
    return index == EntryChange::NoIndex ? QStringLiteral("-") : QString::number(index);
}

// A change as "NAME OLD -> NEW" or "LIST removed|added|moved ENTRY OLD NEW".
QStringList Described(const script::SettingsDiff& diff)
{
    QStringList described;
    for (const script::SettingChange& c : diff.Settings) {
        // The kind decides which pair of values is read: Old and New for a text, OldOn and NewOn
        // otherwise, printed as 1 or 0.
        if (c.Setting->kind == script::SettingKind::Text)
            described << Text(c.Setting->name) + " " + Text(c.Old) + " -> " + Text(c.New);
        else
            described << Text(c.Setting->name) + " " + QString::number(c.OldOn) + " -> " + QString::number(c.NewOn);
    }
    // Picked by the number of the kind, so the order here must follow the enumerators of
    // EntryChangeKind.
    static const char* const kinds[] = {"removed", "added", "moved"};
    for (const EntryChange& c : diff.Entries)
        described << Text(c.List->name) + " " + kinds[int(c.Kind)] + " " + Text(c.Entry) + " " + Index(c.OldIndex) +
                         " " + Index(c.NewIndex);
    return described;
}

// The new list rebuilt from the old one and the changes: what neither left
// nor moved keeps its order, and the added and moved entries take their new
// places.
std::vector<std::string> Rebuilt(const std::vector<std::string>& older, const std::vector<EntryChange>& changes,
                                 std::size_t newSize)
{
    // A moved entry is both gone from its old place and placed at its new one. With a, b, c, d and
    // "moved d 3 0", gone[3] is set, a, b, c remain, and d goes in at 0: d, a, b, c.
    std::vector<bool> gone(older.size(), false);
    std::vector<const EntryChange*> placed;
    for (const EntryChange& c : changes) {
        if (c.Kind != EntryChangeKind::Added)
            gone[c.OldIndex] = true;
        if (c.Kind != EntryChangeKind::Removed)
            placed.push_back(&c);
    }
    // Inserting from the lowest new index up makes each place final: a later insert lands further
    // right and shifts nothing already placed. The changes themselves need not come in this order.
    std::sort(placed.begin(), placed.end(), [](auto* a, auto* b) { return a->NewIndex < b->NewIndex; });
    std::vector<std::string> rebuilt;
    for (std::size_t i = 0; i < older.size(); ++i)
        if (!gone[i])
            rebuilt.push_back(older[i]);
    for (const EntryChange* c : placed) {
        // Inserting past the end would be undefined behaviour, so an index with a gap before it,
        // or more entries than the new list has, gives a marker list that the caller's comparison
        // rejects.
        if (c->NewIndex > rebuilt.size() || rebuilt.size() >= newSize)
            return {"<a change out of place>"};
        rebuilt.insert(rebuilt.begin() + std::ptrdiff_t(c->NewIndex), std::string(c->Entry));
    }
    return rebuilt;
}

// The length of the longest common subsequence, gaps allowed. length[i][j] covers the first i
// entries of a and the first j of b; row and column 0 stay 0 for an empty prefix. For a, b, c, d
// against d, a, b, c the result is 3.
std::size_t LongestCommon(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::vector<std::vector<std::size_t>> length(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j)
            length[i][j] = a[i - 1] == b[j - 1] ? length[i - 1][j - 1] + 1
                                                : std::max(length[i - 1][j], length[i][j - 1]);
    return length[a.size()][b.size()];
}

}  // namespace

// Lets QTest carry a Mutation as a column of test data. It has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Mutation)

class TestSettingsDiff : public QObject {
    Q_OBJECT

private slots:
    // Each row changes the defaults into the older and the newer settings
    // and names every change, in order.
    void changesInOrder_data()
    {
        // Column names and types must match the QFETCH lines in changesInOrder.
        QTest::addColumn<Mutation>("older");
        QTest::addColumn<Mutation>("newer");
        QTest::addColumn<QStringList>("expected");
        // Wrapped in Mutation because the type of a value streamed into a row must be exactly its
        // column's; a bare lambda has a type of its own.
        const auto none = Mutation([](SetupSettings&) {});

        QTest::newRow("the same") << none << none << QStringList{};
        // The changes are expected in an order other than that of the assignments: AddUrl comes
        // before DialogPages.LicenseAgreement. An empty text prints as nothing, which leaves the
        // double space after LicenseFileName.
        QTest::newRow("texts, a page, an option, a file name")
            << none << Mutation([](SetupSettings& s) {
                   s.ProductVersion = "1.1";
                   s.HomePageUrl.clear();
                   s.DialogPages.LicenseAgreement = true;
                   s.CreateProgramGroup = false;
                   s.AddUrl = false;
                   s.LicenseFileName = "C:\\Licence.txt";
               })
            << QStringList{"ProductVersion 1.0 -> 1.1",
                           "HomePageUrl http://www.yourcompany.example -> ",
                           "AddUrl 1 -> 0",
                           "DialogPages.LicenseAgreement 0 -> 1",
                           "CreateProgramGroup 1 -> 0",
                           "LicenseFileName  -> C:\\Licence.txt"};
        // d, c and a come in reverse order and are still not reported; 2 and 4 are the places of x
        // and y in the newer list.
        QTest::newRow("files added, removed and reordered: the order of files is no change")
            << Mutation([](SetupSettings& s) { s.FileEntries = {"a", "b", "c", "d"}; })
            << Mutation([](SetupSettings& s) { s.FileEntries = {"d", "c", "x", "a", "y"}; })
            << QStringList{"FileEntries removed b 1 -", "FileEntries added x - 2", "FileEntries added y - 4"};
        // The default list already holds the uninstall shortcut, so both changes name index 0, one
        // in each list.
        QTest::newRow("an entry changed is one removed and one added")
            << none << Mutation([](SetupSettings& s) { s.ShortcutEntries = {"<Desktop>\\a.lnk,%INSTALLPATH%\\a.exe"}; })
            << QStringList{"ShortcutEntries removed %SHORTCUTSFOLDER%\\Uninstall.lnk,%INSTALLPATH%\\uninstall.exe 0 -",
                           "ShortcutEntries added <Desktop>\\a.lnk,%INSTALLPATH%\\a.exe - 0"};
        // Moving d alone is enough; keeping d in place would take three moves, of a, b and c.
        QTest::newRow("commands: the fewest moved")
            << Mutation([](SetupSettings& s) { s.ExecuteEntries = {"a", "b", "c", "d"}; })
            << Mutation([](SetupSettings& s) { s.ExecuteEntries = {"d", "a", "b", "c"}; })
            << QStringList{"ExecuteEntries moved d 3 0"};
        // The two old a's pair with the first two new ones, at 0 and 2, so the third, at 3, is the
        // added one. That b now stands between them is not reported for this list.
        QTest::newRow("duplicates: the k-th matches the k-th")
            << Mutation([](SetupSettings& s) { s.AssociationEntries = {"z", "a", "a", "b"}; })
            << Mutation([](SetupSettings& s) { s.AssociationEntries = {"a", "b", "a", "a"}; })
            << QStringList{"AssociationEntries removed z 0 -", "AssociationEntries added a - 3"};
        // An empty entry counts as an entry: it is reported with its index, and its missing text
        // shows as two spaces.
        QTest::newRow("lists emptied")
            << Mutation([](SetupSettings& s) { s.ExecuteEntries = {"a", "", "a"}; })
            << Mutation([](SetupSettings& s) { s.ExecuteEntries.clear(); })
            << QStringList{"ExecuteEntries removed a 0 -", "ExecuteEntries removed  1 -", "ExecuteEntries removed a 2 -"};
    }

    void changesInOrder()
    {
        QFETCH(Mutation, older);
        QFETCH(Mutation, newer);
        QFETCH(QStringList, expected);
        // Both start from the defaults and are changed separately, so a row has to state just what
        // differs from them.
        SetupSettings a;
        SetupSettings b;
        older(a);
        newer(b);
        const script::SettingsDiff diff = script::CompareSettings(a, b);
        QCOMPARE(Described(diff), expected);
        QCOMPARE(diff.Same(), expected.isEmpty());
    }

    // Random lists: the changes rebuild the new list from the old, in an
    // ordered list with the fewest moves (for distinct entries: all but the
    // longest common run in order), in an unordered one up to the order.
    void changesRebuildTheNewList()
    {
        // The fixed seed repeats the same sequence of random numbers on every run, so a failing
        // round can be reproduced.
        std::mt19937 random(25);
        for (int round = 0; round < 400; ++round) {
            // Even rounds draw from 26 letters and drop repeats; odd rounds draw from 4 letters,
            // so that repeats are common.
            const bool distinct = round % 2 == 0;
            const auto list = [&] {
                std::vector<std::string> entries;
                // From 0 to 11 entries, so empty lists are covered too.
                const int size = int(random() % 12);
                for (int i = 0; i < size; ++i)
                    entries.push_back(std::string(1, char('a' + random() % (distinct ? 26 : 4))));
                if (distinct) {
                    // std::unique drops just neighbouring repeats, hence the sort before it; the
                    // shuffle then gives the entries a random order again.
                    std::sort(entries.begin(), entries.end());
                    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
                    std::shuffle(entries.begin(), entries.end(), random);
                }
                return entries;
            };
            const std::vector<std::string> older = list();
            const std::vector<std::string> newer = list();

            // No list is named here: Rebuilt and the checks below do not read the List of a
            // change, as Described does.
            const std::vector<EntryChange> ordered = script::CompareEntries(older, newer, nullptr, true);
            QCOMPARE(Rebuilt(older, ordered, newer.size()), newer);
            // Repeats would break this count where copies pair k-th to k-th: from a, b, a to b, a
            // the longest common run is 2, but the first a pairs across b, so one entry is removed
            // and one moved, not 3 - 2 = 1.
            if (distinct) {
                // Removed and moved entries together are the old ones that did not stay. From a,
                // b, c, d to d, a, b, c that is 1, which equals 4 - 3.
                const auto changed = std::size_t(std::count_if(ordered.begin(), ordered.end(), [](const EntryChange& c) {
                    return c.Kind != EntryChangeKind::Added;
                }));
                QCOMPARE(changed, older.size() - LongestCommon(older, newer));
            }

            const std::vector<EntryChange> unordered = script::CompareEntries(older, newer, nullptr, false);
            QVERIFY(std::none_of(unordered.begin(), unordered.end(),
                                 [](const EntryChange& c) { return c.Kind == EntryChangeKind::Moved; }));
            // Removed entries are overwritten first and erased after the loop, so every OldIndex
            // still points at its entry; added ones go behind the old ones and shift none. The
            // marker cannot equal an entry, as those are single letters.
            std::vector<std::string> rest = older;
            for (const EntryChange& c : unordered) {
                if (c.Kind == EntryChangeKind::Removed)
                    rest[c.OldIndex] = "<removed>";
                else
                    rest.push_back(std::string(c.Entry));
            }
            rest.erase(std::remove(rest.begin(), rest.end(), "<removed>"), rest.end());
            std::vector<std::string> sortedNew = newer;
            // Both sides are sorted because an unordered comparison promises the same entries with
            // the same number of copies, not their places.
            std::sort(rest.begin(), rest.end());
            std::sort(sortedNew.begin(), sortedNew.end());
            QCOMPARE(rest, sortedNew);
        }
    }
};

// Runs the tests without creating an application object. The moc output is included below the
// class because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestSettingsDiff)
#include "test_settings_diff.moc"
