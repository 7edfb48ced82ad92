// The frame's part of Edit > Undo and Edit > Redo: when they apply, and showing every
// window anew from the files an undo or redo wrote back.
#include "ui/frame/MainFrame.h"

#include "ui/frame/EditHistory.h"
#include "ui/kit/ChildWindow.h"
#include "ui/planning/AllowancePanel.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/summary/GraphWindow.h"
#include "ui/summary/SummaryWindow.h"

void MainFrame::wireHistory()
{
    m_editHistory = new EditHistory(m_history, m_prompter, m_menus.edit.mnuEdit, m_menus.edit.mnuUndo,
                                    m_menus.edit.mnuRedo, [this] { return historyAllowed(); }, this);
    connect(m_editHistory, &EditHistory::restored, this, &MainFrame::showRestoredFiles);
}

// Not while saved Records are shown (they are not the steps' files), the tutorial runs
// or the program is locked; nor while the expense sheet shows a month or the income
// sheet is open, whose entries are stored only when they close: the files would change
// under entries not yet stored.
bool MainFrame::historyAllowed() const
{
    return !m_state.records.on() && m_state.tutorialStep == TutorialStep::Off && !m_curtain.drawn()
           && !expenseSheetOpen() && !incomeSheet();
}

void MainFrame::showRestoredFiles()
{
    hideEditBoxes();
    if (m_budget) {
        // The names, budgets and allowance, through the model to the sheet and the panel.
        m_budget->loadCategoryNames();
        m_budget->enableCategoryButtons(m_budget->leftPane.grid);
        m_budget->enableCategoryButtons(m_budget->rightPane.grid);
        m_filler->setPeriodButtonsEnabled(m_planning.figures().assignedAboveZero);
        m_state.namesDirty = 0;
    }
    m_planning.readPeriod();
    emit periodChanged();
    if (SummaryWindow *summary = summaryWindow()) {
        if (summary->monthOnlyShown())
            summary->showMonthOnly(m_state.summaryMonth);
        else
            summary->showAccumulated(m_state.summaryMonth);
    }
    // The graph reads its bars once: it is drawn again where it stood.
    if (GraphWindow *graph = graphWindow()) {
        const double left = ChildWindow::leftTwips(graph);
        closeChildren({WindowId::graph});
        openGraph(left);
    }
}
