/*
 * Stores an import plan inside one StoreTransaction: each planned month is saved, then the entry
 * mark for the plan's first month, then the payee rules and imported ids files are replaced, and
 * commit comes last.
 */
#include "core/import/StatementImport.h"

#include "core/store/FileBytes.h"
#include "core/store/StoreTransaction.h"

namespace StatementImport {

StoreFailure store(const DataFolder &folder, const ImportPlan &plan)
{
    // A refusal is returned as a failed store error on the Entries folder, carrying the refusal
    // text.
    if (!plan.refusal.isEmpty())
        return StoreError{StoreError::Kind::Failed, folder.path(QStringLiteral("Entries")), plan.refusal};
    if (plan.empty())
        return {};
    // Each early return below skips commit, so the transaction is never committed after a failed
    // step.
    StoreTransaction transaction(folder);
    for (const ImportPlan::Month &month : plan.months)
        if (StoreFailure error = ExpensePeriod::saveMonth(folder, month.stored))
            return error;
    if (StoreFailure error = ExpensePeriod::noteEntry(folder, plan.months.first().stored.monthIndex))
        return error;
    if (StoreFailure error = FileBytes::replaceFile(folder.entries(PayeeRules::fileName()), plan.rules.bytes()))
        return error;
    if (StoreFailure error = FileBytes::replaceFile(folder.entries(ImportedIds::fileName()), plan.imported.bytes()))
        return error;
    return transaction.commit();
}

} // namespace StatementImport
