/*
 * Builds the strip at the top of the frame and keeps it placed in twips. The constructor makes the
 * date label, the four picture buttons, Show Records and a hidden tip box, then lays them out for
 * the stored frame width. FrameLayout gives the left edges of the date, the buttons and the rules
 * for that width. layoutForFrameWidth must be called whenever the frame's width changes, and
 * paintEvent reads the same width to draw the date's sunken frame and the rules. Hovering a button
 * fills and places the tip box, then shows it after a 100 ms pause. A repeating 1.5 s timer and
 * any mouse move over the strip hide it again.
 */
#include "ui/frame/Toolbar.h"

#include "core/layout/FrameLayout.h"
#include "ui/kit/FigureLabel.h"
#include "ui/kit/Look.h"
#include "ui/kit/PictureButton.h"
#include "ui/frame/ToolbarIcons.h"
#include "ui/kit/Twips.h"
#include "ui/kit/ZoomChange.h"
#include "ui/kit/Theme.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {
// All the lengths here are in twips, turned into pixels through Twips when they are used, so they
// follow the zoom.
constexpr double kHeight = 510;
constexpr double kButtonTop = 60;
constexpr double kRuleY = 245;     // the engraved rules left and right of the buttons
constexpr double kDateTop = 170;
constexpr double kDateWidth = 1575;
constexpr double kDateHeight = 215;

} // namespace

Toolbar::Toolbar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setAccessibleName(QStringLiteral("Toolbar"));
    setFixedHeight(Twips::toPx(kHeight));
    Look::setBackColour(this, ColourRole::ToolbarFace);
    QFont bold = font();
    bold.setPointSizeF(Twips::points(8.25));
    bold.setBold(true);
    setFont(bold);
    setMouseTracking(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    FigureLabel::setRole(Label1, QStringLiteral("Today's date"));
    Label1->setAlignment(Qt::AlignCenter);
    Look::setBackColour(Label1, ColourRole::ClassicFace);
    Label1->setFont(Look::arial());

    Picture6 = new PictureButton(QStringLiteral("Picture6"), QStringLiteral("Summary"), QPixmap(), this);
    Picture7 = new PictureButton(QStringLiteral("Picture7"), QStringLiteral("Notebook"), QPixmap(), this);
    Picture8 = new PictureButton(QStringLiteral("Picture8"), QStringLiteral("Calculator"), QPixmap(), this);
    Picture9 = new PictureButton(QStringLiteral("Picture9"), QStringLiteral("Help"), QPixmap(), this);
    // The icons are drawn once the buttons exist. They are drawn again on each zoom change,
    // because their pixel size comes from twips.
    drawIcons();

    cmdExRec = new QPushButton(QStringLiteral("Show Records"), this);
    cmdExRec->setObjectName(QStringLiteral("cmdExRec"));

    Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Look::setBackColour(Picture3, ColourRole::ResultBack);
    Label2 = new QLabel(Picture3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Look::setBackColour(Label2, ColourRole::ToolbarFace);
    Label2->setAlignment(Qt::AlignCenter);
    // The tip box starts hidden; only the delay timer shows it.
    Picture3->hide();

    for (PictureButton *b : {Picture6, Picture7, Picture8, Picture9})
        connect(b, &PictureButton::hovered, this, [this, b] { showTipFor(b); });

    m_tipDelay = new QTimer(this);
    m_tipDelay->setSingleShot(true);
    m_tipDelay->setInterval(100);
    connect(m_tipDelay, &QTimer::timeout, this, [this] {
        // A hideTip between the hover and the timeout clears m_pendingTip and stops the timer, so
        // a stale tip never appears.
        if (m_pendingTip)
            Picture3->show();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    connect(Timer1, &QTimer::timeout, this, &Toolbar::hideTip);
    // Timer1 repeats and is never stopped here. A tip therefore vanishes at the next tick,
    // anywhere from 0 to 1.5 s after it shows.
    Timer1->start();

    // Until the frame gives its own width, the default of 11910 twips places the controls.
    layoutForFrameWidth(m_frameWidth);
}

void Toolbar::drawIcons()
{
    // The icon edge is 330 twips at the current zoom, so it must be recomputed after each zoom
    // change.
    const int iconSize = Twips::toPx(330);
    Picture6->setIcon(ToolbarIcons::summary(iconSize));
    Picture7->setIcon(ToolbarIcons::notebook(iconSize));
    Picture8->setIcon(ToolbarIcons::calculator(iconSize));
    Picture9->setIcon(ToolbarIcons::help(iconSize));
}

bool Toolbar::event(QEvent *event)
{
    // The icons are redrawn first, and the event still goes on to QWidget.
    if (event->type() == ZoomChange::eventType())
        drawIcons();
    return QWidget::event(event);
}

void Toolbar::showTodaysDate(const QString &text)
{
    // The role is set again each time, so a screen reader always hears the label that fits the
    // text shown.
    FigureLabel::setRole(Label1, QStringLiteral("Today's date"));
    FigureLabel::setText(Label1, text);
}

void Toolbar::showRecordsDate(const QString &text)
{
    FigureLabel::setRole(Label1, QStringLiteral("Records from"));
    FigureLabel::setText(Label1, text);
}

QString Toolbar::dateText() const
{
    return Label1->text();
}

void Toolbar::layoutForFrameWidth(double frameWidth)
{
    // The width is kept so that paintEvent and showTipFor use the same layout as the controls.
    m_frameWidth = frameWidth;
    const FrameLayout::Toolbar at = FrameLayout::toolbar(frameWidth);
    Label1->setGeometry(Twips::rect(at.dateLeft, kDateTop, kDateWidth, kDateHeight));
    PictureButton *buttons[] = {Picture6, Picture7, Picture8, Picture9};
    // Each button is 375 by 390 twips at the same top. The i-th left edge goes to Picture6 through
    // Picture9 in order.
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(Twips::rect(at.buttonLeft[i], kButtonTop, 375, 390));
    cmdExRec->setGeometry(Twips::rect(at.recordsLeft, 75, 1335, 360));
    // The rules and the date's frame depend on the width, so the strip is repainted.
    update();
}

void Toolbar::showTipFor(PictureButton *button)
{
    const PictureButton *buttons[] = {Picture6, Picture7, Picture8, Picture9};
    // The button's position among the four, 0 to 3, selects its tip's place from FrameLayout.
    const int index = int(std::find(std::begin(buttons), std::end(buttons), button) - std::begin(buttons));
    const FrameLayout::Tip tip = FrameLayout::tip(index, m_frameWidth);
    // The box sits at the strip's top, 230 twips high. Its label is 225 twips high and as wide as
    // the box.
    Picture3->setGeometry(Twips::rect(tip.left, 0, tip.width, 230));
    Label2->setGeometry(0, 0, Twips::toPx(tip.width), Twips::toPx(225));
    Label2->setText(button->tip());
    m_pendingTip = button;
    // Restarting the timer restarts the 100 ms pause, so moving quickly across the buttons shows
    // only the last one's tip.
    m_tipDelay->start();
}

void Toolbar::hideTip()
{
    // Clearing the pending button and stopping the delay means no tip can be shown later by a
    // queued pause.
    m_pendingTip = nullptr;
    m_tipDelay->stop();
    Picture3->hide();
}

void Toolbar::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    const FrameLayout::Toolbar at = FrameLayout::toolbar(m_frameWidth);
    const QColor grey = Theme::colour(ColourRole::EdgeShadow);
    const QColor white = Theme::colour(ColourRole::EdgeLight);
    auto line = [&p](double x1, double y1, double x2, double y2, const QColor &c) {
        p.setPen(c);
        p.drawLine(Twips::toPx(x1), Twips::toPx(y1), Twips::toPx(x2), Twips::toPx(y2));
    };
    // The sunken frame around the date: grey top and left, white bottom and right.
    const double top = kDateTop - 15, bottom = kDateTop + kDateHeight;
    line(at.dateLeft, top, at.dateRight, top, grey);                          // Line5
    line(at.dateLeft - 15, top, at.dateLeft - 15, bottom, grey);              // Line7
    line(at.dateLeft, bottom, at.dateRight, bottom, white);               // Line6
    line(at.dateRight, top, at.dateRight, bottom, white);                 // Line8
    // Engraved rules: a white line over a grey one 20 twips lower.
    line(at.leftRuleFrom, kRuleY, at.leftRuleTo, kRuleY, white);          // Line3
    line(at.leftRuleFrom, kRuleY + 20, at.leftRuleTo, kRuleY + 20, grey);     // Line9
    line(at.rightRuleFrom, kRuleY, at.rightRuleTo, kRuleY, white);        // Line4
    line(at.rightRuleFrom, kRuleY + 20, at.rightRuleTo, kRuleY + 20, grey);   // Line10
}

void Toolbar::mousePressEvent(QMouseEvent *event)
{
    // The signal goes out before the base class handles the press.
    emit backgroundClicked();
    QWidget::mousePressEvent(event);
}

void Toolbar::mouseMoveEvent(QMouseEvent *event)
{
    // A move over the strip's own background hides the tip at once.
    hideTip();
    QWidget::mouseMoveEvent(event);
}
