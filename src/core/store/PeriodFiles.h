#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QString>

// The files of a budget period as a whole.
namespace PeriodFiles {

// System/20exp.dat: a line file holding the last records directory.
inline QString recordsFolderFileName() { return QStringLiteral("20exp.dat"); }

// New Budget Period and Clear All: the monthly budget file recreated with zeros,
// settings 1..33 "0", System/20exp.dat set to the default records folder, and the
// twelve month expense files emptied. One StoreTransaction: all files or none.
StoreFailure resetPeriodFiles(const DataFolder &folder);

// Clear All as one StoreTransaction: both category files saved with the given grid
// texts (their budgets emptied by the caller; a null text keeps that file as it is),
// then, when `resetPeriod`, resetPeriodFiles. Nothing is written when any part fails.
StoreFailure clearAll(const DataFolder &folder, const QString &firstGridText, const QString &secondGridText,
                      bool resetPeriod = true);

} // namespace PeriodFiles
