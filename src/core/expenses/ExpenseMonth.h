#pragma once

#include "core/expenses/ExpensePeriod.h"
#include "core/planning/EntryRule.h"
#include "core/store/GridText.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/StoreResult.h"

#include <QString>
#include <QStringList>

class MonthExpenseFiles;

// One category's month as the expense sheet shows it: the items from the month file
// and what the monthly budget file says about the month and the month before.
class ExpenseMonth
{
public:
    static constexpr int SummedRows = 60;            // rows that count towards the expenditure
    static constexpr double AmountLimit = EntryRule::AmountLimit; // amount keys stop once the text reads more

    // The figures shown under the items.
    struct Figures
    {
        double expenditure = 0;
        double total = 0;   // total budget of the month: carry-in + assigned
        double balance = 0; // total - expenditure
    };

    // Reads month index `monthIndex` (0 = January) of `category`. For the latest month the
    // assigned budget is `currentBudget`, the budget sheet's budget of the category;
    // for earlier months it is the month's budget in the file.
    static StoreResult<ExpenseMonth> read(const MonthExpenseFiles &months, const MonthlyBudgetFile &budgets,
                                          int category, int monthIndex, bool latest,
                                          const QString &currentBudget);

    // Sum of the amounts of rows 1 to 60, rounded to cents after each row as the
    // expenditure label shows the running sum; texts without a number count 0.
    static double expenditure(const QStringList &amounts);

    // The figures for the month's amounts as they now stand.
    Figures figures(const QStringList &amounts) const;

    // The amount cells of `rows` (column 1), row 1 first.
    static QStringList amounts(const GridText::Rows &rows);

    // The month to store with `rows` as its items (row 1 first): spent to date P plus
    // the expenditure of rows 1 to 60, the balance (total - expenditure) and the assigned
    // budget to the cent as the sheet shows them, and the month's budget text as read.
    ExpensePeriod::StoredMonth stored(const GridText::Rows &rows) const;

    // Whether the month's expense text, with `text` in the cell (row, col) of `rows`
    // (row 1 = rows[0]), is stored whole. The blanks that pad the last row of a record
    // as read do not count.
    static bool fitsWith(GridText::Rows rows, int row, int col, const QString &text);

    // `rows` (row 1 first) with `items` added after the last row that holds anything;
    // the blanks that pad the last row of a record as read do not come between. There
    // are as many rows as before, or more when the items need them.
    static GridText::Rows withItemsAdded(GridText::Rows rows, const GridText::Rows &items);
    // The rows up to the last one that holds anything.
    static int usedRows(const GridText::Rows &rows);

    int category = 0;
    int monthIndex = 0;
    GridText::Rows rows;
    BudgetRecord shownRecord; // the month's own record, as read
    double previousSpent = 0; // P: spent to date of the month before; 0 for January
    double carryIn = 0;       // balance to date of the month before; not used for January
    double assigned = 0;      // assigned budget of the month
};
