#pragma once

#include <QObject>

#include <functional>

class Prompter;
class QAction;
class QMenu;
class UndoHistory;

// Edit > Undo and Edit > Redo over the data folder's UndoHistory. Each item names the
// step it takes back or brings again ("Undo Budget of Food", "Redo Store of March,
// Food") in its text and its accessible name. In the menu an item is on only while
// there is such a step and the frame allows it (`allowed`: no Records shown, no
// tutorial, not locked, no sheet holding entries it has not stored); its keys do
// nothing otherwise. A refused undo or redo is told, and nothing changes; once files
// are written back, restored() asks the frame to show them.
class EditHistory : public QObject
{
    Q_OBJECT
public:
    EditHistory(UndoHistory &history, Prompter &prompter, QMenu *menu, QAction *undo, QAction *redo,
                std::function<bool()> allowed, QObject *parent = nullptr);

    // The items' words and whether they are on; `shown`: as the open menu shows them
    // (the frame's conditions too), otherwise as the keys need them.
    void refresh(bool shown = false);

    void undo();
    void redo();

signals:
    void restored();

private:
    void turn(bool back);

    UndoHistory &m_history;
    Prompter &m_prompter;
    QAction *m_undo;
    QAction *m_redo;
    std::function<bool()> m_allowed;
};
