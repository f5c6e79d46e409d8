// How texts and paths cross from the window to the script core.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "script/ascii_text.h"

// A window text as the 8-bit text the script holds. ASCII, which every
// 8-bit character set the system may use keeps as it is, skips the system's
// encoder, which costs more than the copy.
// Into `bytes`, whose room is used again: many texts in a row through one
// string cost no allocation each.
inline void AssignScriptText(const QString& text, std::string& bytes)
{
    bytes.resize(std::size_t(text.size()));
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    char16_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bits |= units[i];
        bytes[i] = static_cast<char>(units[i]);
    }
    if (bits >= 0x80)
        bytes = text.toLocal8Bit().toStdString();
}

inline std::string ToScriptText(const QString& text)
{
    std::string bytes;
    AssignScriptText(text, bytes);
    return bytes;
}

inline QString FromScriptText(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

// A script text in plain ASCII is the same in every 8-bit character set.
using script::IsAsciiText;

// Many script texts as window texts, each as FromScriptText gives it; an
// ASCII text skips the system's decoder, which costs more than the copy.
inline QStringList FromScriptTexts(const std::vector<std::string_view>& texts)
{
    QStringList result;
    result.reserve(qsizetype(texts.size()));
    for (const std::string_view text : texts)
        result << (IsAsciiText(text) ? QString::fromLatin1(text.data(), qsizetype(text.size()))
                                     : FromScriptText(text));
    return result;
}

// A native path from a dialog as a path the file system takes.
inline std::filesystem::path ToFileSystemPath(const QString& fileName)
{
#ifdef _WIN32
    return std::filesystem::path(fileName.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
#endif
}
