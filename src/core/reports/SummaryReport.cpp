#include "core/reports/SummaryReport.h"

#include "core/printing/PrintJob.h"
#include "core/reports/ReportPage.h"
#include "core/expenses/MonthNames.h"
#include "core/store/Amount.h"
#include "core/store/FileBytes.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "core/summary/SummaryComputation.h"

#include <array>

using ReportPage::printAt;

namespace SummaryReport {

namespace {

// The month a summary opens on: the latest month when its button may be chosen, else 0.
int openingMonth(const Source &source, int start, int latest, int entriesMade)
{
    if (source.records || latest < 1)
        return 0;
    // With nothing assigned only December can be chosen; no month before the period's
    // start; none after the latest once entries were made; none before the first month.
    if (parseAmount(source.assignedTotal) == 0 && latest < 12)
        return 0;
    if (latest - 1 < start)
        return 0;
    if (source.currentMonth == 0 && entriesMade == 0)
        return 0;
    return latest;
}

} // namespace

Outcome latest(const Source &source)
{
    Outcome outcome;
    Sheet &sheet = outcome.sheet;
    sheet.dateLine = source.dateLine;
    sheet.rows.resize(SummaryView::Categories);
    for (int c = 1; c <= SummaryView::Categories; ++c)
        sheet.rows[c - 1].name = source.categoryName ? source.categoryName(c) : QString();
    sheet.totalsLabel = QStringLiteral("Totals through");
    sheet.performance = QStringLiteral("Budget Performance:");

    const SettingsFile settings(source.directory);
    if (source.records) {
        // Records on removed media or in a folder that is gone: said, not shown as empty.
        const StoreResult<QByteArray> records = FileBytes::readFile(settings.path());
        if (!records.ok()) {
            outcome.failure = QStringLiteral("The Records could not be read, so no month can be shown.\n")
                              + records.error->message;
            return outcome;
        }
    }
    std::array<StoreResult<QString>, 3> read = {settings.readSetting(SettingRecord::periodStartMonth),
                                                settings.readSetting(SettingRecord::latestMonth),
                                                settings.readSetting(SettingRecord::entriesMade)};
    for (const StoreResult<QString> &setting : read) {
        if (!setting.ok()) {
            outcome.failure = QStringLiteral("The budget period could not be read, so no month can be shown.\n")
                              + setting.error->message;
            return outcome;
        }
    }
    outcome.periodStartText = read[0].value;
    outcome.latestMonthText = read[1].value;
    outcome.entriesMadeFlag = qRound(parseAmount(read[2].value));
    const int start = qBound(0, int(parseAmount(read[0].value)), 11);
    const int latestMonth = qBound(0, int(parseAmount(read[1].value)), 12);
    const int k = openingMonth(source, start, latestMonth, outcome.entriesMadeFlag);
    if (k == 0)
        return outcome;

    const SummaryComputation::Outcome shown =
        SummaryComputation::showAccumulated(source.directory, k, source.budgetText);
    if (!shown.view.ok()) {
        outcome.failure = QStringLiteral("The summary of %1 could not be computed.\n").arg(MonthNames::fullName(k - 1))
                          + shown.view.error->message;
        return outcome;
    }
    if (shown.stored)
        outcome.ratioNotStored =
            QStringLiteral("The performance of %1 could not be stored for the graph.\n").arg(MonthNames::fullName(k - 1))
            + shown.stored->message;
    const SummaryView &view = shown.view.value;
    for (int c = 1; c <= view.cells.size() && c <= SummaryView::Categories; ++c) {
        const SummaryCell &cell = view.cells.at(c - 1);
        Row &row = sheet.rows[c - 1];
        row.budget = cell.budget;
        row.spent = cell.spent;
        row.balance = cell.balance;
    }
    sheet.monthLine = SummaryComputation::monthLine(k);
    sheet.budget = view.budgetTotal;
    sheet.spent = view.spentTotal;
    sheet.balance = view.balanceTotal;
    sheet.percent = view.percent;
    sheet.run = view.run;
    return outcome;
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
    printAt(job, {sheet.totalsLabel + blank + sheet.monthLine, PrintItem::toColumn(39), sheet.budget,
                  PrintItem::toColumn(totalsSpentColumn), sheet.spent, PrintItem::toColumn(77), sheet.balance});
    job.printItems({});
    printAt(job, {sheet.performance + blank + sheet.percent + blank + sheet.run});
    if (endDocument)
        job.endDocument();
}

} // namespace SummaryReport
