#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QString>
#include <QStringList>

// The writes that start a budget period, open its next month and store a month of
// expenses. Each is one StoreTransaction: it writes all its files or, on a failure
// (reported) or a kill, none of them.
namespace ExpensePeriod {

// A month opened for entries holds the repeating items (RepeatingItems) at once: each is
// entered as an item of its category's month and the month is stored as the storing
// close stores it, in the same change as the opening. When a category's items would not
// fit the month, nothing is written and the failure's message names the category and
// the month.

// The first category click of a period, starting in month index `startMonth`
// (0 = January): the monthly budget file for all 50 categories (budgets[c - 1] is the
// budget text of category c), the start month's expense file from the template with
// the repeating items (which now repeat from the start month), then the settings
// latestMonth (startMonth + 1), periodStartMonth (startMonth) and entriesMade ("1").
StoreFailure initiate(const DataFolder &folder, int startMonth, const QStringList &budgets);

// Next in latest month `latestMonth` (1 = January .. 11 = November): the expense file of
// month index latestMonth from the template with the repeating items, their months'
// running totals taking each category's budget from the category files, then
// latestMonth + 1 into the settings.
StoreFailure openNextMonth(const DataFolder &folder, int latestMonth);

// An entry made in month index `monthIndex`: latestMonth (monthIndex + 1, blank-signed)
// and entriesMade ("1") into the settings, both or neither.
StoreFailure noteEntry(const DataFolder &folder, int monthIndex);

// A month of one category as the storing close hands it over.
struct StoredMonth
{
    int category = 0;
    int monthIndex = 0;     // 0 = January
    QString monthBudget;    // the month's budget text as read from the monthly budget file
    double previousSpent = 0; // P: spent to date of the month before
    double expenditure = 0; // the month's expenditure as shown
    double balance = 0;     // the month's balance as shown
    double assigned = 0;    // the month's assigned budget as shown
    QString gridText;       // the items, all rows
};

// Spent to date and balance into the monthly budget file for the month and every later
// month (the balance grows by one assigned budget a month), then the items into the
// month's expense file.
StoreFailure saveMonth(const DataFolder &folder, const StoredMonth &month);

} // namespace ExpensePeriod
