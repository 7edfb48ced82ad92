#pragma once

#include "core/printing/TextMetrics.h"

// Round figures for tests: every character is size x 10 twips wide (a 12-point blank is
// 120 twips, print column n starts at (n - 1) x 120) and a line is size x 20 twips high
// (240 at 12 points). Bold, underline and face change nothing.
class FixedTextMetrics : public TextMetrics
{
public:
    double averageCharWidth(const PrintFont &font) const override { return font.size * 10; }
    double textWidth(const PrintFont &font, const QString &text) const override
    {
        return text.size() * averageCharWidth(font);
    }
    double lineHeight(const PrintFont &font) const override { return font.size * 20; }
};
