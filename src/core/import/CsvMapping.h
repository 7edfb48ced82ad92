#pragma once

#include "core/import/CsvTable.h"
#include "core/import/Statement.h"
#include "core/import/StatementAmount.h"
#include "core/import/StatementDate.h"

#include <QString>

// Which column of a bank's CSV file holds what, as the user confirms it in the mapping
// step. Columns count from 0; -1 is none.
struct CsvMapping
{
    bool headerRow = true; // the first row names the columns
    int dateColumn = -1;
    int payeeColumn = -1;
    int amountColumn = -1; // one signed amount; or, when -1, the two below
    int debitColumn = -1;  // money going out, written without sign
    int creditColumn = -1; // money coming in
    StatementDate::Form dateForm = StatementDate::Form::DayMonthYear;
    StatementAmount::DecimalMark decimalMark = StatementAmount::DecimalMark::Point;

    // A first guess from the header's names and the first rows' texts.
    static CsvMapping guess(const CsvTable &table);

    // Why the mapping cannot read a table of `columns` columns ("Choose the column of
    // the date."); empty when it can.
    QString incomplete(int columns) const;

    // The table's rows read with this mapping; a row whose date or amount does not
    // read, or that lacks a field, is a problem of its line.
    Statement apply(const CsvTable &table) const;

    // One line of text and back, for the mapping memory; fromText gives nothing for a
    // text it did not write.
    QString toText() const;
    static std::optional<CsvMapping> fromText(const QString &text);

    bool operator==(const CsvMapping &other) const;
};
