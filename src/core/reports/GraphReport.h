#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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

// The sheet from the settings file in `directory` (Entries, or the records directory
// while Records are shown), as the graph window loads it. The year is `thisYear`, or the
// Records' year while they are shown.
struct Read
{
    std::optional<Sheet> sheet;
    QString failure; // why there is none, naming the file
};
Read read(const QString &directory, bool records, const QString &dateLine, int thisYear);

// Prints the graph and ends the document.
void print(PrintJob &job, const Sheet &sheet);

} // namespace GraphReport
