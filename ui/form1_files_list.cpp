// "Add files" and "Add folder": full paths appended to the files list.
#include "ui/form1.h"

#include "ui/busy_cursor.h"
#include "ui/run_command.h"

void TForm1::Button2Click()
{
    RunCommand([this] {
        if (!OpenDialog1->Execute(this))
            return;
        const BusyCursor busy;
        ListBox1->AppendEntries(OpenDialog1->Files);
    });
}

void TForm1::Button1Click()
{
    RunCommand([this] {
        if (!JvBrowseFolder1->Execute(this))
            return;
        ListBox1->addItem(JvBrowseFolder1->Directory);
    });
}
