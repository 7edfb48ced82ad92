#pragma once

#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPointer>

class Grid;
class QAction;
class QLabel;
class QMdiArea;
class QMenuBar;
class QWidget;

// What the password lock puts between the user and the program. Drawn, every window
// of the frame's area but the password window is hidden and disabled, so none of its
// controls can be acted on, also not by an assistive tool, which reaches hidden windows;
// their grids, entry boxes and figure labels keep their text and figures to themselves
// (a figure label is named by its role alone); and every item of the
// menus is disabled, since an assistive tool can trigger the items of a closed menu.
// Drawn back, exactly what the curtain changed is restored.
class LockCurtain
{
public:
    void draw(QMdiArea *area, QMenuBar *menus, QWidget *spared);
    void drawBack();
    bool drawn() const { return m_drawn; } // the program is locked

private:
    bool m_drawn = false;
    QList<QPointer<QWidget>> m_windows; // disabled by the curtain
    QList<QPointer<QWidget>> m_hidden;  // hidden by the curtain
    QList<QPointer<Grid>> m_grids;
    QList<QPair<QPointer<QLineEdit>, QLineEdit::EchoMode>> m_boxes;
    QList<QPointer<QLabel>> m_labels;
    QList<QPointer<QAction>> m_items;
};
