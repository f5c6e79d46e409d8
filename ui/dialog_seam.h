// Where tests answer the window's dialogs, input boxes and message boxes in
// place of a person. With no answerer set, the real dialogs are shown.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class FileDialog;
class FolderDialog;

struct FileDialogAnswer {
    bool confirmed = false;
    QStringList files;     // full paths, as the dialog would hand them over
    int filterIndex = 0;   // the pair chosen (1-based); 0 keeps the current one
};

struct FolderDialogAnswer {
    bool confirmed = false;
    QString directory;
};

struct InputBoxAnswer {
    bool confirmed = false;  // false: Cancel or the window frame's close
    QString text;            // the field's text on OK
};

struct MessageBoxCall {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

struct DialogSeam {
    // Each answerer sees the dialog as it is set up at that moment.
    static inline std::function<FileDialogAnswer(const FileDialog&)> fileDialog;
    static inline std::function<FolderDialogAnswer(const FolderDialog&)> folderDialog;
    static inline std::function<InputBoxAnswer(const QString& caption, const QString& prompt,
                                               const QString& defaultText)> inputBox;
    static inline std::function<void(const MessageBoxCall&)> messageBox;
};
