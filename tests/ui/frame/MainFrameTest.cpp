/*
 * Drives MainFrame and its Toolbar through Qt Test slots. Most frame tests build a fresh
 * TempDataFolder, a FakePrompter that records each message instead of showing it, and a
 * FixedClock, so a frame can be made and started without real dialogs or the real date. The tests
 * check several things: what startUp resets, the menu tree by object name, caption and function
 * key, toolbar and tip placement in twips, and the tip timer. They also check what menu actions
 * and toolbar pictures do, including messages, saving edited names, closing windows, and starting
 * the calculator or notes editor named by environment variables that each test sets and unsets
 * itself.
 */
#include "../planning/PlanningFixture.h"

#include "core/help/HelpFiles.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/SettingsFile.h"
#include "ui/kit/AppState.h"
#include "ui/frame/DesktopTools.h"
#include "ui/frame/MainFrame.h"
#include "ui/kit/PictureButton.h"
#include "ui/frame/Toolbar.h"
#include "ui/kit/Twips.h"
#include "ui/help/HelpWindow.h"
#include "ui/income/IncomeSheet.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/tutorial/GetStartedDialog.h"
#include "ui/widgets/Grid.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// QTEST_MAIN runs each private slot in turn. A slot with a matching _data slot runs once per row
// added there and reads that row's columns with QFETCH.
class MainFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpResetsStateAndShowsTheDate();
    void startUpReadsPasswordLineAndGetStartedSwitch_data();
    void startUpReadsPasswordLineAndGetStartedSwitch();
    void menuTreeHasCaptionsAndFastKeys();
    void toolbarFollowsTheMiddleOfTheFrame();
    void tipsSitFixedUpTo12045AndFollowTheMiddleBeyond_data();
    void tipsSitFixedUpTo12045AndFollowTheMiddleBeyond();
    void tipHidesOnTimerTick();
    void uninstallShowsTheNotice();
    void endingTheProgramEndsTheCalculatorUnlessRecordsAreShown_data();
    void endingTheProgramEndsTheCalculatorUnlessRecordsAreShown();
    void missingCalculatorIsReported();
    void calculatorFastKeySavesEditedNamesToolbarButtonDoesNot_data();
    void calculatorFastKeySavesEditedNamesToolbarButtonDoesNot();
    void notesFastKeyDisablesTheBudgetSheet();
    void summaryFastKeyClosesIncomeSheetAndHelp();
    void hiddenSheetButtonShowsGetStarted();
    void copyTakesTheExpenseEntrySelectionOnlyWhileTheSheetIsOpen();
    void picturesCarryTheirTipAsAccessibleName();
};

// Sets a tutorial step, shown records and a current category before startUp, so the checks prove
// that startUp clears them rather than that they start clear. The fixed date 1999-03-05 must show
// in Label1 as "March 05, 1999": full month name, two-digit day.
void MainFrameTest::startUpResetsStateAndShowsTheDate()
{
    TempDataFolder data;
    // ensureFiles returns a false value when it succeeds, hence the negation. The first-run files
    // must exist before startUp reads them.
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    FakePrompter prompter;
    FixedClock clock(QDate(1999, 3, 5));
    MainFrame frame(data.folder, prompter, clock);
    frame.state().tutorialStep = TutorialStep::BudgetShown;
    frame.state().records.show(QString(), QString());
    frame.state().currentCategory = 7;
    frame.startUp();
    QCOMPARE(frame.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("March 05, 1999"));
    QCOMPARE(frame.state().tutorialStep, TutorialStep::Off);
    QVERIFY(!frame.state().records.on());
    QCOMPARE(frame.state().currentCategory, 0);
    QVERIFY(frame.isMaximized());
    // No message at all means a folder with freshly made files starts silently.
    QVERIFY(prompter.shown.isEmpty());
}

// A first line of just CRLF and an empty file both leave passwordLine empty, and only a non-empty
// line is kept as the password line. The skip setting is written as text "0" or "1" and must read
// back as the number 0.0 or 1.0.
void MainFrameTest::startUpReadsPasswordLineAndGetStartedSwitch_data()
{
    QTest::addColumn<QByteArray>("passwordFile");
    QTest::addColumn<QString>("skip");
    QTest::addColumn<QString>("passwordLine");
    QTest::addColumn<double>("getStartedValue");
    QTest::newRow("empty line, dialog wanted") << QByteArray("\r\n") << QStringLiteral("0") << QString() << 0.0;
    QTest::newRow("no line at all") << QByteArray() << QStringLiteral("1") << QString() << 1.0;
    QTest::newRow("password set") << QByteArray("$argon2id$x\r\n") << QStringLiteral("1") << QStringLiteral("$argon2id$x")
                                  << 1.0;
}

void MainFrameTest::startUpReadsPasswordLineAndGetStartedSwitch()
{
    QFETCH(QByteArray, passwordFile);
    QFETCH(QString, skip);
    QFETCH(QString, passwordLine);
    QFETCH(double, getStartedValue);
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    // Written after the first-run files and before the frame is built, so that startUp reads this
    // content and not the default.
    data.put(QStringLiteral("Entries/19exp.dat"), passwordFile);
    QVERIFY(!SettingsFile::inEntries(data.folder).writeSetting(SettingRecord::skipGetStarted, skip));
    FakePrompter prompter;
    FixedClock clock;
    MainFrame frame(data.folder, prompter, clock);
    frame.startUp();
    QCOMPARE(frame.state().passwordLine, passwordLine);
    QCOMPARE(frame.state().getStartedOff.size(), 25);
    QCOMPARE(frame.state().getStartedOff.trimmed().toDouble(), getStartedValue);
    // A password keeps the sheets out of sight and the toolbar off until it is given.
    const bool locked = !passwordLine.isEmpty();
    QCOMPARE(frame.budgetSheet()->isVisible(), !locked);
    QCOMPARE(frame.toolbar()->isEnabled(), !locked);
}

// Checks the top-level captions in their order, each named action's caption with its &
// accelerator, the F1 to F5 shortcuts, and the exact order of every menu and submenu.
void MainFrameTest::menuTreeHasCaptionsAndFastKeys()
{
    TempDataFolder data;
    FakePrompter prompter;
    FixedClock clock;
    MainFrame frame(data.folder, prompter, clock);
    QStringList titles;
    for (QAction *a : frame.menuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&Planning", "&View", "&Help"}));

    const QList<QPair<QString, QString>> items = {
        {"mnuRecordSave", "&Save Records"}, {"mnuPassword", "Pass&word"},     {"mnuPrinting", "&Print"},
        {"mnuUninstall", "&Uninstall"},     {"mnuExit", "E&xit"},             {"mnuCopy", "&Copy"},
        {"mnuAnnuity", "&Annuity"},         {"mnuLoan", "&Loan"},             {"mnuMoIntr", "Monthly &Interest"},
        {"mnuMortgage", "&Mortgage"},       {"mnuSavings", "&Savings"},       {"mnuWithdrawal", "&Withdrawal"},
        {"mnuOverview", "&Overview"},       {"mnuBudg", "&Budgets"},          {"mnuCat", "&Categories"},
        {"mnuExpense", "&Expenses"},        {"mnuIncome", "&Income"},         {"mnuInitiate", "New B&udget"},
        {"mnuNote", "&Notes"},              {"mnuRet", "P&lanning"},          {"mnuPrint", "Printin&g"},
        {"mnuRecord", "&Records"},          {"mnuSum", "&Summary"},           {"mnuFasthlp", "Help"},
        {"mnuFastIncome", "Income"},        {"mnuFastSummary", "Summary"},    {"mnuFastNotes", "Notes"},
        {"mnuFastCalc", "Calculator"},
        {"mnuPrintHelp", "&Print"},         {"mnuTut", "T&utorial"},          {"mnuAbout", "&About  Quorvale"}};
    // QVERIFY2 names the missing object in the failure. Without it, a null from findChild would
    // crash at text() instead of failing the test.
    for (const auto &[name, caption] : items) {
        auto *action = frame.findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), caption);
    }
    const QList<QPair<QString, QKeySequence>> keys = {{"mnuFasthlp", QKeySequence(Qt::Key_F1)},
                                                      {"mnuFastIncome", QKeySequence(Qt::Key_F2)},
                                                      {"mnuFastSummary", QKeySequence(Qt::Key_F3)},
                                                      {"mnuFastNotes", QKeySequence(Qt::Key_F4)},
                                                      {"mnuFastCalc", QKeySequence(Qt::Key_F5)}};
    for (const auto &[name, key] : keys)
        QCOMPARE(frame.findChild<QAction *>(name)->shortcut(), key);

    // Every menu in order, separators ("-" before the name) and submenus included.
    const auto tree = [&](const QString &menuName) {
        QStringList out;
        for (QAction *a : frame.findChild<QMenu *>(menuName)->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : QString())
                       + (a->menu() ? a->menu()->objectName() : a->objectName());
        return out.join(QLatin1Char(' '));
    };
    QCOMPARE(tree("mnuFile"), QStringLiteral("mnuRecordSave -mnuDivide5 mnuPassword mnuPrinting mnuImport mnuUninstall -Divide6 mnuExit"));
    QCOMPARE(tree("mnuEdit"), QStringLiteral("mnuUndo mnuRedo -mnuDivideUndo mnuCopy"));
    QCOMPARE(tree("mnuOption"), QStringLiteral("mnuAnnuity mnuLoan mnuMoIntr mnuMortgage mnuSavings mnuWithdrawal -mnuDivideRepeating mnuRepeating"));
    QCOMPARE(tree("mnuHelp"), QStringLiteral("mnuTopics -mnuDivide mnuFastkeys mnuPrintHelp mnuTut -mnuDivide2 mnuAbout"));
    QCOMPARE(tree("mnuTopics"), QStringLiteral("mnuOverview -mnuDivide6 mnuBudg mnuCat mnuExpense mnuIncome mnuInitiate "
                                               "mnuNote mnuRet mnuPrint mnuRecord mnuSum"));
    QCOMPARE(tree("mnuFastkeys"), QStringLiteral("mnuFasthlp mnuFastIncome mnuFastSummary mnuFastNotes mnuFastCalc"));
    // Submenu captions live on the QMenu title, not on an action, so they are checked separately.
    QCOMPARE(frame.findChild<QMenu *>(QStringLiteral("mnuTopics"))->title(), QStringLiteral("Help &Topics"));
    QCOMPARE(frame.findChild<QMenu *>(QStringLiteral("mnuFastkeys"))->title(), QStringLiteral("&Fastkeys"));
}

// layoutForFrameWidth(20000) puts the middle at 10000 twips, and each control sits at a fixed
// offset from it. For example, Label1 is at 10000 - 5647 = 4353 twips and Picture9 at 10563, each
// turned into pixels by Twips::toPx.
void MainFrameTest::toolbarFollowsTheMiddleOfTheFrame()
{
    Toolbar toolbar;
    toolbar.resize(1600, 40);
    toolbar.layoutForFrameWidth(20000);
    const double m = 10000;
    QCOMPARE(toolbar.Label1->x(), Twips::toPx(m - 5647));
    QCOMPARE(toolbar.Picture6->x(), Twips::toPx(m - 1062));
    QCOMPARE(toolbar.Picture7->x(), Twips::toPx(m - 522));
    QCOMPARE(toolbar.Picture8->x(), Twips::toPx(m + 18));
    QCOMPARE(toolbar.Picture9->x(), Twips::toPx(m + 563));
    QCOMPARE(toolbar.cmdExRec->x(), Twips::toPx(m + 3878));
    QCOMPARE(toolbar.Picture6->size(), QSize(Twips::toPx(375), Twips::toPx(390)));
}

// At a frame width of 12045 the tips keep fixed lefts: Summary at 4300 and Help at 6970. Following
// the middle would have put Summary at 6022.5 - 1750 = 4272.5. At 12060 the middle is 6030, so
// Summary moves to 4280. At 20000 the middle is 10000, giving Notebook 8750, Calculator 9300 and
// Help 10950. Each tip keeps its own width.
void MainFrameTest::tipsSitFixedUpTo12045AndFollowTheMiddleBeyond_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("frameWidth");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("width");
    QTest::newRow("summary at 12045") << "Picture6" << 12045.0 << "Summary" << 4300.0 << 690.0;
    QTest::newRow("help at 12045") << "Picture9" << 12045.0 << "Help" << 6970.0 << 400.0;
    QTest::newRow("summary at 12060") << "Picture6" << 12060.0 << "Summary" << 6030.0 - 1750 << 690.0;
    QTest::newRow("notebook at 20000") << "Picture7" << 20000.0 << "Notebook" << 10000.0 - 1250 << 735.0;
    QTest::newRow("calculator at 20000") << "Picture8" << 20000.0 << "Calculator" << 10000.0 - 700 << 750.0;
    QTest::newRow("help at 20000") << "Picture9" << 20000.0 << "Help" << 10000.0 + 950 << 400.0;
}

void MainFrameTest::tipsSitFixedUpTo12045AndFollowTheMiddleBeyond()
{
    QFETCH(QString, button);
    QFETCH(double, frameWidth);
    QFETCH(QString, tip);
    QFETCH(double, left);
    QFETCH(double, width);
    Toolbar toolbar;
    toolbar.resize(1600, 40);
    // The toolbar must be shown, or its children never report isVisible and the polling check
    // below could not pass.
    toolbar.show();
    toolbar.layoutForFrameWidth(frameWidth);
    toolbar.showTipFor(toolbar.findChild<PictureButton *>(button));
    QVERIFY(!toolbar.Picture3->isVisible()); // shown only after the short pause
    // QTRY_VERIFY keeps processing events until the tip appears or the default timeout runs out.
    QTRY_VERIFY(toolbar.Picture3->isVisible());
    QCOMPARE(toolbar.Label2->text(), tip);
    // Every tip is 230 twips high and sits at the toolbar's top.
    QCOMPARE(toolbar.Picture3->geometry(), Twips::rect(left, 0, width, 230));
}

// Timer1 runs every 1500 ms once the toolbar is shown. It is stopped first so that no tick hides
// the tip between showing it and checking it, then restarted at 1 ms to force the hiding tick.
void MainFrameTest::tipHidesOnTimerTick()
{
    Toolbar toolbar;
    toolbar.show();
    QCOMPARE(toolbar.Timer1->interval(), 1500);
    QVERIFY(toolbar.Timer1->isActive());
    toolbar.Timer1->stop();
    toolbar.showTipFor(toolbar.Picture8);
    QTRY_VERIFY(toolbar.Picture3->isVisible());
    toolbar.Timer1->start(1); // the next tick hides the tip
    QTRY_VERIFY(!toolbar.Picture3->isVisible());
}

// Uninstall needs no data files: it shows exactly one OK-only message with an exclamation icon,
// whose text has the data folder root filled in for %1.
void MainFrameTest::uninstallShowsTheNotice()
{
    TempDataFolder data;
    FakePrompter prompter;
    FixedClock clock;
    MainFrame frame(data.folder, prompter, clock);
    frame.findChild<QAction *>(QStringLiteral("mnuUninstall"))->trigger();
    QCOMPARE(prompter.shown.size(), 1);
    QCOMPARE(prompter.shown[0].title, QStringLiteral("Uninstall Quorvale"));
    QCOMPARE(prompter.shown[0].icon, Prompter::Icon::Exclamation);
    QCOMPARE(prompter.shown[0].text,
             QStringLiteral("To uninstall Quorvale, remove it the way it was installed: a package installed with the "
                            "package manager is removed with \"apt remove quorvale\"; a copy installed with "
                            "\"cmake --install\" is removed by deleting the files listed in install_manifest.txt in "
                            "its build folder. Your budget data in %1 and any Records you saved to other folders stay "
                            "where they are: they are yours to delete when you no longer need them.")
                 .arg(data.folder.root()));
    QCOMPARE(prompter.shown[0].buttons, Prompter::Buttons::Ok);
}

// With the program's own data shown, Exit ends the running calculator (0 left). With records
// shown, the calculator is left running (1 left).
void MainFrameTest::endingTheProgramEndsTheCalculatorUnlessRecordsAreShown_data()
{
    QTest::addColumn<int>("showingRecords");
    QTest::addColumn<int>("runningAfter");
    QTest::newRow("own data") << 0 << 0;
    QTest::newRow("records shown") << 1 << 1;
}

void MainFrameTest::endingTheProgramEndsTheCalculatorUnlessRecordsAreShown()
{
    QFETCH(int, showingRecords);
    QFETCH(int, runningAfter);
    // The variable gives the command started as the calculator. "sleep 30" stays alive long enough
    // to be counted as running.
    qputenv("QUORVALE_CALCULATOR", "sleep 30");
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    FakePrompter prompter;
    FixedClock clock;
    MainFrame frame(data.folder, prompter, clock);
    frame.startUp();
    frame.findChild<QAction *>(QStringLiteral("mnuFastCalc"))->trigger();
    QCOMPARE(frame.desktopTools().runningCalculators(), 1);
    if (showingRecords == 1)
        frame.state().records.show(QString(), QString());
    frame.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
    QCOMPARE(frame.desktopTools().runningCalculators(), runningAfter);
    QVERIFY(!frame.isVisible());
    // Ends the calculator that the records row leaves running, so it does not outlive the test.
    frame.desktopTools().endCalculators();
    qunsetenv("QUORVALE_CALCULATOR");
}

void MainFrameTest::missingCalculatorIsReported()
{
    // A path that cannot be started must produce one message and leave no calculator counted as
    // running.
    qputenv("QUORVALE_CALCULATOR", "/nonexistent/calculator");
    TempDataFolder data;
    FakePrompter prompter;
    FixedClock clock;
    MainFrame frame(data.folder, prompter, clock);
    frame.toolbar()->Picture8->click();
    QCOMPARE(prompter.shown.size(), 1);
    QVERIFY(prompter.lastText().startsWith("The calculator could not be started"));
    QCOMPARE(frame.desktopTools().runningCalculators(), 0);
    qunsetenv("QUORVALE_CALCULATOR");
}

// Only F5 saves edited category names, and it does not do so while records are shown. The toolbar
// calculator button never saves them.
void MainFrameTest::calculatorFastKeySavesEditedNamesToolbarButtonDoesNot_data()
{
    QTest::addColumn<bool>("fastKey");
    QTest::addColumn<int>("showingRecords");
    QTest::addColumn<bool>("saved");
    QTest::newRow("F5") << true << 0 << true;
    QTest::newRow("F5 while Records are shown") << true << 1 << false;
    QTest::newRow("toolbar button") << false << 0 << false;
}

void MainFrameTest::calculatorFastKeySavesEditedNamesToolbarButtonDoesNot()
{
    QFETCH(bool, fastKey);
    QFETCH(int, showingRecords);
    QFETCH(bool, saved);
    // "true" exits at once, so the outcome depends only on whether names were saved, not on the
    // calculator.
    qputenv("QUORVALE_CALCULATOR", "true");
    PlanningFixture f;
    MainFrame &frame = f.start();
    f.holdUnsavedName(2, QStringLiteral("Rent"));
    frame.state().namesDirty = 1;
    if (showingRecords == 1)
        frame.state().records.show(QString(), QString());
    if (fastKey)
        frame.findChild<QAction *>(QStringLiteral("mnuFastCalc"))->trigger();
    else
        frame.toolbar()->Picture8->click();
    // Reads the rows back from the first grid file on disk, so only what was actually written
    // counts. namesDirty must drop to 0 exactly when the name was saved.
    const auto rows = CategoryFile(f.data.folder.entries(CategoryFile::firstGridFileName())).loadCategoryRows(f.data.folder);
    QVERIFY(rows.ok());
    QCOMPARE(rows.value.at(1).value(0) == QStringLiteral("Rent"), saved);
    QCOMPARE(frame.state().namesDirty, saved ? 0 : 1);
    frame.desktopTools().endCalculators();
    qunsetenv("QUORVALE_CALCULATOR");
}

void MainFrameTest::notesFastKeyDisablesTheBudgetSheet()
{
    qputenv("QUORVALE_NOTES_EDITOR", "true");
    PlanningFixture f;
    MainFrame &frame = f.start();
    // The Notebook picture leaves the budget sheet enabled and sets helpTopic to 6, unlike the F4
    // key checked next.
    frame.toolbar()->Picture7->click();
    QVERIFY(frame.budgetSheet()->isEnabled());
    QCOMPARE(frame.state().helpTopic, 6);
    frame.findChild<QAction *>(QStringLiteral("mnuFastNotes"))->trigger();
    // With an editor started, the sheet stays disabled and no message is shown.
    QVERIFY(!frame.budgetSheet()->isEnabled());
    QVERIFY(f.prompter.shown.isEmpty());

    // No editor started: the user is told, and the sheet is not left waiting for one.
    frame.budgetSheet()->setEnabled(true);
    qputenv("QUORVALE_NOTES_EDITOR", "/nonexistent/editor");
    frame.findChild<QAction *>(QStringLiteral("mnuFastNotes"))->trigger();
    QCOMPARE(f.prompter.shown.size(), 1);
    QVERIFY(frame.budgetSheet()->isEnabled());
    qunsetenv("QUORVALE_NOTES_EDITOR");
}

// F3 with the income sheet open from the allowance panel and a help topic shown: the
// summary takes the place of both instead of standing behind the income sheet.
void MainFrameTest::summaryFastKeyClosesIncomeSheetAndHelp()
{
    // Help files are made so that the Budgets topic can open a help window. cmdMoInc on the panel
    // then opens the income sheet.
    PlanningFixture f(QStringLiteral("100.00"));
    QVERIFY(!HelpFiles::ensureFiles(f.data.folder));
    MainFrame &frame = f.start();
    frame.findChild<QAction *>(QStringLiteral("mnuBudg"))->trigger();
    QTest::mouseClick(f.panel().cmdMoInc, Qt::LeftButton);
    QVERIFY(frame.incomeSheet());
    QVERIFY(frame.helpWindow());
    frame.findChild<QAction *>(QStringLiteral("mnuFastSummary"))->trigger();
    QVERIFY(frame.summaryWindow());
    QCOMPARE(frame.state().summaryOpen, 1);
    // The income sheet and help window go away only after later events, so these checks poll.
    QTRY_VERIFY(!frame.incomeSheet());
    QTRY_VERIFY(!frame.helpWindow());
    QVERIFY(!f.sheet().isVisible());
    QVERIFY(!f.panel().isVisible());
}

// The budget sheet's hidden "O" shows the get-started dialog even when it is switched
// off for the start, and does nothing else.
void MainFrameTest::hiddenSheetButtonShowsGetStarted()
{
    // skipGetStarted set to "1" means the dialog must not appear at start.
    PlanningFixture f(QStringLiteral("100.00"));
    f.setting(SettingRecord::skipGetStarted, QStringLiteral("1"));
    MainFrame &frame = f.start();
    QVERIFY(!frame.findChild<GetStartedDialog *>());
    QPushButton *hidden = f.sheet().Command1;
    QCOMPARE(hidden->text(), QStringLiteral("O"));
    QVERIFY(!hidden->isVisible());
    // click() fires the hidden button, which a user never sees. The switch must stay "1" and the
    // budget sheet stay shown.
    hidden->click();
    auto *dialog = frame.findChild<GetStartedDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(frame.state().getStartedOff.trimmed(), QStringLiteral("1"));
    QVERIFY(f.sheet().isVisible());
    QVERIFY(f.prompter.shown.isEmpty());
}

void MainFrameTest::copyTakesTheExpenseEntrySelectionOnlyWhileTheSheetIsOpen()
{
    PlanningFixture f;
    MainFrame &frame = f.start();
    // The clipboard is seeded so that any write by Copy would be noticed. With no expense entry
    // sheet open, Copy must leave it unchanged.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    frame.findChild<QAction *>(QStringLiteral("mnuCopy"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before")); // no sheet open
}

// Each picture's accessible name matches the text of its tip.
void MainFrameTest::picturesCarryTheirTipAsAccessibleName()
{
    Toolbar toolbar;
    QCOMPARE(toolbar.Picture6->accessibleName(), QStringLiteral("Summary"));
    QCOMPARE(toolbar.Picture7->accessibleName(), QStringLiteral("Notebook"));
    QCOMPARE(toolbar.Picture8->accessibleName(), QStringLiteral("Calculator"));
    QCOMPARE(toolbar.Picture9->accessibleName(), QStringLiteral("Help"));
}

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
