/*
 * Turns a chart widget into the bytes of a PNG or SVG file in memory, drawn at the widget's
 * current on-screen size; nothing is written to disk here.
 */
#include "ui/charts/ChartImage.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

namespace ChartImage {

QByteArray png(QWidget *chart)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    chart->grab().save(&buffer, "PNG");
    return bytes;
}

QByteArray svg(QWidget *chart, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(chart->size());
    generator.setViewBox(QRect(QPoint(0, 0), chart->size()));
    generator.setTitle(title);
    QPainter painter;
    // If the painter cannot start on the generator, nothing is rendered and the returned array
    // stays empty, which the caller reports as a failure.
    if (painter.begin(&generator)) {
        chart->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.end();
    }
    return bytes;
}

} // namespace ChartImage
