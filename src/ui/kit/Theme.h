#pragma once

#include "core/theme/ThemeColours.h"

#include <QColor>
#include <QPalette>
#include <QString>

#include <initializer_list>

class QTextDocument;
class QWidget;

// The theme the windows are drawn in: every colour a window shows is one of its roles.
// A window gives a widget its colours through the functions here, which keep the roles
// on the widget, so that a change of theme recolours every open window at once; a
// window that paints asks colour() each time it paints.
namespace Theme {

ThemeKind current();
QColor colour(ColourRole role);
QColor colour(ThemeKind kind, ColourRole role);
// The application palette of a theme: the light one is the platform style's standard
// palette as the windows were always drawn on.
QPalette palette(ThemeKind kind);

// Makes `kind` the program's theme: the application palette, and every widget's
// colours, style sheet and rich text.
void apply(ThemeKind kind);

// Gives one colour of the widget's palette the role's colour, now and after every change
// of theme.
void paint(QWidget *widget, QPalette::ColorRole paletteRole, ColourRole role);
// Sets a style sheet whose %1, %2, ... are the roles' colours, now and after every change
// of theme.
void sheetOfRoles(QWidget *widget, const QString &sheet, std::initializer_list<ColourRole> roles);
// A document shows the colours its author gave its text in the light theme only; in the
// others its text takes the theme's text colour, so that no dark text sits on a dark page.
// Call it after every new text of the document.
void recolourDocument(QTextDocument *document);

// The window colour of the desktop's own palette, whatever the program's theme.
QColor desktopWindowColour();

} // namespace Theme
