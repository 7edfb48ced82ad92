#pragma once

#include <QString>

#include <optional>

// Amounts as banks write them, read into whole cents; nothing is guessed.
namespace StatementAmount {

enum class DecimalMark { Point, Comma };

// The largest amount in size that an expense sheet holds (9999999.99), in cents.
constexpr qint64 LimitCents = 999999999;

// Reads "-1,234.56", "1234.5", "+12", "(12.50)" (in parentheses: negative) or, with
// the comma as decimal mark, "-1.234,56". Blanks around the number and a sign after it
// ("12.50-") are allowed; thousands marks must stand every three digits. At most two
// decimals. Gives nothing when the text is anything else or larger than LimitCents.
std::optional<qint64> parse(const QString &text, DecimalMark mark);

// A QIF or OFX amount: the decimal mark is the point, unless the text has no point and
// ends in a comma and one or two digits ("12,50").
std::optional<qint64> parseEither(const QString &text);

// An OFX amount as the standard allows it: a sign, leading zeros, the point or the
// comma as decimal mark and any number of decimals ("+00000000000115.8331", "-.5",
// "12,5"); no thousands marks. More than two decimals are rounded to the cent half away
// from zero, and `exact` then holds the amount in full in the program's form
// ("115.8331"); it is empty when nothing was rounded.
struct Rounded
{
    qint64 cents = 0;
    QString exact;
};
std::optional<Rounded> parseOfx(const QString &text);

// The program's "0.00" form of an amount in cents: 1234 -> "12.34", -5 -> "-0.05".
QString text(qint64 cents);

} // namespace StatementAmount
