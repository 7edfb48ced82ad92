#pragma once

#include "core/import/CsvTable.h"
#include "core/import/Statement.h"
#include "core/import/StatementDate.h"

#include <QString>

// A statement file as the user picked it: its kind by the name's ending, its size
// checked before it is read.
namespace StatementFile {

enum class Kind { Ofx, Qif, Csv, Unknown };

// The largest file the import reads; a month of a busy account is a few hundred KB.
constexpr qint64 SizeLimit = 16 * 1024 * 1024;

// .ofx and .qfx, .qif, .csv (either case).
Kind kind(const QString &path);

// The file dialog's filter: "Statements (*.ofx *.qfx *.qif *.csv)".
QString dialogFilter();

// An OFX, QFX or QIF file read whole; `error` names the file for one that cannot be.
// A QIF file's slashed dates are read in `order`, or as the file tells (QifReader).
Statement read(const QString &path, std::optional<StatementDate::DayOrder> order = std::nullopt);

// A CSV file as a table, for the mapping step; `error` as above.
CsvTable readTable(const QString &path);

} // namespace StatementFile
