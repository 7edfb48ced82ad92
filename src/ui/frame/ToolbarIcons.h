#pragma once

#include <QPixmap>

// The toolbar's four icons and the program's icon, drawn in code so that they need no
// image plug-in and scale with the screen.
namespace ToolbarIcons {
QPixmap summary(int size);
QPixmap notebook(int size);
QPixmap calculator(int size);
QPixmap help(int size);
QPixmap program(int size);
} // namespace ToolbarIcons
