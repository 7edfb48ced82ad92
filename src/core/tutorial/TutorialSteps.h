#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The guided tutorial's page sequence: what "Next >>" shows for each step and what it
// opens up on the other windows, how the demonstrations move it from step to step, the
// captions of the start and of "<< Start Over", and the figures the end puts back on the
// allowance panel.
namespace TutorialSteps {

constexpr int Pages = 8;
constexpr int LastStep = 7;
constexpr double Left = 300; // the tutorial window's left, twips, at the start and after every page change

QString startCaption();     // " QV-Tutorial"
QString startOverCaption(); // " Tutorial"

// What "Next >>" opens up besides the page (every page after the first also disables
// "Next >>" until its demonstration is done).
enum class Opens {
    MonthlyIncome,        // the allowance panel's "Monthly Income"
    BudgetStrip,          // the strip over the budget sheet, in front
    StripCategoryButton,  // the strip's category button
    ExpenseSheet,         // the strip off, the expense sheet on
    SummaryButton,        // the toolbar's summary button
    SummaryAccumulated,   // summary button off; the summary strip's Graph on, its "March only" off; accumulated figures
    SummaryOff,           // the summary window off
};

struct Page
{
    int page;        // 2 .. 8: Help/22expT<page>.rtf
    QString caption;
    Opens opens;
};

// The page that "Next >>" shows at a step (1 to 7); nothing at step 0 or beyond 7.
std::optional<Page> next(int step);

// What a window taking part reports to the tutorial: the user did a demonstration.
enum class Report {
    IncomeClosed,    // the income sheet closed after its demonstration
    BudgetEntered,   // Enter in the strip's budget box
    CategoryClicked, // the strip's category button opened the expense sheet
    ExpenseClosed,   // the expense sheet's Close ended its demonstration
    ExpenseUnloaded, // the expense sheet, closed out of sight, was unloaded
    SummaryOpened,   // the toolbar's Summary opened the summary
    GraphShown,      // the summary's or the summary strip's Graph showed the bars
};

// Where a report moves the tutorial.
struct Move
{
    int step;     // the step after the report
    bool nextOn;  // "Next >>" turned on
    bool toFront; // the tutorial window brought to the front
};

// The move a report makes at a step (1 to 7); nothing when the report does not move the
// tutorial at that step.
std::optional<Move> after(int step, Report report);

// The unassigned budget the end shows: the saved allowance less the saved assigned
// budget, in form "0.00".
QString unassignedAfterEnd(const QString &savedAllowance, const QString &savedAssigned);
// Clear All and New Budget Period come back when the assigned budget is above 0.
bool periodButtonsAfterEnd(const QString &savedAssigned);
// The category buttons after the end, from the Budget/mo texts of rows 1 to 25 of the
// first and the second grid: element i - 1 for button i (1 to 50), on when its budget
// is above 0. Rows not given count as empty.
QList<bool> categoryButtonsAfterEnd(const QStringList &firstGrid, const QStringList &secondGrid);

} // namespace TutorialSteps
