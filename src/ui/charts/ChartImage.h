#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// A chart as it is drawn on the screen, as the bytes of a picture file.
namespace ChartImage {

QByteArray png(QWidget *chart);
// A scalable picture of the chart at its size on the screen, titled `title`.
QByteArray svg(QWidget *chart, const QString &title);

} // namespace ChartImage
