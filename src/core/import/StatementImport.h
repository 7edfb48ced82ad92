#pragma once

#include "core/import/ImportPlan.h"
#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

// Writes an import plan as one change: every touched month as the storing close of
// the expense sheet writes it (the month file, spent and balance to date in the
// monthly budget file), the entry mark, the payee rules and the imported ids. All of
// it reaches the disk or, on a failure, none of it. A refused or empty plan writes
// nothing.
namespace StatementImport {

StoreFailure store(const DataFolder &folder, const ImportPlan &plan);

} // namespace StatementImport
