#pragma once

#include "core/records/ShownRecords.h"

#include <QString>

// The steps of the guided tutorial: which demonstration it waits for or has shown.
enum class TutorialStep : int {
    Off = 0,            // no tutorial runs
    AwaitingIncome = 1, // page 1 shown; the income demonstration comes next
    IncomeShown = 2,    // the income sheet closed after its demonstration
    BudgetShown = 3,    // Enter in the strip's budget box
    ExpenseOpened = 4,  // the strip's category button opened the expense sheet
    ExpenseShown = 5,   // the expense sheet's Close ended its demonstration
    SummaryShown = 6,   // the summary opened for its demonstration
    GraphShown = 7,     // the graph opened for its demonstration
};

// The program-wide state. The main frame owns the one instance and hands a reference
// to every window it creates. Integers are flags, indexes and steps.
struct AppState
{
    TutorialStep tutorialStep = TutorialStep::Off; // step of the guided tutorial
    int helpOpen = 0;            // 1 while the help window is open
    int helpTopic = 0;           // help topic chosen last (1 to 14)
    int recordsDialogPurpose = 0; // 1 the records box asks for Save Records, 2 for Show Records
    int currentCategory = 0;     // category 1 to 50 of the expense sheet; 0 none
    int currentMonth = 0;        // month index 0 January ... 11 December of the expense sheet
    int expenseFromBudget = 0;   // 1 while the expense sheet shows the first-row prompt after an initiation
    int incomeFromAllowance = 0; // 1 while the income sheet was opened from the allowance panel
    int namesDirty = 0;          // 1 when category names or budgets are edited and not yet saved
    int summaryOpen = 0;         // 1 while the summary window is open
    int summaryMonth = 0;        // month 1 to 12 shown by the summary
    int graphFromSummary = 0;    // 1 when the graph was opened from the summary
    int calculatorKind = 0;      // 1 annuity, 2 loan, 3 monthly interest, 4 mortgage, 5 savings, 6 withdrawal
    ShownRecords records;        // the saved Records shown in place of the user's budget, if any
    QString getStartedOff;       // settings record skipGetStarted as read at start
    QString passwordLine;        // first line of the password file; not empty means a password is set
    int tutorialMonthOnlyToggle = 0; // 1 while the tutorial's summary shows accumulated figures

    // The reset of start-up: the fields the frame clears before anything is shown.
    void resetForStart()
    {
        currentMonth = 0;
        currentCategory = 0;
        incomeFromAllowance = 0;
        namesDirty = 0;
        summaryMonth = 0;
        helpOpen = 0;
        calculatorKind = 0;
        summaryOpen = 0;
        records.end();
        recordsDialogPurpose = 0;
        tutorialStep = TutorialStep::Off;
    }
};
