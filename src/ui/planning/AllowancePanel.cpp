/*
 * A panel of three money figures (monthly allowance, assigned and unassigned budget) with buttons
 * that open the income sheet, start a new budget period or clear every entry. showFigures draws
 * shown(); showExample stores m_example first, and each figuresChanged from the model resets the
 * example before redrawing. Window actions go through the FrameSide. The panel paints its own
 * border and bar decoration, and presses on its labels, frame and picture only hide the edit
 * boxes.
 */
#include "ui/planning/AllowancePanel.h"

#include "core/expenses/RepeatingItems.h"

#include "ui/kit/AppState.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/Theme.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>


AllowancePanel::AllowancePanel(AppState &state, Prompter &prompter, PlanningModel &model, FrameSide side, QWidget *parent)
    : QWidget(parent), m_state(state), m_prompter(prompter), m_model(model), m_side(std::move(side))
{
    // The panel cannot work without the parts of the frame side it uses; require is given the
    // panel's name and what m_side reports missing.
    FrameSideCheck::require("Filler", m_side.missing());
    setObjectName(QStringLiteral("Filler"));
    setAccessibleName(QStringLiteral("Allowance panel"));
    resize(Twips::toPx(2955), Twips::toPx(7335));

    cmdMoInc = Look::button(this, QStringLiteral("cmdMoInc"), QStringLiteral("Monthly Income"),
                            Twips::rect(600, 360, 1800, 345));
    cmdMoInc->hide(); // shown when the budget sheet has loaded
    cmdNewBudg = Look::button(this, QStringLiteral("cmdNewBudg"), QStringLiteral("New Budget Period"),
                              Twips::rect(600, 5400, 1800, 345));
    cmdClear = Look::button(this, QStringLiteral("cmdClear"), QStringLiteral("Clear All"), Twips::rect(600, 5880, 1800, 345));

    Frame1 = new QGroupBox(QStringLiteral("Monthly Allowance"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::rect(480, 780, 2055, 600));
    // The group box's title takes the AlertText role's colour, and takes it again after each
    // change of theme.
    Theme::sheetOfRoles(Frame1, QStringLiteral("QGroupBox { color: %1; }"), {ColourRole::AlertText});
    Picture2 = new QWidget(Frame1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(Twips::rect(240, 240, 1575, 285));
    Picture2->hide(); // shown when the budget sheet has loaded
    // The bold font is set on Picture2, so the labels made inside it inherit it unless given a
    // font of their own.
    QFont bold = font();
    bold.setBold(true);
    Picture2->setFont(bold);
    Label4 = Look::label(Picture2, QStringLiteral("Label4"), QStringLiteral("$"), Twips::rect(0, 0, 270, 285));
    Label2 = Look::label(Picture2, QStringLiteral("Label2"), QString(), Twips::rect(270, 0, 1305, 285));
    FigureLabel::setRole(Label2, QStringLiteral("Monthly allowance: $ %1"));
    Look::setBackColour(Picture2, ColourRole::ClassicFace);
    Look::setBackColour(Label4, ColourRole::ClassicFace);

    Label7 = Look::label(this, QStringLiteral("Label7"), QStringLiteral("Assigned Budget: "), Twips::rect(850, 1615, 1600, 195));
    Label1 = Look::label(this, QStringLiteral("Label1"), QStringLiteral("$"), Twips::rect(750, 1810, 150, 195));
    Label8 = Look::label(this, QStringLiteral("Label8"), QStringLiteral("0.00"), Twips::rect(900, 1810, 1400, 195));
    Label9 = Look::label(this, QStringLiteral("Label9"), QStringLiteral("Unassigned Budget:"), Twips::rect(800, 2060, 1600, 195));
    Label3 = Look::label(this, QStringLiteral("Label3"), QStringLiteral("$"), Twips::rect(750, 2270, 150, 195));
    Label10 = Look::label(this, QStringLiteral("Label10"), QStringLiteral("0.00"), Twips::rect(900, 2270, 1400, 195));
    FigureLabel::setRole(Label8, QStringLiteral("Assigned budget: $ %1"));
    FigureLabel::setRole(Label10, QStringLiteral("Unassigned budget: $ %1"));
    for (QLabel *label : {Label7, Label9}) {
        label->setFont(Look::arial());
        Theme::sheetOfRoles(label, QStringLiteral("color: %1;"), {ColourRole::AccentText});
    }
    Label8->setFont(Look::arial(false, 7.5));
    Label10->setAutoFillBackground(true);

    // The decoration is painted by the panel; this transparent area only takes its clicks.
    Image1 = new QWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // paintEvent draws the rules and bars at this same imageRect(), so the click area covers
    // exactly the decoration.
    Image1->setGeometry(imageRect());

    // Every widget listed here passes its events to eventFilter first, which hides the edit boxes
    // on a press and swallows it.
    for (QWidget *w : {static_cast<QWidget *>(Frame1), Picture2, static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(Label4), static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label3),
                       static_cast<QWidget *>(Label7), static_cast<QWidget *>(Label8), static_cast<QWidget *>(Label9),
                       static_cast<QWidget *>(Label10), Image1})
        w->installEventFilter(this);

    connect(cmdMoInc, &QPushButton::clicked, this, &AllowancePanel::openIncome);
    connect(cmdNewBudg, &QPushButton::clicked, this, &AllowancePanel::newBudgetPeriod);
    connect(cmdClear, &QPushButton::clicked, this, &AllowancePanel::clearAll);

    // Loading: the amounts as they stand, then the period state and the allowance.
    connect(&m_model, &PlanningModel::figuresChanged, this, [this] {
        m_example.reset();
        showFigures();
    });
    // Figures and period buttons follow the amounts as loaded; the allowance is loaded after, and
    // the summary is enabled from the figures read after that load.
    showFigures();
    setPeriodButtonsEnabled(m_model.figures().assignedAboveZero);
    m_model.loadAllowance();
    m_side.setSummaryEnabled(m_model.figures().allowanceAboveZero);
}

// Picture2 and cmdMoInc stay hidden from construction until the budget sheet has loaded; the
// period buttons follow whether the shown assigned figure is above zero.
void AllowancePanel::sheetLoaded()
{
    Picture2->show();
    cmdMoInc->show();
    setPeriodButtonsEnabled(shown().assignedAboveZero);
}

// A tutorial example: an allowance of 3240.00 with the current assigned figure, and unassigned
// forced to 3240.00, not negative, whatever PlanningFigures::of derived. It lasts until the
// model's figures next change.
void AllowancePanel::showTutorialIncome()
{
    PlanningFigures example = PlanningFigures::of(QStringLiteral("3240.00"), shown().assigned);
    example.unassigned = QStringLiteral("3240.00");
    example.unassignedNegative = false;
    showExample(example);
    Picture2->show();
    cmdMoInc->setEnabled(false);
}

// The three getters read shown(), the same figures showFigures draws, so during an example they
// return the example's text.
QString AllowancePanel::allowanceText() const
{
    return shown().allowance;
}

QString AllowancePanel::assignedText() const
{
    return shown().assigned;
}

QString AllowancePanel::unassignedText() const
{
    return shown().unassigned;
}

QRect AllowancePanel::imageRect()
{
    return Twips::rect(845, 2800, 1335, 2415);
}

void AllowancePanel::showFigures()
{
    const PlanningFigures &figures = shown();
    FigureLabel::setText(Label2, figures.allowance);
    // A negative allowance shows on the Overrun colour; a negative unassigned budget does the
    // same, against Face otherwise.
    Look::setBackColour(Label2, figures.allowanceNegative ? ColourRole::Overrun : ColourRole::ClassicFace);
    FigureLabel::setText(Label8, figures.assigned);
    FigureLabel::setText(Label10, figures.unassigned);
    Look::setBackColour(Label10, figures.unassignedNegative ? ColourRole::Overrun : ColourRole::Face);
}

void AllowancePanel::showExample(const PlanningFigures &figures)
{
    m_example = figures;
    showFigures();
}

// Both setters keep the other figure as shown, let PlanningFigures::of derive the rest and show
// the result as an example.
void AllowancePanel::setAllowanceText(const QString &text)
{
    showExample(PlanningFigures::of(text, shown().assigned));
}

void AllowancePanel::setAssignedText(const QString &text)
{
    showExample(PlanningFigures::of(shown().allowance, text));
}

void AllowancePanel::setPeriodButtonsEnabled(bool on)
{
    cmdClear->setEnabled(on);
    cmdNewBudg->setEnabled(on);
}

void AllowancePanel::openIncome()
{
    m_state.incomeFromAllowance = 1;
    m_side.hideEditBoxes();
    m_side.openIncomeSheet();
}

void AllowancePanel::clearTheDesk()
{
    // Both period actions call this before asking, so the listed windows close and the highlight
    // goes off even when the answer is No.
    m_side.closeWindows({WindowId::Expense, WindowId::Retire, WindowId::graph, WindowId::help, WindowId::Income,
                         WindowId::sum, WindowId::Tutorial});
    m_side.hideEditBoxes();
    m_side.highlightOff();
}

void AllowancePanel::newBudgetPeriod()
{
    clearTheDesk();
    if (!m_prompter.askYesNo(PlanningModel::newPeriodQuestion(), QStringLiteral("Quorvale Initiation")))
        return;
    // The keep question is asked only when the model has repeating items; with none, keepRepeating
    // is true without a prompt.
    const bool keepRepeating = !m_model.hasRepeatingItems()
                               || m_prompter.askYesNo(RepeatingItems::keepQuestion(), RepeatingItems::keepTitle(),
                                                      Prompter::Icon::Question);
    if (const StoreFailure problem = m_model.newBudgetPeriod(keepRepeating))
        m_prompter.tell(problem->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
}

void AllowancePanel::clearAll()
{
    clearTheDesk();
    if (!m_prompter.askYesNo(PlanningModel::clearAllQuestion(), QStringLiteral("Clearing Budget & Expense entries")))
        return;
    const PlanningModel::ClearOutcome cleared = m_model.clearAll();
    if (cleared.failure) {
        m_prompter.tell(cleared.failure->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return;
    }
    m_state.namesDirty = 0;
    setPeriodButtonsEnabled(false);
    m_side.emptyBudgets();
    // The over-assignment message, if the clear produced one, is told only after the budgets are
    // emptied.
    if (!cleared.overAssignment.isEmpty())
        m_prompter.tell(cleared.overAssignment);
}

void AllowancePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Colours are read from the theme on each paint, so a change of theme shows at the next
    // repaint.
    painter.fillRect(rect(), Theme::colour(ColourRole::Face));
    // Frame: grey border with light edges.
    painter.setPen(Theme::colour(ColourRole::EdgeShadow));
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, hence the
    // shrink; the light lines sit just inside on top and left.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Theme::colour(ColourRole::EdgeLight));
    painter.drawLine(1, 1, width() - 2, 1);
    painter.drawLine(1, 1, 1, height() - 2);
    // The box around the two totals.
    painter.setPen(Theme::colour(ColourRole::EdgeShadow));
    painter.drawRect(Twips::rect(480, 1500, 2055, 1095));
    // Decoration: rising bars between two pairs of rules.
    const QRect picture = imageRect();
    painter.setPen(Theme::colour(ColourRole::EdgeShadow));
    // Two rules stand 8 and 5 pixels left of the picture and two stand 5 and 8 pixels right of it,
    // at every zoom.
    for (int dx : {-8, -5})
        painter.drawLine(picture.left() + dx, picture.top(), picture.left() + dx, picture.bottom());
    for (int dx : {5, 8})
        painter.drawLine(picture.right() + dx, picture.top(), picture.right() + dx, picture.bottom());
    const int bars = 5;
    // At 96 dpi and 100 % the picture is 89 by 161 pixels: bars 8 wide, 4 in and 16 apart, from
    // 161*2/7 = 46 to 161*6/7 = 138 high, even ones DecorationA, odd ones DecorationB.
    const int barWidth = picture.width() / (2 * bars);
    for (int i = 0; i < bars; ++i) {
        const int h = picture.height() * (i + 2) / (bars + 2);
        const QRect bar(picture.left() + barWidth / 2 + 2 * i * barWidth, picture.bottom() - h, barWidth, h);
        painter.fillRect(bar, Theme::colour(i % 2 ? ColourRole::DecorationB : ColourRole::DecorationA));
    }
}

void AllowancePanel::mousePressEvent(QMouseEvent *event)
{
    // A press on the panel's background hides the edit boxes, closes the income sheet and raises
    // help; a double click only raises help.
    m_side.hideEditBoxes();
    m_side.closeWindows({WindowId::Income});
    m_side.raiseHelp();
    QWidget::mousePressEvent(event);
}

void AllowancePanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_side.raiseHelp();
    QWidget::mouseDoubleClickEvent(event);
}

bool AllowancePanel::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a label, the frame, the allowance box or the picture only hides the
    // edit boxes; it does not reach the panel's background.
    if (event->type() == QEvent::MouseButtonPress) {
        m_side.hideEditBoxes();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
