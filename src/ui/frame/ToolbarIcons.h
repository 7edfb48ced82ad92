#pragma once

#include <QPixmap>

// The toolbar's four icons, the program's icon, the menu bar's arrow to the menus it has
// no room for and the icons of a window's own menu (restore, minimise, maximise, close),
// drawn in code so that they need no
// image plug-in and scale with the screen.
namespace ToolbarIcons {
QPixmap summary(int size);
QPixmap notebook(int size);
QPixmap calculator(int size);
QPixmap help(int size);
QPixmap program(int size);
QPixmap moreToTheRight(int size);
QPixmap restoreWindow(int size);
QPixmap minimiseWindow(int size);
QPixmap maximiseWindow(int size);
QPixmap closeWindow(int size);
} // namespace ToolbarIcons
