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
    return !state.records.on() && state.tutorialStep == TutorialStep::Off && !expenseMonthOpen;
}

void StatementImporter::tell(const QString &text)
{
    m_prompter.tell(text, QStringLiteral("Import Statement"), Prompter::Icon::Exclamation);
}

void StatementImporter::start()
{
    if (m_mapping || m_reviewDialog)
        return; // one import at a time
    const QString path = m_side.chooseFile(ImportFolder::last(m_folder));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    m_fileName = info.fileName();
    if (StoreFailure error = ImportFolder::remember(m_folder, info.absolutePath()))
        tell(error->message); // the folder is only a convenience: the import goes on

    if (StatementFile::kind(path) != StatementFile::Kind::Csv) {
        const Statement statement = StatementFile::read(path);
        if (!statement.ok())
            return tell(statement.error);
        return review(statement);
    }
    m_table = StatementFile::readTable(path);
    if (!m_table.error.isEmpty())
        return tell(m_table.error);
    const QStringList header = m_table.rows.first();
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
    m_mapping->open();
}

void StatementImporter::review(const Statement &statement)
{
    if (statement.transactions.isEmpty()) {
        QStringList lines{QStringLiteral("%1 holds no transaction that could be read.").arg(m_fileName)};
        for (int i = 0; i < qMin(int(statement.problems.size()), 10); ++i)
            lines << statement.problems[i].text();
        return tell(lines.join(QLatin1Char('\n')));
    }
    if (m_side.saveCategoryNames)
        m_side.saveCategoryNames();
    const StoreResult<ImportContext> context = ImportContext::load(m_folder, m_clock.today());
    if (!context.ok())
        return tell(context.error->message);
    m_review = std::make_unique<ImportReview>(statement.transactions, context.value);
    m_reviewDialog = new ImportReviewDialog(*m_review, statement.problems, m_fileName, m_window);
    m_reviewDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_reviewDialog, &QDialog::finished, this, [this] { m_reviewDialog = nullptr; });
    connect(m_reviewDialog, &ImportReviewDialog::importRequested, this, &StatementImporter::importTicked);
    m_reviewDialog->open();
}

// A refused or failed import leaves the review open as it stands, so the user can
// untick what does not fit and try again.
void StatementImporter::importTicked()
{
    const ImportPlan plan = ImportPlan::make(m_folder, *m_review);
    if (!plan.refusal.isEmpty())
        return tell(plan.refusal);
    if (StoreFailure error = m_model.importStatement(plan))
        return tell(error->message);
    m_reviewDialog->accept();
    if (!plan.empty())
        m_side.imported();
}
