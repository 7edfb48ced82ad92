/*
 * Converts between dates and the calculators' date texts: a "MM/dd/yy" due date one month after
 * today and back again, whole-month steps kept within the years 1 to 9999, and the locale's short
 * date form.
 */
#include "core/calculators/CalculatorDates.h"

#include <QRegularExpression>

#include <cmath>

namespace CalculatorDates {

namespace {
const QString dueDateFormat = QStringLiteral("MM/dd/yy");
constexpr int lastYear = 9999;
}

QString firstDueDateText(QDate today)
{
    return today.addMonths(1).toString(dueDateFormat);
}

QDate readDueDate(const QString &text, QDate today)
{
    static const QRegularExpression form(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || !today.isValid())
        return QDate();
    // Starts from today's century; with today in 2031 and "98", 2000 + 98 = 2098 exceeds 2081, so
    // the year becomes 1998.
    int year = today.year() - today.year() % 100 + match.captured(3).toInt();
    if (year > today.year() + 50)
        year -= 100;
    else if (year <= today.year() - 50)
        year += 100;
    return QDate(year, match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<QDate> plusMonths(QDate date, double months)
{
    const double whole = std::round(months);
    // Bounding the rounded count first keeps the cast to int below in range.
    if (!date.isValid() || std::fabs(whole) > 12.0 * lastYear)
        return std::nullopt;
    const QDate later = date.addMonths(static_cast<int>(whole));
    if (later.year() < 1 || later.year() > lastYear)
        return std::nullopt;
    return later;
}

QString dateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace CalculatorDates
