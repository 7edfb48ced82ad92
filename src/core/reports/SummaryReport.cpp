#include "core/reports/SummaryReport.h"

#include "core/printing/PrintJob.h"
#include "core/reports/ReportPage.h"
#include "core/store/Amount.h"

using ReportPage::printAt;

namespace SummaryReport {

QVector<Row> shownRows(const Sheet &sheet)
{
    QVector<Row> shown;
    for (const Row &row : sheet.rows)
        if (parseAmount(row.budget) != 0)
            shown << row;
    return shown;
}

void print(PrintJob &job, const Sheet &sheet, int totalsSpentColumn, bool endDocument)
{
    const QLatin1Char blank(' ');
    job.setFont(true, false, 18);
    printAt(job, {QStringLiteral("Quorvale Summary")});
    job.setFont(false, false, 12);
    printAt(job, {sheet.dateLine});

    job.setPosition(ReportPage::Left, 1000);
    job.setBold(true);
    job.printItems({QStringLiteral("Expense Items"), PrintItem::toColumn(36), QStringLiteral("Budget($)"),
                    PrintItem::toColumn(55), QStringLiteral("Spent($)"), PrintItem::toColumn(74),
                    QStringLiteral("Balance($)")});
    job.setBold(false);
    printAt(job, {QString(73, QLatin1Char('_'))});

    for (const Row &row : shownRows(sheet)) {
        printAt(job, {row.name, PrintItem::toColumn(40), row.budget, PrintItem::toColumn(60), row.spent,
                      PrintItem::toColumn(80), row.balance});
    }
    printAt(job, {QString(74, QLatin1Char('_'))});

    job.setBold(true);
    printAt(job, {sheet.totalsLabel + blank + sheet.monthLine, PrintItem::toColumn(39), sheet.budget,
                  PrintItem::toColumn(totalsSpentColumn), sheet.spent, PrintItem::toColumn(77), sheet.balance});
    job.printItems({});
    printAt(job, {sheet.performance + blank + sheet.percent + blank + sheet.run});
    if (endDocument)
        job.endDocument();
}

} // namespace SummaryReport
