#include "ui/planning/CategoryClick.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/MonthNames.h"
#include "core/expenses/SettingValue.h"
#include "core/planning/BudgetFigures.h"
#include "core/store/Amount.h"
#include "core/store/SettingsFile.h"
#include "ui/kit/AllowanceDisplay.h"
#include "ui/planning/budget.h"
#include "ui/kit/AppState.h"
#include "ui/kit/Clock.h"
#include "ui/kit/Prompter.h"
#include "ui/widgets/Grid.h"

#include <QLabel>

CategoryClick::CategoryClick(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, budget &sheet,
                             AllowanceDisplay &panel, FrameSide side)
    : m_state(state), m_folder(folder), m_prompter(prompter), m_clock(clock), m_sheet(sheet), m_panel(panel),
      m_side(std::move(side))
{
    FrameSideCheck::require("CategoryClick", m_side.missing());
}

QString CategoryClick::noBudgetsText()
{
    return QStringLiteral("You must assign Monthly Budgets before Expense entries can be made!");
}

QString CategoryClick::overAssignedText(double unassigned)
{
    const QString x = BudgetFigures::overAssignment(unassigned);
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

void CategoryClick::categoryButtonClick(int n)
{
    if (n < 1 || n > budget::Categories)
        return;
    AppState &state = m_state;

    m_side.closeWindows({WindowId::help, WindowId::Income});
    if (parseAmount(m_panel.assignedText()) == 0) {
        m_prompter.tell(noBudgetsText());
        return;
    }
    // Settings that are gone (the data folder was removed or renamed) would read as a
    // period not yet begun: the store's word is given instead of an offer to begin one.
    if (state.showingRecords == 0)
        if (const StoreFailure missing = SettingsFile::inEntries(m_folder).checkPresent()) {
            m_prompter.tell(missing->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
            return;
        }
    const double unassigned = parseAmount(m_panel.unassignedText());
    if (unassigned < 0)
        m_prompter.tell(overAssignedText(unassigned));

    m_side.setTutorialItemEnabled(false);
    m_side.setFileMenuEnabled(false);
    m_side.setSummaryButtonEnabled(false);
    m_sheet.hideEditBoxes();
    m_sheet.highlightOff();

    // Mark the category's row.
    state.currentCategory = n;
    Grid *grid = m_sheet.gridOf(n);
    const int row = budget::rowOf(n);
    grid->setRow(row);
    grid->setCol(1);
    m_sheet.Label1_6->setText(grid->text());
    grid->setSelection(row, 0, row, 1);
    grid->setHighlight(true);

    const SettingsFile settings = state.showingRecords == 1 ? SettingsFile(m_sheet.recordsDirectory())
                                                            : SettingsFile::inEntries(m_folder);
    state.periodStartText = settings.readSetting(SettingRecord::periodStartMonth).value;
    state.latestMonthText = settings.readSetting(SettingRecord::latestMonth).value;
    state.entriesMadeFlag = SettingValue::integer(settings.readSetting(SettingRecord::entriesMade).value);

    const int latest = SettingValue::integer(state.latestMonthText);
    if (latest != 0 && state.tutorialStep != TutorialStep::AwaitingIncome)
        m_side.showExpenseMonth(latest);
    m_side.placeExpenseSheet(n);

    if (unassigned != 0) {
        m_prompter.tell(incompleteText());
        m_side.setToolbarButtonsEnabled(true);
        m_side.setTutorialItemEnabled(true);
        m_side.setFileMenuEnabled(true);
        m_sheet.highlightOff();
        m_side.closeWindows({WindowId::Expense});
        return;
    }
    if (latest == 0 && state.showingRecords == 0 && !initiatePeriod()) {
        m_side.closeWindows({WindowId::Expense});
        m_sheet.setEnabled(true);
        m_side.setFileMenuEnabled(true);
        m_side.setPlanningMenuEnabled(true);
        return;
    }
    m_side.showExpenseSheet();
}

bool CategoryClick::initiatePeriod()
{
    AppState &state = m_state;
    // The start month is the current calendar month, taken from the clock that also
    // writes the date label.
    const int start = m_clock.today().month() - 1;
    if (!m_prompter.askYesNo(initiationQuestion(start), QStringLiteral("Quorvale Initiation"),
                           Prompter::Icon::Exclamation))
        return false;
    state.currentMonth = start;

    if (const StoreFailure error = ExpensePeriod::initiate(m_folder, start, m_sheet.budgetTexts())) {
        m_prompter.tell(QStringLiteral("The budget period could not be initiated.\n") + error->message,
                      Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }
    state.latestMonthText = SettingValue::text(start + 1);
    state.periodStartText = SettingValue::text(start);
    state.entriesMadeFlag = 1;

    m_side.showExpenseMonth(start + 1);
    m_side.showEntryHint();
    return true;
}
