#pragma once

#include <QEvent>
#include <QList>
#include <QRect>

class QMdiArea;
class QTextDocument;
class QWidget;

// Redraws open windows made at one zoom at another, in one place, so that no window
// needs to know about zoom: every placed widget's position and size, its size limits,
// its explicitly set font and the type sizes of rich text are multiplied by the new
// zoom. A widget keeps what it shows, its state and the keyboard focus. Each value is
// scaled from its size at 100 % as long as nobody changed it since the last zoom, so
// going back and forth never drifts by a pixel.
namespace ZoomChange {

// Sent to every widget of the redrawn windows once all of them have their new sizes: a
// widget that keeps twip sizes of its own (a grid's rows and columns, a box laid over a
// cell, pictures drawn for a size) applies them again at the new zoom.
QEvent::Type eventType();

// Redraws the widgets under each root (roots placed by a layout keep their place) and
// the windows of the area at `to` instead of `from` (1.0 = 100 %). Twips::zoom() must be
// `to` already. The windows of the area keep their frames' decoration; where they stand
// is scaled too, ready for the frame's layout rules to place them anew.
void apply(const QList<QWidget *> &roots, QMdiArea *area, double from, double to);

// Sets a widget's geometry as an adjustment of the one the zoom gave it (a caption
// widened to show its text): the next zoom still starts from its size at 100 %.
void setAdjustedGeometry(QWidget *widget, const QRect &geometry);

// Multiplies every type size set in the document by `ratio`.
void scaleDocument(QTextDocument *document, double ratio);

} // namespace ZoomChange
