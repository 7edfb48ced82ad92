/*
 * Handles a click on a category button. After a range check, the planning model decides whether
 * the category may open, and any refusal or over-assignment text is shown. The category's row is
 * marked on the sheet, and the click then stops at an incomplete budget, asks to initiate the
 * period, or shows the expense sheet. All menu, toolbar and expense-window changes go through the
 * frame-side callbacks, while the sheet supplies the grid and row of the category.
 */
#include "ui/planning/CategoryClick.h"

#include "core/planning/PlanningModel.h"
#include "ui/kit/AppState.h"
#include "ui/kit/Clock.h"
#include "ui/kit/Prompter.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/widgets/Grid.h"

#include <QLabel>

CategoryClick::CategoryClick(AppState &state, Prompter &prompter, Clock &clock, PlanningModel &model, BudgetSheet &sheet,
                             FrameSide side)
    : m_state(state), m_prompter(prompter), m_clock(clock), m_model(model), m_sheet(sheet), m_side(std::move(side))
{
    // Construction is refused while any frame-side callback is unset, so every m_side call below
    // runs without a test of its own.
    FrameSideCheck::require("CategoryClick", m_side.missing());
}

void CategoryClick::categoryButtonClick(int n)
{
    // Numbers outside 1..50, such as the 0 a marker may send, are ignored, so gridOf and rowOf
    // below only ever get a real category.
    if (n < 1 || n > BudgetSheet::Categories)
        return;
    AppState &state = m_state;

    // The help and income windows close before the model is asked, whether or not the category
    // then opens.
    m_side.closeWindows({WindowId::help, WindowId::Income});
    const PlanningModel::OpenOutcome open = m_model.openCategory(n);
    if (open.step == PlanningModel::OpenStep::Refused) {
        if (open.refusal.warning)
            m_prompter.tell(open.refusal.text, Prompter::appTitle(), Prompter::Icon::Exclamation);
        else
            m_prompter.tell(open.refusal.text);
        return;
    }
    if (!open.overAssignment.isEmpty())
        m_prompter.tell(open.overAssignment);

    // The menus and Summary stay off while a category is open; the Incomplete and
    // failed-initiation branches below turn them on again.
    m_side.setTutorialItemEnabled(false);
    m_side.setFileMenuEnabled(false);
    m_side.setSummaryButtonEnabled(false);
    m_sheet.hideEditBoxes();
    m_sheet.highlightOff();

    // Mark the category's row.
    state.currentCategory = n;
    Grid *grid = m_sheet.gridOf(n);
    const int row = BudgetSheet::rowOf(n);
    grid->setRow(row);
    grid->setCol(1);
    m_sheet.setChosenBudget(m_model.budgetText(n));
    grid->setSelection(row, 0, row, 1);
    grid->setHighlight(true);

    const int latest = m_model.period().latestMonth;
    // A latest month of 0 means the period has not been initiated, so there is no month to show
    // yet; nor is one shown while the tutorial waits for the income.
    if (latest != 0 && state.tutorialStep != TutorialStep::AwaitingIncome)
        m_side.showExpenseMonth(latest);
    m_side.placeExpenseSheet(n);

    // An incomplete budget undoes the opening: the message is shown, the toolbar, tutorial item
    // and File menu come back, and the row marking made above is removed.
    if (open.step == PlanningModel::OpenStep::Incomplete) {
        m_prompter.tell(PlanningModel::incompleteText());
        m_side.setToolbarButtonsEnabled(true);
        m_side.setTutorialItemEnabled(true);
        m_side.setFileMenuEnabled(true);
        m_sheet.highlightOff();
        m_side.closeWindows({WindowId::Expense});
        return;
    }
    // Initiation is asked only when the model says so; a refusal or a store failure closes the
    // expense sheet and gives the sheet and its menus back.
    if (open.step == PlanningModel::OpenStep::Initiate && !initiatePeriod()) {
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
    // The start month is the current calendar month, taken from the clock that also
    // writes the date label.
    const QDate today = m_clock.today();
    // Answering No leaves the model and currentMonth untouched and ends the click.
    if (!m_prompter.askYesNo(PlanningModel::initiationQuestion(today), QStringLiteral("Quorvale Initiation"),
                             Prompter::Icon::Exclamation))
        return false;
    const int start = PlanningModel::startMonthOf(today);
    // currentMonth is set before the model writes the period.
    m_state.currentMonth = start;
    if (const StoreFailure error = m_model.initiatePeriod(today)) {
        m_prompter.tell(PlanningModel::initiationFailedText(*error), Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }
    // The expense sheet opens on the month after the start month, e.g. a start of 3 shows month 4.
    m_side.showExpenseMonth(start + 1);
    m_side.showEntryHint();
    return true;
}
