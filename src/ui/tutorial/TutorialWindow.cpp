/*
 * Runs the guided tutorial window: a read-only page view above three panel buttons, all on one
 * face. start hides the user's figures, turns the menus off and shows page 1. Each "Next >>" asks
 * TutorialSteps for the page that follows the controller's current step, then opens one part of
 * the real windows through the FrameSide slots and disables "Next >>" until that demonstration is
 * done. Closing the window by any route runs end once, which restores the saved allowance texts
 * and reloads the grids from their files. m_running guards both start and end so that neither runs
 * twice.
 */
#include "ui/tutorial/TutorialWindow.h"

#include "core/help/HelpFiles.h"
#include "core/help/RtfReader.h"
#include "core/layout/FrameLayout.h"
#include "core/tutorial/TutorialSteps.h"
#include "ui/kit/PanelButton.h"
#include "ui/kit/AllowanceDisplay.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Look.h"
#include "ui/kit/Twips.h"
#include "ui/tutorial/TutorialController.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTextEdit>

namespace {

// The face below the buttons ends 60 twips under them.
constexpr double kFaceWidth = 3690;
constexpr double kFaceHeight = 4245;

} // namespace

TutorialWindow::TutorialWindow(AppState &state, const DataFolder &folder, FrameSide side, TutorialController &controller,
                   QWidget *parent)
    : QWidget(parent), m_state(state), m_folder(folder), m_side(std::move(side)), m_controller(controller)
{
    // Throws or refuses before anything is built if any FrameSide slot is unset, so later calls
    // through m_side never meet an empty std::function.
    FrameSideCheck::require("Tutorial", m_side.missing());
    m_controller.attach(this);
    setObjectName(QStringLiteral("Tutorial"));
    setAccessibleName(QStringLiteral("Tutorial"));
    setFont(Look::msSansSerifOrArial(true));
    setMouseTracking(true);
    buildControls();
    setCaption(TutorialSteps::startCaption());
}

void TutorialWindow::buildControls()
{
    // The face fills the whole widget, and the buttons' bottom (3930 + 255 twips) leaves the 60
    // twips the namespace comment describes.
    setFixedSize(Twips::toPx(kFaceWidth), Twips::toPx(kFaceHeight));
    picTut = new QWidget(this);
    picTut->setObjectName(QStringLiteral("picTut"));
    picTut->setGeometry(Twips::rect(0, 0, kFaceWidth, kFaceHeight));
    picTut->setMouseTracking(true);
    // The filter sees the face's mouse moves, which mouse tracking delivers even with no button
    // held; eventFilter passes them to the panel row.
    picTut->installEventFilter(this);
    Look::setBackColour(picTut, ColourRole::ClassicFace);

    RTB1 = new QTextEdit(picTut);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    RTB1->setAccessibleName(QStringLiteral("Tutorial page"));
    RTB1->setGeometry(Twips::rect(60, 120, 3525, 3675));
    RTB1->setReadOnly(true);
    RTB1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RTB1->setTabChangesFocus(true);
    RTB1->setFont(Look::arial(false, 9));
    // Filtered so that Escape in the page view cancels the tutorial instead of being kept by the
    // text edit.
    RTB1->installEventFilter(this);

    m_panels = new PanelRow(this);
    const auto panel = [this](const QString &name, const QString &caption, const QString &does, const QRect &geometry,
                              const QFont &font) { return m_panels->add(name, caption, does, geometry, font, picTut); };
    const QFont sans = Look::msSansSerifOrArial(true);
    cmdNext = panel(QStringLiteral("cmdNext"), QStringLiteral("Next >>"), QStringLiteral("Next tutorial page"),
                    Twips::rect(120, 3930, 1095, 255), sans);
    cmdCancel = panel(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), QStringLiteral("Cancel: end the tutorial"),
                      Twips::rect(1440, 3930, 795, 255), Look::arial(true));
    cmdBack = panel(QStringLiteral("cmdBack"), QStringLiteral("<< Start Over"),
                    QStringLiteral("Start Over: start the tutorial over"), Twips::rect(2460, 3930, 1095, 255), sans);

    connect(cmdNext, &QAbstractButton::clicked, this, &TutorialWindow::next);
    connect(cmdCancel, &QAbstractButton::clicked, this, &TutorialWindow::cancel);
    connect(cmdBack, &QAbstractButton::clicked, this, &TutorialWindow::startOver);

    // The chain runs Next, Cancel, Start Over, then the page, matching the buttons' order from
    // left to right.
    setTabOrder(cmdNext, cmdCancel);
    setTabOrder(cmdCancel, cmdBack);
    setTabOrder(cmdBack, RTB1);
}

void TutorialWindow::start()
{
    // A second start while a run is going would save the already-zeroed allowance texts over the
    // user's own and lose them at the end.
    if (m_running)
        return;
    m_side.closeWindows(WindowIds{WindowId::help, WindowId::Expense, WindowId::sum, WindowId::Retire,
                                  WindowId::password, WindowId::graph, WindowId::Income});
    // Only the value 1 counts as dirty here; the names are saved before the sheet is blanked,
    // because end reloads them from the files.
    if (m_state.namesDirty == 1)
        m_side.saveCategoryNames();
    m_controller.begin();
    m_running = true;

    setCaption(TutorialSteps::startCaption());
    loadPage(1);
    cmdNext->setEnabled(true);
    cmdBack->setEnabled(false);
    m_side.setMonthlyIncomeEnabled(false);
    m_side.setMenusEnabled(false);

    AllowanceDisplay &panel = m_side.allowance();
    // These texts are the only copy of the user's figures that end restores for the allowance
    // panel, so they must be read before the panel is zeroed.
    m_savedAllowance = panel.allowanceText();
    m_savedAssigned = panel.assignedText();
    panel.setAllowanceText(QStringLiteral("0.00"));
    panel.setAssignedText(QStringLiteral("0.00"));
    panel.setPeriodButtonsEnabled(false);
    m_side.blankBudgetSheet();
    m_side.setHelpMenuTitle(QString());

    ChildWindow::show(this);
    setLeft(TutorialSteps::Left);
    applyPlacement();
    cmdNext->setFocus();
}

void TutorialWindow::next()
{
    setLeft(TutorialSteps::Left);
    cmdBack->setEnabled(true);
    // With no further page the click only moves the window and enables "<< Start Over"; the page,
    // caption and "Next >>" stay as they were.
    const std::optional<TutorialSteps::Page> page = TutorialSteps::next(int(m_state.tutorialStep));
    if (!page)
        return;
    loadPage(page->page);
    setCaption(page->caption);
    cmdNext->setEnabled(false); // until the page's demonstration is done
    switch (page->opens) {
    case TutorialSteps::Opens::MonthlyIncome:
        m_side.setMonthlyIncomeEnabled(true);
        break;
    case TutorialSteps::Opens::BudgetStrip:
        m_side.showStrip();
        break;
    case TutorialSteps::Opens::StripCategoryButton:
        m_side.setStripCategoryEnabled(true);
        break;
    case TutorialSteps::Opens::ExpenseSheet:
        m_side.setStripEnabled(false);
        m_side.enableExpenseSheet();
        break;
    case TutorialSteps::Opens::SummaryButton:
        m_side.setSummaryButtonEnabled(true);
        break;
    case TutorialSteps::Opens::SummaryAccumulated:
        m_side.setSummaryButtonEnabled(false);
        m_side.showSummaryAccumulated();
        break;
    case TutorialSteps::Opens::SummaryOff:
        m_side.disableSummaryWindow();
        break;
    }
    // The focus leaves the disabled button for the page.
    if (!cmdNext->isEnabled() && (cmdNext->hasFocus() || !focusWidget()))
        cmdBack->setFocus();
}

// Goes back to page 1 without leaving the run: m_running stays true, the saved allowance texts are
// kept, and the controller begins again from its first step.
void TutorialWindow::startOver()
{
    loadPage(1);
    cmdNext->setEnabled(true);
    setCaption(TutorialSteps::startOverCaption());
    m_side.showSheets();
    m_side.setMonthlyIncomeEnabled(false);
    cmdBack->setEnabled(false);
    setLeft(TutorialSteps::Left);
    m_side.closeWindows(
        WindowIds{WindowId::Expense, WindowId::sum, WindowId::graph, WindowId::Income, WindowId::TutPic, WindowId::TutPic2});
    // The summary button that page 6 opened would lead into the summary from page 1.
    m_side.setSummaryButtonEnabled(false);
    m_side.allowance().setAssignedText(QStringLiteral("0.00"));
    m_side.allowance().setAllowanceText(QStringLiteral("0.00"));
    bringToFront();
    m_controller.begin();
    cmdNext->setFocus();
    // The desktop calculator is left alone: it is a program of its own here.
}

void TutorialWindow::cancel()
{
    // Closes the frame around this window; the end itself runs in closeEvent only while m_running
    // is set, not here.
    ChildWindow::frameOf(this)->close();
}

void TutorialWindow::enableNext()
{
    cmdNext->setEnabled(true);
}

void TutorialWindow::bringToFront()
{
    ChildWindow::raise(this);
}

void TutorialWindow::applyPlacement()
{
    FrameLayout::Input in;
    in.height = m_side.frameHeight();
    // The top is always computed as if the tutorial were at the AwaitingIncome step, whatever the
    // current step, and the current left is kept.
    in.tutorialStep = int(TutorialStep::AwaitingIncome);
    in.tutorialHeight = Twips::fromPx(ChildWindow::frameOf(this)->height());
    const FrameLayout::Result placed = FrameLayout::layout(in);
    ChildWindow::place(this, ChildWindow::leftTwips(this), *placed.tutorial->top);
}

// The end, whatever closed the window: the user's own figures, grids, buttons and menus
// come back; nothing the demonstration showed is kept.
void TutorialWindow::end()
{
    // The restoring order matters: the names are loaded before restoreBudgetSheet, which decides
    // each category button from the reloaded Budget/mo values.
    m_side.closeWindows(WindowIds{WindowId::Income, WindowId::TutPic, WindowId::sum, WindowId::graph, WindowId::TutPic2});
    m_side.parkExpenseSheet();
    m_side.showSheets();
    m_side.allowance().setAllowanceText(m_savedAllowance);
    m_side.allowance().setAssignedText(m_savedAssigned); // shows the unassigned budget anew
    m_side.setMonthlyIncomeEnabled(true);
    m_side.setMenusEnabled(true);
    m_side.setHelpMenuTitle(QStringLiteral("&Help"));
    // The period buttons come back only when TutorialSteps judges the assigned text saved at the
    // start to allow them; otherwise they stay off as start left them.
    if (TutorialSteps::periodButtonsAfterEnd(m_savedAssigned))
        m_side.allowance().setPeriodButtonsEnabled(true);
    m_side.loadCategoryNames();
    m_side.restoreBudgetSheet();
    m_controller.stop();
    m_state.currentMonth = 0;
    m_state.currentCategory = 0;
    m_state.incomeFromAllowance = 0;
    m_state.summaryOpen = 0;
    m_side.raiseFrame();
    // The desktop calculator is left alone: it is a program of its own here.
}

void TutorialWindow::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        // The flag is cleared before end so that a close arriving again during or after the end
        // does nothing; ended is emitted only once the restoring is done.
        m_running = false;
        end();
        emit ended();
    }
    event->accept();
}

void TutorialWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape cancels; Escape with any modifier goes to QWidget's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TutorialWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == picTut && event->type() == QEvent::MouseMove)
        m_panels->raiseAll();
    if (watched == RTB1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            cancel();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TutorialWindow::loadPage(int page)
{
    const StoreResult<QByteArray> bytes = HelpFiles::readTutorialPage(m_folder, page);
    const RtfReader::Document doc = bytes.ok() ? RtfReader::read(bytes.value) : RtfReader::Document{};
    // A failed read gives an empty Document, so both a missing file and content that is not RTF
    // fall through to the note that names the file.
    if (doc.isRtf) {
        Look::showRichText(RTB1, doc.html);
        return;
    }
    // A page that cannot be read says so, so that the user is not left before an empty view.
    Look::showNote(RTB1, QStringLiteral("The tutorial page could not be read (Help/%1).").arg(HelpFiles::tutorialFileName(page)));
}

void TutorialWindow::setCaption(const QString &caption)
{
    // The caption goes on both this widget and the frame around it, because the frame's title bar
    // is the one the user sees.
    setWindowTitle(caption);
    ChildWindow::frameOf(this)->setWindowTitle(caption);
}

void TutorialWindow::setLeft(double leftTwips)
{
    ChildWindow::place(this, leftTwips, ChildWindow::topTwips(this));
}
