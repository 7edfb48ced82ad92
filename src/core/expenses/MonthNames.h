#pragma once

#include <QString>

// English month names by month index (0 = January .. 11 = December); empty outside.
namespace MonthNames {
QString shortName(int monthIndex); // "Jan" .. "Dec", the captions of the month buttons
QString fullName(int monthIndex);  // "January" .. "December"
// The accessible name of a month button: its caption, which is what a user of speech
// control says, with the full name a screen reader reads ("Jan (January)", "May").
QString buttonName(int monthIndex);
} // namespace MonthNames
