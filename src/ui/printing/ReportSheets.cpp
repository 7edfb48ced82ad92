/*
 * Reads the income list, summary, bar graph and charts for a print run or a CSV export, without
 * opening their windows. Each reader takes the source directory, the records flag and today's date
 * line from AppState, the folder and the Clock, and hands them to the report's own reader. On
 * failure it tells the user, with the exclamation icon, and returns nothing. Each print method
 * calls its reader and prints only when a sheet came back; it returns whether one did, so a print
 * run can stop at the first report that fails.
 */
#include "ui/printing/ReportSheets.h"

#include "core/reports/ExpenseReport.h"
#include "ui/kit/AppState.h"
#include "ui/kit/Clock.h"
#include "ui/kit/Prompter.h"

ReportSheets::ReportSheets(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock,
                           FrameSide side)
    : m_state(state), m_folder(folder), m_prompter(prompter), m_clock(clock), m_side(std::move(side))
{
    // Checked once here, so the readers below call categoryName, budgetText and nothingAssigned
    // without testing them.
    FrameSideCheck::require("ReportSheets", m_side.missing());
}

bool ReportSheets::records() const
{
    return m_state.records.on();
}

QString ReportSheets::directory() const
{
    // The directory the reports read depends on the records state held in AppState, resolved
    // against the folder.
    return m_state.records.sourceDirectory(m_folder);
}

QString ReportSheets::dateLine() const
{
    // Built from the clock's date at the moment of reading, so each report of a run asks for it
    // anew.
    return m_state.records.dateLine(m_clock.today());
}

void ReportSheets::tell(const QString &text)
{
    m_prompter.tell(text, Prompter::appTitle(), Prompter::Icon::Exclamation);
}

std::optional<IncomeReport::Sheet> ReportSheets::income()
{
    const StoreResult<IncomeReport::Sheet> sheet = IncomeReport::read(m_folder, directory(), dateLine());
    if (!sheet.ok()) {
        // The store's own message follows the fixed first line, so the user sees which file
        // failed.
        tell(QStringLiteral("The income list could not be read.\n") + sheet.error->message);
        return std::nullopt;
    }
    return sheet.value;
}

std::optional<SummaryReport::Sheet> ReportSheets::summary()
{
    SummaryReport::Source source;
    source.directory = directory();
    source.records = records();
    source.currentMonth = m_state.currentMonth;
    // nothingAssigned is asked now, while categoryName and budgetText go in as functions for
    // SummaryReport to call per category.
    source.nothingAssigned = m_side.nothingAssigned();
    source.categoryName = m_side.categoryName;
    source.budgetText = m_side.budgetText;
    source.dateLine = dateLine();
    const SummaryReport::Outcome outcome = SummaryReport::latest(source);
    if (outcome.failure) {
        tell(*outcome.failure);
        return std::nullopt;
    }
    // A ratio that was not stored is only a warning: the user is told, and the sheet is still
    // returned.
    if (outcome.ratioNotStored)
        tell(*outcome.ratioNotStored);
    return outcome.sheet;
}

std::optional<GraphReport::Sheet> ReportSheets::graph()
{
    // The graph covers the clock's current year; its Read carries the failure text ready to show.
    const GraphReport::Read read = GraphReport::read(directory(), records(), dateLine(), m_clock.today().year());
    if (!read.sheet)
        tell(read.failure);
    return read.sheet;
}

std::optional<ChartReport::Sheet> ReportSheets::charts()
{
    ChartFigures::Source source;
    source.directory = directory();
    source.records = records();
    source.categoryName = m_side.categoryName;
    const StoreResult<ChartFigures> figures = ChartFigures::read(source);
    if (!figures.ok()) {
        tell(QObject::tr("The charts could not be read.\n%1").arg(figures.error->message));
        return std::nullopt;
    }
    // The charts' sheet is put together here from the figures and the date line, since
    // ChartFigures::read returns figures only.
    ChartReport::Sheet sheet;
    sheet.dateLine = dateLine();
    sheet.figures = figures.value;
    return sheet;
}

bool ReportSheets::printCharts(PrintJob &job)
{
    const std::optional<ChartReport::Sheet> sheet = charts();
    if (sheet)
        ChartReport::print(job, *sheet, false);
    // The result tells the run whether anything was printed; the user has already been told when
    // not.
    return sheet.has_value();
}

bool ReportSheets::printIncome(PrintJob &job)
{
    const std::optional<IncomeReport::Sheet> sheet = income();
    if (sheet)
        IncomeReport::print(job, *sheet, false);
    return sheet.has_value();
}

bool ReportSheets::printSummary(PrintJob &job, int totalsSpentColumn)
{
    const std::optional<SummaryReport::Sheet> sheet = summary();
    if (sheet)
        SummaryReport::print(job, *sheet, totalsSpentColumn, false);
    return sheet.has_value();
}

bool ReportSheets::printGraph(PrintJob &job)
{
    const std::optional<GraphReport::Sheet> sheet = graph();
    if (sheet)
        GraphReport::print(job, *sheet);
    return sheet.has_value();
}
