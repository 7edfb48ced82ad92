/*
 * Drops the trailing rows with no text before turning the grid into text, and asks CategoryFile
 * whether that shorter text fits.
 */
#include "core/store/UserGridText.h"

#include "core/store/CategoryFile.h"

#include <algorithm>

namespace UserGridText {

QString text(const GridText::Rows &rows)
{
    const auto holdsText = [](const QStringList &cells) {
        return std::any_of(cells.begin(), cells.end(), [](const QString &cell) { return !cell.isEmpty(); });
    };
    const auto last = std::find_if(rows.rbegin(), rows.rend(), holdsText);
    // rend() - last counts the rows kept: rows "a", "", "b", "", "" keep 3, and an all-empty grid
    // keeps 0.
    return GridText::gridText(rows.mid(0, int(rows.rend() - last)));
}

bool fits(const GridText::Rows &rows)
{
    return CategoryFile::fits(text(rows));
}

} // namespace UserGridText
