/*
 * Changes one category's budget as a single stored change. The monthly budget file is adjusted
 * first, then the category's grid text is saved to the grid file that holds that category, and the
 * transaction is committed only when both writes succeed. The caller gets back the value that
 * changeBudget returned.
 */
#include "core/store/BudgetChange.h"

#include "core/store/CategoryFile.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/StoreTransaction.h"

namespace BudgetChange {

QString categoryFilePath(const DataFolder &folder, int category)
{
    // Categories 1 to 25 (BudgetRows) are in the first grid file and 26 and above are in the
    // second. For example, category 25 goes to firstGridFileName() and 26 goes to
    // secondGridFileName().
    return folder.entries(category <= CategoryFile::BudgetRows ? CategoryFile::firstGridFileName()
                                                               : CategoryFile::secondGridFileName());
}

StoreResult<double> apply(const DataFolder &folder, int category, const QString &newBudget,
                          const QString &oldBudget, int latestMonth, const QString &categoryGridText)
{
    // The transaction is opened before any write so that both files belong to one commit; each
    // early return below leaves it uncommitted.
    StoreTransaction transaction(folder);
    const StoreResult<double> adjusted =
        MonthlyBudgetFile::inEntries(folder).changeBudget(category, newBudget, oldBudget, latestMonth);
    if (!adjusted.ok())
        return adjusted;
    if (StoreFailure error = CategoryFile(categoryFilePath(folder, category)).saveCategoryText(categoryGridText))
        return {0, error};
    if (StoreFailure error = transaction.commit())
        return {0, error};
    return adjusted;
}

} // namespace BudgetChange
