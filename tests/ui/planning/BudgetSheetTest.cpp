/*
 * Exercises the budget sheet and its side panel through a PlanningFixture that seeds a temporary
 * data folder, starts the main frame and hands out the sheet, panel, fake prompter and settings.
 * Tests seed the category files (12exp.dat behind the left grid, 13exp.dat behind the right), the
 * monthly budget file 16exp.dat and settings before start(), then act with simulated mouse and key
 * input on the grids' edit boxes and panel buttons. They check grid cells, panel labels, category
 * buttons, prompter messages and the exact bytes left on disk; each test keeps the order seed,
 * start, act, inspect.
 */
#include "PlanningFixture.h"

#include <QDir>
#include <QFile>
#include "core/store/CategoryFile.h"
#include "core/store/MonthlyBudgetFile.h"
#include "ui/income/IncomeSheet.h"
#include "ui/kit/ChildWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {
QString padded(const QString &text)
{
    // Settings are compared as fixed-width records: the value followed by spaces up to
    // SettingsFile::RecordLength, e.g. "2500.00" then padding.
    return text.leftJustified(SettingsFile::RecordLength, QLatin1Char(' '));
}

// Double-clicks a cell and types `text` followed by Enter into its edit box.
void typeInto(BudgetSheet &sheet, Grid *grid, int row, int col, const QString &name, const QString &amount)
{
    // Each pane has its own edit box, chosen here by grid. A null name skips the name step so only
    // the amount is typed; with a name, Return after it must leave the same box open on the budget
    // column for the amount, which is what userListsIncomeAndAssignsABudget relies on to find Food
    // in column 0 and 150.00 in column 1.
    GridMouse::doubleClick(grid, row, col);
    CellEditBox *box = grid == sheet.leftPane.grid ? sheet.leftPane.editBox : sheet.rightPane.editBox;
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
    // loadCategoryRows returns a wrapper whose value holds the rows, indexed from 0, so grid row 3
    // is at(2).
    return CategoryFile(data.folder.entries(fileName)).loadCategoryRows(data.folder).value;
}
} // namespace

class BudgetSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void userListsIncomeAndAssignsABudget();
    void doubleClickWithoutAllowanceOpensNoBox();
    void budgetBeyondLimitIsRefused_data();
    void budgetBeyondLimitIsRefused();
    void confirmedBudget_data();
    void confirmedBudget();
    void overAssignmentIsReportedAndTheChangeWritten();
    void negativeBudgetIsRefusedAndNothingWritten();
    void budgetChangeInRightGridWritesCategory26();
    void entryBeyondTheFileLimitIsRefused();
    void editBoxCoversItsCellAndRowsStandLevelWithButtons();
    void hoverMarkerShowsAndPressesTheCategory();
    void newBudgetPeriod_data();
    void newBudgetPeriod();
    void clearAllEmptiesBudgetsAndResetsThePeriod();
    void clearAllWithNegativeAllowanceKeepsThePeriodFiles();
    void panelClickHidesTheEditBox_data();
    void panelClickHidesTheEditBox();
    void recordsViewWithoutSecondFileFallsBack();
    void endingSavesNamesOnlyInNormalUse_data();
    void endingSavesNamesOnlyInNormalUse();
    void unreadableCategoryFileIsNotSavedOver();
    void keyboardOpensTheEditBox();
    void layoutFollowsTheFrame();
    void editBoxRefusesWhatTheFilesCannotHold();
};

// The road of a new user: Monthly Income, "Salary" 2500, Close; then "Food" 150 in row
// 3 of the left grid; the names survive the end of the program.
void BudgetSheetTest::userListsIncomeAndAssignsABudget()
{
    PlanningFixture f;
    MainFrame &frame = f.start();
    QVERIFY(ChildWindow::isShown(&f.sheet()));
    QVERIFY(ChildWindow::isShown(&f.panel()));

    QTest::mouseClick(f.panel().cmdMoInc, Qt::LeftButton);
    IncomeSheet *income = frame.incomeSheet();
    QVERIFY(income);
    // Opening Monthly Income from the panel raises incomeFromAllowance to 1; closing the sheet
    // stores the income total as the allowance and drops the flag back to 0.
    QCOMPARE(frame.state().incomeFromAllowance, 1);
    GridMouse::click(income->Grid1, 1, 0);
    QVERIFY(income->Text1->isVisible());
    QTest::keyClicks(income->Text1, QStringLiteral("Salary"));
    QTest::keyClick(income->Text1, Qt::Key_Return);
    // Return after the name moves the same box on to the amount, so no second click is needed.
    QTest::keyClicks(income->Text1, QStringLiteral("2500"));
    QTest::keyClick(income->Text1, Qt::Key_Return);
    QTest::mouseClick(income->cmdClose, Qt::LeftButton);
    QTRY_VERIFY(!frame.incomeSheet());
    QCOMPARE(f.panel().Label2->text(), QStringLiteral("2500.00"));
    QCOMPARE(f.setting(SettingRecord::allowance), padded(QStringLiteral("2500.00")));
    QCOMPARE(frame.state().incomeFromAllowance, 0);

    BudgetSheet &sheet = f.sheet();
    typeInto(sheet, sheet.leftPane.grid, 3, 0, QStringLiteral("Food"), QStringLiteral("150"));
    QCOMPARE(sheet.leftPane.grid->cellText(3, 0), QStringLiteral("Food"));
    QCOMPARE(sheet.leftPane.grid->cellText(3, 1), QStringLiteral("150.00"));
    // Command3_3 is enabled once row 3 has a budget; Command3_4, whose row is empty, stays
    // disabled.
    QVERIFY(sheet.findChild<QPushButton *>(QStringLiteral("Command3_3"))->isEnabled());
    QVERIFY(!sheet.findChild<QPushButton *>(QStringLiteral("Command3_4"))->isEnabled());
    QVERIFY(!sheet.leftPane.editBox->isVisible());
    QCOMPARE(f.panel().Label8->text(), QStringLiteral("150.00"));
    // Label8 holds the assigned total and Label10 what remains of the allowance: 2500.00 - 150.00
    // = 2350.00.
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("2350.00"));
    QCOMPARE(frame.state().namesDirty, 1);
    QVERIFY(f.prompter.shown.isEmpty());

    const GridText::Rows shown = sheet.leftPane.grid->dataRows();
    // endProgram writes the dirty names and clears namesDirty; reloading and comparing the first
    // 25 rows shows the left grid survives, and file row 2 is grid row 3.
    frame.endProgram();
    QCOMPARE(frame.state().namesDirty, 0);
    sheet.loadCategoryNames();
    QCOMPARE(sheet.leftPane.grid->dataRows().mid(0, 25), shown.mid(0, 25));
    QCOMPARE(loadedRows(f.data, QStringLiteral("12exp.dat")).at(2), (QStringList{QStringLiteral("Food"), QStringLiteral("150.00")}));
}

void BudgetSheetTest::doubleClickWithoutAllowanceOpensNoBox()
{
    PlanningFixture f(QStringLiteral("0.00"));
    f.start();
    GridMouse::doubleClick(f.sheet().leftPane.grid, 2, 0);
    // With an allowance of 0.00 a double-click opens no edit box, so nothing can be budgeted
    // before there is income.
    QVERIFY(!f.sheet().leftPane.editBox->isVisible());
}

// Row 3 held 100.00 with an allowance of 2000.00.
void BudgetSheetTest::confirmedBudget_data()
{
    // Each row: what is typed into row 3's budget, the cell afterwards, whether category button 3
    // is enabled and the panel's assigned total. " 250 " is trimmed and shown as 250.00; "0"
    // stores 0.00 but disables the button; "-5" is refused without a message and 100.00 stays;
    // "1,000.50" takes the comma as a thousands separator.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<QString>("assigned");
    QTest::newRow("number takes form 0.00") << QStringLiteral(" 250 ") << QStringLiteral("250.00") << true << QStringLiteral("250.00");
    QTest::newRow("zero disables the button") << QStringLiteral("0") << QStringLiteral("0.00") << false << QStringLiteral("0.00");
    QTest::newRow("negative is refused") << QStringLiteral("-5") << QStringLiteral("100.00") << true << QStringLiteral("100.00");
    QTest::newRow("thousands separator") << QStringLiteral("1,000.50") << QStringLiteral("1000.50") << true << QStringLiteral("1000.50");
}

void BudgetSheetTest::confirmedBudget()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(bool, buttonEnabled);
    QFETCH(QString, assigned);
    PlanningFixture f(QStringLiteral("2000.00"));
    f.data.put(QStringLiteral("Entries/12exp.dat"), QByteArray());
    // Rows are split by carriage returns and each holds name and budget split by a tab; the two
    // empty rows put Rent in grid row 3.
    CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat")))
        .saveCategoryText(QStringLiteral("\t\r\t\rRent\t100.00"));
    f.start();
    BudgetSheet &sheet = f.sheet();
    QVERIFY(sheet.categoryButton(3)->isEnabled());
    typeInto(sheet, sheet.leftPane.grid, 3, 1, QString(), typed);
    QCOMPARE(sheet.leftPane.grid->cellText(3, 1), cell);
    QCOMPARE(sheet.categoryButton(3)->isEnabled(), buttonEnabled);
    QCOMPARE(f.panel().Label8->text(), assigned);
    // Every row, the refused "-5" included, leaves namesDirty at 1 and shows no message.
    QCOMPARE(f.frame->state().namesDirty, 1);
    QVERIFY(f.prompter.shown.isEmpty());
}

void BudgetSheetTest::budgetBeyondLimitIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // "12345678" has eight integer digits, beyond the 9999999.99 maximum, and "1e400" overflows a
    // double; both get the too-large message. The rest are refused as not amounts, including
    // "12,50", which is not read as 12.
    const QString tooLarge = QStringLiteral("This amount is too large. An amount can be at most 9999999.99.");
    const auto noAmount = [](const char *text) {
        return QStringLiteral("\"%1\" is not an amount. Please type the amount as a number, such as 12.50.")
            .arg(QLatin1String(text));
    };
    QTest::newRow("eight digits would be cut in the monthly budget file") << QStringLiteral("12345678") << tooLarge;
    QTest::newRow("beyond what a number holds") << QStringLiteral("1e400") << tooLarge;
    QTest::newRow("NaN") << QStringLiteral("NaN") << noAmount("NaN");
    QTest::newRow("inf") << QStringLiteral("inf") << noAmount("inf");
    QTest::newRow("hexadecimal") << QStringLiteral("&H1F") << noAmount("&H1F");
    QTest::newRow("decimal comma, not 12") << QStringLiteral("12,50") << noAmount("12,50");
    QTest::newRow("text") << QStringLiteral("abc") << noAmount("abc");
}

// The box stays open with the typed text; the cell and the files keep what they had.
void BudgetSheetTest::budgetBeyondLimitIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    PlanningFixture f(QStringLiteral("2000.00"));
    CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(QStringLiteral("Rent\t100.00"));
    // Fifty empty budgets, one per category, with category 1 at 100.00; the seed only goes on when
    // initiatePeriod's result is false.
    QStringList budgets(50);
    budgets[0] = QStringLiteral("100.00");
    QVERIFY(!MonthlyBudgetFile::inEntries(f.data.folder).initiatePeriod(2, budgets));
    // The setting keeps its leading space, the fixed-width form the file uses.
    f.setting(SettingRecord::latestMonth, QStringLiteral(" 3"));
    // Both files are kept as bytes so the refusal can be shown to leave them unchanged.
    const QByteArray before = f.data.bytes(QStringLiteral("Entries/12exp.dat"));
    const QByteArray months = f.data.bytes(QStringLiteral("Entries/16exp.dat"));
    f.start();
    BudgetSheet &sheet = f.sheet();
    typeInto(sheet, sheet.leftPane.grid, 1, 1, QString(), typed);
    QCOMPARE(f.prompter.texts(), QStringList{message});
    QCOMPARE(sheet.leftPane.grid->cellText(1, 1), QStringLiteral("100.00"));
    // The box stays open holding the refused text for the user to correct, while the grid cell and
    // the assigned total keep 100.00.
    QVERIFY(sheet.leftPane.editBox->isVisible());
    QCOMPARE(sheet.leftPane.editBox->text(), typed);
    QCOMPARE(f.panel().Label8->text(), QStringLiteral("100.00"));
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/12exp.dat")), before);
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/16exp.dat")), months);
}

// Period running since March (latest month 3): the change writes months 3 to 12.
void BudgetSheetTest::overAssignmentIsReportedAndTheChangeWritten()
{
    PlanningFixture f(QStringLiteral("1000.00"));
    CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(QStringLiteral("Rent\t900.00"));
    const MonthlyBudgetFile months = MonthlyBudgetFile::inEntries(f.data.folder);
    QStringList budgets(50);
    budgets[0] = QStringLiteral("900.00");
    QVERIFY(!months.initiatePeriod(2, budgets));
    f.setting(SettingRecord::latestMonth, QStringLiteral(" 3"));
    f.start();
    BudgetSheet &sheet = f.sheet();
    // 1020 exceeds the 1000.00 allowance by 20: Label10 shows -20.00 on pure red and the message
    // names $20, yet the new budget is still written.
    typeInto(sheet, sheet.leftPane.grid, 1, 1, QString(), QStringLiteral("1020"));

    QCOMPARE(sheet.leftPane.grid->cellText(1, 1), QStringLiteral("1020.00"));
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("-20.00"));
    QCOMPARE(f.panel().Label10->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral(
        "The assigned budgets exeed the Allowance! Please reduce budget by $20, or increase your Monthly Income by that amount.")});
    QCOMPARE(f.prompter.shown.first().title, Prompter::appTitle());
    // February keeps the initiation's figures; March on: balance 900 + 1020 - 900, then + 1020 a month.
    QCOMPARE(months.read(1, 2).value.monthBudget.trimmed(), QStringLiteral("900.00"));
    QCOMPARE(months.read(1, 2).value.balanceToDate.trimmed(), QStringLiteral("0"));
    QCOMPARE(months.read(1, 3).value.monthBudget.trimmed(), QStringLiteral("1020.00"));
    // balanceToDate is a fixed-width field padded with spaces; December holds ten months of 1020
    // from March on: 1020 × 10 = 10200.
    QCOMPARE(months.read(1, 3).value.balanceToDate, QStringLiteral(" 1020     "));
    QCOMPARE(months.read(1, 12).value.balanceToDate, QStringLiteral(" 10200    "));
    // read takes category then month; category 2 has no budget, so its March entry stays blank.
    QCOMPARE(months.read(2, 3).value.monthBudget.trimmed(), QString());
}

void BudgetSheetTest::negativeBudgetIsRefusedAndNothingWritten()
{
    PlanningFixture f(QStringLiteral("1000.00"));
    CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(QStringLiteral("Rent\t900.00"));
    QStringList budgets(50);
    budgets[0] = QStringLiteral("900.00");
    QVERIFY(!MonthlyBudgetFile::inEntries(f.data.folder).initiatePeriod(2, budgets));
    f.setting(SettingRecord::latestMonth, QStringLiteral(" 3"));
    const QByteArray monthsBefore = f.data.bytes(QStringLiteral("Entries/16exp.dat"));
    const QByteArray namesBefore = f.data.bytes(QStringLiteral("Entries/12exp.dat"));
    f.start();
    // "-5" is refused without a message: the cell keeps 900.00, Label10 stays 1000 - 900 = 100.00
    // and neither file changes.
    typeInto(f.sheet(), f.sheet().leftPane.grid, 1, 1, QString(), QStringLiteral("-5"));
    QCOMPARE(f.sheet().leftPane.grid->cellText(1, 1), QStringLiteral("900.00"));
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("100.00"));
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/16exp.dat")), monthsBefore);
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/12exp.dat")), namesBefore);
    QVERIFY(f.prompter.shown.isEmpty());
}

void BudgetSheetTest::budgetChangeInRightGridWritesCategory26()
{
    PlanningFixture f(QStringLiteral("1000.00"));
    // A period from month 0 with fifty empty budgets; with latest month 11, row 1 of the right
    // grid writes category 26.
    QVERIFY(!MonthlyBudgetFile::inEntries(f.data.folder).initiatePeriod(0, QStringList(50)));
    f.setting(SettingRecord::latestMonth, QStringLiteral(" 11"));
    f.start();
    typeInto(f.sheet(), f.sheet().rightPane.grid, 1, 0, QStringLiteral("Travel"), QStringLiteral("40"));
    const MonthlyBudgetFile months = MonthlyBudgetFile::inEntries(f.data.folder);
    // October stays blank, November takes 40.00 and December's balance is 40 + 40 = 80; category 1
    // is untouched.
    QCOMPARE(months.read(26, 10).value.monthBudget.trimmed(), QString());
    QCOMPARE(months.read(26, 11).value.monthBudget.trimmed(), QStringLiteral("40.00"));
    QCOMPARE(months.read(26, 12).value.balanceToDate.trimmed(), QStringLiteral("80"));
    QCOMPARE(months.read(1, 11).value.monthBudget.trimmed(), QString());
    QVERIFY(f.sheet().categoryButton(26)->isEnabled());
    QCOMPARE(f.sheet().adjustedBalance(), QStringLiteral("40"));
}

// 24 rows of an 18-character name and 1.00 take 575 of the 600 characters. In row 25 a
// 19-character name fits (596); a budget of 100.00 would not be stored whole (602), so
// it is refused while the box stays open; 5.00 fills the file to exactly 600.
void BudgetSheetTest::entryBeyondTheFileLimitIsRefused()
{
    PlanningFixture f(QStringLiteral("1000.00"));
    QStringList rows;
    for (int i = 0; i < 24; ++i)
        rows << QString(18, QLatin1Char('a' + i)) + QStringLiteral("\t1.00");
    CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(rows.join(QLatin1Char('\r')));
    f.start();
    BudgetSheet &sheet = f.sheet();
    const QString name(19, QLatin1Char('z'));
    typeInto(sheet, sheet.leftPane.grid, 25, 0, name, QStringLiteral("100"));
    QCOMPARE(f.prompter.shown.size(), 1);
    QVERIFY(f.prompter.lastText().startsWith(QStringLiteral("This entry does not fit.")));
    // The 19-character name is accepted into its cell; only the amount is refused, leaving the
    // budget cell empty and the box open.
    QCOMPARE(sheet.leftPane.grid->cellText(25, 0), name);
    QCOMPARE(sheet.leftPane.grid->cellText(25, 1), QString());
    QVERIFY(sheet.leftPane.editBox->isVisible());

    // setText replaces the box content in one step; Return commits 5.00, which fills the file to
    // exactly 600 and closes the box.
    sheet.leftPane.editBox->setText(QStringLiteral("5"));
    QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
    QVERIFY(!sheet.leftPane.editBox->isVisible());
    // saveCategoryNames writes the grid at once, so row 25 can be read back as index 24.
    QVERIFY(sheet.saveCategoryNames());
    QCOMPARE(loadedRows(f.data, QStringLiteral("12exp.dat")).at(24), (QStringList{name, QStringLiteral("5.00")}));
}

void BudgetSheetTest::editBoxCoversItsCellAndRowsStandLevelWithButtons()
{
    PlanningFixture f(QStringLiteral("1000.00"));
    f.start();
    BudgetSheet &sheet = f.sheet();
    // For each pane and three cells spread over the grid, the box must lie inside its cell,
    // translated into the sheet's coordinates, and be at most one pixel smaller than the cell each
    // way.
    for (const auto &[grid, box] : {std::pair{sheet.leftPane.grid, sheet.leftPane.editBox}, std::pair{sheet.rightPane.grid, sheet.rightPane.editBox}})
        for (const auto &[row, col] : {std::pair{1, 0}, std::pair{13, 1}, std::pair{25, 0}}) {
            GridMouse::doubleClick(grid, row, col);
            const QRect cell = CellEditBox::cellRect(*grid, row, col).translated(grid->pos());
            QVERIFY(box->isVisible());
            QVERIFY2(cell.contains(box->geometry()), qPrintable(QStringLiteral("row %1 col %2").arg(row).arg(col)));
            QVERIFY(box->width() >= cell.width() - 1 && box->height() >= cell.height() - 1);
        }
    // Category buttons sit on a 240-twip pitch: button j is within 2 pixels of row j's top, and
    // button 25 + j is level with button j.
    const int pitch = Twips::toPx(240);
    for (int j = 1; j <= 25; ++j) {
        const int rowTop = sheet.leftPane.grid->y() + CellEditBox::cellRect(*sheet.leftPane.grid, j, 0).top();
        QVERIFY(qAbs(sheet.categoryButton(j)->y() - rowTop) <= 2);
        QCOMPARE(sheet.categoryButton(25 + j)->y(), sheet.categoryButton(j)->y());
        if (j > 1)
            QCOMPARE(sheet.categoryButton(j)->y() - sheet.categoryButton(j - 1)->y(), pitch);
    }
}

void BudgetSheetTest::hoverMarkerShowsAndPressesTheCategory()
{
    PlanningFixture f;
    f.start();
    BudgetSheet &sheet = f.sheet();
    QSignalSpy clicks(&sheet, &BudgetSheet::categoryButtonClicked);
    // One point serves as local, scene and global position; only the enter event itself matters.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // A category without a budget has a disabled button and so no marker to press.
    QApplication::sendEvent(sheet.categoryButton(30), &enter);
    QVERIFY(!sheet.rightPane.marker->isVisible());
    sheet.categoryButton(30)->setEnabled(true);
    QApplication::sendEvent(sheet.categoryButton(30), &enter);
    QVERIFY(sheet.rightPane.marker->isVisible());
    QCOMPARE(sheet.rightPane.markerNumber->text(), QStringLiteral("30"));
    // Category 30 is row 5 on the right: four rows of 240 twips below the 1090-twip offset.
    QCOMPARE(sheet.rightPane.marker->y(), Twips::toPx(240 * 4 + 1090));
    QVERIFY(!sheet.leftPane.marker->isVisible());
    QCOMPARE(sheet.hoveredCategory(), 30);
    // Clicking the marker's number emits categoryButtonClicked with 30, as pressing the category's
    // button would; a mouse move over the sheet itself then hides the marker.
    QTest::mouseClick(sheet.rightPane.markerNumber, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().first().toInt(), 30);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&sheet, &move);
    QVERIFY(!sheet.rightPane.marker->isVisible());

    // A direct click on an enabled button emits the same signal with its own number.
    sheet.categoryButton(7)->setEnabled(true);
    QTest::mouseClick(sheet.categoryButton(7), Qt::LeftButton);
    QCOMPARE(clicks.last().first().toInt(), 7);
}

namespace {
// A data folder with names, budgets, a running period and expense files.
void fillPeriod(PlanningFixture &f)
{
    // Left grid Rent 900 and Food 100, right grid Gifts 500: 1500 assigned in all, the figure
    // newBudgetPeriod expects on the panel.
    CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(QStringLiteral("Rent\t900.00\rFood\t100.00"));
    CategoryFile(f.data.folder.entries(QStringLiteral("13exp.dat"))).saveCategoryText(QStringLiteral("Gifts\t500.00"));
    QStringList budgets(50);
    budgets[0] = QStringLiteral("900.00");
    QVERIFY(!MonthlyBudgetFile::inEntries(f.data.folder).initiatePeriod(2, budgets));
    // Settings 1 to 33 all hold " 7" so a reset can be seen zeroing them, while skipGetStarted at
    // "1" must survive it.
    for (int n = 1; n <= 33; ++n)
        f.setting(n, QStringLiteral(" 7"));
    f.setting(SettingRecord::skipGetStarted, QStringLiteral("1"));
    // Twelve expense files, 0exp.dat to 11exp.dat, each with content, so emptying them is visible.
    for (int m = 0; m < 12; ++m)
        f.data.put(QStringLiteral("Entries/%1exp.dat").arg(m), "expenses");
}

QStringList allFiles(const TempDataFolder &data)
{
    // Each file in Entries and System as "dir/name=hex", sorted by name, so lists taken before and
    // after an action can be filtered and compared.
    QStringList out;
    for (const QString &dir : {QStringLiteral("Entries"), QStringLiteral("System")})
        for (const QString &name : QDir(data.folder.path(dir)).entryList(QDir::Files, QDir::Name))
            out << dir + QLatin1Char('/') + name + QLatin1Char('=') + QString::fromLatin1(data.bytes(dir + QLatin1Char('/') + name).toHex());
    return out;
}

// The period files as a reset leaves them.
void verifyReset(const PlanningFixture &f)
{
    // A fresh folder reset by MonthlyBudgetFile gives the expected 16exp.dat bytes to compare
    // with.
    TempDataFolder reference;
    QVERIFY(!MonthlyBudgetFile::inEntries(reference.folder).reset());
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/16exp.dat")), reference.bytes(QStringLiteral("Entries/16exp.dat")));
    for (int n = 1; n <= 33; ++n)
        QCOMPARE(SettingsFile::inEntries(f.data.folder).settingValue(n).value, 0.0);
    QCOMPARE(f.setting(SettingRecord::skipGetStarted).trimmed(), QStringLiteral("1"));
    for (int m = 0; m < 12; ++m) {
        QVERIFY(f.data.exists(QStringLiteral("Entries/%1exp.dat").arg(m)));
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/%1exp.dat").arg(m)).size(), 0);
    }
    // The reset also rewrites System/20exp.dat to the default records folder plus a line end.
    QCOMPARE(f.data.bytes(QStringLiteral("System/20exp.dat")), FirstRun::defaultRecordsFolder().toLocal8Bit() + "\r\n");
}
} // namespace

void BudgetSheetTest::newBudgetPeriod_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes resets the period files") << true;
    QTest::newRow("No changes nothing") << false;
}

void BudgetSheetTest::newBudgetPeriod()
{
    QFETCH(bool, yes);
    PlanningFixture f(QStringLiteral("2500.00"));
    fillPeriod(f);
    MainFrame &frame = f.start();
    // The income sheet is opened first so the test sees the new-period button close it with either
    // answer.
    frame.openIncomeSheet();
    QVERIFY(frame.incomeSheet());
    const QStringList before = allFiles(f.data);
    const QByteArray names = f.data.bytes(QStringLiteral("Entries/12exp.dat"));
    // One queued answer for the single Yes/No question, shown with an exclamation icon.
    f.prompter.answers = {yes ? Prompter::Answer::Yes : Prompter::Answer::No};
    QTest::mouseClick(f.panel().cmdNewBudg, Qt::LeftButton);

    QTRY_VERIFY(!frame.incomeSheet());
    QCOMPARE(f.prompter.shown.last().title, QStringLiteral("Quorvale Initiation"));
    QCOMPARE(f.prompter.shown.last().buttons, Prompter::Buttons::YesNo);
    QCOMPARE(f.prompter.shown.last().icon, Prompter::Icon::Exclamation);
    // Yes resets the period files but leaves 12exp.dat, names and budgets, byte for byte.
    if (yes) {
        verifyReset(f);
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/12exp.dat")), names); // names and budgets stay
    } else {
        // The income sheet's close rewrites its file and the allowance, nothing else changes.
        QStringList after = allFiles(f.data);
        QCOMPARE(after.filter(QStringLiteral("16exp")), before.filter(QStringLiteral("16exp")));
        QCOMPARE(after.filter(QStringLiteral("Entries/1exp")), before.filter(QStringLiteral("Entries/1exp")));
        QCOMPARE(after.filter(QStringLiteral("20exp")), before.filter(QStringLiteral("20exp")));
        QCOMPARE(f.setting(1).trimmed(), QStringLiteral("7"));
    }
    QCOMPARE(f.sheet().leftPane.grid->cellText(2, 0), QStringLiteral("Food"));
    QCOMPARE(f.sheet().leftPane.grid->cellText(2, 1), QStringLiteral("100.00"));
    // Either answer keeps 900 + 100 + 500 = 1500 assigned.
    QCOMPARE(f.panel().Label8->text(), QStringLiteral("1500.00"));
}

void BudgetSheetTest::clearAllEmptiesBudgetsAndResetsThePeriod()
{
    PlanningFixture f(QStringLiteral("2500.00"));
    fillPeriod(f);
    f.start();
    BudgetSheet &sheet = f.sheet();
    QVERIFY(f.panel().cmdClear->isEnabled());
    f.prompter.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(f.panel().cmdClear, Qt::LeftButton);

    QCOMPARE(f.prompter.shown.last().text,
             QStringLiteral("All expense entries, and Monthly Budget entries will be erased. Do you want to proceed?"));
    QCOMPARE(f.prompter.shown.last().title, QStringLiteral("Clearing Budget & Expense entries"));
    // Yes keeps the names but blanks every budget, in both grids and both category files; the
    // assigned total drops to 0.00, so the whole 2500.00 remains.
    QCOMPARE(sheet.leftPane.grid->cellText(1, 0), QStringLiteral("Rent"));
    QCOMPARE(sheet.leftPane.grid->cellText(1, 1), QString());
    QCOMPARE(sheet.rightPane.grid->cellText(1, 1), QString());
    QCOMPARE(f.panel().Label8->text(), QStringLiteral("0.00"));
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("2500.00"));
    for (int n = 1; n <= 50; ++n)
        QVERIFY(!sheet.categoryButton(n)->isEnabled());
    // With no budget left, every category button and both Clear and New Budget are disabled, and
    // namesDirty is 0 because the files were already written.
    QVERIFY(!f.panel().cmdClear->isEnabled());
    QVERIFY(!f.panel().cmdNewBudg->isEnabled());
    QCOMPARE(loadedRows(f.data, QStringLiteral("12exp.dat")).mid(0, 2),
             (GridText::Rows{{QStringLiteral("Rent"), QString()}, {QStringLiteral("Food"), QString()}}));
    QCOMPARE(loadedRows(f.data, QStringLiteral("13exp.dat")).first(), (QStringList{QStringLiteral("Gifts"), QString()}));
    verifyReset(f);
    QCOMPARE(f.frame->state().namesDirty, 0);
}

void BudgetSheetTest::clearAllWithNegativeAllowanceKeepsThePeriodFiles()
{
    PlanningFixture f(QStringLiteral("-30.00"));
    fillPeriod(f);
    f.start();
    const QByteArray months = f.data.bytes(QStringLiteral("Entries/16exp.dat"));
    f.prompter.answers = {Prompter::Answer::Yes};
    // With budgets cleared the remaining amount is the allowance, -30, so the over-assignment
    // message names $30 and the period and expense files are kept, although 12exp.dat was already
    // rewritten with blank budgets.
    QTest::mouseClick(f.panel().cmdClear, Qt::LeftButton);
    QCOMPARE(f.prompter.lastText(), QStringLiteral("The assigned budgets exeed the Allowance! Please reduce budget by $30, "
                                                   "or increase your Monthly Income by that amount."));
    QCOMPARE(f.panel().Label10->text(), QStringLiteral("-30.00"));
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/16exp.dat")), months);
    QCOMPARE(f.data.bytes(QStringLiteral("Entries/3exp.dat")), QByteArray("expenses"));
    QCOMPARE(loadedRows(f.data, QStringLiteral("12exp.dat")).first(), (QStringList{QStringLiteral("Rent"), QString()}));
}

// Only a click on the panel's background closes the income sheet as well; a click on
// a label, the allowance box or the picture only hides the budget sheet's edit box.
void BudgetSheetTest::panelClickHidesTheEditBox_data()
{
    QTest::addColumn<QPointF>("twips"); // where the panel is clicked
    QTest::addColumn<bool>("incomeClosed");
    QTest::newRow("assigned amount") << QPointF(950, 1850) << false;
    QTest::newRow("allowance") << QPointF(1200, 1100) << false;
    QTest::newRow("picture") << QPointF(1500, 4000) << false;
    QTest::newRow("background") << QPointF(200, 6500) << true;
}

void BudgetSheetTest::panelClickHidesTheEditBox()
{
    QFETCH(QPointF, twips);
    QFETCH(bool, incomeClosed);
    PlanningFixture f(QStringLiteral("100.00"));
    MainFrame &frame = f.start();
    GridMouse::doubleClick(f.sheet().leftPane.grid, 2, 0);
    QVERIFY(f.sheet().leftPane.editBox->isVisible());
    frame.openIncomeSheet();
    // The twip position becomes pixels, and the click goes to whatever child sits there, or the
    // panel itself if none, mapped into that widget's coordinates.
    const QPoint at(Twips::toPx(twips.x()), Twips::toPx(twips.y()));
    QWidget *hit = f.panel().childAt(at);
    QWidget *target = hit ? hit : &f.panel();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&f.panel(), at));
    QVERIFY(!f.sheet().leftPane.editBox->isVisible());
    // QTRY_COMPARE retries for a while, so a close carried out later by the event loop still
    // counts.
    QTRY_COMPARE(!frame.incomeSheet(), incomeClosed);
}

void BudgetSheetTest::recordsViewWithoutSecondFileFallsBack()
{
    PlanningFixture f(QStringLiteral("100.00"));
    CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(QStringLiteral("Own\t5.00"));
    MainFrame &frame = f.start();
    QTemporaryDir records;
    CategoryFile(records.path() + QStringLiteral("/12exp.dat")).saveCategoryText(QStringLiteral("Saved\t7.00"));
    BudgetSheet &sheet = f.sheet();
    // The records view points at a folder holding only 12exp.dat; the load reports "File not
    // found", turns the view off and falls back to the program's own files, so Own and the 100.00
    // allowance show.
    frame.state().records.show(records.path(), QString());
    sheet.loadCategoryNames();
    QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("File not found")});
    QVERIFY(!frame.state().records.on());
    QCOMPARE(sheet.leftPane.grid->cellText(1, 0), QStringLiteral("Own"));
    QCOMPARE(f.panel().Label2->text(), QStringLiteral("100.00"));
}

void BudgetSheetTest::endingSavesNamesOnlyInNormalUse_data()
{
    QTest::addColumn<int>("showingRecords");
    QTest::addColumn<int>("tutorialStep");
    QTest::addColumn<bool>("saved");
    // Only with no records shown and tutorial step 0 does the end write the unsaved name.
    QTest::newRow("normal use") << 0 << 0 << true;
    QTest::newRow("records shown") << 1 << 0 << false;
    QTest::newRow("tutorial running") << 0 << 3 << false;
}

// A category file that is there but cannot be read (here a folder in its place) loads
// as an empty grid; an edit there is refused, and neither it nor the end replaces the
// file with that grid. The readable grid stores its edits as usual.
void BudgetSheetTest::unreadableCategoryFileIsNotSavedOver()
{
    PlanningFixture f(QStringLiteral("100.00"));
    QFile::remove(f.data.folder.entries(QStringLiteral("13exp.dat")));
    // mkpath makes a folder named 13exp.dat, so the file exists but cannot be read.
    QVERIFY(QDir().mkpath(f.data.folder.entries(QStringLiteral("13exp.dat"))));
    f.start();
    QCOMPARE(f.prompter.shown.size(), 1); // the read failure, named at load
    f.prompter.shown.clear();
    BudgetSheet &sheet = f.sheet();
    // The left grid's file is unaffected: its edit is written without any message.
    typeInto(sheet, sheet.leftPane.grid, 1, 0, QStringLiteral("Rent"), QStringLiteral("50"));
    QVERIFY(f.prompter.shown.isEmpty());
    const auto rows = CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).loadCategoryRows(f.data.folder);
    QCOMPARE(rows.value.at(0), (QStringList{QStringLiteral("Rent"), QStringLiteral("50.00")}));

    GridMouse::doubleClick(sheet.rightPane.grid, 1, 0);
    QTest::keyClicks(sheet.rightPane.editBox, QStringLiteral("Car"));
    QTest::keyClick(sheet.rightPane.editBox, Qt::Key_Return);
    // The right grid's edit gets one refusal message and its cell stays empty.
    QCOMPARE(f.prompter.shown.size(), 1);
    QVERIFY(f.prompter.lastText().startsWith(QStringLiteral("The names and budgets of categories 26 to 50 cannot be changed")));
    QCOMPARE(sheet.rightPane.grid->cellText(1, 0), QString());
    // Ending adds no message and leaves the folder in place of the file.
    f.frame->endProgram();
    QCOMPARE(f.prompter.shown.size(), 1);
    QVERIFY(QFileInfo(f.data.folder.entries(QStringLiteral("13exp.dat"))).isDir());
}

// Enter or F2 on a grid opens the box on its current cell, as a double-click does.
void BudgetSheetTest::keyboardOpensTheEditBox()
{
    PlanningFixture f(QStringLiteral("500.00"));
    f.start();
    BudgetSheet &sheet = f.sheet();
    // Keys go to the viewport's parent, the grid's view widget.
    QWidget *view = GridMouse::viewport(sheet.rightPane.grid)->parentWidget();
    sheet.rightPane.grid->setRow(2);
    sheet.rightPane.grid->setCol(1);
    // Down moves the current row from 2 to 3 without opening the box; F2 then opens it on row 3,
    // column 1.
    QTest::keyClick(view, Qt::Key_Down);
    QVERIFY(!sheet.rightPane.editBox->isVisible());
    QTest::keyClick(view, Qt::Key_F2);
    QVERIFY(sheet.rightPane.editBox->isVisible());
    QTest::keyClicks(sheet.rightPane.editBox, QStringLiteral("75"));
    QTest::keyClick(sheet.rightPane.editBox, Qt::Key_Return);
    QCOMPARE(sheet.rightPane.grid->cellText(3, 1), QStringLiteral("75.00"));
    QCOMPARE(f.panel().Label8->text(), QStringLiteral("75.00"));
    // Return on the grid opens the box again once it has closed.
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(sheet.rightPane.editBox->isVisible());
}

void BudgetSheetTest::endingSavesNamesOnlyInNormalUse()
{
    QFETCH(int, showingRecords);
    QFETCH(int, tutorialStep);
    QFETCH(bool, saved);
    PlanningFixture f(QStringLiteral("100.00"));
    MainFrame &frame = f.start();
    // holdUnsavedName puts "Books" in row 4 without writing it; close() runs the end path, and the
    // row is read back as index 3.
    f.holdUnsavedName(4, QStringLiteral("Books"));
    if (showingRecords == 1)
        frame.state().records.show(QString(), QString());
    frame.state().tutorialStep = TutorialStep(tutorialStep);
    frame.close();
    QCOMPARE(loadedRows(f.data, QStringLiteral("12exp.dat")).at(3).value(0), saved ? QStringLiteral("Books") : QString());
}

void BudgetSheetTest::layoutFollowsTheFrame()
{
    PlanningFixture f;
    MainFrame &frame = f.start();
    frame.showNormal();
    frame.resize(996, 663); // with the 2-pixel frame 1000 x 667: 15000 x 10005 twips
    frame.layoutChildren();
    // Sheet at (0.3 x 3621, 0.35 x 1425) = (1086.3, 498.75) twips, panel at 0.725 x 15000.
    QCOMPARE(ChildWindow::frameOf(&f.sheet())->pos(), QPoint(72, 33));
    // At 15 twips to a pixel (15000 / 1000): 1086.3 gives 72, 498.75 gives 33, and 0.725 × 15000 =
    // 10875 gives 725.
    QCOMPARE(ChildWindow::frameOf(&f.panel())->pos(), QPoint(725, 33));
}

void BudgetSheetTest::editBoxRefusesWhatTheFilesCannotHold()
{
    CellEditBox box;
    // Each typed character is taken only while the text stays within the limit of 5 and the
    // character fits Windows-1252: a, b, € and c go in, A with macron is dropped, d fills the
    // fifth place, and e and f are refused.
    box.setLimit(5);
    for (const QChar c : QStringLiteral("ab\u20AC\u0100cdef")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &key);
    }
    QCOMPARE(box.text(), QStringLiteral("ab\u20ACcd")); // the euro sign is in Windows-1252, A with macron is not
    // setCellText is not held to the limit, and Backspace still shortens an overlong text; only
    // additions are restricted.
    box.setCellText(QStringLiteral("longer than five"));
    QCOMPARE(box.text(), QStringLiteral("longer than five")); // kept whole
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("longer than fiv"));
}

QTEST_MAIN(BudgetSheetTest)
#include "BudgetSheetTest.moc"
