#pragma once

#include "core/summary/SummaryView.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class PrintJob;

// The summary printout: budget, spent and balance of every category with a budget,
// the totals and the verdict, as the summary window shows them.
namespace SummaryReport {

constexpr int WindowSpentColumn = 58;   // the summary window's Print
constexpr int PrintRunSpentColumn = 57; // the print panel's run

struct Row
{
    QString name;
    QString budget;
    QString spent;
    QString balance;
};

struct Sheet
{
    QString dateLine;     // ExpenseReport::dateLine: today's date, or the Records' date
    QVector<Row> rows;    // category c in rows[c - 1], 1..50
    QString totalsLabel;  // "Totals through" or "Totals in"
    QString monthLine;    // " May:"
    QString budget;       // the three totals as shown
    QString spent;
    QString balance;
    QString performance;  // "Budget Performance:", empty in the month-only view
    QString percent;
    QString run;
};

// Where the summary of a print run or a CSV export is read from, and what of the frame
// it depends on.
struct Source
{
    QString directory;     // Entries, or the records directory while Records are shown
    bool records = false;  // Records are shown: no month is shown
    int currentMonth = 0;  // the month being entered, 0 before the first
    bool nothingAssigned = false; // the assigned budget is 0.00
    std::function<QString(int category)> categoryName; // the budget sheet's name cell
    std::function<QString(int category)> budgetText;   // its budget cell as shown (December)
    QString dateLine;      // ExpenseReport::dateLine
};

// The summary as the summary window opens: the accumulated view of the latest month
// when its month button may be chosen, otherwise the names alone. Showing that month
// stores its ratio in settings record k for the bar graph, as the window's month
// button does.
struct Outcome
{
    Sheet sheet;
    // Why there is no sheet, naming the file that could not be read.
    std::optional<QString> failure;
    // The ratio could not be stored (the sheet is whole).
    std::optional<QString> ratioNotStored;
};
Outcome latest(const Source &source);

// The sheet of a view as the summary window shows it: the accumulated view with its
// verdict, or the month-only view without one; a view of no month gives the names alone.
Sheet sheetOf(const SummaryView &view, const std::function<QString(int category)> &categoryName,
              const QString &dateLine);

// The category rows the printout lists: those whose budget does not read 0.
QVector<Row> shownRows(const Sheet &sheet);

// Prints the sheet; categories whose budget reads 0 are left out. The totals' spent
// figure stands at totalsSpentColumn. With endDocument false the document stays open
// for the reports that follow in the same print run.
void print(PrintJob &job, const Sheet &sheet, int totalsSpentColumn, bool endDocument);

} // namespace SummaryReport
