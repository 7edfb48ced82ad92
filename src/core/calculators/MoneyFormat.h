#pragma once

#include <QString>

// The calculators' money display: the value at 15 significant digits, rounded to two
// decimals (halves away from zero); no leading zero, no thousands separator, the point
// always written, trailing zeros of the decimals dropped.
// 1234.5 -> "1234.5", 1234 -> "1234.", 0.256 -> ".26", -12.5 -> "-12.5", 0 -> ".".
// The value must be finite.
QString formatMoney(double value);
