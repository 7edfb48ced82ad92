/*
 * Provides a painted icon button. The face colour follows the pressed state, a disabled icon is
 * drawn faded, and the icon is scaled to fit two pixels inside each edge. Mouse moves emit hovered
 * so the toolbar can show the tip, and Enter presses the button as Space does.
 */
#include "ui/kit/PictureButton.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QPainter>

PictureButton::PictureButton(const QString &name, const QString &tip, const QPixmap &icon, QWidget *parent)
    : QAbstractButton(parent), m_tip(tip), m_icon(icon)
{
    setObjectName(name);
    setAccessibleName(tip);
    setMouseTracking(true);
    // TabFocus: the button is reached with Tab, but a click does not give it the focus.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setIcon(const QPixmap &icon)
{
    m_icon = icon;
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::colour(isDown() ? ColourRole::ClassicFacePressed : ColourRole::ClassicFace));
    // The faded look is made on a copy at each paint, so m_icon always keeps the full-colour
    // image.
    QPixmap icon = m_icon;
    if (!isEnabled()) {
        QPixmap faded(icon.size());
        faded.fill(Qt::transparent);
        QPainter fp(&faded);
        // The icon is drawn at 35 % opacity over a transparent pixmap of the same size.
        fp.setOpacity(0.35);
        fp.drawPixmap(0, 0, icon);
        icon = faded;
    }
    // The icon is scaled up or down to fit, keeping its shape. In a 24×20 button the room is
    // 20×16, so a 16×16 icon stays 16×16 and is placed at (4, 2).
    const QSize size = icon.size().scaled(this->size() - QSize(4, 4), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.drawPixmap(target, icon);
    if (hasFocus()) {
        p.setPen(QPen(Theme::colour(ColourRole::Focus), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered();
    QAbstractButton::mouseMoveEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the picture as Space does, the way a user expects of a button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // animateClick shows the face pressed for a moment before clicked is emitted. Enter with a
        // modifier held goes to QAbstractButton instead.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
