#pragma once

#include <QString>
#include <QStringList>

class PrintJob;

// The graph printout: the twelve monthly performance bars in a frame with the scale
// from 100 percent overrun at the top to 100 percent underrun at the bottom.
namespace GraphReport {

struct Sheet
{
    QString dateLine;   // ExpenseReport::dateLine: today's date, or the Records' date
    QStringList ratios; // settings records 1..12 as stored (January first)
    QString year;       // the graph window's year label
};

// Prints the graph and ends the document.
void print(PrintJob &job, const Sheet &sheet);

} // namespace GraphReport
