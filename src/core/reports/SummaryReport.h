#pragma once

#include <QString>
#include <QVector>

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

// The category rows the printout lists: those whose budget does not read 0.
QVector<Row> shownRows(const Sheet &sheet);

// Prints the sheet; categories whose budget reads 0 are left out. The totals' spent
// figure stands at totalsSpentColumn. With endDocument false the document stays open
// for the reports that follow in the same print run.
void print(PrintJob &job, const Sheet &sheet, int totalsSpentColumn, bool endDocument);

} // namespace SummaryReport
