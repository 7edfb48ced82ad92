/*
 * Provides a painted, bevelled button and a row that keeps one panel inset at a time. Each panel
 * emits hovered on mouse moves. PanelRow's handler sets every panel it added back to raised and
 * then insets the hovered one. The holding window calls raiseAll when the mouse moves over its
 * face.
 */
#include "ui/kit/PanelButton.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QPainter>

PanelButton::PanelButton(const QString &name, const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(name);
    setText(caption);
    // Mouse tracking makes mouseMoveEvent, and so hovered, fire even with no mouse button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PanelButton::setBevel(int bevel)
{
    // Repaints only on a real change, since hovered sets the bevel on every mouse move.
    if (m_bevel == bevel)
        return;
    m_bevel = bevel;
    update();
}

void PanelButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // One pixel short on the right and bottom, so the bevel's lines land on the widget's last
    // pixel column and row.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), Theme::colour(ColourRole::ClassicFace));
    // A pressed panel draws inset whatever its bevel, and its caption then shifts one pixel right
    // and down.
    const bool inset = m_bevel == Inset || isDown();
    // Inset swaps the two edge colours, so the top and left edges look dark and the bottom and
    // right look light.
    const QColor light = Theme::colour(inset ? ColourRole::EdgeShadow : ColourRole::EdgeLight);
    const QColor dark = Theme::colour(inset ? ColourRole::EdgeLight : ColourRole::EdgeShadow);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // A disabled caption takes the edge-shadow colour rather than the palette's disabled text.
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : Theme::colour(ColourRole::EdgeShadow));
    p.setFont(font());
    p.drawText(rect().translated(inset ? 1 : 0, inset ? 1 : 0), Qt::AlignCenter, text());
    if (hasFocus()) {
        p.setPen(QPen(Theme::colour(ColourRole::Focus), 1, Qt::DotLine));
        // The focus frame sits two pixels inside the bevel.
        p.drawRect(r.adjusted(2, 2, -2, -2));
    }
}

void PanelButton::mouseMoveEvent(QMouseEvent *event)
{
    emit hovered();
    QAbstractButton::mouseMoveEvent(event);
    event->accept(); // the window behind would raise the panel again
}

void PanelButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter clicks at once, whatever modifiers are held; every other key, Space included, goes
        // to QAbstractButton.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

PanelButton *PanelRow::add(const QString &name, const QString &caption, const QString &does, const QRect &geometry,
                           const QFont &font, QWidget *parent)
{
    auto *button = new PanelButton(name, caption, parent);
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAccessibleName(does);
    connect(button, &PanelButton::hovered, this, [this, button] {
        // Raising all first leaves only the hovered panel inset.
        raiseAll();
        button->setBevel(PanelButton::Inset);
    });
    m_panels.append(button);
    return button;
}

void PanelRow::raiseAll()
{
    for (PanelButton *panel : m_panels)
        panel->setBevel(PanelButton::Raised);
}
