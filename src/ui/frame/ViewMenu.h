#pragma once

class QAction;
class QMenu;

// The View menu, after Planning: the charts and the zoom of the windows.
struct ViewMenu
{
    QMenu *mnuView = nullptr;
    QAction *mnuCharts = nullptr;    // F7
    QAction *mnuZoomIn = nullptr;    // Ctrl++
    QAction *mnuZoomOut = nullptr;   // Ctrl+-
    QAction *mnuFitScreen = nullptr; // Ctrl+0
};
