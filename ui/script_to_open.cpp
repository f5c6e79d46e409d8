#include "ui/script_to_open.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

#include "ui/script_file_checks.h"
#include "ui/text_conversion.h"

namespace {

[[noreturn]] void Refuse(const QString& fileName, const QString& reason)
{
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fileName), reason).toLocal8Bit().toStdString());
}

}  // namespace

script::ReadScriptViews ReadScriptToOpen(const QString& fileName)
{
    // Read as a file, a folder would fail with an access error that says
    // nothing of what it is.
    if (QFileInfo(fileName).isDir())
        Refuse(fileName, QCoreApplication::translate("ScriptToOpen", "This is a folder, not a setup script"));
    // These name the file themselves.
    RefuseUnlessRegularFileToOpen(fileName);
    RefuseScriptFileTooLarge(fileName);
    script::ReadScriptViews read = [&fileName] {
        try {
            return script::ReadSetupScriptViews(ToFileSystemPath(fileName));
        } catch (const std::exception& error) {
            Refuse(fileName, QString::fromLocal8Bit(error.what()));
        }
    }();
    std::size_t entries = 0;
    for (const auto& list : read.Lists)
        entries += list.size();
    RefuseTooManyEntries(fileName, entries);
    return read;
}
