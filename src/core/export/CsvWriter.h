#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Comma-separated text as spreadsheets read it without help: a header row, one record
// per line ended by CR LF, a field quoted when it holds a comma, a quote, a CR or an
// LF (or starts or ends with a blank), quotes inside a quoted field doubled; UTF-8.
// A text field that begins with =, +, -, @, a TAB or a CR gets an apostrophe before it,
// so a spreadsheet shows it as text instead of running it as a formula; numbers as the
// program writes them ("-3.25", "-24.6") stay as they are.
namespace CsvWriter {

QString field(const QString &text);
QString record(const QStringList &fields);
QByteArray document(const QStringList &header, const QVector<QStringList> &records);

// An amount as shown in a window or printout ("150", " 20.5", "-3.25") as a plain
// number with a point and two decimals ("150.00", "20.50", "-3.25").
QString amount(const QString &shown);

} // namespace CsvWriter
