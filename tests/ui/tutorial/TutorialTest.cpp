/*
 * Drives a TutorialWindow, shown inside a QMdiArea, through its pages, its Start Over and the ways
 * of ending it, and checks what it asks of the rest of the program. Fixture builds the window with
 * a FrameSide whose callbacks append a name to calls, record the window sets to close, or flip a
 * flag, so a test can compare the exact order of requests. FakeAllowance holds the allowance
 * panel's three texts as plain strings. The hand-offs other windows make are played by Fixture
 * methods that report to the shared TutorialController, and walkTo chains Next clicks with those
 * hand-offs to reach a given step. The data folder is snapshotted after setup, so a test can show
 * the tutorial changed no stored byte.
 */
#include "AccessibleTree.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include "core/help/HelpFiles.h"
#include "core/store/Amount.h"
#include "ui/kit/PanelButton.h"
#include "ui/kit/AllowanceDisplay.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Twips.h"
#include "ui/tutorial/TutorialStrip.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/tutorial/TutorialController.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

// Registers TutorialStep with the meta-type system, which QTest::addColumn and QFETCH need to
// carry it as a data column.
Q_DECLARE_METATYPE(TutorialStep)

namespace {

// Used both for the area's height and for the frameHeight callback, so start() can work out the
// expected top position from the same number the window reads.
constexpr double kFrameHeight = 9000; // twips

// The allowance panel's three amounts as the panel keeps them: the unassigned budget
// follows every change.
class FakeAllowance : public AllowanceDisplay
{
public:
    QString allowanceText() const override { return allowance; }
    QString assignedText() const override { return assigned; }
    QString unassignedText() const override { return unassigned; }
    // Each setter recomputes the unassigned text, so a test reading three() right after a change
    // sees the new difference.
    void setAllowanceText(const QString &text) override { allowance = text; refresh(); }
    void setAssignedText(const QString &text) override { assigned = text; refresh(); }
    // The tests check periodButtons after start and end; the panel-enabled request is accepted and
    // dropped.
    void setPeriodButtonsEnabled(bool on) override { periodButtons = on; }
    void setPanelEnabled(bool) override {}
    // Unassigned is allowance minus assigned, rendered with two decimals: 2500.00 and 1800.00 give
    // 700.00, the figure end() expects after the names are loaded back.
    void refresh() { unassigned = formatAmount(parseAmount(allowance) - parseAmount(assigned), AmountForm::TwoDecimals); }
    QStringList three() const { return {allowance, assigned, unassigned}; }

    // Public so the fixture and tests can set them directly; writing them that way skips
    // refresh(), which must then be called by hand, as the constructor and
    // endPutsBackTheSavedTexts do.
    QString allowance, assigned, unassigned;
    // Starts true, so a false reading after start proves the tutorial switched the period buttons
    // off.
    bool periodButtons = true;
};


// section(…, 0, 0) keeps everything before the first newline, or the whole text when there is
// none; the tests use it to name the page on show by its heading line.
QString firstLine(const QTextEdit *view)
{
    return view->toPlainText().section(QLatin1Char('\n'), 0, 0);
}

// A tutorial in an area of its own. The frame side records what was asked, in order,
// and makes the tutorial strip as the frame does; the other windows' hand-offs are played
// by the test.
struct Fixture
{
    // Only after the files and panel are set up is the snapshot taken and the window built, so
    // anything the tutorial writes shows up as a difference.
    Fixture()
    {
        area.resize(Twips::toPx(16000), Twips::toPx(kFrameHeight));
        area.show();
        // The tutorial pages are read from the help folder inside the temporary data folder;
        // missingPage deletes one of them to see the error text.
        HelpFiles::ensureFiles(data.folder);
        data.put(QStringLiteral("Entries/12exp.dat"), "scrambled names\r\n");
        data.put(QStringLiteral("Entries/18exp.dat"), QByteArray(35 * 25, ' '));
        data.put(QStringLiteral("Entries/17exp.dat"), "income\r\n");
        panel.allowance = QStringLiteral("2500.00");
        panel.assigned = QStringLiteral("1800.00");
        panel.refresh();
        // Taken after every file is written, so unchanged() compares against exactly the setup
        // state.
        before = StoredBytes::snapshot(data.folder.root());

        TutorialWindow::FrameSide side;
        side.closeWindows = [this](const WindowIds &ids) {
            calls << QStringLiteral("close");
            closed << ids;
            // Closing the strip's frame is how the strip disappears here; startOver flushes
            // deferred deletes and then expects the QPointer strip to be null.
            if (ids.contains(WindowId::TutPic) && strip)
                ChildWindow::frameOf(strip)->close();
        };
        side.saveCategoryNames = [this] { calls << QStringLiteral("saveNames"); };
        side.loadCategoryNames = [this] {
            calls << QStringLiteral("loadNames");
            panel.setAllowanceText(QStringLiteral("2500.00")); // what the settings file holds
            panel.setAssignedText(QStringLiteral("1800.00"));
        };
        // Returns the same FakeAllowance the tests read, so what the window writes to the panel is
        // what three() reports.
        side.allowance = [this]() -> AllowanceDisplay & { return panel; };
        side.setMonthlyIncomeEnabled = [this](bool on) { monthlyIncome = on; };
        side.setMenusEnabled = [this](bool on) {
            calls << (on ? QStringLiteral("menusOn") : QStringLiteral("menusOff"));
            menus = on;
        };
        side.setHelpMenuTitle = [this](const QString &title) { helpTitle = title; };
        side.blankBudgetSheet = [this] { calls << QStringLiteral("blankSheet"); };
        side.restoreBudgetSheet = [this] { calls << QStringLiteral("restoreSheet"); };
        side.showSheets = [this] { calls << QStringLiteral("showSheets"); };
        // makeStrip returns early when a strip exists, so repeated showStrip requests keep a
        // single strip.
        side.showStrip = [this] { makeStrip(); };
        // Both strip callbacks dereference strip without a check, so they assume showStrip has
        // already made it.
        side.setStripEnabled = [this](bool on) { strip->setEnabled(on); };
        side.setStripCategoryEnabled = [this](bool on) { strip->Command1->setEnabled(on); };
        side.enableExpenseSheet = [this] { calls << QStringLiteral("expenseOn"); };
        side.setSummaryButtonEnabled = [this](bool on) { summaryButton = on; };
        side.showSummaryAccumulated = [this] { calls << QStringLiteral("accumulated"); };
        side.disableSummaryWindow = [this] { calls << QStringLiteral("summaryOff"); };
        side.parkExpenseSheet = [this] { calls << QStringLiteral("parkExpense"); };
        side.raiseFrame = [this] { calls << QStringLiteral("raiseFrame"); };
        side.frameHeight = [] { return kFrameHeight; };
        // Kept so endPutsBackTheSavedTexts can build a second window from the same callbacks with
        // one of them replaced.
        frameSide = side;
        window = new TutorialWindow(state, data.folder, side, controller);
        ChildWindow::add(&area, window, ChildWindow::Border::Tool);
        // Counts ended signals; end() expects exactly one, whichever way the tutorial was closed.
        QObject::connect(window, &TutorialWindow::ended, [this] { ++ended; });
    }

    void makeStrip()
    {
        if (strip)
            return;
        TutorialStrip::FrameSide side;
        side.allowance = [this]() -> AllowanceDisplay & { return panel; };
        side.openExpenseDemo = [this] { calls << QStringLiteral("expenseDemo"); };
        // Strip reports go to the same controller the fixture's hand-off helpers report to.
        side.reportDone = [this](TutorialSteps::Report report) { controller.report(report); };
        strip = new TutorialStrip(state, side);
        ChildWindow::add(&area, strip, ChildWindow::Border::None);
        ChildWindow::show(strip);
    }

    // The caption lives on the frame ChildWindow puts around the window, not on the window widget.
    QString caption() const { return ChildWindow::frameOf(window)->windowTitle(); }
    bool nextOn() const { return window->cmdNext->isEnabled(); }
    bool unchanged() const { return StoredBytes::snapshot(data.folder.root()) == before; }

    // The hand-offs of the other windows as they happen in the program.
    void incomeClosed()
    {
        // The allowance is changed before the report, so the budget page shows 3240.00; with
        // 200.00 assigned the unassigned text becomes 3040.00.
        panel.setAllowanceText(QStringLiteral("3240.00"));
        controller.report(TutorialSteps::Report::IncomeClosed);
    }
    void budgetTyped()
    {
        // The box sits under a cover picture, so the cover is double-clicked first; although 55.5
        // is typed, walkThroughAllPages expects 200.00 as the assigned figure afterwards.
        QTest::mouseDClick(strip->Picture1, Qt::LeftButton);
        QTest::mouseDClick(strip->Text1, Qt::LeftButton);
        QTest::keyClicks(strip->Text1, QStringLiteral("55.5"));
        QTest::keyClick(strip->Text1, Qt::Key_Return);
    }
    void expenseClosed()
    {
        // The strip is told first, then the controller; walkThroughAllPages checks the budget
        // box's colour went back to light yellow after this.
        strip->expenseClosed();
        controller.report(TutorialSteps::Report::ExpenseClosed);
    }
    void summaryOpened()
    {
        controller.report(TutorialSteps::Report::SummaryOpened);
        window->enableNext(); // by the summary strip's "March only"
    }
    void graphOpened() { controller.report(TutorialSteps::Report::GraphShown); }
    // Started, and walked on to the step.
    void walkTo(TutorialStep step)
    {
        // Each hand-off follows the Next click that opens its page; for example
        // walkTo(ExpenseShown) makes four Next clicks and four hand-offs and stops before the
        // summary page.
        window->start();
        // The comparison uses the enumerators' integer values, so it relies on TutorialStep being
        // declared in the order the pages are walked.
        const auto upTo = [step](TutorialStep s) { return int(step) >= int(s); };
        if (upTo(TutorialStep::IncomeShown)) { QTest::mouseClick(window->cmdNext, Qt::LeftButton); incomeClosed(); }
        if (upTo(TutorialStep::BudgetShown)) { QTest::mouseClick(window->cmdNext, Qt::LeftButton); budgetTyped(); }
        // The expense demonstration is started by clicking the strip's category button.
        if (upTo(TutorialStep::ExpenseOpened)) { QTest::mouseClick(window->cmdNext, Qt::LeftButton); strip->Command1->click(); }
        if (upTo(TutorialStep::ExpenseShown)) { QTest::mouseClick(window->cmdNext, Qt::LeftButton); expenseClosed(); }
        if (upTo(TutorialStep::SummaryShown)) { QTest::mouseClick(window->cmdNext, Qt::LeftButton); summaryOpened(); }
        if (upTo(TutorialStep::GraphShown)) { QTest::mouseClick(window->cmdNext, Qt::LeftButton); graphOpened(); }
    }

    TempDataFolder data;
    AppState state;
    TutorialController controller{state};
    // Members are destroyed in reverse order, so the area, and with it the window, goes before the
    // panel, controller, state and data folder the window was given.
    TutorialWindow::FrameSide frameSide; // as the frame hands it over
    FakeAllowance panel;
    QMdiArea area;
    // A QPointer becomes null when its widget is deleted, which end() and startOver rely on to see
    // the window or strip gone.
    QPointer<TutorialWindow> window;
    QPointer<TutorialStrip> strip;
    // Each stored file's contents, as captured once setup finished.
    QMap<QString, QByteArray> before;
    QStringList calls;
    QList<WindowIds> closed;
    // All start true, so a false reading proves the tutorial switched them off, and a true one
    // after end proves they came back.
    bool monthlyIncome = true, menus = true, summaryButton = true;
    // The start clears the Help menu title and end() expects exactly this text restored.
    QString helpTitle = QStringLiteral("&Help");
    int ended = 0;
};

} // namespace

class TutorialTest : public QObject
{
    Q_OBJECT

private slots:
    // The start hides the user's figures and locks the program around the tutorial; unsaved
    // names are saved before the sheet is blanked.
    void start_data()
    {
        // 1 means the category names have unsaved changes, which should add a saveNames request
        // between close and menusOff.
        QTest::addColumn<int>("namesDirty");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("names saved first") << 1 << QStringList{"close", "saveNames", "menusOff", "blankSheet"};
        QTest::newRow("nothing to save") << 0 << QStringList{"close", "menusOff", "blankSheet"};
    }
    void start()
    {
        QFETCH(int, namesDirty);
        Fixture f;
        f.state.namesDirty = namesDirty;
        f.window->start();

        QTEST(f.calls, "calls");
        QCOMPARE(f.closed.first(), (WindowIds{WindowId::help, WindowId::Expense, WindowId::sum, WindowId::Retire,
                                              WindowId::password, WindowId::graph, WindowId::Income}));
        // Start alone moves the step from Off to AwaitingIncome; Next clicks never move it
        // further.
        QCOMPARE(f.state.tutorialStep, TutorialStep::AwaitingIncome);
        QCOMPARE(f.caption(), QStringLiteral(" QV-Tutorial"));
        QCOMPARE(firstLine(f.window->RTB1), QStringLiteral("Quorvale Tutorial"));
        QVERIFY(f.nextOn());
        QVERIFY(!f.window->cmdBack->isEnabled());
        QVERIFY(!f.monthlyIncome);
        QVERIFY(!f.menus);
        QCOMPARE(f.helpTitle, QString());
        // The panel is zeroed on show while the user's figures are kept aside, as the next two
        // checks show.
        QCOMPARE(f.panel.three(), (QStringList{"0.00", "0.00", "0.00"}));
        QVERIFY(!f.panel.periodButtons);
        QCOMPARE(f.window->savedAllowance(), QStringLiteral("2500.00"));
        QCOMPARE(f.window->savedAssigned(), QStringLiteral("1800.00"));
        // Left 300; top 1600 + (frame height - window height) * 0.18.
        QWidget *frame = ChildWindow::frameOf(f.window);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->x(), Twips::toPx(300));
        // For a window 4000 twips high the expected top is 1600 + (9000 − 4000) × 0.18 = 2500
        // twips, converted to pixels.
        QCOMPARE(frame->y(), Twips::toPx(1600 + (kFrameHeight - Twips::fromPx(frame->height())) * 0.18));
    }

    // The whole road: every page with its caption, "Next >>" off until each demonstration
    // is done, the strip's two demonstrations, and the figures they show.
    void walkThroughAllPages()
    {
        Fixture f;
        f.window->start();

        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - Allowance"));
        QCOMPARE(firstLine(f.window->RTB1), QStringLiteral("Allowance"));
        QVERIFY(!f.nextOn());
        QVERIFY(f.window->cmdBack->isEnabled());
        // The Allowance page turns monthly income back on so the income demonstration can be
        // opened.
        QVERIFY(f.monthlyIncome);
        QCOMPARE(f.state.tutorialStep, TutorialStep::AwaitingIncome); // Next never moves the step
        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);         // off: nothing happens
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - Allowance"));
        f.incomeClosed();
        QVERIFY(f.nextOn());

        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - Budgets"));
        QCOMPARE(firstLine(f.window->RTB1), QStringLiteral("Budgets"));
        QVERIFY(!f.nextOn());
        QVERIFY(f.strip && ChildWindow::isShown(f.strip));
        QVERIFY(!f.strip->Command1->isEnabled());
        QVERIFY(f.strip->Picture1->isVisible());
        QVERIFY(!f.strip->Text2->isVisible());
        f.budgetTyped();
        QVERIFY(!f.strip->Picture1->isVisible());
        QCOMPARE(f.state.tutorialStep, TutorialStep::BudgetShown);
        // 3240.00 from the income hand-off minus the 200.00 the strip assigned leaves 3040.00.
        QCOMPARE(f.panel.three(), (QStringList{"3240.00", "200.00", "3040.00"}));
        QVERIFY(f.strip->Text2->isVisible());
        QCOMPARE(f.strip->Text2->text(), QStringLiteral("200.00"));
        QVERIFY(f.nextOn());
        // A second Enter shows nothing new.
        f.panel.setAssignedText(QStringLiteral("7.00"));
        QTest::keyClick(f.strip->Text1, Qt::Key_Return);
        QCOMPARE(f.panel.assigned, QStringLiteral("7.00"));
        f.panel.setAssignedText(QStringLiteral("200.00"));

        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - Expenses"));
        QVERIFY(!f.nextOn());
        QVERIFY(f.strip->Command1->isEnabled());
        // Hovering the category button brings up Picture2; clicking its label starts the
        // demonstration.
        QTest::mouseMove(f.strip->Command1);
        QVERIFY(f.strip->Picture2->isVisible());
        QCOMPARE(f.strip->Label2->text(), QStringLiteral(" 1"));
        QTest::mouseClick(f.strip->Label2, Qt::LeftButton);
        QCOMPARE(f.state.tutorialStep, TutorialStep::ExpenseOpened);
        QCOMPARE(f.calls.last(), QStringLiteral("expenseDemo"));
        QVERIFY(f.nextOn());
        QVERIFY(!f.strip->Picture2->isVisible());
        QCOMPARE(f.strip->Label1->x(), Twips::toPx(300));
        // The budget box turns purple while the expense demonstration runs.
        QCOMPARE(f.strip->Text2->palette().color(QPalette::Window), QColor(0x80, 0x00, 0x80));

        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - Expenses (continued)"));
        QVERIFY(!f.nextOn());
        QVERIFY(!f.strip->isEnabled());
        QCOMPARE(f.calls.last(), QStringLiteral("expenseOn"));
        f.expenseClosed();
        QCOMPARE(f.strip->Text2->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE0));
        QVERIFY(f.nextOn());

        // Cleared first so the next check proves the Summary page itself turned the button on.
        f.summaryButton = false;
        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - Summary"));
        QVERIFY(!f.nextOn());
        QVERIFY(f.summaryButton);
        f.summaryOpened();

        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - Summary (continued)"));
        QVERIFY(!f.nextOn());
        QVERIFY(!f.summaryButton);
        QCOMPARE(f.calls.last(), QStringLiteral("accumulated"));
        f.graphOpened();

        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - File Handling"));
        QCOMPARE(firstLine(f.window->RTB1), QStringLiteral("File Handling"));
        QVERIFY(!f.nextOn());
        QCOMPARE(f.calls.last(), QStringLiteral("summaryOff"));
        QCOMPARE(f.state.tutorialStep, TutorialStep::GraphShown);
        // The whole walk, demonstrations included, left every stored byte as it was.
        QVERIFY(f.unchanged());
    }

    // Before its step the strip does nothing: Enter before the income demonstration, the
    // category button before the budget.
    void stripWaitsForItsStep()
    {
        Fixture f;
        f.window->start();
        // The strip normally appears only on the budget page, so it is made by hand here while the
        // step is still AwaitingIncome.
        f.makeStrip();
        QTest::keyClick(f.strip->Text1, Qt::Key_Return);
        QCOMPARE(f.state.tutorialStep, TutorialStep::AwaitingIncome);
        QCOMPARE(f.panel.assigned, QStringLiteral("0.00"));
        // Enabled by hand so the click reaches the strip; the step and the calls must still show
        // nothing happened.
        f.strip->Command1->setEnabled(true);
        f.strip->Command1->click();
        QCOMPARE(f.state.tutorialStep, TutorialStep::AwaitingIncome);
        QVERIFY(!f.calls.contains(QStringLiteral("expenseDemo")));
    }

    // "<< Start Over" from any step: page 1 with its own caption, the demonstration
    // windows closed, the panel at 0.00, step 1.
    void startOver_data()
    {
        QTest::addColumn<TutorialStep>("from");
        // The row names count the page shown after the extra Next click below, not the step
        // itself.
        QTest::newRow("page 3") << TutorialStep::IncomeShown;
        QTest::newRow("step 5") << TutorialStep::ExpenseShown;
        QTest::newRow("page 8") << TutorialStep::GraphShown;
    }
    void startOver()
    {
        QFETCH(TutorialStep, from);
        Fixture f;
        f.walkTo(from);
        // One more Next click moves onto the page that follows the step's hand-off.
        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        // Cleared so the checks below see only what Start Over asked for.
        f.calls.clear();
        f.closed.clear();

        QTest::mouseClick(f.window->cmdBack, Qt::LeftButton);
        // The strip's frame is closed through a deferred delete, so posted deletions are run
        // before the QPointer is tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(f.state.tutorialStep, TutorialStep::AwaitingIncome);
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial"));
        QCOMPARE(firstLine(f.window->RTB1), QStringLiteral("Quorvale Tutorial"));
        QVERIFY(f.nextOn());
        QVERIFY(!f.window->cmdBack->isEnabled());
        QVERIFY(!f.monthlyIncome);
        // The fixture starts summaryButton true and the "page 3" row never reaches the Summary
        // page, so this holds only because Start Over turns it off.
        QVERIFY(!f.summaryButton);
        QCOMPARE(f.closed, (QList<WindowIds>{{WindowId::Expense, WindowId::sum, WindowId::graph, WindowId::Income,
                                              WindowId::TutPic, WindowId::TutPic2}}));
        QVERIFY(f.calls.contains(QStringLiteral("showSheets")));
        QVERIFY(!f.strip);
        QCOMPARE(f.panel.three(), (QStringList{"0.00", "0.00", "0.00"}));
        QCOMPARE(ChildWindow::frameOf(f.window)->x(), Twips::toPx(300));
        // And the road starts again from page 1.
        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - Allowance"));
    }

    // Cancel, Esc (also in the page view) and the close box end the tutorial from any
    // step: the user's figures, menus and sheet come back, the state is cleared, and not
    // one byte of the data folder changed.
    void end_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<TutorialStep>("at");
        QTest::newRow("cancel on page 1") << "cancel" << TutorialStep::AwaitingIncome;
        QTest::newRow("cancel in the expense demonstration") << "cancel" << TutorialStep::ExpenseOpened;
        QTest::newRow("esc on page 8") << "esc" << TutorialStep::GraphShown;
        QTest::newRow("esc in the page view") << "escView" << TutorialStep::BudgetShown;
        QTest::newRow("close box at step 5") << "closeBox" << TutorialStep::ExpenseShown;
    }
    void end()
    {
        QFETCH(QString, how);
        QFETCH(TutorialStep, at);
        Fixture f;
        // Set to non-zero so the checks below prove the end of the tutorial resets them to 0.
        f.state.currentMonth = 2;
        f.state.currentCategory = 1;
        f.state.incomeFromAllowance = 1;
        f.state.summaryOpen = 1;
        f.walkTo(at);
        // Cleared so the exact request list below covers only the end.
        f.calls.clear();
        f.closed.clear();

        if (how == QLatin1String("cancel"))
            QTest::mouseClick(f.window->cmdCancel, Qt::LeftButton);
        else if (how == QLatin1String("esc"))
            QTest::keyClick(f.window->cmdBack, Qt::Key_Escape);
        else if (how == QLatin1String("escView"))
            QTest::keyClick(f.window->RTB1, Qt::Key_Escape);
        else
            ChildWindow::frameOf(f.window)->close();
        // The window goes through a deferred delete, so posted deletions are run before checking
        // the QPointer is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!f.window);
        QCOMPARE(f.ended, 1);
        QCOMPARE(f.closed.first(),
                 (WindowIds{WindowId::Income, WindowId::TutPic, WindowId::sum, WindowId::graph, WindowId::TutPic2}));
        QCOMPARE(f.calls, (QStringList{"close", "parkExpense", "showSheets", "menusOn", "loadNames", "restoreSheet",
                                       "raiseFrame"}));
        // These are the texts loadNames writes back, and 2500.00 − 1800.00 gives the 700.00
        // unassigned.
        QCOMPARE(f.panel.three(), (QStringList{"2500.00", "1800.00", "700.00"}));
        QVERIFY(f.panel.periodButtons);
        QVERIFY(f.monthlyIncome);
        QVERIFY(f.menus);
        QCOMPARE(f.helpTitle, QStringLiteral("&Help"));
        QCOMPARE(f.state.tutorialStep, TutorialStep::Off);
        QCOMPARE(f.state.currentMonth, 0);
        QCOMPARE(f.state.currentCategory, 0);
        QCOMPARE(f.state.incomeFromAllowance, 0);
        QCOMPARE(f.state.summaryOpen, 0);
        QVERIFY(f.unchanged());
    }

    // The figures put back are the ones saved at the start, before the files are read
    // again; with nothing assigned the period buttons stay off.
    void endPutsBackTheSavedTexts()
    {
        Fixture f;
        f.panel.allowance = QStringLiteral("900.00");
        f.panel.assigned = QStringLiteral("0.00");
        f.panel.refresh();
        // A second window with its own state and controller, sharing only the fixture's panel and
        // data folder.
        TutorialWindow::FrameSide side = f.frameSide;
        // With nothing read back, any figures on the panel after cancel can only come from what
        // the window kept at start.
        side.loadCategoryNames = [] {}; // a frame that reads nothing back
        AppState state;
        TutorialController controller(state);
        QMdiArea area;
        auto *window = new TutorialWindow(state, f.data.folder, side, controller);
        ChildWindow::add(&area, window, ChildWindow::Border::Tool);
        window->start();
        // Moves the shared panel's allowance to 3240.00 (its report goes to the fixture's
        // controller, not this window's), so the check shows cancel restores the kept 900.00
        // rather than keeping the current text.
        f.incomeClosed();
        window->cancel();
        QCOMPARE(f.panel.three(), (QStringList{"900.00", "0.00", "900.00"}));
        // The kept assigned text is 0.00, so the period buttons stay off after the end.
        QVERIFY(!f.panel.periodButtons);
    }

    // The panel under the mouse is inset; the window's face raises all three again.
    void hoverBevels()
    {
        Fixture f;
        f.window->start();
        QTest::mouseMove(f.window->cmdCancel);
        QCOMPARE(f.window->cmdCancel->bevel(), PanelButton::Inset);
        QCOMPARE(f.window->cmdNext->bevel(), PanelButton::Raised);
        QTest::mouseMove(f.window->cmdNext);
        QCOMPARE(f.window->cmdNext->bevel(), PanelButton::Inset);
        QCOMPARE(f.window->cmdCancel->bevel(), PanelButton::Raised);
        // A point on the window's picture face, away from all three buttons.
        QTest::mouseMove(f.window->picTut, QPoint(2, 2));
        for (PanelButton *panel : {f.window->cmdNext, f.window->cmdCancel, f.window->cmdBack})
            QCOMPARE(panel->bevel(), PanelButton::Raised);
    }

    // A page file that is gone says so in the view instead of leaving it blank.
    void missingPage()
    {
        Fixture f;
        // The Allowance page's file, as the caption check below confirms.
        QFile::remove(f.data.folder.help(QStringLiteral("22expT2.rtf")));
        f.window->start();
        QTest::mouseClick(f.window->cmdNext, Qt::LeftButton);
        QCOMPARE(f.window->RTB1->toPlainText(), QStringLiteral("The tutorial page could not be read (Help/22expT2.rtf)."));
        QCOMPARE(f.caption(), QStringLiteral(" Tutorial - Allowance"));
    }

    // Screen readers: each control says what it does.
    void accessibleNames()
    {
        Fixture f;
        f.window->start();
        QCOMPARE(f.window->cmdNext->accessibleName(), QStringLiteral("Next tutorial page"));
        QCOMPARE(f.window->cmdCancel->accessibleName(), QStringLiteral("Cancel: end the tutorial"));
        QCOMPARE(f.window->cmdBack->accessibleName(), QStringLiteral("Start Over: start the tutorial over"));
        QCOMPARE(f.window->RTB1->accessibleName(), QStringLiteral("Tutorial page"));
        // Every control in the window must carry an accessible name.
        QCOMPARE(AccessibleTree::unnamedControls(f.window), QStringList());
        f.makeStrip();
        // The category button starts disabled before the expense step, so it is enabled for the
        // name check.
        f.strip->Command1->setEnabled(true);
        QCOMPARE(AccessibleTree::unnamedControls(f.strip), QStringList());
        QVERIFY(AccessibleTree::names(f.strip).contains(QStringLiteral("Category: Auto Fuel")));
        QCOMPARE(f.strip->Text2->accessibleName(), QStringLiteral("Budget per month: 200.00"));
        QCOMPARE(f.strip->Text1->accessibleName(), QStringLiteral("Budget per month of Auto Fuel"));
        // Tab reaches the budget box, which comes out from under its cover.
        QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f.strip->Text1, &tabbedIn);
        QVERIFY(!f.strip->Picture1->isVisible());
    }
};

// The class is declared in this .cpp, so the moc output for it is included at the end of the file.
QTEST_MAIN(TutorialTest)
#include "TutorialTest.moc"
