#include "core/reports/IncomeReport.h"

#include "core/printing/PrintJob.h"
#include "core/reports/ReportPage.h"
#include "core/store/Amount.h"

namespace {

constexpr int kIncomeAmountColumn = 45;

} // namespace

using ReportPage::printAt;

namespace IncomeReport {

QVector<QStringList> shownRows(const Sheet &sheet)
{
    QVector<QStringList> shown;
    const int rows = qMin(int(sheet.rows.size()), PrintedRows);
    for (int r = 0; r < rows; ++r) {
        const QStringList &cells = sheet.rows.at(r);
        if (parseAmount(cells.value(1)) != 0)
            shown.append({cells.value(0), cells.value(1)});
    }
    return shown;
}

void print(PrintJob &job, const Sheet &sheet, bool endDocument)
{
    const QString rule(58, QLatin1Char('_'));
    job.setFont(true, false, 18);
    printAt(job, {QStringLiteral("Income:")});
    job.setFont(false, false, 12);
    printAt(job, {sheet.dateLine});
    printAt(job, {rule});
    for (const QStringList &row : shownRows(sheet))
        printAt(job, {row.at(0), PrintItem::toColumn(kIncomeAmountColumn), QStringLiteral("$"), row.at(1)});
    printAt(job, {rule});
    printAt(job, {QStringLiteral("Total Monthly Income:"), PrintItem::toColumn(kIncomeAmountColumn), QStringLiteral("$"),
                  sheet.total});
    if (endDocument)
        job.endDocument();
}

} // namespace IncomeReport
