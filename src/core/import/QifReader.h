#pragma once

#include "core/import/Statement.h"

#include <QByteArray>

// Reads the bank and credit-card records of a QIF file (!Type:Bank, !Type:CCard):
// D date, T or U amount, P payee, M memo, N number, ^ end of record. The other fields
// are passed over. A record without a date, amount or payee, or with one that does not
// read, is a problem of its line; a file that holds no such records is an error.
namespace QifReader {

Statement read(const QByteArray &bytes, const QString &fileName);

} // namespace QifReader
