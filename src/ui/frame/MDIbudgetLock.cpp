// The frame's side of the password lock and of the Records archive.
#include "ui/frame/MDIbudget.h"

#include "core/lock/PasswordFile.h"
#include "core/records/RecordsView.h"
#include "ui/lock/password.h"
#include "ui/planning/Filler.h"
#include "ui/planning/budget.h"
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
// The password window's position, passed to ChildWindow::place each time the window is opened.
constexpr double kPasswordLeft = 3000;
constexpr double kPasswordTop = 2000;
} // namespace

password *MDIbudget::passwordWindow() const
{
    // Null when no password window is open.
    return qobject_cast<password *>(childWindow(WindowId::password));
}

void MDIbudget::setMenusAndPicturesEnabled(bool on)
{
    m_menus.setAllMenusEnabled(on);
    // Only Picture6 to Picture9 follow the menus; the toolbar's other buttons keep their state.
    for (PictureButton *button : {m_toolbar->Picture6, m_toolbar->Picture7, m_toolbar->Picture8, m_toolbar->Picture9})
        button->setEnabled(on);
}

password *MDIbudget::openPasswordWindow()
{
    password *window = passwordWindow();
    // The window is created and connected only once; later calls reuse it, so the connections are
    // never duplicated.
    if (!window) {
        window = new password(m_folder, m_prompter);
        ChildWindow::add(m_area, window, ChildWindow::Border::Tool);
        connect(window, &password::unlocked, this, [this] {
            // Unlocking undoes lockProgram: the curtain is drawn back first, then the toolbar,
            // fast keys, menus and pictures are turned on, and the budget sheet is shown.
            m_curtain.drawBack();
            m_toolbar->setEnabled(true);
            for (QAction *key : m_menus.fastKeys())
                key->setEnabled(true);
            setMenusAndPicturesEnabled(true);
            budgetSheet()->showBudgetSheet();
        });
        connect(window, &password::passwordSet, this, [this] { budgetSheet()->showBudgetSheet(); });
        connect(window, &password::closed, this, [this] {
            // Turns back on what every opening turns off below: Tutorial and the menus with their
            // pictures.
            m_menus.help.mnuTut->setEnabled(true);
            setMenusAndPicturesEnabled(true);
        });
    }
    // Every opening places, shows and raises the window again, and keeps Tutorial, the menus and
    // the pictures off until the window is closed or unlocked.
    ChildWindow::place(window, kPasswordLeft, kPasswordTop);
    m_menus.help.mnuTut->setEnabled(false);
    setMenusAndPicturesEnabled(false);
    ChildWindow::show(window);
    ChildWindow::raise(window);
    return window;
}

void MDIbudget::lockProgram()
{
    hideEditBoxes();
    // The budget and filler windows are hidden only when the budget window exists.
    if (m_budget) {
        ChildWindow::hide(m_budget);
        ChildWindow::hide(m_filler);
    }
    m_toolbar->setEnabled(false); // until the password is given
    for (QAction *key : m_menus.fastKeys())
        key->setEnabled(false);   // no fast key reaches a window behind the lock
    // The window is opened before the curtain is drawn so that its subwindow can be spared; draw
    // skips it.
    password *window = openPasswordWindow();
    m_curtain.draw(m_area, menuBar(), ChildWindow::frameOf(window));
    // The check is asked for only once the curtain is in place.
    window->openForCheck();
}

void MDIbudget::openPasswordFromMenu()
{
    openPasswordWindow()->openForNewPassword();
}

RecordsBox *MDIbudget::recordsBox()
{
    // Created on first need. Its FrameSide callbacks reach the budget sheet and the loaded
    // planning each time they run, not when the box is created.
    if (!m_recordsBox) {
        RecordsBox::FrameSide side;
        side.saveCategoryNames = [this] { budgetSheet()->saveCategoryNames(); };
        side.allowanceText = [this] { return loadedPlanning().figures().allowance; };
        m_recordsBox = new RecordsBox(m_state, m_folder, m_prompter, m_clock, side, budgetSheet());
        connect(m_recordsBox, &RecordsBox::recordsChosen, this, &MDIbudget::enterRecordsView);
        connect(m_recordsBox, &RecordsBox::cancelled, this,
                [this] { m_toolbar->cmdExRec->setText(RecordsView::showCaption()); });
    }
    return m_recordsBox;
}

void MDIbudget::saveRecordsFromMenu()
{
    // These windows are closed before the dialog opens for saving.
    closeChildren({WindowId::Expense, WindowId::Income, WindowId::sum, WindowId::Retire, WindowId::graph,
                   WindowId::help, WindowId::password});
    recordsBox()->openForSaving();
}

void MDIbudget::showOrExitRecords()
{
    // showingRecords is 1 while a records view is shown, so the same button then leaves the view
    // instead.
    if (m_state.showingRecords == 1) {
        exitRecordsView();
        return;
    }
    hideEditBoxes();
    closeChildren({WindowId::Expense, WindowId::Income, WindowId::sum, WindowId::Retire, WindowId::graph,
                   WindowId::help, WindowId::password});
    recordsBox()->openForShowing();
}

void MDIbudget::setRecordsGridColour(unsigned bgr)
{
    // Both budget grids take the same colour, converted by Look::vbColour.
    for (Grid *grid : {m_budget->Grid1, m_budget->Grid4})
        grid->setBackColor(Look::vbColour(bgr));
}

void MDIbudget::enterRecordsView(const RecordsView &view)
{
    budget *sheet = budgetSheet();
    m_toolbar->cmdExRec->setText(RecordsView::exitCaption());
    m_toolbar->showRecordsDate(view.dateText.trimmed()); // the blanks that lead the record would push it off centre
    sheet->setRecordsDirectory(view.directory);
    sheet->loadCategoryNames();
    if (m_state.showingRecords == 0)
        return; // a category file was missing there: the view has ended again
    // From here on the view is in force: the category buttons are re-enabled, Expense and Retire
    // are closed, Save Records, Password, the Help menu and Picture9 are turned off, and the grids
    // take the in-view colour.
    sheet->enableCategoryButtons(sheet->Grid1);
    sheet->enableCategoryButtons(sheet->Grid4);
    closeChildren({WindowId::Expense, WindowId::Retire});
    for (QAction *item : {m_menus.file.mnuRecordSave, m_menus.file.mnuPassword})
        item->setEnabled(false);
    FrameMenus::setEnabled(m_menus.help.mnuHelp, false);
    m_toolbar->Picture9->setEnabled(false);
    setRecordsGridColour(RecordsView::gridColourInView);
    m_filler->setPeriodButtonsEnabled(false);
}

void MDIbudget::exitRecordsView()
{
    budget *sheet = budgetSheet();
    hideEditBoxes();
    m_toolbar->cmdExRec->setText(RecordsView::showCaption());
    closeChildren({WindowId::Income});
    // showingRecords goes back to 0, the value showOrExitRecords checks to decide between showing
    // and leaving.
    m_state.showingRecords = 0;
    m_menus.setAllMenusEnabled(true);
    for (QAction *item : {m_menus.file.mnuRecordSave, m_menus.file.mnuPassword})
        item->setEnabled(true);
    m_toolbar->Picture9->setEnabled(true);
    setRecordsGridColour(RecordsView::gridColourNormal);
    // Always English, whatever the system locale: full month name, two-digit day and four-digit
    // year.
    m_toolbar->showTodaysDate(QLocale(QLocale::English).toString(m_clock.today(), QStringLiteral("MMMM dd, yyyy")));
    for (PictureButton *button : {m_toolbar->Picture6, m_toolbar->Picture7, m_toolbar->Picture8})
        button->show();
    sheet->loadCategoryNames();
    sheet->enableCategoryButtons(sheet->Grid1);
    sheet->enableCategoryButtons(sheet->Grid4);
    // The period buttons come back only when the loaded planning has an amount assigned above
    // zero.
    m_filler->setPeriodButtonsEnabled(m_planning.figures().assignedAboveZero);
    closeChildren({WindowId::Retire, WindowId::Expense, WindowId::help, WindowId::Income, WindowId::graph,
                   WindowId::sum});
    // With the children closed, the state values are reset to 0, so no month, category, summary,
    // help or calculator counts as current.
    m_state.currentMonth = 0;
    m_state.currentCategory = 0;
    m_state.incomeFromAllowance = 0;
    m_state.summaryMonth = 0;
    m_state.helpOpen = 0;
    m_state.calculatorKind = 0;
    m_state.summaryOpen = 0;
    sheet->setEnabled(true);
}
