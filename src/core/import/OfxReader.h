#pragma once

#include "core/import/Statement.h"

#include <QByteArray>
#include <QString>

// Reads the transactions of an OFX 1.x (SGML), OFX 2.x (XML) or QFX statement through
// libofx. libofx reads an amount or a date it cannot make out as 0 or as the present
// moment; so each transaction's own DTPOSTED and TRNAMT texts are checked as well, and
// one that does not read is a problem of its line, never a guess. An amount with more
// than two decimals is rounded to the cent (StatementAmount::parseOfx); a transaction
// with an empty or no FITID is told by its date, amount and payee. Investment
// transactions (<INVTRAN>: trades, dividends) are no spending: they are counted, not
// read. A file that does not start as OFX, or ends before its closing </OFX>, is an
// error.
namespace OfxReader {

// `bytes` are the file's at `path`, which libofx reads once more.
Statement read(const QByteArray &bytes, const QString &path, const QString &fileName);

} // namespace OfxReader
