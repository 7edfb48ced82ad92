/*
 * Stores one scrambled grid text per file and reads it back. Saving scrambles at most Limit
 * characters and writes them as a line file. Loading reads the whole text, unscrambles it and
 * splits it into rows. The damage check passes the file's bare name and bytes to DamagedFiles, and
 * assignedBudget sums the budget cells of both category grids.
 */
#include "core/store/CategoryFile.h"

#include "core/store/Amount.h"
#include "core/store/DamagedFiles.h"
#include "core/store/FileBytes.h"
#include "core/store/LineFile.h"
#include "core/store/Scrambler.h"

#include <QFileInfo>

#include <algorithm>

CategoryFile::CategoryFile(QString path)
    : m_path(std::move(path))
{
}

bool CategoryFile::fits(const QString &gridText)
{
    return gridText.size() <= Limit;
}

StoreFailure CategoryFile::saveCategoryText(const QString &gridText) const
{
    return LineFile::writeLineFile(m_path, Scrambler::scrambleText(gridText, Limit));
}

StoreResult<GridText::Rows> CategoryFile::loadCategoryRows(const DataFolder &) const
{
    const StoreResult<QString> stored = LineFile::readWholeText(m_path);
    if (!stored.ok())
        return {{}, stored.error};
    return {GridText::rowsFromLines(LineFile::splitStoredText(Scrambler::unscrambleText(stored.value, Limit))),
            {}};
}

QString CategoryFile::damage() const
{
    const StoreResult<QByteArray> bytes = FileBytes::readFile(m_path);
    // A file that cannot be read gives an empty text, the same answer as a sound file.
    return bytes.ok() ? DamagedFiles::damage(QFileInfo(m_path).fileName(), bytes.value) : QString();
}

double CategoryFile::assignedBudget(const GridText::Rows &firstGrid, const GridText::Rows &secondGrid)
{
    double total = 0;
    for (const GridText::Rows *grid : {&firstGrid, &secondGrid}) {
        // Only the first BudgetRows rows carry a budget, and a shorter grid is read only as far as
        // it goes, so a grid of 10 rows adds 10 cells and a grid of 40 adds 25.
        const int rows = std::min<int>(BudgetRows, int(grid->size()));
        for (int r = 0; r < rows; ++r)
            total += parseAmount(grid->at(r).value(1));
    }
    return total;
}
