/*
 * Maps month indexes to English names from one table; an index outside 0..11 gives empty text from
 * every function, since the short and button names derive from the full name.
 */
#include "core/expenses/MonthNames.h"

#include <array>

namespace {
const std::array<const char *, 12> kFull = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
bool valid(int monthIndex)
{
    return monthIndex >= 0 && monthIndex < 12;
}
} // namespace

namespace MonthNames {

QString shortName(int monthIndex)
{
    return fullName(monthIndex).left(3);
}

QString fullName(int monthIndex)
{
    return valid(monthIndex) ? QString::fromLatin1(kFull[monthIndex]) : QString();
}

QString buttonName(int monthIndex)
{
    const QString full = fullName(monthIndex);
    const QString caption = shortName(monthIndex);
    // May's three letters equal its full name, so it is named once.
    return caption == full ? full : QStringLiteral("%1 (%2)").arg(caption, full);
}

} // namespace MonthNames
