#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text form of a two-column grid: cells joined by TAB, rows by CR, nothing after
// the last row. An empty row is a lone TAB.
namespace GridText {

using Rows = QList<QStringList>;

// Rows to text; each row gives its cells joined by TAB (a row of fewer than two cells
// is completed with empty cells, so an empty row is a lone TAB).
QString gridText(const Rows &rows);

// Lines back to rows, each line cut into its cells at the TABs.
Rows rowsFromLines(const QStringList &lines);

// The text of `count` empty rows: count TABs joined by count - 1 CRs.
QString emptyRows(int count);

} // namespace GridText
