// F7: the problems the installer engine would meet in the setup as the
// window holds it, in one box; the problem chosen there takes the user to
// its setting or entry. Nothing of the stated window changes: no button, no
// menu item, and Save script asks nothing.
#include "ui/form1.h"

#include <QKeySequence>
#include <QShortcut>

#include "script/problems.h"
#include "ui/busy_cursor.h"
#include "ui/problems_box.h"
#include "ui/run_command.h"

void TForm1::CreateProblemsComponents()
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F7), this);
    shortcut->setObjectName(QStringLiteral("ProblemsShortcut1"));
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &TForm1::ProblemsShortcut1Activated);
}

// Relative files-list entries are looked up in the current folder, as a
// save looks them up; entries read from a script keep their lines' forms,
// as a save keeps them.
void TForm1::ProblemsShortcut1Activated()
{
    RunCommand([this] {
        std::vector<script::Problem> problems;
        {
            const BusyCursor busy;
            problems = script::FindProblems(ReadSettings(), {}, FileEntryForms());
        }
        const int chosen = ChooseProblem(this, problems);
        if (chosen >= 0)
            GoToProblem(problems[std::size_t(chosen)]);
    });
}

// The focus goes to the setting's control, as the keyboard takes it there
// (an edit box selects its whole text); a list entry is selected alone and
// made current. A file name, which no control holds, is its page box's.
void TForm1::GoToProblem(const script::Problem& problem)
{
    for (const SettingControl& bound : settingControls_) {
        if (bound.row != problem.Setting && bound.fileRow != problem.Setting)
            continue;
        QWidget* control = nullptr;
        if (bound.list) {
            if (problem.IsEntry() && problem.Entry < std::size_t(bound.list->count())) {
                bound.list->setCurrentRow(int(problem.Entry), QItemSelectionModel::ClearAndSelect);
                bound.list->scrollToItem(bound.list->currentItem());
            }
            control = bound.list;
        } else if (bound.combo) {
            control = bound.combo;
        } else {
            control = bound.edit ? static_cast<QWidget*>(bound.edit) : bound.box;
        }
        if (control) {
            ClientScroller->ensureWidgetVisible(control);
            control->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}
