#pragma once

#include "core/store/GridText.h"
#include "core/store/StoreResult.h"

#include <QString>

class DataFolder;

// A scrambled grid text kept in a line file: the category files 12exp.dat (categories
// 1-25) and 13exp.dat (26-50), and the income file 17exp.dat. Only the first 600
// characters of a grid text are stored.
class CategoryFile
{
public:
    static constexpr int Limit = 600;
    static constexpr int BudgetRows = 25; // rows of a category grid that carry a budget
    static QString firstGridFileName() { return QStringLiteral("12exp.dat"); }
    static QString secondGridFileName() { return QStringLiteral("13exp.dat"); }
    static QString incomeFileName() { return QStringLiteral("17exp.dat"); }

    explicit CategoryFile(QString path);
    const QString &path() const { return m_path; }

    // Whether a grid text is stored whole (at most 600 characters).
    static bool fits(const QString &gridText);

    // Scrambles the first 600 characters and writes them as a line file.
    StoreFailure saveCategoryText(const QString &gridText) const;

    // Reads the file whole, unscrambles its first 600 characters and splits them into
    // rows (LineFile::splitStoredText): a stored text shorter than 600 characters comes
    // back with one empty row after the stored rows. A missing file gives
    // StoreError::Kind::Missing. The folder is no longer used.
    StoreResult<GridText::Rows> loadCategoryRows(const DataFolder &scratch) const;

    // Why the file as it stands is damaged (see DamagedFiles::damage); empty when it is
    // sound or cannot be read.
    QString damage() const;

    // The sum of the parsed budget cells (column 1) of rows 1 to 25 of both grids.
    static double assignedBudget(const GridText::Rows &firstGrid, const GridText::Rows &secondGrid);

private:
    QString m_path;
};
