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

StoreStatus initiate(const DataFolder &folder, int startMonth, const QStringList &budgets)
{
    if (StoreStatus error = MonthlyBudgetFile::inEntries(folder).initiatePeriod(startMonth, budgets))
        return error;
    if (StoreStatus error = MonthExpenseFiles(folder).openMonthFile(startMonth))
        return error;
    const SettingsFile settings = SettingsFile::inEntries(folder);
    if (StoreStatus error = settings.writeSetting(SettingRecord::latestMonth, blankSigned(startMonth + 1)))
        return error;
    if (StoreStatus error = settings.writeSetting(SettingRecord::periodStartMonth, blankSigned(startMonth)))
        return error;
    return settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1"));
}

StoreStatus openNextMonth(const DataFolder &folder, int latestMonth)
{
    if (StoreStatus error = MonthExpenseFiles(folder).openMonthFile(latestMonth))
        return error;
    return SettingsFile::inEntries(folder).writeSetting(SettingRecord::latestMonth, blankSigned(latestMonth + 1));
}

StoreStatus saveMonth(const DataFolder &folder, const StoredMonth &month)
{
    if (StoreStatus error = MonthlyBudgetFile::inEntries(folder).storeMonth(
            month.category, month.monthIndex, month.monthBudget, month.previousSpent, month.expenditure,
            month.balance, month.assigned))
        return error;
    return MonthExpenseFiles(folder).writeMonthRecord(month.monthIndex, month.category, month.gridText);
}

} // namespace ExpensePeriod
