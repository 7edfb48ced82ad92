/*
 * Builds the fixed March views the tutorial shows. demo fills the 50 cells from the rows below,
 * taking either the through-March or the March-only triple, and the two public functions add the
 * totals and, for the accumulated view only, the verdict. Nothing is read from files or computed
 * from a budget.
 */
#include "core/summary/SummaryDemo.h"

#include "core/summary/SummaryComputation.h"

namespace {

// One listed category with its three amount texts for each view, kept as literals until demo turns
// them into QStrings.
struct DemoRow
{
    int category;
    const char *through[3]; // budget, spent, balance through March
    const char *march[3];   // the same of March alone
};

// Categories 1..25 are the first grid's rows, 26..50 the second grid's rows + 25.
const DemoRow kRows[] = {
    {1, {"600", "595", "5"}, {"200", "14", "186"}},
    {2, {"900", "1046", "-146"}, {"300", "346", "-46"}},
    {4, {"450", "442", "8"}, {"150", "132", "18"}},
    {8, {"1500", "1409", "91"}, {"500", "401", "99"}},
    {9, {"300", "280", "20"}, {"100", "88", "12"}},
    {11, {"1170", "1166", "4"}, {"390", "113", "277"}},
    {14, {"600", "600", "0"}, {"200", "200", "0"}},
    {26, {"600", "600", "0"}, {"200", "200", "0"}},
    {27, {"60", "60", "0"}, {"20", "20", "0"}},
    {28, {"60", "120", "-60"}, {"20", "60", "-40"}},
    {31, {"450", "420", "30"}, {"150", "120", "30"}},
    {33, {"450", "450", "0"}, {"150", "150", "0"}},
    {35, {"300", "423", "-123"}, {"100", "128", "-28"}},
    {36, {"180", "180", "150"}, {"60", "60", "0"}},
    {37, {"240", "236", "4"}, {"80", "36", "44"}},
};

// Cells of categories not in kRows stay default-constructed: empty texts and no dot.
SummaryView demo(bool monthOnly)
{
    SummaryView view;
    view.kind = monthOnly ? SummaryView::Kind::MonthOnly : SummaryView::Kind::Accumulated;
    view.month = 3;
    view.cells.resize(SummaryView::Categories);
    for (const DemoRow &row : kRows) {
        const char *const *texts = monthOnly ? row.march : row.through;
        SummaryCell &cell = view.cells[row.category - 1];
        cell.budget = QString::fromLatin1(texts[0]);
        cell.spent = QString::fromLatin1(texts[1]);
        cell.balance = QString::fromLatin1(texts[2]);
        // The dot follows the text's sign alone, so category 2's "-146" gets one and a "0" does
        // not.
        cell.dot = cell.balance.startsWith(QLatin1Char('-'));
    }
    return view;
}

} // namespace

namespace SummaryDemo {

SummaryView accumulated()
{
    SummaryView view = demo(false);
    view.budgetTotal = QStringLiteral("7860");
    view.spentTotal = QStringLiteral("9797");
    view.balanceTotal = QStringLiteral("-1937");
    view.balanceRed = true;
    // 1937 / 7860 is 0.24643..., which percentForm writes as "24.64%".
    view.percent = SummaryComputation::percentForm(1937.0 / 7860.0);
    view.run = QStringLiteral("Overrun");
    view.verdictRed = true;
    view.revealVerdict = true;
    return view;
}

// Only the totals are set; 2620 less 2068 gives 552. Percent, run and ratio stay empty and
// revealVerdict stays false.
SummaryView monthOnly()
{
    SummaryView view = demo(true);
    view.budgetTotal = QStringLiteral("2620");
    view.spentTotal = QStringLiteral("2068");
    view.balanceTotal = QStringLiteral("552");
    return view;
}

} // namespace SummaryDemo
