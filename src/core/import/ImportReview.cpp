#include "core/import/ImportReview.h"

#include "core/expenses/MonthNames.h"
#include "core/import/TransactionId.h"

ImportReview::ImportReview(QList<StatementTransaction> transactions, const ImportContext &context)
    : m_context(context)
{
    TransactionId::assign(transactions);
    for (const StatementTransaction &t : transactions) {
        Row row;
        row.transaction = t;
        row.category = context.suggestedCategory(t.payee);
        if (context.imported.contains(t.id))
            row.reason = Reason::Imported;
        else if (t.cents >= 0)
            row.reason = Reason::Credit;
        else if (context.latestMonth == 0 || t.date.year() != context.year || t.date.month() != context.latestMonth)
            row.reason = Reason::OtherMonth;
        row.ticked = row.reason == Reason::None && row.category != 0;
        m_rows << row;
    }
}

QString ImportReview::reasonText(int row) const
{
    const Row &r = m_rows.at(row);
    switch (r.reason) {
    case Reason::Credit:
        return QStringLiteral("Money coming in");
    case Reason::OtherMonth:
        return m_context.latestMonth == 0
                   ? QStringLiteral("No month is open for entries")
                   : QStringLiteral("Not in %1").arg(MonthNames::fullName(m_context.latestMonth - 1));
    case Reason::Imported:
        return QStringLiteral("Imported before");
    case Reason::None:
        break;
    }
    return r.category == 0 ? QStringLiteral("Choose a category") : QString();
}

bool ImportReview::setCategory(int row, int category)
{
    if (row < 0 || row >= m_rows.size() || (category != 0 && !m_context.canTake(category)))
        return false;
    const auto give = [category](Row &r) {
        r.category = category;
        if (r.reason == Reason::None)
            r.ticked = category != 0;
    };
    give(m_rows[row]);
    // The payee's other rows that have none yet go with it.
    const QString payee = m_rows[row].transaction.payee.toLower();
    for (Row &other : m_rows)
        if (other.category == 0 && other.transaction.payee.toLower() == payee)
            give(other);
    return true;
}

bool ImportReview::setTicked(int row, bool ticked)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    Row &r = m_rows[row];
    if (r.reason != Reason::None || r.category == 0)
        return false;
    r.ticked = ticked;
    return true;
}

int ImportReview::tickedCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &r) { return r.ticked; }));
}
