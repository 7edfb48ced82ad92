// The frame's side of the guided tutorial and of the get-started dialog.
#include "ui/frame/MainFrame.h"

#include "core/layout/FrameLayout.h"
#include "core/tutorial/GetStartedText.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/planning/AllowancePanel.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/PictureButton.h"
#include "ui/frame/Toolbar.h"
#include "ui/kit/Twips.h"
#include "ui/summary/SummaryTutorialStrip.h"
#include "ui/summary/GraphWindow.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/tutorial/TutorialStrip.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/tutorial/GetStartedDialog.h"
#include "ui/widgets/Grid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

TutorialWindow *MainFrame::tutorialWindow() const
{
    return qobject_cast<TutorialWindow *>(childWindow(WindowId::Tutorial));
}

// The strip lives in the TutPic slot and is created on the first call only; every call shows it,
// raises it and lays the frame out again so the strip takes its place.
TutorialStrip *MainFrame::showTutorialStrip()
{
    auto *strip = qobject_cast<TutorialStrip *>(childWindow(WindowId::TutPic));
    if (!strip) {
        TutorialStrip::FrameSide side;
        // allowancePanel() creates the panel on first use, so the strip always gets a live panel
        // as its AllowanceDisplay.
        side.allowance = [this]() -> AllowanceDisplay & { return *allowancePanel(); };
        side.openExpenseDemo = [this] {
            // Any expense sheet is closed first, so the demo always opens a fresh sheet rather
            // than one left on another category.
            closeChildren({WindowId::Expense});
            ExpenseSheet *expense = openExpenseSheet();
            ChildWindow::place(expense, FrameLayout::expenseLeft(frameWidthTwips(), 1),
                               FrameLayout::expenseTop(frameHeightTwips()));
            ChildWindow::show(expense);
            expense->showTutorialMarch();
        };
        // The strip's progress goes to m_tutorial, the controller that keeps the tutorial's step.
        side.reportDone = [this](TutorialSteps::Report report) { m_tutorial.report(report); };
        strip = new TutorialStrip(m_state, side);
        ChildWindow::add(m_area, strip, ChildWindow::Border::None);
    }
    ChildWindow::show(strip);
    ChildWindow::raise(strip);
    layoutChildren();
    return strip;
}

SummaryTutorialStrip *MainFrame::showSummaryStrip()
{
    // The same create-once pattern as the first strip, in the TutPic2 slot; each forwarded signal
    // does nothing when its target window is not open.
    auto *strip = qobject_cast<SummaryTutorialStrip *>(childWindow(WindowId::TutPic2));
    if (!strip) {
        strip = new SummaryTutorialStrip(m_state);
        ChildWindow::add(m_area, strip, ChildWindow::Border::None);
        connect(strip, &SummaryTutorialStrip::showDemoAccumulated, this, [this] {
            if (SummaryWindow *summary = summaryWindow())
                summary->showDemoAccumulated();
        });
        connect(strip, &SummaryTutorialStrip::showDemoMonthOnly, this, [this] {
            if (SummaryWindow *summary = summaryWindow())
                summary->showDemoMonthOnly();
        });
        connect(strip, &SummaryTutorialStrip::tutorialNextEnabled, this, [this] {
            if (TutorialWindow *tutorial = tutorialWindow())
                tutorial->enableNext();
        });
        connect(strip, &SummaryTutorialStrip::graphWanted, this, [this] {
            // The graph is opened at the tutorial's left position and shows its tutorial bars at
            // once.
            openGraph(GraphWindow::TutorialLeftTwips)->showTutorialBars(); // the tutorial comes to the front
        });
    }
    ChildWindow::show(strip);
    ChildWindow::raise(strip);
    layoutChildren();
    return strip;
}

void MainFrame::summaryInTutorial()
{
    m_tutorial.report(TutorialSteps::Report::SummaryOpened);
    if (SummaryWindow *summary = summaryWindow())
        summary->setEnabled(false);
    // The summary strip is shown before the first strip closes, so there is no moment with neither
    // strip in place.
    showSummaryStrip();
    closeChildren({WindowId::TutPic});
    m_toolbar->Picture6->setEnabled(false);
    // Setting tutorialMonthOnlyToggle to 1 records that this summary step has been reached.
    m_state.tutorialMonthOnlyToggle = 1;
    if (TutorialWindow *tutorial = tutorialWindow())
        tutorial->bringToFront();
}

void MainFrame::startTutorial()
{
    // Closing help and any earlier tutorial means only one tutorial window exists at a time.
    closeChildren({WindowId::help, WindowId::Tutorial});
    TutorialWindow::FrameSide side;
    side.closeWindows = [this](const WindowIds &ids) { closeChildren(ids); };
    side.saveCategoryNames = [this] { budgetSheet()->saveCategoryNames(); };
    side.loadCategoryNames = [this] { budgetSheet()->loadCategoryNames(); };
    side.allowance = [this]() -> AllowanceDisplay & { return *allowancePanel(); };
    side.setMonthlyIncomeEnabled = [this](bool on) { allowancePanel()->cmdMoInc->setEnabled(on); };
    side.setMenusEnabled = [this](bool on) {
        m_menus.setTutorialItemsEnabled(on);
        // The static_casts give the braced list one element type, QWidget*, since the picture
        // buttons and cmdExRec are different types.
        for (QWidget *w : {static_cast<QWidget *>(m_toolbar->Picture6), static_cast<QWidget *>(m_toolbar->Picture7),
                           static_cast<QWidget *>(m_toolbar->Picture9), static_cast<QWidget *>(m_toolbar->cmdExRec)})
            w->setEnabled(on);
    };
    side.setHelpMenuTitle = [this](const QString &title) { m_menus.help.mnuHelp->setTitle(title); };
    // Column 1 is cleared in rows 1 up to RowsPerGrid, but never past the grid's own rows: a grid
    // with 8 rows has rows 1 to 7 cleared, whatever RowsPerGrid is above that.
    side.blankBudgetSheet = [this] {
        BudgetSheet *sheet = budgetSheet();
        for (Grid *grid : {sheet->leftPane.grid, sheet->rightPane.grid})
            for (int row = 1; row <= BudgetSheet::RowsPerGrid && row < grid->rows(); ++row)
                grid->setCellText(row, 1, QString());
        sheet->setCategoryButtonsEnabled(false);
        sheet->setEnabled(false);
    };
    // This only re-enables the sheet and works out its category buttons per grid; the names are
    // brought back separately through loadCategoryNames.
    side.restoreBudgetSheet = [this] {
        BudgetSheet *sheet = budgetSheet();
        sheet->setEnabled(true);
        sheet->enableCategoryButtons(sheet->leftPane.grid);
        sheet->enableCategoryButtons(sheet->rightPane.grid);
    };
    side.showSheets = [this] { budgetSheet()->showBudgetSheet(); };
    side.showStrip = [this] { showTutorialStrip(); };
    // Both strip callbacks do nothing when the strip is not open.
    side.setStripEnabled = [this](bool on) {
        if (QWidget *strip = childWindow(WindowId::TutPic))
            strip->setEnabled(on);
    };
    side.setStripCategoryEnabled = [this](bool on) {
        if (auto *strip = qobject_cast<TutorialStrip *>(childWindow(WindowId::TutPic)))
            strip->Command1->setEnabled(on);
    };
    side.enableExpenseSheet = [this] {
        if (ExpenseSheet *expense = expenseSheet())
            expense->setEnabled(true);
    };
    side.setSummaryButtonEnabled = [this](bool on) { m_toolbar->Picture6->setEnabled(on); };
    // At this step the summary strip offers the graph button and no longer offers cmdMarchOnly.
    side.showSummaryAccumulated = [this] {
        if (auto *strip = qobject_cast<SummaryTutorialStrip *>(childWindow(WindowId::TutPic2))) {
            strip->cmdGraph->setEnabled(true);
            strip->cmdMarchOnly->setEnabled(false);
        }
        if (SummaryWindow *summary = summaryWindow())
            summary->showDemoAccumulated();
    };
    side.disableSummaryWindow = [this] {
        if (SummaryWindow *summary = summaryWindow())
            summary->setEnabled(false);
    };
    // openExpenseSheet loads the sheet if needed; it then moves to the OutOfSight left position
    // and keeps its current top, so it stays loaded but out of view.
    side.parkExpenseSheet = [this] {
        ExpenseSheet *expense = openExpenseSheet();
        ChildWindow::place(expense, ExpenseSheet::OutOfSight, ChildWindow::topTwips(expense));
    };
    side.raiseFrame = [this] {
        raise();
        activateWindow();
    };
    side.frameHeight = [this] { return frameHeightTwips(); };
    // The window drives the same m_tutorial controller that the strips report to, so both agree on
    // the current step.
    auto *tutorial = new TutorialWindow(m_state, m_folder, side, m_tutorial);
    ChildWindow::add(m_area, tutorial, ChildWindow::Border::Tool);
    // The layout is redone after start(), once the tutorial's first step has opened what it needs.
    tutorial->start();
    layoutChildren();
}

void MainFrame::showGetStarted()
{
    GetStartedDialog::FrameSide side;
    side.frameSize = [this] { return QSizeF(frameWidthTwips(), frameHeightTwips()); };
    // Each call makes a new dialog; choosing the tutorial in it runs startTutorial.
    auto *dialog = new GetStartedDialog(m_state, m_folder, m_prompter, side);
    ChildWindow::add(m_area, dialog, ChildWindow::Border::Tool);
    connect(dialog, &GetStartedDialog::tutorialWanted, this, &MainFrame::startTutorial);
    dialog->open();
}
