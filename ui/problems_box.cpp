/*
 * Builds a modal dialog from the problems given and turns the user's choice into an index into
 * that same vector. The list gets one row per problem in the vector's order, so the current row is
 * the answer and needs no lookup. Sorting or filtering the rows would break that. Without problems
 * the dialog shows just the summary and Close, and the result is -1.
 */
#include "ui/problems_box.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/dialog_seam.h"
#include "ui/text_conversion.h"

namespace {

QString Summary(const std::vector<script::Problem>& problems)
{
    if (problems.empty())
        return QCoreApplication::translate("ProblemsBox", "No problems found.");
    const auto errors = std::size_t(std::count_if(problems.begin(), problems.end(), [](const script::Problem& p) {
        return p.Level == script::Severity::Error;
    }));
    // Whatever is not an error counts as a warning here, and the rows below are labelled by the
    // same test. Two errors and one warning read "2 errors and one warning. Choose one to go to
    // its setting."
    const std::size_t warnings = problems.size() - errors;
    QStringList parts;
    if (errors == 1)
        parts << QCoreApplication::translate("ProblemsBox", "One error");
    else if (errors > 1)
        parts << QCoreApplication::translate("ProblemsBox", "%1 errors").arg(errors);
    // After the errors, one warning is counted in lower case.
    if (warnings == 1)
        parts << (errors > 0 ? QCoreApplication::translate("ProblemsBox", "one warning")
                             : QCoreApplication::translate("ProblemsBox", "One warning"));
    else if (warnings > 1)
        parts << QCoreApplication::translate("ProblemsBox", "%1 warnings").arg(warnings);
    return parts.join(QCoreApplication::translate("ProblemsBox", " and "))
           + QCoreApplication::translate("ProblemsBox", ". Choose one to go to its setting.");
}

}  // namespace

int ChooseProblem(QWidget* owner, const std::vector<script::Problem>& problems)
{
    // The box is on the stack and owns the widgets created below, so the list still exists when
    // its row is read after the modal run.
    QDialog box(owner);
    box.setObjectName(QStringLiteral("ProblemsBox"));
    box.setWindowTitle(QCoreApplication::translate("ProblemsBox", "Problems"));
    box.setMinimumWidth(480);

    auto* summary = new QLabel(Summary(problems), &box);
    summary->setObjectName(QStringLiteral("ProblemsSummary"));
    summary->setWordWrap(true);

    auto* list = new QListWidget(&box);
    list->setObjectName(QStringLiteral("ProblemsList"));
    list->setAccessibleName(box.windowTitle());
    list->setAccessibleDescription(QCoreApplication::translate(
        "ProblemsBox", "Problems the installer engine would meet; Enter goes to the chosen one's setting"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setWordWrap(true);
    summary->setBuddy(list);
    const QIcon errorIcon = box.style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = box.style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const script::Problem& problem : problems) {
        const bool error = problem.Level == script::Severity::Error;
        // Passing the list as parent appends the item to it and hands over ownership.
        auto* item = new QListWidgetItem(error ? errorIcon : warningIcon,
                                         (error ? QCoreApplication::translate("ProblemsBox", "Error: ")
                                                : QCoreApplication::translate("ProblemsBox", "Warning: ")) +
                                             FromScriptText(problem.Message),
                                         list);
        item->setToolTip(item->text());
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    QPushButton* goTo = nullptr;
    if (!problems.empty()) {
        goTo = buttons->addButton(QCoreApplication::translate("ProblemsBox", "&Go to"), QDialogButtonBox::AcceptRole);
        goTo->setObjectName(QStringLiteral("ProblemsGoTo"));
        goTo->setAccessibleDescription(
            QCoreApplication::translate("ProblemsBox", "Puts the focus on the chosen problem's setting or entry"));
        // Lets Enter choose the current row while the list has the focus.
        goTo->setDefault(true);
        // A row is current from the start, so accepting at once gives index 0 rather than -1.
        list->setCurrentRow(0);
    } else {
        // A hidden widget takes no room in the layout, so the size hint used for the height
        // further down covers just the summary and the buttons.
        list->hide();
        buttons->button(QDialogButtonBox::Close)->setDefault(true);
    }
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("ProblemsClose"));
    buttons->button(QDialogButtonBox::Close)
        ->setAccessibleDescription(QCoreApplication::translate("ProblemsBox", "Closes the box"));
    // "Go to" has the accept role and Close the reject role, so the button box's two signals are
    // enough to tell them apart.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    // The first press of a double click already makes its row current, so accepting is all that is
    // left to do.
    QObject::connect(list, &QListWidget::itemDoubleClicked, &box, &QDialog::accept);

    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(summary);
    layout->addWidget(list);
    layout->addWidget(buttons);
    box.resize(box.minimumWidth(), problems.empty() ? box.sizeHint().height() : 320);
    if (problems.empty())
        buttons->button(QDialogButtonBox::Close)->setFocus();
    else
        list->setFocus();

    // Without problems the result is -1 however the box ended, so a caller never gets an index
    // into an empty vector.
    if (RunModal(box, DialogSeam::problemsBox) != QDialog::Accepted || problems.empty())
        return -1;
    return list->currentRow();
}
