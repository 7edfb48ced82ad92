#include "core/tutorial/TutorialSteps.h"

#include <QTest>

using TutorialSteps::Opens;

Q_DECLARE_METATYPE(TutorialSteps::Opens)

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
        QVERIFY(!TutorialSteps::next(0));
        QVERIFY(!TutorialSteps::next(8));
        QVERIFY(!TutorialSteps::next(-1));
        QCOMPARE(TutorialSteps::startCaption(), QStringLiteral(" QV-Tutorial"));
        QCOMPARE(TutorialSteps::startOverCaption(), QStringLiteral(" Tutorial"));
    }

    // The saved panel texts as the user had them, in any of the shown forms.
    void figuresAfterEnd_data()
    {
        QTest::addColumn<QString>("allowance");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<QString>("unassigned");
        QTest::addColumn<bool>("periodButtons");
        QTest::newRow("fully assigned") << "2500.00" << "2500.00" << "0.00" << true;
        QTest::newRow("part assigned") << "3240.00" << "200.00" << "3040.00" << true;
        QTest::newRow("over assigned") << "100.00" << "150.50" << "-50.50" << true;
        QTest::newRow("nothing assigned") << "0.00" << "0.00" << "0.00" << false;
        QTest::newRow("blank texts") << "" << "   " << "0.00" << false;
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
        QStringList first(25), second(25);
        first[0] = QStringLiteral("200.00");
        first[1] = QStringLiteral("0.00");
        first[2] = QStringLiteral("abc");
        first[24] = QStringLiteral(".50");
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
