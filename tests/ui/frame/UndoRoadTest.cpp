// Edit > Undo and Redo through the frame: an import taken back and brought again by
// their keys, the step still named after a new start, and a Clear All undone.
#include "../planning/PlanningFixture.h"
#include "StoredBytes.h"

#include "core/import/ImportFolder.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/import/ImportReviewDialog.h"
#include "ui/import/StatementImporter.h"
#include "ui/kit/ChildWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

namespace {

// The history itself, and the folder the import's file dialog remembers (a view choice,
// no step).
const QStringList kLeftOut{QStringLiteral("System/history.dat"), QStringLiteral("System/") + ImportFolder::fileName()};

// A key as the user presses it where the keyboard is.
void press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The Edit menu's Undo and Redo as the opened menu shows them: "text (on|off)".
QString shownItem(MainFrame &frame, const char *name)
{
    QMenu *edit = frame.findChild<QMenu *>(QStringLiteral("mnuEdit"));
    emit edit->aboutToShow();
    const QAction *item = frame.findChild<QAction *>(QString::fromLatin1(name));
    const QString shown = item->text() + (item->isEnabled() ? QStringLiteral(" (on)") : QStringLiteral(" (off)"));
    emit edit->aboutToHide();
    return shown;
}

// Groceries' March as its sheet shows it: first item, expenditure and balance.
QString groceriesMarch(PlanningFixture &f)
{
    QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
    ExpenseSheet *expense = f.frame->expenseSheet();
    const QString shown = QStringLiteral("%1 | %2 | %3")
                              .arg(expense->Grid1->cellText(1, 0),
                                   expense->findChild<QLabel *>(QStringLiteral("Label2_5"))->text(),
                                   expense->findChild<QLabel *>(QStringLiteral("Label2_8"))->text());
    QTest::mouseClick(expense->cmdExit, Qt::LeftButton);
    return shown;
}

} // namespace

class UndoRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void importUndoneRedoneAndKeptAcrossAStart()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = f.start();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QCOMPARE(shownItem(frame, "mnuUndo"), QStringLiteral("&Undo (off)"));
        f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Groceries"), QStringLiteral("400"));
        f.typeCategory(f.sheet().leftPane.grid, 2, QStringLiteral("Leisure"), QStringLiteral("200"));
        QCOMPARE(shownItem(frame, "mnuUndo"), QStringLiteral("&Undo Budget of Leisure (on)"));
        f.prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
        // While the month is open for entries, its files are not taken back under it.
        QCOMPARE(shownItem(frame, "mnuUndo"), QStringLiteral("&Undo Initiation in March (off)"));
        QTest::mouseClick(frame.expenseSheet()->cmdExit, Qt::LeftButton);
        QCOMPARE(groceriesMarch(f), QStringLiteral(" | 0.00 | 400.00"));
        f.prompter.shown.clear();

        frame.setStatementPicker([](const QString &) {
            return QStringLiteral(QUORVALE_TEST_DATA "/import/harbourside-march.qif");
        });
        emit frame.findChild<QMenu *>(QStringLiteral("mnuFile"))->aboutToShow();
        frame.findChild<QAction *>(QStringLiteral("mnuImport"))->trigger();
        ImportReviewDialog *review = frame.statementImporter()->reviewDialog();
        QVERIFY(review);
        // The files as the review finds them (the names were saved as it opened).
        const QMap<QString, QByteArray> beforeImport = StoredBytes::snapshot(f.data.folder.root(), kLeftOut);
        review->tblTransactions->item(0, ImportReviewDialog::CategoryColumn)->setData(Qt::UserRole, 1);
        QTest::mouseClick(review->cmdImport, Qt::LeftButton);
        QVERIFY(f.prompter.shown.isEmpty());
        const QMap<QString, QByteArray> afterImport = StoredBytes::snapshot(f.data.folder.root(), kLeftOut);
        QCOMPARE(groceriesMarch(f), QStringLiteral("Greenleaf Market | 117.26 | 282.74"));
        QCOMPARE(shownItem(frame, "mnuUndo"), QStringLiteral("&Undo Import of harbourside-march.qif (3 items) (on)"));

        frame.activateWindow();
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root(), kLeftOut), beforeImport);
        QCOMPARE(groceriesMarch(f), QStringLiteral(" | 0.00 | 400.00"));
        QCOMPARE(f.panel().Label8->text(), QStringLiteral("600.00"));
        QCOMPARE(shownItem(frame, "mnuRedo"), QStringLiteral("&Redo Import of harbourside-march.qif (3 items) (on)"));
        QCOMPARE(frame.findChild<QAction *>(QStringLiteral("mnuRedo"))->toolTip(),
                 QStringLiteral("Redo Import of harbourside-march.qif (3 items)"));

        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root(), kLeftOut), afterImport);
        QCOMPARE(groceriesMarch(f), QStringLiteral("Greenleaf Market | 117.26 | 282.74"));
        press(Qt::Key_Z, Qt::ControlModifier);
        press(Qt::Key_Y, Qt::ControlModifier); // Redo's other key
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root(), kLeftOut), afterImport);
        QVERIFY(f.prompter.shown.isEmpty());

        // Ended and started again: the step is still there to take back.
        frame.endProgram();
        f.frame.reset();
        MainFrame &again = f.start();
        QCOMPARE(shownItem(again, "mnuUndo"), QStringLiteral("&Undo Import of harbourside-march.qif (3 items) (on)"));
        QVERIFY(f.prompter.shown.isEmpty());
        again.endProgram();
    }

    void clearAllUndoneBringsEveryBudgetBack()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = f.start();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Groceries"), QStringLiteral("400"));
        f.typeCategory(f.sheet().rightPane.grid, 1, QStringLiteral("Leisure"), QStringLiteral("200"));
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(f.data.folder.root(), kLeftOut);
        f.prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(f.panel().cmdClear, Qt::LeftButton);
        QCOMPARE(f.sheet().leftPane.grid->cellText(1, 1), QString());
        QCOMPARE(f.panel().Label8->text(), QStringLiteral("0.00"));
        QCOMPARE(shownItem(frame, "mnuUndo"), QStringLiteral("&Undo Clear All (on)"));

        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root(), kLeftOut), before);
        QCOMPARE(f.sheet().leftPane.grid->cellText(1, 1), QStringLiteral("400.00"));
        QCOMPARE(f.sheet().rightPane.grid->cellText(1, 1), QStringLiteral("200.00"));
        QCOMPARE(f.panel().Label8->text(), QStringLiteral("600.00"));
        QCOMPARE(f.panel().Label10->text(), QStringLiteral("0.00"));
        QVERIFY(f.sheet().Command3[1]->isEnabled());
        QVERIFY(f.sheet().Command3[26]->isEnabled());
        QCOMPARE(shownItem(frame, "mnuUndo"), QStringLiteral("&Undo Budget of Leisure (on)"));
        frame.endProgram();
    }

    // A file changed behind the program's back: the undo is refused with the file's name
    // and nothing changes; a damaged history is said once at start.
    void outsideChangeAndDamagedHistoryAreSaid()
    {
        PlanningFixture f(QStringLiteral("600.00"));
        MainFrame &frame = f.start();
        f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Groceries"), QStringLiteral("600"));
        DiskFlusher::waitIdle();
        f.data.put(QStringLiteral("Entries/12exp.dat"), "Rent\t600.00\r\n");
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(f.data.folder.root());
        f.prompter.shown.clear();
        frame.findChild<QAction *>(QStringLiteral("mnuUndo"))->trigger();
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY2(f.prompter.shown.first().text.startsWith(
                     QStringLiteral("\"Budget of Groceries\" cannot be undone: the file %1 no longer holds")
                         .arg(QDir::toNativeSeparators(f.data.folder.entries(QStringLiteral("12exp.dat"))))),
                 qPrintable(f.prompter.shown.first().text));
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root()), before);
        frame.endProgram();
        f.frame.reset();

        f.data.put(QStringLiteral("System/history.dat"), "not a history");
        f.prompter.shown.clear();
        f.start().endProgram();
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY(f.prompter.shown.first().text.startsWith(QStringLiteral("The undo history ")));
        f.frame.reset();
        f.prompter.shown.clear();
        f.start().endProgram();
        QVERIFY(f.prompter.shown.isEmpty());
    }
};

QTEST_MAIN(UndoRoadTest)
#include "UndoRoadTest.moc"
