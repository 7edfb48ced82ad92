#include "core/store/PeriodFiles.h"

#include "core/store/FirstRun.h"
#include "core/store/LineFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"

namespace PeriodFiles {

StoreFailure resetPeriodFiles(const DataFolder &folder)
{
    if (StoreFailure error = MonthlyBudgetFile::inEntries(folder).reset())
        return error;
    if (StoreFailure error = SettingsFile::inEntries(folder).resetPeriod())
        return error;
    if (StoreFailure error = LineFile::writeLineFile(folder.system(recordsFolderFileName()),
                                                    FirstRun::defaultRecordsFolder()))
        return error;
    return MonthExpenseFiles(folder).resetMonthFiles();
}

} // namespace PeriodFiles
