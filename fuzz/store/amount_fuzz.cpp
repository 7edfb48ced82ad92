// Amount texts: any bytes read as a number, and every written form read back.
#include "core/store/Amount.h"
#include "core/store/Cp1252.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Cp1252::decode(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const double value = parseAmount(text);
    for (AmountForm form : {AmountForm::TwoDecimals, AmountForm::PointTwoDecimals, AmountForm::ThreeDecimals,
                            AmountForm::BlankSignedSingle, AmountForm::BlankSignedDouble, AmountForm::PlainSingle,
                            AmountForm::PlainDouble}) {
        const QString written = formatAmount(value, form);
        const double back = parseAmount(written);
        if (std::isfinite(value) && !std::isfinite(back))
            std::abort(); // a finite amount must be written as a number
    }
    toSingle(value);
    return 0;
}
