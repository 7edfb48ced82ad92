// The whole road with the keyboard alone: an income, a budget, the period initiated, an
// expense stored, a calculator's result. The files afterwards equal those of the same
// road walked with the mouse.
#include "../planning/PlanningFixture.h"
#include "StoredBytes.h"

#include "ui/calculators/CalculatorWindow.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/income/IncomeSheet.h"
#include "ui/kit/PictureButton.h"
#include "ui/frame/Toolbar.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/tutorial/GetStartedDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>

namespace {
// Presses a key on whatever has the keyboard, as a keyboard does.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard");
    QTest::keyClick(target, key, modifiers);
}
void typeText(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard");
    QTest::keyClicks(target, text);
}
// Tabs until the widget (or the view inside it) has the keyboard.
bool tabTo(QWidget *widget)
{
    for (int i = 0; i < 400; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && (focus == widget || widget->isAncestorOf(focus)))
            return true;
        QWidget *target = focus ? focus : QApplication::activeWindow();
        if (!target)
            return false;
        QTest::keyClick(target, Qt::Key_Tab);
    }
    return false;
}

// Ctrl+Tab, the desktop's key for the next window of a program, until the window that
// holds the widget is the active one; then Tab to the widget.
bool windowTo(QWidget *widget)
{
    for (int i = 0; i < 20; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->window() == widget->window() && tabTo(widget))
            return true;
        QWidget *target = focus ? focus : QApplication::activeWindow();
        if (!target)
            return false;
        QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
        QWidget *now = QApplication::focusWidget();
        for (QWidget *w = now; w; w = w->parentWidget())
            if (w->isAncestorOf(widget) && w->inherits("QMdiSubWindow"))
                return tabTo(widget);
    }
    return false;
}

} // namespace

class KeyboardRoadTest : public QObject
{
    Q_OBJECT
private slots:
    void theRoadWithoutAMouse()
    {
        PlanningFixture keys;
        MainFrame &frame = keys.start();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        BudgetSheet &sheet = keys.sheet();
        // A first start greets with the get-started dialog; Esc closes it.
        auto *greeting = frame.findChild<GetStartedDialog *>();
        QVERIFY(greeting);
        QVERIFY(windowTo(greeting));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!frame.findChild<GetStartedDialog *>());
        if (!QApplication::focusWidget())
            sheet.leftPane.grid->findChild<QTableView *>()->setFocus(); // the window manager activates the frame

        // Monthly Income by Tab and Space; 2500 into row 1's amount; Space on Close.
        QVERIFY(windowTo(keys.panel().cmdMoInc));
        press(Qt::Key_Space);
        IncomeSheet *income = frame.incomeSheet();
        QVERIFY(income);
        QVERIFY(tabTo(income->Grid1));
        press(Qt::Key_Home); // the first row
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        QVERIFY(income->Text1->hasFocus());
        typeText(QStringLiteral("2500"));
        press(Qt::Key_Return);
        QVERIFY(income->cmdClose->hasFocus());
        press(Qt::Key_Space);
        QVERIFY(!frame.incomeSheet());
        QCOMPARE(keys.panel().Label2->text(), QStringLiteral("2500.00"));

        // Category 1: Enter on the grid, name, Enter, budget, Enter.
        QVERIFY(windowTo(sheet.leftPane.grid));
        press(Qt::Key_Home);
        press(Qt::Key_Return); // F2 is the Income fast key wherever the frame has the keyboard
        QVERIFY(sheet.leftPane.editBox->hasFocus());
        typeText(QStringLiteral("Rent"));
        press(Qt::Key_Return);
        typeText(QStringLiteral("2500"));
        press(Qt::Key_Return);
        QCOMPARE(keys.panel().Label10->text(), QStringLiteral("0.00"));

        // Category button 1 by Tab and Space: Yes to the initiation.
        QVERIFY(tabTo(sheet.Command3[1]));
        keys.prompter.answers = {Prompter::Answer::Yes};
        press(Qt::Key_Space);
        ExpenseSheet *expense = frame.expenseSheet();
        QVERIFY(expense && expense->isVisible());

        // An expense: Enter on the grid, item, Enter, amount, Enter; Space on Close stores it.
        QVERIFY(tabTo(expense->Grid1));
        press(Qt::Key_Home);
        press(Qt::Key_Return);
        QVERIFY(expense->Text1->hasFocus());
        typeText(QStringLiteral("Bread"));
        press(Qt::Key_Return);
        typeText(QStringLiteral("12.50"));
        press(Qt::Key_Return);
        QVERIFY(expense->Command1[2]->hasFocus());
        press(Qt::Key_Space);

        // F6 moves between the windows and the toolbar; the Summary picture by Tab and
        // Enter; Esc closes the summary.
        press(Qt::Key_F6);
        QVERIFY(tabTo(frame.toolbar()->Picture6));
        press(Qt::Key_Return);
        QTRY_VERIFY(frame.summaryWindow());
        QVERIFY(tabTo(frame.summaryWindow()->cmdClose));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!frame.summaryWindow());

        // Planning > Loan by its access keys; the figures, Tab to Calculate, Space.
        QTest::keyClick(&frame, Qt::Key_P, Qt::AltModifier);
        QMenu *planning = frame.findChild<QMenu *>(QStringLiteral("mnuOption"));
        QTRY_VERIFY(planning->isVisible());
        QTest::keyClick(planning, Qt::Key_L);
        auto *calculator = frame.findChild<CalculatorWindow *>();
        QVERIFY(calculator);
        QTRY_VERIFY(calculator->txt[1]->hasFocus());
        typeText(QStringLiteral("10000"));
        press(Qt::Key_Tab);
        typeText(QStringLiteral("12"));
        press(Qt::Key_Tab);
        typeText(QStringLiteral("12"));
        QVERIFY(tabTo(calculator->cmdCalculate));
        press(Qt::Key_Space);
        QCOMPARE(calculator->Label2->text(), QStringLiteral("888.49"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!frame.findChild<CalculatorWindow *>());

        // The same road with the mouse leaves the same files.
        PlanningFixture mouse;
        mouse.start();
        QTest::mouseClick(mouse.panel().cmdMoInc, Qt::LeftButton);
        IncomeSheet *mouseIncome = mouse.frame->incomeSheet();
        GridMouse::click(mouseIncome->Grid1, 1, 1);
        QTest::keyClicks(mouseIncome->Text1, QStringLiteral("2500"));
        QTest::keyClick(mouseIncome->Text1, Qt::Key_Return);
        QTest::mouseClick(mouseIncome->cmdClose, Qt::LeftButton);
        GridMouse::doubleClick(mouse.sheet().leftPane.grid, 1, 0);
        QTest::keyClicks(mouse.sheet().leftPane.editBox, QStringLiteral("Rent"));
        QTest::keyClick(mouse.sheet().leftPane.editBox, Qt::Key_Return);
        QTest::keyClicks(mouse.sheet().leftPane.editBox, QStringLiteral("2500"));
        QTest::keyClick(mouse.sheet().leftPane.editBox, Qt::Key_Return);
        mouse.prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(mouse.sheet().Command3[1], Qt::LeftButton);
        ExpenseSheet *mouseExpense = mouse.frame->expenseSheet();
        GridMouse::click(mouseExpense->Grid1, 1, 0);
        QTest::keyClicks(mouseExpense->Text1, QStringLiteral("Bread"));
        QTest::keyClick(mouseExpense->Text1, Qt::Key_Return);
        QTest::keyClicks(mouseExpense->Text1, QStringLiteral("12.50"));
        QTest::keyClick(mouseExpense->Text1, Qt::Key_Return);
        QTest::mouseClick(mouseExpense->Command1[2], Qt::LeftButton);
        QTest::mouseClick(mouse.frame->toolbar()->Picture6, Qt::LeftButton); // stores March's ratio
        QTest::mouseClick(mouse.frame->summaryWindow()->cmdClose, Qt::LeftButton);

        frame.endProgram();
        mouse.frame->endProgram();
        QCOMPARE(StoredBytes::snapshot(keys.data.folder.path(QStringLiteral("Entries"))), StoredBytes::snapshot(mouse.data.folder.path(QStringLiteral("Entries"))));
        QCOMPARE(StoredBytes::snapshot(keys.data.folder.path(QStringLiteral("Entries"))).size(), 21);
    }
};

QTEST_MAIN(KeyboardRoadTest)
#include "KeyboardRoadTest.moc"
