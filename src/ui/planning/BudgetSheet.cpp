/*
 * Runs the budget sheet window: two panes of categories with their budgets, 50 numbered category
 * buttons, a title band and a hidden O button. The model is the source of what the grids show:
 * loading and each edit emit categoriesChanged or categoryChanged, which refill the grids. An edit
 * runs from a double-click or an entry key through beginCellEdit, which lays the pane's edit box
 * over the cell and tells the model, to confirmCellEdit on Enter. A confirmed name moves on to the
 * same row's budget, and a confirmed budget updates buttons and panel. The event filter shows the
 * marker beside a hovered, enabled category button, and a press on the marker acts as that
 * button's click.
 */
#include "ui/planning/BudgetSheet.h"

#include "core/planning/BudgetFigures.h"
#include "core/planning/PlanningModel.h"
#include "ui/kit/AllowanceDisplay.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

BudgetSheet::BudgetSheet(AppState &state, const DataFolder &folder, Prompter &prompter, PlanningModel &model,
               AllowanceDisplay &panel, FrameSide side, QWidget *parent)
    : QWidget(parent), panes(BudgetPane::makeBoth(this)), m_state(state), m_folder(folder), m_prompter(prompter),
      m_model(model), m_panel(panel), m_side(std::move(side))
{
    // Checked before any wiring, so no handler can reach an unset frame slot.
    FrameSideCheck::require("budget", m_side.missing());
    setObjectName(QStringLiteral("budget"));
    setAccessibleName(QStringLiteral("Budget sheet"));
    resize(Twips::toPx(8565), Twips::toPx(7470));
    setFont(Look::msSansSerif(true));
    Look::setTextColour(this, ColourRole::SheetText);
    setMouseTracking(true);

    for (const BudgetPane &pane : panes)
        wirePane(pane);

    Picture6 = new QLabel(QStringLiteral("Monthly Budgets"), this);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setGeometry(Twips::rect(2600, 330, 3270, 360));
    Picture6->setAlignment(Qt::AlignCenter);
    Theme::sheetOfRoles(Picture6,
                         QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2); "
                                        "color: %3; }"),
                         {ColourRole::TitleBand, ColourRole::TitleBandEnd, ColourRole::TitleBandText});
    Picture6->setFont(Look::font(QStringLiteral("Times New Roman"), 11, true));
    Picture6->installEventFilter(this);

    Command1 = new QPushButton(QStringLiteral("O"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("O: show the get-started dialog"));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { m_side.showGetStarted(); });

    // Loading, once; the grids show the model's names and budgets from then on.
    connect(&m_model, &PlanningModel::categoriesChanged, this, &BudgetSheet::showCategories);
    // Both connections are made before the load, so the signals it emits already refill the grids.
    connect(&m_model, &PlanningModel::categoryChanged, this, &BudgetSheet::showCategory);
    loadCategoryNames();
    // Made after the load, because enabling each button reads the loaded model's inUse.
    makeCategoryButtons();
}

void BudgetSheet::makeCategoryButtons()
{
    // Index 0 stays empty, so Command3[n] is button n.
    Command3.fill(nullptr, Categories + 1);
    for (int n = 1; n <= Categories; ++n) {
        // j is the row within the button's column: n = 26 gives j = 1, x = 8035 and y = 240 * 1 +
        // 820 = 1060, the same height as button 1.
        const int j = n <= RowsPerGrid ? n : n - RowsPerGrid;
        auto *button = new QPushButton(QString::number(n), this);
        button->setObjectName(QStringLiteral("Command3_%1").arg(n));
        button->setAccessibleName(QStringLiteral("Category %1 expenses").arg(n));
        button->setFont(Look::msSansSerif(false));
        button->setGeometry(Twips::rect(n <= RowsPerGrid ? 105 : 8035, 240 * j + 820, 330, 240));
        button->setMouseTracking(true);
        // The property marks the widget as a category button for eventFilter.
        button->setProperty("category", n);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, n] { emit categoryButtonClicked(n); });
        Command3[n] = button;
    }
    for (const BudgetPane &pane : panes) {
        enableCategoryButtons(pane.grid);
        // Raised above the buttons it overlaps, so a press lands on the marker and eventFilter
        // turns it into the button's click.
        pane.marker->raise();
    }
}

void BudgetSheet::wirePane(const BudgetPane &pane)
{
    Grid *grid = pane.grid;
    connect(grid, &Grid::mousePressed, this, [this] { hideEditBoxes(); });
    connect(grid, &Grid::clicked, this, &BudgetSheet::gridClicked);
    connect(grid, &Grid::doubleClicked, this, [this, grid] { gridDoubleClicked(grid); });
    connect(grid, &Grid::keyPressed, this, [this, grid](int key) {
        if (CellEditBox::opensEntry(key))
            gridDoubleClicked(grid); // the keyboard's way to the double-click
        else
            paneOf(grid).editBox->hide();
    });
    connect(grid, &Grid::mouseMoved, this, &BudgetSheet::hideMarkers);
    // The strip and its children (caption, divider) get the sheet's filter and are handled by
    // eventFilter's last branch.
    QList<QWidget *> headerParts = pane.header->findChildren<QWidget *>();
    headerParts << pane.header;
    for (QWidget *part : headerParts)
        part->installEventFilter(this);
    connect(pane.editBox, &CellEditBox::enterPressed, this, [this, grid] { confirmCellEdit(grid); });
    // Typing in either box re-enables the allowance panel.
    connect(pane.editBox, &QLineEdit::textEdited, this, [this] { m_panel.setPanelEnabled(true); });
    // Both the marker and its label get the filter, since the label covers the whole marker and
    // takes its presses.
    pane.marker->installEventFilter(this);
    pane.markerNumber->installEventFilter(this);
}

void BudgetSheet::showBudgetSheet()
{
    ChildWindow::show(this);
    m_side.showPanel();
}

Grid *BudgetSheet::gridOf(int category) const
{
    // gridRowOf reports the grid as 0 or 1, which picks the pane.
    return panes[BudgetFigures::gridRowOf(category).grid == 0 ? BudgetPane::Left : BudgetPane::Right].grid;
}

int BudgetSheet::rowOf(int category)
{
    return BudgetFigures::gridRowOf(category).row;
}

void BudgetSheet::emptyBudgets()
{
    setCategoryButtonsEnabled(false);
    highlightOff();
}

void BudgetSheet::showCategories()
{
    for (const BudgetPane &pane : panes) {
        Grid *grid = pane.grid;
        const GridText::Rows &rows = m_model.rows(pane.side);
        // One extra row for the header: model row r goes to grid row r + 1, name in column 0 and
        // budget in column 1.
        grid->setRows(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 2; ++c)
                grid->setCellText(r + 1, c, rows.at(r).value(c));
    }
}

QString BudgetSheet::sourceDirectory() const
{
    return m_state.records.sourceDirectory(m_folder);
}

void BudgetSheet::showCategory(int category)
{
    Grid *grid = gridOf(category);
    const int row = rowOf(category);
    grid->setCellText(row, 0, m_model.name(category));
    grid->setCellText(row, 1, m_model.budgetText(category));
}

void BudgetSheet::tell(const PlanningModel::Notice &notice)
{
    // A warning gets the program's title and an exclamation icon; other notices are told plainly.
    if (notice.warning)
        m_prompter.tell(notice.text, Prompter::appTitle(), Prompter::Icon::Exclamation);
    else
        m_prompter.tell(notice.text);
}

void BudgetSheet::loadCategoryNames()
{
    // Notices are told in the order the load gives them, before anything else happens.
    const PlanningModel::LoadOutcome loaded = m_model.load(sourceDirectory(), m_state.records.on());
    for (const PlanningModel::Notice &notice : loaded.notices)
        tell(notice);
    // The early return leaves the grids' cursor and enabled state untouched.
    if (loaded.recordsFileMissing) {
        // Saved Records without their category file cannot be shown: the whole view
        // ends, as by Exit Records, and the program's own figures come back.
        m_side.exitRecordsView();
        return;
    }
    // Each grid's cursor is put on row 1, column 0 before either grid is enabled.
    for (const BudgetPane &pane : panes) {
        pane.grid->setRow(1);
        pane.grid->setCol(0);
    }
    for (const BudgetPane &pane : panes)
        pane.grid->setEnabled(true);
}

bool BudgetSheet::saveCategoryNames()
{
    AppState &state = m_state;
    // While the tutorial awaits income nothing is written; the flag is cleared and success
    // reported.
    if (state.tutorialStep == TutorialStep::AwaitingIncome) {
        state.namesDirty = 0;
        return true;
    }
    highlightOff();
    if (const StoreFailure problem = m_model.saveNames()) {
        m_prompter.tell(problem->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false; // the names stay marked as not saved
    }
    for (const BudgetPane &pane : panes)
        pane.grid->show();
    state.namesDirty = 0;
    return true;
}

const BudgetPane &BudgetSheet::paneOf(const Grid *grid) const
{
    // Any grid that is not the left pane's is taken as the right pane's.
    return grid == leftPane.grid ? leftPane : rightPane;
}

void BudgetSheet::hideEditBoxes()
{
    for (const BudgetPane &pane : panes)
        pane.editBox->hide();
}

void BudgetSheet::highlightOff()
{
    for (const BudgetPane &pane : panes)
        pane.grid->setHighlight(false);
}

void BudgetSheet::enableCategoryButtons(Grid *grid)
{
    // Before makeCategoryButtons has filled Command3 there are no buttons to set.
    if (Command3.isEmpty())
        return;
    const BudgetPane &pane = paneOf(grid);
    // Each button is enabled only if the model uses its category: row 3 of the right pane sets
    // button 28.
    for (int row = 1; row <= RowsPerGrid; ++row)
        Command3[pane.categoryOf(row)]->setEnabled(m_model.inUse(pane.categoryOf(row)));
}

void BudgetSheet::setCategoryButtonsEnabled(bool on)
{
    // Also bounded by Command3's size, so it does nothing before the buttons exist.
    for (int n = 1; n <= Categories && n < Command3.size(); ++n)
        Command3[n]->setEnabled(on);
}

void BudgetSheet::closeOtherWindows()
{
    m_side.closeWindows({WindowId::password, WindowId::Expense, WindowId::Retire, WindowId::graph, WindowId::Income,
                         WindowId::sum, WindowId::Tutorial});
    m_side.hideRecordsBox();
}

void BudgetSheet::gridClicked()
{
    m_side.setTutorialItemEnabled(true);
    hideEditBoxes();
    closeOtherWindows();
    m_side.focusHelp();
}

void BudgetSheet::gridDoubleClicked(Grid *grid)
{
    // With a zero allowance, neither a double-click nor an entry key opens a cell.
    if (m_model.figures().allowanceZero)
        return;
    m_side.setTutorialItemEnabled(true);
    closeOtherWindows();
    beginCellEdit(grid);
}

void BudgetSheet::beginCellEdit(Grid *grid)
{
    AppState &state = m_state;
    if (state.records.on())
        return; // saved Records are read-only
    const int row = grid->row();
    if (row < 1 || row > RowsPerGrid)
        return; // rows below the 25 categories hold no category
    const BudgetPane &pane = paneOf(grid);
    CellEditBox *box = pane.editBox;
    // The other pane's box is hidden, so at most one edit box shows.
    panes[1 - pane.side].editBox->hide();
    box->setCellText(grid->text());
    grid->setHighlight(false);
    grid->setColAlignment(1, Qt::AlignRight);
    box->coverCell(*grid, row, grid->col());
    box->raise();
    box->show();
    box->setFocus();
    // The model learns the category and column before confirmCellEdit hands it the text.
    m_model.beginEdit(pane.categoryOf(row), grid->col());
    if (state.helpOpen == 1) {
        m_side.raiseHelp();
        // Focus goes back to the box in case raising the help window took it.
        box->setFocus();
    }
}

void BudgetSheet::confirmCellEdit(Grid *grid)
{
    CellEditBox *box = paneOf(grid).editBox;
    const int col = grid->col();
    // The edit reaches the disk before the sheet shows it: one the store refuses leaves
    // the sheet, the allowance panel and every file as they were.
    const PlanningModel::EditOutcome outcome = m_model.confirmEdit(box->text());
    // The adjusted balance is kept for an accepted edit and for one the store refused, and not for
    // other refusals.
    if (outcome.status == PlanningModel::EditStatus::StoreRefused || outcome.accepted())
        m_adjustedBalance = outcome.adjustedBalance;
    if (!outcome.accepted()) {
        m_prompter.tell(outcome.refusal, Prompter::appTitle(), Prompter::Icon::Exclamation);
        if (outcome.status == PlanningModel::EditStatus::StoreRefused)
            box->hide();
        else
            box->setFocus(); // the user can still put it right
        return;
    }

    // A confirmed name leads straight to its budget: a name in row 3 moves the cursor to column 1
    // and reopens the box on row 3's budget.
    if (col == 0) {
        m_state.namesDirty = 1;
        grid->setCol(1);
        beginCellEdit(grid);
    } else {
        budgetConfirmed(paneOf(grid).categoryOf(grid->row()), outcome.budgetAboveZero);
        box->hide();
    }

    // A message about over-assignment is told instead of raising help.
    if (!outcome.overAssignment.isEmpty())
        m_prompter.tell(outcome.overAssignment);
    else
        m_side.raiseHelp();
}

void BudgetSheet::budgetConfirmed(int category, bool aboveZero)
{
    m_state.namesDirty = 1;
    // This only turns the period buttons on; nothing here turns them off.
    if (aboveZero)
        m_panel.setPeriodButtonsEnabled(true);
    enableCategoryButtons(gridOf(category));
    m_side.enableSummary();
}

void BudgetSheet::showMarker(int n)
{
    m_hoveredCategory = n;
    const BudgetPane &pane = panes[n <= RowsPerGrid ? BudgetPane::Left : BudgetPane::Right];
    // The marker sits 30 twips below its button's top: n = 30 gives j = 4 and y = 240 * 4 + 1090 =
    // 2050, while button 30 starts at 240 * 5 + 820 = 2020.
    const int j = n - pane.firstCategory();
    pane.marker->move(pane.marker->x(), Twips::toPx(240 * j + 1090));
    pane.markerNumber->setText(QString::number(n));
    pane.marker->show();
    pane.marker->raise();
    panes[1 - pane.side].marker->hide();
}

void BudgetSheet::hideMarkers()
{
    for (const BudgetPane &pane : panes)
        pane.marker->hide();
}

void BudgetSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::colour(ColourRole::Face));
    // A sunken-looking frame: a shadow outline with a soft line just inside its top and left
    // edges.
    const QRect shape = Twips::rect(0, 180, 8470, 7035);
    painter.setPen(Theme::colour(ColourRole::EdgeShadow));
    painter.drawRect(shape.adjusted(0, 0, -1, -1));
    painter.setPen(Theme::colour(ColourRole::EdgeSoft));
    painter.drawLine(shape.left() + 1, shape.top() + 1, shape.right() - 1, shape.top() + 1);
    painter.drawLine(shape.left() + 1, shape.top() + 1, shape.left() + 1, shape.bottom() - 1);
}

// A press on the sheet's own background ends any edit, clears highlights and brings the sheet
// forward.
void BudgetSheet::mousePressEvent(QMouseEvent *event)
{
    hideEditBoxes();
    highlightOff();
    m_side.enableFileAndPlanningMenus();
    ChildWindow::raise(this);
    m_side.raiseHelp();
    QWidget::mousePressEvent(event);
}

void BudgetSheet::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_side.raiseHelp();
    QWidget::mouseDoubleClickEvent(event);
}

void BudgetSheet::mouseMoveEvent(QMouseEvent *event)
{
    hideMarkers();
    QWidget::mouseMoveEvent(event);
}

bool BudgetSheet::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A category button's events are only watched, never consumed, so its own click still works.
    if (const QVariant category = watched->property("category"); category.isValid()) {
        // Only an enabled button shows its marker: a click on the marker presses it.
        const bool enabled = static_cast<QWidget *>(watched)->isEnabled();
        if (enabled && (type == QEvent::Enter || type == QEvent::MouseMove))
            showMarker(category.toInt());
        return false;
    }
    const bool onMarker = std::any_of(panes.cbegin(), panes.cend(), [watched](const BudgetPane &pane) {
        return watched == pane.marker || watched == pane.markerNumber;
    });
    if (onMarker) {
        if (type == QEvent::MouseButtonPress) {
            // The marker stands for the category showMarker last set; the press is consumed.
            emit categoryButtonClicked(m_hoveredCategory);
            return true;
        }
        return false;
    }
    if (watched == Picture6) {
        // A press on the title band is consumed here, so it never reaches the sheet's
        // mousePressEvent and an open edit box stays.
        if (type == QEvent::MouseButtonPress) {
            highlightOff();
            m_side.raiseHelp();
            return true;
        }
        if (type == QEvent::MouseButtonDblClick) {
            m_side.raiseHelp();
            return true;
        }
        return false;
    }
    // The column headers.
    if (type == QEvent::MouseMove) {
        hideMarkers();
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        m_side.raiseHelp();
        return true;
    }
    return false;
}
