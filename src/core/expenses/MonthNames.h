#pragma once

#include <QString>

// English month names by month index (0 = January .. 11 = December); empty outside.
namespace MonthNames {
QString shortName(int monthIndex); // "Jan" .. "Dec", the captions of the month buttons
QString fullName(int monthIndex);  // "January" .. "December"
} // namespace MonthNames
