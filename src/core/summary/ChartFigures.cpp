/*
 * Loads the budget period, plus each category's monthly budget and spending to date, as whole
 * cents, and derives the three chart views from them. read fills one Year per category, with
 * spending held cumulatively, and sets m_start and m_latest. While m_latest stays 0, every view
 * returns an empty or default result. monthSpent and budgetToDate turn the cumulative figures into
 * single months and running budgets. wholeBudget adds every category into one Year, which stands
 * for category 0. spending and outlook list only categories(): those with any budget or spending.
 */
#include "core/summary/ChartFigures.h"

#include "core/expenses/MonthNames.h"
#include "core/store/Amount.h"
#include "core/store/FileBytes.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/planning/BudgetPeriod.h"
#include "core/store/SettingsFile.h"
#include "core/summary/BudgetTable.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// A stored amount in whole cents; a text without a number, or one beyond any sum the
// files hold, counts 0.
qint64 chartCents(const QString &text)
{
    const double value = parseAmount(text) * 100;
    // Non-finite values and magnitudes of 1e15 cents or more give 0, so the llround result fits a
    // qint64. For example, -0.125 becomes -12.5 and rounds away from zero to -13.
    return std::isfinite(value) && std::fabs(value) < 1e15 ? qint64(std::llround(value)) : 0;
}

// numerator / denominator rounded half away from zero; the denominator is above 0.
qint64 chartDivide(qint64 numerator, qint64 denominator)
{
    const qint64 half = denominator / 2;
    // Adding half the denominator before truncating rounds half away from zero, mirrored for
    // negatives: 7/2 gives (7 + 1) / 2 = 4, -7/2 gives -4, and 5/4 gives (5 + 2) / 4 = 1.
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

QString chartText(const char *text)
{
    // All chart texts are looked up under the one translation context "ChartFigures".
    return QCoreApplication::translate("ChartFigures", text);
}

} // namespace

StoreResult<ChartFigures> ChartFigures::read(const Source &source)
{
    ChartFigures figures;
    // Names and years are sized for all 50 categories even when no period runs, so name() and
    // wholeBudget() can index them unchecked.
    figures.m_names.resize(Categories);
    figures.m_years.resize(Categories);
    for (int c = 1; c <= Categories; ++c)
        figures.m_names[c - 1] = source.categoryName ? source.categoryName(c).trimmed() : QString();

    const SettingsFile settings(source.directory);
    if (source.records) {
        // Records on removed media or in a folder that is gone: said, not drawn as empty.
        const StoreResult<QByteArray> bytes = FileBytes::readFile(settings.path());
        if (!bytes.ok())
            return {{}, bytes.error};
    }
    // The period comes from the settings file. Its startMonth plus one becomes the first month
    // kept in m_start, and latestMonth is the last month read as reached.
    const StoreResult<BudgetPeriod> period = BudgetPeriod::read(settings);
    if (!period.ok())
        return {{}, period.error};
    const int first = period.value.startMonth + 1;
    const int last = period.value.latestMonth;
    // This also covers a latest month of 0. The figures returned then keep m_start and m_latest at
    // 0, so running() is false.
    if (last < first)
        return {figures, {}}; // no period runs: nothing to draw

    // The monthly budget file is read only once a period runs. Under Records a missing file is an
    // error, while in the data folder it reads as blanks.
    const StoreResult<BudgetTable> table =
        BudgetTable::read(MonthlyBudgetFile(source.directory),
                          source.records ? BudgetTable::Missing::IsAnError : BudgetTable::Missing::ReadsBlank);
    if (!table.ok())
        return {{}, table.error};
    figures.m_start = first;
    figures.m_latest = last;
    for (int c = 1; c <= Categories; ++c) {
        Year &year = figures.m_years[c - 1];
        // Months before the first stay at zero. Reading runs through December so that budgets
        // after the latest month still count toward the year.
        for (int k = first; k <= 12; ++k) {
            const BudgetRecord record = table.value.record(c, k);
            year[size_t(k)].budget = chartCents(record.monthBudget);
            // After the latest month the file carries the spending forward unchanged;
            // nothing was spent there yet.
            year[size_t(k)].spentToDate =
                k <= last ? chartCents(record.spentToDate) : year[size_t(last)].spentToDate;
        }
    }
    return {figures, {}};
}

QVector<int> ChartFigures::categories() const
{
    QVector<int> used;
    if (!running())
        return used;
    for (int c = 1; c <= Categories; ++c) {
        const Year &year = m_years[c - 1];
        bool inUse = false;
        for (int k = m_start; k <= 12 && !inUse; ++k)
            inUse = year[size_t(k)].budget != 0 || (k <= m_latest && monthSpent(year, k) != 0);
        if (inUse)
            used << c;
    }
    return used;
}

QString ChartFigures::name(int category) const
{
    const QString named = m_names.value(category - 1);
    return named.isEmpty() ? chartText("Category %1").arg(category) : named;
}

qint64 ChartFigures::monthSpent(const Year &year, int month) const
{
    // Months outside the ones so far spent nothing. Inside them, a month's spending is its to-date
    // figure less the month before: 300 through March and 500 through April gives 200 for April.
    // The first month's to-date figure is all of it.
    if (month < m_start || month > m_latest)
        return 0;
    const qint64 before = month > m_start ? year[size_t(month - 1)].spentToDate : 0;
    return year[size_t(month)].spentToDate - before;
}

qint64 ChartFigures::budgetToDate(const Year &year, int month) const
{
    qint64 sum = 0;
    // Sums the budgets from the period's first month through `month`. Passing 12 gives the whole
    // period's budget.
    for (int k = m_start; k <= month; ++k)
        sum += year[size_t(k)].budget;
    return sum;
}

ChartFigures::Year ChartFigures::wholeBudget() const
{
    // Month 0 is skipped and stays zero. Every category is added, including those not in use,
    // whose figures may all be zero.
    Year whole{};
    for (const Year &year : m_years)
        for (size_t k = 1; k < whole.size(); ++k) {
            whole[k].budget += year[k].budget;
            whole[k].spentToDate += year[k].spentToDate;
        }
    return whole;
}

ChartFigures::Spending ChartFigures::spending(int month) const
{
    Spending spending;
    // Month 0 asks for the period to date. Any other month must lie between the start and the
    // latest month, or the result is empty.
    if (!running() || (month != 0 && (month < m_start || month > m_latest)))
        return spending;
    QVector<Slice> all;
    for (const int c : categories()) {
        const Year &year = m_years[c - 1];
        // The period to date is simply the latest month's cumulative spending.
        const qint64 cents = month == 0 ? year[size_t(m_latest)].spentToDate : monthSpent(year, month);
        if (cents > 0) // refunds larger than the spending take no part of a ring
            all.append({c, name(c), cents, 0});
    }
    // The stable sort keeps category order among equal amounts.
    std::stable_sort(all.begin(), all.end(), [](const Slice &a, const Slice &b) { return a.cents > b.cents; });
    // With 12 positive slices, the 9 largest stay and slices 10 to 12 are summed into Other, so
    // the ring holds exactly MostSlices slices.
    if (all.size() > MostSlices) {
        Slice other{0, otherName(), 0, 0};
        for (int i = MostSlices - 1; i < all.size(); ++i)
            other.cents += all[i].cents;
        all.resize(MostSlices - 1);
        all.append(other);
    }
    for (const Slice &slice : all)
        spending.total += slice.cents;
    for (Slice &slice : all)
        slice.perMille = int(chartDivide(slice.cents * 1000, spending.total));
    spending.slices = all;
    return spending;
}

QVector<ChartFigures::MonthBar> ChartFigures::monthByMonth(int category) const
{
    QVector<MonthBar> bars;
    // Category 0 stands for the whole budget; anything outside 0..50 gives no bars.
    if (!running() || category < 0 || category > Categories)
        return bars;
    const Year year = category == 0 ? wholeBudget() : m_years[category - 1];
    for (int k = m_start; k <= 12; ++k) {
        MonthBar bar;
        bar.month = k;
        bar.budget = year[size_t(k)].budget;
        bar.reached = k <= m_latest;
        bar.spent = monthSpent(year, k);
        // The balance is the running budget less cumulative spending. After the latest month the
        // spending is carried forward, so only the budgets still move the balance.
        bar.balance = budgetToDate(year, k) - year[size_t(k)].spentToDate;
        bars << bar;
    }
    return bars;
}

ChartFigures::Outlook ChartFigures::outlookOf(const Year &year) const
{
    Outlook outlook;
    if (!running())
        return outlook;
    // running() was checked above, so the number of months is at least 1 and the divisions below
    // have a positive denominator.
    const qint64 months = monthsSoFar();
    outlook.spent = year[size_t(m_latest)].spentToDate;
    outlook.pace = chartDivide(outlook.spent, months);
    outlook.budget = budgetToDate(year, 12);
    // Spent by month k at the pace of the months so far.
    const auto projected = [&](int k) { return outlook.spent + chartDivide(outlook.spent * (k - m_latest), months); };
    outlook.projectedSpent = projected(12);
    outlook.projectedBalance = outlook.budget - outlook.projectedSpent;
    // The search starts at the latest month, so a balance already below 0 there sets runOutMonth
    // to m_latest. This is the case runOutText reports as "Over budget already".
    for (int k = m_latest; k <= 12 && outlook.runOutMonth == 0; ++k)
        if (budgetToDate(year, k) - projected(k) < 0)
            outlook.runOutMonth = k;
    return outlook;
}

ChartFigures::Outlook ChartFigures::outlookOf(int category) const
{
    if (category < 0 || category > Categories)
        return {};
    Outlook outlook = outlookOf(category == 0 ? wholeBudget() : m_years[category - 1]);
    outlook.category = category;
    outlook.name = category == 0 ? wholeBudgetName() : name(category);
    return outlook;
}

QVector<ChartFigures::Outlook> ChartFigures::outlook() const
{
    QVector<Outlook> rows;
    for (const int c : categories())
        rows << outlookOf(c);
    // A runOutMonth of 0 ("never") sorts as 13, which puts the rows that last to December after
    // every row that runs out.
    const auto order = [](const Outlook &o) { return o.runOutMonth == 0 ? 13 : o.runOutMonth; };
    std::stable_sort(rows.begin(), rows.end(), [&](const Outlook &a, const Outlook &b) {
        if (order(a) != order(b))
            return order(a) < order(b);
        // Among rows running out in the same month, the lowest projected December balance comes
        // first. The stable sort keeps category order on full ties.
        return a.projectedBalance < b.projectedBalance;
    });
    return rows;
}

QString ChartFigures::money(qint64 cents)
{
    // The sign is written separately because the whole part of -5 cents is 0, which alone would
    // lose it: -5 gives "-0.05".
    const qint64 whole = (cents < 0 ? -cents : cents) / 100;
    const qint64 rest = (cents < 0 ? -cents : cents) % 100;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(rest, 2, 10, QLatin1Char('0'));
}

QString ChartFigures::share(int perMille)
{
    // A share of 346 per mille gives "34.6%".
    return QStringLiteral("%1.%2%").arg(perMille / 10).arg(perMille % 10);
}

QString ChartFigures::monthName(int month)
{
    // MonthNames counts from 0, so month 1 asks for index 0.
    return MonthNames::fullName(month - 1);
}

QString ChartFigures::otherName()
{
    return chartText("Other");
}

QString ChartFigures::wholeBudgetName()
{
    return chartText("Whole budget");
}

QString ChartFigures::periodToDate()
{
    return chartText("Period to date");
}

QString ChartFigures::runOutText(const Outlook &outlook) const
{
    if (outlook.runOutMonth == 0)
        return chartText("Lasts to December");
    // A run-out month equal to the latest month means the balance is below 0 already.
    if (outlook.runOutMonth == m_latest)
        return chartText("Over budget already");
    return chartText("Runs out in %1").arg(monthName(outlook.runOutMonth));
}

QString ChartFigures::sliceLabel(const Slice &slice)
{
    return chartText("%1: %2 (%3)").arg(slice.name, money(slice.cents), share(slice.perMille));
}
