/*
 * Keeps the Edit menu's Undo and Redo actions in step with UndoHistory. refresh renames and
 * enables them on each history change and when the menu opens or closes. undo and redo both go
 * through turn, which checks allowed, runs the step, and either tells the failure or emits
 * restored.
 */
#include "ui/frame/EditHistory.h"

#include "core/history/UndoHistory.h"
#include "ui/kit/Prompter.h"

#include <QAction>
#include <QMenu>

namespace {

// "&Undo Budget of Food": a name's own ampersands stay ampersands in the menu.
void nameItem(QAction *item, const QString &caption, const QString &name, const QString &step)
{
    // Example: name "Undo" with step "Budget of Food" gives the text "&Undo Budget of Food" and
    // the tip "Undo Budget of Food". A step "R&D" shows as "R&&D", so it never becomes a mnemonic.
    const QString plain = step.isEmpty() ? name : name + QLatin1Char(' ') + step;
    QString shown = step;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    item->setText(step.isEmpty() ? caption : caption + QLatin1Char(' ') + shown);
    item->setToolTip(plain);
    item->setStatusTip(plain);
}

} // namespace

EditHistory::EditHistory(UndoHistory &history, Prompter &prompter, QMenu *menu, QAction *undo, QAction *redo,
                         std::function<bool()> allowed, QObject *parent)
    : QObject(parent), m_history(history), m_prompter(prompter), m_undo(undo), m_redo(redo),
      m_allowed(std::move(allowed))
{
    connect(&m_history, &UndoHistory::changed, this, [this] { refresh(); });
    connect(m_undo, &QAction::triggered, this, &EditHistory::undo);
    connect(m_redo, &QAction::triggered, this, &EditHistory::redo);
    connect(menu, &QMenu::aboutToShow, this, [this] { refresh(true); });
    connect(menu, &QMenu::aboutToHide, this, [this] { refresh(); });
    refresh();
}

void EditHistory::refresh(bool shown)
{
    // With the menu closed only the history decides, so the keys stay on; turn checks allowed when
    // a key is pressed.
    const bool allowed = !shown || m_allowed();
    nameItem(m_undo, tr("&Undo"), tr("Undo"), m_history.undoTitle().text());
    nameItem(m_redo, tr("&Redo"), tr("Redo"), m_history.redoTitle().text());
    m_undo->setEnabled(allowed && m_history.canUndo());
    m_redo->setEnabled(allowed && m_history.canRedo());
}

void EditHistory::undo()
{
    turn(true);
}

void EditHistory::redo()
{
    turn(false);
}

void EditHistory::turn(bool back)
{
    // Keys can arrive while the frame forbids changes; nothing happens then.
    if (!m_allowed())
        return;
    const StoreFailure failure = back ? m_history.undo() : m_history.redo();
    if (failure)
        m_prompter.tell(failure->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
    else
        emit restored();
    // Refreshes after either outcome, since the history's titles may have moved.
    refresh();
}
