#include "ui/file_dialog_selection.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTreeView>

#include <memory>

namespace {

// The dialog's own answers, by the names its connections give them.
const char* const SelectionChanged = SIGNAL(selectionChanged(QItemSelection,QItemSelection));
const char* const TextChanged = SIGNAL(textChanged(QString));
const char* const OnSelectionChanged = SLOT(_q_selectionChanged());
const char* const OnTypedName = SLOT(_q_autoCompleteFileName(QString));
const char* const OnOpenState = SLOT(_q_updateOkButton());

// The dialog's text for the selected entries: the files' names, each
// quoted when there are several; folders are left out.
QString SelectionText(const QFileSystemModel& model, const QModelIndexList& rows)
{
    QStringList names;
    names.reserve(rows.size());
    for (const QModelIndex& row : rows)
        if (!model.isDir(row))
            names << row.data().toString();
    if (names.size() > 1)
        for (QString& name : names)
            name = QLatin1Char('"') + name + QLatin1Char('"');
    return names.join(QLatin1Char(' '));
}

}  // namespace

bool AnswerSelectionsWithoutLookups(QFileDialog& dialog)
{
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // The list shows the dialog's own model, with no proxy between.
    auto* model = list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
    QItemSelectionModel* selection = list ? list->selectionModel() : nullptr;
    if (!field || !model || !selection || !buttons || dialog.acceptMode() != QFileDialog::AcceptOpen ||
        dialog.fileMode() == QFileDialog::Directory)
        return false;

    // All three connections are taken over, or none: a dialog that makes
    // them otherwise keeps its own.
    if (!QObject::disconnect(selection, SelectionChanged, &dialog, OnSelectionChanged))
        return false;
    if (!QObject::disconnect(field, TextChanged, &dialog, OnTypedName)) {
        QObject::connect(selection, SelectionChanged, &dialog, OnSelectionChanged);
        return false;
    }
    if (!QObject::disconnect(field, TextChanged, &dialog, OnOpenState)) {
        QObject::connect(selection, SelectionChanged, &dialog, OnSelectionChanged);
        QObject::connect(field, TextChanged, &dialog, OnTypedName);
        return false;
    }

    // The list's other view, the details, shares its selection and finds
    // where a selection ends by adding up the heights of the rows above it,
    // one text layout each; its rows are one line each, of one height.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        details->setUniformRowHeights(true);

    // Set while the field is given the selection's text.
    auto fromSelection = std::make_shared<bool>(false);
    auto enableOpen = [buttons] {
        if (QPushButton* open = buttons->button(QDialogButtonBox::Open))
            open->setEnabled(true);
    };
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, &dialog,
                     [&dialog, field, model, selection, fromSelection, enableOpen] {
                         const QModelIndexList rows = selection->selectedRows();
                         if (rows.size() < 2) {
                             QMetaObject::invokeMethod(&dialog, "_q_selectionChanged", Qt::DirectConnection);
                             return;
                         }
                         const QString text = SelectionText(*model, rows);
                         if (!text.isEmpty() && !field->hasFocus() && field->isVisible()) {
                             *fromSelection = true;
                             field->setText(text);
                             *fromSelection = false;
                         }
                         enableOpen();
                     });
    QObject::connect(field, &QLineEdit::textChanged, &dialog, [&dialog, fromSelection, enableOpen](const QString& text) {
        if (*fromSelection) {
            enableOpen();
            return;
        }
        QMetaObject::invokeMethod(&dialog, "_q_autoCompleteFileName", Qt::DirectConnection, Q_ARG(QString, text));
        QMetaObject::invokeMethod(&dialog, "_q_updateOkButton", Qt::DirectConnection);
    });
    return true;
}
