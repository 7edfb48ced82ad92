#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAbstractButton>
#include <QRegularExpression>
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

// The words of a caption or name as speech control hears them: access-key marks and
// signs such as "<<" or ":" are not said.
inline QStringList spokenWords(const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    static const QRegularExpression between(QStringLiteral("[^\\w']+"));
    return plain.toLower().split(between, Qt::SkipEmptyParts);
}

// The buttons and check boxes of the window, shown or not, whose accessible name does
// not hold the words of their visible caption, in order and together. A name may add
// words before or after the caption; a control without a name of its own is read by
// its caption.
inline QStringList namesWithoutCaption(QWidget *window)
{
    QStringList wrong;
    QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    if (auto *self = qobject_cast<QAbstractButton *>(window))
        buttons.prepend(self);
    for (QAbstractButton *button : std::as_const(buttons)) {
        const QStringList caption = spokenWords(button->text());
        const QStringList name = spokenWords(button->accessibleName());
        if (caption.isEmpty() || name.isEmpty())
            continue;
        bool holds = false;
        for (int at = 0; !holds && at + caption.size() <= name.size(); ++at)
            holds = name.mid(at, caption.size()) == caption;
        if (!holds)
            wrong << QStringLiteral("%1: \"%2\" lacks \"%3\"")
                         .arg(button->objectName(), button->accessibleName(), button->text());
    }
    return wrong;
}

} // namespace AccessibleTree
