/*
 * Performs the stored changes that start a budget period, open the next month, note an entry and
 * store one month. Each runs inside its own StoreTransaction and commits only after every write
 * succeeded, so any early return writes nothing. Opening a month goes through enterRepeatingItems,
 * which reads each category's month with ExpenseMonth, appends its repeating items and builds
 * every stored month before saveMonth writes any of them. initiate takes the category budgets from
 * the caller, while openNextMonth reads them from the budget column of the category files. The
 * settings are written after the month files.
 */
#include "core/expenses/ExpensePeriod.h"

#include "core/expenses/ExpenseMonth.h"
#include "core/expenses/MonthNames.h"
#include "core/expenses/RepeatingItems.h"
#include "core/store/Amount.h"
#include "core/store/CategoryFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"

#include <QCoreApplication>

namespace {

QString blankSigned(int value)
{
    // The settings hold month numbers in this blank-signed single form.
    return formatAmount(value, AmountForm::BlankSignedSingle);
}

// Column `column` (0 name, 1 budget) of the 50 categories as the category files hold them.
StoreResult<QStringList> categoryColumn(const DataFolder &folder, int column)
{
    QStringList texts;
    // Each grid file adds BudgetRows rows, first file first, so entry c - 1 belongs to category c;
    // a missing row or cell adds an empty text through value().
    for (const QString &fileName : {CategoryFile::firstGridFileName(), CategoryFile::secondGridFileName()}) {
        const StoreResult<GridText::Rows> rows = CategoryFile(folder.entries(fileName)).loadCategoryRows(folder);
        if (!rows.ok())
            return {{}, rows.error};
        for (int r = 0; r < CategoryFile::BudgetRows; ++r)
            texts << rows.value.value(r).value(column);
    }
    return {texts, {}};
}

// Enters the repeating items into month index `monthIndex`, just opened from the
// template inside the caller's transaction, and stores each touched category's month as
// the storing close does, with the category's budget from `budgets`. Every month is made
// before any is stored: a category whose items do not fit refuses them all.
StoreFailure enterRepeatingItems(const DataFolder &folder, int monthIndex, const RepeatingItems &list,
                                 const QStringList &budgets)
{
    const MonthExpenseFiles months(folder);
    const MonthlyBudgetFile budgetFile = MonthlyBudgetFile::inEntries(folder);
    QList<ExpensePeriod::StoredMonth> stored;
    // Categories without repeating items are skipped and their months are neither read nor stored.
    for (int c = 1; c <= MonthExpenseFiles::Categories; ++c) {
        const GridText::Rows items = list.rowsOf(c);
        if (items.isEmpty())
            continue;
        const StoreResult<ExpenseMonth> month =
            ExpenseMonth::read(months, budgetFile, c, monthIndex, true, budgets.value(c - 1));
        if (!month.ok())
            return month.error;
        const GridText::Rows rows = ExpenseMonth::withItemsAdded(month.value.rows, items);
        // A non-empty overflow text means the rows do not fit; returning here, before any
        // saveMonth, leaves every category unwritten.
        if (const QString tooMany = RepeatingItems::overflow(rows); !tooMany.isEmpty()) {
            // When the names cannot be read, the result's value is empty, so the message falls
            // back to the category number.
            const StoreResult<QStringList> names = categoryColumn(folder, 0);
            QString name = names.value.value(c - 1).trimmed();
            if (name.isEmpty())
                name = QCoreApplication::translate("ExpensePeriod", "category %1").arg(c);
            const QString monthName = MonthNames::fullName(monthIndex);
            return StoreError{
                StoreError::Kind::Failed, months.monthFilePath(monthIndex),
                QCoreApplication::translate("ExpensePeriod",
                                            "%2 cannot be opened: with its repeating items, %1 in %2 %3. Nothing "
                                            "was changed. Please end or shorten some of the repeating items of %1 "
                                            "(Planning > Repeating Items).")
                    .arg(name, monthName, tooMany)};
        }
        // Months are only collected here; writing waits until every category has fitted.
        stored << month.value.stored(rows);
    }
    for (const ExpensePeriod::StoredMonth &month : stored)
        if (StoreFailure error = ExpensePeriod::saveMonth(folder, month))
            return error;
    return {};
}

} // namespace

namespace ExpensePeriod {

StoreFailure initiate(const DataFolder &folder, int startMonth, const QStringList &budgets)
{
    // Every early return below leaves this transaction uncommitted, so none of the period's files
    // change.
    StoreTransaction transaction(folder);
    if (StoreFailure error = MonthlyBudgetFile::inEntries(folder).initiatePeriod(startMonth, budgets))
        return error;
    if (StoreFailure error = MonthExpenseFiles(folder).openMonthFile(startMonth))
        return error;
    StoreResult<RepeatingItems> list = RepeatingItems::inEntries(folder);
    if (!list.ok())
        return list.error;
    if (!list.value.isEmpty()) {
        // The list is restarted at startMonth and saved before its items go into the start month.
        list.value.periodStarts(startMonth);
        if (StoreFailure error = list.value.save(folder, StepTitle::initiation(startMonth)))
            return error;
        if (StoreFailure error = enterRepeatingItems(folder, startMonth, list.value, budgets))
            return error;
    }
    const SettingsFile settings = SettingsFile::inEntries(folder);
    // latestMonth is one more than the month index: startMonth 2 (March) stores latestMonth 3 and
    // periodStartMonth 2.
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
    // The latest month as a number is the next month's index: latest month 3 (March) opens index 3
    // (April), and latestMonth becomes 4.
    if (StoreFailure error = MonthExpenseFiles(folder).openMonthFile(latestMonth))
        return error;
    const StoreResult<RepeatingItems> list = RepeatingItems::inEntries(folder);
    if (!list.ok())
        return list.error;
    if (!list.value.isEmpty()) {
        // The category budgets are read only when there are repeating items to enter.
        const StoreResult<QStringList> budgets = categoryColumn(folder, 1);
        if (!budgets.ok())
            return budgets.error;
        if (StoreFailure error = enterRepeatingItems(folder, latestMonth, list.value, budgets.value))
            return error;
    }
    if (StoreFailure error =
            SettingsFile::inEntries(folder).writeSetting(SettingRecord::latestMonth, blankSigned(latestMonth + 1)))
        return error;
    return transaction.commit();
}

StoreFailure noteEntry(const DataFolder &folder, int monthIndex)
{
    StoreTransaction transaction(folder);
    const SettingsFile settings = SettingsFile::inEntries(folder);
    // Both settings go into one transaction, so an entry is either fully noted or not at all.
    if (StoreFailure error = settings.writeSetting(SettingRecord::latestMonth, blankSigned(monthIndex + 1)))
        return error;
    if (StoreFailure error = settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1")))
        return error;
    return transaction.commit();
}

StoreFailure saveMonth(const DataFolder &folder, const StoredMonth &month)
{
    StoreTransaction transaction(folder);
    // The budget file's running totals and the month's items commit together, so they cannot
    // disagree after a failure.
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
