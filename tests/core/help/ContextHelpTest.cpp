/*
 * Pins down the order of ContextHelp::choose's rules. Each data row builds a Situation that also
 * meets every later rule, so only the first matching rule can produce the expected topic and view.
 * Going by the row names, a Situation is filled as the active window, the current expense
 * category, then a records-panel flag and a print-panel flag. Read top to bottom, the rows give
 * the precedence Summary, category, Income, Calculator, records panel, print panel, and last the
 * fallback topic 1.
 */
#include "core/help/ContextHelp.h"

#include <QTest>

using ContextHelp::ActiveWindow;
using ContextHelp::Situation;
using ContextHelp::View;

// Registering both types lets QTest data columns hold them.
Q_DECLARE_METATYPE(ContextHelp::Situation)
Q_DECLARE_METATYPE(ContextHelp::View)

class ContextHelpTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row shows that a rule wins over every rule after it.
    void firstMatchingRuleDecides_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<int>("topic");
        QTest::addColumn<View>("view");
        QTest::newRow("budget sheet alone") << Situation{} << 1 << View::Short;
        QTest::newRow("summary active beats a current category and both panels")
            << Situation{ActiveWindow::Summary, 7, true, true} << 12 << View::Short;
        QTest::newRow("expense category beats the income sheet and the panels")
            << Situation{ActiveWindow::Income, 7, true, true} << 3 << View::Short;
        QTest::newRow("income sheet beats the panels") << Situation{ActiveWindow::Income, 0, true, true} << 5 << View::Short;
        QTest::newRow("calculator beats the panels")
            << Situation{ActiveWindow::Calculator, 0, true, true} << 10 << View::Short;
        QTest::newRow("records panel beats the print panel") << Situation{ActiveWindow::Other, 0, true, true} << 8
                                                             << View::Short;
        QTest::newRow("print panel shows the printing detail")
            << Situation{ActiveWindow::Other, 0, false, true} << 7 << View::PrintingDetail;
        QTest::newRow("expense category with the budget sheet active")
            << Situation{ActiveWindow::Other, 50, false, false} << 3 << View::Short;
    }
    void firstMatchingRuleDecides()
    {
        QFETCH(Situation, situation);
        QFETCH(int, topic);
        QFETCH(View, view);
        const ContextHelp::Choice choice = ContextHelp::choose(situation);
        QCOMPARE(choice.topic, topic);
        // The view is compared with ==, so a mismatch reports only that the check failed, not the
        // two values.
        QVERIFY(choice.view == view);
    }
};

QTEST_GUILESS_MAIN(ContextHelpTest)
#include "ContextHelpTest.moc"
