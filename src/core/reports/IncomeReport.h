#pragma once

#include "core/store/DataFolder.h"
#include "core/store/GridText.h"
#include "core/store/StoreResult.h"

#include <QString>
#include <QStringList>
#include <QVector>

class PrintJob;

// The income printout: the income items with an amount and their total, as the income
// sheet shows them.
namespace IncomeReport {

constexpr int PrintedRows = 19; // rows 1 to 19 of the sheet

struct Sheet
{
    QString dateLine;    // ExpenseReport::dateLine: today's date, or the Records' date
    GridText::Rows rows; // the sheet's rows from row 1
    QString total;       // the total as shown
};

// The rows the printout lists: name and amount of rows 1 to 19 whose amount does not
// read 0, in sheet order.
QVector<QStringList> shownRows(const Sheet &sheet);

// The sheet of the income sheet's rows as they stand, with their total while the sheet
// shows one (not after its Clear).
Sheet of(const GridText::Rows &rows, bool totalShown, const QString &dateLine);

// The sheet from the income file in `directory` (Entries, or the records directory while
// Records are shown), as the income sheet opens it: at least the 21 rows it always has
// and the total of rows 1 to 19. A file that cannot be read gives the store's error,
// which names the file.
StoreResult<Sheet> read(const DataFolder &folder, const QString &directory, const QString &dateLine);

// Prints the sheet; rows whose amount reads 0 are left out. With endDocument false the
// document stays open for the reports that follow in the same print run.
void print(PrintJob &job, const Sheet &sheet, bool endDocument = true);

} // namespace IncomeReport
