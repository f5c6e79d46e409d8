#include "ui/script_to_open.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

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
        Refuse(fileName, QStringLiteral("This is a folder, not a setup script"));
    try {
        return script::ReadSetupScriptViews(ToFileSystemPath(fileName));
    } catch (const std::exception& error) {
        Refuse(fileName, QString::fromLocal8Bit(error.what()));
    }
}
