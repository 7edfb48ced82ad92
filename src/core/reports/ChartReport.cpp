/*
 * Prints the charts into an open PrintJob. print writes either a title with the no-period text or,
 * while a period runs, three views on successive pages. Each view begins with chartTitle and a
 * bold header row, then rows built by chartRow, which sets texts at twip positions and ends the
 * line after the last. chartBar draws filled boxes scaled so that the largest figure in the view
 * spans kBarWidth.
 */
#include "core/reports/ChartReport.h"

#include "core/printing/PrintJob.h"
#include "core/reports/ReportPage.h"
#include "core/summary/ChartPalette.h"

#include <QCoreApplication>

using ReportPage::printAt;

namespace {

// All visible words go through Qt translation under the "ChartReport" context.
QString chartReportText(const char *text)
{
    return QCoreApplication::translate("ChartReport", text);
}

// Where the parts of a row stand, in twips from the page's left edge.
constexpr double kBarLeft = 3600;
// Bars run from 3600 to at most 3600 + 3600 = 7200 twips, ending before the first figure column at
// 7400.
constexpr double kBarWidth = 3600; // the largest figure of a chart
constexpr double kBarHeight = 160;
// Figure columns stand 1300 twips apart.
constexpr double kFirstFigure = 7400;
constexpr double kSecondFigure = 8700;
constexpr double kThirdFigure = 10000;

// The 10-point font set last stays in force for the rows that follow the title block.
void chartTitle(PrintJob &job, const ChartReport::Sheet &sheet, const QString &heading)
{
    job.setFont(true, false, 18);
    printAt(job, {QStringLiteral("Quorvale Charts")});
    job.setFont(false, false, 12);
    printAt(job, {sheet.dateLine});
    job.printItems({});
    job.setFont(true, false, 14);
    printAt(job, {heading});
    job.setFont(false, false, 10);
    job.printItems({});
}

// Texts at their x positions on the current line; the line ends after the last.
void chartRow(PrintJob &job, const QList<QPair<double, QString>> &texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        job.setX(texts[i].first);
        // Only the last text passes true, so all the texts share one printed line.
        job.printItems({texts[i].second}, i == texts.size() - 1);
    }
}

// A bar of `cents` on the current line, in the scale where `largest` fills the width;
// `lane` 0 fills the line's upper half, 1 its lower half, -1 the middle.
void chartBar(PrintJob &job, double top, qint64 cents, qint64 largest, quint32 color, int lane = -1)
{
    // No bar is drawn for zero or negative amounts, or when no figure is positive; this also
    // avoids dividing by zero.
    if (cents <= 0 || largest <= 0)
        return;
    // For example, 5000 cents with a largest figure of 20000 gives 3600 × 0.25 = 900 twips.
    const double width = kBarWidth * double(cents) / double(largest);
    // Lane 0 spans top+20 to top+100 and lane 1 spans top+110 to top+190, leaving a 10-twip gap;
    // the single bar spans top+40 to top+200.
    const double y = lane < 0 ? top + 40 : top + 20 + lane * (kBarHeight / 2 + 10);
    const double height = lane < 0 ? kBarHeight : kBarHeight / 2;
    job.box(kBarLeft, y, kBarLeft + width, y + height, color, true);
}

void printSpending(PrintJob &job, const ChartReport::Sheet &sheet)
{
    const ChartFigures::Spending spending = sheet.figures.spending(sheet.month);
    chartTitle(job, sheet, ChartReport::spendingHeading(sheet.figures, sheet.month));
    job.setBold(true);
    chartRow(job, {{ReportPage::Left, chartReportText("Category")}, {kFirstFigure, chartReportText("Spent ($)")},
                   {kSecondFigure, chartReportText("Share")}});
    job.setBold(false);
    if (spending.slices.isEmpty()) {
        printAt(job, {chartReportText("Nothing was spent.")});
        return;
    }
    // The first slice sets the scale, so the bars fit the width only when the slices arrive
    // largest first.
    const qint64 largest = spending.slices.first().cents;
    for (int i = 0; i < spending.slices.size(); ++i) {
        const ChartFigures::Slice &slice = spending.slices.at(i);
        job.setX(ReportPage::Left);
        job.printItems({slice.name}, false); // a full page breaks here, before the bar
        // currentY is read after the name is placed, so the bar lands on the name's line, on
        // whichever page that line went to.
        chartBar(job, job.currentY(), slice.cents, largest, ChartPalette::slice(i, slice.category == 0));
        chartRow(job, {{kFirstFigure, ChartFigures::money(slice.cents)}, {kSecondFigure, ChartFigures::share(slice.perMille)}});
    }
    job.setBold(true);
    chartRow(job, {{ReportPage::Left, chartReportText("Total")}, {kFirstFigure, ChartFigures::money(spending.total)}});
    job.setBold(false);
}

void printMonths(PrintJob &job, const ChartReport::Sheet &sheet)
{
    const QVector<ChartFigures::MonthBar> bars = sheet.figures.monthByMonth(sheet.category);
    chartTitle(job, sheet, ChartReport::monthsHeading(sheet.figures, sheet.category));
    job.setBold(true);
    chartRow(job, {{ReportPage::Left, chartReportText("Month")}, {kBarLeft, chartReportText("upper bar: budget, lower bar: spent")},
                   {kFirstFigure, chartReportText("Budget ($)")}, {kSecondFigure, chartReportText("Spent ($)")},
                   {kThirdFigure, chartReportText("Balance ($)")}});
    job.setBold(false);
    // The scale takes both budget and spending of every month, so upper and lower bars can be
    // compared on one scale.
    qint64 largest = 0;
    for (const ChartFigures::MonthBar &bar : bars)
        largest = qMax(largest, qMax(bar.budget, bar.spent));
    for (const ChartFigures::MonthBar &bar : bars) {
        job.setX(ReportPage::Left);
        job.printItems({ChartFigures::monthName(bar.month)}, false);
        const double top = job.currentY();
        chartBar(job, top, bar.budget, largest, ChartPalette::budget, 0);
        chartBar(job, top, bar.spent, largest, ChartPalette::spent, 1);
        // Months not yet reached print only their budget; the spent and balance columns stay
        // blank.
        if (bar.reached)
            chartRow(job, {{kFirstFigure, ChartFigures::money(bar.budget)}, {kSecondFigure, ChartFigures::money(bar.spent)},
                           {kThirdFigure, ChartFigures::money(bar.balance)}});
        else
            chartRow(job, {{kFirstFigure, ChartFigures::money(bar.budget)}});
    }
}

void printOutlook(PrintJob &job, const ChartReport::Sheet &sheet)
{
    // The outlook has six columns and no bars, so it uses its own positions 1300 twips apart
    // instead of the bar layout.
    constexpr double spentX = 3600;
    constexpr double paceX = 4900;
    constexpr double budgetX = 6200;
    constexpr double decemberX = 7500;
    constexpr double whenX = 8800;
    chartTitle(job, sheet, ChartReport::outlookHeading(sheet.figures));
    job.setBold(true);
    chartRow(job, {{ReportPage::Left, chartReportText("Category")}, {spentX, chartReportText("Spent ($)")},
                   {paceX, chartReportText("Per month")}, {budgetX, chartReportText("Budget ($)")},
                   {decemberX, chartReportText("December")}, {whenX, chartReportText("Outlook")}});
    job.setBold(false);
    // One lambda prints both the category rows and the total row, so both share the same columns.
    const auto row = [&](const ChartFigures::Outlook &o) {
        chartRow(job, {{ReportPage::Left, o.name}, {spentX, ChartFigures::money(o.spent)},
                       {paceX, ChartFigures::money(o.pace)}, {budgetX, ChartFigures::money(o.budget)},
                       {decemberX, ChartFigures::money(o.projectedBalance)}, {whenX, sheet.figures.runOutText(o)}});
    };
    for (const ChartFigures::Outlook &o : sheet.figures.outlook())
        row(o);
    job.setBold(true);
    // Category 0 is the whole budget, printed in bold under the categories as the total.
    row(sheet.figures.outlookOf(0));
    job.setBold(false);
}

} // namespace

namespace ChartReport {

QString spendingHeading(const ChartFigures &figures, int month)
{
    // Month 0 names the span from the period's start month to the latest month, for example "from
    // January to March".
    if (month == 0)
        return chartReportText("Where the money went from %1 to %2")
            .arg(ChartFigures::monthName(figures.startMonth()), ChartFigures::monthName(figures.latestMonth()));
    return chartReportText("Where the money went in %1").arg(ChartFigures::monthName(month));
}

QString monthsHeading(const ChartFigures &figures, int category)
{
    return chartReportText("Month by month: %1")
        .arg(category == 0 ? ChartFigures::wholeBudgetName() : figures.name(category));
}

QString outlookHeading(const ChartFigures &figures)
{
    // A single month gets its own wording; otherwise the count is inserted, so 3 gives "the 3
    // months so far".
    if (figures.monthsSoFar() == 1)
        return chartReportText("Year-end outlook at the pace of the month so far");
    return chartReportText("Year-end outlook at the pace of the %1 months so far").arg(figures.monthsSoFar());
}

QString noPeriodText()
{
    return chartReportText("No budget period runs yet, so there is nothing to chart.\n"
                           "The charts fill once a category is opened for expenses.");
}

void print(PrintJob &job, const Sheet &sheet, bool endDocument)
{
    // Without a running period, only a title with the heading "Charts" and the explanation are
    // printed, with no new pages.
    if (!sheet.figures.running()) {
        chartTitle(job, sheet, chartReportText("Charts"));
        printAt(job, {noPeriodText()});
    } else {
        printSpending(job, sheet);
        // Each view after the first starts on a new page.
        job.newPage();
        printMonths(job, sheet);
        job.newPage();
        printOutlook(job, sheet);
    }
    if (endDocument)
        job.endDocument();
}

} // namespace ChartReport
