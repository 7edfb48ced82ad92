#pragma once

#include <QString>

class QLabel;

// A label that shows a figure or a state. Its accessible name is its role followed by
// the text it shows ("Balance in Mar. ($): 2987.50"), so a screen reader reads the
// figure and not only what it is: Qt exposes no text of a label whose name is set.
// Every change of such a label goes through setText here, which keeps both together.
namespace FigureLabel {

// Gives the label its role and names it with the text it shows now.
void setRole(QLabel *label, const QString &role);
// The label's role as given to setRole (empty when it has none).
QString role(const QLabel *label);
// Shows the text and names the label "role: text" (only the role while the text is empty).
void setText(QLabel *label, const QString &text);
// The accessible name for a role and a shown text. A role holding "%1" places the text
// itself ("Monthly allowance: $ %1"); a role without it is followed by ": " and the text.
QString nameFor(const QString &role, const QString &text);

} // namespace FigureLabel
