/*
 * Converts month numbers and flags between settings record text and whole numbers.
 */
#include "core/expenses/SettingValue.h"

#include "core/store/Amount.h"

#include <cmath>

namespace SettingValue {

QString text(int value)
{
    return formatAmount(value, AmountForm::BlankSignedSingle);
}

int integer(const QString &recordText)
{
    const double value = parseAmount(recordText);
    // Anything outside (-32769, 32768) reads as 0, so truncation always yields a value in
    // -32768..32767.
    if (!std::isfinite(value) || value <= -32769 || value >= 32768)
        return 0;
    return int(value);
}

} // namespace SettingValue
