#include "core/expenses/ExpensePeriod.h"

#include "core/expenses/ExpenseMonth.h"
#include "core/store/Amount.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"

namespace {

QString blankSigned(int value)
{
    return formatAmount(value, AmountForm::BlankSignedSingle);
}

} // namespace

namespace ExpensePeriod {

StoreFailure initiate(const DataFolder &folder, int startMonth, const QStringList &budgets)
{
    StoreTransaction transaction(folder);
    if (StoreFailure error = MonthlyBudgetFile::inEntries(folder).initiatePeriod(startMonth, budgets))
        return error;
    if (StoreFailure error = MonthExpenseFiles(folder).openMonthFile(startMonth))
        return error;
    const SettingsFile settings = SettingsFile::inEntries(folder);
    if (StoreFailure error = settings.writeSetting(SettingRecord::latestMonth, blankSigned(startMonth + 1)))
        return error;
    if (StoreFailure error = settings.writeSetting(SettingRecord::periodStartMonth, blankSigned(startMonth)))
        return error;
    if (StoreFailure error = settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1")))
        return error;
    return transaction.commit();
}

StoreFailure openNextMonth(const DataFolder &folder, int latestMonth)
{
    StoreTransaction transaction(folder);
    if (StoreFailure error = MonthExpenseFiles(folder).openMonthFile(latestMonth))
        return error;
    if (StoreFailure error =
            SettingsFile::inEntries(folder).writeSetting(SettingRecord::latestMonth, blankSigned(latestMonth + 1)))
        return error;
    return transaction.commit();
}

StoreFailure noteEntry(const DataFolder &folder, int monthIndex)
{
    StoreTransaction transaction(folder);
    const SettingsFile settings = SettingsFile::inEntries(folder);
    if (StoreFailure error = settings.writeSetting(SettingRecord::latestMonth, blankSigned(monthIndex + 1)))
        return error;
    if (StoreFailure error = settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1")))
        return error;
    return transaction.commit();
}

StoredMonth storedMonth(int category, const ExpenseMonth &month, const GridText::Rows &rows)
{
    QStringList amounts;
    for (const QStringList &row : rows)
        amounts << row.value(1);
    const ExpenseMonth::Figures figures = month.figures(amounts);
    StoredMonth stored;
    stored.category = category;
    stored.monthIndex = month.monthIndex;
    stored.monthBudget = month.shownRecord.monthBudget;
    stored.previousSpent = month.monthIndex > 0 ? month.previousSpent : 0;
    stored.expenditure = parseAmount(formatAmount(figures.expenditure, AmountForm::TwoDecimals));
    stored.balance = parseAmount(formatAmount(figures.balance, AmountForm::TwoDecimals));
    stored.assigned = parseAmount(formatAmount(month.assigned, AmountForm::PointTwoDecimals));
    stored.gridText = GridText::gridText(rows);
    return stored;
}

StoreFailure saveMonth(const DataFolder &folder, const StoredMonth &month)
{
    StoreTransaction transaction(folder);
    if (StoreFailure error = MonthlyBudgetFile::inEntries(folder).storeMonth(
            month.category, month.monthIndex, month.monthBudget, month.previousSpent, month.expenditure,
            month.balance, month.assigned))
        return error;
    if (StoreFailure error =
            MonthExpenseFiles(folder).writeMonthRecord(month.monthIndex, month.category, month.gridText))
        return error;
    return transaction.commit();
}

} // namespace ExpensePeriod
