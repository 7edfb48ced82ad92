/*
 * Turns each report's sheet or the chart figures into a CSV document: each function collects one
 * string list per record, in the report's shown order, and hands them with a header row to
 * CsvWriter::document. Months are written as year-month text built from a year the caller
 * supplies. fileName and yearIn help callers name the file and find that year in a date text.
 */
#include "core/export/CsvTables.h"

#include "core/export/CsvWriter.h"
#include "core/store/Amount.h"
#include "core/summary/GraphBar.h"

#include <QRegularExpression>

namespace {

QString isoMonth(int year, int monthIndex)
{
    // The year is padded to four digits and the month, index plus one, to two: index 0 becomes
    // "01".
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(monthIndex + 1, 2, 10, QLatin1Char('0'));
}

// A label as printed, without the colon that ends it on paper: "Totals through March".
QString label(const QString &printed)
{
    QString text = printed.simplified();
    // Whitespace is collapsed first, then one trailing colon removed, so "Totals:  " ends as
    // "Totals".
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

} // namespace

namespace CsvTables {

QByteArray income(const IncomeReport::Sheet &sheet)
{
    QVector<QStringList> records;
    for (const QStringList &row : IncomeReport::shownRows(sheet))
        records.append({row.at(0), CsvWriter::amount(row.at(1))});
    records.append({QStringLiteral("Total Monthly Income"), CsvWriter::amount(sheet.total)});
    return CsvWriter::document({QStringLiteral("item"), QStringLiteral("amount")}, records);
}

QByteArray budgets(const BudgetListReport::Sheet &sheet)
{
    QVector<QStringList> records;
    // Categories are numbered from 1 while names and budgets are indexed from 0; a missing name
    // reads empty through value(), but budgets.at needs the index present.
    for (const int c : BudgetListReport::shownCategories(sheet))
        records.append({sheet.names.value(c - 1), CsvWriter::amount(sheet.budgets.at(c - 1))});
    return CsvWriter::document({QStringLiteral("category"), QStringLiteral("budget")}, records);
}

QByteArray expenses(const QVector<ExpenseListReport::Month> &months, int year)
{
    QVector<QStringList> records;
    // One record per item, flattened across months and categories in the order given.
    for (const ExpenseListReport::Month &month : months)
        for (const ExpenseListReport::Category &category : month.categories)
            for (const QStringList &item : category.items)
                records.append({isoMonth(year, month.monthIndex), category.name, item.at(0),
                                CsvWriter::amount(item.at(1))});
    return CsvWriter::document(
        {QStringLiteral("month"), QStringLiteral("category"), QStringLiteral("item"), QStringLiteral("amount")},
        records);
}

QByteArray summary(const SummaryReport::Sheet &sheet)
{
    QVector<QStringList> records;
    // Category rows leave the verdict column empty; only the totals row fills it.
    for (const SummaryReport::Row &row : SummaryReport::shownRows(sheet))
        records.append({row.name, CsvWriter::amount(row.budget), CsvWriter::amount(row.spent),
                        CsvWriter::amount(row.balance), QString()});
    // Joined with spaces and then simplified, so empty parts leave no doubled or edge spaces.
    const QString verdict =
        (sheet.performance + QLatin1Char(' ') + sheet.percent + QLatin1Char(' ') + sheet.run).simplified();
    // The totals label joins the printed label and the month line, then loses the paper's colon.
    records.append({label(sheet.totalsLabel + QLatin1Char(' ') + sheet.monthLine), CsvWriter::amount(sheet.budget),
                    CsvWriter::amount(sheet.spent), CsvWriter::amount(sheet.balance), verdict});
    return CsvWriter::document({QStringLiteral("category"), QStringLiteral("budget"), QStringLiteral("spent"),
                                QStringLiteral("balance"), QStringLiteral("verdict")},
                               records);
}

QByteArray performance(const GraphReport::Sheet &sheet, int year)
{
    QVector<QStringList> records;
    for (int i = 0; i < 12; ++i) {
        // A missing ratio reads as empty text through value(), so all twelve months are always
        // written.
        const QString stored = sheet.ratios.value(i);
        const GraphBar bar = GraphBar::forMonth(i + 1, stored);
        records.append({isoMonth(year, i), formatAmount(parseAmount(stored), AmountForm::PlainDouble), bar.caption});
    }
    return CsvWriter::document({QStringLiteral("month"), QStringLiteral("ratio"), QStringLiteral("percent")},
                               records);
}

QByteArray spending(const ChartFigures &figures, int month, int year)
{
    QVector<QStringList> records;
    const ChartFigures::Spending spent = figures.spending(month);
    // Month 0 means the whole period: its start and latest month joined by a slash; months here
    // count from 1, hence the minus one.
    const QString period = month > 0 ? isoMonth(year, month - 1)
                                     : isoMonth(year, figures.startMonth() - 1) + QLatin1Char('/')
                                           + isoMonth(year, figures.latestMonth() - 1);
    // With no running period only the header is written.
    if (figures.running()) {
        for (const ChartFigures::Slice &slice : spent.slices)
            records.append({period, slice.name, ChartFigures::money(slice.cents),
                            ChartFigures::share(slice.perMille).chopped(1)});
        records.append({period, QStringLiteral("Total"), ChartFigures::money(spent.total), QString()});
    }
    return CsvWriter::document(
        {QStringLiteral("period"), QStringLiteral("category"), QStringLiteral("spent"), QStringLiteral("share")},
        records);
}

QByteArray monthByMonth(const ChartFigures &figures, int category, int year)
{
    QVector<QStringList> records;
    // Months not yet reached keep their budget but get empty spent and balance cells.
    for (const ChartFigures::MonthBar &bar : figures.monthByMonth(category))
        records.append({isoMonth(year, bar.month - 1), ChartFigures::money(bar.budget),
                        bar.reached ? ChartFigures::money(bar.spent) : QString(),
                        bar.reached ? ChartFigures::money(bar.balance) : QString()});
    return CsvWriter::document(
        {QStringLiteral("month"), QStringLiteral("budget"), QStringLiteral("spent"), QStringLiteral("balance")},
        records);
}

QByteArray outlook(const ChartFigures &figures, int year)
{
    QVector<QStringList> records;
    // The run-out cell is empty when the run-out month is 0 or less.
    const auto record = [&](const ChartFigures::Outlook &o) {
        return QStringList{o.name,
                           ChartFigures::money(o.spent),
                           ChartFigures::money(o.pace),
                           ChartFigures::money(o.budget),
                           ChartFigures::money(o.projectedSpent),
                           ChartFigures::money(o.projectedBalance),
                           o.runOutMonth > 0 ? isoMonth(year, o.runOutMonth - 1) : QString(),
                           figures.runOutText(o)};
    };
    if (figures.running()) {
        for (const ChartFigures::Outlook &o : figures.outlook())
            records.append(record(o));
        // After the category rows, outlookOf(0) is written as one more record with the same
        // columns.
        records.append(record(figures.outlookOf(0)));
    }
    return CsvWriter::document({QStringLiteral("category"), QStringLiteral("spent"), QStringLiteral("per_month"),
                                QStringLiteral("budget"), QStringLiteral("projected_spent"),
                                QStringLiteral("december_balance"), QStringLiteral("runs_out"),
                                QStringLiteral("outlook")},
                               records);
}

QString fileName(const QString &base, int recordsYear)
{
    // Only a positive records year is added to the name, after a hyphen; otherwise the base alone
    // gets ".csv".
    return recordsYear > 0 ? QStringLiteral("%1-%2.csv").arg(base).arg(recordsYear) : base + QStringLiteral(".csv");
}

int yearIn(const QString &dateText)
{
    // Takes the last four digits of the text that only non-digits follow; text without such digits
    // gives 0.
    static const QRegularExpression year(QStringLiteral("(\\d{4})\\D*$"));
    const QRegularExpressionMatch match = year.match(dateText);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace CsvTables
