#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// Dates as banks write them.
namespace StatementDate {

// The order of day, month and year in a CSV column. Day, month and year are separated
// by '.', '/' or '-'; a two-digit year is of the 2000s.
enum class Form { DayMonthYear, MonthDayYear, YearMonthDay };

// "DD.MM.YYYY", "MM/DD/YYYY", "YYYY-MM-DD": the form as the mapping step names it.
QString formName(Form form);

// The date in `text` read in `form`; invalid when it is not a date of that form.
QDate parse(const QString &text, Form form);

// The order of day and month in a QIF file's slashed dates.
enum class DayOrder { MonthFirst, DayFirst };

// A QIF date: "3/ 2'26" and "03/02'26" (after the apostrophe the year of the 2000s),
// "3/2/26" and "03/02/2026" (a two-digit year before 70 is of the 2000s, from 70 on of
// the 1900s), all of them in `order`; "02.03.2026" (day first) and "2026-03-02".
QDate parseQif(const QString &text, DayOrder order = DayOrder::MonthFirst);

// The order of a QIF file's dates, as the file as a whole tells it: day first when a
// slashed date's first number is above 12 and none's second is, month first when a
// second number is above 12 (also when both are: the form of the QIF standard, whose
// dates that do not read then are the problems of their lines). Nothing when no date
// tells and one would read differently in the two orders: `undecided` is then set to
// the first such date's text.
std::optional<DayOrder> qifOrder(const QStringList &dates, QString *undecided);

} // namespace StatementDate
