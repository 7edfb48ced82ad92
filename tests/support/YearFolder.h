/*
 * Fills a data folder with a complete twelve-month period inside one StoreTransaction. Its steps
 * run in order: files are made, categories 1 to 50 get their names and budgets, the period starts
 * in month 0, and each month is opened and gets a saved record per category. Each record holds
 * sixty items at 2.00, so every month spends 120.00 of a 150.00 budget. The return values of these
 * steps are not checked, and commit ends the transaction.
 */
#pragma once

#include "core/expenses/ExpensePeriod.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"

// A data folder with a full year: 50 categories with a budget of 150.00, a period from
// January to December, and in every month 60 items in each category.
inline void fillYear(const DataFolder &folder)
{
    FirstRun::ensureFiles(folder);
    StoreTransaction year(folder);
    // The first pass names categories 1 to 25 in the first grid file; the second names 26 to 50 in
    // the second.
    for (const bool first : {true, false}) {
        GridText::Rows names;
        for (int c = 1; c <= 25; ++c)
            names << QStringList{QStringLiteral("Category %1").arg(first ? c : c + 25), QStringLiteral("150.00")};
        CategoryFile(folder.entries(first ? CategoryFile::firstGridFileName() : CategoryFile::secondGridFileName()))
            .saveCategoryText(GridText::gridText(names));
    }
    ExpensePeriod::initiate(folder, 0, QStringList(50, QStringLiteral("150.00")));
    GridText::Rows items;
    for (int r = 0; r < 60; ++r)
        items << QStringList{QStringLiteral("Item %1").arg(r + 1), QStringLiteral("2.00")};
    for (int m = 0; m < 12; ++m) {
        // initiate opens month 0; each later month is opened before its records are saved.
        if (m > 0)
            ExpensePeriod::openNextMonth(folder, m);
        for (int c = 1; c <= 50; ++c) {
            ExpensePeriod::StoredMonth month;
            month.category = c;
            month.monthIndex = m;
            month.monthBudget = QStringLiteral("150.00");
            month.previousSpent = 120.0 * m;
            month.expenditure = 120;
            // The balance is 150 × (m + 1) less 120 × m spent before less 120 this month, which is
            // 30 × (m + 1); for example, m = 2 gives 450 − 240 − 120 = 90.
            month.balance = 30.0 * (m + 1);
            month.assigned = 150;
            month.gridText = GridText::gridText(items);
            ExpensePeriod::saveMonth(folder, month);
        }
    }
    SettingsFile::inEntries(folder).writeSetting(SettingRecord::skipGetStarted, QStringLiteral("1"));
    year.commit();
}
