/*
 * Builds fonts at the windows' zoom, colours widgets by theme role and places named labels and
 * buttons at fixed geometries. Colours go through Theme::paint, so a later theme change paints
 * them again. The rich-text helpers scale a document's type to the zoom and recolour it for the
 * current theme.
 */
#include "ui/kit/Look.h"

#include "ui/kit/Theme.h"
#include "ui/kit/Twips.h"
#include "ui/kit/ZoomChange.h"

#include <QFontInfo>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>

namespace {
// A named control showing `text` at its place.
template <class Control>
Control *placed(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    // Every control is made from a text and a parent, named, and given its geometry in pixels
    // outright, with no layout.
    auto *control = new Control(text, parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}
} // namespace

namespace Look {

QFont font(const QString &family, double points, bool bold)
{
    QFont font(family);
    // The design's points go through Twips::points, which gives the size at the current zoom.
    font.setPointSizeF(Twips::points(points));
    font.setBold(bold);
    return font;
}

QFont msSansSerif(bool bold)
{
    return font(QStringLiteral("MS Sans Serif"), 8.25, bold);
}

QFont msSansSerifOrArial(bool bold)
{
    const QFont sansSerif = msSansSerif(bold);
    // exactMatch is false when the system substitutes another face for the family; Arial is then
    // used directly.
    return QFontInfo(sansSerif).exactMatch() ? sansSerif : arial(bold);
}

QFont arial(bool bold, double points)
{
    return font(QStringLiteral("Arial"), points, bold);
}

void setTextColour(QWidget *widget, ColourRole role)
{
    Theme::paint(widget, QPalette::WindowText, role);
}

void setBackColour(QWidget *widget, ColourRole role)
{
    Theme::paint(widget, QPalette::Window, role);
    // Without auto-fill, the palette's Window colour would not be drawn behind a plain widget.
    widget->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    return placed<QLabel>(parent, name, text, geometry);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
              Qt::Alignment alignment, const QFont &font)
{
    QLabel *made = label(parent, name, text, geometry);
    // Vertical centring is always added to the caller's horizontal alignment.
    made->setAlignment(alignment | Qt::AlignVCenter);
    made->setFont(font);
    return made;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    return placed<QPushButton>(parent, name, caption, geometry);
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                    const QFont &font)
{
    QPushButton *made = button(parent, name, caption, geometry);
    made->setFont(font);
    return made;
}

void showRichText(QTextEdit *view, const QString &html)
{
    view->setHtml(html);
    // setHtml replaces every format, so the zoom and then the theme's colours are applied again
    // after each new text.
    ZoomChange::scaleDocument(view->document(), Twips::zoom());
    Theme::recolourDocument(view->document());
}

void showNote(QTextEdit *view, const QString &text)
{
    // Written as a page's author would: in the note colour of the light theme, which the
    // other themes replace with their text colour.
    view->setHtml(QStringLiteral("<p style=\"color:%1\">%2</p>")
                      .arg(Theme::colour(ThemeKind::Light, ColourRole::NoteText).name(), text.toHtmlEscaped()));
    Theme::recolourDocument(view->document());
}

} // namespace Look
