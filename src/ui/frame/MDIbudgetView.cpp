// --- View menu: the zoom of the windows ---
#include "ui/frame/MDIbudget.h"

#include "core/layout/Zoom.h"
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

void MDIbudget::buildViewMenu()
{
    // The View menu is built here rather than by FrameMenus, and is placed by finding the Planning
    // menu through its object name.
    auto *view = new QMenu(QStringLiteral("&View"), menuBar());
    view->setObjectName(QStringLiteral("mnuView"));
    // After Planning, before Help.
    const QList<QAction *> menus = menuBar()->actions();
    const QMenu *planning = findChild<QMenu *>(QStringLiteral("mnuOption"));
    const qsizetype after = planning ? menus.indexOf(planning->menuAction()) : -1;
    // Inserted before the menu that follows Planning. If Planning is missing or is the last menu,
    // View is appended at the end.
    if (after >= 0 && after + 1 < menus.size())
        menuBar()->insertMenu(menus[after + 1], view);
    else
        menuBar()->addMenu(view);
    // Opening the menu hides the edit boxes, as chooseZoom does before changing the zoom.
    connect(view, &QMenu::aboutToShow, this, &MDIbudget::hideEditBoxes);

    const auto item = [this, view](const QString &name, const QString &caption, const QList<QKeySequence> &keys) {
        QAction *action = view->addAction(caption);
        action->setObjectName(name);
        action->setShortcuts(keys);
        addAction(action); // the keys work wherever the frame has the keyboard
        return action;
    };
    m_viewMenu.mnuView = view;
    // Ctrl+= is Ctrl++ without Shift on most keyboards.
    m_viewMenu.mnuZoomIn = item(QStringLiteral("mnuZoomIn"), QStringLiteral("Zoom &In"),
                                {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_viewMenu.mnuZoomOut = item(QStringLiteral("mnuZoomOut"), QStringLiteral("Zoom &Out"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    m_viewMenu.mnuFitScreen = item(QStringLiteral("mnuFitScreen"), QStringLiteral("&Fit to Screen"),
                                   {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(m_viewMenu.mnuZoomIn, &QAction::triggered, this, [this] { chooseZoom(Zoom::larger(zoomPercent())); });
    connect(m_viewMenu.mnuZoomOut, &QAction::triggered, this, [this] { chooseZoom(Zoom::smaller(zoomPercent())); });
    // An empty choice means fit to screen; chooseZoom works out the percent from the screen.
    connect(m_viewMenu.mnuFitScreen, &QAction::triggered, this, [this] { chooseZoom(std::nullopt); });
}

int MDIbudget::zoomPercent() const
{
    // The zoom factor as a whole percent: 1.25 gives 125.
    return qRound(Twips::zoom() * 100);
}

int MDIbudget::fittedZoom() const
{
    // Uses the primary screen when the frame has none, and the smallest zoom when there is no
    // screen at all.
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return Zoom::Smallest;
    const QRect available = shown->availableGeometry();
    // The available area is converted from screen pixels to twips before it is given to Zoom::fit.
    return Zoom::fit(available.width() * Twips::perScreenPixel(), available.height() * Twips::perScreenPixel());
}

void MDIbudget::chooseZoom(ZoomFile::Choice choice)
{
    hideEditBoxes();
    // An empty choice is resolved to the fitted percent only for applying; the choice itself, not
    // that percent, is what gets written.
    applyZoom(choice.value_or(fittedZoom()));
    // The choice holds for this run whatever the disk says; the next start falls back
    // to fitting the screen when it could not be kept.
    if (const StoreFailure failure = ZoomFile::write(m_folder, choice))
        m_prompter.tell(QStringLiteral("The zoom could not be kept for the next start.\n%1").arg(failure->message),
                        Prompter::appTitle(), Prompter::Icon::Exclamation);
}

void MDIbudget::applyZoom(int percent)
{
    const double from = Twips::zoom();
    const double to = Zoom::factor(percent);
    // The items are set before the early return, so they match the percent even when the zoom is
    // unchanged; at Largest, for example, Zoom In goes off.
    m_viewMenu.mnuZoomIn->setEnabled(percent < Zoom::Largest);
    m_viewMenu.mnuZoomOut->setEnabled(percent > Zoom::Smallest);
    if (from == to)
        return;
    Twips::setZoom(to);
    // Twips holds the new factor before the toolbar and the area are rescaled from the old factor
    // to the new one, and the children are then laid out again.
    ZoomChange::apply({m_toolbar}, m_area, from, to);
    layoutChildren();
}
