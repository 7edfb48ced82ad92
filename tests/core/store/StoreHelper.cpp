// A helper program for the store's process tests.
//   store_helper loop <folder> <seed>  takes the folder's lock, says "ready", then stores
//                                      months, opens next months (which enter the
//                                      repeating items), marks and ends repeating items,
//                                      edits budgets with their category file, clears
//                                      all, starts new periods, for ever
//   store_helper names <folder> <seed> takes the folder's lock, says "ready", then edits
//                                      a name (with its budget before the period runs)
//                                      in its category file as the budget sheet stores
//                                      it, initiates the period from the category files
//                                      or starts a new period, for ever
//   store_helper income <folder> <seed>
//                                      takes the folder's lock, says "ready", then closes
//                                      the income sheet with new lists, for ever
//   store_helper undo-initiation <folder> <seed>
//                                      takes the folder's lock, says "ready", then
//                                      initiates the period through the planning model,
//                                      undoes and redoes it, for ever
//   store_helper prepare-import <folder>
//                                      makes the folder the import modes work on: 50
//                                      categories, a period from January, March open,
//                                      February's items naming every payee
//   store_helper undo-import <folder> <seed>
//                                      takes the folder's lock, says "ready", then
//                                      imports 500 transactions into March, undoes and
//                                      redoes the import, for ever
//   store_helper hold <folder>         takes the folder's lock, says "locked" or
//                                      "refused <message>", then waits until stdin closes
//   store_helper exit <folder>         waits for the flusher before anything touches the
//                                      disk, closes the income sheet once and returns at
//                                      once, its flush still queued
#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/RepeatingItems.h"
#include "core/history/UndoHistory.h"
#include "core/import/ImportContext.h"
#include "core/import/ImportPlan.h"
#include "core/import/ImportReview.h"
#include "core/planning/PlanningModel.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/Amount.h"
#include "core/planning/BudgetChange.h"
#include "core/store/CategoryFile.h"
#include "core/store/DiskFlusher.h"
#include "core/store/FolderLock.h"
#include "core/store/IncomeFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/PeriodFiles.h"
#include "core/store/SettingsFile.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace {

void say(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

int fail(const StoreFailure &error)
{
    say(QStringLiteral("failed ") + error->message);
    return 2;
}

QString cents(int value)
{
    return formatAmount(value / 100.0, AmountForm::TwoDecimals);
}

int loop(const DataFolder &folder, quint32 seed)
{
    QRandomGenerator random(seed);
    const SettingsFile settings = SettingsFile::inEntries(folder);
    const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(folder);
    const CategoryFile names(folder.entries(CategoryFile::firstGridFileName()));
    say(QStringLiteral("ready"));
    for (;;) {
        const int latest = int(settings.settingValue(SettingRecord::latestMonth).value);
        const int start = int(settings.settingValue(SettingRecord::periodStartMonth).value);
        const StoreResult<GridText::Rows> rows = names.loadCategoryRows(folder);
        if (!rows.ok())
            return fail(rows.error);
        if (latest == 0) {
            QStringList texts;
            for (int c = 0; c < CategoryFile::BudgetRows; ++c)
                texts << rows.value.value(c).value(1);
            if (StoreFailure error = ExpensePeriod::initiate(folder, random.bounded(6), texts))
                return fail(error);
            continue;
        }
        const int op = random.bounded(12);
        if (op >= 10) {
            StoreResult<RepeatingItems> list = RepeatingItems::inEntries(folder);
            if (!list.ok())
                return fail(list.error);
            const int c = 1 + random.bounded(30);
            const QString item = QStringLiteral("repeat %1").arg(random.bounded(3));
            if (!list.value.stop(c, item))
                list.value.mark(c, latest - 1, item, cents(random.bounded(1, 5000)));
            if (StoreFailure error = list.value.save(folder, StepTitle::repeat(c, item)))
                return fail(error);
            continue;
        }
        if (op < 5) {
            const int c = 1 + random.bounded(30); // some without a budget
            const int m = latest - 1;
            GridText::Rows items;
            int total = 0;
            for (int i = random.bounded(1, 9); i > 0; --i) {
                const int amount = random.bounded(1, 5000);
                total += amount;
                items << QStringList{QStringLiteral("item %1").arg(i), cents(amount)};
            }
            ExpensePeriod::StoredMonth month;
            month.category = c;
            month.monthIndex = m;
            month.monthBudget = budgets.read(c, m + 1).value.monthBudget;
            month.previousSpent = m == start ? 0 : parseAmount(budgets.read(c, m).value.spentToDate);
            month.expenditure = total / 100.0;
            month.assigned = parseAmount(month.monthBudget);
            month.balance = month.assigned - month.expenditure;
            month.gridText = GridText::gridText(items);
            if (StoreFailure error = ExpensePeriod::saveMonth(folder, month))
                return fail(error);
        } else if (op < 8) {
            const int c = 1 + random.bounded(CategoryFile::BudgetRows);
            GridText::Rows grid = rows.value.mid(0, CategoryFile::BudgetRows);
            const QString old = grid[c - 1].value(1);
            const QString budget = cents(100 * random.bounded(1, 500));
            grid[c - 1] = QStringList{grid[c - 1].value(0), budget};
            const StoreResult<double> changed =
                BudgetChange::apply(folder, c, budget, old, latest, GridText::gridText(grid));
            if (!changed.ok())
                return fail(changed.error);
        } else if (op == 8 && random.bounded(4) == 0) {
            // Clear All: budgets out of the category file, the period reset.
            GridText::Rows grid = rows.value.mid(0, CategoryFile::BudgetRows);
            for (QStringList &row : grid)
                row = QStringList{row.value(0), QString()};
            if (StoreFailure error = PeriodFiles::clearAll(folder, GridText::gridText(grid), GridText::emptyRows(25)))
                return fail(error);
        } else if (latest < 12) {
            if (StoreFailure error = ExpensePeriod::openNextMonth(folder, latest))
                return fail(error);
        } else if (StoreFailure error = PeriodFiles::resetPeriodFiles(folder)) {
            return fail(error);
        }
    }
}

// The budgets of categories 1 to 50 as the two category files hold them.
StoreResult<QStringList> storedBudgets(const DataFolder &folder)
{
    QStringList budgets;
    for (const QString &fileName : {CategoryFile::firstGridFileName(), CategoryFile::secondGridFileName()}) {
        const StoreResult<GridText::Rows> rows = CategoryFile(folder.entries(fileName)).loadCategoryRows(folder);
        if (!rows.ok())
            return {{}, rows.error};
        for (int r = 0; r < CategoryFile::BudgetRows; ++r)
            budgets << rows.value.value(r).value(1);
    }
    return {budgets, {}};
}

int names(const DataFolder &folder, quint32 seed)
{
    QRandomGenerator random(seed);
    const SettingsFile settings = SettingsFile::inEntries(folder);
    say(QStringLiteral("ready"));
    for (int edit = 0;; ++edit) {
        const bool running = settings.settingValue(SettingRecord::latestMonth).value != 0;
        if (running && random.bounded(2) == 0) {
            if (StoreFailure error = PeriodFiles::resetPeriodFiles(folder)) // New Budget Period
                return fail(error);
            continue;
        }
        const int c = 1 + random.bounded(50);
        const CategoryFile file(BudgetChange::categoryFilePath(folder, c));
        const StoreResult<GridText::Rows> rows = file.loadCategoryRows(folder);
        if (!rows.ok())
            return fail(rows.error);
        GridText::Rows grid = rows.value;
        while (grid.size() < CategoryFile::BudgetRows)
            grid << QStringList{QString(), QString()};
        QStringList &row = grid[(c - 1) % CategoryFile::BudgetRows];
        row = QStringList{QStringLiteral("Name %1").arg(edit),
                          running ? row.value(1) : cents(100 * random.bounded(0, 500))};
        if (StoreFailure error = file.saveCategoryText(GridText::gridText(grid.mid(0, CategoryFile::BudgetRows))))
            return fail(error);
        if (running)
            continue;
        const StoreResult<QStringList> budgets = storedBudgets(folder);
        if (!budgets.ok())
            return fail(budgets.error);
        if (StoreFailure error = ExpensePeriod::initiate(folder, random.bounded(12), budgets.value))
            return fail(error);
    }
}

// The income close as the sheet makes it: a list of items and its total as the allowance.
int incomeLoop(const DataFolder &folder, quint32 seed)
{
    QRandomGenerator random(seed);
    say(QStringLiteral("ready"));
    for (;;) {
        GridText::Rows items;
        int total = 0;
        for (int i = random.bounded(1, 20); i > 0; --i) {
            const int amount = random.bounded(1, 500000);
            total += amount;
            items << QStringList{QStringLiteral("income %1").arg(i), cents(amount)};
        }
        if (StoreFailure error = IncomeFiles::saveIncome(folder, GridText::gridText(items), cents(total)))
            return fail(error);
    }
}

// Undo or redo at random, a new step when there is nothing to take back or bring again.
int undoLoop(const DataFolder &folder, quint32 seed, const std::function<StoreFailure()> &step)
{
    QRandomGenerator random(seed);
    UndoHistory history(folder);
    history.load(false);
    say(QStringLiteral("ready"));
    for (;;) {
        StoreFailure error;
        if (history.canUndo() && (!history.canRedo() || random.bounded(2) == 0))
            error = history.undo();
        else if (history.canRedo())
            error = history.redo();
        else
            error = step();
        if (error)
            return fail(error);
    }
}

StoreFailure initiateThroughModel(const DataFolder &folder)
{
    PlanningModel model(folder);
    model.load(folder.path(QStringLiteral("Entries")), false);
    return model.initiatePeriod(QDate(2026, 3, 5));
}

QString importPayee(int i)
{
    return QStringLiteral("Payee number %1").arg(i % 400);
}

int prepareImport(const DataFolder &folder)
{
    if (StoreFailure error = FirstRun::ensureFiles(folder))
        return fail(error);
    GridText::Rows first, second;
    QStringList budgets;
    for (int c = 1; c <= 50; ++c) {
        (c <= 25 ? first : second) << QStringList{QStringLiteral("Category %1").arg(c), QStringLiteral("500.00")};
        budgets << QStringLiteral("500.00");
    }
    const MonthExpenseFiles months(folder);
    StoreTransaction year(folder);
    CategoryFile(folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(GridText::gridText(first));
    CategoryFile(folder.entries(CategoryFile::secondGridFileName())).saveCategoryText(GridText::gridText(second));
    ExpensePeriod::initiate(folder, 0, budgets);
    ExpensePeriod::openNextMonth(folder, 1);
    for (int c = 1; c <= 50; ++c) {
        GridText::Rows rows;
        for (int r = 0; r < 8; ++r)
            rows << QStringList{importPayee(c * 8 + r), QStringLiteral("0.00")};
        months.writeMonthRecord(1, c, GridText::gridText(rows));
    }
    ExpensePeriod::openNextMonth(folder, 2);
    if (StoreFailure error = year.commit())
        return fail(error);
    DiskFlusher::waitIdle();
    say(QStringLiteral("prepared"));
    return 0;
}

// 500 spending transactions of March, ten for each category, as a statement gives them.
StoreFailure importFiveHundred(const DataFolder &folder)
{
    QList<StatementTransaction> transactions;
    for (int i = 0; i < 500; ++i) {
        StatementTransaction t;
        t.date = QDate(2026, 3, 1 + i % 28);
        t.payee = importPayee((1 + i % 50) * 8 + i % 8);
        t.cents = -(100 + i);
        t.id = QStringLiteral("T%1").arg(i);
        transactions << t;
    }
    const StoreResult<ImportContext> context = ImportContext::load(folder, QDate(2026, 3, 31));
    if (!context.ok())
        return context.error;
    const ImportReview review(transactions, context.value);
    const ImportPlan plan = ImportPlan::make(folder, review);
    if (plan.months.size() != 50)
        return StoreError::failed(folder.root(), QStringLiteral("the import planned %1 months").arg(plan.months.size()));
    PlanningModel model(folder);
    model.load(folder.path(QStringLiteral("Entries")), false);
    return model.importStatement(plan, QStringLiteral("march.qif"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 1;
    const DataFolder folder(args[2]);
    if (args[1] == QLatin1String("exit")) {
        // The flusher's thread comes first here, before the plain disk access, as in a
        // program whose first act is waiting for it; its queue then runs at exit.
        DiskFlusher::waitIdle();
        FolderLock exitLock(folder);
        if (exitLock.tryLock() != FolderLock::Outcome::Locked)
            return 3;
        if (StoreFailure error = IncomeFiles::saveIncome(folder, QStringLiteral("Wages\t3000.00"), cents(300000)))
            return fail(error);
        say(QStringLiteral("stored"));
        return 0;
    }
    FolderLock lock(folder);
    const FolderLock::Outcome outcome = lock.tryLock();
    if (args[1] == QLatin1String("hold")) {
        say(outcome == FolderLock::Outcome::Locked ? QStringLiteral("locked")
                                                    : QStringLiteral("refused ") + lock.message());
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return 0;
    }
    if (outcome != FolderLock::Outcome::Locked) {
        say(QStringLiteral("refused ") + lock.message());
        return 3;
    }
    if (args[1] == QLatin1String("loop") && args.size() > 3)
        return loop(folder, args[3].toUInt());
    if (args[1] == QLatin1String("names") && args.size() > 3)
        return names(folder, args[3].toUInt());
    if (args[1] == QLatin1String("income") && args.size() > 3)
        return incomeLoop(folder, args[3].toUInt());
    if (args[1] == QLatin1String("undo-initiation") && args.size() > 3)
        return undoLoop(folder, args[3].toUInt(), [&folder] { return initiateThroughModel(folder); });
    if (args[1] == QLatin1String("prepare-import"))
        return prepareImport(folder);
    if (args[1] == QLatin1String("undo-import") && args.size() > 3)
        return undoLoop(folder, args[3].toUInt(), [&folder] { return importFiveHundred(folder); });
    return 1;
}
