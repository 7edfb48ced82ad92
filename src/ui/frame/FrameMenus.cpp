/*
 * Builds the frame's menu bar (File, Edit, Planning, View, Help) and keeps each menu and item,
 * with an object name, in public groups. Actions that carry shortcuts are also added to the frame,
 * so their keys work without opening a menu. The setters switch whole menus through their menu
 * actions. The File items beside Exit are switched off while remembering which ones were on, so
 * switching back restores only those. setTutorialItemsEnabled switches the parts the tutorial
 * controls.
 */
#include "ui/frame/FrameMenus.h"

#include "core/help/HelpTopics.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Adds a top-level menu to the bar; the overload below adds a submenu. Both set the object name
// from the Latin-1 name.
QMenu *frameMenusSub(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu *frameMenusSub(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction *frameMenusItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Caption and object name come from the HelpTopics entry. find's result is used without a check,
// so only known topics may be passed.
QAction *frameMenusTopic(QMenu *menu, int topic)
{
    const HelpTopics::Topic *known = HelpTopics::find(topic);
    QAction *action = menu->addAction(known->menuCaption);
    action->setObjectName(known->menuName);
    return action;
}

// Separators get object names too.
void frameMenusSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

FrameMenus::FrameMenus(QMainWindow *frame)
{
    QMenuBar *bar = frame->menuBar();

    file.mnuFile = frameMenusSub(bar, "mnuFile", QStringLiteral("&File"));
    file.mnuRecordSave = frameMenusItem(file.mnuFile, "mnuRecordSave", QStringLiteral("&Save Records"));
    frameMenusSeparator(file.mnuFile, "mnuDivide5");
    file.mnuPassword = frameMenusItem(file.mnuFile, "mnuPassword", QStringLiteral("Pass&word"));
    file.mnuPrinting = frameMenusItem(file.mnuFile, "mnuPrinting", QStringLiteral("&Print"));
    file.mnuImport = frameMenusItem(file.mnuFile, "mnuImport", QStringLiteral("&Import Statement..."));
    file.mnuUninstall = frameMenusItem(file.mnuFile, "mnuUninstall", QStringLiteral("&Uninstall"));
    frameMenusSeparator(file.mnuFile, "Divide6");
    file.mnuExit = frameMenusItem(file.mnuFile, "mnuExit", QStringLiteral("E&xit"));

    edit.mnuEdit = frameMenusSub(bar, "mnuEdit", QStringLiteral("&Edit"));
    // Undo and Redo stand above Copy; their words name the step (EditHistory).
    edit.mnuUndo = frameMenusItem(edit.mnuEdit, "mnuUndo", QObject::tr("&Undo"));
    // Undo is Ctrl+Z; Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    edit.mnuUndo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    edit.mnuRedo = frameMenusItem(edit.mnuEdit, "mnuRedo", QObject::tr("&Redo"));
    edit.mnuRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    frameMenusSeparator(edit.mnuEdit, "mnuDivideUndo");
    frame->addActions({edit.mnuUndo, edit.mnuRedo}); // the keys work wherever the frame has the keyboard, but
                                                     // a box being typed in takes them back itself
    edit.mnuCopy = frameMenusItem(edit.mnuEdit, "mnuCopy", QStringLiteral("&Copy"));

    planning.mnuOption = frameMenusSub(bar, "mnuOption", QStringLiteral("&Planning"));
    // Listed in menu order.
    planning.calculators = {frameMenusItem(planning.mnuOption, "mnuAnnuity", QStringLiteral("&Annuity")),
                            frameMenusItem(planning.mnuOption, "mnuLoan", QStringLiteral("&Loan")),
                            frameMenusItem(planning.mnuOption, "mnuMoIntr", QStringLiteral("Monthly &Interest")),
                            frameMenusItem(planning.mnuOption, "mnuMortgage", QStringLiteral("&Mortgage")),
                            frameMenusItem(planning.mnuOption, "mnuSavings", QStringLiteral("&Savings")),
                            frameMenusItem(planning.mnuOption, "mnuWithdrawal", QStringLiteral("&Withdrawal"))};
    frameMenusSeparator(planning.mnuOption, "mnuDivideRepeating");
    planning.mnuRepeating = frameMenusItem(planning.mnuOption, "mnuRepeating", QObject::tr("&Repeating Items..."));

    view.mnuView = frameMenusSub(bar, "mnuView", QStringLiteral("&View"));
    view.mnuCharts = frameMenusItem(view.mnuView, "mnuCharts", QObject::tr("&Charts"));
    view.mnuCharts->setShortcut(QKeySequence(Qt::Key_F7));
    // F7 works wherever the frame has the keyboard.
    frame->addAction(view.mnuCharts);
    frameMenusSeparator(view.mnuView, "mnuDivideCharts");
    // Ctrl+= is Ctrl++ without Shift on most keyboards. The keys work wherever the frame
    // has the keyboard.
    view.mnuZoomIn = frameMenusItem(view.mnuView, "mnuZoomIn", QStringLiteral("Zoom &In"));
    view.mnuZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    view.mnuZoomOut = frameMenusItem(view.mnuView, "mnuZoomOut", QStringLiteral("Zoom &Out"));
    view.mnuZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    view.mnuFitScreen = frameMenusItem(view.mnuView, "mnuFitScreen", QStringLiteral("&Fit to Screen"));
    view.mnuFitScreen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    frame->addActions({view.mnuZoomIn, view.mnuZoomOut, view.mnuFitScreen});

    help.mnuHelp = frameMenusSub(bar, "mnuHelp", QStringLiteral("&Help"));
    help.mnuTopics = frameMenusSub(help.mnuHelp, "mnuTopics", QStringLiteral("Help &Topics"));
    help.mnuOverview = frameMenusTopic(help.mnuTopics, HelpTopics::Overview);
    // help.topics pairs each topic action with its topic number: Overview first, then the other
    // ten below a separator.
    help.topics << std::pair{help.mnuOverview, HelpTopics::Overview};
    frameMenusSeparator(help.mnuTopics, "mnuDivide6");
    for (const int topic : {HelpTopics::Budgets, HelpTopics::Categories, HelpTopics::Expenses, HelpTopics::Income,
                            HelpTopics::NewBudget, HelpTopics::Notes, HelpTopics::Planning, HelpTopics::Printing,
                            HelpTopics::Records, HelpTopics::Summary}) {
        QAction *item = frameMenusTopic(help.mnuTopics, topic);
        help.topics << std::pair{item, topic};
        // The New Budget topic's action is kept apart so the tutorial switches can reach it.
        if (topic == HelpTopics::NewBudget)
            help.mnuInitiate = item;
    }
    frameMenusSeparator(help.mnuHelp, "mnuDivide");
    help.mnuFastkeys = frameMenusSub(help.mnuHelp, "mnuFastkeys", QStringLiteral("&Fastkeys"));
    help.mnuFasthlp = frameMenusItem(help.mnuFastkeys, "mnuFasthlp", QStringLiteral("Help"));
    help.mnuFastIncome = frameMenusItem(help.mnuFastkeys, "mnuFastIncome", QStringLiteral("Income"));
    help.mnuFastSummary = frameMenusItem(help.mnuFastkeys, "mnuFastSummary", QStringLiteral("Summary"));
    help.mnuFastNotes = frameMenusItem(help.mnuFastkeys, "mnuFastNotes", QStringLiteral("Notes"));
    help.mnuFastCalc = frameMenusItem(help.mnuFastkeys, "mnuFastCalc", QStringLiteral("Calculator"));
    // keys[k] goes to fastKeys()[k]: Help F1, Income F2, Summary F3, Notes F4, Calculator F5. keys
    // holds five entries, so fastKeys must not grow beyond five.
    const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5};
    const QList<QAction *> fast = fastKeys();
    for (int k = 0; k < fast.size(); ++k) {
        fast[k]->setShortcut(QKeySequence(keys[k]));
        frame->addAction(fast[k]); // the key works wherever the frame has the keyboard
    }
    help.mnuPrintHelp = frameMenusItem(help.mnuHelp, "mnuPrintHelp", QStringLiteral("&Print"));
    help.mnuTut = frameMenusItem(help.mnuHelp, "mnuTut", QStringLiteral("T&utorial"));
    frameMenusSeparator(help.mnuHelp, "mnuDivide2");
    help.mnuAbout = frameMenusItem(help.mnuHelp, "mnuAbout", QStringLiteral("&About  Quorvale"));
}

QList<QAction *> FrameMenus::fastKeys() const
{
    return {help.mnuFasthlp, help.mnuFastIncome, help.mnuFastSummary, help.mnuFastNotes, help.mnuFastCalc};
}

// Disabling the menu action greys the menu title and keeps the menu from opening; its items keep
// their own state.
void FrameMenus::setEnabled(QMenu *menu, bool on)
{
    menu->menuAction()->setEnabled(on);
}

void FrameMenus::setAllMenusEnabled(bool on)
{
    // The View menu is not in this list and keeps its state.
    for (QMenu *menu : {file.mnuFile, edit.mnuEdit, planning.mnuOption, help.mnuHelp})
        setEnabled(menu, on);
}

void FrameMenus::setFileItemsBesideExitEnabled(bool on)
{
    // The File menu itself is always switched on, so Exit stays reachable.
    setEnabled(file.mnuFile, true);
    if (on) {
        // Switching on re-enables only the items this method switched off, then forgets them.
        for (QAction *item : std::as_const(m_fileItemsOff))
            item->setEnabled(true);
        m_fileItemsOff.clear();
        return;
    }
    for (QAction *item : {file.mnuRecordSave, file.mnuPassword, file.mnuPrinting, file.mnuImport, file.mnuUninstall})
        if (item->isEnabled()) {
            item->setEnabled(false);
            m_fileItemsOff << item;
        }
}

bool FrameMenus::heldOff(QAction *item) const
{
    // True while the item is held off by setFileItemsBesideExitEnabled(false).
    return m_fileItemsOff.contains(item);
}

void FrameMenus::setTutorialItemsEnabled(bool on)
{
    // Switches the File, Planning and Help Topics menus as a whole; the Edit and View menus are
    // not touched when switching off.
    for (QMenu *menu : {file.mnuFile, planning.mnuOption, help.mnuTopics})
        setEnabled(menu, on);
    for (QAction *item : {help.mnuAbout, help.mnuOverview, help.mnuInitiate, help.mnuPrintHelp, help.mnuTut,
                          help.mnuFasthlp, help.mnuFastNotes})
        item->setEnabled(on);
    // Switching on also enables the Edit menu and the Summary key, which switching off leaves
    // alone; the Income and Calculator keys are untouched either way.
    if (on) {
        setEnabled(edit.mnuEdit, true);
        help.mnuFastSummary->setEnabled(true);
    }
}
