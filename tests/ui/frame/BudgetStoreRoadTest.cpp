// The budget sheet's edits and the panel's period commands on the disk, through the
// real frame: what the user confirms is stored at once, what the store refuses leaves
// the screen and every file as they were, a damaged category file is neither shown nor
// written back as it reads, and a data folder that went away is reported.
#include "../planning/PlanningFixture.h"
#include "StoredBytes.h"
#include "FaultyFileAccess.h"

#include "core/store/CategoryFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "ui/expenses/ExpenseSheet.h"

#include <QLabel>
#include <QPushButton>

namespace {

void typeCell(BudgetSheet &sheet, int row, int col, const QString &text)
{
    GridMouse::doubleClick(sheet.leftPane.grid, row, col);
    sheet.leftPane.editBox->selectAll();
    QTest::keyClicks(sheet.leftPane.editBox, text);
    QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
}


GridText::Rows storedNames(const TempDataFolder &data)
{
    return CategoryFile(data.folder.entries(QStringLiteral("12exp.dat"))).loadCategoryRows(data.folder).value;
}

QString monthBudget(const TempDataFolder &data, int category, int month)
{
    return MonthlyBudgetFile::inEntries(data.folder).read(category, month).value.monthBudget.trimmed();
}

// Income 3000, Food 3000 in row 1 and the period initiated in March with a click on
// category 1; Bread 12.50 stored in March.
struct RunningPeriod : PlanningFixture
{
    RunningPeriod() : PlanningFixture(QStringLiteral("3000.00"))
    {
        if (CategoryFile(data.folder.entries(QStringLiteral("17exp.dat"))).saveCategoryText(QStringLiteral("Salary\t3000.00")))
            qFatal("income file not written");
        MainFrame &frame = start();
        typeCell(sheet(), 1, 0, QStringLiteral("Food"));
        QTest::keyClicks(sheet().leftPane.editBox, QStringLiteral("3000"));
        QTest::keyClick(sheet().leftPane.editBox, Qt::Key_Return);
        prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(sheet().Command3[1], Qt::LeftButton);
        ExpenseSheet *expense = frame.expenseSheet();
        GridMouse::click(expense->Grid1, 1, 1);
        QTest::keyClicks(expense->Text1, QStringLiteral("Bread"));
        QTest::keyClick(expense->Text1, Qt::Key_Return);
        QTest::keyClicks(expense->Text1, QStringLiteral("12.50"));
        QTest::keyClick(expense->Text1, Qt::Key_Return);
        QTest::mouseClick(expense->Command1[2], Qt::LeftButton); // Close stores the month
        prompter.shown.clear();
    }
};

} // namespace

class BudgetStoreRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // A power cut after the expense is stored leaves a category file that agrees with
    // the period: what a new start reads is what the sheet showed.
    void confirmedEditsAreOnTheDiskAtOnce()
    {
        RunningPeriod f;
        QCOMPARE(storedNames(f.data).value(0), (QStringList{QStringLiteral("Food"), QStringLiteral("3000.00")}));
        QCOMPARE(monthBudget(f.data, 1, 3), QStringLiteral("3000.00"));
        QCOMPARE(MonthExpenseFiles(f.data.folder).readMonthRecord(2, 1).value.value(0),
                 (QStringList{QStringLiteral("Bread"), QStringLiteral("12.50")}));

        // A new name and then a new budget, each on the disk as it is confirmed.
        typeCell(f.sheet(), 1, 0, QStringLiteral("Groceries"));
        QCOMPARE(storedNames(f.data).value(0), (QStringList{QStringLiteral("Groceries"), QStringLiteral("3000.00")}));
        f.sheet().leftPane.editBox->selectAll();
        QTest::keyClicks(f.sheet().leftPane.editBox, QStringLiteral("2000"));
        QTest::keyClick(f.sheet().leftPane.editBox, Qt::Key_Return);
        QCOMPARE(storedNames(f.data).value(0), (QStringList{QStringLiteral("Groceries"), QStringLiteral("2000.00")}));
        QCOMPARE(monthBudget(f.data, 1, 3), QStringLiteral("2000.00"));
        QCOMPARE(monthBudget(f.data, 1, 12), QStringLiteral("2000.00"));

        // The end saves the names as the sheet holds them: nothing new but the empty row
        // after the 25 categories that every save of a loaded grid adds.
        QMap<QString, QByteArray> before = StoredBytes::snapshot(f.data.folder.root());
        const GridText::Rows names = storedNames(f.data);
        f.frame->endProgram();
        QMap<QString, QByteArray> after = StoredBytes::snapshot(f.data.folder.root());
        QCOMPARE(storedNames(f.data), names);
        before.remove(QStringLiteral("Entries/13exp.dat"));
        after.remove(QStringLiteral("Entries/13exp.dat"));
        QCOMPARE(after, before);
    }

    // With the disk full or the monthly budget file closed to writing, a budget change
    // or a name edit is refused whole: the sheet, the panel, the category buttons and
    // the files stay as they were, and the end writes nothing that disagrees.
    void refusedEditLeavesAllAsBefore_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk, 3000 to 2000") << true << 1 << "2000" << "the disk is full";
        QTest::newRow("budget file read-only, 3000 to 0") << false << 1 << "0" << "16exp.dat could not be used: permission was denied";
        QTest::newRow("full disk, a new name") << true << 0 << "Groceries" << "12exp.dat could not be used: the disk is full";
    }
    void refusedEditLeavesAllAsBefore()
    {
        QFETCH(bool, diskFull);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        RunningPeriod f;
        BudgetSheet &sheet = f.sheet();
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(f.data.folder.root());
        {
            FaultyFileAccess disk;
            if (diskFull)
                disk.setRoom(0);
            else
                disk.refuse(QStringLiteral("16exp.dat"), FaultyFileAccess::Refusal::Write);
            typeCell(sheet, 1, col, typed);
            QCOMPARE(f.prompter.shown.size(), 1);
            QVERIFY2(f.prompter.lastText().contains(reason), qPrintable(f.prompter.lastText()));
            QCOMPARE(sheet.leftPane.grid->cellText(1, 0), QStringLiteral("Food"));
            QCOMPARE(sheet.leftPane.grid->cellText(1, 1), QStringLiteral("3000.00"));
            QVERIFY(!sheet.leftPane.editBox->isVisible());
            QCOMPARE(f.panel().Label8->text(), QStringLiteral("3000.00"));
            QCOMPARE(f.panel().Label10->text(), QStringLiteral("0.00"));
            QVERIFY(sheet.Command3[1]->isEnabled());
            QCOMPARE(StoredBytes::snapshot(f.data.folder.root()), before);
        }
        f.frame->endProgram();
        QCOMPARE(storedNames(f.data).value(0), (QStringList{QStringLiteral("Food"), QStringLiteral("3000.00")}));
        QCOMPARE(monthBudget(f.data, 1, 3), QStringLiteral("3000.00"));
    }

    // Clear All and New Budget Period that the store refuses change neither the screen
    // nor a file.
    void refusedPeriodCommandLeavesAllAsBefore_data()
    {
        QTest::addColumn<bool>("clearAll");
        QTest::newRow("Clear All") << true;
        QTest::newRow("New Budget Period") << false;
    }
    void refusedPeriodCommandLeavesAllAsBefore()
    {
        QFETCH(bool, clearAll);
        RunningPeriod f;
        BudgetSheet &sheet = f.sheet();
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(f.data.folder.root());
        {
            FaultyFileAccess disk;
            disk.setRoom(0);
            f.prompter.answers = {Prompter::Answer::Yes};
            QTest::mouseClick(clearAll ? f.panel().cmdClear : f.panel().cmdNewBudg, Qt::LeftButton);
            QCOMPARE(f.prompter.shown.size(), 2);
            QVERIFY2(f.prompter.lastText().contains(QStringLiteral("the disk is full")), qPrintable(f.prompter.lastText()));
        }
        QCOMPARE(sheet.leftPane.grid->cellText(1, 1), QStringLiteral("3000.00"));
        QCOMPARE(f.panel().Label8->text(), QStringLiteral("3000.00"));
        QCOMPARE(f.panel().Label10->text(), QStringLiteral("0.00"));
        QVERIFY(sheet.Command3[1]->isEnabled());
        QVERIFY(f.panel().cmdClear->isEnabled() && f.panel().cmdNewBudg->isEnabled());
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root()), before);
        f.frame->endProgram();
        QCOMPARE(storedNames(f.data).value(0), (QStringList{QStringLiteral("Food"), QStringLiteral("3000.00")}));
    }

    // A category file found damaged: the sheet starts that grid empty and says so; the
    // file keeps its bytes until the user confirms an edit there, then holds that edit.
    void damagedCategoryFileStartsEmpty()
    {
        PlanningFixture f(QStringLiteral("500.00"));
        const QByteArray damaged("Food\t3000.00"); // cut off before its CR LF
        f.data.put(QStringLiteral("Entries/12exp.dat"), damaged);
        MainFrame &frame = f.start();
        BudgetSheet &sheet = f.sheet();
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY2(f.prompter.lastText().startsWith(QStringLiteral("The names and budgets of categories 1 to 25 start empty: "
                                                                 "their file ")),
                 qPrintable(f.prompter.lastText()));
        QVERIFY(f.prompter.lastText().contains(QStringLiteral("it is cut off before its end")));
        QCOMPARE(sheet.leftPane.grid->cellText(1, 0), QString());
        QCOMPARE(sheet.leftPane.grid->cellText(1, 1), QString());
        QCOMPARE(f.panel().Label8->text(), QStringLiteral("0.00"));

        // Reloading (the lock, the tutorial's end) shows it empty again without a second word.
        sheet.loadCategoryNames();
        QCOMPARE(f.prompter.shown.size(), 1);
        frame.endProgram();
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/12exp.dat")), damaged);

        typeCell(sheet, 2, 0, QStringLiteral("Rent"));
        QCOMPARE(storedNames(f.data).mid(0, 2),
                 (GridText::Rows{QStringList{QString(), QString()}, QStringList{QStringLiteral("Rent"), QString()}}));
    }

    // The data folder renamed while the program runs: a budget edit is refused with the
    // store's word, and a category click does not offer to begin a new period.
    void dataFolderGoneIsReported()
    {
        RunningPeriod f;
        BudgetSheet &sheet = f.sheet();
        const QString root = f.data.folder.root();
        QVERIFY(QDir().rename(root, root + QStringLiteral("-moved")));
        typeCell(sheet, 1, 1, QStringLiteral("2000"));
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY2(f.prompter.lastText().contains(QStringLiteral("18exp.dat was not found")), qPrintable(f.prompter.lastText()));
        QCOMPARE(sheet.leftPane.grid->cellText(1, 1), QStringLiteral("3000.00"));

        f.prompter.shown.clear();
        QTest::mouseClick(sheet.Command3[1], Qt::LeftButton); // a question here fails the test
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY2(f.prompter.lastText().contains(QStringLiteral("18exp.dat was not found")), qPrintable(f.prompter.lastText()));
        QVERIFY(!f.frame->expenseSheet());
        QVERIFY(QDir().rename(root + QStringLiteral("-moved"), root));
    }
};

QTEST_MAIN(BudgetStoreRoadTest)
#include "BudgetStoreRoadTest.moc"
