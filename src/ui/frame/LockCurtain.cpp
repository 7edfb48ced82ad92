/*
 * Implements the lock curtain. draw walks every subwindow of the area except the spared one,
 * changes its state and records each change in a list of QPointers; it then disables every enabled
 * item of the menu bar's menus, submenus included. drawBack replays those lists to undo each
 * change and then empties them. m_drawn makes a repeated draw or drawBack do nothing. The
 * QPointers let drawBack skip widgets and actions that were destroyed while the program was
 * locked.
 */
#include "ui/frame/LockCurtain.h"

#include "ui/kit/FigureLabel.h"
#include "ui/widgets/Grid.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// Only items this call turns off are recorded, so an item that was already off stays off after
// drawBack.
void disableItems(QMenu *menu, QList<QPointer<QAction>> &disabled)
{
    for (QAction *item : menu->actions()) {
        if (item->isEnabled()) {
            item->setEnabled(false);
            disabled << item;
        }
        // A submenu is searched even when its own item was already disabled.
        if (item->menu())
            disableItems(item->menu(), disabled);
    }
}
} // namespace

void LockCurtain::draw(QMdiArea *area, QMenuBar *menus, QWidget *spared)
{
    // A second draw would record the curtain's own disabled state as the original one, and
    // drawBack would then leave everything off.
    if (m_drawn)
        return;
    m_drawn = true;
    for (QMdiSubWindow *window : area->subWindowList()) {
        // The spared widget may be the subwindow itself or sit inside it; in either case that
        // window stays usable.
        if (window == spared || window->isAncestorOf(spared))
            continue;
        // A window already disabled or hidden on its own stays so; only the curtain's
        // part is undone.
        if (!window->testAttribute(Qt::WA_Disabled)) {
            window->setEnabled(false);
            m_windows << window;
        }
        if (window->isVisible()) {
            window->hide();
            m_hidden << window;
        }
        for (Grid *grid : window->findChildren<Grid *>()) {
            grid->setConcealed(true);
            m_grids << grid;
        }
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            // The echo mode is saved before it is set to NoEcho, so each box gets its own mode
            // back; a Password box, for example, stays Password.
            m_boxes << qMakePair(QPointer<QLineEdit>(box), box->echoMode());
            box->setEchoMode(QLineEdit::NoEcho);
        }
        for (QLabel *label : window->findChildren<QLabel *>()) {
            // Labels with no role are left alone; a label with a role gets a name built from the
            // role and an empty text.
            const QString role = FigureLabel::role(label);
            if (role.isEmpty())
                continue;
            label->setAccessibleName(FigureLabel::nameFor(role, QString()));
            m_labels << label;
        }
    }
    // Only the bar's direct menus are taken here; disableItems reaches their submenus.
    for (QMenu *menu : menus->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        disableItems(menu, m_items);
}

void LockCurtain::drawBack()
{
    if (!m_drawn)
        return;
    m_drawn = false;
    // Each pointer is checked because its object may have been deleted while the program was
    // locked.
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        if (window)
            window->setEnabled(true);
    for (const QPointer<QWidget> &window : std::as_const(m_hidden))
        if (window)
            window->show();
    for (const QPointer<Grid> &grid : std::as_const(m_grids))
        if (grid)
            grid->setConcealed(false);
    for (const auto &[box, mode] : std::as_const(m_boxes))
        if (box)
            box->setEchoMode(mode);
    for (const QPointer<QLabel> &label : std::as_const(m_labels))
        if (label)
            label->setAccessibleName(FigureLabel::nameFor(FigureLabel::role(label), label->text()));
    for (const QPointer<QAction> &item : std::as_const(m_items))
        if (item)
            item->setEnabled(true);
    // Emptied so the next draw records the state as it is at that time.
    m_windows.clear();
    m_hidden.clear();
    m_grids.clear();
    m_boxes.clear();
    m_labels.clear();
    m_items.clear();
}
