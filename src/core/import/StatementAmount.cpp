/*
 * Reads bank amount texts into signed cents capped at LimitCents. parse takes one fixed decimal
 * mark and strict thousands groups. parseEither picks the mark from the text and calls parse.
 * parseOfx is a separate reader for OFX's wider form, and it rounds extra decimals. text formats
 * cents back into the program's form.
 */
#include "core/import/StatementAmount.h"

#include "core/store/Amount.h"

#include <QStringList>

namespace StatementAmount {

std::optional<qint64> parse(const QString &input, DecimalMark mark)
{
    QString t = input.trimmed();
    bool negative = false;
    // Parentheses, or a trailing minus, mark the amount as negative.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    } else if (t.endsWith(QLatin1Char('-'))) {
        negative = true;
        t.chop(1);
        t = t.trimmed();
    }
    if (!t.isEmpty() && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))) {
        // A sign inside parentheses or before a trailing minus is rejected. For example, "(-5)"
        // gives nothing.
        if (negative)
            return std::nullopt;
        negative = t[0] == QLatin1Char('-');
        t = t.mid(1).trimmed();
    }
    const QChar decimal = mark == DecimalMark::Point ? QLatin1Char('.') : QLatin1Char(',');
    const QChar thousands = mark == DecimalMark::Point ? QLatin1Char(',') : QLatin1Char('.');
    const int point = t.indexOf(decimal);
    const QString whole = point < 0 ? t : t.left(point);
    const QString fraction = point < 0 ? QString() : t.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // More than two decimals are rejected, as is a bare mark such as ".". ".5" is still accepted
    // and gives 50 cents.
    if (fraction.size() > 2 || (point >= 0 && fraction.isEmpty() && whole.isEmpty()))
        return std::nullopt;
    for (const QChar c : fraction)
        if (!c.isDigit() || c.unicode() > 0x7F)
            return std::nullopt;

    // The whole part: digits, or groups of three digits after the first 1-3 ones.
    const QStringList groups = whole.split(thousands);
    // With thousands marks, the first group must have one to three digits and every later group
    // exactly three. "1,234.56" gives 123456, and "12,34" with the point mark gives nothing.
    if (groups.size() > 1 && (groups.first().isEmpty() || groups.first().size() > 3))
        return std::nullopt;
    qint64 units = 0;
    for (int g = 0; g < groups.size(); ++g) {
        const QString &group = groups[g];
        if (g > 0 && group.size() != 3)
            return std::nullopt;
        for (const QChar c : group) {
            if (c.unicode() < '0' || c.unicode() > '9')
                return std::nullopt;
            units = units * 10 + (c.unicode() - '0');
            // The check runs digit by digit, so a very long number stops before `units` can
            // overflow.
            if (units > LimitCents / 100)
                return std::nullopt;
        }
    }
    qint64 cents = units * 100;
    if (!fraction.isEmpty())
        cents += fraction.size() == 1 ? (fraction[0].unicode() - '0') * 10 : fraction.toInt();
    if (cents > LimitCents)
        return std::nullopt;
    return negative ? -cents : cents;
}

std::optional<qint64> parseEither(const QString &input)
{
    const QString t = input.trimmed();
    const int comma = t.lastIndexOf(QLatin1Char(','));
    // The comma is the decimal mark only when there is no point and the comma is followed by one
    // or two characters, the first a digit. "12,50" gives 1250 with the comma mark. "1,234" has
    // three characters after the comma, so the point mark reads it as 123400.
    const bool decimalComma = !t.contains(QLatin1Char('.')) && comma >= 0
                              && (t.size() - comma - 1 == 1 || t.size() - comma - 1 == 2)
                              && t.mid(comma + 1).at(0).isDigit();
    return parse(t, decimalComma ? DecimalMark::Comma : DecimalMark::Point);
}

std::optional<Rounded> parseOfx(const QString &input)
{
    const QString t = input.trimmed();
    int at = 0;
    bool negative = false;
    if (at < t.size() && (t[at] == QLatin1Char('-') || t[at] == QLatin1Char('+')))
        negative = t[at++] == QLatin1Char('-');
    // A zero followed by another digit is skipped, so "000.5" keeps one "0" and "0007" becomes
    // "7".
    while (at < t.size() && t[at] == QLatin1Char('0') && at + 1 < t.size() && t[at + 1].isDigit())
        ++at; // leading zeros
    const auto isDigit = [&t](int i) { return t[i].unicode() >= '0' && t[i].unicode() <= '9'; };
    QString whole, fraction;
    for (; at < t.size() && isDigit(at); ++at)
        whole += t[at];
    if (at < t.size() && (t[at] == QLatin1Char('.') || t[at] == QLatin1Char(','))) {
        for (++at; at < t.size() && isDigit(at); ++at)
            fraction += t[at];
    }
    // The whole text must be consumed. At most nine whole digits are allowed, which keeps the sum
    // below from overflowing before the LimitCents check.
    if (at != t.size() || (whole.isEmpty() && fraction.isEmpty()) || whole.size() > 9)
        return std::nullopt;
    // The first two decimals are padded with zeros: "12,5" gives 1250, and "115.8331" gives 11583.
    qint64 cents = whole.toLongLong() * 100 + fraction.leftJustified(2, QLatin1Char('0')).left(2).toLongLong();
    Rounded out;
    if (fraction.size() > 2) {
        // Half away from zero: the third decimal alone tells whether the rest is half a
        // cent or more.
        if (fraction[2].unicode() >= '5')
            ++cents;
        QString exact = fraction;
        // Trailing zeros are trimmed first, so "1.2500" leaves "25". That is two decimals, so the
        // amount is not marked as rounded.
        while (exact.endsWith(QLatin1Char('0')))
            exact.chop(1);
        if (exact.size() > 2)
            out.exact = (negative ? QStringLiteral("-") : QString()) + (whole.isEmpty() ? QStringLiteral("0") : whole)
                        + QLatin1Char('.') + exact;
    }
    if (cents > LimitCents)
        return std::nullopt;
    out.cents = negative ? -cents : cents;
    return out;
}

QString text(qint64 cents)
{
    // Goes through a double and formatAmount with two decimals. For example, -5 gives "-0.05".
    return formatAmount(double(cents) / 100.0, AmountForm::TwoDecimals);
}

} // namespace StatementAmount
