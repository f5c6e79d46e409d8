// Long-lived file and folder dialog components owned by the window. Each
// remembers its last confirmed choice (file name, filter pair, folder) and
// opens with it next time; a cancelled run changes nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

class FileDialog : public QObject {
    Q_OBJECT

public:
    enum class Kind { Open, Save };

    FileDialog(Kind kind, QObject* owner);

    Kind DialogKind() const { return kind_; }

    // Settings, as the commands read and write them.
    QString Title;
    QString Filter;          // "description|pattern|description|pattern..."
    int FilterIndex = 1;     // the pair in force, from 1
    QString DefaultExt;      // added to a name typed without an extension
    bool AllowMultiSelect = false;
    bool FileMustExist = false;

    // The choice: FileName is the (first) chosen file, Files every chosen
    // file in the dialog's order. Paths are in native form.
    QString FileName;
    QStringList Files;

    // Shows the dialog modally over `owner`; true when the user confirmed.
    bool Execute(QWidget* owner);

private:
    void SetUp(QFileDialog& dialog, const QStringList& nameFilters) const;
    // `handedOver`: the files the dialog handed over as it closed on Open,
    // empty when it closed otherwise.
    bool TakeAnswer(const QFileDialog& dialog, const QStringList& nameFilters, const QStringList& handedOver);

    Kind kind_;
};

class FolderDialog : public QObject {
    Q_OBJECT

public:
    explicit FolderDialog(QObject* owner);

    // The chosen folder, without a trailing separator except for a root.
    // Browsing starts at the root of the file system until a folder is chosen.
    QString Directory;

    bool Execute(QWidget* owner);
};
