#pragma once

#include "core/store/GridText.h"

#include <QList>
#include <QPair>
#include <QStringList>

// The text of a 61-row, two-column grid (a month's expense grid) with the given rows
// (1-based) filled and every other row empty.
inline QString sparseGridText(const QList<QPair<int, QStringList>> &rows)
{
    GridText::Rows all(61, QStringList{QString(), QString()});
    for (const auto &row : rows)
        all[row.first - 1] = row.second;
    return GridText::gridText(all);
}
