#pragma once

#include "core/import/Statement.h"

#include <QList>

// What tells a transaction in any later import, from the same file or an overlapping
// statement: the bank's own id (OFX FITID) with the account; otherwise the account,
// date, amount and payee, counted so that two like transactions on one day (two
// coffees) are two. The id is a hash of that, 40 hexadecimal digits.
namespace TransactionId {

// Sets `id` of every transaction.
void assign(QList<StatementTransaction> &transactions);

} // namespace TransactionId
