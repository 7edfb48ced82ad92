// Any bytes as a bank's CSV file: sniffed, split, mapped as guessed, and read with
// every date form and decimal mark.
#include "core/import/CsvMapping.h"

#include "StatementCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const CsvTable table = CsvTable::read(bytes, QStringLiteral("fuzz.csv"));
    if (table.rows.size() != table.lines.size())
        std::abort();
    if (!table.error.isEmpty())
        return 0;
    CsvMapping mapping = CsvMapping::guess(table);
    if (CsvMapping::fromText(mapping.toText()).value_or(CsvMapping()).toText() != mapping.toText())
        std::abort();
    if (mapping.incomplete(table.columnCount()).isEmpty())
        checkStatement(mapping.apply(table));
    // Any columns the user might choose, in range or not.
    const int columns = table.columnCount();
    mapping.dateColumn = 0;
    mapping.payeeColumn = columns > 1 ? 1 : 0;
    mapping.amountColumn = -1;
    mapping.debitColumn = columns - 1;
    mapping.creditColumn = columns;
    for (auto form : {StatementDate::Form::DayMonthYear, StatementDate::Form::MonthDayYear,
                      StatementDate::Form::YearMonthDay})
        for (auto mark : {StatementAmount::DecimalMark::Point, StatementAmount::DecimalMark::Comma}) {
            mapping.dateForm = form;
            mapping.decimalMark = mark;
            checkStatement(mapping.apply(table));
        }
    return 0;
}
