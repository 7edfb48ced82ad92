#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class PrintJob;

// The monthly budget list of a print run: every category with a budget on the budget
// sheet, its name and its monthly budget as the sheet shows it.
namespace BudgetListReport {

struct Sheet
{
    QString dateLine;    // ExpenseReport::dateLine: today's date, or the Records' date
    QStringList names;   // the budget sheet's name cells, category c at c - 1 (1..50)
    QStringList budgets; // its budget cells as shown, in the same order
};

// The categories the list shows, 1..50 in order: those whose budget does not read 0.
QVector<int> shownCategories(const Sheet &sheet);

// Prints the list from the current page's position; categories whose budget reads 0
// are left out. The document stays open for the reports that follow in the run.
void print(PrintJob &job, const Sheet &sheet);

} // namespace BudgetListReport
