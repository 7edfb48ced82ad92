/*
 * Builds the income printout's sheet, either from the income file or from the rows the sheet
 * shows, and prints its non-zero items with the total. read keeps the first two columns of each
 * stored row, pads to the sheet's 21 rows and totals them through of; print lists only what
 * shownRows keeps.
 */
#include "core/reports/IncomeReport.h"

#include "core/printing/PrintJob.h"
#include "core/reports/ReportPage.h"
#include "core/planning/BudgetFigures.h"
#include "core/store/Amount.h"
#include "core/store/CategoryFile.h"

namespace {

constexpr int kIncomeAmountColumn = 45;
constexpr int kSheetRows = 21; // the income sheet's rows below its header

} // namespace

using ReportPage::printAt;

namespace IncomeReport {

QVector<QStringList> shownRows(const Sheet &sheet)
{
    QVector<QStringList> shown;
    // Only rows 1 to PrintedRows are considered, so rows 20 and 21 of the padded sheet never
    // print.
    const int rows = qMin(int(sheet.rows.size()), PrintedRows);
    for (int r = 0; r < rows; ++r) {
        const QStringList &cells = sheet.rows.at(r);
        // A blank amount parses as 0, so empty rows drop out along with those reading 0.00.
        if (parseAmount(cells.value(1)) != 0)
            shown.append({cells.value(0), cells.value(1)});
    }
    return shown;
}

StoreResult<Sheet> read(const DataFolder &folder, const QString &directory, const QString &dateLine)
{
    const CategoryFile file(directory + QLatin1Char('/') + CategoryFile::incomeFileName());
    const StoreResult<GridText::Rows> loaded = file.loadCategoryRows(folder);
    if (!loaded.ok())
        return {{}, loaded.error};
    GridText::Rows rows;
    for (const QStringList &cells : loaded.value)
        rows.append({cells.value(0), cells.value(1)}); // the sheet's two columns
    // A short file still yields all 21 rows, the added ones with an empty name and amount.
    while (rows.size() < kSheetRows)
        rows.append({QString(), QString()});
    return {of(rows, true, dateLine), {}};
}

Sheet of(const GridText::Rows &rows, bool totalShown, const QString &dateLine)
{
    Sheet sheet;
    sheet.dateLine = dateLine;
    sheet.rows = rows;
    if (totalShown)
        sheet.total = formatAmount(BudgetFigures::incomeTotal(rows), AmountForm::TwoDecimals);
    return sheet;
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
