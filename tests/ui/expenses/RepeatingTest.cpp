/*
 * Drives the repeating-items feature through the real frame and through the list window on its
 * own. The helpers at the top type into the expense sheet, open Housing's expense sheet and read
 * the screen reader's view of a cell. Two of them answer a menu or modal window that blocks in
 * exec() by queuing a zero-time timer before the call that opens it. The tests follow a marked
 * item across a stored month, the move to the next month, a restart and a new budget period, and
 * check each step against the repeating list's bytes on disk.
 */
#include "../planning/PlanningFixture.h"

#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/expenses/RepeatingItemsWindow.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/summary/SummaryWindow.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace {

// The repeating list inside the data folder. Each line holds category, start month, amount and
// item, split by tabs and ended with CR LF. In these tests a start field of 2 shows as March, 3 as
// April, and an empty one as "Next period".
const char *const kList = "Entries/repeating.dat";

// The first Return takes the item and moves the edit box to its amount; the second Return enters
// the amount. That is why the amount lands in column 1 of the same row.
void typeExpense(ExpenseSheet *sheet, const QString &item, const QString &amount)
{
    QTest::keyClicks(sheet->Text1, item);
    QTest::keyClick(sheet->Text1, Qt::Key_Return);
    QTest::keyClicks(sheet->Text1, amount);
    QTest::keyClick(sheet->Text1, Qt::Key_Return);
}

// Housing with the whole allowance of 3000.00 in row 1, its button clicked and the
// period started in March: the expense sheet, or nullptr.
ExpenseSheet *openHousing(PlanningFixture &f)
{
    // Without this the sheet's key clicks do not reach it.
    QApplication::setActiveWindow(f.frame.get()); // the sheet's keys work in the active window
    f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Housing"), QStringLiteral("3000"));
    // The category button asks a question before it opens the sheet; the queued Yes answers it.
    f.prompter.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
    return f.frame->expenseSheet();
}

// What a screen reader reads of an item cell: its name and its description.
QStringList readCell(ExpenseSheet *sheet, int row)
{
    // Grid rows count from 1 but accessible rows count from 0, so grid row 1 is accessible row 0.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(sheet->Grid1->findChild<QTableView *>());
    QAccessibleInterface *cell = table->tableInterface()->cellAt(row - 1, 0);
    return {cell->text(QAccessible::Name), cell->text(QAccessible::Description)};
}

// Runs `choose` on the menu that the next exec() shows, once it is up.
void whenMenuShows(const std::function<void(QMenu *)> &choose)
{
    // A zero timer fires inside the nested event loop of the menu's exec(), so `choose` runs while
    // the popup is up. Calling it directly would block in exec() until the menu closed, which
    // would never happen.
    QTimer::singleShot(0, [choose] {
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        choose(menu);
        menu->close();
    });
}

// The rows of the list window Planning > Repeating Items shows, each "category|item|amount|since".
QStringList listShown(MainFrame &frame)
{
    QStringList rows;
    // Runs inside the modal exec() that trigger() starts. `rows` is filled before trigger()
    // returns, and accept() ends that loop.
    QTimer::singleShot(0, [&rows] {
        auto *window = qobject_cast<RepeatingItemsWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        for (int r = 0; r < window->grdItems->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < window->grdItems->columnCount(); ++c)
                cells << window->grdItems->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        window->accept();
    });
    frame.findChild<QAction *>(QStringLiteral("mnuRepeating"))->trigger();
    return rows;
}

} // namespace

// Each slot builds its own fixture, so no state is carried from one test to the next.
class RepeatingTest : public QObject
{
    Q_OBJECT

private slots:
    // Rent 1045.00 typed in March and marked through the row's context menu, the month
    // stored, Next: April holds Rent, marked, and the summary's April spending holds it.
    // A new start keeps the list.
    void rentRepeatsIntoTheNextMonth()
    {
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &frame = f.start();
        ExpenseSheet *expense = openHousing(f);
        QVERIFY(expense);
        // Selects the item cell of row 1 so that typing starts there.
        GridMouse::click(expense->Grid1, 1, 0);
        typeExpense(expense, QStringLiteral("Rent"), QStringLiteral("1045"));

        QTableView *view = expense->Grid1->findChild<QTableView *>();
        whenMenuShows([](QMenu *menu) {
            // "Stop Repeating" is disabled here because Rent is not marked yet.
            QCOMPARE(menu->actions().size(), 2);
            QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Repeat Every Month"));
            QVERIFY(menu->actions()[0]->isEnabled());
            QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Stop Repeating"));
            QVERIFY(!menu->actions()[1]->isEnabled());
            menu->actions()[0]->trigger();
        });
        // The Keyboard reason is what the Menu key sends; the point is the view's top-left corner.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), view->mapToGlobal(QPoint()));
        QApplication::sendEvent(view, &key);
        // Marking writes the list at once, before the month is stored: category 1, start 2
        // (March), 1045.00, Rent.
        QCOMPARE(f.data.bytes(QString::fromLatin1(kList)), QByteArray("1\t2\t1045.00\tRent\r\n"));
        QCOMPARE(expense->Grid1->cellText(1, 0), QStringLiteral("Rent"));
        // A marked item cell carries a picture.
        QVERIFY(!expense->Grid1->cellPicture(1, 0).isNull());
        QCOMPARE(readCell(expense, 1), (QStringList{QStringLiteral("Rent, repeats every month"),
                                                    QStringLiteral("repeats every month")}));
        // An empty row reads as nothing, with no "repeats" text.
        QCOMPARE(readCell(expense, 2), (QStringList{QString(), QString()}));

        // Close stores March; record 1 of month 2 then holds Rent.
        QTest::mouseClick(expense->Command1[2], Qt::LeftButton);
        QCOMPARE(MonthExpenseFiles(f.data.folder).readMonthRecord(2, 1).value.at(0),
                 (QStringList{QStringLiteral("Rent"), QStringLiteral("1045.00")}));

        QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
        f.prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(expense->cmdNext, Qt::LeftButton);
        // After Next, currentMonth is 3, which is April in this numbering.
        QCOMPARE(frame.state().currentMonth, 3);
        QCOMPARE(expense->Grid1->cellText(1, 0), QStringLiteral("Rent"));
        QCOMPARE(expense->Grid1->cellText(1, 1), QStringLiteral("1045.00"));
        // April's expenditure is the repeated 1045.00 alone.
        QCOMPARE(expense->findChild<QLabel *>(QStringLiteral("Label2_5"))->text(), QStringLiteral("1045.00"));
        // (The reader's view of the cells was made for March; what it reads now is the
        // cell's data.)
        const QModelIndex aprilRent = expense->Grid1->findChild<QTableView *>()->model()->index(0, 0);
        // The accessible role now comes from the model index rather than from readCell.
        QCOMPARE(aprilRent.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Rent, repeats every month"));
        // Stored with the opening, before any close.
        QCOMPARE(MonthlyBudgetFile::inEntries(f.data.folder).read(1, 4).value.spentToDate,
                 QStringLiteral(" 2090").leftJustified(10));
        QTest::mouseClick(expense->Command1[3], Qt::LeftButton);

        frame.findChild<QAction *>(QStringLiteral("mnuFastSummary"))->trigger();
        SummaryWindow *summary = frame.summaryWindow();
        QVERIFY(summary);
        // The summary counts months from 1, so April is 4 here.
        summary->showMonthOnly(4);
        QCOMPARE(summary->Grid1->cellText(1, 0).trimmed(), QStringLiteral("Housing"));
        // The summary shows whole numbers, without the decimals the sheet shows.
        QCOMPARE(summary->Grid2->cellText(1, 1), QStringLiteral("1045"));
        QTest::mouseClick(summary->cmdClose, Qt::LeftButton);

        // "since" shows the start month of the list line.
        QCOMPARE(listShown(frame), QStringList{QStringLiteral("Housing|Rent|1045.00|March")});
        frame.endProgram();
        // Drops the old frame so that start() builds a new one, which must read the list back from
        // disk.
        f.frame.reset();

        MainFrame &again = f.start();
        QCOMPARE(listShown(again), QStringList{QStringLiteral("Housing|Rent|1045.00|March")});
        QApplication::setActiveWindow(&again);
        QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
        expense = again.expenseSheet();
        QCOMPARE(expense->Grid1->cellText(1, 0), QStringLiteral("Rent"));
        // After a restart a marked cell is shown with a note.
        QVERIFY(!expense->Grid1->cellNote(1, 0).isEmpty());

        // Down to the row, Ctrl+Shift+R: it repeats no more; April keeps it.
        QTableView *april = expense->Grid1->findChild<QTableView *>();
        april->setFocus();
        QTest::keyClick(april, Qt::Key_Down);
        // Down lands on row 1, Rent's row, which Ctrl+Shift+R then acts on.
        QCOMPARE(expense->Grid1->row(), 1);
        QTest::keyClick(april, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        // Ending the mark leaves the list with no bytes, while April's Rent entry stays.
        QCOMPARE(f.data.bytes(QString::fromLatin1(kList)), QByteArray());
        QCOMPARE(expense->Grid1->cellNote(1, 0), QString());
        QCOMPARE(expense->Grid1->cellText(1, 0), QStringLiteral("Rent"));
    }

    // New Budget Period asks whether the repeating items stay for the new period.
    void newBudgetPeriodAsksToKeepThem_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QByteArray>("list");
        // A kept item loses its start month and shows as "Next period".
        QTest::newRow("kept") << true << QByteArray("1\t\t1045.00\tRent\r\n");
        QTest::newRow("dropped") << false << QByteArray();
    }
    void newBudgetPeriodAsksToKeepThem()
    {
        QFETCH(bool, keep);
        QFETCH(QByteArray, list);
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &frame = f.start();
        ExpenseSheet *expense = openHousing(f);
        QVERIFY(expense);
        GridMouse::click(expense->Grid1, 1, 0);
        typeExpense(expense, QStringLiteral("Rent"), QStringLiteral("1045"));
        // Ctrl+R marks the current row, Rent, as the context menu does.
        QTest::keyClick(expense->Command1[2], Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(f.data.bytes(QString::fromLatin1(kList)), QByteArray("1\t2\t1045.00\tRent\r\n"));
        QTest::mouseClick(expense->Command1[2], Qt::LeftButton);

        // Clears the earlier prompts so that only the prompts of New Budget Period are counted.
        f.prompter.shown.clear();
        // The first answer confirms the new period; the second answers the keep question checked
        // below.
        f.prompter.answers = {Prompter::Answer::Yes, keep ? Prompter::Answer::Yes : Prompter::Answer::No};
        QTest::mouseClick(f.panel().cmdNewBudg, Qt::LeftButton);
        QCOMPARE(f.prompter.shown.size(), 2);
        QCOMPARE(f.prompter.shown[1].text,
                 QStringLiteral("Do you want to keep your repeating items (rent, insurance and the like) for the new "
                                "budget period? They are then entered in every month of it again."));
        QCOMPARE(f.prompter.shown[1].title, QStringLiteral("Repeating Items"));
        QCOMPARE(f.data.bytes(QString::fromLatin1(kList)), list);
        // The new period sets the stored latest month back to 0.
        QCOMPARE(f.setting(SettingRecord::latestMonth).trimmed(), QStringLiteral("0"));
        QCOMPARE(listShown(frame), keep ? QStringList{QStringLiteral("Housing|Rent|1045.00|Next period")} : QStringList());
    }

    // The list window on its own: an amount changed, a refusal, an item ended; saved
    // Records only read.
    void listWindowChangesAndEnds()
    {
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        // The file lists category 7 before category 3, so the window's ordering is visible in its
        // rows.
        data.put(QString::fromLatin1(kList), "7\t3\t45.00\tCar insurance\r\n3\t2\t1045.00\tRent\r\n");
        AppState state;
        FakePrompter prompter;
        RepeatingItemsWindow::FrameSide side;
        // Category 7 has no name here, so the window falls back to "Category 7".
        side.categoryName = [](int c) { return c == 3 ? QStringLiteral("Housing") : QString(); };
        // The latest month, 4 (April), is what the note's "from May on" is worked out from.
        side.latestMonth = [] { return 4; };
        RepeatingItemsWindow window(state, data.folder, prompter, side);
        QTableWidget *table = window.grdItems;
        QCOMPARE(table->rowCount(), 2);
        // Rent comes first even though it is the second line of the file.
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Housing")); // by category
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Category 7"));
        // Car insurance's start field of 3 shows as April.
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("April"));
        QCOMPARE(window.lblNote->text(), QStringLiteral("A changed amount is entered from May on, the next month "
                                                        "opened; April and the months before keep theirs."));

        table->selectRow(0);
        QCOMPARE(window.txtAmount->text(), QStringLiteral("1045.00"));
        window.txtAmount->setText(QStringLiteral("abc"));
        QTest::mouseClick(window.cmdChange, Qt::LeftButton);
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral(
                                       "\"abc\" is not an amount. Please type the amount as a number, such as 12.50.")});
        window.txtAmount->setText(QStringLiteral("1100"));
        // Return in the amount box applies the change as the Change button does.
        QTest::keyClick(window.txtAmount, Qt::Key_Return);
        // 1100 is stored as 1100.00, and the other line keeps its place in the file.
        QCOMPARE(data.bytes(QString::fromLatin1(kList)), QByteArray("7\t3\t45.00\tCar insurance\r\n3\t2\t1100.00\tRent\r\n"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1100.00"));

        table->selectRow(1);
        // The first End is refused with No and leaves both rows; the second is confirmed with Yes.
        prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
        QTest::mouseClick(window.cmdEnd, Qt::LeftButton);
        QCOMPARE(table->rowCount(), 2);
        QTest::mouseClick(window.cmdEnd, Qt::LeftButton);
        QCOMPARE(prompter.shown.last().text, QStringLiteral("Car insurance of Category 7 will no longer be entered in the "
                                                            "months that open from now on; the months that hold it keep "
                                                            "it. Do you want to end it?"));
        QCOMPARE(data.bytes(QString::fromLatin1(kList)), QByteArray("3\t2\t1100.00\tRent\r\n"));
        QCOMPARE(table->rowCount(), 1);

        // Showing saved records puts new windows into read-only mode, so nothing can be changed or
        // ended.
        state.records.show(data.folder.path(QStringLiteral("Entries")), QStringLiteral("31 March, 2026"));
        RepeatingItemsWindow records(state, data.folder, prompter, side);
        records.grdItems->selectRow(0);
        QVERIFY(!records.cmdChange->isEnabled() && !records.cmdEnd->isEnabled() && !records.txtAmount->isEnabled());
    }
};

QTEST_MAIN(RepeatingTest)
#include "RepeatingTest.moc"
