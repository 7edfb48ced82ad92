#include "core/expenses/ExpensePeriod.h"

#include "core/store/Amount.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"

namespace {

QString blankSigned(int value)
{
    return formatAmount(value, AmountForm::BlankSignedSingle);
}

} // namespace

namespace ExpensePeriod {

StoreFailure initiate(const DataFolder &folder, int startMonth, const QStringList &budgets)
{
    if (StoreFailure error = MonthlyBudgetFile::inEntries(folder).initiatePeriod(startMonth, budgets))
        return error;
    if (StoreFailure error = MonthExpenseFiles(folder).openMonthFile(startMonth))
        return error;
    const SettingsFile settings = SettingsFile::inEntries(folder);
    if (StoreFailure error = settings.writeSetting(SettingRecord::latestMonth, blankSigned(startMonth + 1)))
        return error;
    if (StoreFailure error = settings.writeSetting(SettingRecord::periodStartMonth, blankSigned(startMonth)))
        return error;
    return settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1"));
}

StoreFailure openNextMonth(const DataFolder &folder, int latestMonth)
{
    if (StoreFailure error = MonthExpenseFiles(folder).openMonthFile(latestMonth))
        return error;
    return SettingsFile::inEntries(folder).writeSetting(SettingRecord::latestMonth, blankSigned(latestMonth + 1));
}

StoreFailure saveMonth(const DataFolder &folder, const StoredMonth &month)
{
    if (StoreFailure error = MonthlyBudgetFile::inEntries(folder).storeMonth(
            month.category, month.monthIndex, month.monthBudget, month.previousSpent, month.expenditure,
            month.balance, month.assigned))
        return error;
    return MonthExpenseFiles(folder).writeMonthRecord(month.monthIndex, month.category, month.gridText);
}

} // namespace ExpensePeriod
