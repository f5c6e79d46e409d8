// Answers the window's dialogs in place of a person, and records what each
// dialog was asked with. Installed for the life of one object.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QQueue>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolTip>
#include <QTest>

#include "app/application.h"
#include "script/script_writer.h"
#include "ui/dialog_seam.h"
#include "ui/file_dialogs.h"

// The window's caption before a script is opened or saved.
inline const QString StatedCaption =
    QStringLiteral("GUI for (ZEBRIX Version 1.08) version 0.2(c) the GUI_ZEBRIX developers, freeware");

// Writes `settings` as the script `name` in `folder`; its path.
inline QString WriteScriptIn(const QDir& folder, const script::SetupSettings& settings, const QString& name)
{
    const QString path = folder.filePath(name);
    script::WriteSetupScript(path.toStdString(), settings);
    return path;
}

// What a person answers in a file dialog.
struct FileDialogAnswer {
    bool confirmed = false;
    QStringList files;     // full paths, as typed into the file name field
    int filterIndex = 0;   // the pair chosen (from 1); 0 leaves the dialog's choice
};

struct FolderDialogAnswer {
    bool confirmed = false;
    QString directory;
};

struct InputBoxAnswer {
    bool confirmed = false;  // false: Cancel or the window frame's close
    QString text;            // the field's text on OK
};

// What a person does in the problems box: choose the problem on a row, or close it.
struct ProblemsBoxAnswer {
    bool chosen = false;
    int row = -1;
};

// What the problems box showed: its summary and its lines.
struct ProblemsBoxRun {
    QString summary;
    QStringList lines;
};

// What a message box showed.
struct MessageBoxCall {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// What a file dialog looked like when it was run: everything but `filter` is
// read from the Qt dialog as it was set up.
struct FileDialogRun {
    QString dialog;  // object name of the component
    QString title;
    QString filter;  // the component's filter text
    int filterIndex;  // the pair shown chosen (from 1), 0 if none
    QString fileName;  // the file proposed, full path in native form, or empty
    QString defaultExt;
    QStringList nameFilters;  // the filters the dialog offers
};

// The file name field of Qt's own file dialog, and its list of files.
inline QLineEdit* FileNameField(const QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The pair of filters that `dialog` shows chosen, from 1; 0 if none.
inline int ShownFilterIndex(const QFileDialog& dialog)
{
    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    return types && !dialog.nameFilters().isEmpty() ? types->currentIndex() + 1 : 0;
}

// The file or folder that `dialog` proposes: the name in its file name field,
// in its folder; empty when the field is.
inline QString ShownFileName(const QFileDialog& dialog)
{
    const QLineEdit* name = FileNameField(dialog);
    if (!name || name->text().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.directory().filePath(name->text()));
}

// Chooses `files` (full paths) and the filter pair `filterIndex` (from 1; 0
// leaves it) in `dialog`, as a person does: one existing file is picked in
// the dialog's list of files; other choices are typed into the file name
// field (where the dialog adds its default suffix to a name without one).
// The dialog's own answer, selectedFiles(), then names them.
inline void ChooseInFileDialog(QFileDialog& dialog, const QStringList& files, int filterIndex = 0)
{
    if (filterIndex > 0)
        dialog.selectNameFilter(dialog.nameFilters().value(filterIndex - 1));
    QLineEdit* name = FileNameField(dialog);
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
    if (!name || !model)
        qFatal("the file dialog has no file name field or list of files");
    view->selectionModel()->clear();
    const QFileInfo one(files.size() == 1 ? files.first() : QString());
    if (!one.filePath().isEmpty() && one.isAbsolute() && one.exists() && !one.isDir() &&
        dialog.fileMode() != QFileDialog::Directory) {
        dialog.setDirectory(one.absolutePath());
        view->selectionModel()->select(model->index(one.absoluteFilePath()),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    // One name is typed as it is (a save dialog takes it whole, quotes and
    // all); several each between double quotes, as the dialog lists them.
    QStringList quoted;
    for (const QString& file : files)
        quoted << QLatin1Char('"') + file + QLatin1Char('"');
    // Quietly: the dialog would look up each typed name in its list.
    const QSignalBlocker quiet(name);
    name->setText(files.size() == 1 ? files.first() : quoted.join(QLatin1Char(' ')));
}

class DialogScript {
public:
    DialogScript()
    {
        DialogSeam::fileDialog = [this](QFileDialog& d, const FileDialog& component) {
            fileRuns << FileDialogRun{d.objectName(),       d.windowTitle(),     component.Filter, ShownFilterIndex(d),
                                      ShownFileName(d),     d.defaultSuffix(),   d.nameFilters()};
            const FileDialogAnswer answer = Next(fileAnswers, "file dialog");
            if (!answer.confirmed)
                return int(QDialog::Rejected);
            ChooseInFileDialog(d, answer.files, answer.filterIndex);
            return int(QDialog::Accepted);
        };
        DialogSeam::folderDialog = [this](QFileDialog& d, const FolderDialog&) {
            folderRuns << ShownFileName(d);
            const FolderDialogAnswer answer = Next(folderAnswers, "folder dialog");
            if (!answer.confirmed)
                return int(QDialog::Rejected);
            ChooseInFileDialog(d, {answer.directory});
            return int(QDialog::Accepted);
        };
        DialogSeam::inputBox = [this](QDialog& box) {
            auto* field = box.findChild<QLineEdit*>(QStringLiteral("InputBoxField"));
            auto* prompt = box.findChild<QLabel*>(QStringLiteral("InputBoxPrompt"));
            if (!field || !prompt)
                qFatal("the input box lacks its field or prompt");
            inputRuns << QStringList{box.windowTitle(), prompt->text(), field->text()};
            const InputBoxAnswer answer = Next(inputAnswers, "input box");
            if (!answer.confirmed)
                return int(QDialog::Rejected);
            field->setText(answer.text);
            return int(QDialog::Accepted);
        };
        // A box with one button is acknowledged; a question takes the next
        // answer, its button clicked as a person clicks it, and one with no
        // answer queued is cancelled, as Escape cancels it.
        DialogSeam::messageBox = [this](QMessageBox& box) {
            messages << MessageBoxCall{box.icon(), box.windowTitle(), box.text()};
            if (box.buttons().size() < 2)
                return int(QMessageBox::Ok);
            const QMessageBox::StandardButton answer = Next(questionAnswers, "question");
            QAbstractButton* button = box.button(answer);
            if (!button) {
                if (answer != QMessageBox::NoButton)
                    unexpected << QStringLiteral("an answer the question does not offer: ") + box.text();
                button = box.escapeButton();
            }
            if (button)
                button->click();
            return box.result();
        };
        DialogSeam::problemsBox = [this](QDialog& box) {
            auto* summary = box.findChild<QLabel*>(QStringLiteral("ProblemsSummary"));
            auto* list = box.findChild<QListWidget*>(QStringLiteral("ProblemsList"));
            if (!summary || !list)
                qFatal("the problems box lacks its summary or list");
            QStringList lines;
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text();
            problemsRuns << ProblemsBoxRun{summary->text(), lines};
            const ProblemsBoxAnswer answer = Next(problemsAnswers, "problems box");
            if (!answer.chosen)
                return int(QDialog::Rejected);
            list->setCurrentRow(answer.row);
            return int(QDialog::Accepted);
        };
    }

    ~DialogScript()
    {
        DialogSeam::fileDialog = nullptr;
        DialogSeam::folderDialog = nullptr;
        DialogSeam::inputBox = nullptr;
        DialogSeam::messageBox = nullptr;
        DialogSeam::problemsBox = nullptr;
    }

    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // Queue the answers, in the order the dialogs will come.
    void ChooseFiles(const QStringList& files, int filterIndex = 0) { fileAnswers.enqueue({true, files, filterIndex}); }
    void CancelFile() { fileAnswers.enqueue({}); }
    void ChooseFolder(const QString& folder) { folderAnswers.enqueue({true, folder}); }
    void CancelFolder() { folderAnswers.enqueue({}); }
    void Type(const QString& text) { inputAnswers.enqueue({true, text}); }
    void CancelInput() { inputAnswers.enqueue({}); }
    void ChooseProblem(int row) { problemsAnswers.enqueue({true, row}); }
    void CloseProblems() { problemsAnswers.enqueue({}); }
    void AnswerQuestion(QMessageBox::StandardButton button) { questionAnswers.enqueue(button); }

    // True when every queued answer was taken and no dialog came unasked.
    bool AllAnswered() const
    {
        return unexpected.isEmpty() && fileAnswers.isEmpty() && folderAnswers.isEmpty() && inputAnswers.isEmpty() &&
               problemsAnswers.isEmpty() && questionAnswers.isEmpty();
    }

    QList<FileDialogRun> fileRuns;
    QStringList folderRuns;
    QList<QStringList> inputRuns;
    QList<MessageBoxCall> messages;
    QList<ProblemsBoxRun> problemsRuns;
    QStringList unexpected;

private:
    template <typename Answer>
    Answer Next(QQueue<Answer>& answers, const char* what)
    {
        if (answers.isEmpty()) {
            unexpected << QString::fromLatin1(what);
            return Answer{};
        }
        return answers.dequeue();
    }

    QQueue<FileDialogAnswer> fileAnswers;
    QQueue<FolderDialogAnswer> folderAnswers;
    QQueue<InputBoxAnswer> inputAnswers;
    QQueue<ProblemsBoxAnswer> problemsAnswers;
    QQueue<QMessageBox::StandardButton> questionAnswers;
};

// The tooltip the list shows when the mouse rests on entry `row`, once the
// one before has gone.
inline QString ShownToolTip(QListWidget* list, int row)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
        return "<a tooltip stays>";
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QHelpEvent rest(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &rest);
    return QToolTip::text();
}

// Clicks entry `row` of a list with the left button, as a user picks an
// entry (scrolled into view first).
inline void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QListWidgetItem* entry = list->item(row);
    list->scrollToItem(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(entry).center());
}

// The rows of a list that are selected, in order.
inline QList<int> SelectedRows(const QListWidget* list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            rows << i;
    return rows;
}

// Where a check box's caption ends, in its parent's coordinates.
inline int CaptionEnd(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return box->x() + contents.left() + box->fontMetrics().horizontalAdvance(box->text());
}

// Types `text` into `widget` key by key, as a keyboard would, any letters.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Runs `action` once the next modal dialog is up (polling, as a person would
// wait for it), with that dialog as argument. A dialog the action leaves open
// is closed after a while, so that a fault fails the test instead of hanging it.
template <typename Action>
void WhenModalDialogShows(Action action)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            action(modal);
            QTimer::singleShot(5000, modal, [guard = QPointer<QWidget>(modal)] {
                if (guard && guard->isVisible()) {
                    qWarning("a dialog was left open; closing it");
                    guard->close();
                }
            });
        }
    });
    poll->start();
}

// A main() for window tests: the program's own application object, with its
// font and icon, as in the program.
#define ZEBRIX_GUI_TEST_MAIN(TestClass)                     \
    int main(int argc, char* argv[])                        \
    {                                                       \
        ZebrixApplication app(argc, argv);                  \
        TestClass test;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                          \
        return QTest::qExec(&test, argc, argv);             \
    }
