#pragma once

#include <QString>

// The text forms in which amounts are written into files and labels.
enum class AmountForm {
    TwoDecimals,       // "0.00": 150 -> "150.00", 0.5 -> "0.50", -12.345 -> "-12.35"
    PointTwoDecimals,  // ".00": 0.5 -> ".50", 0 -> ".00", 150 -> "150.00"
    ThreeDecimals,     // "0.000": 0.1254 -> "0.125"
    BlankSignedSingle, // value rounded to float, at most 7 significant digits: 150 -> " 150", 0.25 -> " .25"
    BlankSignedDouble, // at most 15 significant digits: -37.5 -> "-37.5"
    PlainSingle,       // as BlankSignedSingle without the leading blank, 0 before the point: "0.25"
    PlainDouble,       // as BlankSignedDouble without the leading blank, 0 before the point: "-3"
};

// Reads the number at the start of a text; the one reading rule of the whole program.
// Blanks, TABs and LFs are ignored wherever they stand. Taken are an optional sign,
// digits with at most one '.', and an optional exponent (E or D, optional sign,
// digits); or an unsigned integer in hexadecimal or octal after &H or &O (either
// case). Reading stops at the first other character; a text without a number is 0
// ("12abc" -> 12, "1,500" -> 1, "$20" -> 0). A value too large for a double gives
// +/-infinity, one too small gives 0; nothing throws.
double parseAmount(const QString &text);

// Writes a value in one of the forms above. Fixed forms round half away from zero on
// the shortest decimal text of the value (2.675 -> "2.68"). Exponent forms follow
// C's %G: "1.234568E+08", " 1E-05". Infinity and NaN are written "inf", "-inf",
// "nan" (blank-signed forms with their leading blank); they read back as 0.
QString formatAmount(double value, AmountForm form);

// The single-precision value of a double, rounded to nearest; beyond the float range
// it is +/-infinity.
float toSingle(double value);
