#include "ui/file_dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "ui/dialog_filter.h"
#include "ui/dialog_seam.h"
#include "ui/file_dialog_selection.h"

namespace {

// The description part of a Qt name filter, "Text file *.txt" of
// "Text file *.txt (*.txt)", as a dialog that hides the details shows it.
QString Description(const QString& nameFilter)
{
    const qsizetype open = nameFilter.lastIndexOf(QLatin1String(" ("));
    return open < 0 ? nameFilter : nameFilter.left(open);
}

// The position (from 1) of the filter pair chosen in `dialog`, 0 if unknown.
// Qt's widget dialog reports the chosen filter as the text it shows, which
// with the details hidden is not one of the filters it was given; so the
// position comes from its list of file types where there is one, and is
// otherwise looked up by text, whole or as shown.
int ChosenFilterPosition(const QFileDialog& dialog, const QStringList& nameFilters)
{
    if (const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        if (types->count() == nameFilters.size() && types->currentIndex() >= 0)
            return types->currentIndex() + 1;
    const QString chosen = dialog.selectedNameFilter();
    for (qsizetype i = 0; i < nameFilters.size(); ++i)
        if (nameFilters[i] == chosen)
            return int(i) + 1;
    for (qsizetype i = 0; i < nameFilters.size(); ++i)
        if (Description(nameFilters[i]).simplified() == chosen.simplified())
            return int(i) + 1;
    return 0;
}

// Qt's own file dialog reads a name that holds a double quote as a list of
// quoted names: `my "best" setup` would name best.zbrx. In a save dialog the
// typed name is one name, quotes and all: this is the file it names, in the
// dialog's folder, with the default extension added as the dialog adds it to
// a name without one. Empty where Qt's reading stands: an open dialog, a
// name without quotes, or a dialog of the system, which reads its own field.
QString WholeTypedName(const QFileDialog& dialog)
{
    const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (dialog.acceptMode() != QFileDialog::AcceptSave || !field || !field->text().contains(QLatin1Char('"')))
        return QString();
    QString name = dialog.directory().absoluteFilePath(field->text());
    if (!dialog.defaultSuffix().isEmpty() && !QFileInfo(name).fileName().contains(QLatin1Char('.')))
        name += QLatin1Char('.') + dialog.defaultSuffix();
    return name;
}

// Confirms a save dialog's name with a double quote as that one name: a
// folder of that name is opened, anything else is the answer.
class TypedNameDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QString whole = WholeTypedName(*this);
        if (whole.isEmpty()) {
            QFileDialog::accept();
        } else if (QFileInfo(whole).isDir()) {
            setDirectory(whole);
            if (auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                field->clear();
        } else {
            QDialog::accept();
        }
    }
};

}  // namespace

FileDialog::FileDialog(Kind kind, QObject* owner) : QObject(owner), kind_(kind) {}

bool FileDialog::Execute(QWidget* owner)
{
    TypedNameDialog dialog(owner, Title);
    const QStringList nameFilters = NameFiltersFromFilter(Filter);
    SetUp(dialog, nameFilters);
    // The dialog makes the list of chosen files once as it closes on Open;
    // asking it again walks the whole choice anew.
    QStringList handedOver;
    connect(&dialog, &QFileDialog::filesSelected, this, [&handedOver](const QStringList& files) { handedOver = files; });
    if (RunModal(dialog, DialogSeam::fileDialog, *this) != QDialog::Accepted)
        return false;
    return TakeAnswer(dialog, nameFilters, handedOver);
}

void FileDialog::SetUp(QFileDialog& dialog, const QStringList& nameFilters) const
{
    dialog.setObjectName(objectName());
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

    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters.value(FilterIndex - 1, nameFilters.first()));
    }
    if (!FileName.isEmpty())
        dialog.selectFile(QDir::fromNativeSeparators(FileName));
    // Many files chosen at once in Qt's own dialog.
    if (kind_ == Kind::Open && AllowMultiSelect)
        AnswerSelectionsWithoutLookups(dialog);
}

// The one place where a confirmed run's answer is kept.
bool FileDialog::TakeAnswer(const QFileDialog& dialog, const QStringList& nameFilters,
                            const QStringList& handedOver)
{
    const QString whole = WholeTypedName(dialog);
    const QStringList chosen = !whole.isEmpty()        ? QStringList{whole}
                               : !handedOver.isEmpty() ? handedOver
                                                       : dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    Files.clear();
    for (const QString& file : chosen)
        Files << QDir::toNativeSeparators(file);
    FileName = Files.constFirst();
    if (const int position = ChosenFilterPosition(dialog, nameFilters))
        FilterIndex = position;
    return true;
}

FolderDialog::FolderDialog(QObject* owner) : QObject(owner) {}

bool FolderDialog::Execute(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setObjectName(objectName());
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
    if (RunModal(dialog, DialogSeam::folderDialog, *this) != QDialog::Accepted)
        return false;
    // The answer, kept here only.
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    Directory = QDir::toNativeSeparators(QDir::cleanPath(chosen.first()));
    return true;
}
