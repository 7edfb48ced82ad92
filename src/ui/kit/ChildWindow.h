#pragma once

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Child windows of the frame. Each window is a plain widget; these helpers put it into
// the frame's area and move it by the twip positions of the layout rules.
namespace ChildWindow {
enum class Border { None, Titled, Tool };

// Wraps the window into a sub-window of the area (hidden until shown). The sub-window
// is destroyed together with the window and vice versa.
QMdiSubWindow *add(QMdiArea *area, QWidget *window, Border border);

// The sub-window that carries the window, or the window itself when it is not one.
QWidget *frameOf(QWidget *window);

// Left/top in twips within the frame's area; negative left moves it out of sight.
void place(QWidget *window, double leftTwips, double topTwips);
double leftTwips(QWidget *window);
double topTwips(QWidget *window);

void show(QWidget *window);
void hide(QWidget *window);
bool isShown(QWidget *window);
void raise(QWidget *window);
} // namespace ChildWindow
