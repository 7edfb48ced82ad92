/*
 * Applies a budget change to the monthly budget file and to the category grid file under one
 * StoreTransaction. apply runs changeMonths, saves the grid text to the file categoryFilePath
 * picks, and commits only after both succeed; an early return skips the commit.
 */
#include "core/planning/BudgetChange.h"

#include "core/store/Amount.h"
#include "core/store/CategoryFile.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/StoreTransaction.h"

namespace BudgetChange {

QString categoryFilePath(const DataFolder &folder, int category)
{
    // Categories up to CategoryFile::BudgetRows go to the first grid file, all others to the
    // second.
    return folder.entries(category <= CategoryFile::BudgetRows ? CategoryFile::firstGridFileName()
                                                               : CategoryFile::secondGridFileName());
}

StoreResult<double> changeMonths(const MonthlyBudgetFile &file, int category, const QString &newBudget,
                                 const QString &oldBudget, int latestMonth)
{
    // A month outside 1..12 reaches the write, which refuses it before the file changes.
    const StoreResult<BudgetRecord> current = file.read(category, latestMonth);
    if (!current.ok())
        return {0, current.error};
    // The amounts are parsed from text only for the arithmetic; the new budget text itself is what
    // each month stores.
    const double budget = parseAmount(newBudget);
    // Example: balance to date 100, old budget 50 and new budget 80 give A = 130.
    const double adjusted = parseAmount(current.value.balanceToDate) + budget - parseAmount(oldBudget);
    QList<double> balances;
    // Continuing: latest month 10 writes 130, 210 and 290 for months 10, 11 and 12, each with the
    // spent to date as read.
    for (int k = latestMonth; k <= 12; ++k)
        balances << adjusted + budget * (k - latestMonth);
    if (StoreFailure error = file.writeMonths(category, latestMonth, newBudget, current.value.spentToDate, balances))
        return {0, error};
    return {adjusted, {}};
}

StoreResult<double> apply(const DataFolder &folder, int category, const QString &newBudget,
                          const QString &oldBudget, int latestMonth, const QString &categoryGridText)
{
    StoreTransaction transaction(folder);
    const StoreResult<double> adjusted =
        changeMonths(MonthlyBudgetFile::inEntries(folder), category, newBudget, oldBudget, latestMonth);
    if (!adjusted.ok())
        return adjusted;
    // The grid text is saved only after the months are written, and inside the same transaction.
    if (StoreFailure error = CategoryFile(categoryFilePath(folder, category)).saveCategoryText(categoryGridText))
        return {0, error};
    if (StoreFailure error = transaction.commit())
        return {0, error};
    // The caller gets A only after the commit has succeeded.
    return adjusted;
}

} // namespace BudgetChange
