#pragma once

#include "core/printing/TextMetrics.h"

#include <QFont>

class QPaintDevice;

// Font measures on a printer, in twips, through QFontMetricsF at the device's resolution.
class QtTextMetrics : public TextMetrics
{
public:
    static QString defaultFace() { return QStringLiteral("Times New Roman"); }
    // The Qt font for a printer font; painting uses the same.
    static QFont qtFont(const PrintFont &font);

    explicit QtTextMetrics(const QPaintDevice *device);

    double averageCharWidth(const PrintFont &font) const override;
    double textWidth(const PrintFont &font, const QString &text) const override;
    double lineHeight(const PrintFont &font) const override;
    double ascent(const PrintFont &font) const; // from a text's top to its baseline

private:
    double widthInTwips(double pixels) const { return pixels * 1440.0 / m_dpiX; }
    double heightInTwips(double pixels) const { return pixels * 1440.0 / m_dpiY; }

    const QPaintDevice *m_device;
    double m_dpiX;
    double m_dpiY;
};
