// Answers the window's dialogs in place of a person, and records what each
// dialog was asked with. Installed for the life of one object.
#pragma once

#include <QApplication>
#include <QQueue>
#include <QPointer>
#include <QTimer>
#include <QTest>

#include "app/application.h"
#include "ui/dialog_seam.h"
#include "ui/file_dialogs.h"

// What a file dialog looked like when it was run.
struct FileDialogRun {
    QString dialog;  // object name of the component
    QString title;
    QString filter;
    int filterIndex;
    QString fileName;
    QString defaultExt;
};

class DialogScript {
public:
    DialogScript()
    {
        DialogSeam::fileDialog = [this](const FileDialog& d) {
            fileRuns << FileDialogRun{d.objectName(), d.Title, d.Filter, d.FilterIndex, d.FileName, d.DefaultExt};
            return Next(fileAnswers, "file dialog");
        };
        DialogSeam::folderDialog = [this](const FolderDialog& d) {
            folderRuns << d.Directory;
            return Next(folderAnswers, "folder dialog");
        };
        DialogSeam::inputBox = [this](const QString& caption, const QString& prompt, const QString& defaultText) {
            inputRuns << QStringList{caption, prompt, defaultText};
            return Next(inputAnswers, "input box");
        };
        DialogSeam::messageBox = [this](const MessageBoxCall& call) { messages << call; };
    }

    ~DialogScript()
    {
        DialogSeam::fileDialog = nullptr;
        DialogSeam::folderDialog = nullptr;
        DialogSeam::inputBox = nullptr;
        DialogSeam::messageBox = nullptr;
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

    // True when every queued answer was taken and no dialog came unasked.
    bool AllAnswered() const
    {
        return unexpected.isEmpty() && fileAnswers.isEmpty() && folderAnswers.isEmpty() && inputAnswers.isEmpty();
    }

    QList<FileDialogRun> fileRuns;
    QStringList folderRuns;
    QList<QStringList> inputRuns;
    QList<MessageBoxCall> messages;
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
};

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

// A main() for window tests: the program's own application object, so that
// errors leaving a command reach the standard error box as in the program.
#define ZEBRIX_GUI_TEST_MAIN(TestClass)                     \
    int main(int argc, char* argv[])                        \
    {                                                       \
        ZebrixApplication app(argc, argv);                  \
        TestClass test;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                          \
        return QTest::qExec(&test, argc, argv);             \
    }
