#pragma once

#include "core/store/StoreResult.h"

#include <QString>
#include <QStringList>

class DataFolder;

// One record of the monthly budget file, the three texts as stored (blank padding included).
struct BudgetRecord
{
    QString monthBudget;   // the month's budget, "0.00" as typed in the budget sheet
    QString spentToDate;   // spent from the period's start through this month
    QString balanceToDate; // budgets minus spending from the start through this month
};

// 16exp.dat: 601 records of three 10-character fields; category c (1..50) and month k
// (1 = January .. 12) in record 12c + k - 11. Record 1 holds no data.
class MonthlyBudgetFile
{
public:
    static constexpr int FieldWidth = 10;
    static constexpr int RecordCount = 601;
    static constexpr int Categories = 50;
    // The largest running total (spent or balance to date) in size that a field holds:
    // with seven digits, as single precision writes it, anything up to 9999999.99 fits
    // ("-9999999", " 1E+07"), while 10000005 would need " 1.000001E+07" and be cut. A
    // budget fits field 1 up to the same figure ("9999999.99").
    static constexpr double TotalLimit = 9999999.99;
    static QString fileName() { return QStringLiteral("16exp.dat"); }

    // The file in `directory` (Entries, or a records directory).
    explicit MonthlyBudgetFile(const QString &directory);
    static MonthlyBudgetFile inEntries(const DataFolder &folder);

    const QString &path() const { return m_path; }

    // 12 * category + month - 11; month 0 (the month before January) is allowed.
    static int budgetRecordNumber(int category, int month);

    StoreResult<BudgetRecord> read(int category, int month) const;

    // Recreates the file: records 1..601 with "0" in all three fields.
    StoreFailure reset() const;

    // Each write below rounds its running totals to the cent and refuses, naming the
    // category, month and limit and writing nothing, when one of them is beyond
    // TotalLimit in size.

    // Writes months 1..12 of all 50 categories for a period starting in month index
    // startMonth (0 = January): budget text b, spent "0", balance (k - startMonth) * b
    // blank-signed in double precision for k = 1..11 (seven digits where fifteen would
    // not fit the field), "0" for December.
    // budgets[c - 1] is the budget text of category c; missing entries count as empty.
    StoreFailure initiatePeriod(int startMonth, const QStringList &budgets) const;

    // Writes months fromMonth..12 (1..12) of a category: every record gets monthBudget
    // and spentToDate as given, month k the balance to date balances[k - fromMonth],
    // blank-signed in single precision. balances holds one figure for each month.
    StoreFailure writeMonths(int category, int fromMonth, const QString &monthBudget,
                             const QString &spentToDate, const QList<double> &balances) const;

    // Storing month index m of a category from the expense sheet: for j = m..11,
    // record (c, j + 1) gets monthBudget (the shown month's text as read), spent
    // P + T and balance B + (j - m) * b, both blank-signed in single precision.
    StoreFailure storeMonth(int category, int monthIndex, const QString &monthBudget,
                           double previousSpent, double monthTotal,
                           double monthBalance, double budget) const;

private:
    QString m_path;
};
