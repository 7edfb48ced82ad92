/*
 * Draws the budget-performance bar graph and keeps it in step with the mouse and the tutorial. The
 * constructor places only the fixed controls. load runs once: it reads the stored ratios through
 * GraphReport and adds the tick lines, scale labels, year and twelve bars. Every Label2 element
 * sends its mouse moves through eventFilter, which turns the label into its index for hover; hover
 * reads the ratios afresh and shows one exact percentage in Label3. Outside the tutorial, closing
 * switches the Tutorial menu item back on and clears graphFromSummary unless closeForRebuild asked
 * for the close. Printing reads the ratios again.
 */
#include "ui/summary/GraphWindow.h"

#include "core/expenses/MonthNames.h"
#include "core/printing/PrintJob.h"
#include "core/reports/GraphReport.h"
#include "core/summary/GraphBar.h"
#include "ui/printing/Printer.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Clock.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/Theme.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// hover turns bar element e into month e - 13, so element 14 is month 1 and element 25 is month
// 12.
constexpr int kFirstBar = 14; // Label2(14) is January's bar
// Label3's text when the mouse is not on a bar: Label3 covers the legend's "(%)", so it shows
// those characters itself.
const QString kLegendHover = QStringLiteral("     (%)");
// Scale label j (1..11) takes entry j - 1 and its top is at 3716 - 336·j twips, 200 high. j = 1
// has its top at 3380, centred on the lowest tick at 3480. j = 6, "0", has its top at 1700,
// centred on the zero line at 1800.
const char *const kScale[] = {"100", "80", "60", "40", "20", "0", "20", "40", "60", "80", "100"}; // bottom to top

// Makes one rule in the Ink colour named Line1_<index>; the caller stores it in Line1 at that
// index.
QFrame *blackLine(QWidget *parent, int index, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1_%1").arg(index));
    line->setGeometry(geometry);
    Theme::sheetOfRoles(line, QStringLiteral("background: %1;"), {ColourRole::Ink});
    return line;
}

// A line of the design's width in twips, at least one pixel thick.
QRect lineRect(double x1, double y1, double x2, double y2)
{
    // Twips::rect wants a top-left corner and a size, so the ends are ordered first. A vertical
    // tick from 1020,3480 to 1020,3600 has width 0 and comes out 1 pixel wide.
    const QRect r = Twips::rect(qMin(x1, x2), qMin(y1, y2), qAbs(x2 - x1), qAbs(y2 - y1));
    return QRect(r.x(), r.y(), qMax(1, r.width()), qMax(1, r.height()));
}

void colourBar(QLabel *bar, ColourRole colour)
{
    Look::setBackColour(bar, colour);
    Look::setTextColour(bar, colour); // the caption cannot be read on the bar
}

} // namespace

// Only the fixed controls are made here; nothing is read from the settings until load, which
// openAt and showTutorialBars call.
GraphWindow::GraphWindow(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, QWidget *parent)
    : QWidget(parent), m_state(state), m_folder(folder), m_prompter(prompter), m_clock(clock)
{
    setObjectName(QStringLiteral("graph"));
    setWindowTitle(QStringLiteral("Budget Performance in Precent"));
    setAccessibleName(QStringLiteral("Budget performance graph"));
    setFont(Look::msSansSerif(true));
    setFixedSize(Twips::toPx(WidthTwips), Twips::toPx(HeightTwips));
    // Without tracking, mouseMoveEvent would only see moves with a button held, and hover(-1)
    // could not reset the value over the background.
    setMouseTracking(true);
    // The classic button face: the white underrun bars stand out against it.
    Look::setBackColour(this, ColourRole::ClassicFace);
    buildControls();
}

// Every Label2 element is made here. Mouse tracking, plus this window as event filter, lets
// eventFilter map a move to the element's index. The caller must store the result at that same
// index in Label2, or indexOf finds nothing and hover never runs for it.
QLabel *GraphWindow::arrayLabel(int index)
{
    QLabel *label = Look::label(this, QStringLiteral("Label2_%1").arg(index), QString(), QRect());
    label->setFont(Look::msSansSerifOrArial(true));
    label->setWordWrap(true);
    label->setMouseTracking(true);
    label->installEventFilter(this);
    Look::setTextColour(label, ColourRole::Ink);
    return label;
}

void GraphWindow::buildControls()
{
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(Twips::rect(1000, 120, 4200, 3360));
    Theme::sheetOfRoles(Shape1, QStringLiteral("#Shape1 { border: 1px solid %1; background: transparent; }"), {ColourRole::Ink});
    // Moves over the plot area then reach the window or a bar beneath it instead of stopping at
    // the frame.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Only element 0 is made now; elements 1 to 23 stay null until load fills them.
    Line1.resize(24);
    Line1[0] = blackLine(this, 0, lineRect(1020, 3480, 1020, 3600));
    Label1 = Look::label(this, QStringLiteral("Label1"),
                         QStringLiteral("Jan  Feb  Mar  Apr  May  Jun  Jul  Aug  Sep  Oct  Nov  Dec"),
                         Twips::rect(1020, 3540, 4400, 255), Qt::AlignLeft, Look::arial());
    Label1->setAccessibleName(QStringLiteral("Months January to December"));
    // Only the first legend is made now; elements 1 to 25 stay null until load.
    Label2.resize(26);
    Label2[0] = arrayLabel(0);
    Label2[0]->setGeometry(Twips::rect(60, 840, 900, 500)); // 700 wide in the design; the stand-in font is wider
    Label3 = Look::label(this, QStringLiteral("Label3"), QString(), Twips::rect(120, 1740, 615, 195), Qt::AlignLeft,
                         Look::msSansSerif(true));
    FigureLabel::setRole(Label3, QStringLiteral("Exact percentage"));
    Look::setBackColour(Label3, ColourRole::ClassicFace); // covers the legend's "(%)"
    // Stays hidden until the mouse reaches a bar or another Label2 element; hover over the
    // background only changes its text.
    Label3->hide();
    Label4 = Look::label(this, QStringLiteral("Label4"),
                         QStringLiteral("o  Move the cursor onto a bar,        to see the exact percentage."),
                         Twips::rect(120, 4080, 2055, 375), Qt::AlignLeft, Look::arial(false, 6.75));
    Label4->setWordWrap(true);
    cmdPrint = Look::button(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"), Twips::rect(3600, 4080, 675, 315),
                            Look::arial());
    cmdPrint->setAccessibleName(QStringLiteral("Print the graph"));
    connect(cmdPrint, &QPushButton::clicked, this, &GraphWindow::printGraph);
    cmdCancel = Look::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), Twips::rect(4560, 4080, 675, 315),
                             Look::arial());
    cmdCancel->setAccessibleName(QStringLiteral("Cancel: close the graph"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ChildWindow::frameOf(this)->close(); });
}

// Reads the stored ratios anew on each call, for the records' source directory, today's date line
// and this year. A failure is told only when asked, and the empty optional is returned either way.
std::optional<GraphReport::Sheet> GraphWindow::readSheet(bool tellFailure)
{
    const GraphReport::Read read =
        GraphReport::read(m_state.records.sourceDirectory(m_folder), m_state.records.on(),
                          m_state.records.dateLine(m_clock.today()), m_clock.today().year());
    if (!read.sheet && tellFailure)
        m_prompter.tell(read.failure, Prompter::appTitle(), Prompter::Icon::Exclamation);
    return read.sheet;
}

// An empty list means a failed read. hover passes false, so a mouse move never raises a message
// box.
QStringList GraphWindow::readRatios(bool tellFailure)
{
    const std::optional<GraphReport::Sheet> sheet = readSheet(tellFailure);
    return sheet ? sheet->ratios : QStringList();
}

// The window is placed before load and show. With the help window open it moves to left 0,
// whatever left edge was asked for.
void GraphWindow::openAt(double leftTwips)
{
    ChildWindow::place(this, leftTwips, TopTwips);
    load();
    ChildWindow::show(this);
    if (m_state.helpOpen == 1) {
        emit raiseHelp();
        ChildWindow::place(this, 0, TopTwips);
    }
}

// Later calls return at once, so openAt and showTutorialBars can both call it without making the
// lines and labels twice.
void GraphWindow::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // closeEvent switches it back on, outside the tutorial.
    emit tutorialItemEnabled(false);

    // Month ticks: i = 1 at x 1350, i = 12 at 5200 (the plot's right edge), 350 twips apart, each
    // reaching 120 twips below the plot.
    for (int i = 1; i <= 12; ++i)
        Line1[i] = blackLine(this, i, lineRect(350 * i + 1000, 3480, 350 * i + 1000, 3600));
    // Scale ticks j = 1..11 run from y 3480, the plot's bottom, up to 120, its top, 336 apart. j =
    // 6 is Line1[18] at 1800, drawn across the whole plot as the zero line; the others are 40-twip
    // stubs left of the plot.
    for (int i = 13; i <= 23; ++i) {
        const int j = i - 12;
        const double y = 3816 - 336 * j;
        Line1[i] = blackLine(this, i, j == 6 ? lineRect(1000, y, 5200, y) : lineRect(960, y, 1000, y));
    }

    Label2[0]->setText(QStringLiteral("Overrun         (%)"));
    Label2[0]->setAccessibleName(QStringLiteral("Overrun in percent, above the zero line"));
    Label2[1] = arrayLabel(1);
    Label2[1]->setGeometry(Twips::rect(60, 2550, 900, 500));
    Label2[1]->setText(QStringLiteral("Underrun        (%)"));
    Label2[1]->setAccessibleName(QStringLiteral("Underrun in percent, below the zero line"));
    Label2[2] = arrayLabel(2);
    Label2[2]->setGeometry(Twips::rect(2780, 3950, 700, 200));
    // A failure is told here, once per load, and it leaves the bars hidden below.
    const std::optional<GraphReport::Sheet> sheet = readSheet(true);
    // With records on, the year stays empty unless the sheet supplies one; otherwise the current
    // year is used until the sheet's year replaces it.
    QString year = m_state.records.on() ? QString() : QString::number(m_clock.today().year());
    if (sheet)
        year = sheet->year;
    Label2[2]->setWordWrap(false);
    FigureLabel::setRole(Label2[2], QStringLiteral("Year"));
    FigureLabel::setText(Label2[2], year);

    for (int j = 1; j <= 11; ++j) {
        QLabel *scale = arrayLabel(2 + j);
        scale->setFont(Look::msSansSerifOrArial(false));
        scale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scale->setGeometry(Twips::rect(170, 3716 - 336 * j, 760, 200));
        // Their background hides what lies under them; the legends are raised above them at the
        // end of load.
        Look::setBackColour(scale, ColourRole::ClassicFace);
        scale->setText(QString::fromLatin1(kScale[j - 1]));
        Label2[2 + j] = scale;
    }

    // ratios.value(m - 1) gives an empty string for a month the list lacks, so a short or empty
    // list still yields twelve bars.
    const QStringList ratios = sheet ? sheet->ratios : QStringList();
    for (int m = 1; m <= 12; ++m) {
        QLabel *bar = arrayLabel(13 + m);
        bar->setWordWrap(false);
        bar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const GraphBar geometry = GraphBar::forMonth(m, ratios.value(m - 1));
        bar->setText(geometry.caption);
        bar->setAccessibleName(QStringLiteral("%1: %2 percent").arg(MonthNames::fullName(m - 1), geometry.caption));
        Label2[13 + m] = bar;
        placeBar(m, geometry.top, geometry.height, geometry.overrun);
        // The bars are made even when nothing was read, so Label2[14..25] always exist for hover
        // and the tutorial; they are only hidden.
        bar->setVisible(!ratios.isEmpty());
    }
    // The legends stand over the scale labels' backgrounds, the value over both.
    Label2[0]->raise();
    Label2[1]->raise();
    Label3->raise();
    // During the tutorial, Print stays off.
    if (m_state.tutorialStep != TutorialStep::Off)
        cmdPrint->setEnabled(false);
}

// Month m's bar starts at 350·(m - 1) + 1000 twips: January at 1000, the plot's left edge, and
// December at 4850.
void GraphWindow::placeBar(int m, double top, double height, bool overrun)
{
    QLabel *bar = Label2[13 + m];
    bar->setGeometry(Twips::rect(350 * (m - 1) + 1000, top, GraphBar::Width, height));
    colourBar(bar, overrun ? ColourRole::Overrun : ColourRole::UnderrunBar);
}

// Calls load first so the bars exist. January and February only change height and keep their tops.
// March is re-placed as an overrun of 415 twips whose bottom is the zero line. Afterwards only
// elements 14 to 16 are visible.
void GraphWindow::showTutorialBars()
{
    load();
    // January and February keep the colour and top of the load.
    for (const auto &[m, height] : {std::pair<int, double>{1, 420}, {2, 252}}) {
        QLabel *bar = Label2[13 + m];
        bar->resize(bar->width(), Twips::toPx(height));
    }
    placeBar(3, GraphBar::ZeroLine - 415, 415, true);
    for (int e = kFirstBar; e <= kFirstBar + 2; ++e)
        Label2[e]->show();
    cmdPrint->setEnabled(false);
    for (int e = kFirstBar + 3; e <= kFirstBar + 11; ++e)
        Label2[e]->hide();
    emit tutorialGraphShown();
}

void GraphWindow::hover(int element)
{
    if (element >= kFirstBar && element <= kFirstBar + 11) {
        const int m = element - 13;
        // In the tutorial's graph step the first three bars show fixed values, with March's label
        // at the overrun height, and no file is read.
        if (m_state.tutorialStep == TutorialStep::GraphShown && m <= 3) {
            static const char *const kDemo[] = {"25%", "15%", "24.64%"};
            FigureLabel::setText(Label3, QString::fromLatin1(kDemo[m - 1]));
            Label3->move(Label3->x(), Twips::toPx(m == 3 ? GraphBar::HoverOverrunTop : GraphBar::HoverUnderrunTop));
            Label3->show();
            return;
        }
        // The ratios are read from the file on every move without telling a failure; with no
        // ratios, Label3 keeps what it had.
        const QStringList ratios = readRatios(false);
        if (ratios.isEmpty())
            return;
        const GraphBar::Hover shown = GraphBar::hover(ratios.value(m - 1));
        FigureLabel::setText(Label3, shown.text);
        Label3->move(Label3->x(), Twips::toPx(shown.top));
        Label3->show();
    } else if (element >= 0) {
        FigureLabel::setText(Label3, kLegendHover);
        Label3->show();
    } else {
        // Over the background the text is reset, but Label3 keeps its place and its visibility.
        FigureLabel::setText(Label3, kLegendHover);
    }
}

std::optional<GraphReport::Sheet> GraphWindow::graphSheet()
{
    return readSheet(true); // no figures are made up from ratios that could not be read
}

bool GraphWindow::printInto(PrintJob &job)
{
    const std::optional<GraphReport::Sheet> sheet = graphSheet();
    if (!sheet)
        return false; // nothing is printed from figures that could not be read
    GraphReport::print(job, *sheet);
    return true;
}

// Each click makes its own Printer. printed is emitted, with the job's pages, only when printInto
// printed something.
void GraphWindow::printGraph()
{
    Printer printer(m_folder, m_prompter);
    if (printInto(printer.job()))
        emit printed(printer.job().pages());
}

// Sets the flag that closeEvent reads to keep graphFromSummary, then closes the frame.
void GraphWindow::closeForRebuild()
{
    m_rebuilding = true;
    ChildWindow::frameOf(this)->close();
}

// Outside the tutorial, a close switches the Tutorial menu item back on and clears
// graphFromSummary unless closeForRebuild asked for it. The flag is cleared on every close, and
// the close is always accepted.
void GraphWindow::closeEvent(QCloseEvent *event)
{
    if (m_state.tutorialStep == TutorialStep::Off) {
        emit tutorialItemEnabled(true);
        if (!m_rebuilding)
            m_state.graphFromSummary = 0;
    }
    m_rebuilding = false;
    event->accept();
}

void GraphWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape acts as Cancel.
    if (event->key() == Qt::Key_Escape) {
        cmdCancel->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GraphWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Moves that reach the window come from the background, because eventFilter consumes those on
    // Label2 elements.
    hover(-1);
    QWidget::mouseMoveEvent(event);
}

bool GraphWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // indexOf gives -1 for a watched object that is not a Label2 element, and the event then
        // goes on as usual.
        const int element = Label2.indexOf(static_cast<QLabel *>(watched));
        if (element >= 0) {
            hover(element);
            return true; // not on to the background, which would reset the value
        }
    }
    return QWidget::eventFilter(watched, event);
}
