/*
 * Tests the monthly income sheet opened from a PlanningFixture's MainFrame. Its grid is loaded
 * from Entries/17exp.dat, and rows are edited through the Text1 box that a click or Enter opens
 * over a cell. The total in Label2 counts rows one to nineteen. On close the sheet stores the
 * income list in 17exp.dat and the allowance made of it in 18exp.dat, together or not at all, and
 * the panel shows the new allowance. Records view and tutorial steps change which files are read,
 * what can be edited and whether anything is written, while byte copies of both files taken
 * beforehand show what an action left alone.
 */
#include "../planning/PlanningFixture.h"

#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "core/store/CategoryFile.h"
#include "ui/income/IncomeSheet.h"
#include "ui/kit/ChildWindow.h"

#include "FaultyFileAccess.h"
#include "FixedTextMetrics.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
// Rows are joined with \r and cells with \t; the file goes to Entries of the data folder unless
// another directory, such as a records folder, is given.
void writeIncome(const TempDataFolder &data, const QString &text, const QString &directory = QString())
{
    const QString dir = directory.isEmpty() ? data.folder.path(QStringLiteral("Entries")) : directory;
    CategoryFile(dir + QStringLiteral("/17exp.dat")).saveCategoryText(text);
}

GridText::Rows storedIncome(const TempDataFolder &data)
{
    // Reads back the income rows as the sheet's close stored them.
    return CategoryFile(data.folder.entries(QStringLiteral("17exp.dat"))).loadCategoryRows(data.folder).value;
}

void enter(IncomeSheet *income, int row, int col, const QString &text)
{
    // The click opens the entry box over the cell; selectAll makes the typed text replace what it
    // shows, and Return confirms.
    GridMouse::click(income->Grid1, row, col);
    QVERIFY(income->Text1->isVisible());
    income->Text1->selectAll();
    QTest::keyClicks(income->Text1, text);
    QTest::keyClick(income->Text1, Qt::Key_Return);
}
} // namespace

// Slots are declared here and defined below; each *_data slot feeds rows to the slot of the same
// name.
class IncomeSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFromFileAndTotalsRowsOneToNineteen();
    void confirmedAmount_data();
    void confirmedAmount();
    void refusedAmount_data();
    void refusedAmount();
    void keyboardOpensTheEntry();
    void itemTakesTwentyCharactersAndBackspaceStillWorks();
    void clear_data();
    void clear();
    void closingAfterClearStoresAnEmptyAllowance();
    void refusedAllowanceLeavesListPanelAndSheetAsTheyWere();
    void textFromAnAssistiveToolKeepsTheRowsWhole();
    void eachReopeningAddsOneEmptyRow();
    void recordsViewIsReadOnlyAndWritesNothing();
    void tutorialStepOneDemonstratesWithoutFiles();
    void laterTutorialStepsAcceptNoClicks();
    void entryBeyondTheFileLimitIsRefused();
    void printoutLeavesOutRowsWithoutAmount();
    void fastKeyOpensTheSheetAndLayoutMovesIt();
};

void IncomeSheetTest::opensFromFileAndTotalsRowsOneToNineteen()
{
    PlanningFixture f(QStringLiteral("0.00"));
    // The 25 rows become grid rows 1 to 25 below the header row; rows[18] lands in grid row 19 and
    // rows[19] in row 20.
    QStringList rows(25, QStringLiteral("\t"));
    rows[0] = QStringLiteral("Salary\t2000.00");
    rows[18] = QStringLiteral("Rent in\t500.00");
    rows[19] = QStringLiteral("Row twenty\t99.00");
    writeIncome(f.data, rows.join(QLatin1Char('\r')));
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    QCOMPARE(income->Grid1->rows(), 1 + 25 + 1); // the stored rows and one empty row
    QCOMPARE(income->Grid1->cellText(20, 1), QStringLiteral("99.00"));
    // 2000.00 + 500.00 = 2500.00: the 99.00 of row 20 is shown but left out of the total.
    QCOMPARE(income->Label2->text(), QStringLiteral("2500.00"));
    QVERIFY(income->cmdClear->isEnabled());
}

void IncomeSheetTest::confirmedAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("total");
    // Pension's 100.00 plus 12.00 gives 112.00; an empty entry leaves the cell empty and the total
    // at 100.00.
    QTest::newRow("number becomes 0.00") << QStringLiteral("12") << QStringLiteral("12.00") << QStringLiteral("112.00");
    QTest::newRow("empty stays empty") << QString() << QString() << QStringLiteral("100.00");
}

void IncomeSheetTest::confirmedAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, total);
    PlanningFixture f;
    // Pension in row 1 and two empty rows, so row 2 is free for the entry.
    writeIncome(f.data, QStringLiteral("Pension\t100.00\r\t\r\t"));
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    enter(income, 2, 1, typed);
    QCOMPARE(income->Grid1->cellText(2, 1), cell);
    QCOMPARE(income->Label2->text(), total);
    QVERIFY(!income->Text1->isVisible());
    // Focus goes to the Close button after a confirmed amount, or no widget has focus when the
    // test window is not active.
    QVERIFY(income->cmdClose->hasFocus() || !QApplication::focusWidget());
}

void IncomeSheetTest::refusedAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString tooLarge = QStringLiteral("This amount is too large. An amount can be at most 9999999.99.");
    // 10000000 is beyond 9999999.99, and 1e400 cannot be held by a double at all, yet both get the
    // too-large message; inf and abc are refused as not amounts.
    QTest::newRow("beyond the limit") << QStringLiteral("10000000") << tooLarge;
    QTest::newRow("beyond a double") << QStringLiteral("1e400") << tooLarge;
    QTest::newRow("inf") << QStringLiteral("inf")
                         << QStringLiteral("\"inf\" is not an amount. Please type the amount as a number, such as 12.50.");
    QTest::newRow("text") << QStringLiteral("abc")
                          << QStringLiteral("\"abc\" is not an amount. Please type the amount as a number, such as 12.50.");
}

// The message, the box open with the text, the cell, the total and the files as they were.
void IncomeSheetTest::refusedAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    PlanningFixture f;
    writeIncome(f.data, QStringLiteral("Pension\t100.00\r\t\r\t"));
    const QByteArray income17 = f.data.bytes(QStringLiteral("Entries/17exp.dat"));
    const QByteArray settings = f.data.bytes(QStringLiteral("Entries/18exp.dat"));
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    enter(income, 2, 1, typed);
    QCOMPARE(f.prompter.texts(), QStringList{message});
    QCOMPARE(income->Grid1->cellText(2, 1), QString());
    QCOMPARE(income->Label2->text(), QStringLiteral("100.00"));
    // The box stays open with the refused text for the user to correct.
    QVERIFY(income->Text1->isVisible());
    QCOMPARE(income->Text1->text(), typed);
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/17exp.dat")), income17);
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/18exp.dat")), settings);
}

// Enter on the grid opens the box on the current cell, as a click does.
void IncomeSheetTest::keyboardOpensTheEntry()
{
    PlanningFixture f;
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    // Keys go to the grid view, the viewport's parent, not to the viewport itself.
    QWidget *view = GridMouse::viewport(income->Grid1)->parentWidget();
    income->Grid1->setRow(1);
    income->Grid1->setCol(0);
    // Down from row 1 makes row 2 current, so Return opens the box there.
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(income->Text1->isVisible());
    QTest::keyClicks(income->Text1, QStringLiteral("Rent"));
    // Confirming the name moves the box on to the amount cell, so 800 fills the amount and the
    // total becomes 800.00.
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QTest::keyClicks(income->Text1, QStringLiteral("800"));
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QCOMPARE(income->Grid1->cellText(2, 0), QStringLiteral("Rent"));
    QCOMPARE(income->Label2->text(), QStringLiteral("800.00"));
}

void IncomeSheetTest::itemTakesTwentyCharactersAndBackspaceStillWorks()
{
    PlanningFixture f;
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    GridMouse::click(income->Grid1, 1, 0);
    // 25 letters typed, only the first 20 taken.
    QTest::keyClicks(income->Text1, QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    QCOMPARE(income->Text1->text(), QStringLiteral("abcdefghijklmnopqrst"));
    QTest::keyClick(income->Text1, Qt::Key_Backspace);
    QCOMPARE(income->Text1->text(), QStringLiteral("abcdefghijklmnopqrs"));
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QCOMPARE(income->Grid1->cellText(1, 0), QStringLiteral("abcdefghijklmnopqrs"));
    // Return on the item moves to the amount column with the box still open.
    QCOMPARE(income->Grid1->col(), 1);
    QVERIFY(income->Text1->isVisible());
    // Over the amount cell of row 1, inside its grid lines: x 1865 twips, y 225 twips.
    QCOMPARE(income->Text1->geometry(), QRect(125, 16, 68, 15));
    QTest::keyClicks(income->Text1, QStringLiteral("1234567890123456789012345"));
    QCOMPARE(income->Text1->text().size(), 25); // the amount has no 20-character limit
}

void IncomeSheetTest::clear_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes empties amounts 1-19") << true;
    QTest::newRow("No leaves everything") << false;
}

void IncomeSheetTest::clear()
{
    QFETCH(bool, yes);
    PlanningFixture f;
    // Salary sits in grid row 1 and Extra in grid row 21, past the nineteen rows Clear empties, so
    // Extra's 5.00 survives either answer.
    QStringList rows(21, QStringLiteral("\t"));
    rows[0] = QStringLiteral("Salary\t2000.00");
    rows[20] = QStringLiteral("Extra\t5.00");
    writeIncome(f.data, rows.join(QLatin1Char('\r')));
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    f.prompter.answers = {yes ? Prompter::Answer::Yes : Prompter::Answer::No};
    QTest::mouseClick(income->cmdClear, Qt::LeftButton);
    QCOMPARE(f.prompter.lastText(), QStringLiteral("All entries to the Amount column will be erased. Do you want to proceed?"));
    QCOMPARE(f.prompter.shown.last().title, QStringLiteral("Clearing Monthly Income entries"));
    QCOMPARE(income->Grid1->cellText(1, 0), QStringLiteral("Salary"));
    QCOMPARE(income->Grid1->cellText(1, 1), yes ? QString() : QStringLiteral("2000.00"));
    QCOMPARE(income->Grid1->cellText(21, 1), QStringLiteral("5.00"));
    // With Yes the total is empty, not 0.00, since no counted row keeps an amount.
    QCOMPARE(income->Label2->text(), yes ? QString() : QStringLiteral("2000.00"));
}

void IncomeSheetTest::closingAfterClearStoresAnEmptyAllowance()
{
    // The allowance starts at 2000.00, and Rent of 300.00 sits in 12exp.dat.
    PlanningFixture f(QStringLiteral("2000.00"));
    writeIncome(f.data, QStringLiteral("Salary\t2000.00"));
    CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(QStringLiteral("Rent\t300.00"));
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    f.prompter.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(income->cmdClear, Qt::LeftButton);
    QTest::mouseClick(income->cmdClose, Qt::LeftButton);
    // QTRY_VERIFY polls until the sheet is gone instead of expecting it at once.
    QTRY_VERIFY(!frame.incomeSheet());
    // A cleared allowance is stored as 25 spaces, the whole field blank.
    QCOMPARE(f.setting(SettingRecord::allowance), QString(25, QLatin1Char(' ')));
    QCOMPARE(f.panel().Label2->text(), QString());
    // Label10 shows -300.00, the Rent's 300.00 set against an empty allowance.
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("-300.00"));
    QCOMPARE(storedIncome(f.data).first(), (QStringList{QStringLiteral("Salary"), QString()}));
}

// The income list and the allowance made of it are stored together or not at all.
void IncomeSheetTest::refusedAllowanceLeavesListPanelAndSheetAsTheyWere()
{
    PlanningFixture f(QStringLiteral("3000.00"));
    writeIncome(f.data, QStringLiteral("Salary\t3000.00"));
    MainFrame &frame = f.start();
    QPointer<IncomeSheet> income = frame.openIncomeSheet();
    // The name goes into row 2 and the box moves on to the amount cell, whose text selectAll then
    // replaces.
    enter(income, 2, 0, QStringLiteral("Rent in"));
    income->Text1->selectAll();
    QTest::keyClicks(income->Text1, QStringLiteral("172.45"));
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QCOMPARE(income->Label2->text(), QStringLiteral("3172.45"));
    const QByteArray incomeBefore = f.data.bytes(QStringLiteral("Entries/17exp.dat"));
    const QByteArray settingsBefore = f.data.bytes(QStringLiteral("Entries/18exp.dat"));
    {
        FaultyFileAccess disk;
        // Only writes to 18exp.dat are refused, and only while disk lives in this block.
        disk.refuse(QStringLiteral("18exp.dat"), FaultyFileAccess::Refusal::Write);
        QTest::mouseClick(income->cmdClose, Qt::LeftButton);
        // Gives the event loop time for a close that must not happen.
        QTest::qWait(50);
        QVERIFY(income && frame.incomeSheet() == income);
        QCOMPARE(f.prompter.lastText(), QStringLiteral("The file %1 could not be used: permission was denied.\n"
                                                       "The income sheet stays open.")
                                            .arg(QDir::toNativeSeparators(f.data.folder.entries(QStringLiteral("18exp.dat")))));
        // 17exp.dat keeps its bytes though its own write was not refused: the list and the
        // allowance go together.
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/17exp.dat")), incomeBefore);
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/18exp.dat")), settingsBefore);
        // The panel keeps the old 3000.00, not 3172.45.
        QCOMPARE(f.panel().Label2->text(), QStringLiteral("3000.00"));
    }
    // Once the disk takes it, the same close stores both.
    QTest::mouseClick(income->cmdClose, Qt::LeftButton);
    QTRY_VERIFY(!frame.incomeSheet());
    QCOMPARE(f.setting(SettingRecord::allowance).trimmed(), QStringLiteral("3172.45"));
    QCOMPARE(storedIncome(f.data).value(1), (QStringList{QStringLiteral("Rent in"), QStringLiteral("172.45")}));
    QCOMPARE(f.panel().Label2->text(), QStringLiteral("3172.45"));
}

// An assistive tool that puts a TAB or a line break into the entry box splits no row.
void IncomeSheetTest::textFromAnAssistiveToolKeepsTheRowsWhole()
{
    PlanningFixture f(QStringLiteral("3000.00"));
    writeIncome(f.data, QStringLiteral("Salary\t3000.00"));
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    GridMouse::click(income->Grid1, 1, 0);
    QVERIFY(income->Text1->isVisible());
    QAccessibleEditableTextInterface *text = QAccessible::queryAccessibleInterface(income->Text1)->editableTextInterface();
    QVERIFY(text);
    // Both edits carry a TAB or a line break and are refused whole, so the box still reads Salary.
    text->replaceText(0, 6, QStringLiteral("Rent\t999\rBonus"));
    text->insertText(0, QStringLiteral("Pay\r\n"));
    QCOMPARE(income->Text1->text(), QStringLiteral("Salary"));
    // Plain text is taken: Salary becomes "Salary paid".
    text->insertText(6, QStringLiteral(" paid"));
    // The first Return confirms the name and moves to the amount; the second confirms the
    // unchanged 3000.00.
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QTest::mouseClick(income->cmdClose, Qt::LeftButton);
    QTRY_VERIFY(!frame.incomeSheet());
    const GridText::Rows stored = storedIncome(f.data);
    QCOMPARE(stored.value(0), (QStringList{QStringLiteral("Salary paid"), QStringLiteral("3000.00")}));
    QCOMPARE(stored.value(1), (QStringList{QString(), QString()}));
}

void IncomeSheetTest::eachReopeningAddsOneEmptyRow()
{
    PlanningFixture f;
    QStringList rows(21, QStringLiteral("\t"));
    rows[0] = QStringLiteral("Salary\t2000.00");
    const QString text = rows.join(QLatin1Char('\r'));
    writeIncome(f.data, text);
    MainFrame &frame = f.start();
    // The first pass expects one "\r\t" row after the original text and the second two, as each
    // open and close stores one more empty row.
    for (const QString &expected : {text + QStringLiteral("\r\t"), text + QStringLiteral("\r\t\r\t")}) {
        frame.openIncomeSheet();
        frame.closeChildren({WindowId::Income});
        QTRY_VERIFY(!frame.incomeSheet());
        const GridText::Rows stored = storedIncome(f.data);
        // All stored rows but the last are compared.
        QCOMPARE(GridText::gridText(stored.mid(0, stored.size() - 1)), expected);
    }
}

void IncomeSheetTest::recordsViewIsReadOnlyAndWritesNothing()
{
    PlanningFixture f(QStringLiteral("100.00"));
    writeIncome(f.data, QStringLiteral("Own\t100.00"));
    QTemporaryDir records;
    writeIncome(f.data, QStringLiteral("Saved\t700.00"), records.path());
    MainFrame &frame = f.start();
    // The records folder holds its own income file, Saved with 700.00, which the sheet must show
    // in place of Own.
    frame.state().records.show(records.path(), QString());
    const QByteArray incomeBefore = f.data.bytes(QStringLiteral("Entries/17exp.dat"));
    const QByteArray settingsBefore = f.data.bytes(QStringLiteral("Entries/18exp.dat"));

    IncomeSheet *income = frame.openIncomeSheet();
    QCOMPARE(income->Grid1->cellText(1, 0), QStringLiteral("Saved"));
    QCOMPARE(income->Label2->text(), QStringLiteral("700.00"));
    QVERIFY(!income->cmdClear->isEnabled());
    // A click opens no box in records view, though the box still takes the cell's text.
    GridMouse::click(income->Grid1, 1, 0);
    QVERIFY(!income->Text1->isVisible());
    QCOMPARE(income->Text1->text(), QStringLiteral("Saved"));
    frame.closeChildren({WindowId::Income});
    QTRY_VERIFY(!frame.incomeSheet());
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/17exp.dat")), incomeBefore);
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/18exp.dat")), settingsBefore);
    QCOMPARE(f.panel().Label2->text(), QStringLiteral("100.00"));
}

void IncomeSheetTest::tutorialStepOneDemonstratesWithoutFiles()
{
    PlanningFixture f(QStringLiteral("0.00"));
    MainFrame &frame = f.start();
    const QByteArray incomeBefore = f.data.bytes(QStringLiteral("Entries/17exp.dat"));
    const QByteArray settingsBefore = f.data.bytes(QStringLiteral("Entries/18exp.dat"));
    // While income is awaited, the sheet shows 22 demonstration rows starting with Salary,
    // whatever the files hold.
    frame.state().tutorialStep = TutorialStep::AwaitingIncome;
    IncomeSheet *income = frame.openIncomeSheet();
    QCOMPARE(income->Grid1->rows(), 22);
    QCOMPARE(income->Grid1->cellText(1, 0), QStringLiteral("Salary"));
    QVERIFY(!income->cmdClear->isEnabled());
    QVERIFY(!income->cmdPrint->isEnabled());

    // A click on row 7 still opens the box, empty, at a place given in twips.
    GridMouse::click(income->Grid1, 7, 0);
    QVERIFY(income->Text1->isVisible());
    QCOMPARE(income->Text1->text(), QString());
    QCOMPARE(income->Text1->geometry().topLeft(), QPoint(Twips::toPx(1900), Twips::toPx(260)));
    QCOMPARE(income->Text1->width(), Twips::toPx(1020));
    // Return on the empty box fills row 1's amount with 3240.00, padded with spaces and
    // right-aligned.
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QCOMPARE(income->Grid1->cellText(1, 1), QStringLiteral("         3240.00"));
    QCOMPARE(income->Grid1->colAlignment(1), Qt::Alignment(Qt::AlignRight));
    QCOMPARE(income->Label2->text(), QStringLiteral("3240.00"));
    QVERIFY(!income->Text1->isVisible());

    frame.closeChildren({WindowId::Income});
    QTRY_VERIFY(!frame.incomeSheet());
    // Closing advances the tutorial to IncomeShown and puts 3240.00 on the panel, yet neither
    // file's bytes change.
    QCOMPARE(frame.state().tutorialStep, TutorialStep::IncomeShown);
    QCOMPARE(f.panel().Label2->text(), QStringLiteral("3240.00"));
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("3240.00"));
    QVERIFY(!f.panel().cmdMoInc->isEnabled());
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/17exp.dat")), incomeBefore);
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/18exp.dat")), settingsBefore);
}

void IncomeSheetTest::laterTutorialStepsAcceptNoClicks()
{
    PlanningFixture f;
    writeIncome(f.data, QStringLiteral("Salary\t2000.00"));
    MainFrame &frame = f.start();
    const QByteArray settingsBefore = f.data.bytes(QStringLiteral("Entries/18exp.dat"));
    // At this later step the sheet opens disabled and empty without reading 17exp.dat, and closing
    // leaves the step and the settings as they were.
    frame.state().tutorialStep = TutorialStep::BudgetShown;
    IncomeSheet *income = frame.openIncomeSheet();
    QVERIFY(!income->Grid1->isEnabled());
    QCOMPARE(income->Grid1->cellText(1, 0), QString()); // the file is not read
    frame.closeChildren({WindowId::Income});
    QTRY_VERIFY(!frame.incomeSheet());
    QCOMPARE(frame.state().tutorialStep, TutorialStep::BudgetShown);
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/18exp.dat")), settingsBefore);
}

// Rows of "Item nnnnnnnnnn" and 1.00 stored up to 590 characters: in the next row a
// 14-character item would take the text to 606 and is refused with a message while the
// box stays on it; a 3-character item fits.
void IncomeSheetTest::entryBeyondTheFileLimitIsRefused()
{
    PlanningFixture f;
    QStringList rows;
    for (int i = 0; i < 29; ++i)
        rows << QStringLiteral("Item %1\t1.00").arg(i, 10, 10, QLatin1Char('0'));
    const QString text = rows.join(QLatin1Char('\r'));
    QCOMPARE(text.size(), 29 * 20 + 28);
    // 28 whole rows and their separators take 28 × 21 = 588 characters, so the stored text ends
    // with "It" of the 29th row.
    writeIncome(f.data, text.left(590));
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    const int row = income->Grid1->rows() - 1; // the empty row after the stored ones
    // The new row adds a separator, 14 characters and a TAB: 590 + 1 + 14 + 1 = 606, refused.
    enter(income, row, 0, QStringLiteral("Long item name"));
    QVERIFY(f.prompter.lastText().startsWith(QStringLiteral("This entry does not fit.")));
    QVERIFY(income->Text1->isVisible());
    QCOMPARE(income->Grid1->cellText(row, 0), QString());
    // "Tip" makes 590 + 1 + 3 + 1 = 595, which is taken.
    income->Text1->setText(QStringLiteral("Tip"));
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QCOMPARE(income->Grid1->cellText(row, 0), QStringLiteral("Tip"));
}

void IncomeSheetTest::printoutLeavesOutRowsWithoutAmount()
{
    PlanningFixture f;
    QStringList rows(21, QStringLiteral("\t"));
    rows[1] = QStringLiteral("Salary\t2500.00");
    // Gift's amount is not a number, so like the empty rows it is left out of the printout.
    rows[4] = QStringLiteral("Gift\tabc");
    writeIncome(f.data, rows.join(QLatin1Char('\r')));
    MainFrame &frame = f.start();
    IncomeSheet *income = frame.openIncomeSheet();
    // The page text is compared whole, positions included, as measured by FixedTextMetrics.
    FixedTextMetrics metrics;
    PrintJob job(metrics, QSizeF(11000, 15000));
    income->printIncome(job);
    QCOMPARE(PageText::render(job.pages()), QStringLiteral(R"(--- page 1
0 1000 [b18] Income:
360 1000 [12] Date: March 05, 2026
600 1000 [12] __________________________________________________________
840 1000 [12] Salary
840 5280 [12] $
840 5400 [12] 2500.00
1080 1000 [12] __________________________________________________________
1320 1000 [12] Total Monthly Income:
1320 5280 [12] $
1320 5400 [12] 2500.00
)"));
}

void IncomeSheetTest::fastKeyOpensTheSheetAndLayoutMovesIt()
{
    PlanningFixture f;
    MainFrame &frame = f.start();
    frame.showNormal();
    frame.resize(996, 663); // with the 2-pixel frame 1000 x 667: 15000 x 10005 twips
    // The fast-key action opens and shows the sheet at once, leaving incomeFromAllowance at 0.
    frame.findChild<QAction *>(QStringLiteral("mnuFastIncome"))->trigger();
    IncomeSheet *income = frame.incomeSheet();
    QVERIFY(income);
    QVERIFY(ChildWindow::isShown(income));
    QCOMPARE(frame.state().incomeFromAllowance, 0);
    // 0.73 x 15000 = 10950 and 800 + 0.35 x 1425 = 1298.75 twips.
    const QPoint where(730, 87);
    // 15000 twips over 1000 pixels give 15 twips a pixel: 10950 / 15 = 730 and 1298.75 / 15 ≈
    // 86.6, placed at 87.
    QCOMPARE(ChildWindow::frameOf(income)->pos(), where);

    // With incomeFromAllowance at 1 and the sheet moved to 0, 0, layoutChildren still returns it
    // to the same place.
    frame.state().incomeFromAllowance = 1;
    ChildWindow::place(income, 0, 0);
    frame.layoutChildren();
    QCOMPARE(ChildWindow::frameOf(income)->pos(), where);
}

QTEST_MAIN(IncomeSheetTest)
#include "IncomeSheetTest.moc"
