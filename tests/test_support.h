// Small helpers shared by the tests.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <string>

#include "script/script_writer.h"

inline QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// The script WriteSetupScript saves for `settings` at `path`, as read back.
inline QByteArray SavedScript(const QString& path, const script::SetupSettings& settings)
{
    script::WriteSetupScript(path.toStdString(), settings);
    return ReadAll(path);
}

inline QByteArray ReadFixture(const char* name)
{
    return ReadAll(QStringLiteral(FIXTURE_DIR "/") + QString::fromUtf8(name));
}

inline void WriteAll(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// The script's lines without their CR LF ends; fails loudly on a bare LF.
inline QList<QByteArray> ScriptLines(const QByteArray& script)
{
    QList<QByteArray> lines = script.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (auto& line : lines) {
        if (!line.endsWith('\r'))
            return {QByteArray("<line without CR: ") + line + ">"};
        line.chop(1);
    }
    return lines;
}

// Everything in a folder, hidden names included, sorted: a save leaves
// nothing of its own beside the script.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}
