#include "ui/planning/CategoryClick.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/MonthNames.h"
#include "core/store/Amount.h"
#include "core/store/SettingsFile.h"
#include "ui/expenses/Expense.h"
#include "ui/planning/Filler.h"
#include "ui/planning/budget.h"
#include "ui/shell/ChildWindow.h"
#include "ui/shell/Clock.h"
#include "ui/shell/MDIbudget.h"
#include "ui/shell/PictureButton.h"
#include "ui/shell/Prompter.h"
#include "ui/shell/Toolbar.h"
#include "ui/widgets/Grid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <cmath>

namespace {

QString blankSigned(int value)
{
    return formatAmount(value, AmountForm::BlankSignedSingle);
}

} // namespace

CategoryClick::CategoryClick(MDIbudget &frame) : m_frame(frame)
{
}

QString CategoryClick::noBudgetsText()
{
    return QStringLiteral("You must assign Monthly Budgets before Expense entries can be made!");
}

QString CategoryClick::overAssignedText(double unassigned)
{
    const QString x = formatAmount(std::fabs(unassigned), AmountForm::PlainDouble);
    return QStringLiteral("The assigned budgets exeed the Allowance! You must either, reduce assigned budgets by ")
           + QStringLiteral("$") + x + QStringLiteral(" ,or increase your income by ") + QStringLiteral("$") + x
           + QStringLiteral(".");
}

QString CategoryClick::incompleteText()
{
    return QStringLiteral("Your budget assignments are not complete! Please assign and adjust your budgets, until the "
                          "Unassigned Budget reads zero.");
}

QString CategoryClick::initiationQuestion(int monthIndex)
{
    return QStringLiteral("You are about to initiate Quorvale for the period of ") + MonthNames::fullName(monthIndex)
           + QStringLiteral(" through the end of the year! Do you want to proceed?\n\r");
}

void CategoryClick::setMenuEnabled(const char *name, bool on)
{
    const QString objectName = QString::fromLatin1(name);
    if (auto *menu = m_frame.findChild<QMenu *>(objectName))
        menu->menuAction()->setEnabled(on);
    else if (auto *action = m_frame.findChild<QAction *>(objectName))
        action->setEnabled(on);
}

void CategoryClick::setToolbarEnabled(bool on)
{
    Toolbar *toolbar = m_frame.toolbar();
    for (PictureButton *button : {toolbar->Picture6, toolbar->Picture7, toolbar->Picture8})
        button->setEnabled(on);
}

void CategoryClick::categoryButtonClick(int n)
{
    if (n < 1 || n > budget::Categories)
        return;
    AppState &state = m_frame.state();
    Prompter &prompter = m_frame.prompter();
    budget *sheet = m_frame.budgetSheet();
    Filler *panel = m_frame.allowancePanel();

    m_frame.closeChildren({QStringLiteral("help"), QStringLiteral("Income")});
    if (parseAmount(panel->Label8->text()) == 0) {
        prompter.tell(noBudgetsText());
        return;
    }
    const double unassigned = parseAmount(panel->Label10->text());
    if (unassigned < 0)
        prompter.tell(overAssignedText(unassigned));

    setMenuEnabled("mnuTut", false);
    setMenuEnabled("mnuFile", false);
    m_frame.toolbar()->Picture6->setEnabled(false);
    sheet->hideEditBoxes();
    sheet->highlightOff();

    // Mark the category's row.
    state.currentCategory = n;
    Grid *grid = n <= budget::RowsPerGrid ? sheet->Grid1 : sheet->Grid4;
    const int row = n <= budget::RowsPerGrid ? n : n - budget::RowsPerGrid;
    grid->setRow(row);
    grid->setCol(1);
    sheet->Label1_6->setText(grid->text());
    grid->setSelection(row, 0, row, 1);
    grid->setHighlight(true);

    const SettingsFile settings = state.showingRecords == 1 ? SettingsFile(sheet->recordsDirectory())
                                                            : SettingsFile::inEntries(m_frame.folder());
    state.periodStartText = settings.readSetting(SettingRecord::periodStartMonth).value;
    state.latestMonthText = settings.readSetting(SettingRecord::latestMonth).value;
    state.entriesMadeFlag = int(parseAmount(settings.readSetting(SettingRecord::entriesMade).value));

    const int latest = int(parseAmount(state.latestMonthText));
    Expense *expense = m_frame.openExpenseSheet();
    if (latest != 0 && state.tutorialStep != TutorialStep::AwaitingIncome)
        expense->showExpenseMonth(latest);
    placeExpenseSheet(n);

    if (unassigned != 0) {
        prompter.tell(incompleteText());
        setToolbarEnabled(true);
        setMenuEnabled("mnuTut", true);
        setMenuEnabled("mnuFile", true);
        sheet->highlightOff();
        m_frame.closeChildren({QStringLiteral("Expense")});
        return;
    }
    if (latest == 0 && state.showingRecords == 0 && !initiatePeriod()) {
        m_frame.closeChildren({QStringLiteral("Expense")});
        sheet->setEnabled(true);
        setMenuEnabled("mnuFile", true);
        setMenuEnabled("mnuOption", true);
        return;
    }
    expense = m_frame.openExpenseSheet();
    ChildWindow::show(expense);
    expense->setEnabled(true);
    expense->setFocus();
}

void CategoryClick::placeExpenseSheet(int n)
{
    Expense *expense = m_frame.openExpenseSheet();
    const double offset = n <= budget::RowsPerGrid ? 4400 : 250;
    const double budgetLeft = ChildWindow::leftTwips(m_frame.budgetSheet());
    const double top = 810 + (m_frame.frameHeightTwips() - 8580) * 0.35;
    if (budgetLeft > 220)
        ChildWindow::place(expense, 0.3 * (m_frame.frameWidthTwips() - 12045) + offset, top);
    else if (budgetLeft < 220)
        ChildWindow::place(expense, offset, top);
}

bool CategoryClick::initiatePeriod()
{
    AppState &state = m_frame.state();
    Prompter &prompter = m_frame.prompter();
    // The start month is the current calendar month, taken from the clock that also
    // writes the date label.
    const int start = m_frame.clock().today().month() - 1;
    if (!prompter.askYesNo(initiationQuestion(start), QStringLiteral("Quorvale Initiation"),
                           Prompter::Icon::Exclamation))
        return false;
    state.currentMonth = start;

    budget *sheet = m_frame.budgetSheet();
    QStringList budgets;
    for (Grid *grid : {sheet->Grid1, sheet->Grid4})
        for (int row = 1; row <= budget::RowsPerGrid; ++row)
            budgets << grid->cellText(row, 1);
    if (const StoreFailure error = ExpensePeriod::initiate(m_frame.folder(), start, budgets)) {
        prompter.tell(QStringLiteral("The budget period could not be initiated.\n") + error->message,
                      Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }
    state.latestMonthText = blankSigned(start + 1);
    state.periodStartText = blankSigned(start);
    state.entriesMadeFlag = 1;

    Expense *expense = m_frame.openExpenseSheet();
    expense->showExpenseMonth(start + 1);
    expense->showEntryHint();
    return true;
}
