#pragma once

#include <QRect>

// Positions and sizes of the windows are given in twips (1/1440 inch). This is the one
// place that turns them into pixels: 15 twips a pixel at 96 dpi, scaled with the
// screen's logical dpi.
namespace Twips {
double perPixel();                 // twips in one screen pixel
int toPx(double twips);
double fromPx(int pixels);
QRect rect(double left, double top, double width, double height);
} // namespace Twips
