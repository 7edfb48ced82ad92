#pragma once

#include <QDate>
#include <QString>

// Dates as banks write them.
namespace StatementDate {

// The order of day, month and year in a CSV column. Day, month and year are separated
// by '.', '/' or '-'; a two-digit year is of the 2000s.
enum class Form { DayMonthYear, MonthDayYear, YearMonthDay };

// "DD.MM.YYYY", "MM/DD/YYYY", "YYYY-MM-DD": the form as the mapping step names it.
QString formName(Form form);

// The date in `text` read in `form`; invalid when it is not a date of that form.
QDate parse(const QString &text, Form form);

// A QIF date: "3/ 2'26" and "03/02'26" (month first; after the apostrophe the year of
// the 2000s), "3/2/26" and "03/02/2026" (month first; a two-digit year before 70 is of
// the 2000s, from 70 on of the 1900s), "02.03.2026" (day first) and "2026-03-02".
QDate parseQif(const QString &text);

} // namespace StatementDate
