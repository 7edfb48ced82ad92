// Every figure a user reads is in the accessible tree with its role, kept current after
// a real change, and no shown control a user acts on is without a name.
#include "../planning/PlanningFixture.h"
#include "AccessibleTree.h"
#include "EveryWindow.h"

#include "core/help/HelpFiles.h"
#include "ui/calculators/CalculatorController.h"
#include "ui/calculators/CalculatorWindow.h"
#include "ui/calculators/UseAsBudget.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/help/HelpWindow.h"
#include "ui/income/IncomeSheet.h"
#include "ui/printing/PrintPanel.h"
#include "ui/records/RecordsBox.h"
#include "ui/frame/About.h"
#include "ui/kit/ChildWindow.h"
#include "ui/summary/SummaryTutorialStrip.h"
#include "ui/tutorial/TutorialStrip.h"
#include "ui/frame/Toolbar.h"
#include "ui/summary/GraphWindow.h"
#include "ui/summary/SummaryWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {
// A double-click opens the edit box on the name cell, and Return moves it to the amount cell.
// selectAll makes the typed amount replace whatever the box holds.
void typeInto(BudgetSheet &sheet, int row, const QString &name, const QString &amount)
{
    GridMouse::doubleClick(sheet.leftPane.grid, row, 0);
    QTest::keyClicks(sheet.leftPane.editBox, name);
    QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
    sheet.leftPane.editBox->selectAll();
    QTest::keyClicks(sheet.leftPane.editBox, amount);
    QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
}

// Each expected figure must equal a whole accessible name in the window. On failure, only the
// names holding a colon are listed, which are the label-and-value readouts. Any control without a
// name fails the window as well.
void checkWindow(QWidget *window, const QStringList &figures)
{
    QVERIFY(window);
    const QStringList names = AccessibleTree::names(window);
    for (const QString &figure : figures)
        QVERIFY2(names.contains(figure), qPrintable(QStringLiteral("not read: \"%1\" in %2").arg(figure, names.filter(QLatin1String(":")).join(QStringLiteral(" | ")))));
    const QStringList unnamed = AccessibleTree::unnamedControls(window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("controls without a name: ") + unnamed.join(QStringLiteral(", "))));
}
} // namespace

// Each slot builds its own fixture and walks the real windows from the frame.
class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    // The road of a user, reading each window as a screen reader does after it changed.
    void figuresAreReadWithTheirRoles()
    {
        // The monthly allowance is 2500.00.
        PlanningFixture f(QStringLiteral("2500.00"));
        // The help window opened at the end needs these files.
        QVERIFY(!HelpFiles::ensureFiles(f.data.folder));
        // Fixes the clock so the toolbar's date text is known in advance.
        f.clock.date = QDate(2026, 3, 15);
        MainFrame &frame = f.start();
        BudgetSheet &sheet = f.sheet();
        checkWindow(frame.toolbar(), {QStringLiteral("Today's date: March 15, 2026")});

        typeInto(sheet, 1, QStringLiteral("Rent"), QStringLiteral("2000"));
        // Unassigned is the allowance minus the assigned budget: 2500 − 2000 = 500.
        checkWindow(&f.panel(), {QStringLiteral("Monthly allowance: $ 2500.00"), QStringLiteral("Assigned budget: $ 2000.00"),
                                 QStringLiteral("Unassigned budget: $ 500.00")});
        checkWindow(&sheet, {QStringLiteral("Category 1 expenses"), QStringLiteral("Rent"), QStringLiteral("2000.00")});

        QTest::mouseClick(f.panel().cmdMoInc, Qt::LeftButton);
        IncomeSheet *income = frame.incomeSheet();
        GridMouse::click(income->Grid1, 1, 1);
        QTest::keyClicks(income->Text1, QStringLiteral("2500"));
        QTest::keyClick(income->Text1, Qt::Key_Return);
        checkWindow(income, {QStringLiteral("Total Monthly Income($): 2500.00")});
        QTest::mouseClick(income->cmdClose, Qt::LeftButton);

        typeInto(sheet, 2, QStringLiteral("Food"), QStringLiteral("500"));
        f.prompter.answers = {Prompter::Answer::Yes};
        // Food's category button; the queued Yes answers its question and the period starts in
        // March.
        QTest::mouseClick(sheet.Command3[2], Qt::LeftButton);
        ExpenseSheet *expense = frame.expenseSheet();
        GridMouse::click(expense->Grid1, 1, 0);
        QTest::keyClicks(expense->Text1, QStringLiteral("Bread"));
        QTest::keyClick(expense->Text1, Qt::Key_Return);
        QTest::keyClicks(expense->Text1, QStringLiteral("12.50"));
        QTest::keyClick(expense->Text1, Qt::Key_Return);
        // The balance is Food's 500.00 minus Bread's 12.50, which gives 487.50.
        checkWindow(expense, {QStringLiteral("Expenditure in Mar. ($): 12.50"), QStringLiteral("Assigned budget in Mar. ($): 500.00"),
                              QStringLiteral("Total budget in Mar. ($): 500.00"), QStringLiteral("Balance in Mar. ($): 487.50"),
                              QStringLiteral("Mar (March)")});
        QTest::mouseClick(expense->Command1[2], Qt::LeftButton);

        frame.openSummary();
        SummaryWindow *summary = frame.summaryWindow();
        // The summary shows whole numbers, so 12.50 spent reads as 13. The performance figure is
        // 2488 over 2501, which is 99.48%.
        checkWindow(summary, {QStringLiteral("Total budget: 2501"), QStringLiteral("Total spent: 13"),
                              QStringLiteral("Total balance: 2488"), QStringLiteral("Budget performance: 99.48%"),
                              QStringLiteral("Verdict: Underrun"), QStringLiteral("Food"), QStringLiteral("13")});
        QTest::mouseClick(summary->cmdPlot, Qt::LeftButton);
        // The graph window is checked only for named controls, not for figures.
        checkWindow(frame.graphWindow(), {});
        QTest::mouseClick(summary->cmdClose, Qt::LeftButton);

        frame.findChild<QAction *>(QStringLiteral("mnuLoan"))->trigger();
        auto *calculator = frame.findChild<CalculatorWindow *>();
        QVERIFY(calculator);
        // Index 0 is unused, since the loop fills fields 1 to 3 only.
        const QStringList loan{QString(), QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("12")};
        for (int k = 1; k <= 3; ++k)
            calculator->txt[k]->setText(loan[k]);
        QTest::mouseClick(calculator->cmdCalculate, Qt::LeftButton);
        // Total interest comes from the unrounded payment, 12 × 888.488 − 10000 = 661.86, and not
        // from 12 × 888.49.
        checkWindow(calculator, {QStringLiteral("Monthly payment is ($): 888.49"), QStringLiteral("Total interest paid $661.86")});
        QTest::mouseClick(calculator->cmdUseBudget, Qt::LeftButton);
        auto *useAsBudget = frame.findChild<UseAsBudget *>();
        checkWindow(useAsBudget, {QStringLiteral("Applies in: March to December")});
        // Every button and check box of this dialog also holds its caption in its name.
        QCOMPARE(AccessibleTree::namesWithoutCaption(useAsBudget), QStringList());
        QTest::mouseClick(useAsBudget->cmdCancel, Qt::LeftButton);
        QTest::mouseClick(calculator->cmdCancel, Qt::LeftButton);

        frame.findChild<QAction *>(QStringLiteral("mnuBudg"))->trigger();
        checkWindow(frame.helpWindow(), {});
    }

    // Speech control acts on what the user says, and the user says what the control
    // shows: every button and check box of every window holds its caption in its name.
    void everyNameHoldsItsCaption()
    {
        PlanningFixture f(QStringLiteral("2500.00"));
        QVERIFY(!HelpFiles::ensureFiles(f.data.folder));
        MainFrame &frame = f.start();
        QStringList wrong;
        // Collects faults across every window and keeps each text once, since several windows may
        // report the same one.
        const auto look = [&wrong](QWidget *window) {
            for (const QString &fault : AccessibleTree::namesWithoutCaption(window))
                if (!wrong.contains(fault))
                    wrong << fault;
        };
        visitEveryWindow(f, frame, look);
        // If visiting a window already failed, the test stops here so no second failure is
        // reported on top of it.
        if (QTest::currentTestFailed())
            return;
        // Prints each fault, so a failure shows which names lack their caption and not just how
        // many.
        for (const QString &fault : std::as_const(wrong))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 names lack their caption").arg(wrong.size())));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
