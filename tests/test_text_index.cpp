// The index of texts that diff and check use: every text put in is found
// with its number, however far past its first size the index grows; texts
// that differ only in case, length or a last byte stay apart; a text not put
// in is not found.
#include <QtTest>

#include <map>
#include <string>
#include <vector>

#include "script/text_index.h"

using namespace std::string_literals;

class TestTextIndex : public QObject {
    Q_OBJECT

private slots:
    void findsEveryTextPutIn()
    {
        std::vector<std::string> texts = {"", "a", "A", "a\0"s, "ab", "ba", "C:\\x\\file1.dat", "c:\\x\\file1.dat"};
        for (int i = 0; i < 5000; ++i)
            texts.push_back("part" + std::to_string(i / 100) + "/file" + std::to_string(i) + ".dat");
        // Room for 4 texts: the index grows many times over.
        script::TextIndex index(4);
        std::map<std::string, std::uint32_t> expected;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto [value, added] = index.TryEmplace(texts[i], std::uint32_t(i));
            QCOMPARE(added, true);
            QCOMPARE(*value, std::uint32_t(i));
            expected[texts[i]] = std::uint32_t(i);
        }
        // A text put in again keeps its number, and a number changed through
        // the pointer stays.
        for (std::size_t i = 0; i < texts.size(); i += 7) {
            const auto [value, added] = index.TryEmplace(texts[i], 999999);
            QCOMPARE(added, false);
            QCOMPARE(*value, std::uint32_t(i));
            *value = std::uint32_t(i + 1);
            expected[texts[i]] = std::uint32_t(i + 1);
        }
        QCOMPARE(index.Size(), expected.size());
        for (const auto& [text, number] : expected) {
            const std::uint32_t* found = index.Find(text);
            QVERIFY2(found, text.c_str());
            QCOMPARE(*found, number);
            // Found alike through a hash worked out beforehand.
            QCOMPARE(index.Find(text, script::TextIndex::HashOf(text)), found);
        }
        for (const std::string& missing : {"b"s, "part0/file0.dat "s, "part0/file5000.dat"s, "a\0\0"s})
            QVERIFY2(!index.Find(missing), missing.c_str());
    }
};

QTEST_APPLESS_MAIN(TestTextIndex)
#include "test_text_index.moc"
