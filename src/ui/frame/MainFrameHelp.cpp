// The frame's side of the help window: Help Topics, F1 and the toolbar's help button,
// Help > Print.
#include "ui/frame/MainFrame.h"

#include "core/help/ContextHelp.h"
#include "core/help/HelpTopics.h"
#include "ui/calculators/CalculatorWindow.h"
#include "ui/help/HelpManual.h"
#include "ui/help/HelpWindow.h"
#include "ui/income/IncomeSheet.h"
#include "ui/planning/AllowancePanel.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/printing/PrintPanel.h"
#include "ui/records/RecordsBox.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/PictureButton.h"
#include "ui/frame/Toolbar.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

// qobject_cast also gives null when the widget in the help slot is not a HelpWindow, so callers
// can test the result before using it.
HelpWindow *MainFrame::helpWindow() const
{
    return qobject_cast<HelpWindow *>(childWindow(WindowId::help));
}

HelpWindow *MainFrame::openHelp()
{
    closeChildren({WindowId::help});
    // The callbacks the help window calls back into: they let it read the frame's width, switch
    // toolbar buttons, menus and the planning windows, and close the tutorial without holding the
    // frame itself.
    HelpWindow::FrameSide side;
    side.frameWidth = [this] { return frameWidthTwips(); };
    // The Tutorial menu item stays off while a help window exists; the closing callback below
    // turns it on again.
    side.created = [this] { m_menus.help.mnuTut->setEnabled(false); };
    side.closeTutorial = [this] { closeChildren({WindowId::Tutorial}); };
    side.focusToolbar = [this] { m_toolbar->setFocus(); };
    // The overview turns off only Picture6 to Picture8, the budget sheet and the allowance panel;
    // closing turns those back on and also Picture9 and the File and Planning menus, whichever
    // code turned them off.
    side.overviewShown = [this] {
        for (PictureButton *button : {m_toolbar->Picture6, m_toolbar->Picture7, m_toolbar->Picture8})
            button->setEnabled(false);
        budgetSheet()->setEnabled(false);
        m_filler->setEnabled(false);
    };
    side.popUpTopics = [this](const QPoint &where) { m_menus.help.mnuTopics->exec(where); };
    side.closing = [this] {
        for (PictureButton *button : {m_toolbar->Picture6, m_toolbar->Picture7, m_toolbar->Picture8, m_toolbar->Picture9})
            button->setEnabled(true);
        m_menus.help.mnuTut->setEnabled(true);
        FrameMenus::setEnabled(m_menus.file.mnuFile, true);
        FrameMenus::setEnabled(m_menus.planning.mnuOption, true);
        budgetSheet()->setEnabled(true);
        m_filler->setEnabled(true);
        // m_budget is used directly here; the budgetSheet() call two lines up makes sure it has
        // been created.
        m_budget->leftPane.grid->setHighlight(false);
        closeChildren({WindowId::Tutorial});
    };
    // The window is added with a tool border but not raised here; contextHelp raises it once its
    // topic is shown.
    auto *window = new HelpWindow(m_state, m_folder, m_prompter, side);
    ChildWindow::add(m_area, window, ChildWindow::Border::Tool);
    return window;
}

void MainFrame::contextHelp(bool fromFastKey)
{
    ContextHelp::Situation situation;
    // With no active sub-window, situation.active keeps its default value, and so it does for any
    // window type not tested below.
    QWidget *active = m_area->activeSubWindow() ? m_area->activeSubWindow()->widget() : nullptr;
    if (qobject_cast<SummaryWindow *>(active))
        situation.active = ContextHelp::ActiveWindow::Summary;
    else if (qobject_cast<IncomeSheet *>(active))
        situation.active = ContextHelp::ActiveWindow::Income;
    else if (qobject_cast<CalculatorWindow *>(active))
        situation.active = ContextHelp::ActiveWindow::Calculator;
    // A category counts only while the expense sheet is showing one; otherwise 0 is passed, so the
    // topic does not follow a category left over from an earlier visit.
    situation.currentCategory = expenseSheetOpen() ? m_state.currentCategory : 0;
    situation.recordsPanelShown = m_recordsBox && m_recordsBox->isVisible();
    situation.printPanelShown = m_printPanel && m_printPanel->isVisible();
    HelpWindow *window = openHelp();
    window->showContext(ContextHelp::choose(situation));
    // Only the F1 path saves pending category-name edits, and only when namesDirty is exactly 1
    // and no Records view is on.
    if (fromFastKey && m_state.namesDirty == 1 && !m_state.records.on())
        budgetSheet()->saveCategoryNames();
    // The raise comes after showContext, so the window comes forward already showing the chosen
    // topic.
    ChildWindow::raise(window);
}
