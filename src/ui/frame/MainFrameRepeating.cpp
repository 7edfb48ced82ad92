// The frame's part of Planning > Repeating Items...: the menu item and the list window,
// whose changes the expense sheet's marks follow.
#include "ui/frame/MainFrame.h"

#include "ui/expenses/ExpenseSheet.h"
#include "ui/expenses/RepeatingItemsWindow.h"
#include "ui/planning/BudgetSheet.h"

#include <QAction>

void MainFrame::wireRepeatingItems()
{
    connect(m_menus.planning.mnuRepeating, &QAction::triggered, this, &MainFrame::openRepeatingItems);
}

void MainFrame::openRepeatingItems()
{
    if (m_state.tutorialStep != TutorialStep::Off)
        return;
    hideEditBoxes();
    RepeatingItemsWindow::FrameSide side;
    side.categoryName = [this](int category) { return loadedPlanning().name(category); };
    side.latestMonth = [this] { return loadedPlanning().period().latestMonth; };
    RepeatingItemsWindow window(m_state, m_folder, m_prompter, side, this);
    connect(&window, &RepeatingItemsWindow::changed, this, [this] {
        if (ExpenseSheet *expense = expenseSheet())
            expense->repeatingItemsChanged();
    });
    window.exec();
}
