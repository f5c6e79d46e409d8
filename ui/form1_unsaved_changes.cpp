// Nothing typed is lost without a question: before an open replaces edited
// settings and before the window closes with them, the user may save them,
// drop them or go back. Once a script has been opened or saved, the caption
// names it, with "*" before the name while the settings differ from it.
#include "ui/form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>

#include "script/script_reader.h"
#include "ui/message_boxes.h"
#include "ui/script_line_quotes.h"
#include "ui/unsaved_changes.h"

// Every setting of the table, where the window holds it.
void TForm1::WatchForUnsavedChanges()
{
    statedCaption_ = windowTitle();
    UnsavedChanges::Settings settings;
    for (const SettingControl& setting : settingControls_) {
        if (setting.edit)
            settings.fields << setting.edit;
        else if (setting.combo)
            settings.fields << setting.combo->lineEdit();
        else if (setting.box)
            settings.boxes << setting.box;
        else if (setting.list)
            settings.lists << setting.list;
        else if (setting.fileName)
            settings.texts.push_back(setting.fileName);
    }
    unsavedChanges_ = new UnsavedChanges(settings, this);
    connect(unsavedChanges_, &UnsavedChanges::Changed, this, &TForm1::ShowScriptInCaption);
}

// Closing by any means (Close, the title bar, Alt+F4) asks first.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (ChangesMayGo())
        event->accept();
    else
        event->ignore();
}

// True when the settings may be replaced or dropped: they are as last opened
// or saved, or the user saved them (Save script, its dialog and all) or chose
// not to. Cancel, Escape and a save that was cancelled or failed keep them.
bool TForm1::ChangesMayGo()
{
    if (!unsavedChanges_->Differ())
        return true;
    switch (AskQuestion(this, tr("Save changes to the setup script?"),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
                        QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return SaveScript();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// Saving over the script that was opened drops the lines of it that the
// settings cannot hold: the user, told which, may go back.
bool TForm1::MaySaveOverUnkeptLines(const QString& fileName)
{
    if (linesLostOverOpenedScript_.isEmpty() || QFileInfo(fileName) != QFileInfo(openedScript_))
        return true;
    return AskQuestion(this, linesLostOverOpenedScript_, QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel,
                       QMessageBox::Cancel) == QMessageBox::Save;
}

void TForm1::TakeOpenedScript(const QString& fileName, const std::vector<script::UnkeptLine>& unkept,
                              const ShownListTexts& shown)
{
    openedScript_ = fileName;
    linesLostOverOpenedScript_ =
        unkept.empty() ? QString()
                       : tr("%1 of %2 cannot be kept: saving over it removes them from the file.")
                                 .arg(LineCount(unkept.size()), QFileInfo(fileName).fileName()) +
                             ListedLines(unkept);
    scriptFile_ = fileName;
    unsavedChanges_->TakeAsSaved(shown);
    ShowScriptInCaption();
}

void TForm1::TakeSavedScript(const QString& fileName)
{
    // What the opened script held beyond the settings is gone from it now.
    if (QFileInfo(fileName) == QFileInfo(openedScript_))
        linesLostOverOpenedScript_.clear();
    scriptFile_ = fileName;
    unsavedChanges_->TakeAsSaved();
    ShowScriptInCaption();
}

// Before any open or save the caption stays as it was stated.
void TForm1::ShowScriptInCaption()
{
    if (scriptFile_.isEmpty())
        return;
    const QString mark = unsavedChanges_->Differ() ? QStringLiteral("*") : QString();
    setWindowTitle(statedCaption_ + QStringLiteral(" - ") + mark + QFileInfo(scriptFile_).fileName());
}
