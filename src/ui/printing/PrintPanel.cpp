#include "ui/printing/PrintPanel.h"

#include "core/printing/PrintJob.h"
#include "core/reports/BudgetListReport.h"
#include "core/reports/ExpenseListReport.h"
#include "core/reports/ExpenseReport.h"
#include "core/reports/PrintRunPlan.h"
#include "core/reports/SummaryReport.h"
#include "ui/printing/PrintRun.h"
#include "ui/shell/AppState.h"
#include "ui/shell/Clock.h"
#include "ui/shell/Look.h"
#include "ui/shell/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

// The panel's words.
const QString title = QStringLiteral(" QV-Printing");
const QStringList captions = {QStringLiteral("Income"), QStringLiteral("Budgets"), QStringLiteral("Expenses"),
                              QStringLiteral("Summary"), QStringLiteral("Bargraph")};
const QStringList boxNames = {QStringLiteral("Print the income list"), QStringLiteral("Print the monthly budgets"),
                              QStringLiteral("Print the expenses of every month"),
                              QStringLiteral("Print the summary"), QStringLiteral("Print the bar graph")};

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
    setObjectName(QStringLiteral("Picture5"));
    setAccessibleName(QStringLiteral("Print selection"));
    setFixedSize(Twips::toPx(WidthTwips), Twips::toPx(HeightTwips));
    Look::setBackColour(this, Look::vbColour(0xC0C0C0));

    Label6 = Look::label(this, QStringLiteral("Label6"), title, Twips::rect(0, 0, 1575, 225), Qt::AlignLeft,
                         Look::msSansSerifOrArial(true));
    Look::setBackColour(Label6, Look::vbColour(0x800000));
    Look::setTextColour(Label6, Qt::white);

    Check1.resize(Boxes);
    Check1[0] = makeBox(0);

    cmdCancelPrint = Look::button(this, QStringLiteral("cmdCancelPrint"), QStringLiteral("Cancel"),
                                  Twips::rect(105, 1640, 615, 255), smallArial());
    cmdCancelPrint->setAccessibleName(QStringLiteral("Cancel printing"));
    cmdCancelPrint->setAutoDefault(true); // Enter presses it once it has the focus, as Space does
    connect(cmdCancelPrint, &QPushButton::clicked, this, &PrintPanel::cancel);

    cmdPrnt = Look::button(this, QStringLiteral("cmdPrnt"), QStringLiteral("Print"), Twips::rect(840, 1640, 615, 255),
                           smallArial());
    cmdPrnt->setAccessibleName(QStringLiteral("Print the ticked reports"));
    cmdPrnt->setAutoDefault(true);
    connect(cmdPrnt, &QPushButton::clicked, this, &PrintPanel::print);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, cmdCancelPrint, &QPushButton::click);
    hide();
}

QCheckBox *PrintPanel::makeBox(int index)
{
    auto *box = new QCheckBox(this);
    box->setObjectName(QStringLiteral("Check1_%1").arg(index));
    box->setGeometry(Twips::rect(60, 240 * index + 240, 1455, 210));
    box->setFont(smallArial());
    box->setAutoFillBackground(false);
    box->setChecked(false);
    return box;
}

void PrintPanel::open()
{
    if (m_side.closeWindows)
        m_side.closeWindows({WindowId::Retire, WindowId::getstarted, WindowId::graph, WindowId::help, WindowId::Income,
                             WindowId::password, WindowId::sum});
    if (m_side.setFileMenuEnabled)
        m_side.setFileMenuEnabled(false);
    move(Twips::toPx(LeftTwips), Twips::toPx(TopTwips));

    destroyBoxes(); // a panel opened again starts from fresh boxes
    Check1[0]->setChecked(false);
    for (int i = 1; i < Boxes; ++i)
        Check1[i] = makeBox(i);
    for (int i = 0; i < Boxes; ++i) {
        Check1[i]->setText(captions[i]);
        Check1[i]->setAccessibleName(boxNames[i]);
        Check1[i]->setVisible(!(i == 3 && m_state.showingRecords == 1)); // no summary of Records
    }
    QWidget *previous = Check1[0];
    for (int i = 1; i < Boxes; ++i) {
        setTabOrder(previous, Check1[i]);
        previous = Check1[i];
    }
    setTabOrder(previous, cmdCancelPrint);
    setTabOrder(cmdCancelPrint, cmdPrnt);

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
    if (m_side.setFileMenuEnabled)
        m_side.setFileMenuEnabled(true);
    hide();
    destroyBoxes();
}

void PrintPanel::destroyBoxes()
{
    for (int i = 1; i < Boxes; ++i)
        delete Check1[i].data();
}

bool PrintPanel::incomeTicked() const
{
    return Check1[0]->isChecked();
}

PrintRunPlan PrintPanel::plan() const
{
    PrintRunPlan plan;
    for (int i = 0; i < Boxes; ++i)
        plan.tick(PrintRunPlan::Report(i), Check1[i] && !Check1[i]->isHidden() && Check1[i]->isChecked());
    return plan;
}

PrintRun::StepOf PrintPanel::reportSteps()
{
    using Report = PrintRunPlan::Report;
    using Step = PrintRunPlan::Step;
    const bool records = m_state.showingRecords == 1;
    const QString dateLine =
        ExpenseReport::dateLine(records, m_clock.today(), m_side.dateLabel ? m_side.dateLabel() : QString());
    QStringList names;
    QStringList budgets;
    for (int c = 1; c <= Categories; ++c) {
        names << (m_side.categoryName ? m_side.categoryName(c) : QString());
        budgets << (m_side.budgetText ? m_side.budgetText(c) : QString());
    }
    const QString directory = records && m_side.recordsDirectory ? m_side.recordsDirectory()
                                                                  : m_folder.path(QStringLiteral("Entries"));
    // A report the frame could not make has told the user already: no further reason.
    const auto fromFrame = [](bool printed) { return printed ? std::optional<QString>() : QString(); };

    return [=](Report report) -> Step {
        switch (report) {
        case Report::Income:
            if (!m_side.printIncome)
                return {};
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
                m_state.periodStartText = outcome.periodStartText;
                m_state.latestMonthText = outcome.latestMonthText;
                return std::nullopt;
            };
        case Report::Summary:
            if (!m_side.printSummary)
                return {};
            return [=](PrintJob &job) {
                return fromFrame(m_side.printSummary(job, SummaryReport::PrintRunSpentColumn));
            };
        case Report::Bargraph:
            if (!m_side.printGraph)
                return {};
            return [=](PrintJob &job) { return fromFrame(m_side.printGraph(job)); };
        }
        return {};
    };
}

void PrintPanel::print()
{
    const PrintRunPlan ticked = plan();
    if (ticked.isEmpty())
        return; // the panel stays open

    if (m_side.setFileMenuEnabled)
        m_side.setFileMenuEnabled(true);
    hide();
    PrintRun run(m_folder, m_prompter);
    const bool ok = run.run(ticked, reportSteps());
    destroyBoxes();
    emit printed(run.pages(), ok);
}
