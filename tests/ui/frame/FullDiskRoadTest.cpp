// The program's save road on a disk that fills up, through the real frame: every write
// that cannot be made is reported with its reason, nothing already stored is lost, and
// what the user typed stays on screen to be stored once there is room.
#include "../planning/PlanningFixture.h"
#include "FaultyFileAccess.h"

#include "core/store/CategoryFile.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/income/IncomeSheet.h"

#include <QLabel>
#include <QPushButton>

class FullDiskRoadTest : public QObject
{
    Q_OBJECT
private slots:
    void aFullDiskLosesNothing()
    {
        PlanningFixture f(QStringLiteral("2000.00"));
        QVERIFY(!CategoryFile(f.data.folder.entries(QStringLiteral("17exp.dat"))).saveCategoryText(QStringLiteral("Salary\t2000.00")));
        MainFrame &frame = f.start();
        BudgetSheet &sheet = f.sheet();
        GridMouse::doubleClick(sheet.leftPane.grid, 1, 0);
        QTest::keyClicks(sheet.leftPane.editBox, QStringLiteral("Rent"));
        QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
        QTest::keyClicks(sheet.leftPane.editBox, QStringLiteral("2000"));
        QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
        QVERIFY(sheet.saveCategoryNames());
        const QByteArray names = f.data.bytes(QStringLiteral("Entries/12exp.dat"));
        const QByteArray income = f.data.bytes(QStringLiteral("Entries/17exp.dat"));
        const QByteArray settings = f.data.bytes(QStringLiteral("Entries/18exp.dat"));

        FaultyFileAccess disk;
        disk.setRoom(0);

        // The income sheet: its close cannot store, it stays open with what was typed.
        QTest::mouseClick(f.panel().cmdMoInc, Qt::LeftButton);
        IncomeSheet *sheetIncome = frame.incomeSheet();
        GridMouse::click(sheetIncome->Grid1, 1, 1);
        sheetIncome->Text1->selectAll();
        QTest::keyClicks(sheetIncome->Text1, QStringLiteral("2600"));
        QTest::keyClick(sheetIncome->Text1, Qt::Key_Return);
        f.prompter.shown.clear();
        QTest::mouseClick(sheetIncome->cmdClose, Qt::LeftButton);
        QVERIFY(f.prompter.lastText().contains(QStringLiteral("the disk is full")));
        QVERIFY(frame.incomeSheet());
        QCOMPARE(frame.incomeSheet()->Label2->text(), QStringLiteral("2600.00"));
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/17exp.dat")), income);

        // A name edit cannot be stored: the user is told at once and the old name stays.
        f.prompter.shown.clear();
        GridMouse::doubleClick(sheet.leftPane.grid, 2, 0);
        QTest::keyClicks(sheet.leftPane.editBox, QStringLiteral("Food"));
        QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
        QVERIFY(f.prompter.lastText().contains(QStringLiteral("the disk is full")));
        QCOMPARE(sheet.leftPane.grid->cellText(2, 0), QString());
        frame.endProgram();
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/12exp.dat")), names);
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/17exp.dat")), income);
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/18exp.dat")), settings);
        QVERIFY(!QDir(f.data.folder.path(QStringLiteral("Entries"))).entryList({QStringLiteral("*.dat.*")}).size());
    }
};

QTEST_MAIN(FullDiskRoadTest)
#include "FullDiskRoadTest.moc"
