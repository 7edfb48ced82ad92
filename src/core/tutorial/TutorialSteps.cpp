/*
 * Maps each tutorial step to the page "Next >>" shows next and to the moves that demonstration
 * reports cause, and works out what the end of the tutorial puts back on the allowance panel from
 * saved amount texts. next() is a plain switch on the step, while after() scans a small static
 * table keyed by step and report.
 */
#include "core/tutorial/TutorialSteps.h"

#include "core/store/Amount.h"

namespace TutorialSteps {

QString startCaption()
{
    return QStringLiteral(" QV-Tutorial");
}

QString startOverCaption()
{
    return QStringLiteral(" Tutorial");
}

// Step n shows page n + 1: step 3, for example, shows page 4 and opens the strip's category
// button. Step 0, step 8 and any other value give nullopt.
std::optional<Page> next(int step)
{
    switch (step) {
    case 1: return Page{2, QStringLiteral(" Tutorial - Allowance"), Opens::MonthlyIncome};
    case 2: return Page{3, QStringLiteral(" Tutorial - Budgets"), Opens::BudgetStrip};
    case 3: return Page{4, QStringLiteral(" Tutorial - Expenses"), Opens::StripCategoryButton};
    case 4: return Page{5, QStringLiteral(" Tutorial - Expenses (continued)"), Opens::ExpenseSheet};
    case 5: return Page{6, QStringLiteral(" Tutorial - Summary"), Opens::SummaryButton};
    case 6: return Page{7, QStringLiteral(" Tutorial - Summary (continued)"), Opens::SummaryAccumulated};
    case 7: return Page{8, QStringLiteral(" Tutorial - File Handling"), Opens::SummaryOff};
    default: return std::nullopt;
    }
}

std::optional<Move> after(int step, Report report)
{
    struct Row
    {
        int from;
        Report report;
        Move move;
    };
    // Step 5 has two rows that differ only by report. Step 7 with GraphShown stays at step 7, so
    // showing the bars again only turns "Next >>" back on and brings the window forward.
    static const Row rows[] = {
        {1, Report::IncomeClosed, {2, true, true}},
        {2, Report::BudgetEntered, {3, true, true}},
        {3, Report::CategoryClicked, {4, true, true}},
        {4, Report::ExpenseClosed, {5, true, true}},
        // Unloaded out of sight on the summary page: that page's demonstration is open.
        {5, Report::ExpenseUnloaded, {6, true, false}},
        // The summary sets up its demonstration first and then brings the tutorial forward;
        // "Next >>" waits for the summary strip.
        {5, Report::SummaryOpened, {6, false, false}},
        {6, Report::GraphShown, {7, true, true}},
        {7, Report::GraphShown, {7, true, true}}, // the bars shown again
    };
    // The first row matching both step and report wins. Pairs not in the table give nullopt: step
    // 2 with IncomeClosed, for example, moves nothing.
    for (const Row &row : rows)
        if (row.from == step && row.report == report)
            return row.move;
    return std::nullopt;
}

QString unassignedAfterEnd(const QString &savedAllowance, const QString &savedAssigned)
{
    // For example, an allowance of "1000" and an assigned budget of "750.5" give 249.5, formatted
    // with two decimals.
    return formatAmount(parseAmount(savedAllowance) - parseAmount(savedAssigned), AmountForm::TwoDecimals);
}

bool periodButtonsAfterEnd(const QString &savedAssigned)
{
    return parseAmount(savedAssigned) > 0;
}

QList<bool> categoryButtonsAfterEnd(const QStringList &firstGrid, const QStringList &secondGrid)
{
    // Each grid gives exactly 25 entries, 50 in all. A row past the end of a short list counts as
    // off, so a first grid of 3 texts leaves entries 3 to 24 false.
    constexpr int rows = 25;
    QList<bool> on;
    for (const QStringList *grid : {&firstGrid, &secondGrid})
        for (int row = 0; row < rows; ++row)
            on << (row < grid->size() && parseAmount(grid->at(row)) > 0);
    return on;
}

} // namespace TutorialSteps
