/*
 * Draws the focus frame as a child overlay that filters its own parent's events. On focus-in it
 * fits itself to the parent's rect, comes to the top and shows; on resize it refits, and on
 * focus-out it hides.
 */
#include "ui/kit/FocusRing.h"

#include "ui/kit/Theme.h"

#include <QEvent>
#include <QPainter>

FocusRing *FocusRing::follow(QWidget *watched)
{
    return new FocusRing(watched);
}

FocusRing::FocusRing(QWidget *watched) : QWidget(watched)
{
    setObjectName(QStringLiteral("focusRing"));
    // Clicks pass through to the watched widget, and the ring never takes the focus itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    watched->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        setGeometry(parentWidget()->rect());
        // Raised on each focus-in, so children added after the ring still lie below it.
        raise();
        show();
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::Resize:
        setGeometry(parentWidget()->rect());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Theme::colour(ColourRole::Focus), 1, Qt::DotLine));
    // Pulled in one pixel on the right and bottom so the line falls inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
