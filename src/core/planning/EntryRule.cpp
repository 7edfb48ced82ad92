#include "core/planning/EntryRule.h"

#include "core/store/Amount.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace EntryRule {

namespace {

Entry refused(const QString &why)
{
    Entry entry;
    entry.refusal = why;
    return entry;
}

// "12.50" with the decimal point of the user's locale.
QString example()
{
    return QStringLiteral("12") + QLocale::system().decimalPoint() + QStringLiteral("50");
}

} // namespace

Entry confirm(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    // The locale reads "inf" and "nan" as numbers; they are no amounts.
    const bool digits = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    for (const QLocale &locale : {QLocale::system(), QLocale::c()}) {
        bool ok = false;
        const double value = locale.toDouble(text, &ok);
        // A number too large for a double is not ok, but infinite: too large, not no number.
        if (!digits || (!ok && !std::isinf(value)))
            continue;
        const QString shown = formatAmount(value, AmountForm::TwoDecimals);
        if (!std::isfinite(value) || std::fabs(parseAmount(shown)) > AmountLimit)
            return refused(QStringLiteral("This amount is too large. An amount can be at most 9999999.99."));
        Entry entry;
        entry.text = shown;
        entry.value = parseAmount(shown);
        return entry;
    }
    return refused(QStringLiteral("\"%1\" is not an amount. Please type the amount as a number, such as %2.")
                       .arg(text, example()));
}

} // namespace EntryRule
