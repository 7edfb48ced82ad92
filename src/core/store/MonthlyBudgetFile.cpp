/*
 * Lays the monthly budget grid over RecordFile, three 10-character fields per record, and maps
 * (category, month) to a record number. Each write method checks its indexes and builds all its
 * records in memory while a Totals object formats every running total. It then touches the file
 * through one writeRange call, and only when no total was refused. read returns the three fields
 * as readFields cut them.
 */
#include "core/store/MonthlyBudgetFile.h"

#include "core/store/Amount.h"
#include "core/store/DataFolder.h"
#include "core/store/RecordFile.h"

#include <QLocale>

#include <cmath>

namespace {

RecordFile recordFile(const QString &path)
{
    const int width = MonthlyBudgetFile::FieldWidth;
    // Records are 30 characters: field 1 is characters 0..9, field 2 is 10..19 and field 3 is
    // 20..29.
    return RecordFile(path, QList<int>{width, width, width});
}

bool validBudgetCategory(int category)
{
    return category >= 1 && category <= MonthlyBudgetFile::Categories;
}

StoreError noBudgetRecord(const QString &path, int category, int month)
{
    return StoreError::failed(
        path, QStringLiteral("there is no record for category %1, month %2.").arg(category).arg(month));
}

// The running totals of one write, checked before any of them reaches the file.
class Totals
{
public:
    Totals(const QString &path, int category) : m_path(path), m_category(category) {}

    // The text of a running total for month k in `form`. The totals are sums of cents:
    // less than half a cent in size is what binary arithmetic leaves of a sum that is
    // 0 (5.55E-17 for 0.1 + 0.2 - 0.3), and is written 0, since its exponent would not
    // fit the field. A fifteen-digit text that does not fit the field is written with
    // seven digits, as every later write of the total is. A total beyond
    // MonthlyBudgetFile::TotalLimit is noted and gives no text.
    QString text(const char *what, int month, double value, AmountForm form)
    {
        const double total = std::fabs(value) < 0.005 ? 0.0 : value;
        // Written as a negated <= so that a NaN total, for which every comparison is false, is
        // refused just like an oversized one.
        if (!(std::fabs(total) <= MonthlyBudgetFile::TotalLimit)) {
            // Only the first refusal is kept; later totals of the same write are still formatted,
            // and their errors are dropped.
            if (!m_refusal)
                m_refusal = StoreError::failed(
                    m_path,
                    QStringLiteral("the %1 of category %2 in %3 would be %4, and a running total there can be "
                                   "at most %5 in size. Nothing was changed.")
                        .arg(QLatin1String(what))
                        .arg(m_category)
                        .arg(QLocale(QLocale::English).monthName(month))
                        .arg(formatAmount(value, AmountForm::TwoDecimals))
                        .arg(formatAmount(MonthlyBudgetFile::TotalLimit, AmountForm::PlainDouble)));
            // The empty text is never written, because every caller checks refusal() before it
            // writes.
            return {};
        }
        const QString text = formatAmount(total, form);
        // A text of at most 10 characters is kept; otherwise the blank-signed single-precision
        // form is used.
        return text.size() <= MonthlyBudgetFile::FieldWidth ? text
                                                             : formatAmount(total, AmountForm::BlankSignedSingle);
    }

    // Why the write is refused: the first total beyond the limit.
    const StoreFailure &refusal() const { return m_refusal; }

private:
    QString m_path;
    int m_category;
    StoreFailure m_refusal;
};

} // namespace

MonthlyBudgetFile::MonthlyBudgetFile(const QString &directory)
    : m_path(directory + QLatin1Char('/') + fileName())
{
}

MonthlyBudgetFile MonthlyBudgetFile::inEntries(const DataFolder &folder)
{
    return MonthlyBudgetFile(folder.path(QStringLiteral("Entries")));
}

int MonthlyBudgetFile::budgetRecordNumber(int category, int month)
{
    // Example: category 1, month 1 gives record 2; category 50, month 12 gives 601, the last;
    // category 1, month 0 gives record 1.
    return 12 * category + month - 11;
}

StoreResult<BudgetRecord> MonthlyBudgetFile::read(int category, int month) const
{
    if (!validBudgetCategory(category) || month < 0 || month > 12)
        return {{}, noBudgetRecord(m_path, category, month)};
    const StoreResult<QStringList> fields =
        recordFile(m_path).readFields(budgetRecordNumber(category, month));
    if (!fields.ok())
        return {{}, fields.error};
    return {{fields.value[0], fields.value[1], fields.value[2]}, {}};
}

StoreFailure MonthlyBudgetFile::reset() const
{
    const QString zero = QStringLiteral("0");
    // 601 records of "0" padded to 10 characters per field, 18030 bytes, replace the whole file.
    return recordFile(m_path).replaceAll(QList<QStringList>(RecordCount, {zero, zero, zero}));
}

StoreFailure MonthlyBudgetFile::initiatePeriod(int startMonth, const QStringList &budgets) const
{
    // The message names startMonth + 1, so the month is given 1-based like in the other messages.
    if (startMonth < 0 || startMonth > 11)
        return noBudgetRecord(m_path, 1, startMonth + 1);
    const QString zero = QStringLiteral("0");
    QList<QStringList> records;
    records.reserve(Categories * 12);
    for (int c = 1; c <= Categories; ++c) {
        // QStringList::value gives an empty text for a missing entry, so fewer than 50 budgets are
        // accepted.
        const QString budget = budgets.value(c - 1);
        const double value = parseAmount(budget);
        Totals totals(m_path, c);
        // Example: startMonth 2 and budget 100 give balances of -100 for January, 0 for February,
        // 100 for March and 900 for November.
        for (int k = 1; k <= 11; ++k)
            records << QStringList{budget, zero,
                                   totals.text("balance to date", k, (k - startMonth) * value,
                                               AmountForm::BlankSignedDouble)};
        records << QStringList{budget, zero, zero};
        // Checked after each category, so a refusal returns before any record reaches the file.
        if (totals.refusal())
            return totals.refusal();
    }
    // Records 2..601, all 600 of them, go out in one write; record 1 is kept as it is.
    return recordFile(m_path).writeRange(budgetRecordNumber(1, 1), records);
}

StoreFailure MonthlyBudgetFile::writeMonths(int category, int fromMonth, const QString &monthBudget,
                                           const QString &spentToDate, const QList<double> &balances) const
{
    // Example: fromMonth 10 needs exactly three balances, for October, November and December.
    if (!validBudgetCategory(category) || fromMonth < 1 || fromMonth > 12 || balances.size() != 13 - fromMonth)
        return noBudgetRecord(m_path, category, fromMonth);
    Totals totals(m_path, category);
    QList<QStringList> records;
    for (int k = fromMonth; k <= 12; ++k)
        records << QStringList{monthBudget, spentToDate,
                               totals.text("balance to date", k, balances[k - fromMonth], AmountForm::BlankSignedSingle)};
    if (totals.refusal())
        return totals.refusal();
    return recordFile(m_path).writeRange(budgetRecordNumber(category, fromMonth), records);
}

StoreFailure MonthlyBudgetFile::storeMonth(int category, int monthIndex, const QString &monthBudget,
                                          double previousSpent, double monthTotal,
                                          double monthBalance, double budget) const
{
    if (!validBudgetCategory(category) || monthIndex < 0 || monthIndex > 11)
        return noBudgetRecord(m_path, category, monthIndex + 1);
    Totals totals(m_path, category);
    // The spent figure is the same for every later month, so it is formatted and checked once.
    const QString spent =
        totals.text("spent to date", monthIndex + 1, previousSpent + monthTotal, AmountForm::BlankSignedSingle);
    QList<QStringList> records;
    for (int j = monthIndex; j <= 11; ++j)
        records << QStringList{monthBudget, spent,
                               totals.text("balance to date", j + 1, monthBalance + (j - monthIndex) * budget,
                                           AmountForm::BlankSignedSingle)};
    if (totals.refusal())
        return totals.refusal();
    // Category 2 from April starts at record 17, and its nine months run through record 25.
    return recordFile(m_path).writeRange(budgetRecordNumber(category, monthIndex + 1), records);
}
