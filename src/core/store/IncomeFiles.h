#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QString>

// The files the income sheet's close writes.
namespace IncomeFiles {

// The income list (17exp.dat, saved with `incomeGridText`) and the allowance it gives
// (settings record 35, `allowanceText` as the panel shows it) as one StoreTransaction:
// whatever ends the program, the allowance always agrees with the list it was made of.
StoreFailure saveIncome(const DataFolder &folder, const QString &incomeGridText, const QString &allowanceText);

} // namespace IncomeFiles
