/*
 * Builds and runs the calculator dialog. The constructor creates a fixed set of controls, mostly
 * hidden. setUp then lays them out for one calculator from the layoutOf table, sizes the frame and
 * fits the labels to their text. Calculate gathers the box texts, the Loan's due date and the
 * shown result, and runs Calculator over the CalculatorValues the controller shares. It shows the
 * result captions and keeps any monthly figure, which enables Use as Budget. Clear and Calculate
 * read the calculator from AppState::calculatorKind, so that value must already name the kind
 * passed to setUp.
 */
#include "ui/calculators/CalculatorWindow.h"

#include "core/calculators/Calculator.h"
#include "core/calculators/CalculatorDates.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Clock.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/Theme.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// Used as a prompt in the layouts and put back by clear() after a result has replaced it.
const QString clickCalculate = QStringLiteral("Click Calculate!");
const QString annuityExplanation =
    QStringLiteral("Here, Annuity is the monthly amount you can withdraw until the capital is reduced to zero. ");

// Colours of the design.
constexpr ColourRole resultGreen = ColourRole::ResultBack;
constexpr ColourRole red = ColourRole::AlertText;
constexpr ColourRole darkGrey = ColourRole::EdgeShadow;
constexpr ColourRole lightGrey = ColourRole::EdgeMid;
constexpr ColourRole blue = ColourRole::AccentText;

// Positions in twips within the dialog's client area.
constexpr double boxLeft = 2800, boxWidth = 1610, boxHeight = 285;
// Prompts are right-aligned in a column ending at 2655 twips, just left of the boxes at 2800.
constexpr double promptLeft = 0, promptWidth = 2655, promptHeight = 285;
constexpr double resultLeft = 2820, resultWidth = 1605, resultHeight = 255;
// frameRightEdge sits 20 twips inside frameRight, so the right vertical line lies within the top
// and bottom lines.
constexpr double frameLeft = 2700, frameRight = 4500, frameRightEdge = 4480, frameTop = 20;
// MonthlyInterest overrides the height with 2400 in setUp.
constexpr double dialogLeft = 2000, dialogTop = 1500, dialogWidth = 4665, dialogHeight = 3370;
// The calculators whose figure is a monthly spending carry Use as Budget beside
// Calculate, and the dialog is wider by its place.
constexpr double useBudgetLeft = 4080, useBudgetWidth = 1500, useBudgetDialogWidth = 5760;

// Only these kinds get the wider 5760-twip dialog and a visible Use as Budget button.
bool retireOffersBudget(int kind)
{
    return kind == Loan || kind == Mortgage || kind == Savings;
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(Twips::rect(left, top, width, height));
}

// Draws a horizontal or vertical line of the given width in pixels.
void placeLine(QWidget *line, double x1, double y1, double x2, double y2, int widthPx = 1)
{
    const QPoint from(Twips::toPx(x1), Twips::toPx(y1));
    const QPoint to(Twips::toPx(x2), Twips::toPx(y2));
    // A thick line is centred on its coordinate. Line2, 4 px wide, starts 2 px above its y.
    const int before = widthPx / 2;
    // Equal pixel rows make a horizontal line; anything else is drawn vertical in x1's column.
    if (from.y() == to.y())
        line->setGeometry(qMin(from.x(), to.x()), from.y() - before, qAbs(to.x() - from.x()), widthPx);
    else
        line->setGeometry(from.x() - before, qMin(from.y(), to.y()), widthPx, qAbs(to.y() - from.y()));
}

QWidget *createLine(QWidget *parent, const QString &name, ColourRole colour)
{
    // A plain widget filled with the colour stands in for a drawn line or bullet.
    auto *line = new QWidget(parent);
    line->setObjectName(name);
    Look::setBackColour(line, colour);
    return line;
}

// How a prompt label sits; the defaults are those of Label1(0).
struct Prompt
{
    // Index into Label1, so the same entry both creates and places a label.
    int index;
    QString text;
    double top;
    double left = promptLeft;
    double width = promptWidth;
    double height = promptHeight;
    Qt::Alignment alignment = Qt::AlignRight;
    ColourRole colour = ColourRole::FaceText;
};

// The layout of one calculator.
struct KindLayout
{
    QVector<Prompt> prompts;
    // Loan's -1 hides txt(0), where Label3 shows the due date instead. The number of entries sets
    // how many boxes setUp creates.
    QVector<double> boxTops;   // tops of txt(0) ...; a negative top hides the box
    double resultTop;          // Label2
    double line2Y;             // Line2
    double frameBottom;        // Line4
};

KindLayout layoutOf(int kind)
{
    switch (kind) {
    case Annuity:
        // Annuity has three boxes. Its prompt 4 is a red, centred explanation 500 twips high,
        // which showLine wraps.
        return {{{0, QStringLiteral("Initial capital ($) ? :"), 110},
                 {1, QStringLiteral("Annual interest rate in % ? :"), 470},
                 {2, QStringLiteral("Number of years ? :"), 830},
                 {3, clickCalculate, 1210},
                 {4, annuityExplanation, 1600, 100, 4300, 500, Qt::AlignHCenter, red}},
                {110, 440, 800}, 1220, 1140, 1550};
    case Loan:
        return {{{0, QStringLiteral("Due date of first payment ?:"), 110},
                 {1, QStringLiteral("Amount of Loan ($) ?:"), 470},
                 {2, QStringLiteral("Loan length in month ?:"), 830},
                 {3, QStringLiteral("Interest rate charged in %?:"), 1190},
                 {4, clickCalculate, 1670, 420, 2200, 250}},
                {-1, 420, 780, 1140}, 1650, 1550, 2010};
    case MonthlyInterest:
        return {{{0, QStringLiteral("Amount in Account ($) ? :"), 110},
                 {1, QStringLiteral("Annual interest rate in % ? :"), 470},
                 {2, clickCalculate, 1030}},
                {110, 440}, 1000, 850, 1350};
    case Mortgage:
        return {{{0, QStringLiteral("Home purchase price ?:"), 110},
                 {1, QStringLiteral("Down payment in % ?:"), 470},
                 {2, QStringLiteral("Mortgage length in years ?:"), 830},
                 {3, QStringLiteral("Interest rate charged in %?:"), 1190},
                 {4, clickCalculate, 1670, 420, 2200, 250}},
                {110, 470, 830, 1190}, 1650, 1550, 2010};
    case Savings:
        return {{{0, QStringLiteral("Current amount in account ($)?:"), 110},
                 {1, QStringLiteral("Monthly amount saved ($)?:"), 470},
                 {2, QStringLiteral("Annual interest rate in %?:"), 830},
                 {3, QStringLiteral("Number of months?:"), 1190},
                 {4, clickCalculate, 1700, 100, 1320, 250}},
                {110, 420, 780, 1140}, 1690, 1550, 2010};
    case Withdrawal:
        return {{{0, QStringLiteral("Initial capital ($) ? :"), 110},
                 {1, QStringLiteral("Annual interest rate in % ? :"), 470},
                 {2, QStringLiteral("Number of months ? :"), 820},
                 {3, QStringLiteral("Amount widthdrawn per month ($) ? :"), 1190},
                 {4, clickCalculate, 1700, 1500, 1320, 250, Qt::AlignLeft}},
                {110, 450, 810, 1170}, 1690, 1570, 2010};
    // An unknown kind gets an empty layout: no prompts, no boxes, and the result and frame at 0.
    default:
        return {};
    }
}

// Shows a label at a place with its text, alignment and colour.
void showLine(QLabel *label, const Prompt &p)
{
    place(label, p.left, p.top, p.width, p.height);
    // A label wraps only if it is at least two lines high. The 500-twip explanation wraps; the
    // 285-twip prompts stay on one line, so fitText can widen them.
    label->setWordWrap(label->height() >= 2 * label->fontMetrics().lineSpacing());
    label->setAlignment(p.alignment | Qt::AlignTop);
    Look::setTextColour(label, p.colour);
    label->setText(p.text);
    label->show();
}

// A wider stand-in font may not fit a one-line text into its design width. The label
// then grows away from its alignment (a right-aligned one leftwards as far as the
// dialog's edge, then rightwards) so that no letter is cut.
void fitText(QLabel *label)
{
    // The pixels the text lacks. Zero or less means it already fits.
    const int missing = label->fontMetrics().horizontalAdvance(label->text()) - label->contentsRect().width();
    if (label->wordWrap() || missing <= 0)
        return;
    const QRect place = label->geometry();
    const int needed = place.width() + missing;
    int left = place.left();
    // A right-aligned label keeps its right edge and grows left down to 0, a centred one grows
    // half each way. For example, a label from 0 to 176 px that lacks 20 px needs 197; left stays
    // at 0 and the width becomes 197, so it grows rightwards.
    if (label->alignment() & Qt::AlignRight)
        left = qMax(0, place.right() + 1 - needed);
    else if (label->alignment() & Qt::AlignHCenter)
        left = qMax(0, place.left() - missing / 2);
    // qMax keeps the right edge from moving left when the left edge has moved.
    label->setGeometry(left, place.top(), qMax(needed, place.right() + 1 - left), place.height());
}

} // namespace

// txt holds 4 slots, Label1 7, Line4 4 and Shape2 2, all null until created. Only setUp creates
// the rest, as its layout needs them.
CalculatorWindow::CalculatorWindow(AppState &state, Prompter &prompter, Clock &clock, CalculatorValues &values, QWidget *parent)
    : QWidget(parent), txt(4, nullptr), Label1(7, nullptr), Line4(4, nullptr), Shape2(2, nullptr),
      m_state(state), m_prompter(prompter), m_clock(clock), m_values(values)
{
    setObjectName(QStringLiteral("Retire"));
    setFont(Look::msSansSerifOrArial(true));

    // The design-time controls.
    txt[0] = createTxt(0);
    txt[0]->show();
    Label1[0] = createLabel1(0);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The accessible role stays "Result" until a calculation supplies its caption.
    FigureLabel::setRole(Label2, QStringLiteral("Result"));
    Look::setBackColour(Label2, resultGreen);
    place(Label2, resultLeft, 420, resultWidth, resultHeight);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(Look::msSansSerifOrArial(false));
    Label3->setAccessibleName(QStringLiteral("Due date of first payment"));
    place(Label3, boxLeft, 110, boxWidth, boxHeight);
    Label3->hide();

    Line2 = createLine(this, QStringLiteral("Line2"), red);
    // This is a default position; setUp moves Line2 to the layout's line2Y.
    placeLine(Line2, resultLeft, 1550, 4430, 1550, 4);
    Line4[0] = createLine(this, QStringLiteral("Line4(0)"), darkGrey);
    placeLine(Line4[0], 1200, 960, 2280, 960);

    for (int k = 0; k < Shape2.size(); ++k) {
        Shape2[k] = createLine(this, QStringLiteral("Shape2(%1)").arg(k), blue);
        // Only a placeholder: showResult places both bullets beside the extra result lines.
        place(Shape2[k], k == 0 ? 1020 : 0, 0, 75, 75);
        Shape2[k]->hide();
    }

    const auto makeButton = [this](const QString &name, const QString &caption, double left) {
        // Regular Arial, not the dialog's bold font.
        QPushButton *button = Look::button(this, name, caption, Twips::rect(left, 2520, 915, 315), Look::arial());
        // With auto-default off, no button becomes the default as focus moves, so Enter presses no
        // button. Enter in the boxes is dropped by eventFilter.
        button->setAutoDefault(false);
        return button;
    };
    cmdCancel = makeButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 600);
    cmdClear = makeButton(QStringLiteral("cmdClear"), QStringLiteral("Clear"), 1800);
    cmdCalculate = makeButton(QStringLiteral("cmdCalculate"), QStringLiteral("Calculate"), 3060);
    // Closes the enclosing sub-window, not just this widget.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { ChildWindow::frameOf(this)->close(); });
    connect(cmdClear, &QPushButton::clicked, this, &CalculatorWindow::clear);
    connect(cmdCalculate, &QPushButton::clicked, this, &CalculatorWindow::calculate);
    cmdUseBudget = makeButton(QStringLiteral("cmdUseBudget"), QStringLiteral("&Use as Budget..."), useBudgetLeft);
    // Only the width changes; the height stays the 315 twips makeButton gave.
    cmdUseBudget->resize(Twips::toPx(useBudgetWidth), cmdUseBudget->height());
    cmdUseBudget->setAccessibleName(QStringLiteral("Use as Budget"));
    cmdUseBudget->setAccessibleDescription(QStringLiteral("Makes the monthly figure a category's budget"));
    // It stays off until a calculation yields a monthly figure. setUp makes it visible only for
    // Loan, Mortgage and Savings.
    cmdUseBudget->setEnabled(false);
    cmdUseBudget->hide();
    // Sends the stored figure, not Label2's text.
    connect(cmdUseBudget, &QPushButton::clicked, this, [this] { emit useAsBudget(m_monthlyBudget); });

    // Esc presses Cancel.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc works wherever focus is inside this dialog, and not from the other windows.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, cmdCancel, &QPushButton::click);

    // What loading the dialog creates.
    for (int k = 1; k < Line4.size(); ++k) {
        // Hidden until setFrameBottom places the frame and shows it.
        Line4[k] = createLine(this, QStringLiteral("Line4(%1)").arg(k), darkGrey);
        Line4[k]->hide();
    }
    // Label1(5) and Label1(6) always exist, because clear, showResult and markInvalid use them
    // without a null check.
    Label1[5] = createLabel1(5);
    Label1[6] = createLabel1(6);
}

QLabel *CalculatorWindow::createLabel1(int index)
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    label->setFont(Look::msSansSerifOrArial(false));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    place(label, promptLeft, 110, promptWidth, promptHeight);
    label->hide();
    return label;
}

QLineEdit *CalculatorWindow::createTxt(int index)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txt(%1)").arg(index));
    box->setMaxLength(15);
    Theme::paint(box, QPalette::Base, ColourRole::Base);
    place(box, boxLeft, 110, boxWidth, boxHeight);
    // Routes key presses to eventFilter so that Enter can be dropped.
    box->installEventFilter(this);
    box->hide();
    return box;
}

void CalculatorWindow::setUp(int kind)
{
    const KindLayout layout = layoutOf(kind);
    setWindowTitle(Calculator::caption(kind));

    QWidget *frame = ChildWindow::frameOf(this);
    // The frame, not this widget, gets the fixed size: budget kinds are wider and MonthlyInterest
    // is shorter.
    frame->setFixedSize(Twips::toPx(retireOffersBudget(kind) ? useBudgetDialogWidth : dialogWidth),
                        Twips::toPx(kind == MonthlyInterest ? 2400 : dialogHeight));
    cmdUseBudget->setVisible(retireOffersBudget(kind));
    ChildWindow::place(this, dialogLeft, dialogTop);

    for (const Prompt &prompt : layout.prompts) {
        // Labels are created only for the indices a layout uses. MonthlyInterest, for instance,
        // never gets Label1(3) or Label1(4).
        if (!Label1[prompt.index])
            Label1[prompt.index] = createLabel1(prompt.index);
        showLine(Label1[prompt.index], prompt);
    }
    // Annuity creates three boxes, MonthlyInterest two and the others four. Boxes not created stay
    // null, and calculate and setTabOrder skip them.
    for (int k = 0; k < layout.boxTops.size(); ++k) {
        if (!txt[k])
            txt[k] = createTxt(k);
        const double top = layout.boxTops[k];
        txt[k]->setVisible(top >= 0);
        if (top >= 0)
            place(txt[k], boxLeft, top, boxWidth, boxHeight);
        // Box k is read aloud with prompt k; Loan's hidden txt(0) gets the due-date prompt.
        if (Label1[k])
            txt[k]->setAccessibleName(Label1[k]->text());
    }
    place(Label2, resultLeft, layout.resultTop, resultWidth, resultHeight);
    placeLine(Line2, resultLeft, layout.line2Y, 4430, layout.line2Y, 4);
    setFrameBottom(layout.frameBottom);

    switch (kind) {
    case Loan:
        // The first due date is computed from today and shown where txt(0) would be; calculate
        // passes it on as firstDueDate.
        Label3->setText(CalculatorDates::firstDueDateText(m_clock.today()));
        Label3->show();
        break;
    case MonthlyInterest:
        // The shorter 2400-twip MonthlyInterest dialog needs its buttons moved up to 1500 twips.
        for (QPushButton *button : {cmdCancel, cmdClear, cmdCalculate})
            button->move(button->x(), Twips::toPx(1500));
        break;
    case Savings:
        // Savings starts at 0, selected so that typing replaces it.
        txt[0]->setText(QStringLiteral("0"));
        txt[0]->selectAll();
        break;
    default:
        break;
    }
    fitLabels();
    setTabOrder();
    (kind == Loan ? txt[1] : txt[0])->setFocus();
}

void CalculatorWindow::fitLabels()
{
    // Hidden labels are fitted too, so they fit if they are shown later.
    for (QLabel *label : Label1)
        if (label)
            fitText(label);
}

void CalculatorWindow::setFrameBottom(double bottom)
{
    // Line4(0) is the left edge and Line4(2) the bottom, both dark grey. Line4(1), the top, and
    // Line4(3), the right edge, are light grey.
    placeLine(Line4[0], frameLeft, frameTop, frameLeft, bottom);
    placeLine(Line4[1], frameLeft, frameTop, frameRight, frameTop);
    placeLine(Line4[2], frameLeft, bottom, frameRight, bottom);
    placeLine(Line4[3], frameRightEdge, frameTop, frameRightEdge, bottom);
    Look::setBackColour(Line4[1], lightGrey);
    Look::setBackColour(Line4[3], lightGrey);
    // Line4(0) is already visible from the constructor.
    for (int k = 1; k < Line4.size(); ++k)
        Line4[k]->show();
}

void CalculatorWindow::setTabOrder()
{
    QWidget *previous = nullptr;
    // Tab visits the visible boxes in order, then Cancel, Clear, Calculate and Use as Budget.
    // Loan's hidden txt(0) is skipped.
    for (QLineEdit *box : txt) {
        if (!box || box->isHidden())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, box);
        previous = box;
    }
    QWidget::setTabOrder(previous, cmdCancel);
    QWidget::setTabOrder(cmdCancel, cmdClear);
    QWidget::setTabOrder(cmdClear, cmdCalculate);
    QWidget::setTabOrder(cmdCalculate, cmdUseBudget);
}

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in an input box is dropped.
    if (event->type() == QEvent::KeyPress && txt.contains(qobject_cast<QLineEdit *>(watched))) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true consumes Enter. Every other key and event goes through.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::closeEvent(QCloseEvent *event)
{
    // Emitted before the base handler, so the controller resets its state and re-enables the
    // Tutorial item as the dialog closes.
    emit closed();
    QWidget::closeEvent(event);
}

void CalculatorWindow::clear()
{
    // Relies on txt(0) to txt(last) existing; each kind's last index matches its layout's box
    // count.
    const auto emptyBoxes = [this](int last) {
        for (int k = 0; k <= last; ++k)
            txt[k]->clear();
    };
    // The kind comes from AppState, which the controller set before building the dialog.
    switch (m_state.calculatorKind) {
    case Annuity:
        emptyBoxes(2);
        FigureLabel::setText(Label2, QString());
        Label1[3]->setText(clickCalculate);
        Label1[4]->setText(annuityExplanation);
        break;
    case Loan:
    case Mortgage:
        emptyBoxes(3);
        Label1[4]->setText(clickCalculate);
        FigureLabel::setText(Label2, QString());
        Label1[5]->clear();
        Label1[6]->clear();
        Shape2[0]->hide();
        Shape2[1]->hide();
        break;
    case MonthlyInterest:
        emptyBoxes(1);
        FigureLabel::setText(Label2, QString());
        Label1[2]->setText(clickCalculate);
        break;
    case Savings:
        emptyBoxes(3);
        FigureLabel::setText(Label2, QString());
        Label1[5]->clear();
        // Savings puts the prompt back with four leading spaces.
        Label1[4]->setText(QStringLiteral("    ") + clickCalculate);
        Label1[6]->clear();
        break;
    case Withdrawal: {
        emptyBoxes(3);
        FigureLabel::setText(Label2, QString());
        Label1[5]->hide();
        QLabel *label = Label1[6];
        // Withdrawal reuses Label1(6) for the prompt: 1500 twips from the left, 1320 wide and
        // left-aligned, keeping its current top. Label1(4) and Label1(5) are hidden.
        label->setGeometry(Twips::toPx(1500), label->y(), Twips::toPx(1320), label->height());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setText(clickCalculate);
        Label1[4]->hide();
        break;
    }
    default:
        break;
    }
    // Emptying the figure turns Use as Budget off.
    m_monthlyBudget.clear();
    enableUseBudget();
    fitLabels();
}

void CalculatorWindow::calculate()
{
    const int kind = m_state.calculatorKind;
    CalculatorInputs inputs;
    // Boxes that are null or hidden still fill their slot, null ones with an empty string.
    for (int k = 0; k < txt.size(); ++k)
        inputs.boxes[size_t(k)] = txt[k] ? txt[k]->text() : QString();
    // The due date and the currently shown result go in as they are, even for kinds that do not
    // show them.
    inputs.firstDueDate = Label3->text();
    inputs.shownResult = Label2->text();
    inputs.today = m_clock.today();

    // The calculator works on the values the controller keeps, so they last across dialogs.
    Calculator calculator(m_values);
    const CalculationOutcome outcome = calculator.calculate(kind, inputs);
    if (!outcome.message.isEmpty())
        m_prompter.tell(outcome.message, outcome.messageTitle);
    if (outcome.computed)
        showResult(kind, outcome);
    if (outcome.invalid)
        markInvalid(kind);
    // The result is read with the caption that names it: "Monthly payment is ($): 888.49".
    QString role = outcome.resultCaption.trimmed();
    while (role.endsWith(QLatin1Char(':')))
        role = role.chopped(1).trimmed();
    if (!role.isEmpty())
        FigureLabel::setRole(Label2, role);
    // The result text is set even when nothing was computed, so an outcome with an empty result
    // blanks it.
    FigureLabel::setText(Label2, outcome.result);
    m_monthlyBudget = outcome.monthlyBudget;
    enableUseBudget();
    fitLabels();
}

void CalculatorWindow::enableUseBudget()
{
    // Only a figure just computed is offered, and never to saved Records or the tutorial.
    cmdUseBudget->setEnabled(!m_monthlyBudget.isEmpty() && !m_state.records.on()
                             && m_state.tutorialStep == TutorialStep::Off);
}

void CalculatorWindow::showResult(int kind, const CalculationOutcome &outcome)
{
    switch (kind) {
    case Annuity:
        Label1[3]->setText(outcome.resultCaption);
        break;
    case MonthlyInterest:
        Label1[2]->setText(outcome.resultCaption);
        break;
    case Loan:
    case Mortgage: {
        const bool loan = kind == Loan;
        Label1[4]->setText(outcome.resultCaption);
        // Loan and Mortgage place their two red lines at slightly different tops; the bullets at
        // 2080 and 2330 sit beside them.
        showLine(Label1[5], {5, outcome.line5, loan ? 1980.0 : 2000.0, 250, 4000, 250, Qt::AlignLeft, red});
        showLine(Label1[6], {6, outcome.line6, loan ? 2280.0 : 2250.0, 250, 4000, 250, Qt::AlignLeft, red});
        place(Shape2[0], 100, 2080, 75, 75);
        place(Shape2[1], 100, 2330, 75, 75);
        Shape2[0]->show();
        Shape2[1]->show();
        break;
    }
    case Savings:
        // Savings moves its prompt label to 10 twips from the left and puts the caption there.
        showLine(Label1[4], {4, outcome.resultCaption, 1700, 10, 1320, 250, Qt::AlignLeft});
        showLine(Label1[5], {5, outcome.line5, 1700, 1290, 870, promptHeight, Qt::AlignHCenter, red});
        showLine(Label1[6], {6, outcome.line6, 1700, 1670, 1000, 250});
        break;
    case Withdrawal:
        showLine(Label1[4], {4, outcome.resultCaption, 1500, 1030, 200, 200});
        showLine(Label1[5], {5, outcome.line5, 1500, 1270, 1000, 200, Qt::AlignLeft, red});
        showLine(Label1[6], {6, outcome.line6, 1700, 850, 1800, 250});
        break;
    default:
        break;
    }
}

void CalculatorWindow::markInvalid(int kind)
{
    // Annuity's Label1(4) holds the explanation, and MonthlyInterest has no Label1(4), so both
    // kinds skip it.
    if (kind != Annuity && kind != MonthlyInterest && Label1[4])
        Label1[4]->clear();
    // Label1(5), Label1(6) and the bullets exist for every kind, so they are cleared and hidden
    // without checks.
    Label1[5]->clear();
    Label1[6]->clear();
    Shape2[0]->hide();
    Shape2[1]->hide();
}
