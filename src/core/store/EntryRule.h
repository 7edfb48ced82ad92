#pragma once

#include <QString>

// What a sheet stores when the user confirms an amount.
namespace EntryRule {

// The value of a text that reads as one number as a whole: blanks around it, a sign,
// the thousands separators and the decimal point of the user's locale, or else those
// of the C locale. Nothing when the text holds anything else or is empty.
bool readsAsNumber(const QString &typed, double *value = nullptr);

// The "0.00" entry rule: a text that reads as a number becomes that number in form
// "0.00"; any other text, the empty one included, stays exactly as typed.
QString confirmedAmount(const QString &typed);

// The largest amount a sheet takes: a budget's text must fit the 10-character fields of
// the monthly budget file ("9999999.99"), and no figure may grow past what the sums
// can hold.
constexpr double AmountLimit = 9999999.99;

// Whether a confirmed amount stays within the limit; text without a number counts 0.
bool withinLimit(const QString &typed);

// The message for an amount beyond the limit.
QString beyondLimitText();

} // namespace EntryRule
