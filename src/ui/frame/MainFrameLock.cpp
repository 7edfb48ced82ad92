// The frame's side of the password lock and of the Records archive.
#include "ui/frame/MainFrame.h"

#include "core/lock/PasswordFile.h"
#include "core/records/RecordsView.h"
#include "ui/lock/PasswordWindow.h"
#include "ui/planning/AllowancePanel.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/records/RecordsBox.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Clock.h"
#include "ui/kit/Look.h"
#include "ui/kit/PictureButton.h"
#include "ui/frame/Toolbar.h"
#include "ui/widgets/Grid.h"

#include <QAction>
#include <QMenuBar>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

namespace {
// The password window's top-left corner in twips, the units ChildWindow::place takes; it is
// applied on every open, including when an open window is reused.
constexpr double kPasswordLeft = 3000;
constexpr double kPasswordTop = 2000;
} // namespace

PasswordWindow *MainFrame::passwordWindow() const
{
    return qobject_cast<PasswordWindow *>(childWindow(WindowId::password));
}

// This covers every menu and Picture6 to Picture9 only; the toolbar as a whole and the fast keys
// are switched separately by lockProgram and the unlocked handler.
void MainFrame::setMenusAndPicturesEnabled(bool on)
{
    m_menus.setAllMenusEnabled(on);
    for (PictureButton *button : {m_toolbar->Picture6, m_toolbar->Picture7, m_toolbar->Picture8, m_toolbar->Picture9})
        button->setEnabled(on);
}

// An open password window is reused. Its signals are connected only when it is created, so each
// signal keeps exactly one handler however often this is called.
PasswordWindow *MainFrame::openPasswordWindow()
{
    PasswordWindow *window = passwordWindow();
    if (!window) {
        window = new PasswordWindow(m_folder, m_prompter);
        ChildWindow::add(m_area, window, ChildWindow::Border::Tool);
        // Unlocking undoes lockProgram in turn: the curtain comes down, the toolbar and fast keys
        // come back, then the menus and pictures, and the budget sheet is shown again.
        connect(window, &PasswordWindow::unlocked, this, [this] {
            m_curtain.drawBack();
            m_toolbar->setEnabled(true);
            for (QAction *key : m_menus.fastKeys())
                key->setEnabled(true);
            setMenusAndPicturesEnabled(true);
            budgetSheet()->showBudgetSheet();
        });
        connect(window, &PasswordWindow::passwordSet, this, [this] { budgetSheet()->showBudgetSheet(); });
        // Closing turns on only the Tutorial item and the menus and pictures; the toolbar and the
        // fast keys keep whatever state they had.
        connect(window, &PasswordWindow::closed, this, [this] {
            m_menus.help.mnuTut->setEnabled(true);
            setMenusAndPicturesEnabled(true);
        });
    }
    ChildWindow::place(window, kPasswordLeft, kPasswordTop);
    // Menus and pictures stay off from here until the window sends closed or unlocked.
    m_menus.help.mnuTut->setEnabled(false);
    setMenusAndPicturesEnabled(false);
    ChildWindow::show(window);
    ChildWindow::raise(window);
    return window;
}

void MainFrame::lockProgram()
{
    hideEditBoxes();
    // Before the budget sheet has ever been created there is nothing to hide; m_filler is hidden
    // under the same check.
    if (m_budget) {
        ChildWindow::hide(m_budget);
        ChildWindow::hide(m_filler);
    }
    m_toolbar->setEnabled(false); // until the password is given
    for (QAction *key : m_menus.fastKeys())
        key->setEnabled(false);   // no fast key reaches a window behind the lock
    PasswordWindow *window = openPasswordWindow();
    // The curtain is drawn around the password window's frame, so the window has to be opened and
    // placed before this call.
    m_curtain.draw(m_area, menuBar(), ChildWindow::frameOf(window));
    window->openForCheck();
}

void MainFrame::openPasswordFromMenu()
{
    // No curtain is drawn and the toolbar stays on here; only the menus and pictures are turned
    // off by openPasswordWindow.
    openPasswordWindow()->openForNewPassword();
}

RecordsBox *MainFrame::recordsBox()
{
    // The box is created once, as a child of the budget sheet, so its connections are also made
    // only once.
    if (!m_recordsBox) {
        RecordsBox::FrameSide side;
        side.saveCategoryNames = [this] { budgetSheet()->saveCategoryNames(); };
        side.allowanceText = [this] { return loadedPlanning().figures().allowance; };
        m_recordsBox = new RecordsBox(m_state, m_folder, m_prompter, m_clock, side, budgetSheet());
        connect(m_recordsBox, &RecordsBox::recordsChosen, this, &MainFrame::enterRecordsView);
        connect(m_recordsBox, &RecordsBox::cancelled, this,
                [this] { m_toolbar->cmdExRec->setText(RecordsView::showCaption()); });
    }
    return m_recordsBox;
}

void MainFrame::saveRecordsFromMenu()
{
    // Seven kinds of window are closed before the box opens; the budget sheet, the allowance panel
    // and the charts stay as they are.
    closeChildren({WindowId::Expense, WindowId::Income, WindowId::sum, WindowId::Retire, WindowId::graph,
                   WindowId::help, WindowId::password});
    recordsBox()->openForSaving();
}

void MainFrame::showOrExitRecords()
{
    // The one toolbar button both shows and exits Records, decided by whether a Records view is
    // on.
    if (m_state.records.on()) {
        exitRecordsView();
        return;
    }
    hideEditBoxes();
    closeChildren({WindowId::Expense, WindowId::Income, WindowId::sum, WindowId::Retire, WindowId::graph,
                   WindowId::help, WindowId::password});
    recordsBox()->openForShowing();
}

void MainFrame::setRecordsGridColour(ColourRole role)
{
    // m_budget is used directly, so this may only be called after budgetSheet() has created the
    // sheet; both callers do that first.
    for (Grid *grid : {m_budget->leftPane.grid, m_budget->rightPane.grid})
        grid->setBackColor(role);
}

void MainFrame::enterRecordsView(const RecordsView &view)
{
    BudgetSheet *sheet = budgetSheet();
    m_toolbar->cmdExRec->setText(RecordsView::exitCaption());
    // The blanks that lead the record would push the date off centre.
    m_state.records.show(view.directory, view.dateText.trimmed());
    m_toolbar->showRecordsDate(m_state.records.dateText());
    sheet->loadCategoryNames();
    // loadCategoryNames can end the Records view again; the test reads the state after that load,
    // not before it.
    if (!m_state.records.on())
        return; // a category file was missing there: the view has ended again
    sheet->enableCategoryButtons(sheet->leftPane.grid);
    sheet->enableCategoryButtons(sheet->rightPane.grid);
    // These windows are closed only once the view has really begun.
    closeChildren({WindowId::Expense, WindowId::Retire, WindowId::charts});
    // While Records are shown, saving Records, the password, the Help menu and Picture9 are off,
    // the grids take the records colour and the period buttons are disabled.
    for (QAction *item : {m_menus.file.mnuRecordSave, m_menus.file.mnuPassword})
        item->setEnabled(false);
    FrameMenus::setEnabled(m_menus.help.mnuHelp, false);
    m_toolbar->Picture9->setEnabled(false);
    setRecordsGridColour(ColourRole::RecordsGridBack);
    m_filler->setPeriodButtonsEnabled(false);
}

void MainFrame::exitRecordsView()
{
    BudgetSheet *sheet = budgetSheet();
    hideEditBoxes();
    m_toolbar->cmdExRec->setText(RecordsView::showCaption());
    // These close before records.end(), while the Records state still applies to them.
    closeChildren({WindowId::Income, WindowId::charts});
    m_state.records.end();
    // All menus come back on here, which also undoes the Help menu that enterRecordsView turned
    // off.
    m_menus.setAllMenusEnabled(true);
    for (QAction *item : {m_menus.file.mnuRecordSave, m_menus.file.mnuPassword})
        item->setEnabled(true);
    m_toolbar->Picture9->setEnabled(true);
    setRecordsGridColour(ColourRole::GridBack);
    // The date text uses English month names whatever the machine's locale is: the full month
    // name, a two-digit day and a four-digit year.
    m_toolbar->showTodaysDate(QLocale(QLocale::English).toString(m_clock.today(), QStringLiteral("MMMM dd, yyyy")));
    for (PictureButton *button : {m_toolbar->Picture6, m_toolbar->Picture7, m_toolbar->Picture8})
        button->show();
    // The names are reloaded after end(), so they come from the live data folder again and no
    // longer from the records directory.
    sheet->loadCategoryNames();
    sheet->enableCategoryButtons(sheet->leftPane.grid);
    sheet->enableCategoryButtons(sheet->rightPane.grid);
    // The period buttons come back only when planning's figures report an amount above zero
    // assigned.
    m_filler->setPeriodButtonsEnabled(m_planning.figures().assignedAboveZero);
    closeChildren({WindowId::Retire, WindowId::Expense, WindowId::help, WindowId::Income, WindowId::graph,
                   WindowId::sum});
    // These AppState fields go back to 0, so no month, category, summary, calculator or help state
    // carries over from the Records session.
    m_state.currentMonth = 0;
    m_state.currentCategory = 0;
    m_state.incomeFromAllowance = 0;
    m_state.summaryMonth = 0;
    m_state.helpOpen = 0;
    m_state.calculatorKind = 0;
    m_state.summaryOpen = 0;
    sheet->setEnabled(true);
}
