#include "ui/script_line_quotes.h"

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
    return count == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(count);
}

QString ListedLines(const std::vector<script::UnkeptLine>& lines)
{
    QString listed;
    for (std::size_t i = 0; i < lines.size() && i < MostListedLines; ++i)
        listed += QStringLiteral("\nLine %1: %2").arg(lines[i].LineNumber).arg(QuotedText(lines[i].Text));
    if (lines.size() > MostListedLines)
        listed += QStringLiteral("\n... and %1 more.").arg(lines.size() - MostListedLines);
    return listed;
}
