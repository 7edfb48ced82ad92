#pragma once

#include "core/printing/PrintFont.h"

#include <QString>

// Character widths and line heights of the printer's fonts, in twips.
class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    virtual double averageCharWidth(const PrintFont &font) const = 0;
    virtual double textWidth(const PrintFont &font, const QString &text) const = 0;
    virtual double lineHeight(const PrintFont &font) const = 0;
};
