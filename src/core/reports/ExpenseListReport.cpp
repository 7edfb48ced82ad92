#include "core/reports/ExpenseListReport.h"

#include "core/expenses/MonthNames.h"
#include "core/expenses/SettingValue.h"
#include "core/printing/PrintJob.h"
#include "core/store/Amount.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/SettingsFile.h"

namespace {

constexpr double kLeft = 1000;
constexpr double kCategoryLeft = 1200;
constexpr int kItemColumn = 15;
constexpr int kAmountColumn = 55;
constexpr int kCategories = 50;

} // namespace

namespace ExpenseListReport {

QString monthHeading(int monthIndex)
{
    const QString name = MonthNames::fullName(monthIndex);
    return name.isEmpty() ? QString() : QStringLiteral("Expenses in ") + name;
}

Outcome print(PrintJob &job, const DataFolder &folder, const Sources &sources)
{
    Outcome outcome;
    job.setX(kLeft);
    job.setFont(true, false, 18);
    job.printItems({QStringLiteral("Expenses:")});
    job.setFont(false, false, 12);
    job.setX(kLeft);
    job.printItems({sources.dateLine});

    const SettingsFile settings(sources.directory);
    const StoreResult<QString> start = settings.readSetting(SettingRecord::periodStartMonth);
    const StoreResult<QString> latest = settings.readSetting(SettingRecord::latestMonth);
    if (!start.ok() || !latest.ok()) {
        outcome.failure = start.ok() ? latest.error : start.error;
        return outcome;
    }
    outcome.periodStartText = start.value;
    outcome.latestMonthText = latest.value;

    // Months 1 = January .. 12; a damaged record cannot lead outside the year.
    const int first = qMax(1, SettingValue::integer(start.value) + 1);
    const int last = qMin(12, SettingValue::integer(latest.value));
    const MonthExpenseFiles months(folder, sources.directory);
    const int categories = qMin(kCategories, int(sources.budgets.size()));
    for (int j = first; j <= last; ++j) {
        job.setX(kLeft);
        job.setUnderline(true);
        job.printItems({monthHeading(j - 1)});
        job.setUnderline(false);
        for (int c = 1; c <= categories; ++c) {
            if (parseAmount(sources.budgets.at(c - 1)) == 0)
                continue;
            job.setX(kCategoryLeft);
            job.printItems({sources.names.value(c - 1) + QLatin1Char(':')});
            const StoreResult<GridText::Rows> rows = months.readMonthRecord(j - 1, c);
            if (!rows.ok()) {
                outcome.failure = rows.error;
                return outcome;
            }
            const int printed = qMin(PrintedRows, int(rows.value.size()));
            for (int r = 0; r < printed; ++r) {
                const QStringList &cells = rows.value.at(r);
                if (parseAmount(cells.value(1)) == 0)
                    continue;
                job.printItems({PrintItem::toColumn(kItemColumn), cells.value(0), PrintItem::toColumn(kAmountColumn),
                                QStringLiteral("$") + cells.value(1)});
            }
        }
    }
    job.setX(kCategoryLeft);
    job.printItems({QString(66, QLatin1Char('_'))});
    return outcome;
}

} // namespace ExpenseListReport
