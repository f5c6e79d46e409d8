#include "ui/script_line_quotes.h"

#include <QCoreApplication>

#include "ui/text_conversion.h"

QString QuotedText(std::string_view scriptText)
{
    // Converting a text of megabytes to cut it: only what can be shown is.
    // A character takes at most four bytes; one more shows there is more.
    const std::size_t enough = std::size_t(LongestQuote + 1) * 4;
    QString text = FromScriptText(scriptText.substr(0, enough));
    if (text.size() <= LongestQuote)
        return text;
    qsizetype cut = LongestQuote;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;  // not between the two halves of one character
    return text.left(cut) + QChar(0x2026);
}

QString LineCount(std::size_t count)
{
    return count == 1 ? QCoreApplication::translate("ScriptLineQuotes", "1 line")
                      : QCoreApplication::translate("ScriptLineQuotes", "%1 lines").arg(count);
}

namespace {

// An unkept line as the user is told of it: a line written changed names
// what is written in its place; the byte-order mark is named, not quoted.
QString Described(const script::UnkeptLine& line)
{
    switch (line.Fate) {
    case script::Unkept::Rewritten:
        return QCoreApplication::translate("ScriptLineQuotes", "\"%1\" will be saved as \"%2\"")
            .arg(QuotedText(line.Text), QuotedText(line.WrittenAs));
    case script::Unkept::ByteOrderMark:
        return QCoreApplication::translate("ScriptLineQuotes", "the UTF-8 byte-order mark at its start");
    case script::Unkept::Dropped:
        break;
    }
    return QuotedText(line.Text);
}

}  // namespace

QString ListedLines(const std::vector<script::UnkeptLine>& lines)
{
    QString listed;
    for (std::size_t i = 0; i < lines.size() && i < MostListedLines; ++i)
        listed += QCoreApplication::translate("ScriptLineQuotes", "\nLine %1: %2")
                      .arg(lines[i].LineNumber)
                      .arg(Described(lines[i]));
    if (lines.size() > MostListedLines)
        listed += QCoreApplication::translate("ScriptLineQuotes", "\n... and %1 more.")
                      .arg(lines.size() - MostListedLines);
    return listed;
}
