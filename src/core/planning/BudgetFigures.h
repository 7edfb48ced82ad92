#pragma once

#include "core/store/GridText.h"

#include <QString>

// The figures of budget planning, worked out from the texts the sheets show: the
// assigned budget of the 50 categories, the income total, the unassigned budget and
// the amount by which budgets exceed the allowance. Amounts are summed in double as
// they are parsed, in the order each sheet has always summed them, so every total
// comes out to the same cent as before.
namespace BudgetFigures {

constexpr int BudgetRows = 25;   // rows of a category grid that carry a budget
constexpr int IncomeRows = 19;   // rows of the income sheet that make the total

// Budgets of rows 1 to 25 of the first grid, then of the second (loading the sheet).
double assignedByGrid(const GridText::Rows &firstGrid, const GridText::Rows &secondGrid);
// Row by row: row r of the first grid plus row r of the second (after an edit).
double assignedByRow(const GridText::Rows &firstGrid, const GridText::Rows &secondGrid);

// The sum of the amounts (column 1) of income rows 1 to 19.
double incomeTotal(const GridText::Rows &incomeRows);

// The rows with the budget cells of rows 1 to 25 emptied and the names kept (Clear All).
GridText::Rows withoutBudgets(GridText::Rows rows);

// Allowance less assigned budget, each read from its text.
double unassigned(const QString &allowanceText, const QString &assignedText);

// By how much the budgets exceed the allowance, as the over-assignment messages name it.
QString overAssignment(double unassignedAmount);

// Which grid (0 first, 1 second) and row (1 to 25) hold category 1 to 50, and back.
struct GridRow
{
    int grid;
    int row;
};
GridRow gridRowOf(int category);
int categoryOf(int grid, int row);

} // namespace BudgetFigures
