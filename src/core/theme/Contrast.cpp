/*
 * Measures 0xRRGGBB colours: ratio builds on relativeLuminance, which weights the three linearised
 * channels.
 */
#include "core/theme/Contrast.h"

#include <cmath>

namespace {
double linearChannel(quint32 value8)
{
    const double c = value8 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

namespace Contrast {

double relativeLuminance(quint32 rgb)
{
    return 0.2126 * linearChannel((rgb >> 16) & 0xFF) + 0.7152 * linearChannel((rgb >> 8) & 0xFF)
           + 0.0722 * linearChannel(rgb & 0xFF);
}

double ratio(quint32 a, quint32 b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 offsets keep black finite: white against black gives 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace Contrast
