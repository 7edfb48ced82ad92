#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QString>

class MonthlyBudgetFile;

// A budget edit in an initiated period, stored with the category file that shows it, as
// one StoreTransaction: months M..12 of the monthly budget file (see changeMonths) and
// the category file holding the category (12exp.dat for 1-25, 13exp.dat for 26-50) saved
// with `categoryGridText`, the grid's text with the new budget in it. So the two files
// never disagree, whatever ends the program. Gives A, the adjusted balance of month M.
namespace BudgetChange {

StoreResult<double> apply(const DataFolder &folder, int category, const QString &newBudget,
                          const QString &oldBudget, int latestMonth, const QString &categoryGridText);

// The monthly budget file's part of a change in latest month M (1..12): reads record
// (c, M) and writes months M..12 with the new budget, the spent as read, and
// A + new * (k - M), where A = balance of M + new - old. Gives A.
StoreResult<double> changeMonths(const MonthlyBudgetFile &file, int category, const QString &newBudget,
                                 const QString &oldBudget, int latestMonth);

// The category file that holds category 1..50.
QString categoryFilePath(const DataFolder &folder, int category);

} // namespace BudgetChange
