#pragma once

#include "core/printing/PrintFont.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// Colours as 0xRRGGBB.
namespace PrintColor {
constexpr quint32 black = 0x000000;
constexpr quint32 darkRed = 0x800000; // colour 4 of the 16-colour palette
constexpr quint32 grey = 0x808080;    // colour 8 of the 16-colour palette
constexpr quint32 blue = 0x0000FF;
} // namespace PrintColor

// One thing drawn on a page. Positions in twips from the top-left corner of the
// printable area; a text stands with its top-left corner at (x1, y1).
struct PrintedItem
{
    enum class Kind { Text, Line, Box };

    Kind kind = Kind::Text;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0; // Line and Box: the other end or corner
    double y2 = 0;
    QString text;
    PrintFont font;
    quint32 color = PrintColor::black;
    bool filled = false; // Box only
};

struct PrintPage
{
    QList<PrintedItem> items;
};

using PrintPages = QList<PrintPage>;
