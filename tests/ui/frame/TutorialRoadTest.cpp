// The guided tutorial walked through the real frame as a user does it: every step, the
// demonstration figures, and the user's own data untouched and back on screen at the end.
#include "../planning/PlanningFixture.h"
#include "StoredBytes.h"

#include "core/help/HelpFiles.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/kit/PanelButton.h"
#include "ui/income/IncomeSheet.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/PictureButton.h"
#include "ui/frame/Toolbar.h"
#include "ui/summary/SummaryTutorialStrip.h"
#include "ui/summary/GraphWindow.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/tutorial/TutorialStrip.h"
#include "ui/tutorial/TutorialWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>

namespace {
// From the Help menu's Tutorial through page 5: the income, the budget box and one
// expense demonstrated, the expense sheet closed (step 5). The checks stop the calling
// test at the first one that fails.
void walkToExpenseClosed(PlanningFixture &f)
{
    MainFrame &frame = *f.frame;
    BudgetSheet &sheet = f.sheet();
    frame.findChild<QAction *>(QStringLiteral("mnuTut"))->trigger();
    TutorialWindow *tutorial = frame.tutorialWindow();
    QVERIFY(tutorial);
    QCOMPARE(frame.state().tutorialStep, TutorialStep::AwaitingIncome);
    QCOMPARE(f.panel().Label2->text(), QStringLiteral("0.00"));
    QCOMPARE(f.panel().Label8->text(), QStringLiteral("0.00"));
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("0.00"));
    QCOMPARE(sheet.leftPane.grid->cellText(1, 1), QString());

    // Page 2: the income demonstration.
    tutorial->cmdNext->click();
    QVERIFY(!tutorial->cmdNext->isEnabled());
    QTest::mouseClick(f.panel().cmdMoInc, Qt::LeftButton);
    IncomeSheet *income = frame.incomeSheet();
    GridMouse::click(income->Grid1, 1, 1);
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QCOMPARE(income->Label2->text(), QStringLiteral("3240.00"));
    QTest::mouseClick(income->cmdClose, Qt::LeftButton);
    QCOMPARE(frame.state().tutorialStep, TutorialStep::IncomeShown);
    QCOMPARE(f.panel().Label2->text(), QStringLiteral("3240.00"));
    QVERIFY(tutorial->cmdNext->isEnabled());

    // Page 3: the strip's budget box.
    tutorial->cmdNext->click();
    auto *strip = frame.findChild<TutorialStrip *>();
    QVERIFY(strip && strip->isVisible());
    QTest::mouseDClick(strip->Picture1, Qt::LeftButton);
    QTest::keyClicks(strip->Text1, QStringLiteral("75"));
    QTest::keyClick(strip->Text1, Qt::Key_Return);
    QCOMPARE(f.panel().Label8->text(), QStringLiteral("200.00"));
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("3040.00"));
    QCOMPARE(frame.state().tutorialStep, TutorialStep::BudgetShown);

    // Page 4: the strip's category button opens the expense sheet on March.
    tutorial->cmdNext->click();
    QVERIFY(strip->Command1->isEnabled());
    QTest::keyClick(strip->Command1, Qt::Key_Space);
    QCOMPARE(frame.state().tutorialStep, TutorialStep::ExpenseOpened);
    ExpenseSheet *expense = frame.expenseSheet();
    QVERIFY(expense && expense->cmdTut->isVisible());
    QCOMPARE(expense->txtBudg->text(), QStringLiteral("200.00"));

    // Page 5: one expense, always 14.25; Close.
    tutorial->cmdNext->click();
    QVERIFY(expense->isEnabled());
    GridMouse::click(expense->Grid1, 1, 0);
    QTest::keyClicks(expense->Text1, QStringLiteral("Gas"));
    QTest::keyClick(expense->Text1, Qt::Key_Return);
    QTest::keyClicks(expense->Text1, QStringLiteral("99"));
    QTest::keyClick(expense->Text1, Qt::Key_Return);
    QCOMPARE(expense->findChild<QLabel *>(QStringLiteral("Label2_5"))->text(), QStringLiteral("14.25"));
    QCOMPARE(expense->findChild<QLabel *>(QStringLiteral("Label2_8"))->text(), QStringLiteral("188.75"));
    QTest::mouseClick(expense->cmdExit, Qt::LeftButton);
    QCOMPARE(frame.state().tutorialStep, TutorialStep::ExpenseShown);

}
} // namespace

class TutorialRoadTest : public QObject
{
    Q_OBJECT
private slots:
    void allStepsThroughTheFrame()
    {
        PlanningFixture f(QStringLiteral("2500.00"));
        QVERIFY(!HelpFiles::ensureFiles(f.data.folder));
        MainFrame &frame = f.start();
        BudgetSheet &sheet = f.sheet();
        GridMouse::doubleClick(sheet.leftPane.grid, 1, 0);
        QTest::keyClicks(sheet.leftPane.editBox, QStringLiteral("Rent"));
        QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
        QTest::keyClicks(sheet.leftPane.editBox, QStringLiteral("1800"));
        QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
        QVERIFY(sheet.saveCategoryNames());
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(f.data.folder.root(), {QStringLiteral("quorvale.lock")});

        walkToExpenseClosed(f);
        if (QTest::currentTestFailed())
            return;
        TutorialWindow *tutorial = frame.tutorialWindow();

        // Page 6: the toolbar's Summary; March only and back.
        tutorial->cmdNext->click();
        QVERIFY(frame.toolbar()->Picture6->isEnabled());
        QTest::mouseClick(frame.toolbar()->Picture6, Qt::LeftButton);
        QCOMPARE(frame.state().tutorialStep, TutorialStep::SummaryShown);
        SummaryWindow *summary = frame.summaryWindow();
        QVERIFY(summary);
        QCOMPARE(summary->lblBudget->text().trimmed(), QStringLiteral("7860"));
        QCOMPARE(summary->lblBalance->text().trimmed(), QStringLiteral("-1937"));
        QCOMPARE(summary->lblPercent->text(), QStringLiteral("24.64%"));
        QCOMPARE(summary->lblRun->text(), QStringLiteral("Overrun"));
        auto *strip2 = frame.findChild<SummaryTutorialStrip *>();
        QVERIFY(strip2 && strip2->isVisible());
        strip2->cmdMarchOnly->click();
        strip2->cmdMarchOnly->click();
        QVERIFY(tutorial->cmdNext->isEnabled());

        // Page 7: the graph from the strip.
        tutorial->cmdNext->click();
        QVERIFY(strip2->cmdGraph->isEnabled());
        strip2->cmdGraph->click();
        QVERIFY(frame.graphWindow());
        QCOMPARE(frame.state().tutorialStep, TutorialStep::GraphShown);

        // Page 8, then Cancel: the user's own figures are back and no file was written.
        tutorial->cmdNext->click();
        tutorial->cmdCancel->click();
        QTRY_VERIFY(!frame.tutorialWindow());
        QCOMPARE(frame.state().tutorialStep, TutorialStep::Off);
        QCOMPARE(f.panel().Label2->text(), QStringLiteral("2500.00"));
        QCOMPARE(f.panel().Label8->text(), QStringLiteral("1800.00"));
        QCOMPARE(f.panel().Label10->text(), QStringLiteral("700.00"));
        QCOMPARE(sheet.leftPane.grid->cellText(1, 1), QStringLiteral("1800.00"));
        QVERIFY(sheet.Command3[1]->isEnabled());
        QVERIFY(!frame.summaryWindow());
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root(), {QStringLiteral("quorvale.lock")}), before);

        // The end of the program right after leaves the data as it was as well.
        frame.findChild<QAction *>(QStringLiteral("mnuTut"))->trigger();
        frame.endProgram();
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root(), {QStringLiteral("quorvale.lock")}), before);
    }
    // Whatever unloads the expense sheet at step 5 moves the tutorial on to the summary
    // page's step and lets the user go on with "Next >>".
    void expenseUnloadedAtStepFiveEnablesNext()
    {
        PlanningFixture f(QStringLiteral("2500.00"));
        QVERIFY(!HelpFiles::ensureFiles(f.data.folder));
        MainFrame &frame = f.start();
        walkToExpenseClosed(f);
        if (QTest::currentTestFailed())
            return;
        TutorialWindow *tutorial = frame.tutorialWindow();
        tutorial->cmdNext->click();
        QVERIFY(!tutorial->cmdNext->isEnabled());
        frame.closeChildren({WindowId::Expense});
        QCOMPARE(frame.state().tutorialStep, TutorialStep::SummaryShown);
        QVERIFY(tutorial->cmdNext->isEnabled());
    }
};

QTEST_MAIN(TutorialRoadTest)
#include "TutorialRoadTest.moc"
