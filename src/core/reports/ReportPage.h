#pragma once

#include "core/printing/PrintJob.h"

// What the printed reports share: the left edge their lines start from.
namespace ReportPage {

// Left edge of a report's lines, in twips.
constexpr double Left = 1000;

// Prints one line of items from the left edge.
inline void printAt(PrintJob &job, const QList<PrintItem> &items)
{
    job.setX(Left);
    job.printItems(items);
}

} // namespace ReportPage
