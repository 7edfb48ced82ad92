#include "core/store/PeriodFiles.h"

#include "core/store/FirstRun.h"
#include "core/store/LineFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"
#include "core/store/CategoryFile.h"

namespace PeriodFiles {

StoreFailure resetPeriodFiles(const DataFolder &folder)
{
    StoreTransaction transaction(folder);
    if (StoreFailure error = MonthlyBudgetFile::inEntries(folder).reset())
        return error;
    if (StoreFailure error = SettingsFile::inEntries(folder).resetPeriod())
        return error;
    if (StoreFailure error = LineFile::writeLineFile(folder.system(recordsFolderFileName()),
                                                    FirstRun::defaultRecordsFolder()))
        return error;
    if (StoreFailure error = MonthExpenseFiles(folder).resetMonthFiles())
        return error;
    return transaction.commit();
}

StoreFailure clearAll(const DataFolder &folder, const QString &firstGridText, const QString &secondGridText)
{
    StoreTransaction transaction(folder);
    if (StoreFailure error =
            CategoryFile(folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(firstGridText))
        return error;
    if (StoreFailure error =
            CategoryFile(folder.entries(CategoryFile::secondGridFileName())).saveCategoryText(secondGridText))
        return error;
    if (StoreFailure error = resetPeriodFiles(folder))
        return error;
    return transaction.commit();
}

} // namespace PeriodFiles
