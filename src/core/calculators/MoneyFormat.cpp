#include "core/calculators/MoneyFormat.h"

#include <QByteArray>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Adds one to a string of decimal digits ("" counts as 0).
void incrementDigits(QByteArray &digits)
{
    for (int k = digits.size() - 1; k >= 0; --k) {
        if (digits[k] != '9') {
            ++digits[k];
            return;
        }
        digits[k] = '0';
    }
    digits.prepend('1');
}

// A non-negative value in whole hundredths as decimal digits (possibly with leading
// zeros), rounded from its 15 significant digits.
QByteArray hundredths(double magnitude)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude); // "d.dddddddddddddde+XX"
    QByteArray digits(1, buf[0]);
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);

    // The value is 0.<digits> times 10^(exponent + 1): the first exponent + 3 digits
    // reach down to the hundredths.
    const int keep = exponent + 3;
    if (keep < 0)
        return QByteArray("0");
    if (keep >= digits.size())
        return digits + QByteArray(keep - digits.size(), '0');
    QByteArray kept = digits.left(keep);
    if (digits[keep] >= '5')
        incrementDigits(kept);
    return kept.isEmpty() ? QByteArray("0") : kept;
}

} // namespace

QString formatMoney(double value)
{
    QByteArray cents = hundredths(std::fabs(value));
    if (cents.size() < 3)
        cents.prepend(QByteArray(3 - cents.size(), '0'));

    QByteArray whole = cents.left(cents.size() - 2);
    while (whole.startsWith('0'))
        whole.remove(0, 1);
    QByteArray decimals = cents.right(2);
    while (decimals.endsWith('0'))
        decimals.chop(1);

    const bool roundsToZero = whole.isEmpty() && decimals.isEmpty();
    const QByteArray sign = value < 0 && !roundsToZero ? "-" : "";
    return QString::fromLatin1(sign + whole + '.' + decimals);
}
