/*
 * Turns grid rows into TAB/CR text and lines back into rows; emptyRows reuses gridText.
 */
#include "core/store/GridText.h"

namespace GridText {

QString gridText(const Rows &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    // cells is a copy, so the padding never alters the caller's rows.
    for (QStringList cells : rows) {
        while (cells.size() < 2)
            cells << QString();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

Rows rowsFromLines(const QStringList &lines)
{
    Rows rows;
    rows.reserve(lines.size());
    // A lone TAB gives two empty cells; an empty line gives only one.
    for (const QString &line : lines)
        rows << line.split(QLatin1Char('\t'));
    return rows;
}

QString emptyRows(int count)
{
    return gridText(Rows(count));
}

} // namespace GridText
