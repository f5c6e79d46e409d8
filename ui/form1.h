// The program's one window: every setting in its control, the four lists
// with their popup menus, and the dialog components the commands open.
#pragma once

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "script/files_line_form.h"
#include "script/setup_settings.h"
#include "ui/file_dialogs.h"
#include "ui_form1.h"

class FilesLineForms;

namespace script {
struct Problem;
struct ReadScriptViews;
struct SettingRow;
struct UnkeptLine;
}

class UnsavedChanges;

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The dialog components, created with the window and living as long.
    FileDialog* OpenDialog1;         // "Add files": several existing files
    FileDialog* JvOpenDialog20001;   // licence, readme and program choice
    FileDialog* JvSaveDialog20001;   // Save script
    FolderDialog* JvBrowseFolder1;   // "Add folder"
    FileDialog* OpenScriptDialog1;   // Ctrl+O: open a saved script

    // Every setting as the controls and the two file names hold it now.
    script::SetupSettings ReadSettings() const;

    // The form of each files-list entry's [FILES] line, in the order of the
    // entries: kept for an entry read from a script and not changed since,
    // not known for one the user added or changed (judged on disk at save).
    std::vector<script::FilesLineForm> FileEntryForms() const;

    // Opens a saved script (see form1_open_script.cpp). True when it was
    // read; on failure the standard error box shows why and nothing changes.
    bool OpenScriptFile(const QString& fileName);

    // The filters of the dialogs, in the "description|pattern|..." form: of
    // the licence and readme files, of scripts (save and open), and the one
    // the program-based entry builders put in place.
    static QString TextFileFilter();
    static QString ScriptFileFilter();
    static QString ProgramFilter();

public slots:
    void Button2Click();
    void Clearall1Click();
    void Clearselectedentrys1Click();
    void Button1Click();
    void Addentrymanually1Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void Addtodesktop1Click();
    void Addtostartmenu1Click();
    void AddtoQuicklaunch1Click();
    void Deleteallentry1Click();
    void Deleteallentry2Click();
    void Addmanuallyyentry1Click();
    void Button4Click();
    void FormCreate();
    void Addentry1Click();
    void Addmanuallyentry1Click();
    void Deleteselectedentry1Click();
    void Changecurrententry1Click();
    void Changecurrententry2Click();
    void Adduninstalltostartmenu1Click();
    void Button3Click();
    void Add1Click();
    void remove1Click();
    void Changethecurrententry1Click();
    void Button5Click();
    void AddtoSentTo1Click();
    void OpenScriptShortcut1Activated();
    void ProblemsShortcut1Activated();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A setting's row of the table and where the window holds it: the
    // control of the row's object name, or for a file name its module-level
    // text. A page box that has a file name knows it too.
    struct SettingControl {
        const script::SettingRow* row = nullptr;
        QLineEdit* edit = nullptr;
        QComboBox* combo = nullptr;
        QCheckBox* box = nullptr;
        QListWidget* list = nullptr;
        QString* fileName = nullptr;
        const script::SettingRow* fileRow = nullptr;  // a page box's file name
    };

    void BindSettingControls();
    void FitCaptionsToFont();
    void CreateDialogComponents();
    void NameMenuSeparators();
    void PlaceOnDesktop();
    void PlaceInFrame();
    QMargins FrameMargins() const;
    // Runs the shared open dialog with the program filter in place, and hands
    // the chosen program's path to `addEntry`; the previous filter is back
    // in place afterwards, whatever happened.
    void WithChosenProgram(const std::function<void(const QString& programPath)>& addEntry);
    // Appends the entry `entryFor` forms from a chosen program to `list`.
    void AddProgramEntry(QListWidget* list, std::string (*entryFor)(std::string_view programPath));
    void ChoosePageFile(QCheckBox* box, QString& fileName);
    // Opening a script: form1_open_script.cpp.
    void CreateOpenScriptComponents();
    // The lists filled, each with the texts it shows.
    using ShownListTexts = std::vector<std::pair<const QListWidget*, QStringList>>;
    ShownListTexts ShowSettings(const script::ReadScriptViews& read, QStringList& notices);
    QString DroppedScript(const QDropEvent* event) const;
    // F7, the setup's problems: form1_problems.cpp.
    void CreateProblemsComponents();
    void GoToProblem(const script::Problem& problem);
    // Unsaved changes and the caption: form1_unsaved_changes.cpp.
    void WatchForUnsavedChanges();
    bool SaveScript();
    bool ChangesMayGo();
    bool MaySaveOverUnkeptLines(const QString& fileName);
    void TakeOpenedScript(const QString& fileName, const std::vector<script::UnkeptLine>& unkept,
                          const ShownListTexts& shown);
    void TakeSavedScript(const QString& fileName);
    void ShowScriptInCaption();

    std::vector<SettingControl> settingControls_;  // in the order of the settings
    QListWidget* filesList_ = nullptr;      // the list whose entries' lines have forms
    FilesLineForms* filesForms_ = nullptr;  // and the forms known of them
    bool placed_ = false;
    QString statedCaption_;  // the caption before a script named its file there
    UnsavedChanges* unsavedChanges_ = nullptr;
    QString scriptFile_;  // the script last opened or saved, named in the caption
    // The script opened last, and what saving over it would lose: the lines
    // it holds that the settings cannot, as the user is told of them.
    QString openedScript_;
    QString linesLostOverOpenedScript_;
    bool placedInFrame_ = false;  // placed once a window manager's frame was known
    QMargins placedWithFrame_;    // the frame the window was last placed with
};

// The one window, and the two file names that live beside it.
extern TForm1* Form1;
extern QString LicenseFileName;
extern QString ReadmeFileName;

