/*
 * Renders recorded pages as plain text, one header line per page followed by one line per item.
 * Each page's items are copied, sorted by their rounded y and then rounded x, and formatted by
 * itemLine. Text items show their font tag and text; lines and boxes show their far corner, colour
 * and fill flag. The result always ends with a newline.
 */
#include "core/printing/PageText.h"

#include <QStringList>
#include <QtMath>

#include <algorithm>

namespace PageText {

namespace {

QString twips(double value)
{
    return QString::number(qRound64(value));
}

QString fontTag(const PrintFont &font)
{
    QString tag = QStringLiteral("[");
    if (font.bold)
        tag += QLatin1Char('b');
    if (font.underline)
        tag += QLatin1Char('u');
    tag += QString::number(font.size);
    if (!font.face.isEmpty())
        tag += QLatin1Char('/') + font.face;
    return tag + QLatin1Char(']');
}

QString itemLine(const PrintedItem &item)
{
    const QString at = twips(item.y1) + QLatin1Char(' ') + twips(item.x1) + QLatin1Char(' ');
    if (item.kind == PrintedItem::Kind::Text)
        return at + fontTag(item.font) + QLatin1Char(' ') + item.text;
    // Six zero-padded lowercase hex digits, so a colour of 0x80 prints as "#000080".
    const QString color = QStringLiteral(" #%1").arg(item.color, 6, 16, QLatin1Char('0'));
    const QString kind = item.kind == PrintedItem::Kind::Line ? QStringLiteral("line ") : QStringLiteral("box ");
    return at + kind + twips(item.x2) + QLatin1Char(' ') + twips(item.y2) + color
           + (item.filled ? QStringLiteral(" filled") : QString());
}

} // namespace

QString render(const PrintPages &pages)
{
    QStringList out;
    for (int p = 0; p < pages.size(); ++p) {
        out << QStringLiteral("--- page %1").arg(p + 1);
        QList<PrintedItem> items = pages[p].items;
        // The stable sort keeps items that round to the same position in the order they were
        // recorded. Comparing rounded values means y values of 99.6 and 100.4 both sort as 100.
        std::stable_sort(items.begin(), items.end(), [](const PrintedItem &a, const PrintedItem &b) {
            const qint64 ay = qRound64(a.y1), by = qRound64(b.y1);
            return ay != by ? ay < by : qRound64(a.x1) < qRound64(b.x1);
        });
        for (const PrintedItem &item : items)
            out << itemLine(item);
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace PageText
