#pragma once

#include "core/store/DataFolder.h"
#include "core/store/GridText.h"
#include "core/store/StoreResult.h"

#include <QString>

// The twelve month expense files 0exp.dat (January) .. 11exp.dat (December): records
// of 1980 characters, record c holding category c's expense grid text, scrambled and
// blank-padded. The template System/21exp.dat has the same layout.
class MonthExpenseFiles
{
public:
    static constexpr int RecordLength = 1980;
    static constexpr int ScrambleLimit = 4000;
    static constexpr int MinimumRows = 60; // rows a month record gives at least
    static constexpr int Categories = 50;
    static QString templateFileName() { return QStringLiteral("21exp.dat"); }

    // The files in Entries of the data folder.
    explicit MonthExpenseFiles(DataFolder folder);
    // The files in a records directory.
    MonthExpenseFiles(DataFolder folder, QString directory);

    // "m" + "exp.dat", m plain decimal.
    static QString monthFileName(int monthIndex);
    QString monthFilePath(int monthIndex) const;

    // Whether a grid text is stored whole (at most 1980 characters).
    static bool fits(const QString &gridText);

    // The rows of a category's month: the record unscrambled and split into lines
    // (LineFile::splitStoredText); the blank padding stays at the end of the last row.
    // A record that yields fewer than 60 rows is completed with empty rows.
    StoreResult<GridText::Rows> readMonthRecord(int monthIndex, int category) const;

    // Scrambles the grid text and writes it, cut or blank-padded to 1980, as record
    // `category`; the other records stay as they are.
    StoreFailure writeMonthRecord(int monthIndex, int category, const QString &gridText) const;

    // Copies the template over the month's file, replacing it.
    StoreFailure openMonthFile(int monthIndex) const;

    // Makes all twelve month files empty (0 bytes).
    StoreFailure resetMonthFiles() const;

private:
    DataFolder m_folder;
    QString m_directory;
};
