#include "core/expenses/ExpenseSheetModel.h"

#include "core/expenses/MonthNames.h"
#include "core/store/Amount.h"
#include "core/planning/EntryRule.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"

namespace {

const double kSheetDemonstrationAmount = 14.25;

QString sheetModelTooLongText()
{
    return QStringLiteral("This entry does not fit: the expense items of one category in one month "
                          "can hold at most %1 characters in all. Please shorten this or other items.")
        .arg(MonthExpenseFiles::RecordLength);
}

} // namespace

ExpenseSheetModel::ExpenseSheetModel(DataFolder folder) : m_folder(std::move(folder))
{
}

QString ExpenseSheetModel::open(int category, int monthIndex, int latestMonth, const QString &currentBudget,
                                const QString &recordsDirectory)
{
    m_recordsDirectory = recordsDirectory;
    m_currentBudget = currentBudget;
    m_latest = latestMonth;
    m_demonstration = false;
    m_hint = false;

    const bool records = !recordsDirectory.isEmpty();
    const MonthExpenseFiles months = records ? MonthExpenseFiles(m_folder, recordsDirectory) : MonthExpenseFiles(m_folder);
    const MonthlyBudgetFile budgets = records ? MonthlyBudgetFile(recordsDirectory) : MonthlyBudgetFile::inEntries(m_folder);
    const StoreResult<ExpenseMonth> month =
        ExpenseMonth::read(months, budgets, category, monthIndex, monthIndex >= latestMonth - 1, currentBudget);
    m_read = month.ok();
    QString message;
    if (m_read) {
        m_month = month.value;
    } else {
        m_month = ExpenseMonth();
        m_month.category = category;
        m_month.monthIndex = monthIndex;
        m_month.rows = GridText::Rows(ExpenseMonth::SummedRows, QStringList{QString(), QString()});
        message = QStringLiteral("The expenses of %1 could not be read.\n%2")
                      .arg(MonthNames::fullName(monthIndex), month.error->message);
    }
    m_rows = m_month.rows;
    m_figures = m_month.figures(ExpenseMonth::amounts(m_rows));
    m_expenditureShown = true;
    return message;
}

void ExpenseSheetModel::openDemonstration()
{
    m_recordsDirectory.clear();
    m_currentBudget.clear();
    m_latest = 0;
    m_month = ExpenseMonth();
    m_month.monthIndex = 2;
    m_month.assigned = 200;
    m_rows = GridText::Rows(ExpenseMonth::SummedRows, QStringList{QString(), QString()});
    m_figures = ExpenseMonth::Figures();
    m_figures.total = 203;
    m_figures.balance = 203;
    m_read = true;
    m_demonstration = true;
    m_expenditureShown = false;
    m_hint = false;
}

QString ExpenseSheetModel::cellText(int row, int col) const
{
    return row >= 1 && row <= m_rows.size() ? m_rows.at(row - 1).value(col) : QString();
}

bool ExpenseSheetModel::takesEntries() const
{
    return m_read && m_recordsDirectory.isEmpty();
}

QString ExpenseSheetModel::expenditureText() const
{
    return m_expenditureShown ? formatAmount(m_figures.expenditure, AmountForm::TwoDecimals) : QString();
}

QString ExpenseSheetModel::assignedText() const
{
    return formatAmount(m_month.assigned, AmountForm::PointTwoDecimals);
}

QString ExpenseSheetModel::totalText() const
{
    return formatAmount(m_figures.total, AmountForm::TwoDecimals);
}

QString ExpenseSheetModel::balanceText() const
{
    return formatAmount(m_figures.balance, AmountForm::TwoDecimals);
}

bool ExpenseSheetModel::totalNegative() const
{
    return m_figures.total < 0;
}

bool ExpenseSheetModel::balanceNegative() const
{
    return m_figures.balance < 0;
}

QString ExpenseSheetModel::entryHint()
{
    return QStringLiteral("Click here for entry");
}

void ExpenseSheetModel::placeEntryHint()
{
    if (m_rows.isEmpty())
        return;
    m_rows[0] = QStringList{entryHint(), m_rows[0].value(1)};
    m_hint = true;
}

void ExpenseSheetModel::clearEntryHint()
{
    if (!m_rows.isEmpty())
        m_rows[0] = QStringList{QString(), m_rows[0].value(1)};
    m_hint = false;
}

ExpenseSheetModel::Cell ExpenseSheetModel::confirmItem(int row, const QString &typed)
{
    Cell cell;
    cell.text = typed;
    if (!ExpenseMonth::fitsWith(m_rows, row, 0, typed)) {
        cell.refusal = sheetModelTooLongText();
        return cell;
    }
    if (row >= 1 && row <= m_rows.size())
        m_rows[row - 1] = QStringList{typed, m_rows[row - 1].value(1)};
    return cell;
}

ExpenseSheetModel::Cell ExpenseSheetModel::confirmAmount(int row, const QString &typed)
{
    const EntryRule::Entry entry = EntryRule::confirm(typed);
    Cell cell;
    cell.text = entry.text;
    cell.refusal = entry.refusal;
    if (!cell.taken())
        return cell;
    if (!ExpenseMonth::fitsWith(m_rows, row, 1, entry.text)) {
        cell.refusal = sheetModelTooLongText();
        return cell;
    }
    if (row >= 1 && row <= m_rows.size())
        m_rows[row - 1] = QStringList{m_rows[row - 1].value(0), entry.text};
    showFigures();
    return cell;
}

ExpenseSheetModel::Cell ExpenseSheetModel::demonstrateAmount(int row)
{
    Cell cell;
    cell.text = formatAmount(kSheetDemonstrationAmount, AmountForm::TwoDecimals);
    if (row >= 1 && row <= m_rows.size())
        m_rows[row - 1] = QStringList{m_rows[row - 1].value(0), cell.text};
    m_figures.expenditure = kSheetDemonstrationAmount;
    m_figures.balance = m_figures.total - kSheetDemonstrationAmount;
    m_expenditureShown = true;
    return cell;
}

bool ExpenseSheetModel::takesAmountKey(const QString &typedSoFar)
{
    return !(parseAmount(typedSoFar) > ExpenseMonth::AmountLimit);
}

void ExpenseSheetModel::showFigures()
{
    const ExpenseMonth::Figures figures = m_month.figures(ExpenseMonth::amounts(m_rows));
    m_figures.expenditure = figures.expenditure;
    m_figures.balance = figures.balance;
    m_expenditureShown = true;
}

bool ExpenseSheetModel::storable() const
{
    return takesEntries() && !m_demonstration && m_month.category >= 1
           && m_month.category <= MonthlyBudgetFile::Categories && m_month.monthIndex == m_latest - 1;
}

ExpensePeriod::StoredMonth ExpenseSheetModel::storedMonth() const
{
    GridText::Rows items = m_rows;
    if (m_hint && !items.isEmpty() && items[0].value(0) == entryHint())
        items[0] = QStringList{QString(), items[0].value(1)};
    return m_month.stored(items);
}

QString ExpenseSheetModel::store() const
{
    if (!storable())
        return QString();
    if (const StoreFailure error = ExpensePeriod::saveMonth(m_folder, storedMonth()))
        return QStringLiteral("The expenses of %1 could not be stored.\n%2")
            .arg(MonthNames::fullName(m_month.monthIndex), error->message);
    return QString();
}

QString ExpenseSheetModel::nextQuestion(int latestMonth)
{
    return QStringLiteral("If you make an expense entry now, further entries in ") + MonthNames::fullName(latestMonth - 1)
           + QStringLiteral(" will be denied! Do you want to proceed?\n\r");
}

QString ExpenseSheetModel::nextTitle(int latestMonth)
{
    return QStringLiteral("Month of ") + MonthNames::shortName(latestMonth) + QStringLiteral(" Initiation");
}

ExpenseSheetModel::NextMonth ExpenseSheetModel::openNextMonth()
{
    NextMonth next;
    const int latest = m_latest;
    if (const StoreFailure error = ExpensePeriod::openNextMonth(m_folder, latest)) {
        next.message = error->message;
        return next;
    }
    next.opened = true;
    next.message = open(m_month.category, latest, latest + 1, m_currentBudget);
    return next;
}
