// How texts and paths cross from the window to the script core.
#pragma once

#include <QFile>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

// A window text as the 8-bit text the script holds.
inline std::string ToScriptText(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

inline QString FromScriptText(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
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
