#include "PlanningFixture.h"

#include "core/store/CategoryFile.h"
#include "core/store/MonthlyBudgetFile.h"
#include "ui/income/Income.h"
#include "ui/shell/ChildWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {
QString padded(const QString &text)
{
    return text.leftJustified(SettingsFile::RecordLength, QLatin1Char(' '));
}

// Double-clicks a cell and types `text` followed by Enter into its edit box.
void typeInto(budget &sheet, Grid *grid, int row, int col, const QString &name, const QString &amount)
{
    GridMouse::doubleClick(grid, row, col);
    CellEditBox *box = grid == sheet.Grid1 ? sheet.txtExpense : sheet.txtExpense2;
    QVERIFY(box->isVisible());
    if (!name.isNull()) {
        box->selectAll();
        QTest::keyClicks(box, name);
        QTest::keyClick(box, Qt::Key_Return);
    }
    box->selectAll();
    QTest::keyClicks(box, amount);
    QTest::keyClick(box, Qt::Key_Return);
}

GridText::Rows loadedRows(const TempDataFolder &data, const QString &fileName)
{
    return CategoryFile(data.folder.entries(fileName)).loadCategoryRows(data.folder).value;
}
} // namespace

class BudgetSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void userListsIncomeAndAssignsABudget();
};

// The road of a new user: Monthly Income, "Salary" 2500, Close; then "Food" 150 in row
// 3 of the left grid; the names survive the end of the program.
void BudgetSheetTest::userListsIncomeAndAssignsABudget()
{
    PlanningFixture f;
    MDIbudget &frame = f.start();
    QVERIFY(ChildWindow::isShown(&f.sheet()));
    QVERIFY(ChildWindow::isShown(&f.panel()));

    QTest::mouseClick(f.panel().cmdMoInc, Qt::LeftButton);
    Income *income = frame.incomeSheet();
    QVERIFY(income);
    QCOMPARE(frame.state().incomeFromAllowance, 1);
    GridMouse::click(income->Grid1, 1, 0);
    QVERIFY(income->Text1->isVisible());
    QTest::keyClicks(income->Text1, QStringLiteral("Salary"));
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QTest::keyClicks(income->Text1, QStringLiteral("2500"));
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QTest::mouseClick(income->cmdClose, Qt::LeftButton);
    QTRY_VERIFY(!frame.incomeSheet());
    QCOMPARE(f.panel().Label2->text(), QStringLiteral("2500.00"));
    QCOMPARE(f.setting(SettingRecord::allowance), padded(QStringLiteral("2500.00")));
    QCOMPARE(frame.state().incomeFromAllowance, 0);

    budget &sheet = f.sheet();
    typeInto(sheet, sheet.Grid1, 3, 0, QStringLiteral("Food"), QStringLiteral("150"));
    QCOMPARE(sheet.Grid1->cellText(3, 0), QStringLiteral("Food"));
    QCOMPARE(sheet.Grid1->cellText(3, 1), QStringLiteral("150.00"));
    QVERIFY(sheet.findChild<QPushButton *>(QStringLiteral("Command3_3"))->isEnabled());
    QVERIFY(!sheet.findChild<QPushButton *>(QStringLiteral("Command3_4"))->isEnabled());
    QVERIFY(!sheet.txtExpense->isVisible());
    QCOMPARE(f.panel().Label8->text(), QStringLiteral("150.00"));
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("2350.00"));
    QCOMPARE(frame.state().namesDirty, 1);
    QVERIFY(f.prompter.shown.isEmpty());

    const GridText::Rows shown = budget::gridRows(*sheet.Grid1);
    frame.endProgram();
    QCOMPARE(frame.state().namesDirty, 0);
    sheet.loadCategoryNames();
    QCOMPARE(budget::gridRows(*sheet.Grid1).mid(0, 25), shown.mid(0, 25));
    QCOMPARE(loadedRows(f.data, QStringLiteral("12exp.dat")).at(2), (QStringList{QStringLiteral("Food"), QStringLiteral("150.00")}));
}

QTEST_MAIN(BudgetSheetTest)
#include "BudgetSheetTest.moc"
