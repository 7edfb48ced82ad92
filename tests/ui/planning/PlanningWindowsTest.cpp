// The budget sheet, the allowance panel, the income sheet and the category buttons,
// each built alone on a fresh data folder with a recorded frame side.
#include "FakePrompter.h"
#include "FixedClock.h"
#include "GridMouse.h"
#include "TempDataFolder.h"

#include "core/planning/PlanningModel.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "ui/income/IncomeSheet.h"
#include "ui/kit/AllowanceDisplay.h"
#include "ui/planning/CategoryClick.h"
#include "ui/planning/AllowancePanel.h"
#include "ui/planning/BudgetSheet.h"
#include "ui/kit/AppState.h"
#include "ui/widgets/CellEditBox.h"
#include "ui/widgets/Grid.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The panel beside a sheet built alone: it records the period buttons' state.
class FakePanel : public AllowanceDisplay
{
public:
    // Each getter returns an empty string and each setter drops its argument, except
    // setPeriodButtonsEnabled, so a test can read only the last period-button state the sheet
    // asked for.
    QString allowanceText() const override { return QString(); }
    QString assignedText() const override { return QString(); }
    QString unassignedText() const override { return QString(); }
    void setAllowanceText(const QString &) override {}
    void setAssignedText(const QString &) override {}
    void setPeriodButtonsEnabled(bool on) override { periodButtons = on; }
    void setPanelEnabled(bool) override {}
    // Starts false, so reading true after typing proves the sheet called
    // setPeriodButtonsEnabled(true).
    bool periodButtons = false;
};

// What a window asked of the frame, in order.
struct Calls
{
    // Each string the window sends through its frame side is appended here, so a test can check
    // the exact order or just look for one entry.
    QStringList list;
    void operator()(const QString &call) { list << call; }
};

// Only closeWindows and enableSummary are recorded; every other frame hook is a no-op. The lambdas
// capture calls by reference, so the Calls object must outlive the side and the sheet that stores
// it, which is why each test declares calls before the sheet.
BudgetSheet::FrameSide sheetSide(Calls &calls)
{
    BudgetSheet::FrameSide side;
    // Only the number of window ids is recorded, for example "close 2" when two ids are passed.
    side.closeWindows = [&calls](const WindowIds &ids) { calls(QStringLiteral("close %1").arg(ids.size())); };
    side.raiseHelp = [] {};
    side.focusHelp = [] {};
    side.setTutorialItemEnabled = [](bool) {};
    side.enableSummary = [&calls] { calls(QStringLiteral("enable summary")); };
    side.enableFileAndPlanningMenus = [] {};
    side.showPanel = [] {};
    side.hideRecordsBox = [] {};
    side.showGetStarted = [] {};
    side.exitRecordsView = [] {};
    return side;
}

// The stored value is trimmed, so a setting written as " 3" compares equal to "3".
QString record(const TempDataFolder &data, int n)
{
    return SettingsFile::inEntries(data.folder).readSetting(n).value.trimmed();
}

// A double-click on column 0 opens the left pane's edit box. After the name and Return, selectAll
// makes the typed amount replace whatever the box still holds instead of being appended to it.
void typeCell(BudgetSheet &sheet, int row, const QString &name, const QString &amount)
{
    GridMouse::doubleClick(sheet.leftPane.grid, row, 0);
    QVERIFY(sheet.leftPane.editBox->isVisible());
    QTest::keyClicks(sheet.leftPane.editBox, name);
    QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
    sheet.leftPane.editBox->selectAll();
    QTest::keyClicks(sheet.leftPane.editBox, amount);
    QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
}

} // namespace

class PlanningWindowsTest : public QObject
{
    Q_OBJECT

    TempDataFolder *m_data = nullptr;

private slots:
    // Runs before every test slot, so each test gets its own folder in its first-run state;
    // ensureFiles returning false means the files were made.
    void init()
    {
        m_data = new TempDataFolder;
        QVERIFY(!FirstRun::ensureFiles(m_data->folder));
    }
    // Runs after every test slot, deleting the folder made by init.
    void cleanup() { delete m_data; }

    // A budget typed on the sheet shows the assigned total on the panel, enables the
    // summary and the category button, and is saved to the category file.
    void budgetSheetAlone()
    {
        // writeSetting returns false on success. The allowance must be stored before the model and
        // sheet are built, because the sheet loads it when it is constructed.
        QVERIFY(!SettingsFile::inEntries(m_data->folder).writeSetting(SettingRecord::allowance, QStringLiteral("2500.00")));
        AppState state;
        FakePrompter prompter;
        PlanningModel model(m_data->folder);
        FakePanel panel;
        Calls calls;
        BudgetSheet sheet(state, m_data->folder, prompter, model, panel, sheetSide(calls));
        QCOMPARE(model.figures().allowance, QStringLiteral("2500.00")); // loaded with the sheet
        QCOMPARE(model.figures().assigned, QStringLiteral("0.00"));
        sheet.show();
        // The category button for row 3 stays disabled until a budget has been typed into that
        // row.
        QVERIFY(!sheet.categoryButton(3)->isEnabled());

        // The amount is typed as "150" and the grid reformats it with two decimals as "150.00";
        // the model's assigned total rises from 0.00 to the same value.
        typeCell(sheet, 3, QStringLiteral("Food"), QStringLiteral("150"));
        QCOMPARE(sheet.leftPane.grid->cellText(3, 1), QStringLiteral("150.00"));
        QCOMPARE(model.figures().assigned, QStringLiteral("150.00"));
        QVERIFY(panel.periodButtons);
        QVERIFY(sheet.categoryButton(3)->isEnabled());
        QVERIFY(calls.list.contains(QStringLiteral("enable summary")));
        // namesDirty counts unsaved name edits; one typed row gives 1, and a successful
        // saveCategoryNames brings it back to 0.
        QCOMPARE(state.namesDirty, 1);
        QVERIFY(prompter.shown.isEmpty());

        QVERIFY(sheet.saveCategoryNames());
        const GridText::Rows saved = CategoryFile(m_data->folder.entries(QStringLiteral("12exp.dat")))
                                         .loadCategoryRows(m_data->folder)
                                         .value;
        // Grid row 3 comes back as index 2 of the rows loaded from the file, as a name and amount
        // pair.
        QCOMPARE(saved.value(2), (QStringList{QStringLiteral("Food"), QStringLiteral("150.00")}));
        QCOMPARE(state.namesDirty, 0);
    }

    // The panel shows the stored allowance; Clear All with Yes clears the budgets
    // through the frame and resets the period files.
    void allowancePanelAlone()
    {
        QVERIFY(!SettingsFile::inEntries(m_data->folder).writeSetting(SettingRecord::allowance, QStringLiteral("2500.00")));
        QVERIFY(!SettingsFile::inEntries(m_data->folder).writeSetting(SettingRecord::latestMonth, QStringLiteral(" 3")));
        // Rows are separated by \r and each row's name and amount by a tab.
        QVERIFY(!CategoryFile(m_data->folder.entries(QStringLiteral("12exp.dat")))
                     .saveCategoryText(QStringLiteral("Food\t100.00\rRent\t2500.00")));
        PlanningModel model(m_data->folder);
        AppState state;
        FakePrompter prompter;
        Calls calls;
        bool summaryOn = false;
        AllowancePanel::FrameSide side;
        side.hideEditBoxes = [&calls] { calls(QStringLiteral("hide edit boxes")); };
        side.highlightOff = [] {};
        side.openIncomeSheet = [&calls] { calls(QStringLiteral("open income")); };
        side.closeWindows = [&calls](const WindowIds &) { calls(QStringLiteral("close")); };
        side.raiseHelp = [] {};
        side.emptyBudgets = [&calls] { calls(QStringLiteral("empty budgets")); };
        side.setSummaryEnabled = [&summaryOn](bool on) { summaryOn = on; };
        AllowancePanel panel(state, prompter, model, side);
        panel.show();
        QCOMPARE(panel.Label2->text(), QStringLiteral("2500.00"));
        QCOMPARE(panel.Label2->accessibleName(), QStringLiteral("Monthly allowance: $ 2500.00"));
        // Unassigned is the allowance minus the assigned total. Before the categories are loaded,
        // assigned counts as 0, so the label shows the full 2500.00.
        QCOMPARE(panel.Label10->accessibleName(), QStringLiteral("Unassigned budget: $ 2500.00"));
        QVERIFY(summaryOn);
        QCOMPARE(model.period().latestMonth, 3);

        // Loading counts Food 100.00 plus Rent 2500.00, so assigned is 2600.00 and unassigned is
        // 2500.00 minus 2600.00, which is -100.00.
        QVERIFY(model.load(m_data->folder.path(QStringLiteral("Entries")), false).notices.isEmpty()); // 2600.00 assigned
        QCOMPARE(panel.Label10->text(), QStringLiteral("-100.00"));
        QCOMPARE(panel.Label10->accessibleName(), QStringLiteral("Unassigned budget: $ -100.00"));

        prompter.answers = {Prompter::Answer::Yes};
        // QAbstractButton::click does nothing on a disabled button, so the button is enabled
        // first.
        panel.cmdClear->setEnabled(true);
        panel.cmdClear->click();
        QCOMPARE(prompter.shown.first().text,
                 QStringLiteral("All expense entries, and Monthly Budget entries will be erased. Do you want to proceed?"));
        QVERIFY(calls.list.contains(QStringLiteral("empty budgets")));
        // Clear All keeps the Rent name in its row but empties its amount.
        QCOMPARE(CategoryFile(m_data->folder.entries(QStringLiteral("12exp.dat"))).loadCategoryRows(m_data->folder).value.value(1),
                 (QStringList{QStringLiteral("Rent"), QString()}));
        // After clearing, assigned drops to 0.00 and unassigned returns to the full allowance.
        QCOMPARE(panel.Label8->text(), QStringLiteral("0.00"));
        QCOMPARE(panel.Label10->text(), QStringLiteral("2500.00"));
        QCOMPARE(record(*m_data, SettingRecord::latestMonth), QStringLiteral("0")); // the period was reset

        // The income button is shown first; clicking it marks the income sheet as opened from the
        // allowance panel before the frame is asked to open it.
        panel.cmdMoInc->show();
        panel.cmdMoInc->click();
        QCOMPARE(state.incomeFromAllowance, 1);
        QCOMPARE(calls.list.last(), QStringLiteral("open income"));
    }

    // The income sheet reads the file, totals what is typed and on closing stores the
    // file and the allowance and hands the total to the frame.
    void incomeSheetAlone()
    {
        // The income sheet totals these rows, 2000.00 plus 500.00, which gives the 2500.00 checked
        // on Label2.
        QVERIFY(!CategoryFile(m_data->folder.entries(QStringLiteral("17exp.dat")))
                     .saveCategoryText(QStringLiteral("Salary\t2000.00\rRent\t500.00")));
        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        PlanningModel model(m_data->folder);
        // The sheet is made on the heap so that close() can run on it before it is deleted at the
        // end of the test.
        auto *income = new IncomeSheet(state, m_data->folder, prompter, clock, model);
        income->show();
        QCOMPARE(income->Label2->text(), QStringLiteral("2500.00"));
        QCOMPARE(income->Label2->accessibleName(), QStringLiteral("Total Monthly Income($): 2500.00"));

        // Unlike the budget sheet, a single click on grid row 2, column 1 opens the edit box
        // Text1. That is the Rent amount, index 1 of the file's rows.
        GridMouse::click(income->Grid1, 2, 1);
        QVERIFY(income->Text1->isVisible());
        income->Text1->selectAll();
        QTest::keyClicks(income->Text1, QStringLiteral("740.5"));
        QTest::keyClick(income->Text1, Qt::Key_Return);
        // Replacing 500 with 740.5 gives 2000.00 plus 740.50, which is 2740.50.
        QCOMPARE(income->Label2->text(), QStringLiteral("2740.50"));

        // Closing stores the grid in the file and the total as the allowance setting, and passes
        // the total on to the model.
        QVERIFY(income->close());
        QCOMPARE(model.figures().allowance, QStringLiteral("2740.50"));
        QCOMPARE(record(*m_data, SettingRecord::allowance), QStringLiteral("2740.50"));
        const GridText::Rows rows = CategoryFile(m_data->folder.entries(QStringLiteral("17exp.dat")))
                                        .loadCategoryRows(m_data->folder)
                                        .value;
        QCOMPARE(rows.value(1), (QStringList{QStringLiteral("Rent"), QStringLiteral("740.50")}));
        delete income;
    }

    // The first click of a fully assigned budget initiates the period in the clock's
    // month and asks the frame for the expense sheet on that month with its hint.
    void categoryButtonsAlone()
    {
        // Food 300.00 plus Car 200.00 equals the 500.00 allowance, so the budget is fully assigned
        // and a click may start the period.
        QVERIFY(!CategoryFile(m_data->folder.entries(QStringLiteral("12exp.dat")))
                     .saveCategoryText(QStringLiteral("Food\t300.00\rCar\t200.00")));
        QVERIFY(!SettingsFile::inEntries(m_data->folder).writeSetting(SettingRecord::allowance, QStringLiteral("500.00")));
        AppState state;
        FakePrompter prompter;
        FixedClock clock(QDate(2026, 3, 5));
        PlanningModel model(m_data->folder);
        FakePanel panel;
        Calls calls;
        BudgetSheet sheet(state, m_data->folder, prompter, model, panel, sheetSide(calls));
        // Only the four expense-sheet hooks are recorded; the menu, toolbar and tutorial toggles
        // are no-ops.
        CategoryClick::FrameSide side;
        side.closeWindows = [](const WindowIds &) {};
        side.setTutorialItemEnabled = [](bool) {};
        side.setFileMenuEnabled = [](bool) {};
        side.setPlanningMenuEnabled = [](bool) {};
        side.setToolbarButtonsEnabled = [](bool) {};
        side.setSummaryButtonEnabled = [](bool) {};
        side.showExpenseMonth = [&calls](int month) { calls(QStringLiteral("month %1").arg(month)); };
        side.showEntryHint = [&calls] { calls(QStringLiteral("hint")); };
        side.placeExpenseSheet = [&calls](int category) { calls(QStringLiteral("place %1").arg(category)); };
        side.showExpenseSheet = [&calls] { calls(QStringLiteral("show")); };
        CategoryClick click(state, prompter, clock, model, sheet, side);

        // Only one Yes is queued, because only the first click should ask to initiate the period.
        prompter.answers = {Prompter::Answer::Yes};
        click.categoryButtonClick(2);
        QCOMPARE(prompter.texts(),
                 QStringList{QStringLiteral("You are about to initiate Quorvale for the period of March through the end "
                                            "of the year! Do you want to proceed?\n\r")});
        // On the first click the sheet is placed for the category before the month is shown, and
        // the entry hint comes before the sheet is shown.
        QCOMPARE(calls.list, (QStringList{QStringLiteral("place 2"), QStringLiteral("month 3"), QStringLiteral("hint"),
                                          QStringLiteral("show")}));
        QCOMPARE(state.currentCategory, 2);
        QVERIFY(sheet.leftPane.grid->highlight());
        // Initiation writes the period start, the latest month (the clock's month, 3) and an
        // entries-made flag to the settings file.
        QCOMPARE(record(*m_data, SettingRecord::periodStartMonth), QStringLiteral("2"));
        QCOMPARE(record(*m_data, SettingRecord::latestMonth), QStringLiteral("3"));
        QCOMPARE(record(*m_data, SettingRecord::entriesMade), QStringLiteral("1"));
        const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(m_data->folder);
        // Category 2 is the second row, Car, so its 200.00 budget is copied into month 3.
        QCOMPARE(budgets.read(2, 3).value.monthBudget.trimmed(), QStringLiteral("200.00"));

        // A second click opens the latest month without asking again.
        calls.list.clear();
        // On a later click the month is set before placing, no hint is shown, and the prompter
        // count stays at one.
        click.categoryButtonClick(1);
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(calls.list, (QStringList{QStringLiteral("month 3"), QStringLiteral("place 1"), QStringLiteral("show")}));
    }
};

// QTEST_MAIN supplies main() and runs each private slot with init and cleanup around it; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PlanningWindowsTest)
#include "PlanningWindowsTest.moc"
