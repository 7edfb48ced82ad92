#pragma once

#include <QString>

// The printer's current font. An empty face means the printer's default face.
struct PrintFont
{
    bool bold = false;
    bool underline = false;
    double size = 10; // points
    QString face;

    bool operator==(const PrintFont &other) const
    {
        return bold == other.bold && underline == other.underline && size == other.size
               && face == other.face;
    }
    bool operator!=(const PrintFont &other) const { return !(*this == other); }
};
