/*
 * Stops a save or an open early by raising an error when the file's kind, its size or the number
 * of entries rules it out. Each check returns quietly if there is nothing to refuse and otherwise
 * leaves through Refuse, so a caller runs it before the work it guards. The checks go by file
 * information or a count handed in and do not read the file.
 */
#include "ui/script_file_checks.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <stdexcept>

namespace {

[[noreturn]] void Refuse(const QString& message)
{
    // RunCommand decodes what() with fromLocal8Bit, so the message must be encoded the same way
    // here or file names would show garbled.
    throw std::runtime_error(message.toLocal8Bit().toStdString());
}

// A pipe, a socket or a device: something that exists and is neither a
// regular file nor a folder (QFileInfo follows symbolic links).
bool IsSpecial(const QFileInfo& file)
{
    // A link whose target is gone does not count as existing, so it passes like a new name.
    return file.exists() && !file.isFile() && !file.isDir();
}

QString Number(std::uint64_t n)
{
    return QString::number(qulonglong(n));
}

}  // namespace

// SaveScript calls this before it starts its worker thread, so the error leaves while there is no
// thread to join.
void RefuseUnlessRegularFileToSave(const QString& fileName)
{
    if (IsSpecial(QFileInfo(fileName)))
        Refuse(QCoreApplication::translate("ScriptFileChecks",
                                           "%1 is not a regular file but a pipe, a socket or a device: "
                                           "the window saves scripts to regular files only")
                   .arg(fileName));
}

void RefuseUnlessRegularFileToOpen(const QString& fileName)
{
    if (IsSpecial(QFileInfo(fileName)))
        Refuse(QCoreApplication::translate("ScriptFileChecks",
                                           "%1 is not a regular file but a pipe, a socket or a device: "
                                           "the window opens scripts from regular files only")
                   .arg(fileName));
}

void RefuseScriptFileTooLarge(const QString& fileName)
{
    const QFileInfo file(fileName);
    // The limit itself passes: 134,217,728 bytes are accepted, one more is refused.
    if (file.isFile() && std::uint64_t(file.size()) > MaxWindowScriptBytes)
        Refuse(QCoreApplication::translate("ScriptFileChecks",
                                           "%1 is too large for the window: %2 bytes, where the window opens "
                                           "scripts of %3 bytes at most. zebrix-script reads and writes scripts "
                                           "of any size")
                   .arg(fileName, Number(std::uint64_t(file.size())), Number(MaxWindowScriptBytes)));
}

void RefuseTooManyEntries(const QString& fileName, std::size_t entries)
{
    if (entries > MaxWindowScriptEntries)
        Refuse(QCoreApplication::translate("ScriptFileChecks",
                                           "%1 is too large for the window: its lists hold %2 entries, where the "
                                           "window holds %3 at most. zebrix-script reads and writes scripts of "
                                           "any size")
                   .arg(fileName, Number(entries), Number(MaxWindowScriptEntries)));
}
