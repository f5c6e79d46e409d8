// The licence and readme boxes: ticked exactly while a file is chosen for them.
#include "ui/form1.h"

#include <QScopeGuard>

#include "ui/run_command.h"

void TForm1::CheckBox3Click()
{
    RunCommand([this] {
        ChoosePageFile(CheckBox3, LicenseFileName);
    });
}

void TForm1::CheckBox4Click()
{
    RunCommand([this] {
        ChoosePageFile(CheckBox4, ReadmeFileName);
    });
}

// Runs after every change of the box. Unticking forgets the file; ticking asks
// for one, and a choice cancelled or ended by an error unticks the box again,
// which runs this once more, nested, and finds the box unticked.
void TForm1::ChoosePageFile(QCheckBox* box, QString& fileName)
{
    fileName.clear();
    if (!box->isChecked())
        return;
    auto untick = qScopeGuard([box] { box->setChecked(false); });
    if (JvOpenDialog20001->Execute(this)) {
        fileName = JvOpenDialog20001->Files.first();
        untick.dismiss();
    }
}
