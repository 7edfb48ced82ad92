#pragma once

#include <QtGlobal>

// Contrast between two colours as the web content accessibility guidelines measure it.
// Colours are 0xRRGGBB.
namespace Contrast {

// 4.5:1 for normal text, 3:1 for large text and for the parts of a control that show its
// state (the focus frame among them).
constexpr double NormalText = 4.5;
constexpr double LargeTextOrControl = 3.0;

// 0 for black to 1 for white.
double relativeLuminance(quint32 rgb);
// 1 for the same colour to 21 for black on white; the order of the two does not matter.
double ratio(quint32 a, quint32 b);

} // namespace Contrast
