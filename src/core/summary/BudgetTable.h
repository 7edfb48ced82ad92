#pragma once

#include "core/store/MonthlyBudgetFile.h"
#include "core/store/StoreResult.h"

#include <QString>

// The monthly budget file read whole in one pass: a summary takes 50 or 100 of its
// records and the charts all 600, and opening the file for each one costs more than
// the figures themselves.
class BudgetTable
{
public:
    // A file that is not there: in the data folder it was never written and reads as
    // blanks; in a records directory the Records are missing (removed media, a folder
    // that is gone) and nothing may be shown.
    enum class Missing { ReadsBlank, IsAnError };

    static StoreResult<BudgetTable> read(const MonthlyBudgetFile &budgets, Missing missing);

    // Category 1..50, month 0..12 (0 the month before January); a record beyond the end
    // of the file reads as blanks.
    BudgetRecord record(int category, int month) const;

private:
    QString m_text;
};
