#include "core/store/MonthlyBudgetFile.h"

#include "core/store/Amount.h"
#include "core/store/DataFolder.h"
#include "core/store/RecordFile.h"

namespace {

RecordFile recordFile(const QString &path)
{
    const int width = MonthlyBudgetFile::FieldWidth;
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

QString single(double value)
{
    return formatAmount(value, AmountForm::BlankSignedSingle);
}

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
    return recordFile(m_path).replaceAll(QList<QStringList>(RecordCount, {zero, zero, zero}));
}

StoreFailure MonthlyBudgetFile::initiatePeriod(int startMonth, const QStringList &budgets) const
{
    if (startMonth < 0 || startMonth > 11)
        return noBudgetRecord(m_path, 1, startMonth + 1);
    const QString zero = QStringLiteral("0");
    QList<QStringList> records;
    records.reserve(Categories * 12);
    for (int c = 1; c <= Categories; ++c) {
        const QString budget = budgets.value(c - 1);
        const double value = parseAmount(budget);
        for (int k = 1; k <= 11; ++k)
            records << QStringList{budget, zero,
                                   formatAmount((k - startMonth) * value, AmountForm::BlankSignedDouble)};
        records << QStringList{budget, zero, zero};
    }
    return recordFile(m_path).writeRange(budgetRecordNumber(1, 1), records);
}

StoreResult<double> MonthlyBudgetFile::changeBudget(int category, const QString &newBudget,
                                                    const QString &oldBudget, int latestMonth) const
{
    if (!validBudgetCategory(category) || latestMonth < 1 || latestMonth > 12)
        return {0, noBudgetRecord(m_path, category, latestMonth)};
    const StoreResult<BudgetRecord> current = read(category, latestMonth);
    if (!current.ok())
        return {0, current.error};

    const double budget = parseAmount(newBudget);
    const double adjusted =
        parseAmount(current.value.balanceToDate) + budget - parseAmount(oldBudget);
    QList<QStringList> records;
    for (int k = latestMonth; k <= 12; ++k)
        records << QStringList{newBudget, current.value.spentToDate,
                               single(adjusted + budget * (k - latestMonth))};
    if (StoreFailure error =
            recordFile(m_path).writeRange(budgetRecordNumber(category, latestMonth), records))
        return {0, error};
    return {adjusted, {}};
}

StoreFailure MonthlyBudgetFile::storeMonth(int category, int monthIndex, const QString &monthBudget,
                                          double previousSpent, double monthTotal,
                                          double monthBalance, double budget) const
{
    if (!validBudgetCategory(category) || monthIndex < 0 || monthIndex > 11)
        return noBudgetRecord(m_path, category, monthIndex + 1);
    const QString spent = single(previousSpent + monthTotal);
    QList<QStringList> records;
    for (int j = monthIndex; j <= 11; ++j)
        records << QStringList{monthBudget, spent, single(monthBalance + (j - monthIndex) * budget)};
    return recordFile(m_path).writeRange(budgetRecordNumber(category, monthIndex + 1), records);
}
