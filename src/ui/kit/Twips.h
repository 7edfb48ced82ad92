#pragma once

#include <QRect>

// Positions and sizes of the windows are given in twips (1/1440 inch). This is the one
// place that turns them into pixels: 15 twips a pixel at 96 dpi, scaled with the
// screen's logical dpi and with the zoom the windows are drawn at.
namespace Twips {
double perPixel();                 // twips in one pixel at the current zoom
double perScreenPixel();           // twips in one screen pixel at 100 %
int toPx(double twips);
double fromPx(int pixels);
QRect rect(double left, double top, double width, double height);

// The zoom of the windows, 1.0 for the design's size. Like the screen's dpi it holds for
// every window at once; the frame sets it and redraws the open windows (ZoomChange).
double zoom();
void setZoom(double factor);
// A font's point size at the current zoom, or at the given one. Type is drawn in whole
// pixels: a zoomed size keeps below the next whole pixel, so that a text never grows
// faster than the room the same zoom gives it (8.25 points, 11 pixels at 96 dpi, make
// 16 pixels at 150 %, not 17).
double points(double designPoints);
double points(double designPoints, double zoom);
} // namespace Twips
