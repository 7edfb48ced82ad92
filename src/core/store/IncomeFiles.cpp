/*
 * Saves the income list and the allowance made from it inside one StoreTransaction, so the two
 * files change together.
 */
#include "core/store/IncomeFiles.h"

#include "core/store/CategoryFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"

namespace IncomeFiles {

StoreFailure saveIncome(const DataFolder &folder, const QString &incomeGridText, const QString &allowanceText)
{
    StoreTransaction transaction(folder);
    // Returning before commit leaves the transaction uncommitted; the list is written first, the
    // allowance second.
    if (StoreFailure error = CategoryFile(folder.entries(CategoryFile::incomeFileName())).saveCategoryText(incomeGridText))
        return error;
    if (StoreFailure error = SettingsFile::inEntries(folder).writeSetting(SettingRecord::allowance, allowanceText))
        return error;
    return transaction.commit();
}

} // namespace IncomeFiles
