#pragma once

#include "core/expenses/ExpensePeriod.h"
#include "core/import/ImportReview.h"
#include "core/store/DataFolder.h"

#include <QList>
#include <QString>

// What an import writes: each touched category's month with the ticked transactions
// added as items after the month's last item, the payee rules with the ticked rows'
// categories, and the ids with theirs. Made before anything is written; a category
// whose month would pass 60 items or 1980 characters refuses the whole import.
struct ImportPlan
{
    struct Month
    {
        QString name; // the category's name
        int added = 0;
        ExpensePeriod::StoredMonth stored;
    };

    QList<Month> months;
    PayeeRules rules;
    ImportedIds imported;
    QString refusal; // why nothing can be imported, naming the category and month; empty when it can

    static ImportPlan make(const DataFolder &folder, const ImportReview &review);

    bool empty() const { return months.isEmpty(); }
};
