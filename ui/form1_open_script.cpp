// Opening a saved script: Ctrl+O, a .zbrx file dropped on the window, or the
// file named on the command line. The script is read whole first; only then
// do the controls and the two file names take its settings, so a script that
// cannot be read changes nothing. Ctrl+O and a drop first ask whether to
// save edited settings (form1_unsaved_changes.cpp).
#include "ui/form1.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMimeData>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>

#include "script/script_reader.h"
#include "script/settings_table.h"
#include "ui/files_line_forms.h"
#include "ui/message_boxes.h"
#include "ui/entry_list_box.h"
#include "ui/run_command.h"
#include "ui/script_line_quotes.h"
#include "ui/script_to_open.h"
#include "ui/text_conversion.h"

namespace {

// Returns the entries as the list shows them.
QStringList ShowEntries(QListWidget* list, const std::vector<std::string_view>& entries)
{
    QStringList texts = FromScriptTexts(entries);
    list->clear();
    if (auto* box = qobject_cast<EntryListBox*>(list))
        box->AppendEntries(texts);
    else
        list->addItems(texts);
    list->setCurrentItem(nullptr);
    list->clearSelection();
    return texts;
}

// A page box and its file name, with no file dialog: the box is ticked
// exactly when the script names a file for a page that is on.
void ShowPageFile(QCheckBox* box, QString& fileName, bool pageOn, const std::string& name, QStringList& notices)
{
    const QSignalBlocker noDialog(box);
    const bool kept = pageOn && !name.empty();
    box->setChecked(kept);
    fileName = kept ? FromScriptText(name) : QString();
    if (pageOn && name.empty())
        notices << TForm1::tr("The %1 page is on, but the script names no file for it: "
                              "the box is left unticked.")
                       .arg(box->text());
    else if (!pageOn && !name.empty())
        notices << TForm1::tr("The %1 page is off, but the script names a file for it (%2): "
                              "the box is left unticked and the name is not kept.")
                       .arg(box->text(), QuotedText(name));
}

bool SurvivesTheWindow(std::string_view text)
{
    return IsAsciiText(text) || ToScriptText(FromScriptText(text)) == text;
}

// The forms of the entries read, but for the entries the window writes
// changed anyway: those are judged on disk like any changed entry.
std::vector<script::FilesLineForm> FormsTheWindowKeeps(const std::vector<std::string_view>& entries,
                                                       std::vector<script::FilesLineForm> forms)
{
    for (std::size_t i = 0; i < entries.size() && i < forms.size(); ++i)
        if (!SurvivesTheWindow(entries[i]))
            forms[i] = {};
    return forms;
}

// The setting's caption in the window's language, as the core's messages
// name it.
QString CaptionText(const script::SettingRow& row)
{
    const std::string_view caption = script::ShownCaption(row);
    return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
}

// Texts whose bytes the window's character set cannot hold: saving would
// write them changed. The texts are named first, then the lists.
QStringList ChangedTexts(const script::ReadScriptViews& read)
{
    QStringList changed;
    for (const script::SettingRow* row : script::AllSettings())
        if (row->kind == script::SettingKind::Text && !SurvivesTheWindow(TextOf(*row, read.Settings)))
            changed << CaptionText(*row);
    for (const script::SettingRow* row : script::AllSettings()) {
        if (row->kind != script::SettingKind::List)
            continue;
        const std::vector<std::string_view>& entries = read.Entries(row->list);
        const auto count = std::count_if(entries.begin(), entries.end(),
                                         [](std::string_view e) { return !SurvivesTheWindow(e); });
        if (count > 0)
            changed << TForm1::tr("%1 (%2 of the entries)")
                           .arg(CaptionText(*row))
                           .arg(count);
    }
    return changed;
}

// What the user is told after opening: notices, then the lines the settings
// cannot hold, the first few of them and a count of the rest.
QString Report(const QString& fileName, const QStringList& notices, const std::vector<script::UnkeptLine>& unkept)
{
    QStringList parts = notices;
    if (!unkept.empty()) {
        parts << TForm1::tr("%1 of %2 cannot be kept: saving the script will not write them.")
                         .arg(LineCount(unkept.size()), fileName) +
                     ListedLines(unkept);
    }
    return parts.join(QStringLiteral("\n\n"));
}

}  // namespace

void TForm1::CreateOpenScriptComponents()
{
    OpenScriptDialog1 = new FileDialog(FileDialog::Kind::Open, this);
    OpenScriptDialog1->setObjectName(QStringLiteral("OpenScriptDialog1"));
    OpenScriptDialog1->Filter = ScriptFileFilter();
    OpenScriptDialog1->FileMustExist = true;

    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    shortcut->setObjectName(QStringLiteral("OpenScriptShortcut1"));
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &TForm1::OpenScriptShortcut1Activated);

    setAcceptDrops(true);
}

void TForm1::OpenScriptShortcut1Activated()
{
    RunCommand([this] {
        if (ChangesMayGo() && OpenScriptDialog1->Execute(this))
            OpenScriptFile(OpenScriptDialog1->FileName);
    });
}

bool TForm1::OpenScriptFile(const QString& fileName)
{
    bool opened = false;
    RunCommand([&] {
        const script::ReadScriptViews read = ReadScriptToOpen(fileName);
        QStringList notices;
        const QStringList changed = ChangedTexts(read);
        if (!changed.isEmpty())
            notices << tr("Some text of the script has characters this system cannot show; "
                          "saving the script will write it changed: %1.")
                           .arg(changed.join(QStringLiteral(", ")));
        const ShownListTexts shown = ShowSettings(read, notices);

        // Save script proposes the opened file, in its folder.
        const QFileInfo file(fileName);
        JvSaveDialog20001->FileName = QDir::toNativeSeparators(file.absoluteFilePath());
        TakeOpenedScript(file.absoluteFilePath(), read.UnkeptLines, shown);
        opened = true;

        if (!notices.isEmpty() || !read.UnkeptLines.empty())
            ShowReportBox(this, tr("Open script"), Report(file.fileName(), notices, read.UnkeptLines));
    });
    return opened;
}

// Every control and the two file names take the settings; the lists are
// replaced and nothing in them is selected.
TForm1::ShownListTexts TForm1::ShowSettings(const script::ReadScriptViews& read, QStringList& notices)
{
    ShownListTexts shown;
    const script::SetupSettings& s = read.Settings;
    for (const SettingControl& bound : settingControls_) {
        const script::SettingRow& row = *bound.row;
        if (bound.edit) {
            bound.edit->setText(FromScriptText(TextOf(row, s)));
            bound.edit->setCursorPosition(0);
        } else if (bound.combo) {
            bound.combo->setEditText(FromScriptText(TextOf(row, s)));
            bound.combo->lineEdit()->setCursorPosition(0);
        } else if (bound.box && bound.fileRow) {
            ShowPageFile(bound.box, *bound.fileName, FlagOf(row, s), TextOf(*bound.fileRow, s), notices);
        } else if (bound.box) {
            bound.box->setChecked(FlagOf(row, s));
        } else if (bound.list) {
            const std::vector<std::string_view>& entries = read.Entries(row.list);
            const QStringList texts = ShowEntries(bound.list, entries);
            if (bound.list == filesList_)
                filesForms_->Keep(texts, FormsTheWindowKeeps(entries, read.FileForms));
            shown.emplace_back(bound.list, texts);
        }
        // A file name is shown with its page box.
    }
    return shown;
}

// A drop opens a script when it is one local .zbrx file, dropped anywhere on
// the window but the files list.
QString TForm1::DroppedScript(const QDropEvent* event) const
{
    const QList<QUrl> urls = event->mimeData()->hasUrls() ? event->mimeData()->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString fileName = urls.first().toLocalFile();
    if (!fileName.endsWith(QStringLiteral(".zbrx"), Qt::CaseInsensitive))
        return {};
    const QRect filesList(ListBox1->mapTo(this, QPoint(0, 0)), ListBox1->size());
    if (filesList.contains(event->position().toPoint()))
        return {};
    return fileName;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (DroppedScript(event).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event)
{
    if (DroppedScript(event).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

// The script is opened once the drop has ended, so that the program the file
// came from is not held up by the boxes opening may show.
void TForm1::dropEvent(QDropEvent* event)
{
    RunCommand([&] {
        const QString fileName = DroppedScript(event);
        if (fileName.isEmpty()) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        QMetaObject::invokeMethod(
            this,
            [this, fileName] {
                if (ChangesMayGo())
                    OpenScriptFile(fileName);
            },
            Qt::QueuedConnection);
    });
}
