#pragma once

#include "core/store/DataFolder.h"
#include "core/theme/ThemeColours.h"
#include "core/theme/ThemeFile.h"

#include <QColor>
#include <QObject>

#include <functional>

class Prompter;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// View > Theme: System, Light, Dark and High Contrast, one of them ticked. The choice is
// kept in the data folder for the next start. System takes the light or the dark theme
// as the desktop's windows are, at start and whenever the desktop changes its colours
// while the program runs.
class ThemeMenu : public QObject
{
    Q_OBJECT
public:
    // Adds the submenu to `view` and watches `frame` for the desktop's changes.
    ThemeMenu(QMenu *view, QWidget *frame, const DataFolder &folder, Prompter &prompter);

    // The kept choice, applied before the windows show.
    void applyAtStart();
    // A user's choice: applied at once and kept.
    void choose(ThemeChoice choice);

    ThemeChoice choice() const { return m_choice; }
    QMenu *menu() const { return m_menu; }
    QAction *item(ThemeChoice choice) const;

    // Where the desktop's window colour is read; the desktop's own palette unless a test
    // stands in for it.
    void setDesktopWindowSource(std::function<QColor()> source) { m_desktopWindow = std::move(source); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    ThemeKind desktopKind();
    void applyKind(ThemeKind kind);

    DataFolder m_folder;
    Prompter &m_prompter;
    QMenu *m_menu = nullptr;
    QActionGroup *m_items = nullptr;
    ThemeChoice m_choice = ThemeChoice::System;
    std::function<QColor()> m_desktopWindow;
    bool m_applying = false;
};
