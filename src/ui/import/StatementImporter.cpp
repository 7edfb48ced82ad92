/*
 * Runs one statement import from the file dialog to the stored change. start picks a file and
 * remembers its folder. A non-CSV file is read directly, asking for the day order when a date is
 * ambiguous. A CSV file is read as a table and opens the mapping dialog with a remembered or
 * guessed mapping. Both paths end in review, which opens the review dialog over an ImportReview
 * owned here; importTicked turns the ticked review into a plan for the planning model. While
 * m_mapping or m_reviewDialog is set, start does nothing, and each failure is told through tell.
 */
#include "ui/import/StatementImporter.h"

#include "core/import/CsvMappingMemory.h"
#include "core/import/ImportFolder.h"
#include "core/import/ImportPlan.h"
#include "core/import/StatementFile.h"
#include "core/planning/PlanningModel.h"
#include "ui/import/CsvMappingDialog.h"
#include "ui/import/ImportReviewDialog.h"
#include "ui/kit/AppState.h"
#include "ui/kit/Clock.h"
#include "ui/kit/Prompter.h"

#include <QFileInfo>

StatementImporter::StatementImporter(AppState &state, const DataFolder &folder, PlanningModel &model,
                                     Prompter &prompter, Clock &clock, FrameSide side, QWidget *window)
    : m_state(state), m_folder(folder), m_model(model), m_prompter(prompter), m_clock(clock), m_side(std::move(side)),
      m_window(window)
{
}

StatementImporter::~StatementImporter()
{
    // Both dialogs delete themselves on close and the QPointers then read null, so these deletes
    // only reach a dialog still open when the importer goes.
    delete m_mapping;
    delete m_reviewDialog;
}

CsvMappingDialog *StatementImporter::mappingDialog() const
{
    return m_mapping;
}

ImportReviewDialog *StatementImporter::reviewDialog() const
{
    return m_reviewDialog;
}

bool StatementImporter::available(const AppState &state, bool expenseMonthOpen)
{
    // All three must hold: no saved Records shown, no tutorial running and no expense month open.
    return !state.records.on() && state.tutorialStep == TutorialStep::Off && !expenseMonthOpen;
}

void StatementImporter::tell(const QString &text)
{
    m_prompter.tell(text, QStringLiteral("Import Statement"), Prompter::Icon::Exclamation);
}

void StatementImporter::start()
{
    // m_fileName, m_table and m_review belong to the running import, so a second start while
    // either dialog is open must not overwrite them.
    if (m_mapping || m_reviewDialog)
        return; // one import at a time
    // The file dialog opens in the folder of the last import.
    const QString path = m_side.chooseFile(ImportFolder::last(m_folder));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    m_fileName = info.fileName();
    // A failure to store the folder is told, but the chosen file is still read.
    if (StoreFailure error = ImportFolder::remember(m_folder, info.absolutePath()))
        tell(error->message); // the folder is only a convenience: the import goes on

    // A non-CSV file is read once with no day order. If it reports an undecided date, it is read
    // again with the user's answer, which applies to every date in the file.
    if (StatementFile::kind(path) != StatementFile::Kind::Csv) {
        Statement statement = StatementFile::read(path);
        if (!statement.undecidedDate.isEmpty())
            statement = StatementFile::read(path, askDayOrder(statement.undecidedDate));
        if (!statement.ok())
            return tell(statement.error);
        return review(statement);
    }
    // The table is kept as a member because the accepted handler applies the chosen mapping to it
    // after start has returned.
    m_table = StatementFile::readTable(path);
    if (!m_table.error.isEmpty())
        return tell(m_table.error);
    // The first row is the header: it is the key for the remembered mapping and is captured by the
    // accepted handler to store the chosen one.
    const QStringList header = m_table.rows.first();
    // A mapping remembered for exactly this header wins; otherwise one is guessed from the table.
    const CsvMapping mapping = CsvMappingMemory::recall(m_folder, header).value_or(CsvMapping::guess(m_table));
    auto *dialog = new CsvMappingDialog(m_table, mapping, m_fileName, m_window);
    m_mapping = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // finished comes before accepted: the pointer is let go first, the dialog lives on
    // until the event loop deletes it.
    connect(dialog, &QDialog::finished, this, [this] { m_mapping = nullptr; });
    connect(dialog, &QDialog::accepted, this, [this, dialog, header] {
        const CsvMapping chosen = dialog->mapping();
        if (StoreFailure error = CsvMappingMemory::remember(m_folder, header, chosen))
            tell(error->message);
        review(chosen.apply(m_table));
    });
    // open() returns at once, so start ends while the mapping dialog waits for the user.
    m_mapping->open();
}

// Asked once for a file whose dates do not tell: the answer reads all of them.
StatementDate::DayOrder StatementImporter::askDayOrder(const QString &example)
{
    // The example is parsed both ways so the question can show both readings in words.
    const QDate dayFirst = StatementDate::parseQif(example, StatementDate::DayOrder::DayFirst);
    const QDate monthFirst = StatementDate::parseQif(example, StatementDate::DayOrder::MonthFirst);
    const QString form = QStringLiteral("d MMMM yyyy");
    const bool yes = m_prompter.askYesNo(
        QStringLiteral("The dates in %1 can be read with the day first or with the month first: %2 is %3 with the "
                       "day first, or %4 with the month first.\n\nAre the dates written with the day first?")
            .arg(m_fileName, example, dayFirst.toString(form), monthFirst.toString(form)),
        QStringLiteral("Import Statement"), Prompter::Icon::Question);
    // Only a yes answer gives DayFirst; anything else reads the file month first.
    return yes ? StatementDate::DayOrder::DayFirst : StatementDate::DayOrder::MonthFirst;
}

void StatementImporter::review(const Statement &statement)
{
    // With nothing to import, the message names the file, adds the left-out text when investments
    // or problems exist, and lists at most the first 10 problems; with 25 problems, only 10 are
    // shown.
    if (statement.transactions.isEmpty()) {
        QStringList lines{QStringLiteral("%1 holds no transaction that could be imported.").arg(m_fileName)};
        if (statement.investments > 0 || !statement.problems.isEmpty())
            lines << statement.leftOutText();
        for (int i = 0; i < qMin(int(statement.problems.size()), 10); ++i)
            lines << statement.problems[i].text();
        return tell(lines.join(QLatin1Char('\n')));
    }
    // This hook is optional; it runs before ImportContext::load so the context reads the current
    // category names from disk.
    if (m_side.saveCategoryNames)
        m_side.saveCategoryNames();
    const StoreResult<ImportContext> context = ImportContext::load(m_folder, m_clock.today());
    if (!context.ok())
        return tell(context.error->message);
    // Notes are told, but the review still opens.
    if (!context.value.notes.isEmpty())
        tell(context.value.notes.join(QStringLiteral("\n\n")));
    // The dialog works on *m_review by reference. m_review is replaced only here, and start
    // refuses while the dialog pointer is set.
    m_review = std::make_unique<ImportReview>(statement.transactions, context.value);
    m_reviewDialog = new ImportReviewDialog(*m_review, statement, m_fileName, m_window);
    m_reviewDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_reviewDialog, &QDialog::finished, this, [this] { m_reviewDialog = nullptr; });
    // A request to import leaves the dialog open; only a successful import closes it.
    connect(m_reviewDialog, &ImportReviewDialog::importRequested, this, &StatementImporter::importTicked);
    m_reviewDialog->open();
}

// A refused or failed import leaves the review open as it stands, so the user can
// untick what does not fit and try again.
void StatementImporter::importTicked()
{
    // The plan is made from the ticks as they stand in m_review.
    const ImportPlan plan = ImportPlan::make(m_folder, *m_review);
    if (!plan.refusal.isEmpty())
        return tell(plan.refusal);
    if (StoreFailure error = m_model.importStatement(plan, m_fileName))
        return tell(error->message);
    // Accepting closes the dialog, and its finished signal clears m_reviewDialog.
    m_reviewDialog->accept();
    // The windows are refreshed only when the plan actually changed something.
    if (!plan.empty())
        m_side.imported();
}
