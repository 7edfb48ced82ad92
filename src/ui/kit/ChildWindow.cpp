/*
 * Puts plain widgets into sub-windows of an MDI area, then moves, shows and hides them through
 * whichever widget carries them. add scales an inherited type size to the zoom, picks the
 * sub-window's flags from the border kind and leaves the sub-window hidden. Every other helper
 * goes through frameOf, so it acts on the sub-window when there is one and on the window itself
 * otherwise. Positions cross between twips and pixels through Twips.
 */
#include "ui/kit/ChildWindow.h"

#include "ui/kit/Twips.h"

#include <QFont>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace ChildWindow {

QMdiSubWindow *add(QMdiArea *area, QWidget *window, Border border)
{
    // A window that takes its type from the frame gets it at the windows' zoom.
    const bool ownSize = window->testAttribute(Qt::WA_SetFont) && (window->font().resolveMask() & QFont::SizeResolved);
    // pointSizeF is -1 for a font sized in pixels, and such a font is left alone.
    if (!ownSize && window->font().pointSizeF() > 0) {
        QFont font = window->font();
        font.setPointSizeF(Twips::points(font.pointSizeF()));
        window->setFont(font);
    }
    Qt::WindowFlags flags = Qt::SubWindow;
    switch (border) {
    case Border::None: flags |= Qt::FramelessWindowHint; break;
    case Border::Titled: flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint; break;
    case Border::Tool: flags |= Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint; break;
    }
    QMdiSubWindow *sub = area->addSubWindow(window, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
    // A frameless sub-window takes exactly the window's size; a bordered one sizes itself around
    // the window and its title bar.
    if (border == Border::None) {
        sub->setContentsMargins(0, 0, 0, 0);
        sub->resize(window->size());
    } else {
        sub->adjustSize();
    }
    sub->hide();
    return sub;
}

QWidget *frameOf(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        return sub;
    return window;
}

void place(QWidget *window, double leftTwips, double topTwips)
{
    frameOf(window)->move(Twips::toPx(leftTwips), Twips::toPx(topTwips));
}

double leftTwips(QWidget *window)
{
    return Twips::fromPx(frameOf(window)->x());
}

double topTwips(QWidget *window)
{
    return Twips::fromPx(frameOf(window)->y());
}

void show(QWidget *window)
{
    QWidget *frame = frameOf(window);
    // A window hidden on its own would stay hidden inside a shown frame, so both are shown; raise
    // then puts the frame above the other sub-windows.
    window->show();
    frame->show();
    frame->raise();
}

void hide(QWidget *window)
{
    frameOf(window)->hide();
}

bool isShown(QWidget *window)
{
    // A null window counts as not shown, and so does a shown frame whose window inside is hidden.
    return window && frameOf(window)->isVisible() && window->isVisible();
}

void raise(QWidget *window)
{
    frameOf(window)->raise();
}

} // namespace ChildWindow
