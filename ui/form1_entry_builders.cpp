// The entry builders: shortcut, execute and association entries formed from
// a program chosen in the shared open dialog.
#include "script/entry_forms.h"
#include "ui/form1.h"
#include "ui/input_box.h"
#include "ui/run_command.h"
#include "ui/text_conversion.h"

// Turns a chosen program's path into one line of text and appends it to the list the command
// belongs to. Each slot runs inside RunCommand and, except for the uninstall entry, goes through
// WithChosenProgram, which calls back only when the dialog was accepted, so cancelling adds
// nothing. The script:: builders work on script text, so paths and answers are converted on the
// way in and the finished entry on the way back to the list.
void TForm1::WithChosenProgram(const std::function<void(const QString& programPath)>& addEntry)
{
    // The old filter is copied here, before the next statement overwrites it: the licence and
    // readme choices open this same dialog and set no filter of their own.
    struct FilterRestorer {
        FileDialog* dialog;
        QString kept;
        ~FilterRestorer() { dialog->Filter = kept; }
    } restorer{JvOpenDialog20001, JvOpenDialog20001->Filter};

    JvOpenDialog20001->Filter = ProgramFilter();
    if (JvOpenDialog20001->Execute(this))
        addEntry(JvOpenDialog20001->Files.first());
}

void TForm1::AddProgramEntry(QListWidget* list, std::string (*entryFor)(std::string_view programPath))
{
    WithChosenProgram([list, entryFor](const QString& program) {
        list->addItem(FromScriptText(entryFor(ToScriptText(program))));
    });
}

void TForm1::Addtodesktop1Click()
{
    RunCommand([this] {
        AddProgramEntry(ListBox2, script::DesktopShortcutEntry);
    });
}

void TForm1::Addtostartmenu1Click()
{
    RunCommand([this] {
        AddProgramEntry(ListBox2, script::StartMenuShortcutEntry);
    });
}

void TForm1::AddtoQuicklaunch1Click()
{
    RunCommand([this] {
        AddProgramEntry(ListBox2, script::QuickLaunchShortcutEntry);
    });
}

// AddProgramEntry cannot serve here, because its builder takes the program path alone and this
// entry also needs a name.
void TForm1::AddtoSentTo1Click()
{
    RunCommand([this] {
        WithChosenProgram([this](const QString& program) {
            const QString name = InputBox(tr("Name for the shortcut"), tr("Insert the name"),
                                          FromScriptText(script::DefaultSendToName));
            ListBox2->addItem(FromScriptText(script::SendToShortcutEntry(ToScriptText(program), ToScriptText(name))));
        });
    });
}

void TForm1::Adduninstalltostartmenu1Click()
{
    RunCommand([this] {
        ListBox2->addItem(FromScriptText(script::UninstallShortcutEntry));
    });
}

void TForm1::Addentry1Click()
{
    RunCommand([this] {
        AddProgramEntry(ListBox3, script::ExecuteEntry);
    });
}

// Both questions come only after a program is chosen, the extension first; the builder takes the
// answers in that order, with the program path last.
void TForm1::Add1Click()
{
    RunCommand([this] {
        WithChosenProgram([this](const QString& program) {
            const QString extension = InputBox(QStringLiteral("ASSOCIATIONS"), tr("sample"),
                                               FromScriptText(script::DefaultAssociationExtension));
            const QString description = InputBox(tr("ASSOCIATIONS descrition"), tr("sample"),
                                                 FromScriptText(script::DefaultAssociationDescription));
            ListBox4->addItem(FromScriptText(
                script::AssociationEntry(ToScriptText(extension), ToScriptText(description), ToScriptText(program))));
        });
    });
}
