#pragma once

#include "core/theme/ThemeColours.h"

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

// Fonts, colours and plain controls as the window designs give them.
namespace Look {

// A face at a size (the design's points, drawn at the windows' zoom). Bold is always set, so the font never takes its boldness from the
// parent widget.
QFont font(const QString &family, double points, bool bold);
// "MS Sans Serif" 8.25; the frame has Arial stand in for it where it is missing.
QFont msSansSerif(bool bold);
// "MS Sans Serif" 8.25 where it is installed, otherwise Arial outright: for windows
// whose labels must keep their width even where the frame's stand-in is not set up.
QFont msSansSerifOrArial(bool bold);
QFont arial(bool bold = false, double points = 8.25);

// The widget's text in the theme's colour of the role.
void setTextColour(QWidget *widget, ColourRole role);
// Fills the widget's background with the theme's colour of the role.
void setBackColour(QWidget *widget, ColourRole role);

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);
// The label's text sits vertically centred with the given horizontal alignment.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
              Qt::Alignment alignment, const QFont &font);
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry);
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                    const QFont &font);

// Shows an HTML text in a rich-text view with its type sizes at the windows' zoom.
void showRichText(QTextEdit *view, const QString &html);
// Shows a short plain note in the view in place of a page that could not be read.
void showNote(QTextEdit *view, const QString &text);

} // namespace Look
