/*
 * Prints the monthly budget list: a title, the date line and a rule, then one line for each
 * category whose budget cell parses to a nonzero amount. Each line has the name at the left and
 * the budget, prefixed with "$", at a fixed character column.
 */
#include "core/reports/BudgetListReport.h"

#include "core/printing/PrintJob.h"
#include "core/reports/ReportPage.h"
#include "core/store/Amount.h"
#include "core/store/MonthlyBudgetFile.h"

namespace {

// Character column where the budget amount starts, used through PrintItem::toColumn.
constexpr int kBudgetColumn = 45;

} // namespace

namespace BudgetListReport {

QVector<int> shownCategories(const Sheet &sheet)
{
    QVector<int> shown;
    // Capped both by the file's category count and by the cells supplied, so a short budgets list
    // is never read past its end; a short names list gives empty names through value.
    const int categories = qMin(MonthlyBudgetFile::Categories, int(sheet.budgets.size()));
    for (int c = 1; c <= categories; ++c)
        if (parseAmount(sheet.budgets.at(c - 1)) != 0)
            shown << c;
    return shown;
}

void print(PrintJob &job, const Sheet &sheet)
{
    job.setX(ReportPage::Left);
    job.setFont(true, false, 18);
    job.printItems({QStringLiteral("Monthly Budget:")});
    job.setFont(false, false, 12);
    job.setX(ReportPage::Left);
    job.printItems({sheet.dateLine});
    job.setX(ReportPage::Left);
    job.printItems({QString(58, QLatin1Char('_'))});
    for (const int c : shownCategories(sheet)) {
        job.setX(ReportPage::Left);
        job.printItems({sheet.names.value(c - 1), PrintItem::toColumn(kBudgetColumn),
                        QStringLiteral("$") + sheet.budgets.at(c - 1)});
    }
}

} // namespace BudgetListReport
