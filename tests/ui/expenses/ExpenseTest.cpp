/*
 * Unit tests of ExpenseSheet on its own. For each test, init builds the sheet in a fresh
 * TempDataFolder holding the first-run files, with an AppState, a FakePrompter, a FixedClock and
 * FrameSide callbacks standing in for the frame. Most tests begin with openMarch, which initiates
 * the period in the files and shows March. The tests then click the grid's viewport and type into
 * Text1, and compare cells, labels, prompter messages, signals and the raw bytes of the Entries
 * files. cleanup deletes the sheet before the folder it uses.
 */
#include "core/expenses/ExpensePeriod.h"
#include "core/printing/PageText.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/kit/AppState.h"
#include "ui/kit/Twips.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include "FakePrompter.h"
#include "FaultyFileAccess.h"
#include "FixedClock.h"
#include "TempDataFolder.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {
// The only category that the FrameSide callbacks name (Car) and give a budget (150.00).
constexpr int kCategory = 4;
} // namespace

class ExpenseTest : public QObject
{
    Q_OBJECT

private:
    // Created in init and deleted in cleanup, so each test starts from fresh files.
    TempDataFolder *m_data = nullptr;
    AppState m_state;
    FakePrompter m_prompter;
    // A fixed day, so that printed pages carry a known date.
    FixedClock m_clock{QDate(2026, 3, 5)};
    ExpenseSheet *m_sheet = nullptr;
    int m_periodChanges = 0; // calls of the frame's periodChanged

    const DataFolder &folder() const { return m_data->folder; }
    QLabel *label(const QString &name) const { return m_sheet->findChild<QLabel *>(name); }
    QPushButton *button(const QString &name) const { return m_sheet->findChild<QPushButton *>(name); }
    QString setting(int n) const { return SettingsFile::inEntries(folder()).readSetting(n).value.trimmed(); }
    // Category 4's record for a month counted from 1, where 3 is March.
    BudgetRecord budgetRecord(int month) const { return MonthlyBudgetFile::inEntries(folder()).read(kCategory, month).value; }

    // Period initiated in March with 150.00 for category 4; the sheet shows March.
    void openMarch()
    {
        // One budget text per category; index kCategory − 1, because the list counts from 0 while
        // categories count from 1.
        QStringList budgets(50);
        budgets[kCategory - 1] = QStringLiteral("150.00");
        // A falsy result means success; 2 is March, counted from 0.
        QVERIFY(!ExpensePeriod::initiate(folder(), 2, budgets));
        m_state.currentCategory = kCategory;
        m_sheet->show();
        // showExpenseMonth counts months from 1, so 3 is March.
        m_sheet->showExpenseMonth(3);
    }

    void clickCell(int row, int col)
    {
        Grid *grid = m_sheet->Grid1;
        QWidget *viewport = grid->findChild<QTableView *>()->viewport();
        const QRect cell = CellEditBox::cellRect(*grid, row, col);
        // cellRect counts the header; the viewport starts below it.
        const QPoint at = cell.center() - QPoint(0, Twips::toPx(grid->rowHeight(0)));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    }

    void type(const QString &text)
    {
        QTest::keyClicks(m_sheet->Text1, text);
        QTest::keyClick(m_sheet->Text1, Qt::Key_Return);
    }

private slots:
    void init()
    {
        m_data = new TempDataFolder;
        // Creates the files a first run needs; a falsy result means success.
        QVERIFY(!FirstRun::ensureFiles(folder()));
        m_state = AppState();
        m_prompter = FakePrompter();
        ExpenseSheet::FrameSide links;
        // Only category 4 has a budget and a name; any other category gets empty text.
        links.budgetText = [](int c) { return c == kCategory ? QStringLiteral("150.00") : QString(); };
        links.categoryName = [](int c) { return c == kCategory ? QStringLiteral("Car") : QString(); };
        m_periodChanges = 0;
        // Stands in for the frame's periodChanged and only counts the calls.
        links.periodChanged = [this] { ++m_periodChanges; };
        // The sheet reads the current period from the settings file each time it asks.
        links.period = [this] { return BudgetPeriod::read(SettingsFile::inEntries(folder())).value; };
        m_sheet = new ExpenseSheet(m_state, folder(), m_prompter, m_clock, links);
    }
    void cleanup()
    {
        // The sheet goes first, since it refers to the folder.
        delete m_sheet;
        delete m_data;
    }

    // The first click after an initiation clears the hint and edits row 1 wherever it
    // lands; item, amount and the storing close reach both files.
    void entryAndStoringClose()
    {
        openMarch();
        // Puts the hint text that the first click must clear into row 1.
        m_sheet->showEntryHint();
        QCOMPARE(m_sheet->Grid1->cellText(1, 0), QStringLiteral("Click here for entry"));
        QSignalSpy began(m_sheet, &ExpenseSheet::editingBegan);
        QSignalSpy ended(m_sheet, &ExpenseSheet::visitEnded);

        // The click is on row 5, column 1, yet editing opens at row 1, column 0.
        clickCell(5, 1);
        QVERIFY(m_sheet->Text1->isVisible());
        QCOMPARE(m_sheet->Grid1->row(), 1);
        QCOMPARE(m_sheet->Grid1->col(), 0);
        QCOMPARE(m_sheet->Text1->text(), QString());
        QCOMPARE(m_state.expenseFromBudget, 0);
        QCOMPARE(began.count(), 1);
        // While editing, the storing close shows and the plain close and next-month buttons hide.
        QVERIFY(button(QStringLiteral("Command1_2"))->isVisible());
        QVERIFY(!m_sheet->cmdExit->isVisible());
        QVERIFY(!m_sheet->cmdNext->isVisible());

        // Return after the item moves the box to the amount column.
        type(QStringLiteral("Fuel"));
        QCOMPARE(m_sheet->Grid1->col(), 1);
        // 45.5 is shown as 45.50; the balance is 150 − 45.50 = 104.50.
        type(QStringLiteral("45.5"));
        QCOMPARE(m_sheet->Grid1->cellText(1, 0), QStringLiteral("Fuel"));
        QCOMPARE(m_sheet->Grid1->cellText(1, 1), QStringLiteral("45.50"));
        QCOMPARE(label(QStringLiteral("Label2_5"))->text(), QStringLiteral("45.50"));
        QCOMPARE(label(QStringLiteral("Label2_8"))->text(), QStringLiteral("104.50"));
        QVERIFY(!m_sheet->Text1->isVisible());
        QCOMPARE(setting(SettingRecord::latestMonth), QStringLiteral("3"));
        QCOMPARE(setting(SettingRecord::entriesMade), QStringLiteral("1"));

        button(QStringLiteral("Command1_2"))->click();
        QCOMPARE(budgetRecord(3).spentToDate.trimmed(), QStringLiteral("45.5"));
        QCOMPARE(budgetRecord(3).balanceToDate.trimmed(), QStringLiteral("104.5"));
        // December projects ten months of 150 minus the 45.5 spent: 1500 − 45.5 = 1454.5.
        QCOMPARE(budgetRecord(12).balanceToDate.trimmed(), QStringLiteral("1454.5"));
        // February comes before the period and keeps 0.
        QCOMPARE(budgetRecord(2).balanceToDate.trimmed(), QStringLiteral("0"));
        const GridText::Rows rows = MonthExpenseFiles(folder()).readMonthRecord(2, kCategory).value;
        QCOMPARE(rows.at(0), (QStringList{QStringLiteral("Fuel"), QStringLiteral("45.50")}));
        // Ending the visit clears the category, emits visitEnded once, disables the sheet and
        // moves it to a negative x.
        QCOMPARE(m_state.currentCategory, 0);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!m_sheet->isEnabled());
        QVERIFY(m_sheet->x() < 0);
    }

    // Enter or F2 on the grid opens the box on the current cell, as a click does.
    void keyboardOpensTheEntry_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("F2") << int(Qt::Key_F2);
    }
    void keyboardOpensTheEntry()
    {
        QFETCH(int, key);
        openMarch();
        QWidget *view = m_sheet->Grid1->findChild<QTableView *>();
        // Row 3, then Down moves to row 4 without opening the box; the key under test then opens
        // it there.
        m_sheet->Grid1->setRow(3);
        m_sheet->Grid1->setCol(0);
        QTest::keyClick(view, Qt::Key_Down);
        QVERIFY(!m_sheet->Text1->isVisible());
        QTest::keyClick(view, Qt::Key(key));
        QVERIFY(m_sheet->Text1->isVisible());
        QCOMPARE(m_sheet->Grid1->row(), 4);
        // The box sits 1 pixel inside the cell, offset by the grid's position within the sheet.
        QCOMPARE(m_sheet->Text1->geometry().topLeft(),
                 CellEditBox::cellRect(*m_sheet->Grid1, 4, 0).topLeft() + m_sheet->Grid1->pos() + QPoint(1, 1));
        type(QStringLiteral("Bus"));
        QCOMPARE(m_sheet->Grid1->cellText(4, 0), QStringLiteral("Bus"));
    }

    void amountEntryRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expenditure");
        // A whole number gets two decimals, and a comma used as a thousands separator is dropped.
        QTest::newRow("whole number") << QStringLiteral("12") << QStringLiteral("12.00") << QStringLiteral("12.00");
        QTest::newRow("thousands separator") << QStringLiteral("1,234.5") << QStringLiteral("1234.50") << QStringLiteral("1234.50");
    }
    void amountEntryRule()
    {
        QFETCH(QString, typed);
        openMarch();
        clickCell(2, 1);
        type(typed);
        QTEST(m_sheet->Grid1->cellText(2, 1), "cell");
        QTEST(label(QStringLiteral("Label2_5"))->text(), "expenditure");
    }

    // An amount the files cannot hold, or text that is no number, is refused where it
    // is typed: the message, the box open with the text, the cell and the files as they were.
    void refusedAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString tooLarge = QStringLiteral("This amount is too large. An amount can be at most 9999999.99.");
        // 9999999.995 rounds to 10000000.00, one cent past the largest amount.
        QTest::newRow("beyond the limit once rounded") << QStringLiteral("9999999.995") << tooLarge;
        QTest::newRow("beyond a double") << QStringLiteral("1e308") << tooLarge;
        QTest::newRow("NaN") << QStringLiteral("NaN")
                             << QStringLiteral("\"NaN\" is not an amount. Please type the amount as a number, such as 12.50.");
        // A comma standing for the decimal point is refused, although 1,234.5 is read as a
        // thousands separator.
        QTest::newRow("decimal comma") << QStringLiteral("12,50")
                                       << QStringLiteral("\"12,50\" is not an amount. Please type the amount as a number, such as 12.50.");
    }
    void refusedAmount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        openMarch();
        // The files before the entry, for checking that a refusal changes neither.
        const QByteArray month = m_data->bytes(QStringLiteral("Entries/2exp.dat"));
        const QByteArray budgets = m_data->bytes(QStringLiteral("Entries/16exp.dat"));
        clickCell(2, 1);
        QTest::keyClicks(m_sheet->Text1, typed);
        const QString inBox = m_sheet->Text1->text(); // the amount keys stop at a very large figure
        QTest::keyClick(m_sheet->Text1, Qt::Key_Return);
        QCOMPARE(m_prompter.texts(), QStringList{message});
        QVERIFY(m_sheet->Text1->isVisible());
        // The box keeps exactly what was typed, so the user can correct it.
        QCOMPARE(m_sheet->Text1->text(), inBox);
        QCOMPARE(m_sheet->Grid1->cellText(2, 1), QString());
        QCOMPARE(label(QStringLiteral("Label2_5"))->text(), QStringLiteral("0.00"));
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/2exp.dat")), month);
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/16exp.dat")), budgets);
    }

    // Amounts that each fit but add up to more than the monthly budget file holds: the
    // month is not stored, the user is told the limit, and the sheet keeps the items.
    void monthBeyondTheFileIsNotStored()
    {
        openMarch();
        const QByteArray month = m_data->bytes(QStringLiteral("Entries/2exp.dat"));
        const QByteArray budgets = m_data->bytes(QStringLiteral("Entries/16exp.dat"));
        // Each 9999999 fits alone; the two together are the test.
        for (int row : {1, 2}) {
            clickCell(row, 0);
            type(QStringLiteral("Gold"));
            type(QStringLiteral("9999999"));
        }
        m_prompter.shown.clear();
        m_sheet->storingClose();
        QCOMPARE(m_prompter.texts().size(), 1);
        QVERIFY2(m_prompter.lastText().startsWith(QStringLiteral("The expenses of March could not be stored.\n")),
                 qPrintable(m_prompter.lastText()));
        // 2 × 9999999 = 19999998.00, past the 9999999.99 a running total may hold.
        QVERIFY2(m_prompter.lastText().endsWith(
                     QStringLiteral(": the spent to date of category 4 in March would be 19999998.00, and a running "
                                    "total there can be at most 9999999.99 in size. Nothing was changed.")),
                 qPrintable(m_prompter.lastText()));
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/2exp.dat")), month);
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/16exp.dat")), budgets);
        // The rows stay on the sheet although nothing was stored.
        QCOMPARE(m_sheet->Grid1->cellText(2, 1), QStringLiteral("9999999.00"));
    }

    void keyLimits()
    {
        openMarch();
        clickCell(1, 0);
        // Of 30 characters, the item box keeps 25.
        QTest::keyClicks(m_sheet->Text1, QString(30, QLatin1Char('x')));
        QCOMPARE(m_sheet->Text1->text().size(), 25);
        QTest::keyClick(m_sheet->Text1, Qt::Key_Return);
        // Of nine digits, the amount box keeps eight.
        QTest::keyClicks(m_sheet->Text1, QStringLiteral("999999999"));
        QCOMPARE(m_sheet->Text1->text(), QStringLiteral("99999999"));
    }

    // A category's month holds at most 1980 characters: the entry that would cut rows
    // is refused with a message and nothing changes.
    void entryBeyondRecordIsRefused()
    {
        QStringList budgets(50);
        budgets[kCategory - 1] = QStringLiteral("150.00");
        QVERIFY(!ExpensePeriod::initiate(folder(), 2, budgets));
        // Sixty rows, the last left empty for the entry below.
        GridText::Rows full(60, QStringList{QString(), QString()});
        for (int r = 0; r < 59; ++r)
            full[r] = {QString(25, QLatin1Char('i')), QStringLiteral("1.00")}; // 59 * 29 + 119 = 1830
        for (int r = 0; r < 20; ++r)
            full[r][1] = QStringLiteral("1000000.00"); // 1830 + 20 * 6 = 1950
        // Written straight into March's month file, without going through the sheet.
        QVERIFY(!MonthExpenseFiles(folder()).writeMonthRecord(2, kCategory, GridText::gridText(full)));
        m_state.currentCategory = kCategory;
        m_sheet->show();
        m_sheet->showExpenseMonth(3);

        // Row 60 is the empty one.
        clickCell(60, 0);
        type(QString(25, QLatin1Char('j'))); // 1975 characters: fits
        QCOMPARE(m_sheet->Grid1->cellText(60, 0), QString(25, QLatin1Char('j')));
        // setText gets past the eight-digit key limit: 11 characters into the empty amount cell
        // take 1975 to 1986.
        m_sheet->Text1->setText(QStringLiteral("-9999999.99"));
        QTest::keyClick(m_sheet->Text1, Qt::Key_Return); // 1986 characters: refused
        QCOMPARE(m_prompter.shown.size(), 1);
        QVERIFY(m_prompter.lastText().contains(QStringLiteral("1980")));
        QVERIFY(m_sheet->Text1->isVisible());
        QVERIFY(m_sheet->Grid1->cellText(60, 1).trimmed().isEmpty());
    }

    void nextMonth_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes opens April") << true;
        QTest::newRow("No writes nothing") << false;
    }
    void nextMonth()
    {
        QFETCH(bool, yes);
        openMarch();
        QVERIFY(m_sheet->cmdNext->isVisible());
        // The next-month button names the month after the latest one.
        QCOMPARE(m_sheet->cmdNext->text(), QStringLiteral("Apr"));
        m_prompter.answers = {yes ? Prompter::Answer::Yes : Prompter::Answer::No};
        m_sheet->cmdNext->click();

        QCOMPARE(m_prompter.shown.size(), 1);
        QCOMPARE(m_prompter.shown[0].text, QStringLiteral("If you make an expense entry now, further entries in March will be "
                                                         "denied! Do you want to proceed?\n\r"));
        QCOMPARE(m_prompter.shown[0].title, QStringLiteral("Month of Apr Initiation"));
        QCOMPARE(m_prompter.shown[0].buttons, Prompter::Buttons::YesNo);
        QCOMPARE(m_prompter.shown[0].icon, Prompter::Icon::Exclamation);
        // No leaves the latest month at 3, writes no April file, and keeps currentMonth at 2
        // (March).
        if (!yes) {
            QCOMPARE(setting(SettingRecord::latestMonth), QStringLiteral("3"));
            QCOMPARE(m_data->bytes(QStringLiteral("Entries/3exp.dat")), QByteArray());
            QCOMPARE(m_state.currentMonth, 2);
            return;
        }
        // April's month file starts as a copy of the template.
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/3exp.dat")), m_data->bytes(QStringLiteral("System/21exp.dat")));
        QCOMPARE(SettingsFile::inEntries(folder()).readSetting(SettingRecord::latestMonth).value.left(3), QStringLiteral(" 4 "));
        QCOMPARE(m_state.currentMonth, 3);
        QCOMPARE(label(QStringLiteral("Label2_3"))->text(), QStringLiteral("Total budget in Apr. ($):"));
        // Month buttons stand 285 twips apart: March at 285, April at 570, and the next-month
        // button moves down to 855.
        QCOMPARE(m_sheet->Command2[3]->y(), Twips::toPx(285));
        QCOMPARE(m_sheet->Command2[4]->y(), Twips::toPx(570));
        QVERIFY(m_sheet->Command2[4]->isVisible() && !m_sheet->Command2[5]->isVisible());
        QCOMPARE(m_sheet->cmdNext->text(), QStringLiteral("May"));
        QCOMPARE(m_sheet->cmdNext->y(), Twips::toPx(855));
        QVERIFY(button(QStringLiteral("Command1_3"))->isVisible());
        QVERIFY(!m_sheet->cmdExit->isVisible());
        // April's total carries March's balance to date (150 from the initiation).
        QCOMPARE(label(QStringLiteral("Label2_7"))->text(), QStringLiteral("300.00"));

        // March is now read-only: no edit box, and its close writes nothing.
        m_sheet->Command2[3]->click();
        // While March is viewed, the next-month button is disabled.
        QVERIFY(!m_sheet->cmdNext->isEnabled());
        const QByteArray budgetsBefore = m_data->bytes(QStringLiteral("Entries/16exp.dat"));
        const QByteArray marchBefore = m_data->bytes(QStringLiteral("Entries/2exp.dat"));
        clickCell(1, 0);
        QVERIFY(!m_sheet->Text1->isVisible());
        button(QStringLiteral("Command1_2"))->click();
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/16exp.dat")), budgetsBefore);
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/2exp.dat")), marchBefore);
    }

    void plainCloseWritesNothing()
    {
        openMarch();
        const QByteArray budgetsBefore = m_data->bytes(QStringLiteral("Entries/16exp.dat"));
        const QByteArray marchBefore = m_data->bytes(QStringLiteral("Entries/2exp.dat"));
        QSignalSpy ended(m_sheet, &ExpenseSheet::visitEnded);
        // cmdExit is the plain close, which stores nothing.
        m_sheet->cmdExit->click();
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/16exp.dat")), budgetsBefore);
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/2exp.dat")), marchBefore);
        QCOMPARE(m_state.currentCategory, 0);
        QCOMPARE(m_state.currentMonth, 2); // kept by the plain close
        QCOMPARE(ended.count(), 1);
    }

    void otherMonthDiscardsUnstoredEntries()
    {
        openMarch();
        clickCell(1, 0);
        type(QStringLiteral("Fuel"));
        type(QStringLiteral("10"));
        // Switching months without storing drops the typed rows and resets the total.
        m_sheet->Command2[3]->click();
        QCOMPARE(m_sheet->Grid1->cellText(1, 0), QString());
        QCOMPARE(label(QStringLiteral("Label2_5"))->text(), QStringLiteral("0.00"));
    }

    void latestMonthShowsTheSheetsBudget()
    {
        openMarch();
        QCOMPARE(m_sheet->txtBudg->text(), QStringLiteral("150.00"));
        // Puts a month budget of 0 for category 4 into the monthly budget file, which the sheet's
        // 150.00 must outrank.
        QVERIFY(!MonthlyBudgetFile::inEntries(folder()).storeMonth(kCategory, 2, QStringLiteral("0"), 0, 0, 0, 0));
        m_sheet->showExpenseMonth(3); // the latest month: the budget sheet's 150.00, not the file's 0
        QCOMPARE(m_sheet->txtBudg->text(), QStringLiteral("150.00"));
        // Storing keeps the month's budget text as read and projects the budget shown.
        m_sheet->storingClose();
        QCOMPARE(budgetRecord(12).monthBudget.trimmed(), QStringLiteral("0"));
        // The budget text stays "0" as read, while the projection uses the 150 shown: 10 × 150 =
        // 1500.
        QCOMPARE(budgetRecord(12).balanceToDate.trimmed(), QStringLiteral("1500"));
        m_state.currentCategory = kCategory;
        // Making April the latest month turns March into an earlier month.
        QVERIFY(!SettingsFile::inEntries(folder()).writeSetting(SettingRecord::latestMonth, QStringLiteral(" 4")));
        m_sheet->showExpenseMonth(3); // an earlier month: the file's
        QCOMPARE(m_sheet->txtBudg->text(), QStringLiteral(".00"));
        QCOMPARE(label(QStringLiteral("Label2_7"))->text(), QStringLiteral("0.00"));
    }

    void recordsViewIsReadOnly()
    {
        openMarch();
        // Switches the state to the records view, where months are read-only.
        m_state.records.show(QString(), QString());
        m_sheet->showExpenseMonth(3);
        QVERIFY(!m_sheet->cmdNext->isVisible());
        clickCell(1, 0);
        QVERIFY(!m_sheet->Text1->isVisible());
        QVERIFY(!button(QStringLiteral("Command1_2"))->isVisible());
    }

    // The frame hears of a stored month and of an opened next month, and of nothing else.
    void periodChangedAfterStoreAndNext()
    {
        openMarch();
        // No leaves the count at 0; Yes opens April and makes it 1; a refused write keeps it at 1;
        // the store after the scope ends makes it 2.
        m_prompter.answers = {Prompter::Answer::No};
        m_sheet->cmdNext->click();
        QCOMPARE(m_periodChanges, 0);
        m_prompter.answers = {Prompter::Answer::Yes};
        m_sheet->cmdNext->click();
        QCOMPARE(m_periodChanges, 1);
        clickCell(1, 0);
        type(QStringLiteral("Fuel"));
        type(QStringLiteral("10"));
        {
            FaultyFileAccess disk;
            disk.refuse(QStringLiteral("16exp.dat"), FaultyFileAccess::Refusal::Write);
            button(QStringLiteral("Command1_3"))->click();
        }
        QCOMPARE(m_periodChanges, 1);
        button(QStringLiteral("Command1_3"))->click();
        QCOMPARE(m_periodChanges, 2);
        QCOMPARE(MonthlyBudgetFile::inEntries(folder()).read(kCategory, 4).value.spentToDate.trimmed(),
                 QStringLiteral("10"));
    }

    // The tutorial's March, shown on a fresh sheet, takes its entry in the first row.
    void tutorialMarchTakesTheFirstRow()
    {
        // No openMarch here: the tutorial's March is shown on a fresh sheet, which is then enabled
        // by hand.
        m_sheet->show();
        m_sheet->showTutorialMarch();
        m_sheet->setEnabled(true);
        m_state.tutorialStep = TutorialStep::ExpenseOpened;
        clickCell(1, 0);
        QVERIFY(m_sheet->Text1->isVisible());
        type(QStringLiteral("Gas"));
        type(QStringLiteral("99"));
        // The 99 typed is replaced by the tutorial's 14.25.
        QCOMPARE(m_sheet->Grid1->cellText(1, 1), QStringLiteral("14.25"));
        QCOMPARE(label(QStringLiteral("Label2_5"))->text(), QStringLiteral("14.25"));
        QCOMPARE(label(QStringLiteral("Label2_8"))->text(), QStringLiteral("188.75"));
    }

    // The tutorial's demonstration fills in 14.25 and writes nothing.
    void tutorialStepFour()
    {
        openMarch();
        const QByteArray settingsBefore = m_data->bytes(QStringLiteral("Entries/18exp.dat"));
        m_state.tutorialStep = TutorialStep::ExpenseOpened;
        clickCell(1, 0);
        QVERIFY(m_sheet->Text1->isVisible());
        // The box opens on row 1, at 250 twips.
        QCOMPARE(m_sheet->Text1->y(), Twips::toPx(250));
        type(QStringLiteral("Lunch"));
        type(QStringLiteral("99"));
        QCOMPARE(m_sheet->Grid1->cellText(1, 1), QStringLiteral("14.25"));
        QCOMPARE(label(QStringLiteral("Label2_5"))->text(), QStringLiteral("14.25"));
        // 150 − 14.25 = 135.75.
        QCOMPARE(label(QStringLiteral("Label2_8"))->text(), QStringLiteral("135.75"));
        QVERIFY(!m_sheet->Text1->isVisible());
        TutorialController tutorial(m_state); // told by the frame, as in the program
        connect(m_sheet, &ExpenseSheet::tutorialExpenseClosed,
                [&tutorial] { tutorial.report(TutorialSteps::Report::ExpenseClosed); });
        QSignalSpy done(m_sheet, &ExpenseSheet::tutorialExpenseClosed);
        m_sheet->cmdExit->click();
        // Closing advances the tutorial, emits tutorialExpenseClosed once and leaves the settings
        // file untouched.
        QCOMPARE(m_state.tutorialStep, TutorialStep::ExpenseShown);
        QCOMPARE(done.count(), 1);
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/18exp.dat")), settingsBefore);
    }

    // Ending the program right after an initiation stores March untouched: the entry
    // hint is no item and does not reach the month file.
    void storingRightAfterInitiationLeavesOutTheHint()
    {
        openMarch();
        m_sheet->showEntryHint();
        m_sheet->storingClose();
        const GridText::Rows rows = MonthExpenseFiles(folder()).readMonthRecord(2, kCategory).value;
        // The first row reads back empty: the hint was not stored as an item.
        QCOMPARE(rows.at(0), (QStringList{QString(), QString()}));
        // March's balance stays at the 150 the initiation set.
        QCOMPARE(budgetRecord(3).balanceToDate.trimmed(), QStringLiteral("150"));
    }

    // A month whose file cannot be read is shown empty with a message and stays
    // read-only; closing it writes nothing into the monthly budget file.
    void unreadableMonthStoresNothing()
    {
        openMarch();
        // Replacing the month file with a directory of the same name makes it unreadable.
        QVERIFY(QFile::remove(folder().path(QStringLiteral("Entries/2exp.dat"))));
        QVERIFY(QDir(folder().path(QStringLiteral("Entries"))).mkdir(QStringLiteral("2exp.dat")));
        const QByteArray budgetsBefore = m_data->bytes(QStringLiteral("Entries/16exp.dat"));

        m_sheet->showExpenseMonth(3);
        QCOMPARE(m_prompter.shown.size(), 1);
        QVERIFY(m_prompter.lastText().startsWith(QStringLiteral("The expenses of March could not be read.\n")));
        clickCell(1, 0);
        QVERIFY(!m_sheet->Text1->isVisible());
        QVERIFY(m_sheet->cmdExit->isVisible());
        m_sheet->storingClose(); // as at the end of the program
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/16exp.dat")), budgetsBefore);
        // No second message appears, and the budget file stays unchanged.
        QCOMPARE(m_prompter.shown.size(), 1);
    }

    void printsTheMonthShown()
    {
        const QString pdf = m_data->folder.path(QStringLiteral("expense.pdf"));
        // Set only around this print and cleared right after; the test then expects the PDF at
        // that path.
        qputenv("QUORVALE_PRINT_TO", pdf.toLocal8Bit());
        openMarch();
        clickCell(1, 0);
        type(QStringLiteral("Fuel"));
        type(QStringLiteral("45.50"));
        QSignalSpy printed(m_sheet, &ExpenseSheet::printed);
        m_sheet->cmdPrint->click();
        qunsetenv("QUORVALE_PRINT_TO");
        QCOMPARE(printed.count(), 1);
        // PageText renders the emitted pages as lines with bracketed style tags, which the checks
        // below match.
        const QString text = PageText::render(printed.at(0).at(0).value<PrintPages>());
        QVERIFY2(text.contains(QStringLiteral("[b18] Expenses:")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("[12] Date: March 05, 2026")));
        QVERIFY(text.contains(QStringLiteral("[bu12] Expenses in March")));
        QVERIFY(text.contains(QStringLiteral("[bu12] Car($)")));
        QVERIFY(text.contains(QStringLiteral("[12] Fuel")));
        // The month's balance, 150 − 45.50 = 104.50.
        QVERIFY(text.contains(QStringLiteral("[12] 104.50")));
        QVERIFY(QFile::exists(pdf));
    }
};

// Creates the application and runs the slots, calling init and cleanup around each one.
QTEST_MAIN(ExpenseTest)
#include "ExpenseTest.moc"
