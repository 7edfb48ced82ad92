#pragma once

#include "core/store/GridText.h"

#include <QDate>
#include <QString>

class PrintJob;

// The expense printout: the items of one category's month with the month's figures,
// as the expense sheet shows them.
namespace ExpenseReport {

struct Sheet
{
    QString dateLine;     // see dateLine()
    int monthIndex = 0;   // 0 = January
    QString categoryName; // the category's name in the budget sheet
    GridText::Rows rows;  // the sheet's rows from row 1; rows 1 to 60 are printed
    QString expenditure;  // the four figures as shown
    QString assigned;
    QString total;
    QString balance;
};

// "Date: " and today's date ("March 05, 2026"), or in the Records view "Records from: "
// and the date label's text (the Records' date).
QString dateLine(bool showingRecords, const QDate &today, const QString &dateLabel);

// Prints the sheet as one document and ends it. Rows whose amount reads 0 are left out.
void print(PrintJob &job, const Sheet &sheet);

} // namespace ExpenseReport
