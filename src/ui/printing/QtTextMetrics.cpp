/*
 * Measures printer fonts in twips. Each call turns the PrintFont into a QFont, measures it with
 * QFontMetricsF on the device, and scales pixels by 1440 over the device's logical DPI.
 */
#include "ui/printing/QtTextMetrics.h"

#include <QFontMetricsF>
#include <QPaintDevice>

QFont QtTextMetrics::qtFont(const PrintFont &font)
{
    // An empty face becomes defaultFace(), and a size of zero or less becomes 10 points.
    QFont qt(font.face.isEmpty() ? defaultFace() : font.face);
    qt.setPointSizeF(font.size > 0 ? font.size : 10);
    qt.setBold(font.bold);
    qt.setUnderline(font.underline);
    qt.setKerning(false); // a text is as wide as the sum of its characters, as the columns assume
    return qt;
}

// A DPI of zero or less falls back to 72. At 600 DPI, a 50-pixel advance is 50 × 1440 / 600 = 120
// twips.
QtTextMetrics::QtTextMetrics(const QPaintDevice *device)
    : m_device(device),
      m_dpiX(device->logicalDpiX() > 0 ? device->logicalDpiX() : 72),
      m_dpiY(device->logicalDpiY() > 0 ? device->logicalDpiY() : 72)
{
}

double QtTextMetrics::averageCharWidth(const PrintFont &font) const
{
    return widthInTwips(QFontMetricsF(qtFont(font), m_device).averageCharWidth());
}

double QtTextMetrics::textWidth(const PrintFont &font, const QString &text) const
{
    return widthInTwips(QFontMetricsF(qtFont(font), m_device).horizontalAdvance(text));
}

double QtTextMetrics::lineHeight(const PrintFont &font) const
{
    return heightInTwips(QFontMetricsF(qtFont(font), m_device).lineSpacing());
}

double QtTextMetrics::ascent(const PrintFont &font) const
{
    return heightInTwips(QFontMetricsF(qtFont(font), m_device).ascent());
}
