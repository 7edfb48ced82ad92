/*
 * Works out the planning figures from the grid texts. Each budget is column 1 of a row, read
 * through budgetOf, so a short grid or a short row reads as an empty text. Grid and row numbers
 * map to category numbers and back through gridRowOf and categoryOf.
 */
#include "core/planning/BudgetFigures.h"

#include "core/store/Amount.h"

#include <algorithm>
#include <cmath>

namespace BudgetFigures {

namespace {
// A row past the end of the grid gives a null text, and a row with fewer than two cells gives an
// empty one.
QString budgetOf(const GridText::Rows &rows, int index)
{
    return index < rows.size() ? rows.at(index).value(1) : QString();
}
} // namespace

double assignedByGrid(const GridText::Rows &firstGrid, const GridText::Rows &secondGrid)
{
    double total = 0;
    for (const GridText::Rows *grid : {&firstGrid, &secondGrid})
        for (int r = 0; r < BudgetRows; ++r)
            total += parseAmount(budgetOf(*grid, r));
    return total;
}

double assignedByRow(const GridText::Rows &firstGrid, const GridText::Rows &secondGrid)
{
    double total = 0;
    for (int r = 0; r < BudgetRows; ++r)
        total += parseAmount(budgetOf(firstGrid, r)) + parseAmount(budgetOf(secondGrid, r));
    return total;
}

double incomeTotal(const GridText::Rows &incomeRows)
{
    double total = 0;
    for (int r = 0; r < IncomeRows; ++r)
        total += parseAmount(budgetOf(incomeRows, r));
    return total;
}

GridText::Rows withoutBudgets(GridText::Rows rows)
{
    for (int r = 0; r < BudgetRows && r < rows.size(); ++r)
        rows[r] = QStringList{rows[r].value(0), QString()};
    return rows;
}

double unassigned(const QString &allowanceText, const QString &assignedText)
{
    return parseAmount(allowanceText) - parseAmount(assignedText);
}

QString overAssignment(double unassignedAmount)
{
    return formatAmount(std::fabs(unassignedAmount), AmountForm::PlainDouble);
}

GridRow gridRowOf(int category)
{
    // Categories 1 to 25 keep their number as the row of grid 0, and 26 to 50 move to grid 1, so
    // 27 gives grid 1, row 2; categoryOf(1, 2) gives 27 back.
    return category <= BudgetRows ? GridRow{0, category} : GridRow{1, category - BudgetRows};
}

int categoryOf(int grid, int row)
{
    return grid == 0 ? row : BudgetRows + row;
}

} // namespace BudgetFigures
