/*
 * Keeps a label's accessible name in step with its text. The role is stored as a dynamic property
 * on the label, so setText can rebuild the name from it on every change.
 */
#include "ui/kit/FigureLabel.h"

#include <QLabel>

namespace {
const char *const kRoleProperty = "figureRole";
} // namespace

namespace FigureLabel {

QString nameFor(const QString &role, const QString &text)
{
    const QString shown = text.trimmed();
    if (role.contains(QLatin1String("%1")))
        return shown.isEmpty() ? role.section(QLatin1Char(':'), 0, 0) : role.arg(shown);
    return shown.isEmpty() ? role : role + QStringLiteral(": ") + shown;
}

void setRole(QLabel *label, const QString &role)
{
    label->setProperty(kRoleProperty, role);
    label->setAccessibleName(nameFor(role, label->text()));
}

QString role(const QLabel *label)
{
    return label->property(kRoleProperty).toString();
}

void setText(QLabel *label, const QString &text)
{
    label->setText(text);
    // A label never given a role keeps whatever accessible name it already has.
    const QString r = role(label);
    if (!r.isEmpty())
        label->setAccessibleName(nameFor(r, text));
}

} // namespace FigureLabel
