// The licence and readme boxes: ticked exactly while a file is chosen for them.
#include "ui/form1.h"

void TForm1::CheckBox3Click()
{
    ChoosePageFile(CheckBox3, LicenseFileName);
}

void TForm1::CheckBox4Click()
{
    ChoosePageFile(CheckBox4, ReadmeFileName);
}

// Runs after every change of the box. Unticking forgets the file; ticking asks
// for one, and a cancelled choice unticks the box again, which runs this once
// more, nested, and finds the box unticked.
void TForm1::ChoosePageFile(QCheckBox* box, QString& fileName)
{
    fileName.clear();
    if (!box->isChecked())
        return;
    if (JvOpenDialog20001->Execute(this))
        fileName = JvOpenDialog20001->Files.first();
    else
        box->setChecked(false);
}
