// The generic list commands of the four popup menus, each run to its end
// (ui/run_command.h).
#include "ui/form1.h"
#include "ui/list_commands.h"
#include "ui/run_command.h"

// Ties each menu slot to one shared list_commands function and the list it acts on, so the slots
// hold no logic of their own. The files list needs no extra call for its line forms, since
// FilesLineForms follows that list itself.
void TForm1::Clearall1Click() { RunCommand([this] { list_commands::Clear(ListBox1); }); }
void TForm1::Clearselectedentrys1Click() { RunCommand([this] { list_commands::DeleteSelected(ListBox1); }); }
void TForm1::Addentrymanually1Click() { RunCommand([this] { list_commands::AddByHand(ListBox1); }); }

void TForm1::Changecurrententry2Click() { RunCommand([this] { list_commands::ChangeSelected(ListBox2); }); }
// Empties the whole list, while the similarly named Deleteallentry2Click removes just the selected
// entries.
void TForm1::Deleteallentry1Click() { RunCommand([this] { list_commands::Clear(ListBox2); }); }
void TForm1::Deleteallentry2Click() { RunCommand([this] { list_commands::DeleteSelected(ListBox2); }); }
void TForm1::Addmanuallyyentry1Click() { RunCommand([this] { list_commands::AddByHand(ListBox2); }); }

void TForm1::Addmanuallyentry1Click() { RunCommand([this] { list_commands::AddByHand(ListBox3); }); }
void TForm1::Deleteselectedentry1Click() { RunCommand([this] { list_commands::DeleteSelected(ListBox3); }); }
void TForm1::Changecurrententry1Click() { RunCommand([this] { list_commands::ChangeSelected(ListBox3); }); }

// New entries for this list come through Add1Click, which asks for a program, an extension and a
// description.
void TForm1::remove1Click() { RunCommand([this] { list_commands::DeleteSelected(ListBox4); }); }
void TForm1::Changethecurrententry1Click() { RunCommand([this] { list_commands::ChangeSelected(ListBox4); }); }
