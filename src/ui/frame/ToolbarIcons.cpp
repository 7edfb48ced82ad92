/*
 * Draws each icon in code on a transparent square pixmap of the size asked for. Every design is
 * laid out on a 16-unit grid and multiplied by the scale size/16, so one drawing serves any pixel
 * size. drawn() makes the pixmap, turns on antialiasing when asked and hands the painter and the
 * scale to each icon's lambda. The restore, minimise and maximise icons are drawn without
 * antialiasing; all the others use it.
 */
#include "ui/frame/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// A transparent square of `size` pixels that `draw` paints on, given the painter and the
// scale of the 16-pixel design.
template <typename Draw>
QPixmap drawn(int size, bool smooth, Draw draw)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    if (smooth)
        p.setRenderHint(QPainter::Antialiasing);
    // For example, a 24-pixel icon gives a scale of 1.5, so the design's baseline at 14 lands at
    // 21 pixels.
    draw(p, size / 16.0);
    return pm;
}
} // namespace

namespace ToolbarIcons {

QPixmap summary(int size)
{
    return drawn(size, true, [&](QPainter &p, double s) {
        p.setPen(QPen(Qt::black, s * 0.8));
        p.drawLine(QPointF(2 * s, 14 * s), QPointF(14 * s, 14 * s));
        const QColor colours[] = {QColor(0, 0, 160), QColor(0, 128, 0), QColor(160, 0, 0)};
        const double heights[] = {7, 11, 5};
        for (int i = 0; i < 3; ++i) {
            // Three bars 3 units wide at x 3, 7 and 11 all rest on the baseline at 14. The middle
            // bar, 11 high, spans y 3 to 14.
            p.fillRect(QRectF((3 + 4 * i) * s, (14 - heights[i]) * s, 3 * s, heights[i] * s), colours[i]);
        }
    });
}

QPixmap notebook(int size)
{
    return drawn(size, true, [&](QPainter &p, double s) {
        p.setPen(QPen(Qt::black, s * 0.7));
        p.setBrush(QColor(255, 255, 224));
        // The half-unit corners put the outline on pixel centres at a scale of 1.
        p.drawRect(QRectF(3.5 * s, 1.5 * s, 10 * s, 13 * s));
        p.setPen(QPen(QColor(0, 0, 160), s * 0.6));
        // The ruled lines fall at y 5, 7, 9 and 11.
        for (int y = 5; y <= 12; y += 2)
            p.drawLine(QPointF(5.5 * s, y * s), QPointF(12 * s, y * s));
        p.setPen(QPen(Qt::black, s));
        // The rings at y 3, 6, 9 and 12 run from x 2 to 4.5, so they cross the page's left edge at
        // 3.5.
        for (int y = 3; y <= 13; y += 3)
            p.drawLine(QPointF(2 * s, y * s), QPointF(4.5 * s, y * s));
    });
}

QPixmap calculator(int size)
{
    return drawn(size, true, [&](QPainter &p, double s) {
        p.setPen(QPen(Qt::black, s * 0.7));
        p.setBrush(QColor(96, 96, 96));
        p.drawRoundedRect(QRectF(3 * s, 1 * s, 10 * s, 14 * s), s, s);
        p.setBrush(QColor(200, 230, 200));
        p.drawRect(QRectF(4.5 * s, 2.5 * s, 7 * s, 3 * s));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The 3 by 3 keypad steps 2.5 units each way from (4.5, 7), below the display that ends at
        // y 5.5.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF((4.5 + 2.5 * c) * s, (7 + 2.5 * r) * s, 1.8 * s, 1.6 * s));
    });
}

QPixmap help(int size)
{
    return drawn(size, true, [&](QPainter &p, double s) {
        p.setPen(QPen(QColor(0, 0, 128), s * 0.7));
        p.setBrush(QColor(255, 255, 160));
        p.drawEllipse(QRectF(1.5 * s, 1.5 * s, 13 * s, 13 * s));
        QFont f(QStringLiteral("Times New Roman"));
        f.setBold(true);
        // The pixel size is kept at 1 or more. A 1-pixel icon gives a scale of 0.0625, so 10 times
        // the scale truncates to 0 and would otherwise be used.
        f.setPixelSize(qMax(1, int(10 * s)));
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        // The mark is centred on the whole square, which has the same centre as the circle at (8,
        // 8).
        p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QPixmap program(int size)
{
    return drawn(size, true, [&](QPainter &p, double s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 96, 64));
        p.drawRoundedRect(QRectF(0.5 * s, 0.5 * s, 15 * s, 15 * s), 2.5 * s, 2.5 * s);
        p.setBrush(QColor(255, 214, 64));
        const double heights[] = {5, 8, 11};
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF((3 + 3.6 * i) * s, (13.5 - heights[i]) * s, 2.6 * s, heights[i] * s));
    });
}

QPixmap moreToTheRight(int size)
{
    return drawn(size, true, [&](QPainter &p, double s) {
        p.setPen(QPen(Qt::black, 1.5 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Each chevron is 3.5 units wide with its point at y 8. The second starts 4.5 units to the
        // right of the first.
        for (const double x : {4.0, 8.5}) // a double chevron
            p.drawPolyline(QPolygonF({QPointF(x * s, 4 * s), QPointF((x + 3.5) * s, 8 * s), QPointF(x * s, 12 * s)}));
    });
}

QPixmap restoreWindow(int size)
{
    return drawn(size, false, [&](QPainter &p, double s) {
        p.setPen(QPen(Qt::black, s));
        p.drawRect(QRectF(5.5 * s, 2.5 * s, 8 * s, 7 * s));
        // The front window is filled white before its outline is drawn, so it covers the back
        // window's lines behind it. The black band across its top marks its title bar.
        p.fillRect(QRectF(2.5 * s, 6.5 * s, 8 * s, 7 * s), Qt::white);
        p.drawRect(QRectF(2.5 * s, 6.5 * s, 8 * s, 7 * s));
        p.fillRect(QRectF(2.5 * s, 6.5 * s, 8 * s, 1.5 * s), Qt::black);
    });
}

QPixmap minimiseWindow(int size)
{
    return drawn(size, false, [&](QPainter &p, double s) {
        // A single bar 8 by 2 units near the bottom, with no outline.
        p.fillRect(QRectF(3 * s, 11 * s, 8 * s, 2 * s), Qt::black);
    });
}

QPixmap maximiseWindow(int size)
{
    return drawn(size, false, [&](QPainter &p, double s) {
        p.setPen(QPen(Qt::black, s));
        p.drawRect(QRectF(2.5 * s, 2.5 * s, 11 * s, 11 * s));
        // The 2-unit black band along the top marks the title bar.
        p.fillRect(QRectF(2.5 * s, 2.5 * s, 11 * s, 2 * s), Qt::black);
    });
}

QPixmap closeWindow(int size)
{
    return drawn(size, true, [&](QPainter &p, double s) {
        p.setPen(QPen(Qt::black, 1.8 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4 * s, 4 * s), QPointF(12 * s, 12 * s));
        p.drawLine(QPointF(12 * s, 4 * s), QPointF(4 * s, 12 * s));
    });
}

} // namespace ToolbarIcons
