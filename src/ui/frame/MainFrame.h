#pragma once

#include "core/history/UndoHistory.h"
#include "core/planning/PlanningModel.h"
#include "core/layout/ZoomFile.h"
#include "core/store/DataFolder.h"
#include "core/theme/ThemeColours.h"
#include "ui/kit/AppState.h"
#include "ui/income/IncomeSheet.h"
#include "ui/frame/FrameMenus.h"
#include "ui/frame/LockCurtain.h"
#include "ui/frame/ViewMenu.h"
#include "ui/kit/WindowId.h"
#include "ui/printing/PrintDestination.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/summary/GraphWindow.h"
#include "ui/summary/SummaryWindow.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

#include <memory>

class CategoryClick;
class ChartWindow;
class Clock;
class ExpenseSheet;
class AllowancePanel;
class IncomeSheet;
class PrintPanel;
class RecordsBox;
class ReportSheets;
class TutorialWindow;
class TutorialStrip;
class SummaryTutorialStrip;
class HelpWindow;
class RecordsView;
class BudgetSheet;
class GraphWindow;
class PasswordWindow;
class SummaryWindow;
class DesktopTools;
class EditHistory;
class Prompter;
class QAction;
class QMdiArea;
class QMenu;
class ThemeMenu;
class Toolbar;
class StatementImporter;

// The main frame: holds every other window, owns the program-wide state, shows the
// first windows and saves what is open at the end, lays out the child windows on every
// resize and carries the menus and the toolbar. The program's run (app/ProgramRun) makes
// it once the data folder is locked and recovered.
class MainFrame : public QMainWindow
{
    Q_OBJECT
public:
    MainFrame(const DataFolder &folder, Prompter &prompter, Clock &clock, QWidget *parent = nullptr);
    ~MainFrame() override;

    // Resets the state, shows the date, reads the password line and the get-started
    // switch, and shows the first windows.
    void startUp();

    // Places the child windows and the toolbar for the frame's current size.
    void layoutChildren();

    // The end-of-program steps; safe to call more than once.
    void endProgram();

    AppState &state() { return m_state; }
    const DataFolder &folder() const { return m_folder; }
    Prompter &prompter() { return m_prompter; }
    Clock &clock() { return m_clock; }
    QMdiArea *area() const { return m_area; }
    Toolbar *toolbar() const { return m_toolbar; }
    DesktopTools &desktopTools() { return *m_tools; }

    // The child window (the widget inside its sub-window), or null when it is not open.
    QWidget *childWindow(WindowId id) const;
    // Closes the child windows that are open; closing destroys them.
    void closeChildren(const WindowIds &ids);

    // Budget planning's names, budgets, figures and period, shown by the budget sheet,
    // the allowance panel and the income sheet.
    PlanningModel &planningModel() { return m_planning; }

    // The budget sheet and the allowance panel: created and loaded on first use, kept
    // for the whole run.
    BudgetSheet *budgetSheet();
    AllowancePanel *allowancePanel();
    // The income sheet when it is open, or null.
    IncomeSheet *incomeSheet() const;
    // Opens the income sheet (or brings it forward) and places it.
    IncomeSheet *openIncomeSheet();

    // The expense sheet when it is loaded (it stays loaded, out of sight, after a
    // close), or null; openExpenseSheet loads it on first use.
    ExpenseSheet *expenseSheet() const;
    ExpenseSheet *openExpenseSheet();
    // Whether the expense sheet shows a category (and is not closed out of sight).
    bool expenseSheetOpen() const;

    // The summary when it is open, or null; openSummary opens it (or brings it forward)
    // in place of the budget sheet and the allowance panel. The graph likewise.
    SummaryWindow *summaryWindow() const;
    SummaryWindow *openSummary();
    GraphWindow *graphWindow() const;
    GraphWindow *openGraph(double leftTwips);

    // The password window when it is open, or null; opening it checks the password at
    // start and on a re-lock, and sets or removes one from the File menu.
    PasswordWindow *passwordWindow() const;
    PasswordWindow *openPasswordWindow();
    void lockProgram();               // start-up and a click on the background
    void openPasswordFromMenu();      // File > Password

    // The records-directory box on the budget sheet and the Records view.
    RecordsBox *recordsBox();
    void saveRecordsFromMenu();       // File > Save Records
    void showOrExitRecords();         // the toolbar's Show Records / Exit Records
    void enterRecordsView(const RecordsView &view);
    void exitRecordsView();

    // The help window when it is open, or null; openHelp makes a new one (the old one
    // closes first), contextHelp opens what F1 and the toolbar's help button choose.
    HelpWindow *helpWindow() const;
    HelpWindow *openHelp();
    void contextHelp(bool fromFastKey);

    // The guided tutorial: its window, its strips and the get-started dialog.
    TutorialWindow *tutorialWindow() const;
    void startTutorial();
    void showGetStarted();

    // The print selection panel on the budget sheet (File > Print).
    PrintPanel *printPanel();
    // Where File > Print sends its documents: as the machine is set up unless told
    // otherwise (a test names a PDF file).
    void setPrintDestination(const PrintDestination &destination) { m_printDestination = destination; }

    // Frame size in twips as the layout rules see it.
    double frameWidthTwips() const;
    double frameHeightTwips() const;

    // File > Import Statement...; the file dialog picks the statement unless a test
    // put its own picker.
    void importStatement();
    // View > Charts (F7): the charts of the period, or of the Records shown.
    ChartWindow *openCharts();
    ChartWindow *chartWindow() const;
    void setStatementPicker(std::function<QString(const QString &folder)> picker);
    StatementImporter *statementImporter() const { return m_importer.get(); }

    // Planning > Repeating Items...: the list of repeating expense items.
    void openRepeatingItems();

    // The undo history of the data folder, with Edit > Undo and Edit > Redo. A history
    // file missing at start is said only when the folder held data before this start.
    UndoHistory &undoHistory() { return m_history; }
    void setHistoryExpected(bool expected) { m_historyExpected = expected; }

    // Menu commands.
    void startCalculatorFromMenu();  // F5
    void openNotesFromMenu();        // F4
    void copySelection();
    void showUninstallNotice();
    void showAbout();

    // The View menu and the zoom the windows are drawn at, in percent.
    const ViewMenu &viewMenu() const { return m_menus.view; }
    ThemeMenu &themeMenu() const { return *m_themeMenu; }
    int zoomPercent() const;

signals:
    // The expense sheet stored a month or opened the next one: the running totals or the
    // latest month in the files changed.
    void periodChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireMenus();
    // Edit > Undo and Redo: when they apply, and every window shown anew from the files
    // an undo or redo wrote back.
    void wireHistory();
    bool historyAllowed() const;
    void showRestoredFiles();
    void wireImportItem();
    void wireRepeatingItems();
    void wireChartsItem();
    void startCalculator();
    bool openNotes(); // false when no editor started (the user was told)
    void backgroundClicked();
    void hideEditBoxes();
    void expenseVisitEnded(bool byClose);
    void raiseHelp();
    void focusHelp();
    void placeExpenseSheet(int category);
    void createPlanningWindows();
    const PlanningModel &loadedPlanning(); // once the budget sheet has loaded it
    void switchPane(); // F6: between the toolbar and the active window
    TutorialStrip *showTutorialStrip();
    SummaryTutorialStrip *showSummaryStrip();
    void summaryInTutorial(); // the toolbar's Summary while the tutorial waits for it
    // What the summary, the graph and the income sheet ask of the frame.
    SummaryWindow::FrameSide summarySide();
    ReportSheets reportSheets(); // the print run's and CSV export's income, summary and graph
    void summaryClosed();
    // The File, Edit, Planning and Help menus and the toolbar's picture buttons.
    void setMenusAndPicturesEnabled(bool on);
    void setRecordsGridColour(ColourRole role);
    // The zoom: the View menu, the step that fits the frame's screen, a user's choice
    // (kept in the data folder; no value is fit to screen), and redrawing at a step.
    void wireViewMenu();
    int fittedZoom() const;
    void chooseZoom(ZoomFile::Choice choice);
    void applyZoom(int percent);

    DataFolder m_folder;
    Prompter &m_prompter;
    Clock &m_clock;
    AppState m_state;
    PlanningModel m_planning;
    UndoHistory m_history;
    EditHistory *m_editHistory = nullptr;
    bool m_historyExpected = false;
    Toolbar *m_toolbar;
    ThemeMenu *m_themeMenu = nullptr;
    QMdiArea *m_area;
    DesktopTools *m_tools;
    bool m_ended = false;
    std::unique_ptr<CategoryClick> m_categoryClick;
    BudgetSheet *m_budget = nullptr;
    RecordsBox *m_recordsBox = nullptr;
    PrintPanel *m_printPanel = nullptr;
    FrameMenus m_menus;    // the menu bar, built once
    PrintDestination m_printDestination = PrintDestination::asConfigured();
    TutorialController m_tutorial{m_state}; // the tutorial's step
    LockCurtain m_curtain; // drawn while the program is locked
    AllowancePanel *m_filler = nullptr;
    std::unique_ptr<StatementImporter> m_importer;
    std::function<QString(const QString &folder)> m_statementPicker;
    double m_zoomBefore; // the zoom before this frame set its own, given back at its end
};
