#pragma once

#include "core/summary/ChartFigures.h"

#include <QString>

class PrintJob;

// The charts printout: where the money went, month by month and the year-end outlook,
// each on a page of its own, drawn as labelled bars with their figures beside them.
namespace ChartReport {

struct Sheet
{
    QString dateLine;     // ExpenseReport::dateLine: today's date, or the Records' date
    ChartFigures figures;
    int month = 0;        // where the money went: month 1..12, or 0 for the period to date
    int category = 0;     // month by month: category 1..50, or 0 for the whole budget
};

// The headings of the views for the chosen month and category, as the window shows them.
QString spendingHeading(const ChartFigures &figures, int month); // "Where the money went in March"
QString monthsHeading(const ChartFigures &figures, int category); // "Month by month: Food"
QString outlookHeading(const ChartFigures &figures);              // "Year-end outlook at the pace of 3 months"
QString noPeriodText(); // why a chart without a period running is empty

// Prints the three views, each after the first on a new page. With endDocument false
// the document stays open for the reports that follow in the same print run.
void print(PrintJob &job, const Sheet &sheet, bool endDocument);

} // namespace ChartReport
