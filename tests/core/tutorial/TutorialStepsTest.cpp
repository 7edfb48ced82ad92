/*
 * Checks TutorialSteps, which maps tutorial steps to pages and reports to moves, and computes the
 * panel state restored after the tutorial ends. For steps 1 to 7, next gives the following page
 * with its caption and what it opens. For a step and a report, after gives the step to move to and
 * the nextOn and toFront flags. The end-of-tutorial functions read the saved panel texts. From
 * them they work out the unassigned figure, whether the period buttons are on and which category
 * buttons are on.
 */
#include "core/tutorial/TutorialSteps.h"

#include <QTest>

using TutorialSteps::Opens;
using TutorialSteps::Report;

// Declared as metatypes so the enums can be QTest data columns.
Q_DECLARE_METATYPE(TutorialSteps::Opens)
Q_DECLARE_METATYPE(TutorialSteps::Report)

class TutorialStepsTest : public QObject
{
    Q_OBJECT

private slots:
    void nextPage_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Opens>("opens");
        // Step n leads to page n + 1, and each caption starts with a blank.
        QTest::newRow("1 allowance") << 1 << 2 << " Tutorial - Allowance" << Opens::MonthlyIncome;
        QTest::newRow("2 budgets") << 2 << 3 << " Tutorial - Budgets" << Opens::BudgetStrip;
        QTest::newRow("3 expenses") << 3 << 4 << " Tutorial - Expenses" << Opens::StripCategoryButton;
        QTest::newRow("4 expenses continued") << 4 << 5 << " Tutorial - Expenses (continued)" << Opens::ExpenseSheet;
        QTest::newRow("5 summary") << 5 << 6 << " Tutorial - Summary" << Opens::SummaryButton;
        QTest::newRow("6 summary continued") << 6 << 7 << " Tutorial - Summary (continued)" << Opens::SummaryAccumulated;
        QTest::newRow("7 file handling") << 7 << 8 << " Tutorial - File Handling" << Opens::SummaryOff;
    }
    void nextPage()
    {
        QFETCH(int, step);
        const auto page = TutorialSteps::next(step);
        QVERIFY(page.has_value());
        QTEST(page->page, "page");
        QTEST(page->caption, "caption");
        QTEST(page->opens, "opens");
    }

    void noPageOutsideTheRun()
    {
        // Only steps 1 to 7 have a next page; 0, 8 and -1 give none.
        QVERIFY(!TutorialSteps::next(0));
        QVERIFY(!TutorialSteps::next(8));
        QVERIFY(!TutorialSteps::next(-1));
        // Both captions start with a blank.
        QCOMPARE(TutorialSteps::startCaption(), QStringLiteral(" QV-Tutorial"));
        QCOMPARE(TutorialSteps::startOverCaption(), QStringLiteral(" Tutorial"));
    }

    // Each demonstration moves the tutorial one step on from the step that waits for it.
    void reportMoves_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<Report>("report");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("nextOn");
        QTest::addColumn<bool>("toFront");
        QTest::newRow("income sheet closed") << 1 << Report::IncomeClosed << 2 << true << true;
        QTest::newRow("strip budget entered") << 2 << Report::BudgetEntered << 3 << true << true;
        QTest::newRow("strip category clicked") << 3 << Report::CategoryClicked << 4 << true << true;
        QTest::newRow("expense sheet closed") << 4 << Report::ExpenseClosed << 5 << true << true;
        // Step 5 accepts two reports: an unloaded expense sheet sets nextOn without toFront, and
        // an opened summary sets neither.
        QTest::newRow("expense sheet unloaded") << 5 << Report::ExpenseUnloaded << 6 << true << false;
        QTest::newRow("summary opened") << 5 << Report::SummaryOpened << 6 << false << false;
        QTest::newRow("graph shown") << 6 << Report::GraphShown << 7 << true << true;
        // GraphShown at step 7 keeps the tutorial at 7, the one move that does not advance.
        QTest::newRow("graph shown again") << 7 << Report::GraphShown << 7 << true << true;
    }
    void reportMoves()
    {
        QFETCH(int, step);
        QFETCH(Report, report);
        const std::optional<TutorialSteps::Move> move = TutorialSteps::after(step, report);
        QVERIFY(move.has_value());
        QTEST(move->step, "to");
        QTEST(move->nextOn, "nextOn");
        QTEST(move->toFront, "toFront");
    }

    // A report at any other step, out of the tutorial or out of order, moves nothing:
    // of every step and report, only the eight moves above exist.
    void reportsOutOfTurnMoveNothing()
    {
        // The position in this list is the r written into each key below, so reordering it changes
        // the expected list.
        const QList<Report> reports = {Report::IncomeClosed,    Report::BudgetEntered, Report::CategoryClicked,
                                       Report::ExpenseClosed,   Report::ExpenseUnloaded, Report::SummaryOpened,
                                       Report::GraphShown};
        QStringList moving;
        // Ten steps from -1 to 8 times seven reports gives 70 calls, each keyed as step:report
        // index.
        for (int step = -1; step <= 8; ++step)
            for (int r = 0; r < reports.size(); ++r)
                if (TutorialSteps::after(step, reports[r]))
                    moving << QStringLiteral("%1:%2").arg(step).arg(r);
        // Exactly the eight moves of reportMoves_data appear, in step then report order.
        QCOMPARE(moving, (QStringList{"1:0", "2:1", "3:2", "4:3", "5:4", "5:5", "6:6", "7:6"}));
    }

    // The saved panel texts as the user had them, in any of the shown forms.
    void figuresAfterEnd_data()
    {
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<QString>("unassigned");
        QTest::addColumn<bool>("periodButtons");
        // The unassigned figure is the allowance less the assigned amount, with two decimals:
        // 3240.00 less 200.00 gives 3040.00, and 100.00 less 150.50 gives -50.50.
        QTest::newRow("fully assigned") << "2500.00" << "2500.00" << "0.00" << true;
        QTest::newRow("part assigned") << "3240.00" << "200.00" << "3040.00" << true;
        QTest::newRow("over assigned") << "100.00" << "150.50" << "-50.50" << true;
        QTest::newRow("nothing assigned") << "0.00" << "0.00" << "0.00" << false;
        // Blank texts count as 0 and leave the period buttons off.
        QTest::newRow("blank texts") << "" << "   " << "0.00" << false;
        // Reading stops at the first character that is not part of a number, so 1,500 is 1 and .25
        // is 0.25. 1 less 0.25 gives 0.75, and the nonzero assigned amount turns the period
        // buttons on.
        QTest::newRow("text after number") << "1,500" << ".25" << "0.75" << true;
    }
    void figuresAfterEnd()
    {
        QFETCH(QString, allowance);
        QFETCH(QString, assigned);
        QTEST(TutorialSteps::unassignedAfterEnd(allowance, assigned), "unassigned");
        QTEST(TutorialSteps::periodButtonsAfterEnd(assigned), "periodButtons");
    }

    // A budget of 0, blank or a text without a number leaves its button off.
    void categoryButtonsAfterEnd()
    {
        // Two lists of 25 empty strings, the first for buttons 1 to 25 and the second for buttons
        // 26 to 50.
        QStringList first(25), second(25);
        first[0] = QStringLiteral("200.00");
        first[1] = QStringLiteral("0.00");
        first[2] = QStringLiteral("abc");
        first[24] = QStringLiteral(".50");
        // A negative budget also leaves its button, 26, off.
        second[0] = QStringLiteral("-5.00");
        second[24] = QStringLiteral("1");
        const QList<bool> on = TutorialSteps::categoryButtonsAfterEnd(first, second);
        QCOMPARE(on.size(), 50);
        QList<bool> expected(50, false);
        expected[0] = true;  // button 1
        expected[24] = true; // button 25
        expected[49] = true; // button 50
        QCOMPARE(on, expected);
        // Short lists: the missing rows are off.
        QCOMPARE(TutorialSteps::categoryButtonsAfterEnd({QStringLiteral("3")}, {}).count(true), 1);
    }
};

QTEST_GUILESS_MAIN(TutorialStepsTest)
#include "TutorialStepsTest.moc"
