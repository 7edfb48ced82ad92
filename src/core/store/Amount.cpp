/*
 * Reads amounts from text and formats them in fixed forms. parseAmount drops blanks, tabs and line
 * ends, reads &H or &O as hexadecimal or octal, and otherwise reads a sign, digits with one point
 * and an optional E or D exponent, stopping at the first other character; text with no digits
 * reads 0. formatAmount writes fixed decimals rounded on the value's shortest decimal digits, or
 * %G-style text with 7 or 15 significant digits, with a blank in place of a plus sign in the
 * blank-signed forms.
 */
#include "core/store/Amount.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isIgnored(QChar c)
{
    // These are removed anywhere in the text, so "1 000" reads 1000.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// The text without the characters that reading skips.
std::string readable(const QString &text)
{
    std::string out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (isIgnored(c))
            continue;
        // Anything outside ASCII ends a number anyway; keep it as a stopper.
        out.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x01');
    }
    return out;
}

double parseRadix(const std::string &s, std::size_t from, int radix)
{
    double value = 0;
    for (std::size_t i = from; i < s.size(); ++i) {
        const char c = s[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        // The first character that is not a digit of the radix ends the number: "&O19" reads 1.
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

// Roughly the power of ten of a decimal number: positive when it is at least 1.
long long decimalMagnitude(const std::string &intDigits, const std::string &fracDigits,
                           const std::string &exponent)
{
    long long exp = 0;
    for (char c : exponent) {
        if (c >= '0' && c <= '9')
            exp = std::min<long long>(exp * 10 + (c - '0'), 1'000'000'000);
    }
    if (!exponent.empty() && exponent[0] == '-')
        exp = -exp;
    const std::size_t lead = intDigits.find_first_not_of('0');
    if (lead != std::string::npos)
        return static_cast<long long>(intDigits.size() - lead) + exp;
    const std::size_t fracLead = fracDigits.find_first_not_of('0');
    // All-zero digits give the lowest value, so they are never taken as large.
    return fracLead == std::string::npos ? std::numeric_limits<long long>::min()
                                         : exp - static_cast<long long>(fracLead);
}

double parseDecimal(const std::string &s)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';

    std::string intDigits, fracDigits;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9')
            (point ? fracDigits : intDigits).push_back(c);
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    // A lone sign, a lone point or an exponent without a mantissa, as in "E5", reads 0.
    if (intDigits.empty() && fracDigits.empty())
        return 0;

    std::string exponent;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string sign;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            sign = s[j++];
        std::string digits;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            digits.push_back(s[j++]);
        // The exponent counts only with digits after it: "2E" and "2E+" both read 2.
        if (!digits.empty())
            exponent = sign + digits;
    }

    // The parts are rebuilt as digits, point, digits and e-exponent, so ".5" becomes "0.5" before
    // from_chars reads it.
    std::string number = intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty())
        number += '.' + fracDigits;
    if (!exponent.empty())
        number += 'e' + exponent;

    double value = 0;
    const auto ec = std::from_chars(number.data(), number.data() + number.size(), value).ec;
    // Out of range means too large or too small: "1E400" has magnitude 401 and becomes infinity,
    // "1E-400" has -399 and becomes 0.
    if (ec == std::errc::result_out_of_range)
        value = decimalMagnitude(intDigits, fracDigits, exponent) > 0
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    // The sign is applied afterwards, so "-1E400" gives minus infinity.
    return negative ? -value : value;
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}

// C's %.<precision>G of the value (a float is widened exactly).
template <typename T>
QString general(T value, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, precision);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    return text.replace(QLatin1Char('e'), QLatin1Char('E'));
}

// The shortest decimal text of the value, without the "0" before the point when the
// value is below 1 in size; zero (either sign) is "0".
QString shortestText(double value, bool single)
{
    if (single) {
        const float f = toSingle(value);
        return f == 0 ? QStringLiteral("0") : general(f, 7);
    }
    return value == 0 ? QStringLiteral("0") : general(value, 15);
}

QString blankSigned(double value, bool single)
{
    // A value that is finite as a double but beyond a float's range prints as the float's infinity
    // in the single forms.
    if (!std::isfinite(value) || (single && !std::isfinite(toSingle(value)))) {
        const QString text = nonFinite(single ? double(toSingle(value)) : value);
        return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
    }
    QString text = shortestText(value, single);
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    // Non-negative values get a blank in the sign's place: 0.5 gives " .5", -0.25 gives "-.25".
    return (negative ? QLatin1Char('-') : QLatin1Char(' ')) + text;
}

QString plain(double value, bool single)
{
    if (!std::isfinite(value) || (single && !std::isfinite(toSingle(value))))
        return nonFinite(single ? double(toSingle(value)) : value);
    return shortestText(value, single);
}

// Fixed decimals, rounded half away from zero on the shortest decimal text of the value.
QString fixed(double value, int decimals, bool zeroBeforePoint)
{
    if (!std::isfinite(value))
        return nonFinite(value);

    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string sci(buffer, result.ptr);
    const std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.')
            digits.push_back(sci[i]);
    const int exponent = std::stoi(sci.substr(e + 1));

    // digits d1 d2 ... with the point after pointPos of them; keep pointPos + decimals.
    const long long keep = static_cast<long long>(exponent) + 1 + decimals;
    std::string scaled; // the value times 10^decimals, rounded, as decimal digits
    // When keep is negative the value is below half of the last decimal and scaled stays empty,
    // reading as zero.
    if (keep >= 0) {
        scaled = digits.substr(0, std::min<std::size_t>(digits.size(), std::size_t(keep)));
        // Missing digits are zeros: 1234.5 gives digits 12345 and keep 6, so 123450, printed
        // 1234.50.
        scaled.append(std::size_t(keep) - scaled.size(), '0');
        if (std::size_t(keep) < digits.size() && digits[std::size_t(keep)] >= '5') {
            int i = int(scaled.size()) - 1;
            while (i >= 0 && scaled[std::size_t(i)] == '9')
                scaled[std::size_t(i--)] = '0';
            // A carry through all nines adds a digit: 9.995 gives 999, then 000 with a leading 1,
            // printed 10.00.
            if (i >= 0)
                ++scaled[std::size_t(i)];
            else
                scaled.insert(scaled.begin(), '1');
        }
    }
    const std::size_t firstNonZero = scaled.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    scaled = zero ? std::string() : scaled.substr(firstNonZero);
    // Padding to decimals + 1 digits keeps one digit before the point: 0.005 rounds to 1 and is
    // padded to 001, giving 0.01.
    if (scaled.size() < std::size_t(decimals) + 1)
        scaled.insert(0, std::size_t(decimals) + 1 - scaled.size(), '0');

    std::string whole = scaled.substr(0, scaled.size() - std::size_t(decimals));
    // The point-only form drops that zero: 0.5 gives ".50".
    if (whole == "0" && !zeroBeforePoint)
        whole.clear();
    const std::string text = whole + '.' + scaled.substr(scaled.size() - std::size_t(decimals));
    // A value that rounds to zero loses its minus: -0.001 gives 0.00.
    return QString::fromLatin1(((value < 0 && !zero) ? "-" : "") + text);
}

} // namespace

double parseAmount(const QString &text)
{
    const std::string s = readable(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return parseRadix(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return parseRadix(s, 2, 8);
        // An & followed by anything else reads 0.
        return 0;
    }
    return parseDecimal(s);
}

float toSingle(double value)
{
    // Finite values beyond the largest float become an infinity of their sign instead of being
    // converted directly.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

QString formatAmount(double value, AmountForm form)
{
    switch (form) {
    case AmountForm::TwoDecimals:
        return fixed(value, 2, true);
    case AmountForm::PointTwoDecimals:
        return fixed(value, 2, false);
    case AmountForm::ThreeDecimals:
        return fixed(value, 3, true);
    case AmountForm::BlankSignedSingle:
        return blankSigned(value, true);
    case AmountForm::BlankSignedDouble:
        return blankSigned(value, false);
    case AmountForm::PlainSingle:
        return plain(value, true);
    case AmountForm::PlainDouble:
        return plain(value, false);
    }
    // A form outside the switch gives empty text.
    return QString();
}
