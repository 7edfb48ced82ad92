// The frame's part of View > Charts: the menu item, the window and what it reads of the
// frame. The window is drawn afresh when the period changes under it.
#include "ui/frame/MainFrame.h"

#include "ui/charts/ChartWindow.h"
#include "ui/frame/Toolbar.h"
#include "ui/kit/ChildWindow.h"
#include "ui/planning/BudgetSheet.h"

#include <QAction>

void MainFrame::wireChartsItem()
{
    connect(m_menus.view.mnuCharts, &QAction::triggered, this, [this] { openCharts(); });
}

ChartWindow *MainFrame::chartWindow() const
{
    return qobject_cast<ChartWindow *>(childWindow(WindowId::charts));
}

ChartWindow *MainFrame::openCharts()
{
    if (ChartWindow *open = chartWindow()) {
        ChildWindow::raise(open);
        open->setFocus();
        return open;
    }
    hideEditBoxes();
    ChartWindow::FrameSide side;
    side.categoryName = [this](int category) { return loadedPlanning().name(category); };
    side.printDestination = [this] { return m_printDestination; };
    auto *charts = new ChartWindow(m_state, m_folder, m_prompter, m_clock, side);
    ChildWindow::add(m_area, charts, ChildWindow::Border::Titled);
    connect(this, &MainFrame::periodChanged, charts, &ChartWindow::reload);
    ChildWindow::place(charts, 200, 200);
    ChildWindow::show(charts);
    charts->tabViews->setFocus();
    return charts;
}
