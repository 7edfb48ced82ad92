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
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr double kGridTop = 810;
constexpr double kGridWidth = 3755;
constexpr int kNameWidth = 2460;
constexpr int kBudgetWidth = 1230;
constexpr int kHeaderHeight = 220;
constexpr int kBoxLimit = 26;

// The grey headings and category markers.
void captionBand(QLabel *label)
{
    Theme::sheetOfRoles(label, QStringLiteral("QLabel { background: %1; color: %2; }"),
                         {ColourRole::CaptionBand, ColourRole::CaptionBandText});
}
} // namespace

BudgetSheet::BudgetSheet(AppState &state, const DataFolder &folder, Prompter &prompter, PlanningModel &model,
               AllowanceDisplay &panel, FrameSide side, QWidget *parent)
    : QWidget(parent), m_state(state), m_folder(folder), m_prompter(prompter), m_model(model), m_panel(panel),
      m_side(std::move(side))
{
    FrameSideCheck::require("budget", m_side.missing());
    setObjectName(QStringLiteral("budget"));
    setAccessibleName(QStringLiteral("Budget sheet"));
    resize(Twips::toPx(8565), Twips::toPx(7470));
    setFont(Look::msSansSerif(true));
    Look::setTextColour(this, ColourRole::SheetText);
    setMouseTracking(true);

    Grid1 = makeGrid(QStringLiteral("Grid1"), 435, kGridTop, 6260, QStringLiteral("Categories 1 to 25 and their budgets per month"));
    Grid4 = makeGrid(QStringLiteral("Grid4"), 4280, kGridTop, 6255, QStringLiteral("Categories 26 to 50 and their budgets per month"));
    Picture1 = makeHeader(QStringLiteral("Picture1"), Label2, QStringLiteral("Label2"), Grid1,
                          QStringLiteral("                     Expenses                      Budget/mo($)"));
    Picture3 = makeHeader(QStringLiteral("Picture3"), Label3, QStringLiteral("Label3"), Grid4,
                          QStringLiteral("                   Expenses                        Budget/mo($)"));

    txtExpense = new CellEditBox(this);
    txtExpense->setObjectName(QStringLiteral("txtExpense"));
    txtExpense2 = new CellEditBox(this);
    txtExpense2->setObjectName(QStringLiteral("txtExpense2"));
    for (CellEditBox *box : {txtExpense, txtExpense2}) {
        box->setLimit(kBoxLimit);
        box->setFont(Look::msSansSerif(false));
        Theme::sheetOfRoles(box, QStringLiteral("QLineEdit { background: %1; color: %2; }"), {ColourRole::Base, ColourRole::BaseText});
        box->setAccessibleName(box == txtExpense ? QStringLiteral("Category 1 to 25 entry")
                                                 : QStringLiteral("Category 26 to 50 entry"));
        Grid *grid = box == txtExpense ? Grid1 : Grid4;
        connect(box, &CellEditBox::enterPressed, this, [this, grid] { confirmCellEdit(grid); });
        connect(box, &QLineEdit::textEdited, this, [this] { m_panel.setPanelEnabled(true); });
    }

    Picture8 = makeMarker(QStringLiteral("Picture8"), Label10, QStringLiteral("Label10"), 135);
    Picture9 = makeMarker(QStringLiteral("Picture9"), Label9, QStringLiteral("Label9"), 8070);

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

    Label1_6 = new QLabel(this);
    Label1_6->setObjectName(QStringLiteral("Label1_6"));
    Label1_6->hide();
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->hide();
    Command1 = new QPushButton(QStringLiteral("O"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("O: show the get-started dialog"));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { m_side.showGetStarted(); });

    // Loading, once; the grids show the model's names and budgets from then on.
    connect(&m_model, &PlanningModel::categoriesChanged, this, &BudgetSheet::showCategories);
    connect(&m_model, &PlanningModel::categoryChanged, this, &BudgetSheet::showCategory);
    loadCategoryNames();
    makeCategoryButtons();
}

Grid *BudgetSheet::makeGrid(const QString &name, double left, double top, double height, const QString &purpose)
{
    auto *grid = new Grid(this);
    grid->setObjectName(name);
    grid->setAccessibleName(purpose);
    grid->setGeometry(Twips::rect(left, top, kGridWidth, height));
    grid->setCols(2);
    grid->setColWidth(0, kNameWidth);
    grid->setColWidth(1, kBudgetWidth);
    grid->setColAlignment(1, Qt::AlignRight);
    grid->setRowHeight(0, kHeaderHeight);
    grid->setHighlight(false);
    grid->setBackColor(ColourRole::GridBack);
    grid->setForeColor(ColourRole::GridText);
    wireGrid(grid);
    return grid;
}

QWidget *BudgetSheet::makeHeader(const QString &name, QLabel *&label, const QString &labelName, Grid *grid,
                            const QString &caption)
{
    auto *strip = new QWidget(this);
    strip->setObjectName(name);
    strip->setGeometry(QRect(grid->pos(), QSize(grid->width(), Twips::toPx(250))));
    label = new QLabel(caption, strip);
    label->setObjectName(labelName);
    label->setGeometry(strip->rect());
    label->setFont(Look::arial());
    captionBand(label);
    auto *divider = new QWidget(strip);
    divider->setObjectName(name == QLatin1String("Picture1") ? QStringLiteral("Line7") : QStringLiteral("Line8"));
    divider->setGeometry(Twips::toPx(kNameWidth), 0, 1, strip->height());
    Theme::sheetOfRoles(divider, QStringLiteral("background: %1;"), {ColourRole::BandRule});
    for (QWidget *w : {strip, static_cast<QWidget *>(label), divider}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    return strip;
}

QWidget *BudgetSheet::makeMarker(const QString &name, QLabel *&label, const QString &labelName, double left)
{
    auto *marker = new QWidget(this);
    marker->setObjectName(name);
    marker->setGeometry(Twips::rect(left, 1090, 270, 190));
    label = new QLabel(marker);
    label->setObjectName(labelName);
    label->setGeometry(marker->rect());
    label->setAlignment(Qt::AlignCenter);
    captionBand(label);
    marker->setCursor(Qt::PointingHandCursor);
    marker->installEventFilter(this);
    label->installEventFilter(this);
    marker->hide();
    return marker;
}

void BudgetSheet::makeCategoryButtons()
{
    Command3.fill(nullptr, Categories + 1);
    for (int n = 1; n <= Categories; ++n) {
        const int j = n <= RowsPerGrid ? n : n - RowsPerGrid;
        auto *button = new QPushButton(QString::number(n), this);
        button->setObjectName(QStringLiteral("Command3_%1").arg(n));
        button->setAccessibleName(QStringLiteral("Category %1 expenses").arg(n));
        button->setFont(Look::msSansSerif(false));
        button->setGeometry(Twips::rect(n <= RowsPerGrid ? 105 : 8035, 240 * j + 820, 330, 240));
        button->setMouseTracking(true);
        button->setProperty("category", n);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, n] { emit categoryButtonClicked(n); });
        Command3[n] = button;
    }
    enableCategoryButtons(Grid1);
    enableCategoryButtons(Grid4);
    Picture8->raise();
    Picture9->raise();
}

void BudgetSheet::wireGrid(Grid *grid)
{
    connect(grid, &Grid::mousePressed, this, [this] { hideEditBoxes(); });
    connect(grid, &Grid::clicked, this, &BudgetSheet::gridClicked);
    connect(grid, &Grid::doubleClicked, this, [this, grid] { gridDoubleClicked(grid); });
    connect(grid, &Grid::keyPressed, this, [this, grid](int key) {
        if (CellEditBox::opensEntry(key))
            gridDoubleClicked(grid); // the keyboard's way to the double-click
        else
            boxOf(grid)->hide();
    });
    connect(grid, &Grid::mouseMoved, this, &BudgetSheet::hideMarkers);
}

void BudgetSheet::showBudgetSheet()
{
    ChildWindow::show(this);
    m_side.showPanel();
}

Grid *BudgetSheet::gridOf(int category) const
{
    return BudgetFigures::gridRowOf(category).grid == 0 ? Grid1 : Grid4;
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
    for (int g = 0; g < 2; ++g) {
        Grid *grid = g == 0 ? Grid1 : Grid4;
        const GridText::Rows &rows = m_model.rows(g);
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
    if (notice.warning)
        m_prompter.tell(notice.text, Prompter::appTitle(), Prompter::Icon::Exclamation);
    else
        m_prompter.tell(notice.text);
}

void BudgetSheet::loadCategoryNames()
{
    const PlanningModel::LoadOutcome loaded = m_model.load(sourceDirectory(), m_state.records.on());
    for (const PlanningModel::Notice &notice : loaded.notices)
        tell(notice);
    if (loaded.recordsFileMissing) {
        // Saved Records without their category file cannot be shown: the whole view
        // ends, as by Exit Records, and the program's own figures come back.
        m_side.exitRecordsView();
        return;
    }
    Grid1->setRow(1);
    Grid1->setCol(0);
    Grid4->setRow(1);
    Grid4->setCol(0);
    Grid1->setEnabled(true);
    Grid4->setEnabled(true);
}

bool BudgetSheet::saveCategoryNames()
{
    AppState &state = m_state;
    if (state.tutorialStep == TutorialStep::AwaitingIncome) {
        state.namesDirty = 0;
        return true;
    }
    highlightOff();
    if (const StoreFailure problem = m_model.saveNames()) {
        m_prompter.tell(problem->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false; // the names stay marked as not saved
    }
    Grid1->show();
    Grid4->show();
    state.namesDirty = 0;
    return true;
}

CellEditBox *BudgetSheet::boxOf(const Grid *grid) const
{
    return grid == Grid1 ? txtExpense : txtExpense2;
}

Grid *BudgetSheet::otherGrid(const Grid *grid) const
{
    return grid == Grid1 ? Grid4 : Grid1;
}

int BudgetSheet::categoryOf(const Grid *grid, int row) const
{
    return BudgetFigures::categoryOf(grid == Grid1 ? 0 : 1, row);
}

void BudgetSheet::hideEditBoxes()
{
    txtExpense->hide();
    txtExpense2->hide();
}

void BudgetSheet::highlightOff()
{
    Grid1->setHighlight(false);
    Grid4->setHighlight(false);
}

void BudgetSheet::enableCategoryButtons(Grid *grid)
{
    if (Command3.isEmpty())
        return;
    for (int row = 1; row <= RowsPerGrid; ++row)
        Command3[categoryOf(grid, row)]->setEnabled(m_model.inUse(categoryOf(grid, row)));
}

void BudgetSheet::setCategoryButtonsEnabled(bool on)
{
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
    CellEditBox *box = boxOf(grid);
    boxOf(otherGrid(grid))->hide();
    box->setCellText(grid->text());
    grid->setHighlight(false);
    grid->setColAlignment(1, Qt::AlignRight);
    box->coverCell(*grid, row, grid->col());
    box->raise();
    box->show();
    box->setFocus();
    m_model.beginEdit(categoryOf(grid, row), grid->col());
    if (state.helpOpen == 1) {
        m_side.raiseHelp();
        box->setFocus();
    }
}

void BudgetSheet::confirmCellEdit(Grid *grid)
{
    CellEditBox *box = boxOf(grid);
    const int col = grid->col();
    // The edit reaches the disk before the sheet shows it: one the store refuses leaves
    // the sheet, the allowance panel and every file as they were.
    const PlanningModel::EditOutcome outcome = m_model.confirmEdit(box->text());
    if (outcome.status == PlanningModel::EditStatus::StoreRefused || outcome.accepted())
        Label4->setText(outcome.adjustedBalance);
    if (!outcome.accepted()) {
        m_prompter.tell(outcome.refusal, Prompter::appTitle(), Prompter::Icon::Exclamation);
        if (outcome.status == PlanningModel::EditStatus::StoreRefused)
            box->hide();
        else
            box->setFocus(); // the user can still put it right
        return;
    }

    if (col == 0) {
        m_state.namesDirty = 1;
        grid->setCol(1);
        beginCellEdit(grid);
    } else {
        budgetConfirmed(categoryOf(grid, grid->row()), outcome.budgetAboveZero);
        box->hide();
    }

    if (!outcome.overAssignment.isEmpty())
        m_prompter.tell(outcome.overAssignment);
    else
        m_side.raiseHelp();
}

void BudgetSheet::budgetConfirmed(int category, bool aboveZero)
{
    m_state.namesDirty = 1;
    if (aboveZero)
        m_panel.setPeriodButtonsEnabled(true);
    enableCategoryButtons(gridOf(category));
    m_side.enableSummary();
}

void BudgetSheet::showMarker(int n)
{
    m_hoveredCategory = n;
    const bool left = n <= RowsPerGrid;
    QWidget *marker = left ? Picture8 : Picture9;
    QLabel *label = left ? Label10 : Label9;
    const int j = left ? n - 1 : n - 26;
    marker->move(marker->x(), Twips::toPx(240 * j + 1090));
    label->setText(QString::number(n));
    marker->show();
    marker->raise();
    (left ? Picture9 : Picture8)->hide();
}

void BudgetSheet::hideMarkers()
{
    Picture8->hide();
    Picture9->hide();
}

void BudgetSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::colour(ColourRole::Face));
    const QRect shape = Twips::rect(0, 180, 8470, 7035);
    painter.setPen(Theme::colour(ColourRole::EdgeShadow));
    painter.drawRect(shape.adjusted(0, 0, -1, -1));
    painter.setPen(Theme::colour(ColourRole::EdgeSoft));
    painter.drawLine(shape.left() + 1, shape.top() + 1, shape.right() - 1, shape.top() + 1);
    painter.drawLine(shape.left() + 1, shape.top() + 1, shape.left() + 1, shape.bottom() - 1);
}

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
    if (const QVariant category = watched->property("category"); category.isValid()) {
        // Only an enabled button shows its marker: a click on the marker presses it.
        const bool enabled = static_cast<QWidget *>(watched)->isEnabled();
        if (enabled && (type == QEvent::Enter || type == QEvent::MouseMove))
            showMarker(category.toInt());
        return false;
    }
    const bool onMarker = watched == Picture8 || watched == Picture9 || watched == Label10 || watched == Label9;
    if (onMarker) {
        if (type == QEvent::MouseButtonPress) {
            emit categoryButtonClicked(m_hoveredCategory);
            return true;
        }
        return false;
    }
    if (watched == Picture6) {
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
