#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

// What a screen reader finds in a window: walks the accessible tree from the window
// down, as an assistive tool does through the accessibility bus.
namespace AccessibleTree {

inline void walk(QAccessibleInterface *node, QStringList &names, QStringList &unnamed, int depth = 0)
{
    if (!node || depth > 40)
        return;
    const QAccessible::State state = node->state();
    const QString name = node->text(QAccessible::Name);
    if (!state.invisible)
        names << name;
    const QAccessible::Role role = node->role();
    const bool interactive = role == QAccessible::PushButton || role == QAccessible::CheckBox
                             || role == QAccessible::RadioButton || role == QAccessible::EditableText
                             || role == QAccessible::Table || role == QAccessible::ComboBox
                             || role == QAccessible::Button;
    if (interactive && !state.invisible && !state.disabled && name.trimmed().isEmpty()) {
        QObject *object = node->object();
        unnamed << QStringLiteral("%1 (role %2)")
                       .arg(object ? object->objectName() : QStringLiteral("?"))
                       .arg(int(role));
    }
    // Tables expose their cells as children too; those are read for their text.
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), names, unnamed, depth + 1);
}

// The names of every shown element of the window.
inline QStringList names(QWidget *window)
{
    QStringList all, unnamed;
    walk(QAccessible::queryAccessibleInterface(window), all, unnamed);
    return all;
}

// The shown, enabled controls a user acts on that have no name.
inline QStringList unnamedControls(QWidget *window)
{
    QStringList all, unnamed;
    walk(QAccessible::queryAccessibleInterface(window), all, unnamed);
    return unnamed;
}

} // namespace AccessibleTree
