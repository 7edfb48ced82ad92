/*
 * Draws one budget row for the tutorial: category button, name, budget box and budget figure. The
 * box starts under a cover widget, Picture1, which a double-click or Tab focus removes. Return in
 * the box runs budgetEntered, which acts only in the IncomeShown step. It shows 200.00 as the
 * budget, sets the allowance's assigned text and reports BudgetEntered. In the BudgetShown step,
 * hovering the enabled category button shows a small caption, Picture2. Clicking the button or the
 * caption runs categoryClicked, which opens the expense demo, recolours the row and reports
 * CategoryClicked. expenseClosed then disables the whole strip.
 */
#include "ui/tutorial/TutorialStrip.h"

#include "ui/kit/AllowanceDisplay.h"
#include "ui/kit/AppState.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/Twips.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

void colour(QWidget *widget, ColourRole back, ColourRole text)
{
    Look::setBackColour(widget, back);
    Look::setTextColour(widget, text);
}

} // namespace

TutorialStrip::TutorialStrip(AppState &state, FrameSide side, QWidget *parent) : QWidget(parent), m_state(state), m_side(std::move(side))
{
    FrameSideCheck::require("TutPic", m_side.missing());
    setObjectName(QStringLiteral("TutPic"));
    setAccessibleName(QStringLiteral("Tutorial budget row"));
    setFixedSize(Twips::toPx(WidthTwips), Twips::toPx(HeightTwips));
    Look::setBackColour(this, ColourRole::TutorialBack);
    const QFont font = Look::msSansSerif(false);
    setFont(font);

    Command1 = Look::button(this, QStringLiteral("Command1"), QStringLiteral("1"), Twips::rect(0, 0, 330, 240), font);
    Command1->setAccessibleName(QStringLiteral("Category 1: open the expenses of Auto Fuel"));
    // Starts disabled; the hover test in eventFilter also requires it to be enabled.
    Command1->setEnabled(false);
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &TutorialStrip::categoryClicked);

    Label1 = Look::label(this, QStringLiteral("Label1"), QStringLiteral(" Auto Fuel"), Twips::rect(330, 0, 2470, 225),
                         Qt::AlignLeft, font);
    FigureLabel::setRole(Label1, QStringLiteral("Category"));
    FigureLabel::setText(Label1, QStringLiteral(" Auto Fuel"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Budget per month of Auto Fuel"));
    Text1->setGeometry(Twips::rect(2820, 0, 1270, 225));
    Text1->setFrame(false);
    Text1->setFont(font);
    Text1->installEventFilter(this);

    // Sits where the box is, 20 twips narrower (1250 against 1270), and stays hidden until
    // budgetEntered shows it.
    Text2 = Look::label(this, QStringLiteral("Text2"), QStringLiteral("200.00"), Twips::rect(2820, 0, 1250, 225),
                        Qt::AlignRight, font);
    FigureLabel::setRole(Text2, QStringLiteral("Budget per month"));
    FigureLabel::setText(Text2, QStringLiteral("200.00"));
    Text2->hide();

    // Covers the box at the same place and, created later, is stacked above it, so a mouse click
    // reaches the cover and not the box.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(2820, 0, 1270, 220));
    Picture1->installEventFilter(this);

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(Twips::rect(30, 30, 260, 170));
    // Placed 10 twips above its parent's top, inside the button's 0..330 area, so releasing the
    // mouse over it counts as the category click.
    Label2 = Look::label(Picture2, QStringLiteral("Label2"), QStringLiteral(" 1"), Twips::rect(0, -10, 285, 255),
                         Qt::AlignLeft, font);
    colour(Label2, ColourRole::CaptionBand, ColourRole::CaptionBandText);
    Label2->installEventFilter(this);
    Picture2->hide();

    // setRowColours touches only Label1 and Text2, so the box and its cover are coloured here once
    // and keep TutorialRow through later recolourings.
    setRowColours(ColourRole::TutorialRow, ColourRole::TutorialRowText);
    Look::setBackColour(Picture1, ColourRole::TutorialRow);
    colour(Text1, ColourRole::TutorialRow, ColourRole::TutorialRowText);
    Theme::sheetOfRoles(Text1, QStringLiteral("QLineEdit { background: %1; color: %2; border: none; }"),
                         {ColourRole::TutorialRow, ColourRole::TutorialRowText});
}

void TutorialStrip::setRowColours(ColourRole back, ColourRole text)
{
    colour(Label1, back, text);
    colour(Text2, back, text);
}

void TutorialStrip::budgetEntered()
{
    if (m_state.tutorialStep != TutorialStep::IncomeShown)
        return; // the demonstration is shown once
    m_side.allowance().setAssignedText(QStringLiteral("200.00")); // the unassigned budget follows
    setRowColours(ColourRole::TutorialRow, ColourRole::TutorialRowText);
    FigureLabel::setText(Text2, QStringLiteral("200.00"));
    // Picture1 was created after Text2 and stacks above it, so raise is needed for the figure to
    // show over the cover and the box.
    Text2->show();
    Text2->raise();
    m_side.reportDone(TutorialSteps::Report::BudgetEntered);
}

void TutorialStrip::categoryClicked()
{
    // Reached both from the button and from a release over the caption; outside BudgetShown both
    // do nothing.
    if (m_state.tutorialStep != TutorialStep::BudgetShown)
        return;
    m_side.openExpenseDemo();
    setRowColours(ColourRole::TutorialPick, ColourRole::TutorialPickText);
    // Moves the name from x 330 to 300 twips, onto the first divider line drawn in paintEvent.
    Label1->move(Twips::toPx(300), Label1->y());
    // Reported before the active button goes: the category button, under the mouse
    // again, shows it only while the step waits for the click.
    m_side.reportDone(TutorialSteps::Report::CategoryClicked);
    Picture2->hide();
}

void TutorialStrip::expenseClosed()
{
    // The text turns FaceText rather than TutorialRowText.
    setRowColours(ColourRole::TutorialRow, ColourRole::FaceText);
    Picture2->hide();
    // Disabling the strip disables its children, so the button and the box take no more input.
    setEnabled(false);
}

void TutorialStrip::paintEvent(QPaintEvent *event)
{
    // Child widgets paint over these lines where they overlap. The line at 2800 falls in the
    // 20-twip gap between Label1, which ends at 2800, and Text1, which starts at 2820, so it stays
    // visible.
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(Theme::colour(ColourRole::FaceText));
    p.drawLine(Twips::toPx(300), 0, Twips::toPx(300), Twips::toPx(240));
    p.setPen(Theme::colour(ColourRole::Ink));
    p.drawLine(Twips::toPx(2800), 0, Twips::toPx(2800), Twips::toPx(240));
}

bool TutorialStrip::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // The double-click is consumed once the cover goes; a double-click on the box itself only
        // gives it focus.
        if (watched == Picture1) {
            Picture1->hide();
            return true;
        }
        if (watched == Text1)
            Text1->setFocus();
        break;
    case QEvent::FocusIn:
        // Reached with Tab, the box comes out from under its cover.
        if (watched == Text1)
            Picture1->hide();
        break;
    case QEvent::KeyPress:
        if (watched == Text1) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                budgetEntered();
                return true; // the key is discarded; what was typed is not used
            }
        }
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        // Shown on entering or moving over the button; categoryClicked and expenseClosed hide it
        // again.
        if (watched == Command1 && Command1->isEnabled() && m_state.tutorialStep == TutorialStep::BudgetShown)
            Picture2->show();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == Label2) {
            categoryClicked();
            return true;
        }
        break;
    default:
        break;
    }
    // Every event not consumed above goes on to the base filter.
    return QWidget::eventFilter(watched, event);
}
