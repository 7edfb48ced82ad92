/*
 * Groups the writes that start a new budget period or clear all data into StoreTransactions. Each
 * file is handed to its own store class, and any failure returns before commit.
 */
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
    // The order is the budget file, then the settings, then the records-folder line file, then the
    // month files; the first failure ends the call.
    if (StoreFailure error = MonthlyBudgetFile::inEntries(folder).reset())
        return error;
    if (StoreFailure error = SettingsFile::inEntries(folder).resetPeriod())
        return error;
    // The default records folder is written as a line file, so it gets a trailing CR LF.
    if (StoreFailure error = LineFile::writeLineFile(folder.system(recordsFolderFileName()),
                                                    FirstRun::defaultRecordsFolder()))
        return error;
    if (StoreFailure error = MonthExpenseFiles(folder).resetMonthFiles())
        return error;
    return transaction.commit();
}

StoreFailure clearAll(const DataFolder &folder, const QString &firstGridText, const QString &secondGridText,
                      bool resetPeriod)
{
    StoreTransaction transaction(folder);
    const QPair<QString, QString> grids[] = {{CategoryFile::firstGridFileName(), firstGridText},
                                             {CategoryFile::secondGridFileName(), secondGridText}};
    for (const auto &[fileName, gridText] : grids)
        if (!gridText.isNull())
            if (StoreFailure error = CategoryFile(folder.entries(fileName)).saveCategoryText(gridText))
                return error;
    if (resetPeriod)
        if (StoreFailure error = resetPeriodFiles(folder))
            return error;
    return transaction.commit();
}

} // namespace PeriodFiles
