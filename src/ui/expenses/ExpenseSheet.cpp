/*
 * Shows one month of one category's expense items in a two-column grid, with month buttons down
 * the left, the month's figures below and print and close buttons at the foot. A month button
 * calls showExpenseMonth, which has m_model open that month; showMonth then copies the model's
 * rows, figures and repeat marks onto the grid and labels, and places the buttons through
 * MonthColumn. A grid click or entry key opens the overlay box Text1 over the current cell; Enter
 * confirms the item, moves the box to the amount cell, and a confirmed amount refreshes the
 * figures. The sheet shares currentMonth, currentCategory, expenseFromBudget and tutorialStep with
 * other windows through AppState, and resets them when it closes. storingClose stores through the
 * model before leaving; plainClose and closeEvent leave without storing.
 */
#include "ui/expenses/ExpenseSheet.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/MonthColumn.h"
#include "core/expenses/MonthNames.h"
#include "core/printing/PrintJob.h"
#include "core/reports/ExpenseReport.h"
#include "ui/printing/Printer.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Clock.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QtMath>

#include <cmath>

namespace {

// The mark of a repeating item: two arrows chasing each other round a circle, in the
// theme's accent colour, sized for a grid row.
QPixmap repeatMark()
{
    // The mark is 180 twips square in pixels, never under 8. The pixmap is scaled by the device
    // pixel ratio so it stays sharp: with ratio 2 and side 12 it holds 24×24 device pixels but
    // lays out as 12×12.
    const int side = qMax(8, Twips::toPx(180));
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    const QColor ink = Theme::colour(ColourRole::AccentText);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is a ninth of the side, at least 1.2 pixels; with side 12 it is about 1.33.
    const qreal pen = qMax<qreal>(1.2, side / 9.0);
    painter.setPen(QPen(ink, pen, Qt::SolidLine, Qt::FlatCap));
    // The ring is inset by one and a half strokes on each side so the stroke and the arrow heads
    // stay inside the pixmap; with side 12 and stroke 1.33 the ring is 8×8 at (2, 2).
    const QRectF ring(pen * 1.5, pen * 1.5, side - pen * 3, side - pen * 3);
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock; the
    // arcs cover 30° to 170° and 210° to 350°, leaving two 40° gaps.
    painter.drawArc(ring, 30 * 16, 140 * 16);
    painter.drawArc(ring, 210 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const qreal r = ring.width() / 2;
    const QPointF centre = ring.center();
    const qreal head = pen * 2.2;
    for (const qreal degrees : {30.0, 210.0}) { // an arrow head where each arc ends
        const qreal a = qDegreesToRadians(degrees);
        // The sine is negated because screen y grows downwards; at 30° with radius 4 the tip lies
        // at the centre plus (3.46, −2).
        const QPointF tip = centre + QPointF(r * std::cos(a), -r * std::sin(a));
        const QPointF along(std::sin(a), std::cos(a)); // the way the arc runs on
        const QPointF across(std::cos(a), -std::sin(a));
        // A triangle with its point one head length along the arc and its base straddling the
        // ring, 0.8 of a head inwards and outwards.
        painter.drawPolygon(QPolygonF({tip + along * head, tip + across * head * 0.8, tip - across * head * 0.8}));
    }
    return picture;
}

// A negative figure gets the overrun colours and any other the face colours, so a balance that
// turns positive again loses its warning colour.
void colourFigure(QLabel *label, bool negative)
{
    Look::setBackColour(label, negative ? ColourRole::Overrun : ColourRole::Face);
    Look::setTextColour(label, negative ? ColourRole::OverrunText : ColourRole::FaceText);
}

} // namespace

ExpenseSheet::ExpenseSheet(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide side,
                 QWidget *parent)
    : QWidget(parent), m_state(state), m_folder(folder), m_prompter(prompter), m_clock(clock),
      m_side(std::move(side)), m_model(folder)
{
    // The frame side is checked before any control is built that could call its callbacks.
    FrameSideCheck::require("Expense", m_side.missing());
    setObjectName(QStringLiteral("Expense"));
    setAccessibleName(QStringLiteral("Expense sheet"));
    setFont(Look::msSansSerif(true));
    // The sheet keeps one size in twips; every child below is placed in twips on the same scale.
    setFixedSize(Twips::toPx(4185), Twips::toPx(6285));
    buildControls();
}

void ExpenseSheet::buildControls()
{
    Label1 = Look::label(this, QStringLiteral("Label1"), QStringLiteral(" Month"), Twips::rect(0, 0, 550, 260));
    Label1->setFont(Look::arial());
    Theme::sheetOfRoles(Label1, QStringLiteral("color: %1; background: %2;"), {ColourRole::BandText, ColourRole::ExpenseBand});

    // Shape1 is the marker behind the shown month's button; it stays hidden until showMonth or the
    // tutorial moves it to a button.
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(Twips::rect(8, 270, 520, 280));
    Theme::sheetOfRoles(Shape1, QStringLiteral("background: %1;"), {ColourRole::Marker});
    Shape1->hide();

    // Fourteen slots so that the index k is the month number 1 to 12; slot 0 stays null and slot
    // 13 is a captionless button with no click handler.
    Command2.resize(14);
    for (int k = 1; k <= 13; ++k) {
        const QString caption = k <= 12 ? MonthNames::shortName(k - 1) : QString();
        // The buttons start 285 twips apart; showMonth moves each shown one to the place
        // MonthColumn gives it.
        Command2[k] = Look::button(this, QStringLiteral("Command2_%1").arg(k), caption, Twips::rect(20, 285 * k, 495, 255),
                                   Look::arial());
        Command2[k]->hide();
        if (k <= 12) {
            Command2[k]->setAccessibleName(MonthNames::buttonName(k - 1));
            // k is captured by value, so each button opens its own 1-based month.
            connect(Command2[k], &QPushButton::clicked, this, [this, k] { showExpenseMonth(k); });
        }
    }
    // cmdNext starts where the first month button is; showMonth moves it to the top MonthColumn
    // gives.
    cmdNext = Look::button(this, QStringLiteral("cmdNext"), QStringLiteral("Next"), Twips::rect(20, 285, 495, 255),
                           Look::arial());
    cmdNext->setAccessibleName(QStringLiteral("Open the next month"));
    cmdNext->hide();
    connect(cmdNext, &QPushButton::clicked, this, &ExpenseSheet::openNextMonth);
    // cmdTut is only shown by showTutorialMarch, as the March button of the demonstration.
    cmdTut = Look::button(this, QStringLiteral("cmdTut"), QStringLiteral("Mar"), Twips::rect(20, 280, 495, 255));
    cmdTut->hide();

    Grid1 = new Grid(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setAccessibleName(QStringLiteral("Expense items"));
    Grid1->setGeometry(Twips::rect(525, 0, 3655, 3860));
    Grid1->setCols(2);
    // Sixty item rows under the header to start with; showMonth and the tutorial reset the count
    // to the model's rows.
    Grid1->setRows(61);
    Grid1->setRowHeight(0, 225);
    Grid1->setColWidth(0, 2320);
    Grid1->setColWidth(1, 1035);
    Grid1->setColAlignment(1, Qt::AlignRight);
    Grid1->setScrollBars(true);
    Grid1->setRow(1);
    Grid1->setCol(0);
    Grid1->setHighlight(false);
    // The press is seen before the click, so gridPressed can record whether it fell on the header
    // row for gridClicked to check.
    connect(Grid1, &Grid::mousePressed, this, [this](Qt::MouseButton, const QPoint &pos) { gridPressed(pos); });
    connect(Grid1, &Grid::clicked, this, &ExpenseSheet::gridClicked);
    connect(Grid1, &Grid::keyPressed, this, [this](int key) {
        // An entry key acts as a click on the current cell; clearing the header flag keeps an
        // earlier mouse press on the header from blocking it.
        if (CellEditBox::opensEntry(key)) {
            m_pressOnHeader = false;
            gridClicked(); // the keyboard's way to click the current cell
        } else {
            hideEditBox();
        }
    });
    // The box's text follows the current cell even while the box is hidden, so it shows the cell's
    // text when it opens.
    connect(Grid1, &Grid::currentCellChanged, this, [this] { Text1->setCellText(Grid1->text()); });

    // Picture1 is the column-title band over the grid's header row; the event filter hides the
    // edit box when it is pressed.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(530, 0, 3395, 255));
    Theme::sheetOfRoles(Picture1, QStringLiteral("background: %1;"), {ColourRole::ExpenseBand});
    Picture1->installEventFilter(this);
    Label3 = Look::label(Picture1, QStringLiteral("Label3"), QStringLiteral("    Expense Items"), Twips::rect(450, 0, 1500, 255));
    Label4 = Look::label(Picture1, QStringLiteral("Label4"), QStringLiteral("       Amount ($)"), Twips::rect(2195, 0, 1200, 255));
    // One-pixel rules at 0 and 2340 twips within the band.
    for (double x : {0.0, 2340.0}) { // white rules between the columns
        auto *rule = new QFrame(Picture1);
        rule->setGeometry(Twips::toPx(x), 0, 1, Twips::toPx(255));
        Theme::sheetOfRoles(rule, QStringLiteral("background: %1;"), {ColourRole::BandRule});
    }
    for (QLabel *title : {Label3, Label4}) {
        title->setFont(Look::arial());
        Theme::sheetOfRoles(title, QStringLiteral("color: %1;"), {ColourRole::BandText});
        title->installEventFilter(this);
    }

    // VScroll1 is shown only while an entry is open (gridClicked) and hidden with the box; moving
    // it hands the focus back to the box.
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setGeometry(Twips::rect(3920, 0, 255, 3860));
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { Text1->setFocus(); });
    connect(VScroll1, &QScrollBar::sliderMoved, this, [this] { Text1->setFocus(); });

    Text1 = new CellEditBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Expense entry"));
    const QFont sansSerif = Look::msSansSerif(false);
    Text1->setFont(sansSerif);
    Theme::sheetOfRoles(Text1, QStringLiteral("background: %1; color: %2;"), {ColourRole::Marker, ColourRole::MarkerText});
    // The filter holds back amount keys; see eventFilter.
    Text1->installEventFilter(this);
    connect(Text1, &CellEditBox::enterPressed, this, &ExpenseSheet::enterPressed);

    // label is a reference to the member pointer, so the loop sets the member itself; index only
    // names the object "Label2_n".
    struct Place { QLabel *&label; int index; int left; int top; int width; const char *caption; };
    const Place places[] = {{expenditureCaption, 9, 1120, 3910, 1725, "Expenditure this month($):"},
                            {expenditureFigure, 5, 3000, 3910, 925, ""},
                            {budgetCaption, 1, 720, 4285, 2115, "Assigned monthly budget($):"},
                            {totalCaption, 3, 1080, 4585, 1770, "Total budget this month($):"},
                            {totalFigure, 7, 3000, 4585, 925, ""},
                            {balanceCaption, 4, 1080, 4985, 1770, "Balance this month($):"},
                            {balanceFigure, 8, 3000, 4985, 925, ""}};
    for (const Place &p : places) {
        // Captions keep their right edge and may reach left to the grid's edge, so that
        // a wider substitute font does not cut them.
        const int left = *p.caption ? 525 : p.left;
        p.label = Look::label(this, QStringLiteral("Label2_%1").arg(p.index), QString::fromLatin1(p.caption),
                              Twips::rect(left, p.top, p.left + p.width - left, 195), Qt::AlignRight, sansSerif);
        p.label->installEventFilter(this);
    }
    // txtBudg is the assigned budget figure, placed beside budgetCaption like the other figures.
    txtBudg = Look::label(this, QStringLiteral("txtBudg"), QString(), Twips::rect(3000, 4285, 930, 195), Qt::AlignRight,
                          sansSerif);
    txtBudg->installEventFilter(this);
    // With "this month" only the figures' roles are set; the captions keep the text just given
    // them.
    showCaptions(QStringLiteral("this month"));

    cmdPrint = Look::button(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"), Twips::rect(1320, 5670, 795, 315));
    connect(cmdPrint, &QPushButton::clicked, this, &ExpenseSheet::printSheet);
    cmdExit = Look::button(this, QStringLiteral("cmdExit"), QStringLiteral("Close"), Twips::rect(2400, 5670, 795, 315));
    connect(cmdExit, &QPushButton::clicked, this, &ExpenseSheet::plainClose);
    // Twelve storing close buttons, one per month index, all over cmdExit; gridClicked shows the
    // one for the current month in place of cmdExit, and each stores before closing.
    Command1.resize(12);
    for (int m = 0; m < 12; ++m) {
        Command1[m] = Look::button(this, QStringLiteral("Command1_%1").arg(m), QStringLiteral("Close"),
                                   Twips::rect(2400, 5670, 795, 315));
        Command1[m]->setAccessibleName(QStringLiteral("Close and store ") + MonthNames::fullName(m));
        Command1[m]->hide();
        connect(Command1[m], &QPushButton::clicked, this, &ExpenseSheet::storingClose);
    }
    // Raised last so the edit box lies above every control built before it.
    Text1->raise();

    actRepeat = new QAction(tr("Repeat Every Month"), this);
    actRepeat->setObjectName(QStringLiteral("actRepeat"));
    actRepeat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    actStopRepeat = new QAction(tr("Stop Repeating"), this);
    actStopRepeat->setObjectName(QStringLiteral("actStopRepeat"));
    actStopRepeat->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    for (QAction *action : {actRepeat, actStopRepeat}) {
        // The shortcuts act only while the focus is inside the sheet.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    connect(actRepeat, &QAction::triggered, this, &ExpenseSheet::repeatCurrentItem);
    connect(actStopRepeat, &QAction::triggered, this, &ExpenseSheet::stopRepeatingCurrentItem);
    connect(Grid1, &Grid::contextMenuRequested, this, &ExpenseSheet::showRepeatMenu);
    connect(Grid1, &Grid::currentCellChanged, this, &ExpenseSheet::updateRepeatActions);
    // The actions start out matching the current row, row 1.
    updateRepeatActions();
}

int ExpenseSheet::latestMonth() const
{
    // The period's latest month, in the numbering the callback gives; openNextMonth takes it as
    // the new month's index.
    return m_side.period().latestMonth;
}

QString ExpenseSheet::recordsDirectory() const
{
    return m_state.records.directory(); // empty outside the view
}

// k is the 1-based month number of a month button; anything outside 1 to 12 is ignored.
void ExpenseSheet::showExpenseMonth(int k)
{
    if (k < 1 || k > 12)
        return;
    const int m = k - 1;
    hideEditBox();
    // The figures are blanked first, so an open that fails leaves no figures of the month shown
    // before.
    for (QLabel *figure : {expenditureFigure, totalFigure, balanceFigure})
        FigureLabel::setText(figure, QString());
    FigureLabel::setText(txtBudg, QString());
    cmdNext->hide();

    // currentMonth is the 0-based index, set before the model opens the month.
    m_state.currentMonth = m;
    const QString budget = m_side.budgetText(m_state.currentCategory);
    // open returns a message when the month cannot be read and an empty string when it can.
    const QString unread = m_model.open(m_state.currentCategory, m, latestMonth(), budget, recordsDirectory());
    // A month that cannot be read is shown empty and read-only, so that neither an entry
    // nor the storing close puts figures made from nothing into the files.
    if (!unread.isEmpty())
        m_prompter.tell(unread, Prompter::appTitle(), Prompter::Icon::Exclamation);
    showMonth();
}

// Shows the model's month, with its month button in bold.
void ExpenseSheet::showMonth()
{
    const int m = m_model.monthIndex();
    const int k = m + 1;
    hideEditBox();
    // For month index 2 with the caption "Mar" this gives "in Mar.", so the balance caption reads
    // "Balance in Mar. ($):".
    showCaptions(QStringLiteral("in ") + Command2[k]->text() + QStringLiteral("."));

    const GridText::Rows &rows = m_model.rows();
    // Shrinking to the header row first drops the previous month's item rows before the new count
    // is set.
    Grid1->setRows(1);
    Grid1->setRows(1 + int(rows.size()));
    // Column 0 of a model row is the item and column 1 the amount.
    for (int r = 0; r < rows.size(); ++r) {
        Grid1->setCellText(r + 1, 0, rows[r].value(0));
        Grid1->setCellText(r + 1, 1, rows[r].value(1));
    }
    Grid1->setColAlignment(1, Qt::AlignRight);
    Grid1->setHighlight(false);
    m_acceptsClicks = true;
    showRepeatMarks();

    // MonthColumn lays out the month buttons, the next button and the marker from the period's
    // start month, the latest month, the shown month and whether the Records are on.
    const MonthColumn column(m_side.period().startMonth, latestMonth(), m, m_state.records.on());
    cmdNext->setText(column.nextCaption());
    // Its name holds the month it shows, as speech control hears it said.
    cmdNext->setAccessibleName(column.nextCaption() + QStringLiteral(": open the next month"));
    cmdNext->setEnabled(column.nextEnabled());
    cmdNext->setVisible(column.nextShown());
    cmdNext->move(cmdNext->x(), Twips::toPx(column.nextTop()));
    for (int i = 1; i <= 12; ++i) {
        QFont font = Command2[i]->font();
        // Only the shown month's button is bold; i and k are both 1-based.
        font.setBold(i == k);
        Command2[i]->setFont(font);
        Command2[i]->setVisible(column.buttonShown(i));
        if (column.buttonShown(i))
            Command2[i]->move(Command2[i]->x(), Twips::toPx(column.buttonTop(i)));
    }
    Shape1->move(Shape1->x(), Twips::toPx(column.markerTop()));
    Shape1->show();
    // Lowered so the marker sits behind the month button it marks.
    Shape1->lower();

    FigureLabel::setText(txtBudg, m_model.assignedText());
    FigureLabel::setText(totalFigure, m_model.totalText());
    // The total is coloured here; showFigures sets and colours the balance.
    colourFigure(totalFigure, m_model.totalNegative());
    showFigures();
}

void ExpenseSheet::showCaptions(const QString &month)
{
    // A caption such as "Balance in Mar. ($):" is also the role its figure is read with.
    const struct {
        QLabel *caption;
        QLabel *figure;
        const char *what;
    } rows[] = {{expenditureCaption, expenditureFigure, "Expenditure"}, {budgetCaption, txtBudg, "Assigned budget"},
                {totalCaption, totalFigure, "Total budget"}, {balanceCaption, balanceFigure, "Balance"}};
    for (const auto &row : rows) {
        const QString role = QString::fromLatin1(row.what) + QLatin1Char(' ') + month + QStringLiteral(" ($)");
        // The captions built with "this month" keep their own text; any other month rewrites them,
        // as in "Total budget in Mar. ($):".
        if (month != QLatin1String("this month"))
            row.caption->setText(role + QLatin1Char(':'));
        // The figure's role is set in every case, so a screen reader names the figure by its
        // month.
        FigureLabel::setRole(row.figure, role);
    }
}

void ExpenseSheet::showFigures()
{
    FigureLabel::setText(expenditureFigure, m_model.expenditureText());
    FigureLabel::setText(balanceFigure, m_model.balanceText());
    colourFigure(balanceFigure, m_model.balanceNegative());
}

void ExpenseSheet::showEntryHint()
{
    // The model puts its hint in row 1; expenseFromBudget 1 makes the next accepted click in
    // gridClicked clear it again.
    m_model.placeEntryHint();
    Grid1->setCellText(1, 0, m_model.cellText(1, 0));
    m_state.expenseFromBudget = 1;
}

void ExpenseSheet::showTutorialMarch()
{
    cmdPrint->setEnabled(false);
    // The sheet is enabled while it is filled and focused, then disabled at the end so the
    // demonstration can only be looked at.
    setEnabled(true);
    setFocus();
    hideEditBox();
    for (int k = 1; k <= 12; ++k)
        Command2[k]->hide();
    const char *earlier[] = {"Jan", "Feb"};
    // Only January and February are shown, disabled, at their first two places, with cmdTut as
    // March below them.
    for (int k = 1; k <= 2; ++k) {
        Command2[k]->setText(QString::fromLatin1(earlier[k - 1]));
        Command2[k]->move(Command2[k]->x(), Twips::toPx(285 * k));
        Command2[k]->setEnabled(false);
        Command2[k]->show();
    }
    cmdNext->hide();
    cmdTut->move(cmdTut->x(), Twips::toPx(860));
    cmdTut->show();
    Shape1->move(Shape1->x(), Twips::toPx(840));
    Shape1->show();
    Shape1->lower();
    showCaptions(QStringLiteral("in Mar"));
    budgetCaption->setText(QStringLiteral("Assigned monthly budget($):")); // the tutorial leaves this caption
    // The demonstration's rows and figures come from the model; nothing is read from the files.
    m_model.openDemonstration();
    Grid1->setRows(1);
    Grid1->setRows(1 + int(m_model.rows().size()));
    showRepeatMarks();
    Grid1->setEnabled(true);
    m_acceptsClicks = true;
    FigureLabel::setText(txtBudg, m_model.assignedText());
    FigureLabel::setText(totalFigure, m_model.totalText());
    FigureLabel::setText(balanceFigure, m_model.balanceText());
    FigureLabel::setText(expenditureFigure, m_model.expenditureText());
    setEnabled(false);
}

void ExpenseSheet::gridPressed(const QPoint &pos)
{
    // pos is in pixels and the header height in twips, so the height is converted before the two
    // are compared; the header row is 225 twips.
    m_pressOnHeader = pos.y() < Twips::toPx(Grid1->rowHeight(0));
    hideEditBox();
}

void ExpenseSheet::gridClicked()
{
    // Clicks are ignored until a month or the demonstration has been shown.
    if (!m_acceptsClicks)
        return;
    if (m_state.records.on() || !m_model.takesEntries())
        return; // read-only: the click only moved the current cell
    // The first accepted click after showEntryHint clears the hint, puts the current cell on row
    // 1's item and clears the header flag, so even a header click goes on to open the entry.
    if (m_state.expenseFromBudget == 1) {
        m_model.clearEntryHint();
        showRepeatMarks();
        Grid1->setRow(1);
        Grid1->setCol(0);
        Grid1->setText(m_model.cellText(1, 0));
        Text1->setCellText(QString());
        m_state.expenseFromBudget = 0;
        m_pressOnHeader = false;
    }
    if (m_pressOnHeader)
        return;
    // The box opens only when currentMonth is at least latestMonth − 1; with latestMonth 5 that
    // means month indices 4 and later, while earlier months only move the cell.
    if (latestMonth() - 1 <= m_state.currentMonth) {
        openEditBox();
        VScroll1->show();
        VScroll1->raise();
    }
    // The storing close for the current month takes the place of cmdExit even when the box did not
    // open; editingBegan tells the frame an entry has begun.
    setHiddenCloses();
    if (m_state.tutorialStep == TutorialStep::Off) {
        Command1[m_state.currentMonth]->show();
        cmdExit->hide();
        cmdNext->hide();
        emit editingBegan();
    } else if (m_state.tutorialStep == TutorialStep::ExpenseOpened && Grid1->row() == 1) {
        openEditBox();
    }
}

void ExpenseSheet::setHiddenCloses()
{
    for (QPushButton *close : Command1)
        close->hide();
}

void ExpenseSheet::openEditBox()
{
    // The item column is limited to the model's item length and the amount column to 32767
    // characters; amount keys are further held back in eventFilter.
    Text1->setLimit(Grid1->col() == 0 ? ExpenseSheetModel::ItemLimit : 32767);
    Text1->setCellText(Grid1->text());
    Text1->coverCell(*Grid1, Grid1->row(), Grid1->col());
    // In the tutorial the box is moved to 250 twips from the top.
    if (m_state.tutorialStep == TutorialStep::ExpenseOpened)
        Text1->move(Text1->x(), Twips::toPx(250));
    Text1->raise();
    Text1->show();
    Text1->setFocus();
}

void ExpenseSheet::hideEditBox()
{
    Text1->hide();
    VScroll1->hide();
}

void ExpenseSheet::enterPressed()
{
    const bool amountColumn = Grid1->col() == 1;
    // Enter confirms an item outside the tutorial or in its ExpenseOpened step, and an amount
    // outside the tutorial; in other tutorial steps it does nothing.
    if (!amountColumn && (m_state.tutorialStep == TutorialStep::Off || m_state.tutorialStep == TutorialStep::ExpenseOpened))
        confirmItem();
    else if (amountColumn && m_state.tutorialStep == TutorialStep::Off)
        confirmAmount();
    else if (amountColumn && m_state.tutorialStep == TutorialStep::ExpenseOpened) {
        // The tutorial's demonstration figures; nothing is written.
        Grid1->setText(m_model.demonstrateAmount(Grid1->row()).text);
        showFigures();
        hideEditBox();
        cmdExit->setFocus();
    }
}

// A refused cell is told; the box keeps its text and the focus.
bool ExpenseSheet::taken(const ExpenseSheetModel::Cell &cell)
{
    if (cell.taken())
        return true;
    // The model's refusal text is told, and the box keeps its text and focus for a correction.
    m_prompter.tell(cell.refusal, Prompter::appTitle(), Prompter::Icon::Exclamation);
    Text1->setFocus();
    return false;
}

void ExpenseSheet::confirmItem()
{
    const ExpenseSheetModel::Cell cell = m_model.confirmItem(Grid1->row(), Text1->text());
    // In the tutorial a refusal is not told and the cell text is shown anyway.
    if (m_state.tutorialStep == TutorialStep::Off && !taken(cell))
        return;
    Grid1->setText(cell.text);
    showRepeatMarks();
    // The current cell moves to the amount and the box covers it, so the amount is typed next.
    Grid1->setCol(1);
    Text1->setLimit(32767);
    Text1->setCellText(Grid1->text());
    Text1->coverCell(*Grid1, Grid1->row(), 1);
    Text1->setFocus();
    // Entries are noted only outside the tutorial.
    if (m_state.tutorialStep == TutorialStep::Off)
        noteEntry();
}

void ExpenseSheet::confirmAmount()
{
    if (!taken(m_model.confirmAmount(Grid1->row(), Text1->text())))
        return;
    Grid1->setText(m_model.cellText(Grid1->row(), 1));
    showFigures();
    hideEditBox();
    // The focus goes to this month's storing close button.
    Command1[m_state.currentMonth]->setFocus();
    noteEntry();
}

void ExpenseSheet::noteEntry()
{
    // An empty StoreFailure means the entry was noted; otherwise its message is told and the entry
    // stays on the sheet.
    if (const StoreFailure error = m_model.noteEntry(m_side.categoryName(m_state.currentCategory)))
        m_prompter.tell(error->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
}

bool ExpenseSheet::saveExpenseMonth()
{
    // With no category, or nothing the model can store, there is nothing to write and the close
    // goes on.
    if (m_state.currentCategory == 0 || !m_model.storable())
        return true;
    // store returns the refusal text, empty on success; on a refusal the close is stopped.
    if (const QString refused = m_model.store(m_side.categoryName(m_state.currentCategory)); !refused.isEmpty()) {
        m_prompter.tell(refused, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }
    // The frame hears of a change to the period only after a successful store.
    tellPeriodChanged();
    return true;
}

void ExpenseSheet::tellPeriodChanged()
{
    if (m_side.periodChanged)
        m_side.periodChanged();
}

void ExpenseSheet::moveOutOfSight()
{
    // The sheet keeps its top and moves out of sight, disabled, rather than being closed.
    ChildWindow::place(this, OutOfSight, ChildWindow::topTwips(this));
    setEnabled(false);
}

void ExpenseSheet::storingClose()
{
    // Store first: when that fails the entries stay on the sheet, nothing is lost.
    if (!saveExpenseMonth())
        return;
    moveOutOfSight();
    hideEditBox();
    cmdExit->show();
    setHiddenCloses();
    Grid1->show();
    // All three shared values are reset after a successful store; visitEnded(true) marks a close
    // through the sheet's own buttons, closeEvent sends false.
    m_state.currentMonth = 0;
    m_state.currentCategory = 0;
    m_state.expenseFromBudget = 0;
    emit visitEnded(true);
}

void ExpenseSheet::plainClose()
{
    // In the tutorial's ExpenseOpened step the close only leaves and gives Print back; in any
    // other tutorial step it does nothing.
    if (m_state.tutorialStep == TutorialStep::ExpenseOpened) {
        moveOutOfSight();
        cmdPrint->setEnabled(true);
        emit tutorialExpenseClosed();
        return;
    }
    if (m_state.tutorialStep != TutorialStep::Off)
        return;
    moveOutOfSight();
    // Unlike storingClose, currentMonth is left as it is.
    m_state.currentCategory = 0;
    m_state.expenseFromBudget = 0;
    emit visitEnded(true);
}

void ExpenseSheet::openNextMonth()
{
    const int latest = latestMonth();
    // Only latest months 1 to 11 have a next month.
    if (latest < 1 || latest > 11)
        return;
    // currentMonth + 2 is the 1-based button of the month after the current one, capped at 12;
    // with currentMonth 3 this enables Command2[5].
    Command2[qMin(m_state.currentMonth + 2, 12)]->setEnabled(true);
    for (QLabel *figure : {expenditureFigure, totalFigure, balanceFigure})
        FigureLabel::setText(figure, QString());
    FigureLabel::setText(txtBudg, QString());
    cmdNext->hide();
    if (!m_prompter.askYesNo(ExpenseSheetModel::nextQuestion(latest), ExpenseSheetModel::nextTitle(latest),
                             Prompter::Icon::Exclamation)) {
        // On a no the month is shown again and the focus returns to its button.
        showMonth();
        Command2[m_state.currentMonth + 1]->setFocus();
        return;
    }
    const ExpenseSheetModel::NextMonth next = m_model.openNextMonth();
    // The model's message is told whether or not the month opened.
    if (!next.message.isEmpty())
        m_prompter.tell(next.message, Prompter::appTitle(), Prompter::Icon::Exclamation);
    if (!next.opened) {
        showMonth();
        return;
    }
    // The latest month as read before opening becomes the new month's index; with latest 4 the
    // current month becomes index 4.
    m_state.currentMonth = latest;
    tellPeriodChanged();
    setHiddenCloses();
    // The new month's storing close button replaces cmdExit, as when an entry begins.
    Command1[latest]->show();
    showMonth();
    cmdExit->hide();
}

void ExpenseSheet::printSheet()
{
    ExpenseReport::Sheet sheet;
    // The printout's date line comes from the Records with today's date from the clock.
    sheet.dateLine = m_state.records.dateLine(m_clock.today());
    sheet.monthIndex = m_state.currentMonth;
    sheet.categoryName = m_side.categoryName(m_state.currentCategory);
    sheet.rows = m_model.rows();
    sheet.expenditure = m_model.expenditureText();
    sheet.assigned = m_model.assignedText();
    sheet.total = m_model.totalText();
    sheet.balance = m_model.balanceText();

    Printer printer(m_folder, m_prompter);
    ExpenseReport::print(printer.job(), sheet);
    // The pages are emitted after the report has been put into the job.
    emit printed(printer.job().pages());
}

// Marks every row whose item repeats, with a picture and a note for screen readers;
// the item's text stays as the files hold it.
void ExpenseSheet::showRepeatMarks()
{
    // The mark is drawn once and set on every item row from row 1; a row that does not repeat gets
    // an empty picture and note.
    const QPixmap mark = repeatMark();
    for (int r = 1; r < Grid1->rows(); ++r) {
        const bool repeats = m_model.repeats(r);
        Grid1->setCellPicture(r, 0, repeats ? mark : QPixmap());
        Grid1->setCellNote(r, 0, repeats ? ExpenseSheetModel::repeatsNote() : QString());
    }
    // A repeat may have changed, so the actions are matched to the current row again.
    updateRepeatActions();
}

void ExpenseSheet::updateRepeatActions()
{
    actRepeat->setEnabled(m_model.canRepeat(Grid1->row()));
    actStopRepeat->setEnabled(m_model.canStopRepeating(Grid1->row()));
}

void ExpenseSheet::showRepeatMenu(const QPoint &globalPos)
{
    hideEditBox();
    // The actions are refreshed first, so their shortcuts match the current row even when no menu
    // opens.
    updateRepeatActions();
    if (Grid1->row() < 1 || m_model.cellText(Grid1->row(), 0).trimmed().isEmpty())
        return; // only an item row has the menu
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuRepeat"));
    menu.addAction(actRepeat);
    menu.addAction(actStopRepeat);
    // exec blocks until the menu closes.
    menu.exec(globalPos);
}

void ExpenseSheet::repeatCurrentItem()
{
    // The model is asked again here because the action can also come from its shortcut; a refusal
    // is told and the marks redrawn.
    if (!m_model.canRepeat(Grid1->row()))
        return;
    if (const QString refused = m_model.repeat(Grid1->row()); !refused.isEmpty())
        m_prompter.tell(refused, Prompter::appTitle(), Prompter::Icon::Exclamation);
    showRepeatMarks();
}

void ExpenseSheet::stopRepeatingCurrentItem()
{
    if (!m_model.canStopRepeating(Grid1->row()))
        return;
    if (const QString refused = m_model.stopRepeating(Grid1->row()); !refused.isEmpty())
        m_prompter.tell(refused, Prompter::appTitle(), Prompter::Icon::Exclamation);
    showRepeatMarks();
}

void ExpenseSheet::repeatingItemsChanged()
{
    // Used when the repeating items change elsewhere: the model reloads them and the marks follow.
    m_model.reloadRepeatingItems();
    showRepeatMarks();
}

QString ExpenseSheet::selectedText() const
{
    return Text1->selectedText();
}

void ExpenseSheet::closeEvent(QCloseEvent *event)
{
    // Unloaded by another window: nothing is stored.
    if (m_state.tutorialStep == TutorialStep::Off) {
        // The shared values are reset and visitEnded(false) is sent; in the ExpenseShown tutorial
        // step only the tutorial signal goes out, and any other step sends nothing.
        m_state.currentMonth = 0;
        m_state.currentCategory = 0;
        m_state.expenseFromBudget = 0;
        emit visitEnded(false);
    } else if (m_state.tutorialStep == TutorialStep::ExpenseShown) {
        emit tutorialExpenseUnloaded();
    }
    QWidget::closeEvent(event);
}

void ExpenseSheet::mousePressEvent(QMouseEvent *event)
{
    // A press on the sheet's bare face closes the entry box.
    hideEditBox();
    QWidget::mousePressEvent(event);
}

bool ExpenseSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        // Amount keys stop once the text reads more than the largest amount.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys such as Backspace or the arrows carry no printable text, so they always pass.
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint();
        // Returning true swallows the key, so the box's text stays as it was.
        if (typing && Grid1->col() == 1 && !ExpenseSheetModel::takesAmountKey(Text1->text()))
            return true;
    } else if (watched != Text1 && event->type() == QEvent::MouseButtonPress) {
        hideEditBox(); // the title bar, the figures and their captions
    }
    return QWidget::eventFilter(watched, event);
}

void ExpenseSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The face is filled first; the frame lines are then drawn over it.
    painter.fillRect(rect(), Theme::colour(ColourRole::Face));
    auto line = [&painter](ColourRole role, double x1, double y1, double x2, double y2) {
        painter.setPen(Theme::colour(role));
        painter.drawLine(Twips::toPx(x1), Twips::toPx(y1), Twips::toPx(x2), Twips::toPx(y2));
    };
    // The two sunken frames round the budget figures and the buttons.
    line(ColourRole::EdgeShadow, 525, 4200, 525, 4900);
    // A shadow edge at the top and left and a mid edge at the bottom and right make each frame
    // look sunken.
    line(ColourRole::EdgeShadow, 525, 4200, 4070, 4200);
    line(ColourRole::EdgeMid, 525, 4900, 4070, 4900);
    line(ColourRole::EdgeMid, 4070, 4200, 4070, 4900);
    line(ColourRole::EdgeShadow, 1095, 5520, 3420, 5520);
    line(ColourRole::EdgeShadow, 1095, 5520, 1095, 6135);
    line(ColourRole::EdgeMid, 1115, 6150, 3420, 6150);
    line(ColourRole::EdgeMid, 3420, 5520, 3420, 6150);
    // Shape3: the dark blue border round the window.
    painter.setPen(Theme::colour(ColourRole::ExpenseBand));
    // One pixel less each way keeps the border's right and bottom lines inside the widget.
    painter.drawRect(0, 0, Twips::toPx(4185) - 1, Twips::toPx(6260) - 1);
}
