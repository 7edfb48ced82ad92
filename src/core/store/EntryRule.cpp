/*
 * Turns a typed amount into what a sheet stores: readsAsNumber decides whether the whole text is
 * one number, and confirmedAmount and withinLimit both build on that answer.
 */
#include "core/store/EntryRule.h"

#include "core/store/Amount.h"

#include <QLocale>

#include <cmath>

namespace EntryRule {

bool readsAsNumber(const QString &typed, double *value)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return false;
    // The user's locale is tried first and the C locale second, so a text either one reads in full
    // counts as a number.
    for (const QLocale &locale : {QLocale::system(), QLocale::c()}) {
        bool ok = false;
        const double v = locale.toDouble(text, &ok);
        // An infinite or NaN reading counts as no number.
        if (ok && std::isfinite(v)) {
            if (value)
                *value = v;
            return true;
        }
    }
    return false;
}

QString confirmedAmount(const QString &typed)
{
    double value = 0;
    return readsAsNumber(typed, &value) ? formatAmount(value, AmountForm::TwoDecimals) : typed;
}

bool withinLimit(const QString &typed)
{
    double value = 0;
    // Text that reads as no number is still valued through parseAmount, and that value is what
    // gets checked.
    if (!readsAsNumber(typed, &value))
        value = parseAmount(typed);
    return std::isfinite(value) && std::fabs(value) <= AmountLimit;
}

QString beyondLimitText()
{
    return QStringLiteral("This amount is too large. An amount can be at most 9999999.99.");
}

} // namespace EntryRule
