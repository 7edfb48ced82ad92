#include "ui/frame/ThemeMenu.h"

#include "ui/kit/Prompter.h"
#include "ui/kit/Theme.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QWidget>

ThemeMenu::ThemeMenu(QMenu *view, QWidget *frame, const DataFolder &folder, Prompter &prompter)
    : QObject(frame), m_folder(folder), m_prompter(prompter), m_desktopWindow(&Theme::desktopWindowColour)
{
    view->addSeparator();
    m_menu = view->addMenu(tr("&Theme"));
    m_menu->setObjectName(QStringLiteral("mnuTheme"));
    m_items = new QActionGroup(this);
    const std::pair<ThemeChoice, QString> items[] = {
        {ThemeChoice::System, tr("&System")},
        {ThemeChoice::Light, tr("&Light")},
        {ThemeChoice::Dark, tr("&Dark")},
        {ThemeChoice::HighContrast, tr("&High Contrast")},
    };
    for (const auto &[choice, caption] : items) {
        QAction *action = m_menu->addAction(caption);
        action->setCheckable(true);
        action->setData(int(choice));
        m_items->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice = choice] { choose(choice); });
    }
    frame->installEventFilter(this);
}

QAction *ThemeMenu::item(ThemeChoice choice) const
{
    for (QAction *action : m_items->actions())
        if (action->data().toInt() == int(choice))
            return action;
    return nullptr;
}

void ThemeMenu::applyAtStart()
{
    m_choice = ThemeFile::read(m_folder);
    apply();
}

void ThemeMenu::choose(ThemeChoice choice)
{
    m_choice = choice;
    apply();
    // The choice holds for this run whatever the disk says.
    if (const StoreFailure failure = ThemeFile::write(m_folder, choice))
        m_prompter.tell(tr("The theme could not be kept for the next start.\n%1").arg(failure->message),
                        Prompter::appTitle(), Prompter::Icon::Exclamation);
}

void ThemeMenu::apply()
{
    item(m_choice)->setChecked(true);
    switch (m_choice) {
    case ThemeChoice::System: applyKind(desktopKind()); return;
    case ThemeChoice::Light: applyKind(ThemeKind::Light); return;
    case ThemeChoice::Dark: applyKind(ThemeKind::Dark); return;
    case ThemeChoice::HighContrast: applyKind(ThemeKind::HighContrast); return;
    }
}

ThemeKind ThemeMenu::desktopKind()
{
    // Reading the desktop's colours changes the application's palette for a moment: that
    // change is the program's own, not the desktop's.
    m_applying = true;
    const ThemeKind kind = ThemeColours::forDesktop(m_desktopWindow().rgb() & 0xFFFFFFu);
    m_applying = false;
    return kind;
}

void ThemeMenu::applyKind(ThemeKind kind)
{
    m_applying = true;
    Theme::apply(kind);
    m_applying = false;
}

bool ThemeMenu::eventFilter(QObject *watched, QEvent *event)
{
    // The desktop says it changed its colours with a theme change. The application's
    // palette changes are the program's own (reading the desktop's colours makes some,
    // delivered later), so they are no sign of it.
    if (event->type() == QEvent::ThemeChange && !m_applying && m_choice == ThemeChoice::System) {
        const ThemeKind kind = desktopKind();
        if (kind != Theme::current())
            applyKind(kind);
    }
    return QObject::eventFilter(watched, event);
}
