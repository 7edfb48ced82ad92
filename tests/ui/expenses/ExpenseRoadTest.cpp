/*
 * End-to-end tests that drive the whole program through the main frame that PlanningFixture
 * starts: categories are typed into the budget sheet's grids, a category button is clicked, and
 * the fake prompter's queued answers settle each question. Each test then reaches the expense
 * sheet the frame opens and checks four things: the widgets, the messages shown, the menu states,
 * and the fixed-width records read back through MonthlyBudgetFile, MonthExpenseFiles, SettingsFile
 * and CategoryFile. Order matters: the budgets must sum to the allowance before a category click
 * starts the period, and a month must be stored before F3 or the other File items react.
 */
#include "../planning/PlanningFixture.h"
#include "FaultyFileAccess.h"

#include "core/store/CategoryFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/planning/CategoryClick.h"
#include "ui/kit/ChildWindow.h"
#include "ui/summary/GraphWindow.h"
#include "ui/summary/SummaryWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Food with a budget of 3000 in row 1, its button clicked and the period started: the
// expense sheet of its month, or nullptr.
ExpenseSheet *openFoodMonth(PlanningFixture &f)
{
    // Row 1 of the left grid is category 1, whose records the later reads at (1, month) check; the
    // single Yes answers the initiation question.
    f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Food"), QStringLiteral("3000"));
    f.prompter.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
    return f.frame->expenseSheet();
}

// The first Return accepts the item and moves the box to the amount column; the second accepts the
// amount.
void typeExpense(ExpenseSheet *sheet, const QString &item, const QString &amount)
{
    QTest::keyClicks(sheet->Text1, item);
    QTest::keyClick(sheet->Text1, Qt::Key_Return);
    QTest::keyClicks(sheet->Text1, amount);
    QTest::keyClick(sheet->Text1, Qt::Key_Return);
}

// Records hold fixed-width fields, so expected values are padded to FieldWidth before comparing.
QString field(const QString &text)
{
    return text.leftJustified(MonthlyBudgetFile::FieldWidth);
}

// Checks the menu's own action, since that is what the frame enables or disables, not the QMenu
// widget.
bool menuEnabled(MainFrame &frame, const char *name)
{
    return frame.findChild<QMenu *>(QString::fromLatin1(name))->menuAction()->isEnabled();
}

// Gives the frame a fixed outer size in pixels (15 twips each here; the offscreen
// platform draws a 2-pixel frame around the window) and lays it out.
void sizeFrame(MainFrame &frame, int width, int height)
{
    frame.showNormal();
    // Subtracting 4 takes off the 2-pixel frame on each side, so the outer size comes out as the
    // width and height given.
    frame.resize(width - 4, height - 4);
    // Places the child windows for the new size at once, so positions can be compared right after.
    frame.layoutChildren();
}

} // namespace

// Each slot builds its own fixture, so no data or window state carries over between tests.
class ExpenseRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // Budgets assigned to 0.00, category 4, Yes, an expense, Close; the category again
    // shows the expense and its balance, and the files hold them.
    void recordAnExpenseThroughTheFrame()
    {
        // An allowance of 200.00, which Car 150 and Food 50 below use up exactly.
        PlanningFixture f(QStringLiteral("200.00"));
        MainFrame &frame = f.start();
        sizeFrame(frame, 1000, 667); // 15000 twips wide: the budget sheet stands at 1086
        BudgetSheet &sheet = f.sheet();
        f.typeCategory(sheet.leftPane.grid, 4, QStringLiteral("Car"), QStringLiteral("150"));
        f.typeCategory(sheet.leftPane.grid, 5, QStringLiteral("Food"), QStringLiteral("50"));
        // 150 + 50 = 200 leaves the unassigned amount at 0.00, which the initiation requires.
        QCOMPARE(f.panel().Label10->text(), QStringLiteral("0.00"));
        // Earlier messages are dropped so that only the initiation question is counted.
        f.prompter.shown.clear();

        f.prompter.answers = {Prompter::Answer::Yes};
        // Command3[4] is the button beside category 4, Car.
        QTest::mouseClick(sheet.Command3[4], Qt::LeftButton);
        QCOMPARE(f.prompter.shown.size(), 1);
        QCOMPARE(f.prompter.shown[0].text, QStringLiteral("You are about to initiate Quorvale for the period of March through "
                                                          "the end of the year! Do you want to proceed?\n\r"));
        QCOMPARE(f.prompter.shown[0].title, QStringLiteral("Quorvale Initiation"));
        // The settings store March as 2, counting months from 0, while budget records are read
        // with March as 3.
        QCOMPARE(f.setting(SettingRecord::periodStartMonth).left(3), QStringLiteral(" 2 "));
        QCOMPARE(f.setting(SettingRecord::latestMonth).left(3), QStringLiteral(" 3 "));
        QCOMPARE(f.setting(SettingRecord::entriesMade).trimmed(), QStringLiteral("1"));
        const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(f.data.folder);
        // Car's March record starts with its 150; Food's April record already holds 100, two
        // months of 50, so balances build up month by month from the start of the period.
        QCOMPARE(budgets.read(4, 3).value.balanceToDate, field(QStringLiteral(" 150")));
        QCOMPARE(budgets.read(5, 4).value.balanceToDate, field(QStringLiteral(" 100")));
        // The new month file for March starts as a copy of the template System/21exp.dat.
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/2exp.dat")), f.data.bytes(QStringLiteral("System/21exp.dat")));

        ExpenseSheet *expense = frame.expenseSheet();
        QVERIFY(expense && ChildWindow::isShown(expense));
        // The budget sheet reports Car's 150.00 as the chosen budget and keeps row 4 highlighted
        // while the month is open.
        QCOMPARE(sheet.chosenBudget(), QStringLiteral("150.00"));
        QVERIFY(sheet.leftPane.grid->highlight());
        QCOMPARE(sheet.leftPane.grid->row(), 4);
        QCOMPARE(expense->Grid1->cellText(1, 0), QStringLiteral("Click here for entry"));
        QCOMPARE(expense->txtBudg->text(), QStringLiteral("150.00"));
        // Beside the first grid, shifted with the frame: 0.3 x (15000 - 12045) + 4400.
        QCOMPARE(ChildWindow::leftTwips(expense), 5280.0); // 5286.5 on the pixel grid
        // Save stays off until something has been stored.
        QVERIFY(!frame.findChild<QAction *>(QStringLiteral("mnuRecordSave"))->isEnabled());

        // The click lands on row 3, but the first entry after an initiation goes to row 1, as the
        // Fuel found there below shows.
        GridMouse::click(expense->Grid1, 3, 1);
        // While an entry is being edited, the budget sheet is disabled.
        QVERIFY(!sheet.isEnabled());
        typeExpense(expense, QStringLiteral("Fuel"), QStringLiteral("45.50"));
        // Command1[2] is the storing close: it writes the month, turns Save on, enables the budget
        // sheet again and drops the highlight.
        QTest::mouseClick(expense->Command1[2], Qt::LeftButton);
        QVERIFY(sheet.isEnabled());
        QVERIFY(frame.findChild<QAction *>(QStringLiteral("mnuRecordSave"))->isEnabled());
        QVERIFY(!sheet.leftPane.grid->highlight());
        // Spent to date 45.5 and balance 150 − 45.5 = 104.5 in Car's March record.
        QCOMPARE(budgets.read(4, 3).value.spentToDate, field(QStringLiteral(" 45.5")));
        QCOMPARE(budgets.read(4, 3).value.balanceToDate, field(QStringLiteral(" 104.5")));
        QCOMPARE(MonthExpenseFiles(f.data.folder).readMonthRecord(2, 4).value.at(0),
                 (QStringList{QStringLiteral("Fuel"), QStringLiteral("45.50")}));

        f.prompter.shown.clear();
        // No question this time: the period has already been initiated.
        QTest::mouseClick(sheet.Command3[4], Qt::LeftButton);
        QVERIFY(f.prompter.shown.isEmpty());
        expense = frame.expenseSheet();
        QVERIFY(ChildWindow::isShown(expense) && expense->isEnabled());
        QCOMPARE(expense->Grid1->cellText(1, 0), QStringLiteral("Fuel"));
        // Label2_5 shows the month's spending and Label2_8 its balance, 150.00 − 45.50 = 104.50.
        QCOMPARE(expense->findChild<QLabel *>(QStringLiteral("Label2_5"))->text(), QStringLiteral("45.50"));
        QCOMPARE(expense->findChild<QLabel *>(QStringLiteral("Label2_8"))->text(), QStringLiteral("104.50"));

        // Edit > Copy takes the entry box's selection while the sheet is open.
        expense->Text1->setText(QStringLiteral("Fuel for the car"));
        expense->Text1->setSelection(0, 4);
        frame.findChild<QAction *>(QStringLiteral("mnuCopy"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Fuel"));
        expense->Text1->clear();

        // Ending the program stores the latest month shown, edited or not.
        GridMouse::click(expense->Grid1, 2, 0);
        typeExpense(expense, QStringLiteral("Oil"), QStringLiteral("4.50"));
        // Ending the program stores the open month although it was not closed.
        frame.endProgram();
        // December's record: spent 45.5 + 4.5 = 50; balance ten months of 150 (March through
        // December) = 1500, minus 50 = 1450.
        QCOMPARE(budgets.read(4, 12).value.spentToDate, field(QStringLiteral(" 50")));
        QCOMPARE(budgets.read(4, 12).value.balanceToDate, field(QStringLiteral(" 1450")));
    }

    // Each row gives an allowance, an optional Car budget, and the messages expected, in order.
    void refusedClicks_data()
    {
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QStringList>("messages");
        const QString incomplete = QStringLiteral(
            "Your budget assignments are not complete! Please assign and adjust your budgets, until the Unassigned "
            "Budget reads zero.");
        QTest::newRow("no budgets")
            << QStringLiteral("100.00") << QString()
            << QStringList{QStringLiteral("You must assign Monthly Budgets before Expense entries can be made!")};
        // 150 − 130 = 20 too much, a figure the message names twice, followed by the
        // incomplete-assignment note.
        QTest::newRow("over-assigned by 20")
            << QStringLiteral("130.00") << QStringLiteral("150")
            << QStringList{QStringLiteral("The assigned budgets exeed the Allowance! You must either, reduce assigned "
                                          "budgets by $20 ,or increase your income by $20."),
                           incomplete};
        // 150.01 − 150 leaves 0.01 unassigned, which is enough to refuse the click.
        QTest::newRow("one cent unassigned") << QStringLiteral("150.01") << QStringLiteral("150")
                                             << QStringList{incomplete};
    }
    void refusedClicks()
    {
        QFETCH(QString, allowance);
        QFETCH(QString, budget);
        PlanningFixture f(allowance);
        MainFrame &frame = f.start();
        // With no budget, every category stays unassigned.
        if (!budget.isEmpty())
            f.typeCategory(f.sheet().leftPane.grid, 4, QStringLiteral("Car"), budget);
        // A refused click must leave the settings file byte for byte as it was.
        const QByteArray settingsBefore = f.data.bytes(QStringLiteral("Entries/18exp.dat"));
        f.prompter.shown.clear();

        // Emitting the signal stands in for category 4's button without needing its widget.
        emit f.sheet().categoryButtonClicked(4);
        QTEST(f.prompter.texts(), "messages");
        QVERIFY(!frame.expenseSheet());
        // currentCategory stays 0: no category was opened.
        QCOMPARE(frame.state().currentCategory, 0);
        QVERIFY(menuEnabled(frame, "mnuFile"));
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/18exp.dat")), settingsBefore);
        // When two messages appear, the over-allowance one must come first.
        QVERIFY(f.prompter.shown.size() < 2
                || f.prompter.shown[0].text == QStringLiteral("The assigned budgets exeed the Allowance! You must either, "
                                                              "reduce assigned budgets by $20 ,or increase your income by $20."));
    }

    void declinedInitiationWritesNothing()
    {
        PlanningFixture f(QStringLiteral("150.00"));
        MainFrame &frame = f.start();
        sizeFrame(frame, 800, 600); // 12000 twips wide: the budget sheet stands at 186.3
        // Row 5 of the right pane's grid is the category sent as 30 below, as the highlight checks
        // confirm.
        f.typeCategory(f.sheet().rightPane.grid, 5, QStringLiteral("Rent"), QStringLiteral("150"));
        const QByteArray settingsBefore = f.data.bytes(QStringLiteral("Entries/18exp.dat"));
        const QByteArray budgetsBefore = f.data.bytes(QStringLiteral("Entries/16exp.dat"));
        // No declines the initiation.
        f.prompter.answers = {Prompter::Answer::No};

        emit f.sheet().categoryButtonClicked(30);
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY(!frame.expenseSheet());
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/18exp.dat")), settingsBefore);
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/16exp.dat")), budgetsBefore);
        // No March month file was written: its bytes read back empty.
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/2exp.dat")), QByteArray());
        QVERIFY(menuEnabled(frame, "mnuFile"));
        QVERIFY(menuEnabled(frame, "mnuOption"));
        QCOMPARE(frame.state().currentCategory, 0);

        // Yes this time: row 5 of Grid4 is marked and the sheet covers the left grid.
        f.prompter.answers = {Prompter::Answer::Yes};
        // The same click answered Yes goes ahead.
        emit f.sheet().categoryButtonClicked(30);
        QVERIFY(f.sheet().rightPane.grid->highlight());
        QCOMPARE(f.sheet().rightPane.grid->row(), 5);
        ExpenseSheet *expense = frame.expenseSheet();
        QVERIFY(expense);
        // The budget sheet stands left of 220 twips: the plain offset 250.
        QCOMPARE(ChildWindow::leftTwips(expense), 255.0); // 250 on the pixel grid
        // On a resize the frame applies its own rule, whatever the budget sheet's place:
        // 0.3 x (12000 - 12045) + 250.
        frame.layoutChildren();
        // 0.3 × (12000 − 12045) = −13.5, plus 250 gives 236.5, which the pixel grid turns into
        // 240.
        QCOMPARE(ChildWindow::leftTwips(expense), 240.0); // 236.5 on the pixel grid
    }

    // The Planning menu opened and closed over an open month leaves the month open: its
    // Close stores what was typed, Copy takes from the sheet, F3 stays off.
    void planningMenuKeepsTheOpenMonth()
    {
        // Income 3000, used up by Food's 3000 in openFoodMonth.
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &frame = f.start();
        ExpenseSheet *expense = openFoodMonth(f);
        QVERIFY(expense);
        // Row 1 takes the entry that the storing close below must write.
        GridMouse::click(expense->Grid1, 1, 0);
        typeExpense(expense, QStringLiteral("Bread"), QStringLiteral("12.5"));

        QMenu *planning = frame.findChild<QMenu *>(QStringLiteral("mnuOption"));
        // Menus appear and hide asynchronously, so QTRY waits for each change.
        planning->popup(QPoint(0, 0));
        QTRY_VERIFY(planning->isVisible());
        QTest::keyClick(planning, Qt::Key_Escape);
        QTRY_VERIFY(!planning->isVisible());

        expense->Text1->setText(QStringLiteral("Bread rolls"));
        expense->Text1->setSelection(0, 5);
        // Clearing first proves that the copied text comes from this selection.
        QGuiApplication::clipboard()->clear();
        frame.findChild<QAction *>(QStringLiteral("mnuCopy"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Bread"));
        expense->Text1->clear();
        // F3 is ignored while the month is open.
        frame.findChild<QAction *>(QStringLiteral("mnuFastSummary"))->trigger();
        QVERIFY(!frame.summaryWindow());

        // The close still stores Bread: 12.50 in the month file and 12.5 spent in category 1's
        // March record.
        QTest::mouseClick(expense->Command1[2], Qt::LeftButton);
        QCOMPARE(MonthExpenseFiles(f.data.folder).readMonthRecord(2, 1).value.value(0),
                 (QStringList{QStringLiteral("Bread"), QStringLiteral("12.50")}));
        QCOMPARE(MonthlyBudgetFile::inEntries(f.data.folder).read(1, 3).value.spentToDate,
                 field(QStringLiteral(" 12.5")));
    }

    // The frame tells of the next month opened and of a month stored.
    void frameTellsOfPeriodChanges()
    {
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &frame = f.start();
        ExpenseSheet *expense = openFoodMonth(f);
        QVERIFY(expense);
        // Counts periodChanged emissions from here on.
        QSignalSpy changed(&frame, &MainFrame::periodChanged);
        f.prompter.answers = {Prompter::Answer::Yes};
        // Yes answers the next-month question; opening April counts once.
        QTest::mouseClick(expense->cmdNext, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        GridMouse::click(expense->Grid1, 1, 0);
        typeExpense(expense, QStringLiteral("Bread"), QStringLiteral("12.5"));
        // Command1[3] stores April, as the read of category 1's April record shows.
        QTest::mouseClick(expense->Command1[3], Qt::LeftButton);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(MonthlyBudgetFile::inEntries(f.data.folder).read(1, 4).value.spentToDate, field(QStringLiteral(" 12.5")));
    }

    // A month that cannot be stored keeps its sheet open, but File > Exit stays within
    // reach; the end stores what it can and says what it could not.
    void exitStaysReachableWhenTheMonthCannotBeStored()
    {
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &frame = f.start();
        ExpenseSheet *expense = openFoodMonth(f);
        QVERIFY(expense);
        QAction *exit = frame.findChild<QAction *>(QStringLiteral("mnuExit"));
        // Collects the object names of the File menu items that are enabled, leaving out
        // separators.
        const auto fileItems = [&frame] {
            QStringList on;
            for (QAction *item : frame.findChild<QMenu *>(QStringLiteral("mnuFile"))->actions())
                if (item->isEnabled() && !item->isSeparator())
                    on << item->objectName();
            return on;
        };
        // Only Exit while the month is open: the other items would leave it behind.
        QVERIFY(menuEnabled(frame, "mnuFile"));
        QCOMPARE(fileItems(), QStringList{QStringLiteral("mnuExit")});

        GridMouse::click(expense->Grid1, 1, 0);
        typeExpense(expense, QStringLiteral("Bread"), QStringLiteral("12.5"));
        const QByteArray budgetsBefore = f.data.bytes(QStringLiteral("Entries/16exp.dat"));
        // While disk lives, writes to 16exp.dat are refused with a permission error.
        FaultyFileAccess disk;
        disk.refuse(QStringLiteral("16exp.dat"), FaultyFileAccess::Refusal::Write);
        f.prompter.shown.clear();
        QTest::mouseClick(expense->Command1[2], Qt::LeftButton);
        // A refused store keeps the sheet open with its rows.
        QVERIFY(frame.expenseSheetOpen());
        QCOMPARE(expense->Grid1->cellText(1, 0), QStringLiteral("Bread"));
        // The message names March and the file's path in native form.
        const QString refused = QStringLiteral("The expenses of March could not be stored.\nThe file %1 could not be "
                                               "used: permission was denied.")
                                    .arg(QDir::toNativeSeparators(f.data.folder.entries(QStringLiteral("16exp.dat"))));
        QCOMPARE(f.prompter.texts(), QStringList{refused});
        QVERIFY(menuEnabled(frame, "mnuFile"));
        QVERIFY(exit->isEnabled());

        f.prompter.shown.clear();
        // Exit hides the frame and shows the same refusal once more. The budget file stays
        // unchanged, yet the category file still receives Food 3000.00.
        exit->trigger();
        QVERIFY(!frame.isVisible());
        QCOMPARE(f.prompter.texts(), QStringList{refused});
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/16exp.dat")), budgetsBefore);
        QCOMPARE(CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).loadCategoryRows(f.data.folder).value.value(0),
                 (QStringList{QStringLiteral("Food"), QStringLiteral("3000.00")}));
    }

    // Income 3000, Food 3000, March initiated, 12.5 spent and stored; F3 shows the
    // accumulated summary in place of the sheets, March only and back, the graph, and
    // Cancel brings the sheets back.
    void summaryThroughTheFrame()
    {
        // Food takes all of the 3000 income.
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &frame = f.start();
        BudgetSheet &sheet = f.sheet();
        ExpenseSheet *expense = openFoodMonth(f);
        QVERIFY(expense);
        GridMouse::click(expense->Grid1, 1, 0);
        typeExpense(expense, QStringLiteral("Bread"), QStringLiteral("12.5"));
        // F3 does nothing while the expense sheet is open.
        frame.findChild<QAction *>(QStringLiteral("mnuFastSummary"))->trigger();
        QVERIFY(!frame.summaryWindow());
        // The month is stored first; otherwise F3 would stay off.
        QTest::mouseClick(expense->Command1[2], Qt::LeftButton);

        // F3 now opens the summary and hides the budget sheet and the panel.
        frame.findChild<QAction *>(QStringLiteral("mnuFastSummary"))->trigger();
        SummaryWindow *summary = frame.summaryWindow();
        QVERIFY(summary && ChildWindow::isShown(summary));
        QVERIFY(!ChildWindow::isShown(&sheet));
        QVERIFY(!ChildWindow::isShown(&f.panel()));
        QCOMPARE(frame.state().summaryOpen, 1);
        QCOMPARE(summary->windowTitle(), QStringLiteral("Accumulative budget through March"));
        // Whole figures: spent 12.5 shows as 13, and the balance is 3001 − 13 = 2988.
        QCOMPARE(summary->Grid2->cellText(1, 0), QStringLiteral("3001"));
        QCOMPARE(summary->Grid2->cellText(1, 1), QStringLiteral("13"));
        QCOMPARE(summary->Grid2->cellText(1, 2), QStringLiteral("2988"));
        QCOMPARE(summary->lblBudget->text().trimmed(), QStringLiteral("3001"));
        QCOMPARE(summary->lblSpent->text().trimmed(), QStringLiteral("13"));
        QCOMPARE(summary->lblBalance->text().trimmed(), QStringLiteral("2988"));
        // 2988 / 3001 ≈ 0.99567 shows as 99.57%; setting 3 holds it rounded to three places,
        // 0.996.
        QCOMPARE(summary->lblPercent->text(), QStringLiteral("99.57%"));
        QCOMPARE(summary->lblRun->text(), QStringLiteral("Underrun"));
        QCOMPARE(summary->lblPercent->accessibleName(), QStringLiteral("Budget performance: 99.57%"));
        QCOMPARE(f.setting(3), QStringLiteral("0.996").leftJustified(25));

        // Plot opens the graph window; closing the summary closes the graph too and brings the
        // sheets back.
        QTest::mouseClick(summary->cmdPlot, Qt::LeftButton);
        QVERIFY(frame.graphWindow());
        QTest::mouseClick(summary->cmdClose, Qt::LeftButton);
        QVERIFY(!frame.summaryWindow());
        QVERIFY(!frame.graphWindow());
        QVERIFY(ChildWindow::isShown(&sheet));
        QVERIFY(ChildWindow::isShown(&f.panel()));
        QCOMPARE(frame.state().summaryOpen, 0);
    }
};

// Creates the application and runs every private slot in order.
QTEST_MAIN(ExpenseRoadTest)
#include "ExpenseRoadTest.moc"
