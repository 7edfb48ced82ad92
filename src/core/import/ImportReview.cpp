/*
 * Builds the review rows from a statement and keeps their categories and ticks as the user edits
 * them. The constructor assigns ids, suggests categories and sets reasons. markHeld then matches
 * spending against the open month's items, and only after that are the remaining rows marked
 * Unchecked and ticked by default. open, setCategory and setTicked together keep every ticked row
 * with a category.
 */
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
        // An id imported before wins over money coming in, which wins over another month. A zero
        // amount counts as money coming in.
        if (context.imported.contains(t.id))
            row.reason = Reason::Imported;
        else if (t.cents >= 0)
            row.reason = Reason::Credit;
        else if (!context.inOpenMonth(t.date))
            row.reason = Reason::OtherMonth;
        m_rows << row;
    }
    // Matching comes before Unchecked, so a row the month already holds says so even when the ids
    // could not be read.
    markHeld();
    for (Row &row : m_rows) {
        if (row.reason == Reason::None && !context.idsKnown)
            row.reason = Reason::Unchecked;
        row.ticked = row.reason == Reason::None && row.category != 0;
    }
}

// Each item of the open month stands for one payment: first for a row imported before
// (its own item, most likely), then for the first other row of its amount and payee,
// in the row's category where that holds one. Two equal payments against one item
// leave the second one open.
void ImportReview::markHeld()
{
    QList<ImportContext::HeldItem> items = m_context.monthItems;
    const auto take = [&items](const Row &row) -> std::optional<ImportContext::HeldItem> {
        const QString key = ImportContext::itemKey(row.transaction.payee);
        int found = -1;
        for (int i = 0; i < items.size(); ++i) {
            const ImportContext::HeldItem &item = items[i];
            // Items hold spending as positive cents, so a payment of -450 matches an item of 450
            // with the same key.
            if (item.cents != -row.transaction.cents || item.key != key)
                continue;
            // The first match is kept until one in the row's own category turns up, which ends the
            // search.
            if (found < 0 || item.category == row.category)
                found = i;
            if (item.category == row.category)
                break;
        }
        if (found < 0)
            return std::nullopt;
        return items.takeAt(found);
    };
    for (const Row &row : m_rows)
        if (row.reason == Reason::Imported && row.transaction.cents < 0 && m_context.inOpenMonth(row.transaction.date))
            take(row);
    for (Row &row : m_rows) {
        if (row.reason != Reason::None)
            continue;
        // Example: two "Cafe" rows of -450 against one "cafe" item of 450. The first becomes
        // AlreadyHeld, and the second stays None.
        if (const std::optional<ImportContext::HeldItem> held = take(row)) {
            row.heldIn = held->category;
            row.reason = held->repeating ? Reason::Repeating : Reason::AlreadyHeld;
        }
    }
}

QString ImportReview::reasonText(int row) const
{
    const Row &r = m_rows.at(row);
    switch (r.reason) {
    case Reason::Credit:
        return QStringLiteral("Money coming in");
    case Reason::OtherMonth:
        // With no month open, every spending row is OtherMonth, hence the second text.
        return m_context.latestMonth == 0
                   ? QStringLiteral("No month is open for entries")
                   : QStringLiteral("Not in %1").arg(MonthNames::fullName(m_context.latestMonth - 1));
    case Reason::Imported:
        return QStringLiteral("Imported before");
    case Reason::AlreadyHeld:
        return QStringLiteral("Already in %1, %2")
            .arg(m_context.name(r.heldIn), MonthNames::fullName(m_context.latestMonth - 1));
    case Reason::Repeating:
        return QStringLiteral("Entered as a repeating item");
    case Reason::Unchecked:
        return QStringLiteral("Could not check whether it was imported before");
    case Reason::None:
        break;
    }
    return r.category == 0 ? QStringLiteral("Choose a category") : QString();
}

bool ImportReview::open(int row) const
{
    const Reason reason = m_rows.at(row).reason;
    return reason == Reason::None || reason == Reason::AlreadyHeld || reason == Reason::Repeating
           || reason == Reason::Unchecked;
}

bool ImportReview::setCategory(int row, int category)
{
    if (row < 0 || row >= m_rows.size() || (category != 0 && !m_context.canTake(category)))
        return false;
    // Only a row ticked as a matter of course is ticked with its category; every row
    // is unticked without one.
    const auto give = [category](Row &r) {
        r.category = category;
        if (r.reason == Reason::None || category == 0)
            r.ticked = r.reason == Reason::None && category != 0;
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
    if (!open(row) || r.category == 0)
        return false;
    r.ticked = ticked;
    return true;
}

int ImportReview::tickedCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &r) { return r.ticked; }));
}
