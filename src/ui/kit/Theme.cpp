/*
 * Holds the current theme and repaints the program when it changes. Widgets coloured through paint
 * or sheetOfRoles keep the colour roles they asked for as dynamic properties. apply sets the new
 * application palette, then rebuilds each widget's sheet and palette from those roles. Rich texts
 * keep each run's authored colour in a private format property: recolourDocument clears run
 * colours in dark themes and gives them back in the light one.
 */
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QMdiArea>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace {

// The theme that colour(role) reads; only apply changes it.
ThemeKind g_current = ThemeKind::Light;

// The roles a widget's colours come from, kept on the widget.
const char *const kPaletteRoles = "quorvaleThemePalette"; // [palette role, colour role, ...]
// The sheet text with its %1, %2… placeholders, and the roles that fill them in order.
const char *const kSheet = "quorvaleThemeSheet";
const char *const kSheetRoles = "quorvaleThemeSheetRoles";
// The colour the author of a rich text gave a run, kept on the run's format.
constexpr int kAuthoredColour = QTextFormat::UserProperty + 1;

void paintNow(QWidget *widget, QPalette::ColorRole paletteRole, ColourRole role)
{
    QPalette palette = widget->palette();
    // setColor without a group sets the role in every colour group, disabled included.
    palette.setColor(paletteRole, Theme::colour(role));
    widget->setPalette(palette);
}

QString sheetNow(const QString &sheet, const QVariantList &roles)
{
    QString filled = sheet;
    // Each arg fills the lowest-numbered placeholder left, so the roles fill %1, %2… in order. For
    // example, "color:%1;background:%2" with [FaceText, Base] takes FaceText's colour first and
    // Base's second.
    for (const QVariant &role : roles)
        filled = filled.arg(Theme::colour(ColourRole(role.toInt())).name());
    return filled;
}

void restyleWidget(QWidget *widget)
{
    const QVariant sheet = widget->property(kSheet);
    // A widget never given a sheet through sheetOfRoles keeps its own sheet untouched.
    if (sheet.isValid())
        widget->setStyleSheet(sheetNow(sheet.toString(), widget->property(kSheetRoles).toList()));
}

void recolourWidget(QWidget *widget)
{
    const QVariantList painted = widget->property(kPaletteRoles).toList();
    // Stored flat as pairs of palette role and colour role; an odd trailing entry is ignored.
    for (int i = 0; i + 1 < painted.size(); i += 2)
        paintNow(widget, QPalette::ColorRole(painted[i].toInt()), ColourRole(painted[i + 1].toInt()));
    if (auto *text = qobject_cast<QTextEdit *>(widget))
        Theme::recolourDocument(text->document());
    // The frame's area behind the windows shows the face, as they do.
    if (auto *area = qobject_cast<QMdiArea *>(widget))
        area->setBackground(Theme::colour(ColourRole::Face));
}

} // namespace

namespace Theme {

ThemeKind current()
{
    return g_current;
}

QColor colour(ColourRole role)
{
    return colour(g_current, role);
}

QColor colour(ThemeKind kind, ColourRole role)
{
    // The alpha byte is forced to 0xFF, so every theme colour is opaque whatever the top byte of
    // rgb holds.
    return QColor(QRgb(0xFF000000u | ThemeColours::rgb(kind, role)));
}

QPalette palette(ThemeKind kind)
{
    using P = QPalette;
    using R = ColourRole;
    const auto c = [kind](R role) { return colour(kind, role); };
    QPalette palette;
    const std::pair<P::ColorRole, R> shared[] = {
        {P::Window, R::Face},           {P::Button, R::Face},
        {P::WindowText, R::FaceText},   {P::ButtonText, R::FaceText},
        {P::Base, R::Base},             {P::Text, R::BaseText},
        {P::AlternateBase, R::AlternateBase},
        {P::Light, R::BevelLight},      {P::Midlight, R::BevelMidlight},
        {P::Mid, R::BevelMid},          {P::Dark, R::BevelDark},
        {P::Shadow, R::BevelShadow},    {P::BrightText, R::BevelLight},
        {P::Highlight, R::Highlight},   {P::HighlightedText, R::HighlightText},
        {P::Link, R::Link},             {P::LinkVisited, R::LinkVisited},
        {P::ToolTipBase, R::TipBack},   {P::ToolTipText, R::TipText},
    };
    // Each listed role gets the same colour in the active, inactive and disabled groups; the
    // disabled group is then partly overridden below.
    for (const P::ColorGroup group : {P::Active, P::Inactive, P::Disabled})
        for (const auto &[paletteRole, role] : shared)
            palette.setColor(group, paletteRole, c(role));
    // In the disabled group, window text, button text, entry text and the Dark role all take the
    // disabled text colour.
    for (const P::ColorRole text : {P::WindowText, P::ButtonText, P::Text, P::Dark})
        palette.setColor(P::Disabled, text, c(R::DisabledText));
    // A disabled entry shows the face colour instead of its base.
    palette.setColor(P::Disabled, P::Base, c(R::Face));
    palette.setColor(P::Disabled, P::Shadow, c(R::DisabledShadow));
    palette.setColor(P::Disabled, P::Highlight, c(R::DisabledHighlight));
    QColor placeholder = c(R::BaseText);
    // Placeholder text is the entry text colour at half alpha.
    placeholder.setAlpha(128);
    palette.setColor(P::PlaceholderText, placeholder);
    return palette;
}

void apply(ThemeKind kind)
{
    g_current = kind;
    QApplication::setPalette(palette(kind));
    // Style sheets first: a new one on a widget polishes the widgets inside it again,
    // which gives them back the palettes they had when it was first set.
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets)
        restyleWidget(widget);
    // Besides the role pairs, this pass also recolours the document of any QTextEdit and the
    // background of any MDI area, whether or not they were ever painted by role.
    for (QWidget *widget : widgets)
        recolourWidget(widget);
}

void paint(QWidget *widget, QPalette::ColorRole paletteRole, ColourRole role)
{
    QVariantList painted = widget->property(kPaletteRoles).toList();
    bool known = false;
    // A palette role already listed has its colour role replaced, so repeated calls keep one pair
    // per palette role.
    for (int i = 0; i + 1 < painted.size(); i += 2)
        if (painted[i].toInt() == int(paletteRole)) {
            painted[i + 1] = int(role);
            known = true;
        }
    if (!known)
        painted << int(paletteRole) << int(role);
    widget->setProperty(kPaletteRoles, painted);
    // Applied now, as well as kept for the next apply.
    paintNow(widget, paletteRole, role);
}

void sheetOfRoles(QWidget *widget, const QString &sheet, std::initializer_list<ColourRole> roles)
{
    QVariantList kept;
    // Kept as ints in call order, the order in which their colours fill the sheet's placeholders.
    for (const ColourRole role : roles)
        kept << int(role);
    widget->setProperty(kSheet, sheet);
    widget->setProperty(kSheetRoles, kept);
    widget->setStyleSheet(sheetNow(sheet, kept));
}

void recolourDocument(QTextDocument *document)
{
    struct Run {
        int position;
        int length;
        QTextCharFormat format;
    };
    // Changes are collected first and applied after the walk, so the document is not altered while
    // its fragments are being iterated.
    QList<Run> runs;
    const bool light = g_current == ThemeKind::Light;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            // In the light theme, only runs whose colour a dark theme took away get it back; the
            // authored property stays on them.
            if (light) {
                if (!format.hasProperty(kAuthoredColour))
                    continue; // never recoloured: as its author wrote it
                format.setForeground(format.colorProperty(kAuthoredColour));
            } else {
                if (!format.hasProperty(QTextFormat::ForegroundBrush))
                    continue;
                // Recorded only when absent, so a run restored in the light theme keeps its first
                // authored colour through later dark passes.
                if (!format.hasProperty(kAuthoredColour))
                    format.setProperty(kAuthoredColour, format.foreground().color());
                // A run with no foreground draws in the palette's text colour.
                format.clearForeground();
            }
            runs.append({fragment.position(), fragment.length(), format});
        }
    if (runs.isEmpty())
        return;
    // Undo is turned off so recolouring adds no undo steps; the previous setting is restored
    // afterwards.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    for (const Run &run : std::as_const(runs)) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
    document->setUndoRedoEnabled(undo);
}

QColor desktopWindowColour()
{
    // The application palette of a theme sets every colour; without one the palette is
    // the platform's own, the desktop's.
    const QPalette ours = QApplication::palette();
    QApplication::setPalette(QPalette());
    // Read while an empty palette is in place; the theme's palette goes back on the next line, so
    // callers see the theme unchanged.
    const QColor desktop = QApplication::palette().color(QPalette::Window);
    QApplication::setPalette(ours);
    return desktop;
}

} // namespace Theme
