/*
 * Prints one category's expenses for one month as a whole document. It writes a title, the date
 * line, the month and category heading, each row with a nonzero amount, a rule, and the four
 * totals handed in as text. dateLine also supplies the date line that the other reports print.
 */
#include "core/reports/ExpenseReport.h"

#include "core/expenses/ExpenseMonth.h"
#include "core/expenses/MonthNames.h"
#include "core/printing/PrintJob.h"
#include "core/reports/ReportPage.h"
#include "core/store/Amount.h"

#include <QLocale>

namespace {

constexpr int kItemColumn = 50;
constexpr int kNameColumn = 45;

QString rule()
{
    return QString(58, QLatin1Char('_'));
}

} // namespace

using ReportPage::printAt;

namespace ExpenseReport {

QString dateLine(bool showingRecords, const QDate &today, const QString &dateLabel)
{
    if (showingRecords)
        return QStringLiteral("Records from: ") + dateLabel;
    // English month names are always used, so 5 March 2026 gives "Date: March 05, 2026".
    return QStringLiteral("Date: ") + QLocale(QLocale::English).toString(today, QStringLiteral("MMMM dd, yyyy"));
}

void print(PrintJob &job, const Sheet &sheet)
{
    job.setFont(true, false, 18);
    printAt(job, {QStringLiteral("Expenses:")});
    job.setFont(false, false, 12);
    printAt(job, {sheet.dateLine});
    job.printItems({});

    job.setFont(true, true, 12);
    printAt(job, {QStringLiteral("Expenses in ") + MonthNames::fullName(sheet.monthIndex),
                  PrintItem::toColumn(kNameColumn), sheet.categoryName + QStringLiteral("($)")});
    job.setFont(false, false, 12);
    job.printItems({});

    // At most ExpenseMonth::SummedRows rows are considered; a sheet with fewer rows prints only
    // those.
    const int rows = qMin(int(sheet.rows.size()), ExpenseMonth::SummedRows);
    for (int r = 0; r < rows; ++r) {
        const QStringList &cells = sheet.rows.at(r);
        const QString amount = cells.value(1);
        // Rows whose amount parses to 0 are skipped, including empty cells.
        if (parseAmount(amount) != 0)
            printAt(job, {cells.value(0), PrintItem::toColumn(kItemColumn), amount});
    }
    printAt(job, {rule()});

    // The totals are printed exactly as given; nothing here recomputes them from the rows.
    printAt(job, {QStringLiteral("Expenditure this month:"), PrintItem::toColumn(kItemColumn), sheet.expenditure});
    printAt(job, {QStringLiteral("Monthly Budget:"), PrintItem::toColumn(kItemColumn), sheet.assigned});
    printAt(job, {QStringLiteral("Total budget this month:"), PrintItem::toColumn(kItemColumn), sheet.total});
    printAt(job, {QStringLiteral("Balance this month:"), PrintItem::toColumn(kItemColumn), sheet.balance});
    // This report ends the document itself, unlike the list reports that leave it open for the
    // next report in a run.
    job.endDocument();
}

} // namespace ExpenseReport
