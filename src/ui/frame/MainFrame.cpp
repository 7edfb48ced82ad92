/*
 * Builds and runs the program's main window: a toolbar above a multi-document area whose child
 * windows are made on first use, found again by their object names and placed in twips by
 * FrameLayout. The constructor only builds widgets and connects toolbar buttons, menus and the F6
 * shortcut. startUp must follow it: it fits the frame to the screen, sets the zoom before any
 * child window exists, reads the password line and undo history, and then either shows the budget
 * sheet or locks. Shared state lives in m_state and the planning model m_planning, and child
 * windows reach back into the frame through FrameSide callback bundles. budgetSheet() is the gate
 * that creates the planning windows, so many accessors call it before they read m_planning;
 * endProgram runs once, at close, storing open work before it closes windows.
 */
#include "ui/frame/MainFrame.h"
#include "ui/import/StatementImporter.h"

#include "core/layout/FrameLayout.h"
#include "core/help/HelpTopics.h"
#include "core/import/ImportFiles.h"
#include "core/lock/PasswordFile.h"
#include "core/lock/PasswordHash.h"
#include "core/tutorial/GetStartedText.h"
#include "core/store/LineFile.h"
#include "core/store/SettingsFile.h"
#include "ui/calculators/CalculatorController.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/help/HelpManual.h"
#include "ui/help/HelpWindow.h"
#include "ui/income/IncomeSheet.h"
#include "ui/planning/CategoryClick.h"
#include "ui/planning/AllowancePanel.h"
#include "ui/lock/PasswordWindow.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/frame/About.h"
#include "ui/printing/PrintPanel.h"
#include "ui/printing/ReportSheets.h"
#include "ui/records/RecordsBox.h"
#include "ui/summary/GraphWindow.h"
#include "ui/tutorial/TutorialStrip.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/frame/ThemeMenu.h"
#include "ui/kit/CaptionFit.h"
#include "ui/kit/Theme.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Clock.h"
#include "ui/frame/DesktopTools.h"
#include "ui/frame/FrameStyle.h"
#include "ui/kit/PictureButton.h"
#include "ui/kit/Prompter.h"
#include "ui/frame/Toolbar.h"
#include "ui/frame/ToolbarIcons.h"
#include "ui/kit/Twips.h"
#include "ui/widgets/Grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Initial frame size in twips. The constructor converts it to pixels at the zoom then in force,
// and frameWidthTwips/frameHeightTwips convert the real size back for layout.
constexpr double kDesignWidth = 11910;
constexpr double kDesignHeight = 8115;
} // namespace

// m_zoomBefore captures the global zoom before startUp changes it, so the destructor can restore
// it. Nothing is shown here; startUp must be called afterwards to size, show and fill the frame.
MainFrame::MainFrame(const DataFolder &folder, Prompter &prompter, Clock &clock, QWidget *parent)
    : QMainWindow(parent), m_folder(folder), m_prompter(prompter), m_clock(clock), m_planning(folder), m_history(folder), m_menus(this),
      m_zoomBefore(Twips::zoom())
{
    setObjectName(QStringLiteral("MDIbudget"));
    setWindowTitle(QStringLiteral("Quorvale"));
    setWindowIcon(QIcon(ToolbarIcons::program(64)));
    resize(Twips::toPx(kDesignWidth), Twips::toPx(kDesignHeight));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    // Zero margins and spacing make the toolbar and the window area meet edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolbar = new Toolbar(central);
    m_area = new QMdiArea(central);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setAccessibleName(QStringLiteral("Budget windows"));
    m_area->setBackground(Theme::colour(ColourRole::Face));
    // Presses that land on the area's empty viewport reach eventFilter through this filter, which
    // treats them as background clicks.
    m_area->viewport()->installEventFilter(this);
    layout->addWidget(m_toolbar);
    // A stretch of 1 gives the area all the height the toolbar does not need.
    layout->addWidget(m_area, 1);
    setCentralWidget(central);

    // DesktopTools is used below to start the calculator and the notes editor, and to end
    // calculators at exit.
    m_tools = new DesktopTools(this);

    connect(m_toolbar, &Toolbar::backgroundClicked, this, &MainFrame::hideEditBoxes);
    connect(m_toolbar->Picture7, &QAbstractButton::clicked, this, [this] {
        hideEditBoxes();
        // The help topic is set before openNotes runs.
        m_state.helpTopic = 6;
        openNotes();
    });
    connect(m_toolbar->Picture6, &QAbstractButton::clicked, this, [this] { openSummary(); });
    connect(m_toolbar->Picture9, &QAbstractButton::clicked, this, [this] {
        hideEditBoxes();
        contextHelp(false);
    });
    connect(m_toolbar->cmdExRec, &QPushButton::clicked, this, &MainFrame::showOrExitRecords);
    connect(m_toolbar->Picture8, &QAbstractButton::clicked, this, [this] {
        hideEditBoxes();
        startCalculator();
    });

    // Captions grow where their text needs more room than the design gave it.
    qApp->installEventFilter(new CaptionFit(this));

    // m_menus was built in the initialiser list, so its items already exist when these functions
    // connect them.
    wireMenus();
    wireViewMenu();
    wireImportItem();
    wireRepeatingItems();
    wireHistory();
    wireChartsItem();

    // F6 moves the keyboard between the toolbar and the active window, as on other
    // desktop programs with panes; Ctrl+Tab moves between the windows themselves.
    auto *pane = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(pane, &QShortcut::activated, this, &MainFrame::switchPane);
}

// From the toolbar, focus moves to the first tab-focusable widget inside the active child window,
// or inside the first child window when none is active. From anywhere else it moves to the first
// of Picture6, Picture7, Picture8, Picture9 and cmdExRec that is visible, enabled and takes Tab
// focus. When no such widget exists, focus stays where it is.
void MainFrame::switchPane()
{
    QWidget *focus = QApplication::focusWidget();
    const auto takesTab = [](QWidget *w) {
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    if (focus && m_toolbar->isAncestorOf(focus)) {
        QMdiSubWindow *sub = m_area->activeSubWindow();
        if (!sub && !m_area->subWindowList().isEmpty())
            sub = m_area->subWindowList().first();
        if (!sub || !sub->widget())
            return;
        // The focus chain is circular, so the walk stops when it comes back to the child's own
        // widget; isAncestorOf skips widgets of other windows that the chain passes through.
        for (QWidget *w = sub->widget()->nextInFocusChain(); w && w != sub->widget(); w = w->nextInFocusChain())
            if (sub->widget()->isAncestorOf(w) && takesTab(w)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        return;
    }
    for (QWidget *w : {static_cast<QWidget *>(m_toolbar->Picture6), static_cast<QWidget *>(m_toolbar->Picture7),
                       static_cast<QWidget *>(m_toolbar->Picture8), static_cast<QWidget *>(m_toolbar->Picture9),
                       static_cast<QWidget *>(m_toolbar->cmdExRec)})
        if (takesTab(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

// Puts back the zoom that was in force before construction, undoing applyZoom from startUp for
// anything that runs after the frame.
MainFrame::~MainFrame()
{
    Twips::setZoom(m_zoomBefore);
}

// Called once after construction. The zoom must be set before budgetSheet() makes the first child
// window, and layoutChildren runs last so it places every window made here.
void MainFrame::startUp()
{
    // Centre on the screen, then maximise. Without a window manager to honour the
    // maximised state, the frame still fills the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.left() + (avail.width() - width()) / 2, avail.top() + (avail.height() - height()) / 2);
        // setGeometry replaces the centred position with the whole available area.
        setGeometry(avail);
    }
    m_themeMenu->applyAtStart();
    showMaximized();
    // The user's zoom, or the largest that fits the screen, before any window is made.
    applyZoom(ZoomFile::read(m_folder).value_or(fittedZoom()));

    m_state.resetForStart();
    // The English locale keeps the month name in English whatever the system locale is, written as
    // full month name, two-digit day and four-digit year.
    m_toolbar->showTodaysDate(QLocale(QLocale::English).toString(m_clock.today(), QStringLiteral("MMMM dd, yyyy")));

    // A missing or empty password file means no password. One that cannot be read
    // still locks: whoever set a password keeps the program closed to others.
    const StoreResult<QString> passwordLine = PasswordFile(m_folder).storedLine();
    // A read failure gives "?", which is not empty, so the lock branch further down is taken.
    m_state.passwordLine = passwordLine.ok() ? passwordLine.value : QStringLiteral("?");
    // A first line that is no hash this program wrote can match no password: say so,
    // and how the lock is taken off, rather than leave a door that no key opens.
    if (!m_state.passwordLine.isEmpty() && !PasswordHash::isStoredHash(m_state.passwordLine.toLatin1()))
        m_prompter.tell(QStringLiteral("The password file %1 does not hold a password that Quorvale set, so no "
                                       "password can open the program. The file may be damaged. To take the lock "
                                       "off, empty the file's first line or delete the file; your budget files are "
                                       "not affected.")
                            .arg(PasswordFile(m_folder).path()),
                        Prompter::appTitle(), Prompter::Icon::Exclamation);
    // A damaged or lost undo history is said once; a new one begins.
    if (const QString said = m_history.load(m_historyExpected); !said.isEmpty())
        m_prompter.tell(said, Prompter::appTitle(), Prompter::Icon::Exclamation);
    m_state.getStartedOff = SettingsFile::inEntries(m_folder).readSetting(SettingRecord::skipGetStarted).value;
    budgetSheet(); // loaded at start, shown only when no password is asked
    // An empty line means no password: the sheet shows and the get-started window may follow.
    // Otherwise the sheet stays hidden and the program locks.
    if (m_state.passwordLine.isEmpty()) {
        m_budget->showBudgetSheet();
        if (GetStartedText::shownAtStart(m_state.getStartedOff))
            showGetStarted();
    } else {
        lockProgram();
    }
    // Runs last so every window created above gets its place.
    layoutChildren();
}

// frameGeometry includes the window manager's frame, so these give the outer size rather than the
// client area, in twips at the current zoom.
double MainFrame::frameWidthTwips() const
{
    return Twips::fromPx(frameGeometry().width());
}

double MainFrame::frameHeightTwips() const
{
    return Twips::fromPx(frameGeometry().height());
}

// A window is moved only when it exists and FrameLayout returns a place for it. A place that lacks
// left or top keeps that coordinate where the window already stands. tutorialHeight is filled only
// while a tutorial window exists; otherwise Input keeps its own default.
void MainFrame::layoutChildren()
{
    FrameLayout::Input in;
    in.width = frameWidthTwips();
    in.height = frameHeightTwips();
    in.incomeFromAllowance = m_state.incomeFromAllowance;
    in.tutorialStep = int(m_state.tutorialStep);
    in.currentCategory = m_state.currentCategory;
    in.helpOpen = m_state.helpOpen;
    in.summaryOpen = m_state.summaryOpen;
    in.summaryWidth = SummaryWindow::WidthTwips;
    in.summaryHeight = SummaryWindow::HeightTwips;
    if (TutorialWindow *tutorial = tutorialWindow())
        in.tutorialHeight = Twips::fromPx(ChildWindow::frameOf(tutorial)->height());
    const FrameLayout::Result at = FrameLayout::layout(in);
    auto apply = [](QWidget *window, const std::optional<FrameLayout::Place> &place) {
        if (!window || !place)
            return;
        ChildWindow::place(window, place->left.value_or(ChildWindow::leftTwips(window)),
                           place->top.value_or(ChildWindow::topTwips(window)));
    };
    apply(incomeSheet(), at.income);
    // The allowance panel is created together with the budget sheet, so it is placed only when the
    // sheet exists.
    if (m_budget) {
        apply(m_budget, at.budget);
        apply(m_filler, at.allowancePanel);
    }
    // The toolbar rearranges itself on every layout pass, using the frame width in twips.
    m_toolbar->layoutForFrameWidth(in.width);
    apply(expenseSheet(), at.expense);
    apply(summaryWindow(), at.summary);
    apply(tutorialWindow(), at.tutorial);
    apply(childWindow(WindowId::TutPic), at.tutorialStrip);
    apply(childWindow(WindowId::TutPic2), at.summaryStrip);
    // Help places itself through its own method, and only while helpOpen is 1.
    if (m_state.helpOpen == 1)
        if (HelpWindow *window = helpWindow())
            window->applyPlacement();
}

namespace {
// The object name each window carries: the frame's registry of its child windows.
QString objectNameOf(WindowId id)
{
    // These strings are the keys childWindow matches against, so a window found by id must carry
    // exactly this object name.
    switch (id) {
    case WindowId::budget: return QStringLiteral("budget");
    case WindowId::Filler: return QStringLiteral("Filler");
    case WindowId::Income: return QStringLiteral("Income");
    case WindowId::Expense: return QStringLiteral("Expense");
    case WindowId::Retire: return QStringLiteral("Retire");
    case WindowId::sum: return QStringLiteral("sum");
    case WindowId::graph: return QStringLiteral("graph");
    case WindowId::help: return QStringLiteral("help");
    case WindowId::password: return QStringLiteral("password");
    case WindowId::Tutorial: return QStringLiteral("Tutorial");
    case WindowId::TutPic: return QStringLiteral("TutPic");
    case WindowId::TutPic2: return QStringLiteral("TutPic2");
    case WindowId::getstarted: return QStringLiteral("getstarted");
    case WindowId::charts: return QStringLiteral("charts");
    }
    // Reached only for a value outside the enumerators listed above.
    return QString();
}
} // namespace

// Scans the area's subwindows in order and returns the first hosted widget whose object name
// matches. It returns null when no such window has been made.
QWidget *MainFrame::childWindow(WindowId id) const
{
    const QString name = objectNameOf(id);
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name)
            return sub->widget();
    return nullptr;
}

// Ids with no open window are skipped. The subwindow frame around each window is closed, not just
// the widget, so the window's own close handling runs; for the income sheet that writes its file.
void MainFrame::closeChildren(const WindowIds &ids)
{
    for (WindowId id : ids)
        if (QWidget *window = childWindow(id))
            ChildWindow::frameOf(window)->close();
}

// The base class handles the resize first, then the child windows are placed again for the new
// frame size.
void MainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layoutChildren();
}

// m_ended makes this run once, so a close event after an earlier call does nothing more. Category
// names are saved only outside records view and the tutorial, and the open expense month is stored
// only outside the tutorial. Both happen before any window closes.
void MainFrame::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_budget && !m_state.records.on() && m_state.tutorialStep == TutorialStep::Off)
        m_budget->saveCategoryNames();
    const bool inTutorial = m_state.tutorialStep != TutorialStep::Off;
    if (ExpenseSheet *expense = expenseSheet(); expense && !inTutorial)
        expense->storingClose(); // stores an open latest month
    // The tutorial's end only reads the files back: the user's data stays as it was.
    closeChildren({WindowId::Tutorial});
    // The income sheet's close writes the income file, so nothing typed there is lost.
    if (PasswordWindow *lock = passwordWindow())
        lock->closeAtExit();
    closeChildren({WindowId::Income, WindowId::Retire, WindowId::help});
    // Nothing here may stop the program from closing; each step is best effort.
    if (!m_state.records.on())
        m_tools->endCalculators();
}

// The close is always accepted, whatever endProgram managed to store.
void MainFrame::closeEvent(QCloseEvent *event)
{
    endProgram();
    event->accept();
}

// Returns the base class's result, so the press is not swallowed and still reaches the viewport.
bool MainFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area->viewport() && event->type() == QEvent::MouseButtonPress)
        backgroundClicked();
    return QMainWindow::eventFilter(watched, event);
}

// While m_state.passwordLine is not empty, every click on the empty background locks the program
// again after hiding the edit boxes.
void MainFrame::backgroundClicked()
{
    hideEditBoxes();
    if (!m_state.passwordLine.isEmpty())
        lockProgram(); // a password was set when the program started: it locks again
}

void MainFrame::hideEditBoxes()
{
    if (m_budget)
        m_budget->hideEditBoxes();
}

// The first call creates the allowance panel, the budget sheet and the category-click handler;
// every later call returns the same sheet.
BudgetSheet *MainFrame::budgetSheet()
{
    if (!m_budget)
        createPlanningWindows();
    return m_budget;
}

// Order matters here. The panel is made first because the sheet takes a reference to it,
// sheetLoaded runs only once the sheet is in the area, and CategoryClick comes last because it
// takes the sheet. The lambdas capture this and run later, from those objects.
void MainFrame::createPlanningWindows()
{
    const auto close = [this](const WindowIds &ids) { closeChildren(ids); };

    AllowancePanel::FrameSide panelSide;
    panelSide.hideEditBoxes = [this] { hideEditBoxes(); };
    panelSide.highlightOff = [this] {
        if (m_budget)
            m_budget->highlightOff();
    };
    // Opens or reuses the income sheet and puts focus on its close button.
    panelSide.openIncomeSheet = [this] { openIncomeSheet()->cmdClose->setFocus(); };
    panelSide.closeWindows = close;
    panelSide.raiseHelp = [this] { raiseHelp(); };
    // Dereferences m_budget, so it may only run once the sheet below has been assigned.
    panelSide.emptyBudgets = [this] { m_budget->emptyBudgets(); };
    panelSide.setSummaryEnabled = [this](bool on) { m_toolbar->Picture6->setEnabled(on); };
    m_filler = new AllowancePanel(m_state, m_prompter, m_planning, panelSide);
    ChildWindow::add(m_area, m_filler, ChildWindow::Border::None);

    BudgetSheet::FrameSide sheetSide;
    sheetSide.closeWindows = close;
    sheetSide.raiseHelp = [this] { raiseHelp(); };
    sheetSide.focusHelp = [this] { focusHelp(); };
    sheetSide.setTutorialItemEnabled = [this](bool on) { m_menus.help.mnuTut->setEnabled(on); };
    sheetSide.enableSummary = [this] {
        m_toolbar->Picture6->setEnabled(true);
        m_menus.help.mnuFastSummary->setEnabled(true);
    };
    sheetSide.enableFileAndPlanningMenus = [this] {
        FrameMenus::setEnabled(m_menus.planning.mnuOption, true);
        FrameMenus::setEnabled(m_menus.file.mnuFile, true);
    };
    sheetSide.showPanel = [this] { ChildWindow::show(m_filler); };
    sheetSide.showGetStarted = [this] { showGetStarted(); };
    sheetSide.exitRecordsView = [this] { exitRecordsView(); };
    sheetSide.hideRecordsBox = [this] {
        if (m_recordsBox)
            m_recordsBox->hide();
    };
    m_budget = new BudgetSheet(m_state, m_folder, m_prompter, m_planning, *m_filler, sheetSide);
    ChildWindow::add(m_area, m_budget, ChildWindow::Border::None);
    m_filler->sheetLoaded();

    CategoryClick::FrameSide clickSide;
    clickSide.closeWindows = close;
    clickSide.setTutorialItemEnabled = [this](bool on) { m_menus.help.mnuTut->setEnabled(on); };
    clickSide.setFileMenuEnabled = [this](bool on) { m_menus.setFileItemsBesideExitEnabled(on); };
    clickSide.setPlanningMenuEnabled = [this](bool on) { FrameMenus::setEnabled(m_menus.planning.mnuOption, on); };
    clickSide.setToolbarButtonsEnabled = [this](bool on) {
        for (PictureButton *button : {m_toolbar->Picture6, m_toolbar->Picture7, m_toolbar->Picture8})
            button->setEnabled(on);
    };
    clickSide.setSummaryButtonEnabled = [this](bool on) { m_toolbar->Picture6->setEnabled(on); };
    clickSide.showExpenseMonth = [this](int month) { openExpenseSheet()->showExpenseMonth(month); };
    clickSide.showEntryHint = [this] { openExpenseSheet()->showEntryHint(); };
    clickSide.placeExpenseSheet = [this](int category) { placeExpenseSheet(category); };
    clickSide.showExpenseSheet = [this] {
        ExpenseSheet *expense = openExpenseSheet();
        ChildWindow::show(expense);
        expense->setEnabled(true);
        expense->setFocus();
    };
    m_categoryClick = std::make_unique<CategoryClick>(m_state, m_prompter, m_clock, m_planning, *m_budget, clickSide);
    // The sheet's category button number n is passed straight to CategoryClick.
    connect(m_budget, &BudgetSheet::categoryButtonClicked, this, [this](int n) { m_categoryClick->categoryButtonClick(n); });
}

// For example, a sheet whose left edge is at 300 twips places the expense sheet from the real
// frame width. At 100 twips the fixed width 12045 is used instead. At exactly 220 neither branch
// runs, and the expense sheet stays where it is.
void MainFrame::placeExpenseSheet(int category)
{
    // Beside the category's grid; while the sheet stands at the frame's left edge the
    // expense sheet keeps its design place there.
    ExpenseSheet *expense = openExpenseSheet();
    const double budgetLeft = ChildWindow::leftTwips(m_budget);
    const double top = FrameLayout::expenseTop(frameHeightTwips());
    if (budgetLeft > 220)
        ChildWindow::place(expense, FrameLayout::expenseLeft(frameWidthTwips(), category), top);
    else if (budgetLeft < 220)
        ChildWindow::place(expense, FrameLayout::expenseLeft(12045, category), top);
}

// Does nothing unless helpOpen is 1 and a help window exists; focusHelp below follows the same
// rule.
void MainFrame::raiseHelp()
{
    if (m_state.helpOpen == 1)
        if (QWidget *help = childWindow(WindowId::help))
            ChildWindow::raise(help);
}

void MainFrame::focusHelp()
{
    if (m_state.helpOpen == 1)
        if (QWidget *help = childWindow(WindowId::help))
            help->setFocus();
}

// The budgetSheet call makes sure the planning windows exist before the model is handed out.
const PlanningModel &MainFrame::loadedPlanning()
{
    budgetSheet();
    return m_planning;
}

AllowancePanel *MainFrame::allowancePanel()
{
    budgetSheet();
    return m_filler;
}

IncomeSheet *MainFrame::incomeSheet() const
{
    return qobject_cast<IncomeSheet *>(childWindow(WindowId::Income));
}

// The first call creates the sheet, connects its tutorial signal, and puts it at 8230/800 before
// showing it. It then moves the sheet to the place incomeFromPanel gives for the frame size,
// dereferencing both coordinates, so that place must carry left and top. An open help window moves
// to the left edge and keeps its top. Every call ends by showing the sheet.
IncomeSheet *MainFrame::openIncomeSheet()
{
    IncomeSheet *income = incomeSheet();
    if (!income) {
        income = new IncomeSheet(m_state, m_folder, m_prompter, m_clock, m_planning);
        connect(income, &IncomeSheet::tutorialIncomeClosed, this, [this] {
            allowancePanel()->showTutorialIncome();
            m_tutorial.report(TutorialSteps::Report::IncomeClosed);
        });
        ChildWindow::add(m_area, income, ChildWindow::Border::None);
        ChildWindow::place(income, 8230, 800);
        ChildWindow::show(income);
        const FrameLayout::Place at = FrameLayout::incomeFromPanel(frameWidthTwips(), frameHeightTwips());
        ChildWindow::place(income, *at.left, *at.top);
        if (QWidget *help = childWindow(WindowId::help))
            ChildWindow::place(help, 0, ChildWindow::topTwips(help));
    }
    ChildWindow::show(income);
    return income;
}

// The menus' items, built once by FrameMenus, wired to the frame's commands.
void MainFrame::wireMenus()
{
    const FrameMenus::FileMenu &file = m_menus.file;
    connect(file.mnuFile, &QMenu::aboutToShow, this, &MainFrame::hideEditBoxes);
    connect(file.mnuRecordSave, &QAction::triggered, this, &MainFrame::saveRecordsFromMenu);
    connect(file.mnuPassword, &QAction::triggered, this, &MainFrame::openPasswordFromMenu);
    connect(file.mnuPrinting, &QAction::triggered, this, [this] {
        hideEditBoxes();
        printPanel()->open();
    });
    connect(file.mnuUninstall, &QAction::triggered, this, &MainFrame::showUninstallNotice);
    connect(file.mnuExit, &QAction::triggered, this, &QWidget::close);

    connect(m_menus.edit.mnuEdit, &QMenu::aboutToShow, this, &MainFrame::hideEditBoxes);
    connect(m_menus.edit.mnuCopy, &QAction::triggered, this, &MainFrame::copySelection);

    const FrameMenus::HelpMenu &help = m_menus.help;
    // Each topic action opens help on its own topic number, which the lambda captures by value.
    for (const auto &[item, topic] : help.topics)
        connect(item, &QAction::triggered, this, [this, number = topic] { openHelp()->showShort(number); });
    // Opening the income sheet this way also closes help.
    connect(help.mnuFastIncome, &QAction::triggered, this, [this] {
        openIncomeSheet();
        closeChildren({WindowId::help});
    });
    connect(help.mnuFastSummary, &QAction::triggered, this, [this] {
        // While the expense sheet is open its month is being worked on: F3 does nothing.
        if (expenseSheetOpen())
            return;
        openSummary();
        // The income sheet opened from the allowance panel would stand over the summary.
        closeChildren({WindowId::Income, WindowId::help});
    });
    connect(help.mnuFastNotes, &QAction::triggered, this, &MainFrame::openNotesFromMenu);
    connect(help.mnuFastCalc, &QAction::triggered, this, &MainFrame::startCalculatorFromMenu);
    connect(help.mnuHelp, &QMenu::aboutToShow, this, &MainFrame::hideEditBoxes);
    connect(help.mnuFasthlp, &QAction::triggered, this, [this] { contextHelp(true); });
    connect(help.mnuPrintHelp, &QAction::triggered, this, [this] { HelpManual::print(m_folder, m_prompter); });
    connect(help.mnuTut, &QAction::triggered, this, &MainFrame::startTutorial);
    connect(help.mnuAbout, &QAction::triggered, this, &MainFrame::showAbout);

    // The Planning menu: the calculator dialog (ui/calculators), whose monthly figure can
    // become a category's budget through the planning model.
    UseAsBudget::FrameSide budgetSide;
    // budgetSheet() creates the sheet if needed before it is told which category got a budget and
    // whether that budget is above zero.
    budgetSide.budgetApplied = [this](int category, bool aboveZero) {
        budgetSheet()->budgetConfirmed(category, aboveZero);
    };
    // The controller is parented to the frame, so Qt deletes it with the frame. Its model getter
    // goes through budgetSheet() so the model is loaded before first use.
    auto *calculators = new CalculatorController(
        m_state, m_prompter, m_clock, m_area,
        [this]() -> PlanningModel & {
            budgetSheet(); // the sheet loads the model once
            return m_planning;
        },
        budgetSide, this);
    // Each time the Planning menu opens, the controller is told first, then edit boxes hide and
    // help closes.
    connect(m_menus.planning.mnuOption, &QMenu::aboutToShow, this, [this, calculators] {
        calculators->planningMenuOpened();
        hideEditBoxes();
        closeChildren({WindowId::help});
    });
    // Calculator numbers start at 1: the action at index 0 calls open(1), the one at index 2 calls
    // open(3).
    for (int k = 0; k < m_menus.planning.calculators.size(); ++k)
        connect(m_menus.planning.calculators[k], &QAction::triggered, calculators,
                [calculators, k] { calculators->open(k + 1); });
    // The controller toggles the Tutorial item directly, without going through the frame.
    connect(calculators, &CalculatorController::tutorialItemEnabled, help.mnuTut, &QAction::setEnabled);
}

void MainFrame::startCalculator()
{
    // An empty string means the calculator started; anything else is shown as a warning.
    const QString problem = m_tools->startCalculator();
    if (!problem.isEmpty())
        m_prompter.tell(problem, Prompter::appTitle(), Prompter::Icon::Exclamation);
}

bool MainFrame::openNotes()
{
    // Returns true only when the notes editor started, that is when DesktopTools returned no
    // problem text.
    const QString problem = m_tools->openNotes(m_folder.entries(QStringLiteral("15exp.dat")));
    if (!problem.isEmpty())
        m_prompter.tell(problem, Prompter::appTitle(), Prompter::Icon::Exclamation);
    return problem.isEmpty();
}

void MainFrame::startCalculatorFromMenu()
{
    startCalculator();
    // After the calculator starts, category names are saved when namesDirty is 1 and records view
    // is off.
    if (m_budget && m_state.namesDirty == 1 && !m_state.records.on())
        m_budget->saveCategoryNames();
}

void MainFrame::openNotesFromMenu()
{
    // The sheet stays disabled until the summary, the expense sheet or help closes; when
    // no editor started there is nothing to wait for.
    if (openNotes() && m_budget)
        m_budget->setEnabled(false);
    closeChildren({WindowId::help});
}

// While helpOpen is 1, only help's selection is considered, even when no help window is found. A
// null selection leaves the clipboard alone, but an empty non-null one replaces it with empty
// text.
void MainFrame::copySelection()
{
    if (m_state.helpOpen == 1) {
        if (HelpWindow *window = helpWindow()) {
            const QString selected = window->selectedText();
            if (!selected.isNull())
                QGuiApplication::clipboard()->setText(selected);
        }
        return;
    }
    // The expense sheet stays loaded when closed; it is open while it shows a category.
    ExpenseSheet *expense = expenseSheet();
    // The expense sheet's selection is copied only while a category above 0 is current.
    if (expense && m_state.currentCategory > 0)
        QGuiApplication::clipboard()->setText(expense->selectedText());
}

ExpenseSheet *MainFrame::expenseSheet() const
{
    return qobject_cast<ExpenseSheet *>(childWindow(WindowId::Expense));
}

// Open means all four hold: the sheet exists, a category above 0 is current, the sheet is shown,
// and its left edge is beyond ExpenseSheet::OutOfSight. A sheet sitting exactly at OutOfSight
// counts as closed.
bool MainFrame::expenseSheetOpen() const
{
    // A closed expense sheet stays loaded, out of sight.
    ExpenseSheet *expense = expenseSheet();
    return expense && m_state.currentCategory > 0 && ChildWindow::isShown(expense)
           && ChildWindow::leftTwips(expense) > ExpenseSheet::OutOfSight;
}

// Returns the existing sheet if there is one. Otherwise it builds the callbacks, which read
// m_planning directly rather than through loadedPlanning.
ExpenseSheet *MainFrame::openExpenseSheet()
{
    if (ExpenseSheet *expense = expenseSheet())
        return expense;
    ExpenseSheet::FrameSide side;
    side.budgetText = [this](int category) { return m_planning.budgetText(category); };
    side.categoryName = [this](int category) { return m_planning.name(category); };
    side.periodChanged = [this] {
        m_planning.readPeriod();
        // The period is read again before the signal, so listeners that ask side.period or the
        // model already see the new value.
        emit periodChanged();
    };
    side.period = [this] { return m_planning.period(); };
    auto *expense = new ExpenseSheet(m_state, m_folder, m_prompter, m_clock, side);
    ChildWindow::add(m_area, expense, ChildWindow::Border::None);
    // The starting place depends on the current category: category 30 gives left 250, category 25
    // or below gives 4400, and the top is 810 in both cases. placeExpenseSheet can move it later.
    ChildWindow::place(expense, m_state.currentCategory > 25 ? 250 : 4400, 810);
    // The budget sheet stays disabled while editing goes on, until expenseVisitEnded turns it back
    // on.
    connect(expense, &ExpenseSheet::editingBegan, this, [this] {
        if (m_budget)
            m_budget->setEnabled(false);
    });
    connect(expense, &ExpenseSheet::visitEnded, this, &MainFrame::expenseVisitEnded);
    connect(expense, &ExpenseSheet::tutorialExpenseClosed, this, [this] {
        if (auto *strip = qobject_cast<TutorialStrip *>(childWindow(WindowId::TutPic)))
            strip->expenseClosed();
        m_tutorial.report(TutorialSteps::Report::ExpenseClosed);
        if (m_budget)
            m_budget->setEnabled(false);
    });
    connect(expense, &ExpenseSheet::tutorialExpenseUnloaded, this,
            [this] { m_tutorial.report(TutorialSteps::Report::ExpenseUnloaded); });
    return expense;
}

// Turns back on the budget sheet, the Picture6–8 buttons and the File items beside Exit. Only a
// visit that ended by closing the sheet also re-enables the Tutorial item and focuses the panel's
// cmdMoInc.
void MainFrame::expenseVisitEnded(bool byClose)
{
    if (m_budget) {
        m_budget->highlightOff();
        m_budget->setEnabled(true);
    }
    for (PictureButton *button : {m_toolbar->Picture6, m_toolbar->Picture7, m_toolbar->Picture8})
        button->setEnabled(true);
    m_menus.setFileItemsBesideExitEnabled(true);
    if (byClose) {
        m_menus.help.mnuTut->setEnabled(true);
        if (m_filler)
            m_filler->cmdMoInc->setFocus();
    }
}

SummaryWindow *MainFrame::summaryWindow() const
{
    return qobject_cast<SummaryWindow *>(childWindow(WindowId::sum));
}

GraphWindow *MainFrame::graphWindow() const
{
    return qobject_cast<GraphWindow *>(childWindow(WindowId::graph));
}

// An existing summary is just raised. Otherwise budgetSheet() ensures the planning windows exist,
// and summaryOpen is set to 1 before construction so the layout pass below reserves the summary's
// place.
SummaryWindow *MainFrame::openSummary()
{
    if (SummaryWindow *open = summaryWindow()) {
        ChildWindow::raise(open);
        return open;
    }
    budgetSheet();
    hideEditBoxes();
    m_state.summaryOpen = 1;
    auto *summary = new SummaryWindow(m_state, m_folder, m_prompter, m_clock, summarySide());
    ChildWindow::add(m_area, summary, ChildWindow::Border::Titled);
    // Once the summary reports it has opened, the budget sheet and the panel are hidden behind it.
    connect(summary, &SummaryWindow::opened, this, [this] {
        ChildWindow::hide(m_budget);
        ChildWindow::hide(m_filler);
    });
    connect(summary, &SummaryWindow::closed, this, &MainFrame::summaryClosed);
    connect(summary, &SummaryWindow::tutorialItemEnabled, this,
            [this](bool on) { m_menus.help.mnuTut->setEnabled(on); });
    // The old graph is closed before a new one opens at the left edge the summary asks for.
    connect(summary, &SummaryWindow::showGraph, this, [this](double left) {
        closeChildren({WindowId::graph});
        openGraph(left);
    });
    connect(summary, &SummaryWindow::closeGraph, this, [this] { closeChildren({WindowId::graph}); });
    connect(summary, &SummaryWindow::raiseHelp, this, &MainFrame::raiseHelp);
    connect(summary, &SummaryWindow::raiseTutorial, this, [this] {
        if (TutorialWindow *tutorial = tutorialWindow())
            tutorial->bringToFront();
    });
    connect(summary, &SummaryWindow::tutorialGraphShown, this, [this] { m_tutorial.report(TutorialSteps::Report::GraphShown); });
    ChildWindow::show(summary);
    // The tutorial step is checked after the summary is shown, so summaryInTutorial works on a
    // visible window.
    if (m_state.tutorialStep == TutorialStep::ExpenseShown)
        summaryInTutorial();
    layoutChildren();
    summary->setFocus();
    return summary;
}

// Graph and help close with the summary; the toolbar buttons and the budget sheet come back.
void MainFrame::summaryClosed()
{
    closeChildren({WindowId::graph, WindowId::help});
    for (PictureButton *button : {m_toolbar->Picture6, m_toolbar->Picture7, m_toolbar->Picture8})
        button->setEnabled(true);
    if (m_budget) {
        m_budget->setEnabled(true);
        m_budget->showBudgetSheet();
    }
}

// Each callback goes through loadedPlanning, so the model is loaded on first use even if no budget
// sheet was made yet. Names are saved only when namesDirty is 1.
SummaryWindow::FrameSide MainFrame::summarySide()
{
    SummaryWindow::FrameSide side;
    side.categoryName = [this](int category) { return loadedPlanning().name(category); };
    side.budgetText = [this](int category) { return loadedPlanning().budgetText(category); };
    side.nothingAssigned = [this] { return loadedPlanning().figures().assignedZero; };
    side.saveCategoryNames = [this] {
        if (m_state.namesDirty == 1)
            budgetSheet()->saveCategoryNames();
    };
    return side;
}

// Each call makes a new ReportSheets over the same state, folder and planning callbacks.
ReportSheets MainFrame::reportSheets()
{
    ReportSheets::FrameSide side;
    side.categoryName = [this](int category) { return loadedPlanning().name(category); };
    side.budgetText = [this](int category) { return loadedPlanning().budgetText(category); };
    side.nothingAssigned = [this] { return loadedPlanning().figures().assignedZero; };
    return ReportSheets(m_state, m_folder, m_prompter, m_clock, side);
}

// Built once. Its construction calls budgetSheet(), so the first use of printing creates the
// planning windows if they do not exist yet.
PrintPanel *MainFrame::printPanel()
{
    if (!m_printPanel) {
        PrintPanel::FrameSide side;
        side.closeWindows = [this](const WindowIds &ids) { closeChildren(ids); };
        side.setFileMenuEnabled = [this](bool on) { FrameMenus::setEnabled(m_menus.file.mnuFile, on); };
        // The income list, the summary and the graph are read from the files for the
        // run; no window is made for them.
        side.printIncome = [this](PrintJob &job) { return reportSheets().printIncome(job); };
        side.printSummary = [this](PrintJob &job, int column) { return reportSheets().printSummary(job, column); };
        side.printGraph = [this](PrintJob &job) { return reportSheets().printGraph(job); };
        side.printCharts = [this](PrintJob &job) { return reportSheets().printCharts(job); };
        side.chartSheet = [this] { return reportSheets().charts(); };
        side.incomeSheet = [this] { return reportSheets().income(); };
        side.summarySheet = [this] { return reportSheets().summary(); };
        side.graphSheet = [this] { return reportSheets().graph(); };
        side.categoryName = [this](int category) { return loadedPlanning().name(category); };
        side.budgetText = [this](int category) { return loadedPlanning().budgetText(category); };
        // Read when the panel asks, so later changes to m_printDestination are seen.
        side.printDestination = [this] { return m_printDestination; };
        m_printPanel = new PrintPanel(m_state, m_folder, m_prompter, m_clock, side, budgetSheet());
    }
    return m_printPanel;
}

// Signals are connected only when the graph is first created; openAt runs on every call, placing
// the graph at the given left edge.
GraphWindow *MainFrame::openGraph(double leftTwips)
{
    GraphWindow *chart = graphWindow();
    if (!chart) {
        chart = new GraphWindow(m_state, m_folder, m_prompter, m_clock);
        ChildWindow::add(m_area, chart, ChildWindow::Border::Titled);
        connect(chart, &GraphWindow::tutorialItemEnabled, this,
                [this](bool on) { m_menus.help.mnuTut->setEnabled(on); });
        connect(chart, &GraphWindow::raiseHelp, this, &MainFrame::raiseHelp);
        connect(chart, &GraphWindow::tutorialGraphShown, this,
                [this] { m_tutorial.report(TutorialSteps::Report::GraphShown); });
    }
    chart->openAt(leftTwips);
    return chart;
}

void MainFrame::showUninstallNotice()
{
    // The data folder is shown with the platform's own separators.
    m_prompter.tell(QStringLiteral("To uninstall Quorvale, remove it the way it was installed: a package installed "
                                   "with the package manager is removed with \"apt remove quorvale\"; a copy installed "
                                   "with \"cmake --install\" is removed by deleting the files listed in "
                                   "install_manifest.txt in its build folder. Your budget data in %1 and any Records "
                                   "you saved to other folders stay where they are: they are yours to delete when you "
                                   "no longer need them.")
                        .arg(QDir::toNativeSeparators(m_folder.root())),
                    QStringLiteral("Uninstall Quorvale"), Prompter::Icon::Exclamation);
}

void MainFrame::showAbout()
{
    // Modal. It is placed 4000 by 2000 twips from the frame's top-left corner, converted to pixels
    // at the current zoom.
    About box(this);
    box.move(mapToGlobal(QPoint(Twips::toPx(4000), Twips::toPx(2000))));
    box.exec();
}
