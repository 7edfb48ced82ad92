#pragma once

#include "core/import/Statement.h"
#include "core/import/StatementDate.h"

#include <QByteArray>

#include <optional>

// Reads the bank and credit-card records of a QIF file (!Type:Bank, !Type:CCard):
// D date, T or U amount, P payee, M memo, N number, ^ end of record. The other fields
// are passed over. A record without a date, amount or payee, or with one that does not
// read, is a problem of its line; a file that holds no such records is an error. The
// records of investment accounts (!Type:Invst) are counted, not read.
namespace QifReader {

// Slashed dates are read in `order`; without one, in the order the file's dates tell
// (StatementDate::qifOrder), month first while they do not (`undecidedDate` is set).
Statement read(const QByteArray &bytes, const QString &fileName,
               std::optional<StatementDate::DayOrder> order = std::nullopt);

} // namespace QifReader
