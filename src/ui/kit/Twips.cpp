/*
 * Turns twips into pixels and back from the primary screen's logical dpi, taking 96 when no screen
 * or no positive dpi is found, and from one zoom shared by every caller; setZoom turns a zero or
 * negative factor into 1.0.
 */
#include "ui/kit/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

#include <cmath>

namespace {
double twipsZoom = 1.0;
} // namespace

namespace Twips {

double perScreenPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double perPixel()
{
    return perScreenPixel() / twipsZoom;
}

int toPx(double twips)
{
    return qRound(twips / perPixel());
}

double fromPx(int pixels)
{
    return pixels * perPixel();
}

QRect rect(double left, double top, double width, double height)
{
    return QRect(toPx(left), toPx(top), toPx(width), toPx(height));
}

double zoom()
{
    return twipsZoom;
}

void setZoom(double factor)
{
    twipsZoom = factor > 0 ? factor : 1.0;
}

double points(double designPoints)
{
    return points(designPoints, twipsZoom);
}

double points(double designPoints, double zoom)
{
    if (zoom == 1.0 || designPoints <= 0)
        return designPoints;
    const double pointsPerPixel = 72.0 / (1440.0 / perScreenPixel());
    // 10 points at 125 % and 96 dpi: 0.75 points a pixel, 16.67 pixels, floored to 16, giving 12
    // points; the 1e-6 keeps an exact whole pixel from flooring one below.
    const double pixels = std::floor(designPoints * zoom / pointsPerPixel + 1e-6);
    return qMax(1.0, pixels) * pointsPerPixel;
}

} // namespace Twips
