#include "ui/kit/ZoomChange.h"

#include "ui/kit/Twips.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRectF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>

#include <cmath>
#include <functional>

namespace {

const char *const kGeometryBase = "zoomBase_geometry";
const char *const kGeometrySet = "zoomSet_geometry";

// A value of a widget scaled from its size at 100 %. The 100 % size is kept beside the
// value last set; a value somebody changed since is taken as it stands.
template <typename Shown, typename Base>
Shown zoomTracked(QObject *object, const char *key, const Shown &now, double from, double to,
                  const std::function<Base(const Shown &, double)> &down,
                  const std::function<Shown(const Base &, double)> &up)
{
    const QByteArray baseKey = QByteArray("zoomBase_") + key;
    const QByteArray setKey = QByteArray("zoomSet_") + key;
    const QVariant set = object->property(setKey.constData());
    const Base base = set.isValid() && set.value<Shown>() == now ? object->property(baseKey.constData()).value<Base>()
                                                                 : down(now, from);
    const Shown scaled = up(base, to);
    object->setProperty(baseKey.constData(), QVariant::fromValue(base));
    object->setProperty(setKey.constData(), QVariant::fromValue(scaled));
    return scaled;
}

QRect zoomRect(QObject *object, const char *key, const QRect &now, double from, double to)
{
    return zoomTracked<QRect, QRectF>(
        object, key, now, from, to,
        [](const QRect &r, double z) { return QRectF(r.x() / z, r.y() / z, r.width() / z, r.height() / z); },
        [](const QRectF &r, double z) {
            return QRect(qRound(r.x() * z), qRound(r.y() * z), qRound(r.width() * z), qRound(r.height() * z));
        });
}

// A size limit; a side without a limit keeps none.
QSize zoomLimit(QObject *object, const char *key, const QSize &now, double from, double to)
{
    const auto side = [](int value, double z) { return value >= QWIDGETSIZE_MAX ? double(value) : value * z; };
    const auto back = [](double value, double z) {
        return value >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : qMin(qRound(value * z), QWIDGETSIZE_MAX);
    };
    return zoomTracked<QSize, QSizeF>(
        object, key, now, from, to,
        [side](const QSize &s, double z) { return QSizeF(side(s.width(), 1 / z), side(s.height(), 1 / z)); },
        [back](const QSizeF &s, double z) { return QSize(back(s.width(), z), back(s.height(), z)); });
}

bool zoomPlacedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget *>(widget)) >= 0;
}

void zoomLimits(QWidget *widget, double from, double to)
{
    const QSize minimum = widget->minimumSize();
    const QSize maximum = widget->maximumSize();
    if (minimum.isNull() && maximum == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        return;
    const QSize newMaximum = zoomLimit(widget, "maximum", maximum, from, to);
    const QSize newMinimum = zoomLimit(widget, "minimum", minimum, from, to);
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(newMaximum);
    widget->setMinimumSize(newMinimum);
}

// The design's size of a font drawn at a zoom. Twips::points keeps a zoomed size below
// the next whole pixel, so several sizes give the same; the design's sizes are mostly
// whole pixels, so the first whole pixel among them is taken, else the smallest.
double zoomDesignPoints(double shown, double zoom)
{
    const double perPoint = 20.0 / Twips::perScreenPixel(); // pixels in a point
    const double low = shown * perPoint / zoom;
    const double wholePixel = std::ceil(low - 1e-6);
    const double candidate = wholePixel / perPoint;
    return std::abs(Twips::points(candidate, zoom) - shown) < 1e-6 ? candidate : shown / zoom;
}

void zoomFont(QWidget *widget, double from, double to)
{
    QFont font = widget->font();
    // A font a widget takes from its parent carries the parent's resolved size too.
    if (!widget->testAttribute(Qt::WA_SetFont) || !(font.resolveMask() & QFont::SizeResolved))
        return; // follows its parent's
    const bool inPoints = font.pointSizeF() > 0;
    const double now = inPoints ? font.pointSizeF() : font.pixelSize();
    const double size = zoomTracked<double, double>(
        widget, "font", now, from, to,
        [inPoints](double s, double z) { return inPoints ? zoomDesignPoints(s, z) : s / z; },
        [inPoints](double s, double z) { return inPoints ? Twips::points(s, z) : std::floor(s * z); });
    if (inPoints)
        font.setPointSizeF(size);
    else
        font.setPixelSize(qMax(1, int(size)));
    widget->setFont(font);
}

void zoomWidget(QWidget *widget, double from, double to, bool windowRoot, QList<QWidget *> &seen)
{
    seen << widget;
    zoomLimits(widget, from, to);
    zoomFont(widget, from, to);
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        ZoomChange::scaleDocument(text->document(), to / from);
    if (!windowRoot && !widget->isWindow() && !zoomPlacedByLayout(widget))
        widget->setGeometry(zoomRect(widget, "geometry", widget->geometry(), from, to));
    if (qobject_cast<QAbstractScrollArea *>(widget))
        return; // places its own parts
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            zoomWidget(child, from, to, false, seen);
}

void zoomSubWindow(QMdiSubWindow *sub, double from, double to, QList<QWidget *> &seen)
{
    QWidget *window = sub->widget();
    if (!window)
        return;
    const QSize before = window->size();
    // The window's own size follows from its frame's: scale it, then give the frame the
    // same change, so its title bar and borders stay as they are. A frame of a fixed
    // size (a dialog sized with its title bar) has its limits scaled, and they decide.
    const QSize size = zoomRect(window, "size", QRect(QPoint(), before), from, to).size();
    zoomWidget(window, from, to, true, seen);
    zoomLimits(sub, from, to);
    const QSize wanted = size.expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    sub->resize(sub->size() + (wanted - before));
    sub->move(zoomRect(sub, "place", QRect(sub->pos(), QSize(0, 0)), from, to).topLeft());
}

} // namespace

namespace ZoomChange {

QEvent::Type eventType()
{
    static const int type = QEvent::registerEventType();
    return QEvent::Type(type);
}

void apply(const QList<QWidget *> &roots, QMdiArea *area, double from, double to)
{
    if (from <= 0 || to <= 0 || from == to)
        return;
    QList<QWidget *> seen;
    for (QWidget *root : roots)
        zoomWidget(root, from, to, false, seen);
    if (area)
        for (QMdiSubWindow *sub : area->subWindowList())
            zoomSubWindow(sub, from, to, seen);
    for (QWidget *widget : std::as_const(seen)) {
        QEvent event(eventType());
        QCoreApplication::sendEvent(widget, &event);
    }
}

void setAdjustedGeometry(QWidget *widget, const QRect &geometry)
{
    const QVariant set = widget->property(kGeometrySet);
    const bool asZoomed = !set.isValid() || set.toRect() == widget->geometry();
    if (!set.isValid()) {
        const double zoom = Twips::zoom();
        const QRect now = widget->geometry();
        widget->setProperty(kGeometryBase, QRectF(now.x() / zoom, now.y() / zoom, now.width() / zoom, now.height() / zoom));
    }
    widget->setGeometry(geometry);
    if (asZoomed)
        widget->setProperty(kGeometrySet, geometry);
}

void scaleDocument(QTextDocument *document, double ratio)
{
    if (ratio == 1.0)
        return;
    struct Run {
        int position;
        int length;
        QTextCharFormat format;
    };
    QList<Run> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.fontPointSize() <= 0)
                continue;
            format.setFontPointSize(format.fontPointSize() * ratio);
            runs.append({fragment.position(), fragment.length(), format});
        }
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    for (const Run &run : std::as_const(runs)) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    document->setUndoRedoEnabled(undo);
}

} // namespace ZoomChange
