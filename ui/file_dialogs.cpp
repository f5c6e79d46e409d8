#include "ui/file_dialogs.h"

#include <QDir>
#include <QFileDialog>

#include "ui/dialog_filter.h"
#include "ui/dialog_seam.h"

FileDialog::FileDialog(Kind kind, QObject* owner) : QObject(owner), kind_(kind) {}

bool FileDialog::Execute(QWidget* owner)
{
    if (!DialogSeam::fileDialog)
        return ExecuteQtDialog(owner);
    const FileDialogAnswer answer = DialogSeam::fileDialog(*this);
    if (!answer.confirmed || answer.files.isEmpty())
        return false;
    Files = answer.files;
    FileName = Files.constFirst();
    if (answer.filterIndex > 0)
        FilterIndex = answer.filterIndex;
    return true;
}

bool FileDialog::ExecuteQtDialog(QWidget* owner)
{
    QFileDialog dialog(owner, Title);
    dialog.setAcceptMode(kind_ == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (kind_ == Kind::Save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else if (AllowMultiSelect)
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode(FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDefaultSuffix(DefaultExt);

    const QStringList nameFilters = NameFiltersFromFilter(Filter);
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.value(FilterIndex - 1, nameFilters.first()));
    }
    if (!FileName.isEmpty())
        dialog.selectFile(QDir::fromNativeSeparators(FileName));

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    Files.clear();
    for (const QString& file : dialog.selectedFiles())
        Files << QDir::toNativeSeparators(file);
    FileName = Files.constFirst();
    if (!nameFilters.isEmpty())
        FilterIndex = int(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

FolderDialog::FolderDialog(QObject* owner) : QObject(owner) {}

bool FolderDialog::Execute(QWidget* owner)
{
    if (!DialogSeam::folderDialog)
        return ExecuteQtDialog(owner);
    const FolderDialogAnswer answer = DialogSeam::folderDialog(*this);
    if (!answer.confirmed || answer.directory.isEmpty())
        return false;
    Directory = answer.directory;
    return true;
}

bool FolderDialog::ExecuteQtDialog(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (Directory.isEmpty()) {
        dialog.setDirectory(QDir::rootPath());
    } else {
        const QString chosen = QDir::fromNativeSeparators(Directory);
        QDir parent(chosen);
        if (parent.cdUp()) {
            dialog.setDirectory(parent);
            dialog.selectFile(chosen);
        } else {
            dialog.setDirectory(chosen);
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    Directory = QDir::toNativeSeparators(QDir::cleanPath(dialog.selectedFiles().first()));
    return true;
}
