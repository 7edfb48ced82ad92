#include "core/reports/BudgetListReport.h"

#include "core/printing/PrintJob.h"
#include "core/store/Amount.h"

namespace {

constexpr double kLeft = 1000;
constexpr int kBudgetColumn = 45;
constexpr int kCategories = 50;

} // namespace

namespace BudgetListReport {

void print(PrintJob &job, const Sheet &sheet)
{
    job.setX(kLeft);
    job.setFont(true, false, 18);
    job.printItems({QStringLiteral("Monthly Budget:")});
    job.setFont(false, false, 12);
    job.setX(kLeft);
    job.printItems({sheet.dateLine});
    job.setX(kLeft);
    job.printItems({QString(58, QLatin1Char('_'))});
    const int categories = qMin(kCategories, int(sheet.budgets.size()));
    for (int c = 0; c < categories; ++c) {
        const QString &budget = sheet.budgets.at(c);
        if (parseAmount(budget) == 0)
            continue;
        job.setX(kLeft);
        job.printItems({sheet.names.value(c), PrintItem::toColumn(kBudgetColumn), QStringLiteral("$") + budget});
    }
}

} // namespace BudgetListReport
