/*
 * Holds the two 25-row category grids of the planning sheet, the figures worked from them and the
 * budget period, and writes each change to the data folder inside a HistoryStep. load() fills the
 * grids from a directory (the user's entries or saved Records), marks each grid file Sound,
 * Damaged or Unreadable, then reads the allowance and period and sets the figures. Every edit goes
 * through apply(), which checks the entry and the file's length limit; store() then writes the
 * category file alone or, while the period runs, the monthly budget change with it. The model's
 * own state changes only after the step is committed.
 */
#include "core/planning/PlanningModel.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/MonthNames.h"
#include "core/expenses/RepeatingItems.h"
#include "core/history/HistoryStep.h"
#include "core/import/StatementImport.h"
#include "core/planning/BudgetFigures.h"
#include "core/store/Amount.h"
#include "core/planning/BudgetChange.h"
#include "core/store/CategoryFile.h"
#include "core/planning/EntryRule.h"
#include "core/store/IncomeFiles.h"
#include "core/store/PeriodFiles.h"
#include "core/store/RecordFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"
#include "core/store/UserGridText.h"

#include <QDir>

namespace {

// A loaded row as the two-column grid holds it: a name and a budget.
QStringList planningRow(const QStringList &cells)
{
    // Cells beyond the second are dropped and missing ones become empty, so every row holds
    // exactly two cells, which apply() relies on when it writes row[0] and row[1].
    return {cells.value(0), cells.value(1)};
}

// Indexed by grid: 0 holds categories 1 to 25 and 1 holds 26 to 50.
const QString kPlanningFileNames[2] = {CategoryFile::firstGridFileName(), CategoryFile::secondGridFileName()};

} // namespace

// The unassigned flags are read back from the two-decimal text, so they agree with the figure the
// sheet shows and not with the raw difference.
PlanningFigures PlanningFigures::of(const QString &allowanceText, const QString &assignedText)
{
    PlanningFigures figures;
    figures.allowance = allowanceText;
    figures.assigned = assignedText;
    figures.unassigned = formatAmount(BudgetFigures::unassigned(allowanceText, assignedText), AmountForm::TwoDecimals);
    const double allowance = parseAmount(allowanceText);
    figures.allowanceNegative = allowance < 0;
    figures.allowanceAboveZero = allowance > 0;
    figures.allowanceZero = allowance == 0;
    figures.unassignedNegative = parseAmount(figures.unassigned) < 0;
    figures.unassignedZero = parseAmount(figures.unassigned) == 0;
    figures.assignedAboveZero = parseAmount(assignedText) > 0;
    figures.assignedZero = parseAmount(assignedText) == 0;
    return figures;
}

// The grids are padded before any load, so name(), budgetText() and apply() always find rows 1 to
// 25.
PlanningModel::PlanningModel(const DataFolder &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_figures(PlanningFigures::of(QString(), QStringLiteral("0.00")))
{
    for (GridText::Rows &rows : m_rows)
        while (rows.size() < RowsPerGrid)
            rows.append({QString(), QString()});
}

// Out of range gives a null text; otherwise the row is at.row - 1, and value() gives an empty text
// for a missing cell.
QString PlanningModel::name(int category) const
{
    if (category < 1 || category > Categories)
        return QString();
    const BudgetFigures::GridRow at = BudgetFigures::gridRowOf(category);
    return m_rows[at.grid].value(at.row - 1).value(0);
}

QString PlanningModel::budgetText(int category) const
{
    if (category < 1 || category > Categories)
        return QString();
    const BudgetFigures::GridRow at = BudgetFigures::gridRowOf(category);
    return m_rows[at.grid].value(at.row - 1).value(1);
}

// Entry n - 1 is category n, giving 50 texts in category order, as the period initiation takes
// them.
QStringList PlanningModel::budgetTexts() const
{
    QStringList texts;
    for (int n = 1; n <= Categories; ++n)
        texts << budgetText(n);
    return texts;
}

// Only a budget above zero counts, so zero and negative budgets leave a category unused.
bool PlanningModel::inUse(int category) const
{
    return parseAmount(budgetText(category)) > 0;
}

// While Records are shown, the settings beside the loaded category files are used; otherwise the
// user's own entries.
SettingsFile PlanningModel::settings() const
{
    return m_records ? SettingsFile(m_directory) : SettingsFile::inEntries(m_folder);
}

// Every figure change passes through here, so all the flags are worked out again together before
// listeners are told.
void PlanningModel::setFigures(const QString &allowanceText, const QString &assignedText)
{
    m_figures = PlanningFigures::of(allowanceText, assignedText);
    emit figuresChanged();
}

PlanningModel::LoadOutcome PlanningModel::load(const QString &directory, bool records)
{
    LoadOutcome outcome;
    GridText::Rows loadedRows[2];
    for (int g = 0; g < 2; ++g) {
        const CategoryFile file(directory + QLatin1Char('/') + kPlanningFileNames[g]);
        StoreResult<GridText::Rows> loaded = file.loadCategoryRows(m_folder);
        if (!loaded.ok()) {
            // A missing file of saved Records ends the load before anything is assigned, so the
            // grids, directory and figures shown before stay as they were.
            if (records && loaded.error->kind == StoreError::Kind::Missing) {
                // Saved Records without their category file cannot be shown.
                outcome.notices << Notice{QStringLiteral("File not found"), false};
                outcome.recordsFileMissing = true;
                return outcome;
            }
            // Any other failure is shown as a warning, and the load goes on with whatever rows the
            // file gave.
            outcome.notices << Notice{loaded.error->message, true};
        }
        FileState &state = m_files[g];
        // The state from the previous load is kept so that a file still damaged is reported only
        // the first time it is found.
        const FileState before = state;
        state = FileState::Sound;
        // Files of saved Records always stay Sound: the model never writes them.
        if (!records) {
            // A file that is there but could not be read must not be saved over with an
            // empty grid; a damaged one is not shown, nor written back, as it reads.
            if (!loaded.ok() && loaded.error->kind == StoreError::Kind::Failed) {
                state = FileState::Unreadable;
            } else if (const QString why = file.damage(); !why.isEmpty()) {
                state = FileState::Damaged;
                loaded.value.clear();
                if (before != FileState::Damaged)
                    outcome.notices << Notice{damagedText(g, file.path(), why), true};
            }
        }
        for (const QStringList &cells : std::as_const(loaded.value))
            loadedRows[g].append(planningRow(cells));
        // A short file still gives every category its row.
        while (loadedRows[g].size() < RowsPerGrid)
            loadedRows[g].append({QString(), QString()});
    }
    // These are set only after both files are read, and before readPeriod(), because settings()
    // chooses its file by m_records and m_directory.
    m_directory = directory;
    m_records = records;
    m_rows[0] = loadedRows[0];
    m_rows[1] = loadedRows[1];
    const StoreResult<QString> allowance = SettingsFile(directory).readSetting(SettingRecord::allowance);
    readPeriod();
    emit categoriesChanged();
    // The assigned figure is summed grid by grid here, the loading order, while edits sum it row
    // by row.
    setFigures(RecordFile::withoutPadding(allowance.value),
               formatAmount(BudgetFigures::assignedByGrid(m_rows[0], m_rows[1]), AmountForm::TwoDecimals));
    return outcome;
}

// Always reads the user's own settings, even while Records are shown, and keeps the assigned
// figure as it stands.
void PlanningModel::loadAllowance()
{
    const SettingsFile entries = SettingsFile::inEntries(m_folder);
    setPeriod(BudgetPeriod::read(entries).value);
    setFigures(RecordFile::withoutPadding(entries.readSetting(SettingRecord::allowance).value), m_figures.assigned);
}

void PlanningModel::readPeriod()
{
    // A settings read that fails yields the default period, which is not running.
    setPeriod(BudgetPeriod::read(settings()).value);
}

void PlanningModel::setPeriod(const BudgetPeriod &period)
{
    // The signal is sent only when one of the three fields actually differs.
    if (period == m_period)
        return;
    m_period = period;
    emit periodChanged();
}

StoreFailure PlanningModel::importStatement(const ImportPlan &plan, const QString &statementName)
{
    // Records are refused first, before any history step or write begins.
    if (m_records)
        return StoreError{StoreError::Kind::Failed, QString(),
                          QStringLiteral("Saved Records are shown: a statement is imported into your own budget only.")};
    int items = 0;
    // The count of added items across all months goes into the history step's title.
    for (const ImportPlan::Month &month : plan.months)
        items += month.added;
    HistoryStep step(m_folder, StepTitle::import(statementName, items));
    if (StoreFailure error = StatementImport::store(m_folder, plan))
        return error;
    if (StoreFailure error = step.commit())
        return error;
    // The period is read again from the settings after the import is committed.
    readPeriod();
    return {};
}

QString PlanningModel::damagedText(int grid, const QString &path, const QString &why) const
{
    // For grid 1 this names categories 26 to 50.
    return QStringLiteral("The names and budgets of categories %1 to %2 start empty: their file %3 is damaged (%4). "
                          "It is written again from the names and budgets you enter there.")
        .arg(BudgetFigures::categoryOf(grid, 1))
        .arg(BudgetFigures::categoryOf(grid, RowsPerGrid))
        .arg(QDir::toNativeSeparators(path), why);
}

QString PlanningModel::tooLongText(int grid) const
{
    return QStringLiteral("This entry does not fit. The names and budgets of categories %1 to %2 can hold %3 "
                          "characters in all, and this entry would go beyond that. Please use a shorter name or "
                          "shorten another name in this column.")
        .arg(BudgetFigures::categoryOf(grid, 1))
        .arg(BudgetFigures::categoryOf(grid, RowsPerGrid))
        .arg(CategoryFile::Limit);
}

QString PlanningModel::unreadableText(int grid) const
{
    // The path named is the grid file in the user's entries folder.
    return QStringLiteral("The names and budgets of categories %1 to %2 cannot be changed: their file %3 "
                          "could not be read when it was loaded, and saving now would replace it.")
        .arg(BudgetFigures::categoryOf(grid, 1))
        .arg(BudgetFigures::categoryOf(grid, RowsPerGrid))
        .arg(QDir::toNativeSeparators(m_folder.entries(kPlanningFileNames[grid])));
}

// The settings are checked and the latest month is read when the edit begins; store() later uses
// both, so a period reset in between is handled by periodReset() clearing latestMonth.
PlanningModel::Edit PlanningModel::editOf(int category, int column) const
{
    Edit edit;
    edit.category = category;
    edit.column = column;
    const SettingsFile entries = SettingsFile::inEntries(m_folder);
    edit.settingsError = entries.checkPresent();
    // The settings as they stand now: a budget change starts from the month they hold.
    edit.latestMonth = BudgetPeriod::read(entries).value.latestMonth;
    if (column == 1)
        edit.oldBudget = budgetText(category);
    return edit;
}

void PlanningModel::beginEdit(int category, int column)
{
    // The edit stays open until the next beginEdit; confirmEdit may apply it more than once.
    m_edit = editOf(category, column);
}

PlanningModel::EditOutcome PlanningModel::confirmEdit(const QString &typed)
{
    // Without beginEdit there is no month or old budget to work from, so the entry is refused
    // outright.
    if (!m_edit)
        return {EditStatus::StoreRefused, QStringLiteral("No entry was begun."), {}, false, {}, {}};
    return apply(*m_edit, typed, QString());
}

PlanningModel::EditOutcome PlanningModel::confirmName(int category, const QString &name)
{
    // A name edit builds a fresh Edit on each call, so it reads the settings as they stand at that
    // moment.
    return apply(editOf(category, 0), name, QString());
}

PlanningModel::EditOutcome PlanningModel::confirmBudget(int category, const QString &typed, const QString &name)
{
    return apply(editOf(category, 1), typed, name);
}

PlanningModel::EditOutcome PlanningModel::confirmOfferedBudget(int category, const QString &typed, const QString &name)
{
    Edit edit = editOf(category, 1);
    // offered changes only the history step's title, to the use-as-budget one.
    edit.offered = true;
    return apply(edit, typed, name);
}

PlanningModel::EditOutcome PlanningModel::apply(const Edit &edit, const QString &typed, const QString &name)
{
    EditOutcome outcome;
    // A category out of range gets the same refusal as an edit while Records are shown.
    if (edit.category < 1 || edit.category > Categories || m_records) {
        outcome.status = EditStatus::StoreRefused;
        outcome.refusal = QStringLiteral("Saved Records are shown: they cannot be changed.");
        return outcome;
    }
    const BudgetFigures::GridRow at = BudgetFigures::gridRowOf(edit.category);
    // The edit works on a copy of the grid, so any refusal below leaves m_rows as it was.
    GridText::Rows rows = m_rows[at.grid];
    QStringList &row = rows[at.row - 1];
    int storedColumn = 0;
    bool changed = true;
    if (edit.column == 0) {
        // A name is stored exactly as typed, blanks included.
        row[0] = typed;
        outcome.cellText = typed;
    } else {
        const EntryRule::Entry entry = EntryRule::confirm(typed);
        if (!entry.taken()) {
            outcome.status = EditStatus::EntryRefused;
            outcome.refusal = entry.refusal;
            return outcome;
        }
        // Example: "-5" with no name sets storedColumn to 0 and changed to false, so nothing is
        // written and cellText keeps the old budget.
        const bool negative = entry.value < 0; // a negative budget leaves the cell as it is
        // A null name means no new name was given; an empty but non-null one still replaces the
        // name.
        if (!name.isNull())
            row[0] = name;
        if (!negative)
            row[1] = entry.text;
        outcome.cellText = row[1];
        storedColumn = negative ? 0 : 1;
        // A negative budget that comes with a new name is still written, but only as the category
        // file change (storedColumn 0).
        changed = !negative || !name.isNull();
    }

    // The category file keeps 600 characters; an entry that would not be kept whole is
    // refused while the user can still shorten it.
    if (!UserGridText::fits(rows)) {
        outcome.status = EditStatus::TooLong;
        outcome.refusal = tooLongText(at.grid);
        return outcome;
    }
    if (changed) {
        const QString refusal = store(edit, storedColumn, rows, &outcome.adjustedBalance);
        if (!refusal.isEmpty()) {
            outcome.status = EditStatus::StoreRefused;
            outcome.refusal = refusal;
            // A balance from a change that was not committed is not reported.
            outcome.adjustedBalance.clear();
            return outcome;
        }
    }
    // The grid is replaced only after the write and its history step have succeeded.
    m_rows[at.grid] = rows;
    emit categoryChanged(edit.category);
    if (edit.column == 1) {
        outcome.budgetAboveZero = parseAmount(outcome.cellText) > 0;
        // After an edit the assigned figure is summed row by row, in the same order BudgetOffer
        // uses for its own check.
        setFigures(m_figures.allowance,
                   formatAmount(BudgetFigures::assignedByRow(m_rows[0], m_rows[1]), AmountForm::TwoDecimals));
    }
    // Reported after any edit, a name edit included, whenever the unassigned figure is below zero.
    if (m_figures.unassignedNegative)
        outcome.overAssignment = overAssignmentText(m_figures.unassigned);
    return outcome;
}

QString PlanningModel::store(const Edit &edit, int column, const GridText::Rows &rows, QString *adjustedBalance)
{
    const BudgetFigures::GridRow at = BudgetFigures::gridRowOf(edit.category);
    FileState &file = m_files[at.grid];
    // A grid whose file could not be read refuses every write, so the unread file is never
    // replaced.
    if (file == FileState::Unreadable)
        return unreadableText(at.grid);
    const QString path = BudgetChange::categoryFilePath(m_folder, edit.category);
    const QString gridText = GridText::gridText(rows);
    // Month 0 means the category file only: this is taken for names, for negative budgets stored
    // as column 0, and for budgets before the period runs.
    const int month = column == 1 ? edit.latestMonth : 0;
    const QString categoryName = rows[at.row - 1].value(0);
    HistoryStep step(m_folder, column == 0        ? StepTitle::name(edit.category, categoryName)
                               : edit.offered ? StepTitle::useAsBudget(edit.category, categoryName)
                                              : StepTitle::budget(edit.category, categoryName));
    StoreFailure problem;
    if (column == 1 && edit.settingsError) {
        // The period's state is unknown when the settings are not there, so a budget change writes
        // nothing.
        problem = edit.settingsError; // whether the period runs is not known: no file is changed
    } else if (month == 0) {
        // A name, or a budget before the period is initiated (the initiation writes every month).
        problem = CategoryFile(path).saveCategoryText(gridText);
    } else {
        // The monthly budget file and the category file change together, so the two never
        // disagree whatever ends the program.
        const StoreResult<double> adjusted = BudgetChange::apply(m_folder, edit.category, rows[at.row - 1].value(1),
                                                                 edit.oldBudget, month, gridText);
        problem = adjusted.error;
        // The adjusted figure from BudgetChange::apply is shown in single-precision form.
        if (adjusted.ok())
            *adjustedBalance = formatAmount(adjusted.value, AmountForm::PlainSingle);
    }
    // The step is committed only when the writes succeeded, and a commit failure is reported like
    // a write failure.
    if (!problem)
        problem = step.commit();
    if (problem)
        return problem->message;
    // Any successful write marks the grid Sound, so a Damaged grid is saved again from then on.
    file = FileState::Sound; // a damaged file now holds what the user confirmed
    return QString();
}

StoreFailure PlanningModel::saveNames()
{
    if (m_records)
        return {}; // the names shown are the saved Records', not the user's
    // Both grid files are written inside one transaction and commit together.
    StoreTransaction names(m_folder); // both files as one change
    for (int g = 0; g < 2; ++g) {
        if (m_files[g] != FileState::Sound)
            continue; // the user was told at load; every edit there was stored or refused at once
        // The first grid that fails ends the save before commit, so neither grid's change is
        // committed.
        if (StoreFailure problem =
                CategoryFile(m_folder.entries(kPlanningFileNames[g])).saveCategoryText(GridText::gridText(m_rows[g])))
            return problem;
    }
    return names.commit();
}

PlanningModel::OpenOutcome PlanningModel::openCategory(int category)
{
    OpenOutcome outcome;
    if (category < 1 || category > Categories)
        return outcome;
    // The checks run in order: no budgets, then missing settings, then the over-assignment message
    // and the step. Example: an unassigned figure of -12.50 sets overAssignment and then gives
    // Incomplete, since it is not zero.
    if (m_figures.assignedZero) {
        outcome.refusal = {noBudgetsText(), false};
        return outcome;
    }
    // Settings that are gone (the data folder was removed or renamed) would read as a
    // period not yet begun: the store's word is given instead of an offer to begin one.
    if (!m_records)
        if (const StoreFailure missing = SettingsFile::inEntries(m_folder).checkPresent()) {
            outcome.refusal = {missing->message, true};
            return outcome;
        }
    if (m_figures.unassignedNegative)
        outcome.overAssignment = overAssignedText(m_figures.unassigned);
    // The period is read fresh here so that initiation is offered only while the settings show no
    // running period.
    readPeriod();
    if (!m_figures.unassignedZero)
        outcome.step = OpenStep::Incomplete;
    else if (!m_period.running() && !m_records)
        outcome.step = OpenStep::Initiate;
    else
        outcome.step = OpenStep::Open;
    return outcome;
}

int PlanningModel::startMonthOf(const QDate &today)
{
    // Month index 0 to 11, so a date in March gives 2.
    return today.month() - 1;
}

StoreFailure PlanningModel::initiatePeriod(const QDate &today)
{
    const int start = startMonthOf(today);
    HistoryStep step(m_folder, StepTitle::initiation(start));
    if (StoreFailure error = ExpensePeriod::initiate(m_folder, start, budgetTexts()))
        return error;
    if (StoreFailure error = step.commit())
        return error;
    // The period is set directly instead of read back: a start of 2 (March) gives latestMonth 3,
    // since latestMonth counts from 1.
    BudgetPeriod period;
    period.startMonth = start;
    period.latestMonth = start + 1;
    period.entriesMade = true;
    setPeriod(period);
    return {};
}

StoreFailure PlanningModel::newBudgetPeriod(bool keepRepeatingItems)
{
    HistoryStep step(m_folder, StepTitle::newPeriod());
    StoreResult<RepeatingItems> repeating = RepeatingItems::inEntries(m_folder);
    if (!repeating.ok())
        return repeating.error;
    // The repeating items are written only when there are any, and under their own title, before
    // the period files are reset.
    if (!repeating.value.isEmpty()) {
        repeating.value.newPeriod(keepRepeatingItems);
        if (StoreFailure problem = repeating.value.save(m_folder, StepTitle::newPeriod()))
            return problem;
    }
    if (StoreFailure problem = PeriodFiles::resetPeriodFiles(m_folder))
        return problem;
    if (StoreFailure problem = step.commit())
        return problem;
    // The model forgets the period only after the whole change is committed.
    periodReset();
    return {};
}

bool PlanningModel::hasRepeatingItems() const
{
    const StoreResult<RepeatingItems> repeating = RepeatingItems::inEntries(m_folder);
    // A failed read counts as having repeating items.
    return !repeating.ok() || !repeating.value.isEmpty();
}

void PlanningModel::periodReset()
{
    if (m_edit)
        m_edit->latestMonth = 0; // an edit still open changes no month any more
    setPeriod(BudgetPeriod());
}

PlanningModel::ClearOutcome PlanningModel::clearAll()
{
    ClearOutcome outcome;
    // The emptied budgets and the new period's files are written as one change, so a
    // crash cannot leave budgets in one file and a running period in another. With a
    // negative allowance the emptied budgets are saved and the period stays.
    QString texts[2];
    // An Unreadable grid gets an empty text, and PeriodFiles::clearAll receives it as such.
    for (int g = 0; g < 2; ++g)
        if (m_files[g] != FileState::Unreadable)
            texts[g] = GridText::gridText(BudgetFigures::withoutBudgets(m_rows[g]));
    // This is the allowance less nothing: an allowance of -10.00 gives -10, so the period is kept
    // and only the budgets are emptied.
    const bool overAssigned = BudgetFigures::unassigned(m_figures.allowance, QStringLiteral("0.00")) < 0;
    HistoryStep step(m_folder, StepTitle::clearAll());
    outcome.failure = PeriodFiles::clearAll(m_folder, texts[0], texts[1], !overAssigned);
    if (!outcome.failure)
        outcome.failure = step.commit();
    if (outcome.failure)
        return outcome;
    if (!overAssigned)
        periodReset();
    // The in-memory budgets of both grids are emptied, Unreadable ones included, and the names are
    // kept.
    for (GridText::Rows &rows : m_rows)
        rows = BudgetFigures::withoutBudgets(rows);
    emit categoriesChanged();
    setFigures(m_figures.allowance, QStringLiteral("0.00"));
    if (overAssigned)
        outcome.overAssignment = overAssignmentText(m_figures.unassigned);
    return outcome;
}

QString PlanningModel::incomeTotalText(const GridText::Rows &incomeRows)
{
    return formatAmount(BudgetFigures::incomeTotal(incomeRows), AmountForm::TwoDecimals);
}

StoreFailure PlanningModel::closeIncome(const GridText::Rows &incomeRows, bool totalShown)
{
    // When no total is shown, the allowance set below is an empty text.
    const QString total = totalShown ? incomeTotalText(incomeRows) : QString();
    HistoryStep step(m_folder, StepTitle::income());
    if (StoreFailure problem = IncomeFiles::saveIncome(m_folder, GridText::gridText(incomeRows), total))
        return problem;
    if (StoreFailure problem = step.commit())
        return problem;
    // The income total becomes the allowance figure only after the income files are committed.
    setFigures(total, m_figures.assigned);
    return {};
}

QString PlanningModel::noBudgetsText()
{
    return QStringLiteral("You must assign Monthly Budgets before Expense entries can be made!");
}

QString PlanningModel::incompleteText()
{
    return QStringLiteral("Your budget assignments are not complete! Please assign and adjust your budgets, until the "
                          "Unassigned Budget reads zero.");
}

QString PlanningModel::initiationQuestion(const QDate &today)
{
    // The month named is the one initiatePeriod() would start from on the same date.
    return QStringLiteral("You are about to initiate Quorvale for the period of ")
           + MonthNames::fullName(startMonthOf(today))
           + QStringLiteral(" through the end of the year! Do you want to proceed?\n\r");
}

QString PlanningModel::initiationFailedText(const StoreError &error)
{
    return QStringLiteral("The budget period could not be initiated.\n") + error.message;
}

QString PlanningModel::newPeriodQuestion()
{
    return QStringLiteral("You are about to erase all Expense entries to date. Your Monthly Budget entries stay "
                          "intact. If you want to erase them also, click the Clear All button. Do you want to "
                          "proceed?");
}

QString PlanningModel::clearAllQuestion()
{
    return QStringLiteral("All expense entries, and Monthly Budget entries will be erased. Do you want to proceed?");
}

QString PlanningModel::overAssignmentText(const QString &unassignedText)
{
    // The amount is the absolute value of the unassigned figure, so a negative figure reads as a
    // positive excess; apply(), clearAll() and BudgetOffer use this message.
    return QStringLiteral("The assigned budgets exeed the Allowance! Please reduce budget by $")
           + BudgetFigures::overAssignment(parseAmount(unassignedText))
           + QStringLiteral(", or increase your Monthly Income by that amount.");
}

QString PlanningModel::overAssignedText(const QString &unassignedText)
{
    // openCategory() uses this message, which names the same excess twice.
    const QString x = BudgetFigures::overAssignment(parseAmount(unassignedText));
    return QStringLiteral("The assigned budgets exeed the Allowance! You must either, reduce assigned budgets by $") + x
           + QStringLiteral(" ,or increase your income by $") + x + QStringLiteral(".");
}
