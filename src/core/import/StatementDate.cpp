#include "core/import/StatementDate.h"

namespace {

// Three numbers separated by one of the given marks, blanks ignored.
bool statementDateParts(const QString &text, const QString &marks, int parts[3], int digits[3])
{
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
    if (yearDigits != 2 && yearDigits != 4)
        return {};
    if (yearDigits == 2)
        year += 2000;
    const int yearPart = form == Form::YearMonthDay ? 0 : 2;
    for (int i = 0; i < 3; ++i)
        if (i != yearPart && d[i] > 2)
            return {};
    return QDate(year, month, day);
}

QDate parseQif(const QString &input)
{
    const QString text = input.trimmed();
    int p[3];
    int d[3];
    if (text.contains(QLatin1Char('-')))
        return parse(text, Form::YearMonthDay);
    if (text.contains(QLatin1Char('.')))
        return parse(text, Form::DayMonthYear);
    const int apostrophe = text.indexOf(QLatin1Char('\''));
    QString slashed = text;
    if (apostrophe >= 0)
        slashed[apostrophe] = QLatin1Char('/');
    if (!statementDateParts(slashed, QStringLiteral("/"), p, d) || d[0] > 2 || d[1] > 2
        || (d[2] != 2 && d[2] != 4))
        return {};
    int year = p[2];
    if (d[2] == 2)
        year += apostrophe >= 0 || year < 70 ? 2000 : 1900;
    return QDate(year, p[0], p[1]);
}

} // namespace StatementDate
