/*
 * Builds Qt Charts objects and table models from a ChartFigures snapshot. Each chart function
 * returns a new QChart that the caller takes over, and each fill function clears and refills a
 * given QStandardItemModel. Amounts arrive in cents and are turned into dollars for drawing, while
 * the tables use ChartFigures' own money text. Colours are set only after a series joins its
 * chart, because adding a series applies the chart theme. The three views share helpers for
 * titles, value axes and table rows.
 */
#include "ui/charts/ChartViews.h"

#include "core/expenses/MonthNames.h"
#include "core/reports/ChartReport.h"
#include "core/summary/ChartPalette.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QHorizontalBarSeries>
#include <QBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStandardItemModel>
#include <QValueAxis>

namespace {

QString chartViewsText(const char *text)
{
    // Texts are translated in the "ChartViews" context.
    return QCoreApplication::translate("ChartViews", text);
}

QColor chartColour(quint32 rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

double chartAmount(qint64 cents)
{
    // Converts cents to dollars for plotting: 12345 cents becomes 123.45.
    return double(cents) / 100;
}

QChart *chartWithTitle(const QString &title, const QFont &font)
{
    // The title is bold and a quarter larger than the given font, so 8 pt becomes 10 pt. Animation
    // is off so that a redrawn chart appears at once.
    auto *chart = new QChart;
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSizeF(font.pointSizeF() * 1.25);
    chart->setTitleFont(bold);
    chart->setTitle(title);
    chart->legend()->setFont(font);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

// A value axis that starts at 0 and leaves room for the labels above the bars.
QValueAxis *chartValueAxis(double low, double high, const QFont &font)
{
    auto *axis = new QValueAxis;
    // The bottom is 0 unless low is negative, in which case it sits 10% below low. The top is 15%
    // above high and at least 1. Example: low -50 and high 200 give -55 to 230 before
    // applyNiceNumbers rounds the ends; all zeros give 0 to 1.
    axis->setRange(qMin(0.0, low * 1.1), qMax(high * 1.15, 1.0));
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setLabelsFont(font);
    axis->applyNiceNumbers();
    return axis;
}

QList<QStandardItem *> chartRow(const QStringList &texts)
{
    QList<QStandardItem *> row;
    for (int i = 0; i < texts.size(); ++i) {
        auto *item = new QStandardItem(texts[i]);
        item->setEditable(false);
        // The first column holds the name and stays left-aligned. Every later column is a figure
        // and is right-aligned. All cells are read-only.
        if (i > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row << item;
    }
    return row;
}

void chartTableHeader(QStandardItemModel &model, const QStringList &header)
{
    // clear removes the rows and the header labels alike, so a refill never keeps rows from the
    // previous month or category.
    model.clear();
    model.setHorizontalHeaderLabels(header);
}

} // namespace

namespace ChartViews {

QChart *spendingChart(const ChartFigures &figures, int month, const QFont &font)
{
    const ChartFigures::Spending spending = figures.spending(month);
    QString title = ChartReport::spendingHeading(figures, month);
    // The title ends with either the nothing-spent phrase or the total spent.
    title += spending.slices.isEmpty() ? chartViewsText(": nothing was spent")
                                       : chartViewsText(": %1 spent").arg(ChartFigures::money(spending.total));
    QChart *chart = chartWithTitle(title, font);
    auto *ring = new QPieSeries;
    // A hole of 0.45 turns the pie into a ring, and the start and end angles still span a full 360
    // degrees.
    ring->setHoleSize(0.45);
    ring->setPieSize(0.6);
    // The smallest slices come last; turned back by a sixth of the ring they stand at
    // the left, where their labels sit one above the other instead of side by side.
    ring->setPieStartAngle(-60);
    ring->setPieEndAngle(300);
    // Each slice label is the slice's name followed by its share as ChartFigures formats it from
    // per mille; the slice's value is the amount in dollars.
    for (int i = 0; i < spending.slices.size(); ++i) {
        const ChartFigures::Slice &slice = spending.slices.at(i);
        QPieSlice *drawn = ring->append(chartViewsText("%1 %2").arg(slice.name, ChartFigures::share(slice.perMille)),
                                        chartAmount(slice.cents));
        drawn->setLabelFont(font);
        drawn->setLabelVisible(true);
        drawn->setLabelPosition(QPieSlice::LabelOutside);
    }
    chart->addSeries(ring);
    // Colours after the series joins the chart, whose theme would paint over them; the
    // legend names each slice with its amount as well.
    const QList<QLegendMarker *> markers = chart->legend()->markers(ring);
    for (int i = 0; i < spending.slices.size(); ++i) {
        const ChartFigures::Slice &slice = spending.slices.at(i);
        // The palette colour is picked by position, with a separate choice for category 0.
        ring->slices().at(i)->setColor(chartColour(ChartPalette::slice(i, slice.category == 0)));
        ring->slices().at(i)->setBorderColor(Qt::white);
        if (i < markers.size())
            markers.at(i)->setLabel(ChartFigures::sliceLabel(slice));
    }
    chart->legend()->setAlignment(Qt::AlignRight);
    // With no slices the legend is hidden altogether.
    chart->legend()->setVisible(!spending.slices.isEmpty());
    return chart;
}

QChart *monthChart(const ChartFigures &figures, int category, const QFont &font)
{
    const QVector<ChartFigures::MonthBar> bars = figures.monthByMonth(category);
    QChart *chart = chartWithTitle(ChartReport::monthsHeading(figures, category), font);
    auto *budget = new QBarSet(chartViewsText("Budget"));
    auto *spent = new QBarSet(chartViewsText("Spent"));
    for (QBarSet *set : {budget, spent}) {
        set->setLabelFont(font);
        set->setLabelColor(Qt::black);
    }
    auto *balance = new QLineSeries;
    balance->setName(chartViewsText("Balance to date"));
    balance->setPointsVisible(true);
    balance->setPointLabelsVisible(true);
    balance->setPointLabelsFont(font);
    balance->setPointLabelsFormat(QStringLiteral("@yPoint"));
    balance->setPointLabelsClipping(false);
    QStringList months;
    double low = 0;
    double high = 0;
    // Month labels come from MonthNames with a zero-based index, month - 1. Budget and spent bars
    // are drawn for every month, but a balance point only for months already reached, at x = i so
    // it sits over that month's bars. high covers all three figures while low comes only from the
    // balance, so a negative balance pulls the axis below 0.
    for (int i = 0; i < bars.size(); ++i) {
        const ChartFigures::MonthBar &bar = bars.at(i);
        months << MonthNames::shortName(bar.month - 1);
        *budget << chartAmount(bar.budget);
        *spent << chartAmount(bar.spent);
        high = qMax(high, qMax(chartAmount(bar.budget), chartAmount(bar.spent)));
        if (bar.reached) {
            balance->append(i, chartAmount(bar.balance));
            low = qMin(low, chartAmount(bar.balance));
            high = qMax(high, chartAmount(bar.balance));
        }
    }
    auto *series = new QBarSeries;
    series->append(budget);
    series->append(spent);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    // Bar labels stand upright at -90 degrees to fit over narrow bars, and a precision of 9
    // significant digits keeps large dollar amounts from being shortened.
    series->setLabelsAngle(-90);
    series->setLabelsPrecision(9);
    chart->addSeries(series);
    chart->addSeries(balance);
    // Colours after the series join the chart, whose theme would paint over them.
    budget->setColor(chartColour(ChartPalette::budget));
    spent->setColor(chartColour(ChartPalette::spent));
    for (QBarSet *set : {budget, spent})
        set->setBorderColor(chartColour(ChartPalette::balance));
    QPen line(chartColour(ChartPalette::balance));
    line.setWidthF(2);
    balance->setPen(line);

    auto *monthAxis = new QBarCategoryAxis;
    monthAxis->append(months);
    monthAxis->setLabelsFont(font);
    QValueAxis *values = chartValueAxis(low, high, font);
    values->setTitleText(chartViewsText("$"));
    chart->addAxis(monthAxis, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    // The bars and the line hang on the same two axes, so the balance points line up with the
    // month categories.
    for (QAbstractSeries *drawn : chart->series()) {
        drawn->attachAxis(monthAxis);
        drawn->attachAxis(values);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart *outlookChart(const ChartFigures &figures, const QFont &font)
{
    QChart *chart = chartWithTitle(ChartReport::outlookHeading(figures), font);
    const QVector<ChartFigures::Outlook> rows = figures.outlook();
    auto *december = new QBarSet(chartViewsText("Balance in December"));
    december->setLabelFont(font);
    december->setLabelColor(Qt::black);
    QStringList names;
    double low = 0;
    double high = 0;
    // Horizontal bars stand from the bottom up: the first of the outlook goes in last.
    for (int i = rows.size() - 1; i >= 0; --i) {
        const ChartFigures::Outlook &o = rows.at(i);
        const QString when = figures.runOutText(o);
        // The name is followed by the run-out text in parentheses, with its first character
        // lowercased so that it reads as part of the label.
        names << chartViewsText("%1 (%2)").arg(o.name, when.left(1).toLower() + when.mid(1));
        *december << chartAmount(o.projectedBalance);
        // A category with a run-out month has its bar selected, and the selected colour set below
        // marks that bar in the runs-out colour.
        if (o.runOutMonth != 0)
            december->selectBar(december->count() - 1);
        low = qMin(low, chartAmount(o.projectedBalance));
        high = qMax(high, chartAmount(o.projectedBalance));
    }
    auto *series = new QHorizontalBarSeries;
    series->append(december);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsPrecision(9);
    chart->addSeries(series);
    december->setColor(chartColour(ChartPalette::lasts));
    december->setSelectedColor(chartColour(ChartPalette::runsOut));
    december->setBorderColor(chartColour(ChartPalette::balance));
    auto *nameAxis = new QBarCategoryAxis;
    nameAxis->append(names);
    nameAxis->setLabelsFont(font);
    // low is scaled by 1.1 here and again inside chartValueAxis, so a December balance of -100
    // puts the axis bottom at -121 before nice numbers are applied.
    QValueAxis *values = chartValueAxis(low * 1.1, high, font);
    values->setTitleText(chartViewsText("Balance in December ($)"));
    chart->addAxis(nameAxis, Qt::AlignLeft);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(nameAxis);
    series->attachAxis(values);
    // The legend is hidden because there is only one bar set and the names already stand on the
    // axis.
    chart->legend()->setVisible(false);
    return chart;
}

void fillSpendingTable(QStandardItemModel &model, const ChartFigures &figures, int month)
{
    chartTableHeader(model, {chartViewsText("Category"), chartViewsText("Spent ($)"), chartViewsText("Share")});
    const ChartFigures::Spending spending = figures.spending(month);
    for (const ChartFigures::Slice &slice : spending.slices)
        model.appendRow(chartRow({slice.name, ChartFigures::money(slice.cents), ChartFigures::share(slice.perMille)}));
    // The Total row comes last and leaves its share cell empty.
    model.appendRow(chartRow({chartViewsText("Total"), ChartFigures::money(spending.total), QString()}));
}

void fillMonthTable(QStandardItemModel &model, const ChartFigures &figures, int category)
{
    chartTableHeader(model, {chartViewsText("Month"), chartViewsText("Budget ($)"), chartViewsText("Spent ($)"),
                             chartViewsText("Balance to date ($)")});
    // Months not yet reached show their budget but leave the spent and balance cells blank.
    for (const ChartFigures::MonthBar &bar : figures.monthByMonth(category))
        model.appendRow(chartRow({ChartFigures::monthName(bar.month), ChartFigures::money(bar.budget),
                                  bar.reached ? ChartFigures::money(bar.spent) : QString(),
                                  bar.reached ? ChartFigures::money(bar.balance) : QString()}));
}

void fillOutlookTable(QStandardItemModel &model, const ChartFigures &figures)
{
    chartTableHeader(model, {chartViewsText("Category"), chartViewsText("Spent ($)"), chartViewsText("Per month ($)"),
                             chartViewsText("Budget ($)"), chartViewsText("December ($)"), chartViewsText("Outlook")});
    const auto row = [&](const ChartFigures::Outlook &o) {
        QList<QStandardItem *> cells =
            chartRow({o.name, ChartFigures::money(o.spent), ChartFigures::money(o.pace), ChartFigures::money(o.budget),
                      ChartFigures::money(o.projectedBalance), figures.runOutText(o)});
        // The outlook text is words rather than a figure, so it goes back to left alignment.
        cells.last()->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return cells;
    };
    for (const ChartFigures::Outlook &o : figures.outlook())
        model.appendRow(row(o));
    // While a period runs, a final row for category 0 follows; 0 is the value the chart window's
    // category list gives the whole budget.
    if (figures.running())
        model.appendRow(row(figures.outlookOf(0)));
}

} // namespace ChartViews
