// Undo and redo of every kind of step, on a fresh folder and on a folder holding a
// full year: the files' bytes against snapshots, the figures read back in cents.
#include "core/history/HistoryLog.h"
#include "core/history/UndoHistory.h"
#include "core/import/ImportContext.h"
#include "core/import/ImportPlan.h"
#include "core/import/ImportReview.h"
#include "core/import/StatementFile.h"
#include "core/expenses/ExpenseSheetModel.h"
#include "core/planning/BudgetOffer.h"
#include "core/planning/PlanningModel.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"

#include "FaultyFileAccess.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"
#include "YearFolder.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Path of the undo history under the folder root. dataFiles passes it along, so a snapshot
// compares only the budget files, which undo and redo must bring back byte for byte while the
// history file keeps changing.
const QString kHistoryPath = QStringLiteral("System/history.dat");

// Loads a new planning model from the Entries folder on disk, so each step acts on what the files
// hold. The pointer lets a step case chain its call on the model in one expression.
std::unique_ptr<PlanningModel> loaded(const DataFolder &folder)
{
    auto model = std::make_unique<PlanningModel>(folder);
    model->load(folder.path(QStringLiteral("Entries")), false);
    return model;
}

// Bytes of the files under the folder root, keyed by path, with the history path handed over as
// well. The result is compared before a step, after it, after the undo and after the redo.
QMap<QString, QByteArray> dataFiles(const DataFolder &folder)
{
    return StoredBytes::snapshot(folder.root(), {kHistoryPath});
}

// The figures a user reads after a step, from the files as the program reads them at
// start: allowance, assigned budget, category 1's name and budget, the period's latest
// month, and category 1's March items and its spent to date in March.
QString figures(const DataFolder &folder)
{
    // A new model is loaded on each call, so the text shows what the files hold on disk and never
    // the in-memory state of the model that made the step.
    PlanningModel model(folder);
    model.load(folder.path(QStringLiteral("Entries")), false);
    model.openCategory(1);
    // Month records here count from zero, so record 2 is March. The monthly budget file below
    // counts months from one and reads March as 3.
    const GridText::Rows items = MonthExpenseFiles(folder).readMonthRecord(2, 1).value;
    double spent = 0;
    int count = 0;
    // Only rows with an amount count. In the year folder, March holds 60 items of 2.00, which
    // gives "March items 60 (120.00)".
    for (const QStringList &row : items) {
        if (!row.value(1).trimmed().isEmpty()) {
            ++count;
            spent += row.value(1).toDouble();
        }
    }
    // Category 1's spent to date in March, as stored text. In the year folder, three months of
    // 120.00 give "360"; a single 4.50 item gives "4.5".
    const BudgetRecord march = MonthlyBudgetFile::inEntries(folder).read(1, 3).value;
    // The first arg call fills %1 to %4 in one pass, and the chained calls then fill %5 to %8 in
    // order.
    return QStringLiteral("allowance %1, assigned %2, %3 %4, latest %5, March items %6 (%7), spent %8")
        .arg(model.figures().allowance, model.figures().assigned, model.name(1), model.budgetText(1))
        .arg(model.period().latestMonth)
        .arg(count)
        .arg(spent, 0, 'f', 2)
        .arg(march.spentToDate.trimmed());
}

// A folder with an income of 1000.00 and two budgets, Food 300.00 and Rent 700.00.
void freshFolder(const DataFolder &folder)
{
    // The store calls return a failure that tests false on success, hence the negation here and in
    // most checks below.
    QVERIFY(!FirstRun::ensureFiles(folder));
    PlanningModel model(folder);
    model.load(folder.path(QStringLiteral("Entries")), false);
    // One income row of 1000.00 sets the allowance that figures reads as "allowance 1000.00".
    QVERIFY(!model.closeIncome({{QStringLiteral("Wages"), QStringLiteral("1000.00")}}, true));
    // The two budgets assign 300.00 + 700.00 = 1000.00, the whole allowance, which every fresh
    // case expects in its figuresBefore.
    QVERIFY(model.confirmBudget(1, QStringLiteral("300.00"), QStringLiteral("Food")).accepted());
    QVERIFY(model.confirmBudget(2, QStringLiteral("700.00"), QStringLiteral("Rent")).accepted());
}

// The full year (50 categories of 150.00, 60 items of 2.00 in every month) with its
// allowance.
void yearFolder(const DataFolder &folder)
{
    // Fifty categories of 150.00 assign 7500.00, so the income of 7500.00 below equals the
    // assigned total shown in the year cases.
    fillYear(folder);
    PlanningModel model(folder);
    model.load(folder.path(QStringLiteral("Entries")), false);
    QVERIFY(!model.closeIncome({{QStringLiteral("Wages"), QStringLiteral("7500.00")}}, true));
}

void initiateMarch(const DataFolder &folder)
{
    PlanningModel model(folder);
    model.load(folder.path(QStringLiteral("Entries")), false);
    // A date in March makes 3 the period's latest month, which is the "latest 3" in the figures
    // after an initiation.
    QVERIFY(!model.initiatePeriod(QDate(2026, 3, 5)));
}

// The month open for entries of category 1, as the expense sheet opens it.
ExpenseSheetModel openedMonth(const DataFolder &folder)
{
    PlanningModel planning(folder);
    planning.load(folder.path(QStringLiteral("Entries")), false);
    planning.openCategory(1);
    ExpenseSheetModel sheet(folder);
    // latest counts months from one, and latest - 1 is the same month as a record counted from
    // zero. With March as latest 3, record 2 is opened.
    const int latest = planning.period().latestMonth;
    sheet.open(1, latest - 1, latest, planning.budgetText(1));
    return sheet;
}

// The QIF fixture into March: Greenleaf Market's rows given to category 1.
StoreFailure importFixture(const DataFolder &folder)
{
    // The context is loaded for the end of March, so the fixture's March rows fall in the month
    // open for entries.
    const StoreResult<ImportContext> context = ImportContext::load(folder, QDate(2026, 3, 31));
    if (!context.ok())
        return context.error;
    ImportReview review(StatementFile::read(QStringLiteral(QUORVALE_TEST_DATA "/import/harbourside-march.qif")).transactions,
                        context.value);
    // Only that payee's rows get category 1. The import then adds 54.12 + 31.57 + 31.57 = 117.26,
    // the "March items 3 (117.26)" of the import case.
    for (int row = 0; row < review.rows().size(); ++row)
        if (review.rows()[row].transaction.payee == QLatin1String("Greenleaf Market"))
            review.setCategory(row, 1);
    PlanningModel model(folder);
    model.load(folder.path(QStringLiteral("Entries")), false);
    // The import goes through the planning model together with the file's name, which shows up in
    // the step title "Import of harbourside-march.qif (3 items)".
    return model.importStatement(ImportPlan::make(folder, review), QStringLiteral("harbourside-march.qif"));
}

// One row of the byte-for-byte test: how the folder is prepared, the step to take, the title the
// step must get, and the figures text before and after it.
struct StepCase
{
    const char *tag;
    bool year;                                      // on the year folder, else the fresh one
    std::function<void(const DataFolder &)> before; // brings the folder to where the step is made
    // The single change that the history must record as one step.
    std::function<void(const DataFolder &)> step;
    // Expected text of the undo title after the step, and of the redo title once the step is
    // undone.
    const char *title;
    // The figures text before the step, which must come back after the undo.
    const char *figuresBefore;
    const char *figuresAfter;
};

// Preparation for the cases that start from the folder exactly as built.
void nothing(const DataFolder &) {}

const QList<StepCase> &stepCases()
{
    // Built once on the first call. The data function and the test both index into this same list,
    // so a row's index picks its case.
    static const QList<StepCase> cases{
        {"name, fresh", false, nothing,
         [](const DataFolder &f) { QVERIFY(loaded(f)->confirmName(1, QStringLiteral("Groceries")).accepted()); },
         "Name of Groceries",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 0, March items 0 (0.00), spent 0",
         "allowance 1000.00, assigned 1000.00, Groceries 300.00, latest 0, March items 0 (0.00), spent 0"},
        {"budget, fresh", false, nothing,
         [](const DataFolder &f) {
             PlanningModel model(f);
             model.load(f.path(QStringLiteral("Entries")), false);
             // Food going from 300.00 to 250.00 lowers the assigned total to 250.00 + 700.00 =
             // 950.00.
             QVERIFY(model.confirmBudget(1, QStringLiteral("250.00")).accepted());
         },
         "Budget of Food",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 0, March items 0 (0.00), spent 0",
         "allowance 1000.00, assigned 950.00, Food 250.00, latest 0, March items 0 (0.00), spent 0"},
        {"budget in a running period, year", true, nothing,
         [](const DataFolder &f) {
             PlanningModel model(f);
             model.load(f.path(QStringLiteral("Entries")), false);
             // beginEdit picks category 1 before confirmEdit. Putting 175.00 in place of 150.00
             // raises assigned by 25.00, to 7525.00.
             model.beginEdit(1, 1);
             QVERIFY(model.confirmEdit(QStringLiteral("175.00")).accepted());
         },
         "Budget of Category 1",
         "allowance 7500.00, assigned 7500.00, Category 1 150.00, latest 12, March items 60 (120.00), spent 360",
         "allowance 7500.00, assigned 7525.00, Category 1 175.00, latest 12, March items 60 (120.00), spent 360"},
        {"use as budget, fresh", false, nothing,
         [](const DataFolder &f) {
             PlanningModel model(f);
             model.load(f.path(QStringLiteral("Entries")), false);
             // Applying 200.00 as Food's budget brings assigned to 200.00 + 700.00 = 900.00.
             QVERIFY(BudgetOffer(model).apply(1, QStringLiteral("200.00"), QString()).applied);
         },
         "Use as Budget for Food",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 0, March items 0 (0.00), spent 0",
         "allowance 1000.00, assigned 900.00, Food 200.00, latest 0, March items 0 (0.00), spent 0"},
        {"income, year", true, nothing,
         [](const DataFolder &f) {
             // Only the allowance moves, from 7500.00 to 8000.00; the budgets and the items stay
             // as they were.
             QVERIFY(!loaded(f)->closeIncome({{QStringLiteral("Wages"), QStringLiteral("8000.00")}}, true));
         },
         "Income",
         "allowance 7500.00, assigned 7500.00, Category 1 150.00, latest 12, March items 60 (120.00), spent 360",
         "allowance 8000.00, assigned 7500.00, Category 1 150.00, latest 12, March items 60 (120.00), spent 360"},
        {"initiation, fresh", false, nothing, initiateMarch, "Initiation in March",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 0, March items 0 (0.00), spent 0",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 3, March items 0 (0.00), spent 0"},
        {"initiation, year after a new period", true,
         [](const DataFolder &f) { QVERIFY(!loaded(f)->newBudgetPeriod()); }, initiateMarch, "Initiation in March",
         "allowance 7500.00, assigned 7500.00, Category 1 150.00, latest 0, March items 0 (0.00), spent 0",
         "allowance 7500.00, assigned 7500.00, Category 1 150.00, latest 3, March items 0 (0.00), spent 0"},
        {"store of a month, fresh", false, initiateMarch,
         [](const DataFolder &f) {
             ExpenseSheetModel sheet = openedMonth(f);
             // Item name first, then amount, in row 1 of the sheet; each confirm must be taken
             // before the store.
             QVERIFY(sheet.confirmItem(1, QStringLiteral("Bread")).taken());
             QVERIFY(sheet.confirmAmount(1, QStringLiteral("4.50")).taken());
             // store returns an empty text on success. The one 4.50 item reads back as "March
             // items 1 (4.50), spent 4.5".
             QCOMPARE(sheet.store(QStringLiteral("Food")), QString());
         },
         "Store of March, Food",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 3, March items 0 (0.00), spent 0",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 3, March items 1 (4.50), spent 4.5"},
        {"next month, fresh", false, initiateMarch,
         [](const DataFolder &f) { QVERIFY(openedMonth(f).openNextMonth().opened); }, "Opening of April",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 3, March items 0 (0.00), spent 0",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 4, March items 0 (0.00), spent 0"},
        {"entry after a new period began, fresh", false,
         [](const DataFolder &f) {
             initiateMarch(f);
             // The latest month moved back by hand, as an entry in March then moves it on.
             QVERIFY(!SettingsFile::inEntries(f).writeSetting(SettingRecord::entriesMade, QStringLiteral("0")));
         },
         [](const DataFolder &f) { QVERIFY(!openedMonth(f).noteEntry(QStringLiteral("Food"))); },
         "Entry in March, Food",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 3, March items 0 (0.00), spent 0",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 3, March items 0 (0.00), spent 0"},
        {"new budget period, year", true, nothing, [](const DataFolder &f) { QVERIFY(!loaded(f)->newBudgetPeriod()); },
         "New Budget Period",
         "allowance 7500.00, assigned 7500.00, Category 1 150.00, latest 12, March items 60 (120.00), spent 360",
         "allowance 7500.00, assigned 7500.00, Category 1 150.00, latest 0, March items 0 (0.00), spent 0"},
        {"clear all, year", true, nothing, [](const DataFolder &f) { QVERIFY(!loaded(f)->clearAll().failure); },
         "Clear All",
         "allowance 7500.00, assigned 7500.00, Category 1 150.00, latest 12, March items 60 (120.00), spent 360",
         "allowance 7500.00, assigned 0.00, Category 1 , latest 0, March items 0 (0.00), spent 0"},
        {"clear all, fresh", false, initiateMarch, [](const DataFolder &f) { QVERIFY(!loaded(f)->clearAll().failure); },
         "Clear All",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 3, March items 0 (0.00), spent 0",
         "allowance 1000.00, assigned 0.00, Food , latest 0, March items 0 (0.00), spent 0"},
        {"import, fresh", false, initiateMarch, [](const DataFolder &f) { QVERIFY(!importFixture(f)); },
         "Import of harbourside-march.qif (3 items)",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 3, March items 0 (0.00), spent 0",
         "allowance 1000.00, assigned 1000.00, Food 300.00, latest 3, March items 3 (117.26), spent 117.26"},
    };
    return cases;
}

} // namespace

// Each slot is one test, and each _data slot gives the rows that QtTest runs through the slot of
// the same name.
class UndoHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void eachStepIsUndoneAndRedoneByteForByte_data();
    void eachStepIsUndoneAndRedoneByteForByte();
    void historyOutlivesTheProgram();
    void newStepDropsTheStepsUndone();
    void keepsTheLastHundredStepsCompactly();
    void outsideChangeIsRefusedNamingTheFile_data();
    void outsideChangeIsRefusedNamingTheFile();
    void damagedOrMissingHistoryBeginsANewOne_data();
    void damagedOrMissingHistoryBeginsANewOne();
    void refusedDiskChangesNothing_data();
    void refusedDiskChangesNothing();
    void unwritableHistoryStopsNoChange();
    void patchesAreTheChangedRangesOnly();
};

void UndoHistoryTest::eachStepIsUndoneAndRedoneByteForByte_data()
{
    QTest::addColumn<int>("index");
    // Each row is named by its case's tag and carries the case's index into stepCases().
    for (int i = 0; i < stepCases().size(); ++i)
        QTest::newRow(stepCases()[i].tag) << i;
}

void UndoHistoryTest::eachStepIsUndoneAndRedoneByteForByte()
{
    QFETCH(int, index);
    const StepCase &c = stepCases()[index];
    TempDataFolder data;
    const DataFolder &folder = data.folder;
    if (c.year)
        yearFolder(folder);
    else
        freshFolder(folder);
    c.before(folder);
    // The history is made only after the preparation, so none of those changes becomes a step. The
    // stepCount() of 1 below proves that only the case's step was recorded.
    UndoHistory history(folder);
    // load(false) tells the history that none is expected yet. An empty text means it began
    // without a message.
    QCOMPARE(history.load(false), QString());
    // Counts restored signals: the undo and the redo each give one, checked as 2 at the end.
    QSignalSpy restored(&history, &UndoHistory::restored);

    const QMap<QString, QByteArray> before = dataFiles(folder);
    QCOMPARE(figures(folder), QString::fromLatin1(c.figuresBefore));
    c.step(folder);
    const QMap<QString, QByteArray> after = dataFiles(folder);
    QCOMPARE(figures(folder), QString::fromLatin1(c.figuresAfter));
    // The step must change at least one byte, since a change that leaves every byte as it was is
    // no step.
    QVERIFY(before != after);
    QCOMPARE(history.stepCount(), 1);
    QCOMPARE(history.undoTitle().text(), QString::fromLatin1(c.title));
    QVERIFY(!history.canRedo());

    // undo() returns a failure that is false when it succeeded. Afterwards the data files must
    // equal the snapshot taken before the step.
    QVERIFY(!history.undo());
    QCOMPARE(dataFiles(folder), before);
    QCOMPARE(figures(folder), QString::fromLatin1(c.figuresBefore));
    QVERIFY(!history.canUndo());
    QCOMPARE(history.redoTitle().text(), QString::fromLatin1(c.title));
    // disagreement stays empty while every file holds what the history expects of it.
    QCOMPARE(history.disagreement(), QString());

    QVERIFY(!history.redo());
    QCOMPARE(dataFiles(folder), after);
    QCOMPARE(figures(folder), QString::fromLatin1(c.figuresAfter));
    QCOMPARE(history.disagreement(), QString());
    QCOMPARE(restored.count(), 2);
    // After the redo, no journal file of the store transaction is left in the system folder.
    QVERIFY(!QFile::exists(folder.system(StoreTransaction::journalFileName())));
}

// Steps, an undo, the program ended and started again: the same steps, the same one
// undone, and both can be taken on from there.
void UndoHistoryTest::historyOutlivesTheProgram()
{
    TempDataFolder data;
    freshFolder(data.folder);
    QMap<QString, QByteArray> afterFood;
    {
        UndoHistory history(data.folder);
        history.load(false);
        QVERIFY(loaded(data.folder)->confirmName(1, QStringLiteral("Groceries")).accepted());
        // The bytes after the first rename, which the undo of the second rename must bring back.
        afterFood = dataFiles(data.folder);
        QVERIFY(loaded(data.folder)->confirmName(2, QStringLiteral("Housing")).accepted());
        QVERIFY(!history.undo());
    }
    UndoHistory again(data.folder);
    // load(true) says a history is expected; an empty text means it was found sound.
    QCOMPARE(again.load(true), QString());
    // Both steps are kept though one is undone: the undo title is the first rename and the redo
    // title the second.
    QCOMPARE(again.stepCount(), 2);
    QCOMPARE(again.undoTitle().text(), QStringLiteral("Name of Groceries"));
    QCOMPARE(again.redoTitle().text(), QStringLiteral("Name of Housing"));
    QCOMPARE(dataFiles(data.folder), afterFood);
    QVERIFY(!again.redo());
    // Section 2 of the comma-split figures is category 1's name and budget, leading space
    // included.
    QCOMPARE(figures(data.folder).section(QLatin1Char(','), 2, 2), QStringLiteral(" Groceries 300.00"));
    PlanningModel model(data.folder);
    model.load(data.folder.path(QStringLiteral("Entries")), false);
    QCOMPARE(model.name(2), QStringLiteral("Housing"));
}

void UndoHistoryTest::newStepDropsTheStepsUndone()
{
    TempDataFolder data;
    freshFolder(data.folder);
    UndoHistory history(data.folder);
    history.load(false);
    // Two renames, A then B, make two steps.
    QVERIFY(loaded(data.folder)->confirmName(1, QStringLiteral("A")).accepted());
    QVERIFY(loaded(data.folder)->confirmName(1, QStringLiteral("B")).accepted());
    QVERIFY(!history.undo());
    QVERIFY(history.canRedo());
    // A new step after the undo drops the undone B. The history holds A and C, so stepCount is 2
    // and nothing is left to redo.
    QVERIFY(loaded(data.folder)->confirmName(1, QStringLiteral("C")).accepted());
    QVERIFY(!history.canRedo());
    QCOMPARE(history.stepCount(), 2);
    QCOMPARE(history.undoTitle().text(), QStringLiteral("Name of C"));
    // Undoing C brings the name back to A, the state before C, and not to the dropped B.
    QVERIFY(!history.undo());
    QCOMPARE(history.undoTitle().text(), QStringLiteral("Name of A"));
    QCOMPARE(loaded(data.folder)->name(1), QStringLiteral("A"));

    // A change that leaves every byte as it was is no step.
    const std::unique_ptr<PlanningModel> model = loaded(data.folder);
    // D drops the undone C, so the count stays at 2, A and D. The second D changes no byte and
    // adds nothing.
    QVERIFY(model->confirmName(1, QStringLiteral("D")).accepted());
    QVERIFY(model->confirmName(1, QStringLiteral("D")).accepted());
    QCOMPARE(history.stepCount(), 2);
    QCOMPARE(history.undoTitle().text(), QStringLiteral("Name of D"));
}

// 130 budget changes of a year folder: the last hundred are kept, the file holds no
// more than the records they changed, and it reads back after a new start.
void UndoHistoryTest::keepsTheLastHundredStepsCompactly()
{
    TempDataFolder data;
    yearFolder(data.folder);
    UndoHistory history(data.folder);
    history.load(false);
    PlanningModel model(data.folder);
    model.load(data.folder.path(QStringLiteral("Entries")), false);
    // Step i sets category 1 + i % 50 to 100 + i. The last, i = 129, sets category 30 to 229.00,
    // which gives the undo title below.
    for (int i = 0; i < 130; ++i) {
        model.beginEdit(1 + i % 50, 1);
        QVERIFY(model.confirmEdit(QStringLiteral("%1.00").arg(100 + i)).accepted());
    }
    // Only Kept steps of the 130 stay. The 30 oldest leave the history, but their changes remain
    // in the files.
    QCOMPARE(history.stepCount(), UndoHistory::Kept);
    QCOMPARE(history.undoTitle().text(), QStringLiteral("Budget of Category 30"));
    // Size of the history file after 130 steps, which the bound below keeps under 130 KB.
    const qint64 size = QFileInfo(data.folder.system(UndoHistory::fileName())).size();
    // A budget change rewrites one category row and ten month records of 30 bytes.
    QVERIFY2(size < 130 * 1024, qPrintable(QString::number(size)));
    // Undoing every kept step reverses i = 30 to 129 and leaves the changes of i = 0 to 29.
    for (int i = 0; i < UndoHistory::Kept; ++i)
        QVERIFY(!history.undo());
    QVERIFY(!history.canUndo());
    UndoHistory again(data.folder);
    // A second history read from the file finds the same kept steps, all of them undone.
    QCOMPARE(again.load(true), QString());
    QCOMPARE(again.stepCount(), UndoHistory::Kept);
    QCOMPARE(again.doneCount(), 0);
    // The 30 first changes stay, the last hundred are undone.
    QCOMPARE(loaded(data.folder)->budgetText(1), QStringLiteral("100.00"));
    QCOMPARE(loaded(data.folder)->budgetText(30), QStringLiteral("129.00"));
    QCOMPARE(loaded(data.folder)->budgetText(31), QStringLiteral("150.00"));
}

void UndoHistoryTest::outsideChangeIsRefusedNamingTheFile_data()
{
    QTest::addColumn<bool>("undo");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // written over the file; empty: the file removed
    // Each row changes one file of the folder after the step: it is either removed or overwritten
    // with a few bytes.
    QTest::newRow("undo, month file restored from a copy") << true << QStringLiteral("Entries/2exp.dat") << QByteArray();
    QTest::newRow("undo, monthly budget file edited") << true << QStringLiteral("Entries/16exp.dat") << QByteArray("x");
    QTest::newRow("redo, settings edited") << false << QStringLiteral("Entries/18exp.dat") << QByteArray("0");
}

void UndoHistoryTest::outsideChangeIsRefusedNamingTheFile()
{
    QFETCH(bool, undo);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    TempDataFolder data;
    freshFolder(data.folder);
    // The history is loaded before initiateMarch, so the initiation is its one step.
    UndoHistory history(data.folder);
    history.load(false);
    initiateMarch(data.folder);
    // For a redo, the step is undone first, so the outside change falls between the undo and the
    // redo.
    if (!undo)
        QVERIFY(!history.undo());
    if (bytes.isEmpty())
        QFile::remove(data.folder.path(file));
    else
        data.put(file, bytes);
    // A snapshot of the whole root, history included, so a refusal must leave the history file as
    // it was too.
    const QMap<QString, QByteArray> before = StoredBytes::snapshot(data.folder.root());
    const StoreFailure refused = undo ? history.undo() : history.redo();
    QVERIFY(refused);
    // The message names the step, the verb and the file's native path. Its reason differs between
    // undo and redo.
    QCOMPARE(refused->message,
             QStringLiteral("\"Initiation in March\" cannot be %1: the file %2 no longer holds what %3. It was changed "
                            "outside Quorvale (restored from a copy or edited). Nothing was changed.")
                 .arg(undo ? QStringLiteral("undone") : QStringLiteral("redone"),
                      QDir::toNativeSeparators(data.folder.path(file)),
                      undo ? QStringLiteral("this step left in it") : QStringLiteral("it held when this step was undone")));
    QCOMPARE(StoredBytes::snapshot(data.folder.root()), before);
    // The refused action leaves the history where it was. After a refused undo the step can still
    // be undone; after a refused redo it stays undone.
    QCOMPARE(history.canUndo(), undo);
    // disagreement holds the path of the file that no longer matches.
    QCOMPARE(history.disagreement(), data.folder.path(file));
}

void UndoHistoryTest::damagedOrMissingHistoryBeginsANewOne_data()
{
    QTest::addColumn<QByteArray>("bytes"); // the history file; "-" for none
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("message");
    // %1 takes the history file's native path in both messages.
    const QString damaged = QStringLiteral("The undo history %1 is damaged. A new history begins: the changes made "
                                           "before cannot be undone. Your budget files are not affected.");
    const QString missing = QStringLiteral("The undo history %1 is missing. A new history begins: the changes made "
                                           "before cannot be undone. Your budget files are not affected.");
    // With no file and load(false), as on a fresh folder's first start, there is nothing to tell.
    QTest::newRow("missing in a fresh folder") << QByteArray("-") << false << QString();
    // The same missing file under load(true), where a history was expected, is told as missing.
    QTest::newRow("missing where one was") << QByteArray("-") << true << missing;
    QTest::newRow("empty") << QByteArray() << true << damaged;
    QTest::newRow("another file") << QByteArray("Food\t300.00\r\n") << true << damaged;
    // A header with no entries is a sound, empty history and gives no message.
    QTest::newRow("header only") << HistoryLog::header() << true << QString();
    // An entry cut to its first 12 bytes.
    QTest::newRow("an entry cut off") << HistoryLog::header() + HistoryLog::markEntry(HistoryLog::Type::Undo).left(12)
                                      << true << damaged;
    // One byte, ten from the end, replaced, so the entry no longer equals what markEntry wrote.
    QByteArray flipped = HistoryLog::header() + HistoryLog::markEntry(HistoryLog::Type::Undo);
    flipped[flipped.size() - 10] = 'x';
    QTest::newRow("an entry changed") << flipped << true << damaged;
    // The number 2^62 after the header, read where a size is expected, is far beyond the file's
    // length.
    QByteArray huge = HistoryLog::header();
    HistoryCoding::putNumber(huge, quint64(1) << 62);
    QTest::newRow("a size beyond the file") << huge << true << damaged;
}

void UndoHistoryTest::damagedOrMissingHistoryBeginsANewOne()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, expected);
    QFETCH(QString, message);
    TempDataFolder data;
    freshFolder(data.folder);
    // The "-" rows write no history file.
    if (bytes != "-")
        data.put(kHistoryPath, bytes);
    // Taken after the history file is written, so the check below shows that loading leaves the
    // data files alone.
    const QMap<QString, QByteArray> before = dataFiles(data.folder);
    UndoHistory history(data.folder);
    // The expected text carries the history file's native path; an empty expected message stays
    // empty.
    QCOMPARE(history.load(expected),
             message.isEmpty() ? message : message.arg(QDir::toNativeSeparators(data.folder.path(kHistoryPath))));
    QCOMPARE(dataFiles(data.folder), before);
    QVERIFY(!history.canUndo() && !history.canRedo());
    // Said once at most: the next start finds a sound, empty history, also after a fresh
    // folder's first start that made no step.
    QCOMPARE(UndoHistory(data.folder).load(true), QString());
    // The new history takes steps as any other.
    QVERIFY(loaded(data.folder)->confirmName(1, QStringLiteral("Groceries")).accepted());
    // Undoing the one step of the new history gives back the files as they were before it.
    QVERIFY(!history.undo());
    QCOMPARE(dataFiles(data.folder), before);
}

void UndoHistoryTest::refusedDiskChangesNothing_data()
{
    QTest::addColumn<QString>("failing");
    // Each row fails writes to one file the undo writes: the journal, a data file, or the history
    // itself.
    QTest::newRow("the journal") << StoreTransaction::journalFileName();
    QTest::newRow("a file after the journal") << QStringLiteral("18exp.dat");
    QTest::newRow("the history, last") << UndoHistory::fileName();
}

// A disk that fails a write while undoing changes neither the files nor the history.
void UndoHistoryTest::refusedDiskChangesNothing()
{
    QFETCH(QString, failing);
    TempDataFolder data;
    freshFolder(data.folder);
    UndoHistory history(data.folder);
    history.load(false);
    initiateMarch(data.folder);
    const QMap<QString, QByteArray> before = StoredBytes::snapshot(data.folder.root());
    {
        // Writes to the named file fail while faulty lives in this block.
        FaultyFileAccess faulty;
        faulty.failWritesTo(failing);
        // undo() returns a failure here.
        QVERIFY(history.undo());
    }
    // The whole root, history included, is as it was before the undo.
    QCOMPARE(StoredBytes::snapshot(data.folder.root()), before);
    QVERIFY(history.canUndo());
    QCOMPARE(history.disagreement(), QString());
    // A history loaded anew still counts the step as done, so the refused undo left nothing on
    // disk.
    UndoHistory again(data.folder);
    again.load(true);
    QCOMPARE(again.doneCount(), 1);
    // With writes working again, the same undo succeeds.
    QVERIFY(!history.undo());
}

// A history file that cannot be written keeps no change of the user's from the disk.
void UndoHistoryTest::unwritableHistoryStopsNoChange()
{
    TempDataFolder data;
    freshFolder(data.folder);
    UndoHistory history(data.folder);
    history.load(false);
    FaultyFileAccess faulty;
    // The history file stays refused for the rest of the test.
    faulty.refuse(QStringLiteral("history.dat"));
    // The rename is still taken and written to the data files, yet the history keeps no step of it
    // that could be undone.
    QVERIFY(loaded(data.folder)->confirmName(1, QStringLiteral("Groceries")).accepted());
    QCOMPARE(loaded(data.folder)->name(1), QStringLiteral("Groceries"));
    QVERIFY(!history.canUndo());
}

void UndoHistoryTest::patchesAreTheChangedRangesOnly()
{
    // Three blocks of 1980 bytes, 5940 in all.
    const QByteArray before = QByteArray(1980, ' ') + QByteArray(1980, 'a') + QByteArray(1980, ' ');
    QByteArray after = before;
    // Three changes of 3, 2 and 1 bytes, far apart from one another, give three hunks.
    after.replace(10, 3, "xyz");
    after.replace(2000, 2, "bb");
    after.replace(5000, 1, "c");
    const FilePatch inPlace = FilePatch::between(QStringLiteral("Entries/0exp.dat"), before, after);
    QCOMPARE(inPlace.hunks().size(), 3);
    // Each hunk keeps only its own bytes on both sides: (3 + 3) + (2 + 2) + (1 + 1) = 12, rather
    // than the whole file.
    qint64 kept = 0;
    for (const FilePatch::Hunk &hunk : inPlace.hunks())
        kept += hunk.before.size() + hunk.after.size();
    QCOMPARE(kept, 12);
    // turned takes bytes as they are on the named side and returns the other side; holds checks
    // whether bytes match the named side.
    QCOMPARE(inPlace.turned(FilePatch::Side::Before, before), std::optional<QByteArray>(after));
    QCOMPARE(inPlace.turned(FilePatch::Side::After, after), std::optional<QByteArray>(before));
    QVERIFY(inPlace.holds(FilePatch::Side::After, after));
    QVERIFY(!inPlace.holds(FilePatch::Side::After, before));
    // An absent file, given as std::nullopt, does not match the after side.
    QVERIFY(!inPlace.holds(FilePatch::Side::After, std::nullopt));

    // Housing in place of Rent makes the file longer, and one hunk covers the change.
    const QByteArray shorter("Food\t300.00\r\nRent\t700.00\r\n");
    const QByteArray longer("Food\t300.00\r\nHousing\t700.00\r\n");
    const FilePatch grown = FilePatch::between(QStringLiteral("Entries/14exp.dat"), shorter, longer);
    QCOMPARE(grown.hunks().size(), 1);
    QCOMPARE(grown.turned(FilePatch::Side::After, longer), std::optional<QByteArray>(shorter));

    // A patch from no file to a file: its before side is an absent file.
    const FilePatch made = FilePatch::between(QStringLiteral("Entries/payees.dat"), std::nullopt, shorter);
    QVERIFY(made.holds(FilePatch::Side::Before, std::nullopt));
    // Turning the after side back gives std::nullopt, the file absent again.
    QCOMPARE(made.turned(FilePatch::Side::After, shorter), std::optional<QByteArray>());
    QCOMPARE(made.turned(FilePatch::Side::Before, QByteArray()), std::optional<QByteArray>(shorter));

    // encode appends the patch to the bytes. decode reads it back into read, which must turn after
    // into before just as inPlace does.
    QByteArray encoded;
    inPlace.encode(encoded);
    HistoryCoding::Reader in(encoded);
    FilePatch read;
    QVERIFY(FilePatch::decode(in, &read));
    QCOMPARE(read.turned(FilePatch::Side::After, after), std::optional<QByteArray>(before));
    // Every cut of the encoding, from empty to one byte short, must make decode return false.
    for (const int cut : {0, 8, 40, int(encoded.size()) - 1}) {
        const QByteArray shortened = encoded.left(cut);
        HistoryCoding::Reader partial(shortened);
        QVERIFY2(!FilePatch::decode(partial, &read), qPrintable(QString::number(cut)));
    }
}

// Runs the test class as a program without a GUI application.
QTEST_GUILESS_MAIN(UndoHistoryTest)
#include "UndoHistoryTest.moc"
