/*
 * Turns the summary data into a printable sheet and prints it. latest learns through SummaryMonths
 * which month opens; with an opening month k it computes the accumulated view through
 * SummaryComputation, which also stores that month's ratio, and otherwise keeps an empty view.
 * sheetOf copies names and figures into one row per category plus the totals and verdict, and
 * print lists the rows with a budget, then the totals and the performance line.
 */
#include "core/reports/SummaryReport.h"

#include "core/printing/PrintJob.h"
#include "core/reports/ReportPage.h"
#include "core/store/Amount.h"
#include "core/summary/SummaryComputation.h"
#include "core/summary/SummaryMonths.h"


using ReportPage::printAt;

namespace SummaryReport {

Outcome latest(const Source &source)
{
    Outcome outcome;
    const SummaryMonths months =
        SummaryMonths::read(source.directory, {source.records, source.currentMonth, source.nothingAssigned});
    if (months.failure) {
        outcome.failure = months.failure;
        return outcome;
    }
    SummaryView view; // the names alone while no month may be chosen
    // k of 0 means no month may be chosen; the default view then gives names with empty figures.
    if (const int k = months.opening) {
        const SummaryComputation::Outcome shown =
            SummaryComputation::showAccumulated(source.directory, k, source.budgetText);
        if (!shown.view.ok()) {
            outcome.failure = SummaryComputation::notComputedText(k, *shown.view.error);
            return outcome;
        }
        // A ratio that could not be stored is only reported; the computed view is still used.
        if (shown.stored)
            outcome.ratioNotStored = SummaryComputation::notStoredText(k, *shown.stored);
        view = shown.view.value;
    }
    outcome.sheet = sheetOf(view, source.categoryName, source.dateLine);
    return outcome;
}

Sheet sheetOf(const SummaryView &view, const std::function<QString(int category)> &categoryName,
              const QString &dateLine)
{
    Sheet sheet;
    sheet.dateLine = dateLine;
    sheet.rows.resize(SummaryView::Categories);
    for (int c = 1; c <= SummaryView::Categories; ++c) {
        Row &row = sheet.rows[c - 1];
        row.name = categoryName ? categoryName(c) : QString();
        // Categories beyond the view's cells keep empty figures.
        if (c <= view.cells.size()) {
            const SummaryCell &cell = view.cells.at(c - 1);
            row.budget = cell.budget;
            row.spent = cell.spent;
            row.balance = cell.balance;
        }
    }
    const bool monthOnly = view.kind == SummaryView::Kind::MonthOnly;
    sheet.totalsLabel = monthOnly ? QStringLiteral("Totals in") : QStringLiteral("Totals through");
    // A month outside 1 to 12, as in a view of no month, leaves the month line empty.
    if (view.month >= 1 && view.month <= 12)
        sheet.monthLine = SummaryComputation::monthLine(view.month);
    sheet.budget = view.budgetTotal;
    sheet.spent = view.spentTotal;
    sheet.balance = view.balanceTotal;
    if (!monthOnly) {
        sheet.performance = QStringLiteral("Budget Performance:");
        sheet.percent = view.percent;
        sheet.run = view.run;
    }
    return sheet;
}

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
    // The totals line stands a little left of the row columns (39 and 77 against 40 and 80); its
    // spent column is the caller's, 58 from the window or 57 in a print run.
    printAt(job, {sheet.totalsLabel + blank + sheet.monthLine, PrintItem::toColumn(39), sheet.budget,
                  PrintItem::toColumn(totalsSpentColumn), sheet.spent, PrintItem::toColumn(77), sheet.balance});
    job.printItems({});
    // In the month-only view the three parts are empty, so this line prints only two blanks.
    printAt(job, {sheet.performance + blank + sheet.percent + blank + sheet.run});
    if (endDocument)
        job.endDocument();
}

} // namespace SummaryReport
