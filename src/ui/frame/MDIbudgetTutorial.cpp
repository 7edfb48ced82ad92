// The frame's side of the guided tutorial and of the get-started dialog.
#include "ui/frame/MDIbudget.h"

#include "core/layout/FrameLayout.h"
#include "core/tutorial/GetStartedText.h"
#include "ui/expenses/Expense.h"
#include "ui/planning/Filler.h"
#include "ui/planning/budget.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/PictureButton.h"
#include "ui/frame/Toolbar.h"
#include "ui/kit/Twips.h"
#include "ui/summary/TutPic2.h"
#include "ui/summary/graph.h"
#include "ui/summary/sum.h"
#include "ui/tutorial/TutPic.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/getstarted.h"
#include "ui/widgets/Grid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

Tutorial *MDIbudget::tutorialWindow() const
{
    // Null when no tutorial window is open.
    return qobject_cast<Tutorial *>(childWindow(WindowId::Tutorial));
}

TutPic *MDIbudget::showTutorialStrip()
{
    auto *strip = qobject_cast<TutPic *>(childWindow(WindowId::TutPic));
    // The strip is created once; later calls only show, raise and lay out the existing one.
    if (!strip) {
        TutPic::FrameSide side;
        // These callbacks capture the frame and look up the allowance panel or the expense sheet
        // each time they run.
        side.allowance = [this]() -> AllowanceDisplay & { return *allowancePanel(); };
        side.openExpenseDemo = [this] {
            // Any open expense sheet is closed first, so the demo always runs on a freshly opened
            // sheet placed by FrameLayout.
            closeChildren({WindowId::Expense});
            Expense *expense = openExpenseSheet();
            ChildWindow::place(expense, FrameLayout::expenseLeft(frameWidthTwips(), 1),
                               FrameLayout::expenseTop(frameHeightTwips()));
            ChildWindow::show(expense);
            expense->showTutorialMarch();
        };
        // Each step finished in the strip is reported to m_tutorial, which the Tutorial window
        // also receives.
        side.reportDone = [this](TutorialSteps::Report report) { m_tutorial.report(report); };
        strip = new TutPic(m_state, side);
        ChildWindow::add(m_area, strip, ChildWindow::Border::None);
    }
    ChildWindow::show(strip);
    ChildWindow::raise(strip);
    layoutChildren();
    return strip;
}

TutPic2 *MDIbudget::showSummaryStrip()
{
    auto *strip = qobject_cast<TutPic2 *>(childWindow(WindowId::TutPic2));
    if (!strip) {
        strip = new TutPic2(m_state);
        ChildWindow::add(m_area, strip, ChildWindow::Border::None);
        connect(strip, &TutPic2::showDemoAccumulated, this, [this] {
            // Each forwarded signal reaches its window only if that window is open; a missing
            // summary or tutorial window is skipped.
            if (sum *summary = summaryWindow())
                summary->showDemoAccumulated();
        });
        connect(strip, &TutPic2::showDemoMonthOnly, this, [this] {
            if (sum *summary = summaryWindow())
                summary->showDemoMonthOnly();
        });
        connect(strip, &TutPic2::tutorialNextEnabled, this, [this] {
            if (Tutorial *tutorial = tutorialWindow())
                tutorial->enableNext();
        });
        connect(strip, &TutPic2::graphWanted, this, [this] {
            openGraph(graph::TutorialLeftTwips)->showTutorialBars(); // the tutorial comes to the front
        });
    }
    ChildWindow::show(strip);
    ChildWindow::raise(strip);
    layoutChildren();
    return strip;
}

void MDIbudget::summaryInTutorial()
{
    // The step is reported first. Then the summary window is disabled, the summary strip is shown
    // in place of the first strip, and Picture6, the button setSummaryButtonEnabled also controls,
    // is turned off.
    m_tutorial.report(TutorialSteps::Report::SummaryOpened);
    if (sum *summary = summaryWindow())
        summary->setEnabled(false);
    showSummaryStrip();
    closeChildren({WindowId::TutPic});
    m_toolbar->Picture6->setEnabled(false);
    m_state.tutorialMonthOnlyToggle = 1;
    // The tutorial is raised last, over the strip that was just shown.
    if (Tutorial *tutorial = tutorialWindow())
        tutorial->bringToFront();
}

void MDIbudget::startTutorial()
{
    // Any help window and any earlier tutorial are closed first, so only one tutorial runs at a
    // time.
    closeChildren({WindowId::help, WindowId::Tutorial});
    Tutorial::FrameSide side;
    side.closeWindows = [this](const WindowIds &ids) { closeChildren(ids); };
    side.saveCategoryNames = [this] { budgetSheet()->saveCategoryNames(); };
    side.loadCategoryNames = [this] { budgetSheet()->loadCategoryNames(); };
    side.allowance = [this]() -> AllowanceDisplay & { return *allowancePanel(); };
    side.setMonthlyIncomeEnabled = [this](bool on) { allowancePanel()->cmdMoInc->setEnabled(on); };
    side.setMenusEnabled = [this](bool on) {
        m_menus.setTutorialItemsEnabled(on);
        // Besides the menu items, Picture6, Picture7, Picture9 and the records button follow the
        // tutorial; Picture8 is left as it is.
        for (QWidget *w : {static_cast<QWidget *>(m_toolbar->Picture6), static_cast<QWidget *>(m_toolbar->Picture7),
                           static_cast<QWidget *>(m_toolbar->Picture9), static_cast<QWidget *>(m_toolbar->cmdExRec)})
            w->setEnabled(on);
    };
    side.setHelpMenuTitle = [this](const QString &title) { m_menus.help.mnuHelp->setTitle(title); };
    side.blankBudgetSheet = [this] {
        budget *sheet = budgetSheet();
        // Clears column 1 of rows 1 to RowsPerGrid, stopping before the grid's end. Were
        // RowsPerGrid 10 on a grid of 6 rows, only rows 1 to 5 would be cleared.
        for (Grid *grid : {sheet->Grid1, sheet->Grid4})
            for (int row = 1; row <= budget::RowsPerGrid && row < grid->rows(); ++row)
                grid->setCellText(row, 1, QString());
        sheet->setCategoryButtonsEnabled(false);
        sheet->setEnabled(false);
    };
    side.restoreBudgetSheet = [this] {
        budget *sheet = budgetSheet();
        sheet->setEnabled(true);
        // Both grids are enabled again, with enableCategoryButtons deciding for each grid which
        // buttons come on.
        sheet->enableCategoryButtons(sheet->Grid1);
        sheet->enableCategoryButtons(sheet->Grid4);
    };
    side.showSheets = [this] { budgetSheet()->showBudgetSheet(); };
    side.showStrip = [this] { showTutorialStrip(); };
    side.setStripEnabled = [this](bool on) {
        if (QWidget *strip = childWindow(WindowId::TutPic))
            strip->setEnabled(on);
    };
    side.setStripCategoryEnabled = [this](bool on) {
        // Only the strip's Command1 button changes; the rest of the strip keeps its state.
        if (auto *strip = qobject_cast<TutPic *>(childWindow(WindowId::TutPic)))
            strip->Command1->setEnabled(on);
    };
    side.enableExpenseSheet = [this] {
        if (Expense *expense = expenseSheet())
            expense->setEnabled(true);
    };
    side.setSummaryButtonEnabled = [this](bool on) { m_toolbar->Picture6->setEnabled(on); };
    side.showSummaryAccumulated = [this] {
        if (auto *strip = qobject_cast<TutPic2 *>(childWindow(WindowId::TutPic2))) {
            strip->cmdGraph->setEnabled(true);
            strip->cmdMarchOnly->setEnabled(false);
        }
        if (sum *summary = summaryWindow())
            summary->showDemoAccumulated();
    };
    side.disableSummaryWindow = [this] {
        if (sum *summary = summaryWindow())
            summary->setEnabled(false);
    };
    side.parkExpenseSheet = [this] {
        Expense *expense = openExpenseSheet();
        // The sheet is opened, then moved to Expense::OutOfSight at its current top, so it exists
        // but is not in view.
        ChildWindow::place(expense, Expense::OutOfSight, ChildWindow::topTwips(expense));
    };
    side.raiseFrame = [this] {
        raise();
        activateWindow();
    };
    side.frameHeight = [this] { return frameHeightTwips(); };
    // The tutorial shares m_state and m_tutorial with the frame and the strips, and receives every
    // callback set above.
    auto *tutorial = new Tutorial(m_state, m_folder, side, m_tutorial);
    ChildWindow::add(m_area, tutorial, ChildWindow::Border::Tool);
    // Started only once it is in the area; the children are laid out afterwards.
    tutorial->start();
    layoutChildren();
}

void MDIbudget::showGetStarted()
{
    getstarted::FrameSide side;
    side.frameSize = [this] { return QSizeF(frameWidthTwips(), frameHeightTwips()); };
    // A new dialog on each call; its tutorialWanted signal starts the tutorial through
    // startTutorial.
    auto *dialog = new getstarted(m_state, m_folder, m_prompter, side);
    ChildWindow::add(m_area, dialog, ChildWindow::Border::Tool);
    connect(dialog, &getstarted::tutorialWanted, this, &MDIbudget::startTutorial);
    dialog->open();
}
