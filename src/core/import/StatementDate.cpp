/*
 * Reads statement dates. statementDateParts splits a text into three numbers and their digit
 * counts. parse maps those numbers to day, month and year for a given form. parseQif picks the
 * form from the text's separator, reading slashed dates in a given day order. qifOrder looks at
 * all slashed dates of a file to choose that order, or reports the first date that reads both
 * ways.
 */
#include "core/import/StatementDate.h"

namespace {

// Three numbers separated by one of the given marks, blanks ignored.
bool statementDateParts(const QString &text, const QString &marks, int parts[3], int digits[3])
{
    // Spaces are removed, so "3/ 2/26" splits the same as "3/2/26".
    QString t = text;
    t.remove(QLatin1Char(' '));
    int n = 0;
    QString current;
    for (int i = 0; i <= t.size(); ++i) {
        if (i == t.size() || marks.contains(t[i])) {
            if (n >= 3 || current.isEmpty() || current.size() > 4)
                return false;
            digits[n] = current.size();
            parts[n++] = current.toInt();
            current.clear();
        } else if (t[i].unicode() >= '0' && t[i].unicode() <= '9') {
            current += t[i];
        } else {
            return false;
        }
    }
    return n == 3;
}

// The three numbers of a slashed QIF date ("3/ 2'26", "25/12/2023"): two of one or two
// digits, then a year of two or four digits, after a slash or an apostrophe.
bool qifSlashedParts(const QString &text, int parts[3], int digits[3], bool *apostrophe)
{
    // Only the first apostrophe becomes a slash: "3/ 2'26" reads as 3, 2, 26.
    const int at = int(text.indexOf(QLatin1Char('\'')));
    QString slashed = text;
    if (at >= 0)
        slashed[at] = QLatin1Char('/');
    *apostrophe = at >= 0;
    return statementDateParts(slashed, QStringLiteral("/"), parts, digits) && digits[0] <= 2 && digits[1] <= 2
           && (digits[2] == 2 || digits[2] == 4);
}

} // namespace

namespace StatementDate {

QString formName(Form form)
{
    switch (form) {
    case Form::DayMonthYear:
        return QStringLiteral("DD.MM.YYYY");
    case Form::MonthDayYear:
        return QStringLiteral("MM/DD/YYYY");
    case Form::YearMonthDay:
        break;
    }
    return QStringLiteral("YYYY-MM-DD");
}

QDate parse(const QString &text, Form form)
{
    int p[3];
    int d[3];
    if (!statementDateParts(text.trimmed(), QStringLiteral("./-"), p, d))
        return {};
    int day = 0, month = 0, year = 0, yearDigits = 0;
    switch (form) {
    case Form::DayMonthYear:
        day = p[0], month = p[1], year = p[2], yearDigits = d[2];
        break;
    case Form::MonthDayYear:
        month = p[0], day = p[1], year = p[2], yearDigits = d[2];
        break;
    case Form::YearMonthDay:
        year = p[0], month = p[1], day = p[2], yearDigits = d[0];
        break;
    }
    // A two-digit year is taken as 20YY in every form.
    if (yearDigits != 2 && yearDigits != 4)
        return {};
    if (yearDigits == 2)
        year += 2000;
    // The day and month may have at most two digits each.
    const int yearPart = form == Form::YearMonthDay ? 0 : 2;
    for (int i = 0; i < 3; ++i)
        if (i != yearPart && d[i] > 2)
            return {};
    // An impossible day or month, such as 31.02.2024, gives an invalid QDate.
    return QDate(year, month, day);
}

QDate parseQif(const QString &input, DayOrder order)
{
    const QString text = input.trimmed();
    // A hyphen means year first, and a dot means day first. Only slashed dates depend on `order`.
    if (text.contains(QLatin1Char('-')))
        return parse(text, Form::YearMonthDay);
    if (text.contains(QLatin1Char('.')))
        return parse(text, Form::DayMonthYear);
    int p[3];
    int d[3];
    bool apostrophe = false;
    if (!qifSlashedParts(text, p, d, &apostrophe))
        return {};
    int year = p[2];
    // A two-digit year after an apostrophe, or below 70, is in the 2000s; otherwise it is in the
    // 1900s. "1/2/99" gives 1999, and "1/2'99" gives 2099.
    if (d[2] == 2)
        year += apostrophe || year < 70 ? 2000 : 1900;
    return order == DayOrder::MonthFirst ? QDate(year, p[0], p[1]) : QDate(year, p[1], p[0]);
}

std::optional<DayOrder> qifOrder(const QStringList &dates, QString *undecided)
{
    bool dayFirst = false, monthFirst = false;
    QString ambiguous;
    for (const QString &date : dates) {
        const QString text = date.trimmed();
        int p[3];
        int d[3];
        bool apostrophe = false;
        if (text.contains(QLatin1Char('-')) || text.contains(QLatin1Char('.')) || !qifSlashedParts(text, p, d, &apostrophe))
            continue;
        // A first number above 12 can only be a day. A second number above 12 means the month
        // comes first.
        dayFirst = dayFirst || p[0] > 12;
        monthFirst = monthFirst || p[1] > 12;
        // The first slashed date whose two numbers differ and are both 1 to 12, such as "3/4/24",
        // is kept. "5/5/24" reads the same either way and is not kept.
        if (ambiguous.isEmpty() && p[0] != p[1] && p[0] >= 1 && p[1] >= 1 && p[0] <= 12 && p[1] <= 12)
            ambiguous = text;
    }
    // When both kinds are seen, month first is chosen.
    if (monthFirst)
        return DayOrder::MonthFirst;
    if (dayFirst)
        return DayOrder::DayFirst;
    if (ambiguous.isEmpty())
        return DayOrder::MonthFirst; // every date reads the same either way
    // `undecided` is filled only when no order is returned.
    if (undecided)
        *undecided = ambiguous;
    return std::nullopt;
}

} // namespace StatementDate
