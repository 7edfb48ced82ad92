// Undo as the user waits for it, on a quiet disk (argument 0) and a busy one (argument
// 1): the undo of a 500-item import (ten items in each of 50 categories, into March of
// a period begun in January) and of an initiation made on a folder holding a full year.
// Between two undos the step is redone outside the timing. Counters as in flush_bench
// ("waited": flushes on the user's way); the baseline is BM_BareFlush. BM_HundredSteps
// makes 100 steps of every kind on a year folder and reports the history file's size.
#include "FlushMeasure.h"
#include "YearFolder.h"

#include "core/expenses/ExpenseSheetModel.h"
#include "core/history/UndoHistory.h"
#include "core/import/ImportContext.h"
#include "core/import/ImportPlan.h"
#include "core/import/ImportReview.h"
#include "core/planning/PlanningModel.h"
#include "core/store/MonthExpenseFiles.h"

namespace {

QString historyPayee(int i)
{
    return QStringLiteral("Payee number %1").arg(i % 400);
}

// 50 categories of 500.00, a period from January, March open, February's items naming
// every payee; then the import of 500 transactions of March.
void importedFolder(const DataFolder &folder)
{
    FirstRun::ensureFiles(folder);
    GridText::Rows first, second;
    for (int c = 1; c <= 50; ++c)
        (c <= 25 ? first : second) << QStringList{QStringLiteral("Category %1").arg(c), QStringLiteral("500.00")};
    CategoryFile(folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(GridText::gridText(first));
    CategoryFile(folder.entries(CategoryFile::secondGridFileName())).saveCategoryText(GridText::gridText(second));
    ExpensePeriod::initiate(folder, 0, QStringList(50, QStringLiteral("500.00")));
    ExpensePeriod::openNextMonth(folder, 1);
    const MonthExpenseFiles months(folder);
    for (int c = 1; c <= 50; ++c) {
        GridText::Rows rows;
        for (int r = 0; r < 8; ++r)
            rows << QStringList{historyPayee(c * 8 + r), QStringLiteral("12.34")};
        months.writeMonthRecord(1, c, GridText::gridText(rows));
    }
    ExpensePeriod::openNextMonth(folder, 2);
    QList<StatementTransaction> transactions;
    for (int i = 0; i < 500; ++i) {
        StatementTransaction t;
        t.date = QDate(2026, 3, 1 + i % 28);
        t.payee = historyPayee((1 + i % 50) * 8 + i % 8);
        t.cents = -(100 + i);
        t.id = QStringLiteral("T%1").arg(i);
        transactions << t;
    }
    const ImportReview review(transactions, ImportContext::load(folder, QDate(2026, 3, 31)).value);
    PlanningModel model(folder);
    model.load(folder.path(QStringLiteral("Entries")), false);
    model.importStatement(ImportPlan::make(folder, review), QStringLiteral("march.qif"));
}

void undoRedo(benchmark::State &state, UndoHistory &history, const DataFolder &folder)
{
    if (history.undoTitle().isNull()) {
        state.SkipWithError("no step to undo");
        return;
    }
    measure(state, folder,
            [&](int) {
                if (history.undo())
                    state.SkipWithError("the undo failed");
            },
            [&] {
                if (history.redo())
                    state.SkipWithError("the redo failed");
            });
}

void BM_UndoImport500(benchmark::State &state)
{
    TempDataFolder data;
    UndoHistory history(data.folder);
    history.load(false);
    importedFolder(data.folder);
    if (history.undoTitle().text() != QStringLiteral("Import of march.qif (500 items)"))
        return state.SkipWithError("the import was not made");
    undoRedo(state, history, data.folder);
}

void BM_UndoInitiationOnYear(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    UndoHistory history(data.folder);
    history.load(false);
    PlanningModel model(data.folder);
    model.load(data.folder.path(QStringLiteral("Entries")), false);
    model.initiatePeriod(QDate(2026, 3, 5));
    undoRedo(state, history, data.folder);
}

// Budgets, stored months, income, names, a Clear All and a new initiation: 100 steps on
// a year folder, the last one made while 99 are kept.
void BM_HundredSteps(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TempDataFolder data;
        fillYear(data.folder);
        UndoHistory history(data.folder);
        history.load(false);
        state.ResumeTiming();
        PlanningModel model(data.folder);
        model.load(data.folder.path(QStringLiteral("Entries")), false);
        for (int i = 0; i < 97; ++i) {
            const int c = 1 + i % 50;
            switch (i % 4) {
            case 0:
                model.beginEdit(c, 1);
                model.confirmEdit(QStringLiteral("%1.00").arg(100 + i));
                break;
            case 1: {
                ExpenseSheetModel sheet(data.folder);
                sheet.open(c, 11, 12, model.budgetText(c));
                sheet.confirmAmount(1, QStringLiteral("%1.25").arg(i));
                sheet.store(model.name(c));
                break;
            }
            case 2:
                model.closeIncome({{QStringLiteral("Wages"), QStringLiteral("%1.00").arg(7500 + i)}}, true);
                break;
            case 3:
                model.confirmName(c, QStringLiteral("Renamed %1").arg(i));
                break;
            }
        }
        model.clearAll();
        model.confirmBudget(1, QStringLiteral("100.00"));
        model.newBudgetPeriod();
        model.initiatePeriod(QDate(2026, 3, 5));
        state.PauseTiming();
        DiskFlusher::waitIdle();
        state.counters["steps"] = history.stepCount();
        state.counters["history_bytes"] = double(QFileInfo(data.folder.system(UndoHistory::fileName())).size());
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_UndoImport500)->Apply(actions);
BENCHMARK(BM_UndoInitiationOnYear)->Apply(actions);
BENCHMARK(BM_HundredSteps)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
