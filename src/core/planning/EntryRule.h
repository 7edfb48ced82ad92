#pragma once

#include <QString>

// What a sheet stores when the user confirms an amount.
namespace EntryRule {

// The largest amount a sheet takes, in size: a budget's text must fit the 10-character
// fields of the monthly budget file ("9999999.99"). Sums of such amounts that a file
// cannot hold are refused by the write that would store them (MonthlyBudgetFile).
constexpr double AmountLimit = 9999999.99;

// A confirmed amount: the text for the cell, or why it is refused.
struct Entry
{
    QString text;    // the amount in form "0.00"; empty for an empty entry
    double value = 0;
    QString refusal; // the message for the user, empty when the entry is taken

    bool taken() const { return refusal.isEmpty(); }
};

// The "0.00" entry rule. A text that reads as one number as a whole (blanks around it, a
// sign, the thousands separators and the decimal point of the user's locale, or else
// those of the C locale, an exponent) becomes that number in form "0.00"; a text of
// blanks only is an empty entry that counts 0. Anything else is refused and never
// stored: text that is no number as a whole ("NaN", "inf", "&H1F", "12abc", and "12,50"
// where the decimal point is '.'), and a number that is beyond AmountLimit once written
// with two decimals.
Entry confirm(const QString &typed);

} // namespace EntryRule
