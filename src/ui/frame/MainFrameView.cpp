// --- View menu: the zoom of the windows and their theme ---
#include "ui/frame/MainFrame.h"

#include "core/layout/Zoom.h"
#include "ui/frame/ThemeMenu.h"
#include "ui/frame/Toolbar.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"
#include "ui/kit/ZoomChange.h"

#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

// Wires the View menu. Opening it first hides any edit boxes. Zoom In and Out step from the
// current percentage. Fit Screen passes no percentage at all, so the screen's size decides.
void MainFrame::wireViewMenu()
{
    connect(m_menus.view.mnuView, &QMenu::aboutToShow, this, &MainFrame::hideEditBoxes);
    connect(m_menus.view.mnuZoomIn, &QAction::triggered, this, [this] { chooseZoom(Zoom::larger(zoomPercent())); });
    connect(m_menus.view.mnuZoomOut, &QAction::triggered, this, [this] { chooseZoom(Zoom::smaller(zoomPercent())); });
    connect(m_menus.view.mnuFitScreen, &QAction::triggered, this, [this] { chooseZoom(std::nullopt); });
    m_themeMenu = new ThemeMenu(m_menus.view.mnuView, this, m_folder, m_prompter);
}

int MainFrame::zoomPercent() const
{
    // The factor is held as a fraction and shown as a whole percentage, so a zoom of 1.25 gives
    // 125.
    return qRound(Twips::zoom() * 100);
}

int MainFrame::fittedZoom() const
{
    // Before the frame is on a screen, the primary screen is used. With no screen at all, the
    // smallest zoom is taken.
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return Zoom::Smallest;
    const QRect available = shown->availableGeometry();
    // Both sides of the available area are turned into twips before Zoom::fit compares them.
    return Zoom::fit(available.width() * Twips::perScreenPixel(), available.height() * Twips::perScreenPixel());
}

void MainFrame::chooseZoom(ZoomFile::Choice choice)
{
    hideEditBoxes();
    // For Fit Screen, the fitted zoom is applied now, but the empty choice itself is written, so
    // each later start fits its own screen again.
    applyZoom(choice.value_or(fittedZoom()));
    // The choice holds for this run whatever the disk says; the next start falls back
    // to fitting the screen when it could not be kept.
    if (const StoreFailure failure = ZoomFile::write(m_folder, choice))
        m_prompter.tell(QStringLiteral("The zoom could not be kept for the next start.\n%1").arg(failure->message),
                        Prompter::appTitle(), Prompter::Icon::Exclamation);
}

void MainFrame::applyZoom(int percent)
{
    const double from = Twips::zoom();
    const double to = Zoom::factor(percent);
    // The items are enabled before the early return, so they follow the percentage even when the
    // factor does not change.
    m_menus.view.mnuZoomIn->setEnabled(percent < Zoom::Largest);
    m_menus.view.mnuZoomOut->setEnabled(percent > Zoom::Smallest);
    if (from == to)
        return;
    // The new factor is stored before ZoomChange runs, so anything reading Twips::zoom() during
    // the change sees the new one.
    Twips::setZoom(to);
    ZoomChange::apply({m_toolbar}, m_area, from, to);
    layoutChildren();
}
