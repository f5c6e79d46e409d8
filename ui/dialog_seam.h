// Where tests stand in for a person at the window's modal dialogs. Every
// dialog is set up, and its answer read, by the program's own code, in tests
// too: a stand-in replaces only the modal run (exec()). It gets the dialog as
// set up, may act on it as a person would (choose files, a filter, a folder,
// type a text) and returns the result code, as exec() would. With no
// stand-in set, the dialog runs modally as usual.
#pragma once

#include <functional>

class QDialog;
class QFileDialog;
class QMessageBox;
class FileDialog;
class FolderDialog;

struct DialogSeam {
    // The component that set the dialog up comes along, for the record.
    static inline std::function<int(QFileDialog& dialog, const FileDialog& component)> fileDialog;
    static inline std::function<int(QFileDialog& dialog, const FolderDialog& component)> folderDialog;
    static inline std::function<int(QDialog& box)> inputBox;
    static inline std::function<int(QMessageBox& box)> messageBox;
    static inline std::function<int(QDialog& box)> problemsBox;
};

// Runs `dialog` modally, or through `standIn` when one is set.
template <class Dialog, class StandIn, class... Component>
int RunModal(Dialog& dialog, const StandIn& standIn, const Component&... component)
{
    return standIn ? standIn(dialog, component...) : dialog.exec();
}
