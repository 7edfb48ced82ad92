/*
 * Maps a month index and category onto a record of that month's file and converts between the
 * scrambled stored record and grid rows, with RecordFile doing the fixed-length reads and writes.
 * Indexes are checked before any file is touched; openMonthFile and resetMonthFiles work on whole
 * files instead.
 */
#include "core/store/MonthExpenseFiles.h"

#include "core/store/FileBytes.h"
#include "core/store/LineFile.h"
#include "core/store/RecordFile.h"
#include "core/store/Scrambler.h"

namespace {

bool validMonth(int monthIndex)
{
    return monthIndex >= 0 && monthIndex <= 11;
}

bool validCategory(int category)
{
    return category >= 1 && category <= MonthExpenseFiles::Categories;
}

StoreError outOfRange(const QString &path, int monthIndex, int category)
{
    return StoreError::failed(path, QStringLiteral("there is no record for month %1, category %2.")
                                        .arg(monthIndex)
                                        .arg(category));
}

} // namespace

MonthExpenseFiles::MonthExpenseFiles(DataFolder folder)
    : m_folder(std::move(folder))
    , m_directory(m_folder.path(QStringLiteral("Entries")))
{
}

MonthExpenseFiles::MonthExpenseFiles(DataFolder folder, QString directory)
    : m_folder(std::move(folder))
    , m_directory(std::move(directory))
{
}

QString MonthExpenseFiles::monthFileName(int monthIndex)
{
    return QString::number(monthIndex) + QStringLiteral("exp.dat");
}

QString MonthExpenseFiles::monthFilePath(int monthIndex) const
{
    return m_directory + QLatin1Char('/') + monthFileName(monthIndex);
}

bool MonthExpenseFiles::fits(const QString &gridText)
{
    return gridText.size() <= RecordLength;
}

StoreResult<GridText::Rows> MonthExpenseFiles::readMonthRecord(int monthIndex, int category) const
{
    const QString path = monthFilePath(monthIndex);
    // The path is built first so that a refusal names a file; month index 12 would name 12exp.dat,
    // which is never opened.
    if (!validMonth(monthIndex) || !validCategory(category))
        return {{}, outOfRange(path, monthIndex, category)};
    const StoreResult<QString> record = RecordFile(path, RecordLength).read(category);
    if (!record.ok())
        return {{}, record.error};
    // Each line becomes a row; a line without a TAB becomes a one-cell row, which the padding loop
    // below does not widen.
    GridText::Rows rows = GridText::rowsFromLines(
        LineFile::splitStoredText(Scrambler::unscrambleText(record.value, ScrambleLimit)));
    // Example: a record giving 12 rows gets 48 rows of two empty cells appended; one giving 70
    // rows keeps all 70.
    while (rows.size() < MinimumRows)
        rows << QStringList{QString(), QString()};
    return {rows, {}};
}

StoreFailure MonthExpenseFiles::writeMonthRecord(int monthIndex, int category, const QString &gridText) const
{
    const QString path = monthFilePath(monthIndex);
    if (!validMonth(monthIndex) || !validCategory(category))
        return outOfRange(path, monthIndex, category);
    // The single-field RecordFile lays the scrambled text out at 1980 characters, cutting a longer
    // one and padding a shorter one with blanks.
    return RecordFile(path, RecordLength)
        .write(category, {Scrambler::scrambleText(gridText, ScrambleLimit)});
}

StoreFailure MonthExpenseFiles::openMonthFile(int monthIndex) const
{
    const QString path = monthFilePath(monthIndex);
    if (!validMonth(monthIndex))
        return outOfRange(path, monthIndex, 1);
    // The template is read through m_folder.system, not m_directory, so an instance built on a
    // records directory still copies the data folder's template.
    const StoreResult<QByteArray> bytes = FileBytes::readFile(m_folder.system(templateFileName()));
    if (!bytes.ok())
        return bytes.error;
    return FileBytes::replaceFile(path, bytes.value);
}

StoreFailure MonthExpenseFiles::resetMonthFiles() const
{
    // Stops at the first month that cannot be emptied and returns its error; the months before it
    // are already empty by then.
    for (int m = 0; m <= 11; ++m)
        if (StoreFailure error = FileBytes::replaceFile(monthFilePath(m), QByteArray()))
            return error;
    return {};
}
