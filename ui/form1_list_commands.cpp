// The generic list commands of the four popup menus.
#include "ui/form1.h"
#include "ui/list_commands.h"

void TForm1::Clearall1Click() { list_commands::Clear(ListBox1); }
void TForm1::Clearselectedentrys1Click() { list_commands::DeleteSelected(ListBox1); }
void TForm1::Addentrymanually1Click() { list_commands::AddByHand(ListBox1); }

void TForm1::Changecurrententry2Click() { list_commands::ChangeSelected(ListBox2); }
void TForm1::Deleteallentry1Click() { list_commands::Clear(ListBox2); }
void TForm1::Deleteallentry2Click() { list_commands::DeleteSelected(ListBox2); }
void TForm1::Addmanuallyyentry1Click() { list_commands::AddByHand(ListBox2); }

void TForm1::Addmanuallyentry1Click() { list_commands::AddByHand(ListBox3); }
void TForm1::Deleteselectedentry1Click() { list_commands::DeleteSelected(ListBox3); }
void TForm1::Changecurrententry1Click() { list_commands::ChangeSelected(ListBox3); }

void TForm1::remove1Click() { list_commands::DeleteSelected(ListBox4); }
void TForm1::Changethecurrententry1Click() { list_commands::ChangeSelected(ListBox4); }
