#include "core/reports/IncomeReport.h"

#include "core/printing/PrintJob.h"
#include "core/store/Amount.h"

namespace {

constexpr double kLeft = 1000;
constexpr int kAmountColumn = 45;

void printAt(PrintJob &job, const QList<PrintItem> &items)
{
    job.setX(kLeft);
    job.printItems(items);
}

} // namespace

namespace IncomeReport {

void print(PrintJob &job, const Sheet &sheet, bool endDocument)
{
    const QString rule(58, QLatin1Char('_'));
    job.setFont(true, false, 18);
    printAt(job, {QStringLiteral("Income:")});
    job.setFont(false, false, 12);
    printAt(job, {sheet.dateLine});
    printAt(job, {rule});
    const int rows = qMin(int(sheet.rows.size()), PrintedRows);
    for (int r = 0; r < rows; ++r) {
        const QStringList &cells = sheet.rows.at(r);
        if (parseAmount(cells.value(1)) != 0)
            printAt(job, {cells.value(0), PrintItem::toColumn(kAmountColumn), QStringLiteral("$"), cells.value(1)});
    }
    printAt(job, {rule});
    printAt(job, {QStringLiteral("Total Monthly Income:"), PrintItem::toColumn(kAmountColumn), QStringLiteral("$"),
                  sheet.total});
    if (endDocument)
        job.endDocument();
}

} // namespace IncomeReport
