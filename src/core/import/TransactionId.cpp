/*
 * Gives each statement transaction an id: a SHA-1 hex digest of a key built from its bank id, or
 * from its row fields when it has none, with how often that key has occurred so far appended.
 */
#include "core/import/TransactionId.h"

#include <QCryptographicHash>
#include <QHash>

namespace TransactionId {

void assign(QList<StatementTransaction> &transactions)
{
    // The unit separator joins the fields, keeping one field's text from running into the next.
    const QChar unit(0x1F);
    QHash<QString, int> seen;
    for (StatementTransaction &t : transactions) {
        QString key = t.fitId.isEmpty()
                          ? QStringList{QStringLiteral("row"), t.account, t.date.toString(Qt::ISODate),
                                        QString::number(t.cents), t.payee.toLower()}
                                .join(unit)
                          : QStringList{QStringLiteral("fitid"), t.account, t.fitId}.join(unit);
        // Counting starts at 1 and follows list order: two like coffees on one day get keys ending
        // in 1 and 2, so their hashes differ.
        const int occurrence = ++seen[key];
        key += unit + QString::number(occurrence);
        t.id = QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
    }
}

} // namespace TransactionId
