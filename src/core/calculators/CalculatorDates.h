#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The dates the calculators show.
namespace CalculatorDates {

// The Loan's first due date, one calendar month after today, as "mm/dd/yy".
QString firstDueDateText(QDate today);

// Reads a "mm/dd/yy" text back; the two-digit year is taken in the century that puts
// it nearest to today. Invalid date when the text is not of that form.
QDate readDueDate(const QString &text, QDate today);

// The date n calendar months later (n rounded to a whole number); a day missing in
// the target month becomes that month's last day. Empty when the date is invalid or
// the result falls outside the years 1 to 9999.
std::optional<QDate> plusMonths(QDate date, double months);

// A date as the system's short date text.
QString dateText(QDate date, const QLocale &locale);

} // namespace CalculatorDates
