/*
 * Shows the budget summary for a month: category names and budget, spent and balance amounts in
 * four grids, the totals and a performance verdict, with month buttons across the top. The first
 * show runs load, which fills the grid names from the frame side and enables months from
 * SummaryMonths. A month click runs showAccumulated, which computes through SummaryComputation,
 * keeps the result in m_view, paints it and asks for the graph to be rebuilt or closed.
 * showMonthOnly and printing both start from m_view. Tutorial steps held in AppState replace the
 * computed figures with SummaryDemo's fixed views and disable the window.
 */
#include "ui/summary/SummaryWindow.h"

#include "core/expenses/MonthNames.h"
#include "core/printing/PrintJob.h"
#include "core/reports/ExpenseReport.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/summary/SummaryComputation.h"
#include "core/summary/SummaryDemo.h"
#include "core/summary/SummaryMonths.h"
#include "ui/printing/Printer.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Clock.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/Grid.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The letters are two spaces apart and the two words seven apart; letterByLetter splits on exactly
// these gaps.
const QString kVerticalCaption = QStringLiteral("B  U  D  G  E  T       S  U  M  M  A  R  Y");

// The month buttons: white on black, the month shown bold on yellow; the first month
// of the period yellow until a month is marked.
void styleMonthButton(QPushButton *button, bool yellow, bool bold)
{
    const QVariant look = button->property("look");
    // Bit 1 is yellow and bit 2 is bold: the marked month is 3, the period's first month 1 and a
    // plain button 0.
    const int wanted = (yellow ? 1 : 0) + (bold ? 2 : 0);
    if (look.isValid() && look.toInt() == wanted)
        return; // restyling is costly and the month marks change two buttons at most
    button->setProperty("look", wanted);
    const QString sheet = QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; }"
                                         "QPushButton:disabled { color: %4; }");
    if (yellow)
        Theme::sheetOfRoles(button, sheet, {ColourRole::Marker, ColourRole::MarkerText, ColourRole::EdgeShadow,
                                             ColourRole::MarkerDisabledText});
    else
        Theme::sheetOfRoles(button, sheet, {ColourRole::MonthButton, ColourRole::MonthButtonText, ColourRole::EdgeShadow,
                                             ColourRole::MonthButtonDisabledText});
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
    button->setProperty("marked", bold);
}

// The letters of the vertical caption one below the other, as the narrow label wraps them.
QString letterByLetter(const QString &text)
{
    // Splits the words on seven spaces and each word's letters on two, so "B  U" becomes "B\nU",
    // and a blank line separates the words.
    QStringList lines;
    for (const QString &word : text.split(QStringLiteral("       ")))
        lines << word.split(QStringLiteral("  ")).join(QLatin1Char('\n'));
    return lines.join(QStringLiteral("\n\n"));
}

QFrame *plainFrame(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    return frame;
}

// A frame filled with the role's colour.
QFrame *filledFrame(QWidget *parent, const QString &name, const QRect &geometry, ColourRole fill)
{
    QFrame *frame = plainFrame(parent, name, geometry);
    Theme::sheetOfRoles(frame, QStringLiteral("background: %1;"), {fill});
    return frame;
}

} // namespace

SummaryWindow::SummaryWindow(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide side, QWidget *parent)
    : QWidget(parent), m_state(state), m_folder(folder), m_prompter(prompter), m_clock(clock), m_side(std::move(side))
{
    FrameSideCheck::require("sum", m_side.missing());
    setObjectName(QStringLiteral("sum"));
    setAccessibleName(QStringLiteral("Summary"));
    setFont(Look::msSansSerif(true));
    setFixedSize(Twips::toPx(WidthTwips), Twips::toPx(HeightTwips));
    // Reads the dot picture once; when there is none, m_dot stays a null pixmap and balance cells
    // get no dot. QBuffer takes a pointer to these bytes, which is why picture is not const.
    QByteArray picture = SummaryComputation::dotPicture(m_folder);
    if (!picture.isEmpty()) {
        // A BMP, which Qt reads itself: told so, the reader does not first try every
        // image plug-in on the system on it (and load them all to do so).
        QBuffer bytes(&picture);
        QImageReader reader(&bytes, "BMP");
        reader.setAutoDetectImageFormat(false);
        // A failed read gives a null image and so a null pixmap, the same as having no picture.
        m_dot = QPixmap::fromImage(reader.read());
    }
    buildControls();
}

void SummaryWindow::buildControls()
{
    const QFont arial = Look::arial();
    // Button i is month i + 1 at x 800 + 515·i: January at 800, December at 6465.
    Command2.resize(12);
    for (int i = 0; i < 12; ++i) {
        Command2[i] = Look::button(this, QStringLiteral("Command2_%1").arg(i), MonthNames::shortName(i),
                                   Twips::rect(800 + 515 * i, 15, 495, 255), arial);
        Command2[i]->setAccessibleName(MonthNames::buttonName(i));
        // All buttons start plain; loadMonthButtons marks the period's first month and markMonth
        // the shown one.
        styleMonthButton(Command2[i], false, false);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { showAccumulated(i + 1); });
    }
    // Two yellow uprights, hidden until markMonth puts them beside the shown month's button.
    Line5 = filledFrame(this, QStringLiteral("Line5"), Twips::rect(0, 0, 15, 265), ColourRole::Marker);
    Line6 = filledFrame(this, QStringLiteral("Line6"), Twips::rect(0, 0, 15, 265), ColourRole::Marker);
    Line5->hide();
    Line6->hide();
    Shape2 = plainFrame(this, QStringLiteral("Shape2"), Twips::rect(7190, 90, 105, 105));
    // A radius of half the 105-twip width rounds the square into a dot.
    Theme::sheetOfRoles(Shape2,
                         QStringLiteral("background: %1; border-radius: ") + QString::number(Twips::toPx(105) / 2)
                             + QStringLiteral("px;"),
                         {ColourRole::Dot});

    const QFont small = Look::arial(false, 7.5);
    cmdMonthOnly = Look::button(this, QStringLiteral("cmdMonthOnly"), QString(), Twips::rect(7550, 15, 1515, 255), small);
    connect(cmdMonthOnly, &QPushButton::clicked, this, &SummaryWindow::toggleMonthOnly);
    cmdPlot = Look::button(this, QStringLiteral("cmdPlot"), QStringLiteral("Graph"), Twips::rect(9270, 15, 780, 255), small);
    cmdPlot->setAccessibleName(QStringLiteral("Show the performance graph"));
    // Graph and Print wait for a month's figures; showAccumulated turns them on.
    cmdPlot->setEnabled(false);
    connect(cmdPlot, &QPushButton::clicked, this, &SummaryWindow::plot);
    cmdPrint = Look::button(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"), Twips::rect(10150, 15, 780, 255), small);
    cmdPrint->setAccessibleName(QStringLiteral("Print the summary"));
    cmdPrint->setEnabled(false);
    connect(cmdPrint, &QPushButton::clicked, this, &SummaryWindow::printSummary);
    cmdClose = Look::button(this, QStringLiteral("cmdClose"), QStringLiteral("Cancel"), Twips::rect(11060, 15, 650, 255),
                            Look::arial(false, 6.75));
    cmdClose->setAccessibleName(QStringLiteral("Cancel: close the summary"));
    connect(cmdClose, &QPushButton::clicked, this, [this] { ChildWindow::frameOf(this)->close(); });

    // Every grid sends its events through eventFilter, which only acts in the tutorial's income
    // step.
    auto makeGrid = [this](const QString &name, const QString &purpose, double left, double width) {
        auto *grid = new Grid(this);
        grid->setObjectName(name);
        grid->setAccessibleName(purpose);
        grid->setGeometry(Twips::rect(left, 300, width, 6270));
        grid->setFont(Look::msSansSerifOrArial(false)); // the headings fit their columns
        grid->installEventFilter(this);
        return grid;
    };
    Grid1 = makeGrid(QStringLiteral("Grid1"), QStringLiteral("Categories 1 to 25"), 800, 2450);
    Grid2 = makeGrid(QStringLiteral("Grid2"), QStringLiteral("Budget, spent and balance of categories 1 to 25"), 3230, 2655);
    Grid4 = makeGrid(QStringLiteral("Grid4"), QStringLiteral("Categories 26 to 50"), 5940, 2450);
    Grid3 = makeGrid(QStringLiteral("Grid3"), QStringLiteral("Budget, spent and balance of categories 26 to 50"), 8380, 2655);

    auto heading = [this](const QString &picture, const QString &name, const QString &text, double left) {
        QWidget *box = filledFrame(this, picture, Twips::rect(left, 300, 2450, 255), ColourRole::CaptionBand);
        QLabel *label = Look::label(box, name, text, QRect(QPoint(0, 0), box->size()), Qt::AlignLeft, Look::arial());
        Theme::sheetOfRoles(label, QStringLiteral("color: %1;"), {ColourRole::CaptionBandText});
        label->installEventFilter(this);
        return label;
    };
    Label4 = heading(QStringLiteral("Picture1"), QStringLiteral("Label4"), QStringLiteral("                  Expenses"), 800);
    Label5 = heading(QStringLiteral("Picture2"), QStringLiteral("Label5"), QStringLiteral("                   Expenses"), 5940);

    auto verticalCaption = [this](const QString &panel, const QString &name, double left) {
        QFrame *box = plainFrame(this, panel, Twips::rect(left, 600, 375, 5655));
        box->setFrameStyle(QFrame::Panel | QFrame::Raised);
        QLabel *label = Look::label(box, name, letterByLetter(kVerticalCaption), Twips::rect(120, 300, 135, 5175),
                                    Qt::AlignHCenter, Look::msSansSerif(true));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Theme::sheetOfRoles(label, QStringLiteral("color: %1; background: %2;"), {ColourRole::AlertText, ColourRole::SummaryCaptionBack});
        label->setAccessibleName(QStringLiteral("Budget summary"));
        label->installEventFilter(this);
        return label;
    };
    Label7 = verticalCaption(QStringLiteral("SSPanel1"), QStringLiteral("Label7"), 240);
    Label8 = verticalCaption(QStringLiteral("SSPanel2"), QStringLiteral("Label8"), 11205);

    const QFont sansSerif = Look::msSansSerifOrArial(true);
    // Keeps its right edge and may reach further left, so a wider stand-in font cuts nothing.
    Label2 = Look::label(this, QStringLiteral("Label2"), QStringLiteral("Totals through"), Twips::rect(5650, 6600, 1740, 210),
                         Qt::AlignRight, sansSerif);
    FigureLabel::setRole(Label2, QStringLiteral("Totals"));
    lblMo = Look::label(this, QStringLiteral("lblMo"), QString(), Twips::rect(7450, 6600, 900, 210), Qt::AlignLeft, sansSerif);
    FigureLabel::setRole(lblMo, QStringLiteral("Month"));
    // Each entry points at the member it fills, so one loop makes all three total labels.
    struct Total { QLabel **label; const char *name; const char *role; double left; double width; };
    const Total totals[] = {{&lblBudget, "lblBudget", "Total budget", 8380, 900},
                            {&lblSpent, "lblSpent", "Total spent", 9260, 900},
                            {&lblBalance, "lblBalance", "Total balance", 10140, 890}};
    for (const Total &t : totals) {
        *t.label = Look::label(this, QString::fromLatin1(t.name), QString(), Twips::rect(t.left, 6600, t.width, 240),
                               Qt::AlignRight, sansSerif);
        (*t.label)->setFrameStyle(QFrame::Box | QFrame::Plain);
        (*t.label)->setAutoFillBackground(true);
        FigureLabel::setRole(*t.label, QString::fromLatin1(t.role));
    }

    Shape1 = plainFrame(this, QStringLiteral("Shape1"), Twips::rect(860, 6620, 3750, 320));
    Theme::sheetOfRoles(Shape1, QStringLiteral("#Shape1 { background: %1; border-top: 1px solid %2; border-left: 1px solid %2; }"),
                         {ColourRole::Base, ColourRole::EdgeShadow});
    Label1 = Look::label(this, QStringLiteral("Label1"), QStringLiteral("Budget Performance:"), Twips::rect(940, 6680, 1920, 225),
                         Qt::AlignHCenter, sansSerif);
    lblPercent = Look::label(this, QStringLiteral("lblPercent"), QString(), Twips::rect(2860, 6680, 820, 225),
                             Qt::AlignHCenter, sansSerif);
    FigureLabel::setRole(lblPercent, QStringLiteral("Budget performance"));
    lblPercent->hide();
    lblRun = Look::label(this, QStringLiteral("lblRun"), QString(), Twips::rect(3680, 6680, 855, 225), Qt::AlignHCenter,
                         sansSerif);
    FigureLabel::setRole(lblRun, QStringLiteral("Verdict"));
    lblRun->hide();
    Label6 = Look::label(this, QStringLiteral("Label6"), QString(), QRect());
    Label6->hide();
    // These labels use the same filter as the grids.
    for (QLabel *label : {Label2, lblMo, lblBudget, lblSpent, lblBalance, Label1, lblPercent, lblRun})
        label->installEventFilter(this);
    // The totals start in the plain colours; each later view repaints them.
    colourVerdict(false);
    colourBalance(false);
}

// The name grids get a wide first column and a one-twip second one; the amount grids get three
// right-aligned 867-twip columns under their headings. Row 0 is the heading row, so category r
// lands in row r of the left grids and category r + Rows in row r of the right ones.
void SummaryWindow::setUpGrids()
{
    for (Grid *grid : {Grid1, Grid4}) {
        grid->setCols(2);
        grid->setRows(Rows + 1);
        grid->setRowHeight(0, 220);
        grid->setColWidth(0, 2450);
        grid->setColWidth(1, 1);
        grid->setHighlight(false);
    }
    for (Grid *grid : {Grid2, Grid3}) {
        grid->setCols(3);
        grid->setRows(Rows + 1);
        for (int col = 0; col < 3; ++col) {
            grid->setColWidth(col, 867);
            grid->setColAlignment(col, Qt::AlignRight);
        }
        grid->setCellText(0, 0, QStringLiteral(" Budget($)"));
        grid->setCellText(0, 1, QStringLiteral("  Spent($)"));
        grid->setCellText(0, 2, QStringLiteral("Balance($)"));
        grid->setHighlight(false);
    }
    for (int r = 1; r <= Rows; ++r) {
        Grid1->setCellText(r, 0, m_side.categoryName(r));
        Grid4->setCellText(r, 0, m_side.categoryName(r + Rows));
    }
}

// Loads on the first show only, and only that show emits opened.
void SummaryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        load();
        emit opened();
    }
}

void SummaryWindow::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    emit tutorialItemEnabled(false);
    // Enabled here; the demo views turn it off.
    setEnabled(true);
    setUpGrids();
    loadMonthButtons();
}

QString SummaryWindow::sourceDirectory() const
{
    return m_state.records.sourceDirectory(m_folder);
}

// With records on, a missing month file is an error; otherwise it reads as blank figures.
SummaryComputation::MissingFile SummaryWindow::missingFile() const
{
    return m_state.records.on() ? SummaryComputation::MissingFile::IsAnError
                                       : SummaryComputation::MissingFile::ReadsBlank;
}

void SummaryWindow::tell(const QString &text)
{
    m_prompter.tell(text, Prompter::appTitle(), Prompter::Icon::Exclamation);
}

void SummaryWindow::loadMonthButtons()
{
    // With nothing assigned only December can be chosen.
    const bool nothingAssigned = m_side.nothingAssigned();
    for (int i = 0; i < 12; ++i)
        Command2[i]->setEnabled(!(nothingAssigned && i < 11));

    // The tutorial's expense step allows January to March at most, shows the fixed accumulated
    // March and brings the tutorial forward.
    if (m_state.tutorialStep == TutorialStep::ExpenseShown) {
        for (int i = 3; i < 12; ++i)
            Command2[i]->setEnabled(false);
        showDemoAccumulated();
        emit raiseTutorial();
        return;
    }
    // Other tutorial steps keep only the nothing-assigned rule above.
    if (m_state.tutorialStep != TutorialStep::Off)
        return;

    const SummaryMonths months = SummaryMonths::read(
        sourceDirectory(), {m_state.records.on(), m_state.currentMonth, nothingAssigned});
    // A failed read turns off every month, December too.
    if (months.failure) {
        tell(*months.failure);
        for (QPushButton *button : Command2)
            button->setEnabled(false);
        return;
    }
    // firstMonth is an index, so 0 makes January yellow.
    styleMonthButton(Command2[months.firstMonth], true, false);
    for (int i = 0; i < 12; ++i)
        Command2[i]->setEnabled(months.enabled[i]);
    // opening is a month number passed on as it is; 0 shows nothing until a button is clicked.
    if (months.opening > 0)
        showAccumulated(months.opening);
}

Grid *SummaryWindow::amountGrid(int category) const
{
    // Categories 1..Rows go to the left amount grid and the rest to the right one.
    return category <= Rows ? Grid2 : Grid3;
}

void SummaryWindow::clearCells()
{
    // Empties the text and dot of every amount row, leaves the headings, and sets the balance
    // heading again.
    for (Grid *grid : {Grid2, Grid3}) {
        for (int r = 1; r <= Rows; ++r) {
            for (int col = 0; col < 3; ++col) {
                grid->setCellText(r, col, QString());
                grid->setCellPicture(r, col, QPixmap());
            }
        }
        grid->setCellText(0, 2, QStringLiteral("Balance($)"));
    }
}

void SummaryWindow::showView(const SummaryView &view)
{
    // Bounded by both the view's cells and SummaryView::Categories, so a short view leaves the
    // remaining rows as clearCells left them. Category Rows + 5 goes to Grid3 row 5.
    for (int c = 1; c <= view.cells.size() && c <= SummaryView::Categories; ++c) {
        const SummaryCell &cell = view.cells.at(c - 1);
        Grid *grid = amountGrid(c);
        const int row = c <= Rows ? c : c - Rows;
        grid->setCellText(row, 0, cell.budget);
        grid->setCellText(row, 1, cell.spent);
        grid->setCellText(row, 2, cell.balance);
        grid->setCellPicture(row, 2, cell.dot ? m_dot : QPixmap());
    }
    setFigure(lblBudget, view.budgetTotal);
    setFigure(lblSpent, view.spentTotal);
    setFigure(lblBalance, view.balanceTotal);
    colourBalance(view.balanceRed);
}

void SummaryWindow::showVerdict(const SummaryView &view)
{
    setFigure(lblPercent, view.percent);
    setFigure(lblRun, view.run);
    colourVerdict(view.verdictRed);
    // showVerdict only ever shows these labels; hiding them is left to showDemoMonthOnly.
    if (view.revealVerdict) {
        lblPercent->show();
        lblRun->show();
    }
    // The ratio text is kept in the hidden Label6.
    Label6->setText(view.ratio);
}

void SummaryWindow::setFigure(QLabel *label, const QString &text)
{
    FigureLabel::setText(label, text);
}

void SummaryWindow::colourBalance(bool red)
{
    Look::setBackColour(lblBalance, red ? ColourRole::Overrun : ColourRole::Face);
    Look::setTextColour(lblBalance, red ? ColourRole::OverrunText : ColourRole::FaceText);
}

void SummaryWindow::colourVerdict(bool red)
{
    for (QLabel *label : {lblPercent, lblRun}) {
        Look::setBackColour(label, red ? ColourRole::Overrun : ColourRole::Face);
        Look::setTextColour(label, red ? ColourRole::OverrunText : ColourRole::FaceText);
    }
}

void SummaryWindow::markMonth(int k)
{
    // Only button k - 1 is yellow and bold; every other one goes plain, including the period's
    // first month.
    for (int i = 0; i < 12; ++i)
        styleMonthButton(Command2[i], i == k - 1, i == k - 1);
    // Button k - 1 spans 515·k + 285 to 515·k + 780 twips. Line5 stands 20 twips left of it and
    // Line6 ends on its right edge: for k = 3 the button spans 1830 to 2325 and Line5 is at 1810.
    Line5->move(Twips::toPx(515 * k + 265), 0);
    Line6->move(Twips::toPx(515 * k + 780) - Line6->width() + 1, 0);
    Line5->show();
    Line6->show();
}

void SummaryWindow::showAccumulated(int k)
{
    // Months outside 1..12 are ignored, so 0 does nothing.
    if (k < 1 || k > 12)
        return;
    m_monthOnly = false;
    FigureLabel::setText(Label2, QStringLiteral("Totals through"));
    Label1->setText(QStringLiteral("Budget Performance:"));
    // Turned on before the computation and off again if it fails.
    cmdPlot->setEnabled(true);
    cmdPrint->setEnabled(true);
    if (m_state.helpOpen == 1)
        emit raiseHelp();

    clearCells();
    cmdMonthOnly->show();
    // Stored even when the computation fails, so toggleMonthOnly and plot see the month asked for.
    m_state.summaryMonth = k;
    setFigure(lblMo, SummaryComputation::monthLine(k));
    setWindowTitle(SummaryComputation::accumulatedCaption(k));
    // January has no month-only button.
    if (k == 1)
        cmdMonthOnly->hide();
    else
        cmdMonthOnly->setText(SummaryComputation::monthOnlyButton(k));

    // Unsaved category names are saved before the figures are computed.
    if (m_state.namesDirty == 1)
        m_side.saveCategoryNames();

    const SummaryComputation::Outcome outcome =
        SummaryComputation::showAccumulated(sourceDirectory(), k, m_side.budgetText, missingFile());
    if (!outcome.view.ok()) {
        // Nothing read, nothing shown and nothing stored.
        m_view = SummaryView();
        for (QLabel *label : {lblBudget, lblSpent, lblBalance, lblPercent, lblRun})
            setFigure(label, QString());
        colourBalance(false);
        colourVerdict(false);
        Label6->clear();
        cmdPlot->setEnabled(false);
        cmdPrint->setEnabled(false);
        cmdMonthOnly->hide();
        tell(SummaryComputation::notComputedText(k, *outcome.view.error));
    } else {
        m_view = outcome.view.value;
        showView(m_view);
        showVerdict(m_view);
        // The figures stay shown; a failure to store the results is only told.
        if (outcome.stored)
            tell(SummaryComputation::notStoredText(k, *outcome.stored));
    }
    // The month is marked whether or not its figures came out.
    markMonth(k);

    // A graph opened from the summary is rebuilt for the new month at left 2100; otherwise any
    // graph is closed.
    if (m_state.graphFromSummary == 1) {
        emit showGraph(2100);
        m_state.graphFromSummary = 1; // closing the old graph for the rebuild does not clear it
    } else
        emit closeGraph();
}

void SummaryWindow::showMonthOnly(int k)
{
    // Needs the accumulated view of this same month in m_view, which only a successful
    // showAccumulated(k) leaves. January and an already month-only view are refused.
    if (k < 2 || k > 12 || m_view.kind != SummaryView::Kind::Accumulated || m_view.month != k)
        return;
    // Works from the accumulated m_view plus that month's budget file.
    const StoreResult<SummaryView> view = SummaryComputation::monthOnly(MonthlyBudgetFile(sourceDirectory()), m_view, missingFile());
    // On failure the accumulated figures stay on screen and in m_view.
    if (!view.ok()) {
        tell(QStringLiteral("The figures of %1 alone could not be computed.\n").arg(MonthNames::fullName(k - 1))
             + view.error->message);
        return;
    }
    FigureLabel::setText(Label2, QStringLiteral("Totals in"));
    Label1->clear();
    colourVerdict(false);
    cmdPlot->setEnabled(false);
    cmdMonthOnly->setText(QStringLiteral("Accumulate"));
    setWindowTitle(SummaryComputation::monthOnlyCaption(k));

    clearCells();
    // m_view now holds the month-only view, so printing prints it and another call is refused
    // until the month is accumulated again.
    m_view = view.value;
    showView(m_view);
    setFigure(lblRun, QString());
    setFigure(lblPercent, QString());
    m_monthOnly = true;
}

void SummaryWindow::toggleMonthOnly()
{
    // With no month shown yet there is nothing to toggle.
    if (m_state.summaryMonth < 1 || m_state.summaryMonth > 12)
        return;
    // The way back to accumulated goes through the month's button, which computes from the files
    // again.
    if (m_monthOnly)
        Command2[m_state.summaryMonth - 1]->click();
    else
        showMonthOnly(m_state.summaryMonth);
}

void SummaryWindow::plot()
{
    m_state.graphFromSummary = 1;
    // The tutorial's summary step opens the graph at left 3820 and tells the tutorial its graph
    // step is done.
    if (m_state.tutorialStep == TutorialStep::SummaryShown) {
        emit showGraph(3820);
        m_state.graphFromSummary = 1;
        emit tutorialGraphShown();
        return;
    }
    // Outside the tutorial with no month shown there is nothing to plot, so any graph is closed.
    // In other tutorial steps with no month, nothing is emitted but the flag stays set.
    if (m_state.summaryMonth == 0 && m_state.tutorialStep == TutorialStep::Off)
        emit closeGraph();
    else if (m_state.summaryMonth > 0 || m_state.tutorialStep == TutorialStep::GraphShown) {
        // With the help window open the graph goes to left 0, otherwise to 660.
        emit showGraph(m_state.helpOpen == 1 ? 0 : 660);
        m_state.graphFromSummary = 1; // an open graph closed on the way does not clear it
    }
}

// Built from m_view, so it follows the last view shown: the month-only one after showMonthOnly, or
// an empty view after a failed computation.
SummaryReport::Sheet SummaryWindow::summarySheet() const
{
    return SummaryReport::sheetOf(m_view, m_side.categoryName,
                                  m_state.records.dateLine(m_clock.today()));
}

void SummaryWindow::printInto(PrintJob &job, int totalsSpentColumn, bool endDocument) const
{
    SummaryReport::print(job, summarySheet(), totalsSpentColumn, endDocument);
}

void SummaryWindow::printSummary()
{
    // Each click makes its own Printer; the summary is printed as its own document, and printed is
    // always emitted.
    Printer printer(m_folder, m_prompter);
    printInto(printer.job(), SummaryReport::WindowSpentColumn, true);
    emit printed(printer.job().pages());
}

// Paints SummaryDemo's fixed March without touching m_view or summaryMonth. It then disables the
// whole window, so the tutorial strip's buttons act in place of the summary's own.
void SummaryWindow::showDemoAccumulated()
{
    const SummaryView view = SummaryDemo::accumulated();
    FigureLabel::setText(Label2, QStringLiteral("Totals through"));
    clearCells();
    showView(view);
    showVerdict(view);
    // Label1 comes back after showDemoMonthOnly hid it; showVerdict decides whether the verdict
    // labels show.
    Label1->show();
    setWindowTitle(SummaryComputation::accumulatedCaption(3));
    // March is enabled whatever loadMonthButtons decided.
    Command2[2]->setEnabled(true);
    markMonth(3);
    setFigure(lblMo, QStringLiteral(" March :"));
    setEnabled(false);
}

void SummaryWindow::showDemoMonthOnly()
{
    const SummaryView view = SummaryDemo::monthOnly();
    FigureLabel::setText(Label2, QStringLiteral("Totals in"));
    clearCells();
    showView(view);
    // Unlike showMonthOnly, the verdict labels and Label1 are hidden as well as cleared.
    setFigure(lblPercent, QString());
    setFigure(lblRun, QString());
    colourVerdict(false);
    Label1->hide();
    lblPercent->hide();
    lblRun->hide();
    cmdPlot->setEnabled(false);
    setWindowTitle(SummaryComputation::monthOnlyCaption(3));
    Command2[2]->setEnabled(true);
    markMonth(3);
    setFigure(lblMo, QStringLiteral(" March :"));
    setEnabled(false);
}

void SummaryWindow::closeEvent(QCloseEvent *event)
{
    // Only outside the tutorial does a close clear the graph and summary flags, switch the
    // Tutorial menu item on and emit closed; during the tutorial the close is just accepted.
    if (m_state.tutorialStep == TutorialStep::Off) {
        m_state.graphFromSummary = 0;
        m_state.summaryOpen = 0;
        emit tutorialItemEnabled(true);
        emit closed();
    }
    event->accept();
}

void SummaryWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdClose->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SummaryWindow::mousePressEvent(QMouseEvent *event)
{
    // In the tutorial's graph step, a click on the window's background brings the tutorial
    // forward.
    if (m_state.tutorialStep == TutorialStep::GraphShown)
        emit raiseTutorial();
    QWidget::mousePressEvent(event);
}

bool SummaryWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The grids and labels all report here. In the income step a click on any of them brings the
    // tutorial forward, and the event still goes on.
    if (event->type() == QEvent::MouseButtonPress && m_state.tutorialStep == TutorialStep::AwaitingIncome)
        emit raiseTutorial();
    return QWidget::eventFilter(watched, event);
}
