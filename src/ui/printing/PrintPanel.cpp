/*
 * Shows six report check boxes with Cancel, Print and Save as CSV buttons, and turns the ticks
 * into a printout or a set of CSV files. open() rebuilds boxes 1 to 5 (box 0 lives as long as the
 * panel), shows the panel and turns the File menu off. close() and print() turn the menu back on
 * and delete those boxes again, so every way out passes through one of them. print() makes a
 * PrintRunPlan from the ticked, visible boxes, runs a PrintRun whose steps come from
 * reportSteps(), and emits printed. saveCsv() asks for a folder, builds every file in memory
 * through csvFiles(), and only then writes them.
 */
#include "ui/printing/PrintPanel.h"

#include "core/export/CsvTables.h"
#include "core/printing/PrintJob.h"
#include "core/reports/BudgetListReport.h"
#include "core/reports/ExpenseListReport.h"
#include "core/reports/ExpenseReport.h"
#include "core/reports/PrintRunPlan.h"
#include "core/reports/SummaryReport.h"
#include "core/store/FileBytes.h"
#include "core/store/LineFile.h"
#include "ui/printing/PrintRun.h"
#include "ui/kit/AppState.h"
#include "ui/kit/Clock.h"
#include "ui/kit/Look.h"
#include "ui/kit/Prompter.h"
#include "ui/kit/Twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

// The panel's words.
const QString title = QStringLiteral(" QV-Printing");
// Box i is ticked as PrintRunPlan::Report(i) in plan(), so the order of these captions and of
// boxNames must follow the order of that enum.
const QStringList captions = {QStringLiteral("Income"), QStringLiteral("Budgets"), QStringLiteral("Expenses"),
                              QStringLiteral("Summary"), QStringLiteral("Bargraph"), QObject::tr("Charts")};
const QStringList boxNames = {QStringLiteral("Print the income list"), QStringLiteral("Print the monthly budgets"),
                              QStringLiteral("Print the expenses of every month"),
                              QStringLiteral("Print the summary"), QStringLiteral("Bargraph: print the bar graph"),
                              QObject::tr("Print the charts")};

// sheetNames() and sheetBudgets() ask the frame for categories 1 to 50, so each list they give has
// 50 entries, the first one for category 1.
constexpr int Categories = 50;

QFont smallArial()
{
    return Look::arial(false, 7.5);
}

} // namespace

PrintPanel::PrintPanel(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide side,
                       QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_folder(folder)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_side(std::move(side))
{
    FrameSideCheck::require("PrintPanel", m_side.missing());
    setObjectName(QStringLiteral("Picture5"));
    setAccessibleName(QStringLiteral("Print selection"));
    setFixedSize(Twips::toPx(WidthTwips), Twips::toPx(HeightTwips));
    Look::setBackColour(this, ColourRole::ClassicFace);

    Label6 = Look::label(this, QStringLiteral("Label6"), title, Twips::rect(0, 0, WidthTwips, 225), Qt::AlignLeft,
                         Look::msSansSerifOrArial(true));
    Look::setBackColour(Label6, ColourRole::TitleBand);
    Look::setTextColour(Label6, ColourRole::TitleBandText);

    // Only box 0 is made here; the other slots are filled by open() and emptied by destroyBoxes(),
    // which is why plan() tests each slot before it reads it.
    Check1.resize(Boxes);
    Check1[0] = makeBox(0);

    cmdCancelPrint = Look::button(this, QStringLiteral("cmdCancelPrint"), QStringLiteral("Cancel"),
                                  Twips::rect(105, 1880, 615, 255), smallArial());
    cmdCancelPrint->setAccessibleName(QStringLiteral("Cancel printing"));
    cmdCancelPrint->setAutoDefault(true); // Enter presses it once it has the focus, as Space does
    connect(cmdCancelPrint, &QPushButton::clicked, this, &PrintPanel::cancel);

    cmdPrnt = Look::button(this, QStringLiteral("cmdPrnt"), QStringLiteral("Print"), Twips::rect(840, 1880, 615, 255),
                           smallArial());
    cmdPrnt->setAccessibleName(QStringLiteral("Print the ticked reports"));
    cmdPrnt->setAutoDefault(true);
    connect(cmdPrnt, &QPushButton::clicked, this, &PrintPanel::print);

    cmdCsv = Look::button(this, QStringLiteral("cmdCsv"), QStringLiteral("Save as CSV"),
                          Twips::rect(1575, 1880, 960, 255), smallArial());
    cmdCsv->setAccessibleName(QStringLiteral("Save as CSV: the ticked reports as CSV files"));
    cmdCsv->setAutoDefault(true);
    connect(cmdCsv, &QPushButton::clicked, this, &PrintPanel::saveCsv);

    // The shortcut fires only while the focus is inside the panel, and it clicks Cancel, so Escape
    // takes the same close() path as the button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, cmdCancelPrint, &QPushButton::click);
    // The panel stays hidden until open() places and shows it.
    hide();
}

QCheckBox *PrintPanel::makeBox(int index)
{
    auto *box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(index));
    // Boxes are 240 twips apart, starting just below the 225-twip title band: box 0 is at 240 and
    // box 5 at 1440, each 210 high, leaving a 30-twip gap above the buttons' row at 1880.
    box->setGeometry(Twips::rect(60, 240 * index + 240, 1455, 210));
    box->setFont(smallArial());
    box->setAutoFillBackground(false);
    box->setChecked(false);
    return box;
}

void PrintPanel::open()
{
    // The File menu turned off here is turned on again by close() or print().
    m_side.closeWindows({WindowId::Retire, WindowId::getstarted, WindowId::graph, WindowId::help, WindowId::Income,
                         WindowId::password, WindowId::sum});
    m_side.setFileMenuEnabled(false);
    move(Twips::toPx(LeftTwips), Twips::toPx(TopTwips));

    destroyBoxes(); // a panel opened again starts from fresh boxes
    // Box 0 is not deleted by destroyBoxes(), so its tick from an earlier opening has to be
    // cleared by hand.
    Check1[0]->setChecked(false);
    for (int i = 1; i < Boxes; ++i)
        Check1[i] = makeBox(i);
    for (int i = 0; i < Boxes; ++i) {
        Check1[i]->setText(captions[i]);
        Check1[i]->setAccessibleName(boxNames[i]);
        Check1[i]->setVisible(!(i == 3 && m_state.records.on())); // no summary of Records
    }
    // The boxes are new on each opening, so the tab chain (boxes, then Cancel, Print, Save as CSV)
    // has to be set again each time.
    QWidget *previous = Check1[0];
    for (int i = 1; i < Boxes; ++i) {
        setTabOrder(previous, Check1[i]);
        previous = Check1[i];
    }
    setTabOrder(previous, cmdCancelPrint);
    setTabOrder(cmdCancelPrint, cmdPrnt);
    setTabOrder(cmdPrnt, cmdCsv);

    show();
    raise();
    Check1[0]->setFocus();
}

void PrintPanel::cancel()
{
    close();
}

void PrintPanel::close()
{
    m_side.setFileMenuEnabled(true);
    hide();
    destroyBoxes();
}

// Starts at 1: box 0 is made once in the constructor and is kept.
void PrintPanel::destroyBoxes()
{
    for (int i = 1; i < Boxes; ++i)
        delete Check1[i].data();
}

bool PrintPanel::incomeTicked() const
{
    return Check1[0]->isChecked();
}

// A report counts only if its box exists, is not hidden and is checked, so the summary is never
// planned while Records is on, even if box 3 was ticked.
PrintRunPlan PrintPanel::plan() const
{
    PrintRunPlan plan;
    for (int i = 0; i < Boxes; ++i)
        plan.tick(PrintRunPlan::Report(i), Check1[i] && !Check1[i]->isHidden() && Check1[i]->isChecked());
    return plan;
}

// The date line, names, budgets and directory are read once, when the steps are made, so every
// report in one run uses the same values. A step returns nothing on success and a message
// (possibly empty) on failure. Through [=] the steps also capture this, for m_side and m_folder,
// so they must not outlive the panel.
PrintRun::StepOf PrintPanel::reportSteps()
{
    using Report = PrintRunPlan::Report;
    using Step = PrintRunPlan::Step;
    const QString dateLine = runDateLine();
    const QStringList names = sheetNames();
    const QStringList budgets = sheetBudgets();
    const QString directory = runDirectory();
    // A report the frame could not make has told the user already: no further reason.
    const auto fromFrame = [](bool printed) { return printed ? std::optional<QString>() : QString(); };

    return [=](Report report) -> Step {
        switch (report) {
        case Report::Income:
            return [=](PrintJob &job) { return fromFrame(m_side.printIncome(job)); };
        case Report::Budgets:
            return [=](PrintJob &job) -> std::optional<QString> {
                BudgetListReport::print(job, {dateLine, names, budgets});
                return std::nullopt;
            };
        case Report::Expenses:
            return [=](PrintJob &job) -> std::optional<QString> {
                const ExpenseListReport::Outcome outcome =
                    ExpenseListReport::print(job, m_folder, {dateLine, names, budgets, directory});
                if (outcome.failure)
                    return outcome.failure->message;
                return std::nullopt;
            };
        case Report::Summary:
            return [=](PrintJob &job) {
                return fromFrame(m_side.printSummary(job, SummaryReport::PrintRunSpentColumn));
            };
        case Report::Bargraph:
            return [=](PrintJob &job) { return fromFrame(m_side.printGraph(job)); };
        case Report::Charts:
            return [=](PrintJob &job) { return fromFrame(m_side.printCharts(job)); };
        }
        // Reached only for a value outside the enum; the empty Step is returned.
        return {};
    };
}

// With nothing ticked the panel stays as it is. Otherwise the menu is turned on and the panel
// hidden before the run starts, and the boxes are deleted only after the run ends.
void PrintPanel::print()
{
    const PrintRunPlan ticked = plan();
    if (ticked.isEmpty())
        return; // the panel stays open

    m_side.setFileMenuEnabled(true);
    hide();
    // The destination comes from the frame, so a caller can send the run to a PDF instead of a
    // real printer.
    PrintRun run(m_folder, m_prompter, m_side.printDestination());
    const bool ok = run.run(ticked, reportSteps());
    destroyBoxes();
    emit printed(run.pages(), ok);
}

QString PrintPanel::runDateLine() const
{
    return m_state.records.dateLine(m_clock.today());
}

QStringList PrintPanel::sheetNames() const
{
    QStringList names;
    for (int c = 1; c <= Categories; ++c)
        names << m_side.categoryName(c);
    return names;
}

QStringList PrintPanel::sheetBudgets() const
{
    QStringList budgets;
    for (int c = 1; c <= Categories; ++c)
        budgets << m_side.budgetText(c);
    return budgets;
}

QString PrintPanel::runDirectory() const
{
    return m_state.records.sourceDirectory(m_folder);
}

// Builds the (file name, bytes) pairs in the plan's report order; Charts gives three files. At the
// first report that cannot be produced it tells the user and returns nothing, so saveCsv() writes
// no file at all. recordsYear is 0 when Records is off and is passed to every file name.
std::optional<QVector<QPair<QString, QByteArray>>> PrintPanel::csvFiles(const PrintRunPlan &ticked)
{
    using Report = PrintRunPlan::Report;
    const bool records = m_state.records.on();
    // When Records is off, or its date text holds no usable year, month columns fall back to the
    // current year.
    const int recordsYear = records ? CsvTables::yearIn(m_state.records.dateText()) : 0;
    // Months are written in the Records' year, or in this year.
    const int year = recordsYear > 0 ? recordsYear : m_clock.today().year();
    const auto cannot = [this](Report report) {
        // For the summary this gives "The summary could not be saved as CSV."
        QString name = PrintRunPlan::reportName(report); // "the summary"
        name[0] = name[0].toUpper();
        m_prompter.tell(QStringLiteral("%1 could not be saved as CSV.").arg(name));
        return std::nullopt;
    };

    QVector<QPair<QString, QByteArray>> files;
    for (const Report report : ticked.reports()) {
        switch (report) {
        case Report::Income: {
            const std::optional<IncomeReport::Sheet> sheet = m_side.incomeSheet();
            if (!sheet)
                return cannot(report);
            files.append({CsvTables::fileName(QStringLiteral("income"), recordsYear), CsvTables::income(*sheet)});
            break;
        }
        case Report::Budgets:
            files.append({CsvTables::fileName(QStringLiteral("budgets"), recordsYear),
                          CsvTables::budgets({runDateLine(), sheetNames(), sheetBudgets()})});
            break;
        case Report::Expenses: {
            const ExpenseListReport::Listing listing =
                ExpenseListReport::read(m_folder, {runDateLine(), sheetNames(), sheetBudgets(), runDirectory()});
            // The expense listing has its own reason for failing, which is shown instead of the
            // general "could not be saved" message.
            if (listing.outcome.failure) {
                m_prompter.tell(listing.outcome.failure->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
                return std::nullopt;
            }
            files.append({CsvTables::fileName(QStringLiteral("expenses"), recordsYear),
                          CsvTables::expenses(listing.months, year)});
            break;
        }
        case Report::Summary: {
            const std::optional<SummaryReport::Sheet> sheet = m_side.summarySheet();
            if (!sheet)
                return cannot(report);
            files.append({CsvTables::fileName(QStringLiteral("summary"), recordsYear), CsvTables::summary(*sheet)});
            break;
        }
        case Report::Bargraph: {
            const std::optional<GraphReport::Sheet> sheet = m_side.graphSheet();
            if (!sheet)
                return cannot(report);
            files.append({CsvTables::fileName(QStringLiteral("performance"), recordsYear),
                          CsvTables::performance(*sheet, year)});
            break;
        }
        case Report::Charts: {
            const std::optional<ChartReport::Sheet> sheet = m_side.chartSheet();
            if (!sheet)
                return cannot(report);
            files.append({CsvTables::fileName(QStringLiteral("spending"), recordsYear),
                          CsvTables::spending(sheet->figures, sheet->month, year)});
            files.append({CsvTables::fileName(QStringLiteral("months"), recordsYear),
                          CsvTables::monthByMonth(sheet->figures, sheet->category, year)});
            files.append({CsvTables::fileName(QStringLiteral("outlook"), recordsYear),
                          CsvTables::outlook(sheet->figures, year)});
            break;
        }
        }
    }
    return files;
}

// The starting folder is the first line of csvdir.dat, or empty if that file cannot be read. A
// chooseCsvFolder hook on the frame replaces the dialog when it is set. The new folder is
// remembered only once the files could be built and only if it differs from the starting folder.
void PrintPanel::saveCsv()
{
    const PrintRunPlan ticked = plan();
    if (ticked.isEmpty())
        return; // the panel stays open

    const QString remembered = m_folder.system(QStringLiteral("csvdir.dat"));
    const StoreResult<QStringList> last = LineFile::readLines(remembered);
    const QString start = last.ok() ? last.value.value(0) : QString();
    const QString chosen = m_side.chooseCsvFolder
                               ? m_side.chooseCsvFolder(start)
                               : QFileDialog::getExistingDirectory(this, QStringLiteral("Save as CSV"), start);
    if (chosen.isEmpty())
        return; // cancelled: the panel stays open for another choice
    const QString directory = QDir::cleanPath(chosen);

    const std::optional<QVector<QPair<QString, QByteArray>>> files = csvFiles(ticked);
    if (files) {
        if (directory != start)
            if (const StoreFailure failure = LineFile::writeLineFile(remembered, directory))
                m_prompter.tell(failure->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
        int saved = 0;
        for (const QPair<QString, QByteArray> &file : *files) {
            const QString path = directory + QLatin1Char('/') + file.first;
            const StoreFailure present = FileBytes::checkReadable(path);
            // A file counts as absent only when the check fails with Missing. A readable file, or
            // one that fails for any other reason, leads to the question, and answering no skips
            // just that file.
            if (!(present && present->kind == StoreError::Kind::Missing)
                && !m_prompter.askYesNo(QStringLiteral("%1 already exists in %2.\n\nReplace it?")
                                            .arg(file.first, QDir::toNativeSeparators(directory))))
                continue;
            // Written whole or not at all: a failed write leaves no part of a file.
            if (const StoreFailure failure = FileBytes::replaceFileOnDisk(path, file.second)) {
                m_prompter.tell(QStringLiteral("%1 could not be saved.\n\n%2").arg(file.first, failure->message),
                                Prompter::appTitle(), Prompter::Icon::Exclamation);
                // Files after the one that failed are not tried; the count below covers only those
                // written before it.
                break;
            }
            ++saved;
        }
        if (saved > 0)
            m_prompter.tell(QStringLiteral("%1 CSV file(s) saved in %2.")
                                .arg(saved)
                                .arg(QDir::toNativeSeparators(directory)));
    }
    // The panel closes after any attempt, including one where csvFiles() gave up. Only a cancelled
    // folder choice keeps the panel open.
    close();
}
