/*
 * Builds the summary table of one month from the monthly budget file, and stores that month's
 * ratio in the settings file for the performance graph. The table is either the figures to date
 * through month k, or month k alone. accumulated fills one cell per category and the totals, then
 * judge sets the verdict, percent and ratio from those totals. monthOnly takes an accumulated view
 * already shown and subtracts month k - 1's to-date figures from it. Figures pass through their
 * text forms and are parsed back before being summed, so the totals add what the cells show.
 * showAccumulated runs accumulated and then storeRatio, writing the ratio only when the view was
 * computed.
 */
#include "core/summary/SummaryComputation.h"

#include "core/expenses/MonthNames.h"
#include "core/store/Amount.h"
#include "core/store/Cp1252.h"
#include "core/store/DataFolder.h"
#include "core/store/FileBytes.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "core/summary/BudgetTable.h"

#include <cmath>

namespace {

StoreError monthOutOfRange(const QString &path, int k)
{
    // The error names the file being worked on, together with the month that is out of range.
    return StoreError::failed(path, QStringLiteral("there is no month %1 in the budget period.").arg(k));
}

// A value shown in a cell through the "0" form, read back.
double whole(const QString &field)
{
    // Rounds the way a cell shows a figure, so that subtracting matches the accumulated cells:
    // "12.5" becomes "13" and reads back as 13.
    return parseAmount(SummaryComputation::wholeForm(parseAmount(field)));
}

BudgetTable::Missing tableMissing(SummaryComputation::MissingFile missing)
{
    // This maps onto BudgetTable's own two cases, which mean the same thing.
    return missing == SummaryComputation::MissingFile::ReadsBlank ? BudgetTable::Missing::ReadsBlank
                                                                  : BudgetTable::Missing::IsAnError;
}

QString plainSingle(float value)
{
    return formatAmount(value, AmountForm::PlainSingle);
}

QString plainDouble(double value)
{
    return formatAmount(value, AmountForm::PlainDouble);
}

QString blankSigned(float value)
{
    return formatAmount(value, AmountForm::BlankSignedSingle);
}

} // namespace

QString SummaryComputation::wholeForm(double value)
{
    // 2.5 gives "3" and -2.5 gives "-3".
    double rounded = std::round(value); // half away from zero
    // -0.4 rounds to -0, and setting it to 0 keeps a minus sign out of the text.
    if (rounded == 0)
        rounded = 0; // no "-0"
    if (!std::isfinite(rounded))
        return formatAmount(rounded, AmountForm::PlainDouble);
    return QString::number(rounded, 'f', 0);
}

QString SummaryComputation::percentForm(double value)
{
    // A fraction of 0.246 is shown as 24.6 in two-decimal form, followed by "%".
    return formatAmount(value * 100, AmountForm::TwoDecimals) + QLatin1Char('%');
}

QString SummaryComputation::monthLine(int k)
{
    return QLatin1Char(' ') + MonthNames::fullName(k - 1) + QLatin1Char(':');
}

QByteArray SummaryComputation::dotPicture(const DataFolder &folder)
{
    // The read's error is dropped; only the value of the result is returned.
    return FileBytes::readFile(folder.system(QStringLiteral("dot.bmp"))).value;
}

QString SummaryComputation::notComputedText(int k, const StoreError &error)
{
    return QStringLiteral("The summary of %1 could not be computed.\n").arg(MonthNames::fullName(k - 1)) + error.message;
}

QString SummaryComputation::notStoredText(int k, const StoreError &error)
{
    return QStringLiteral("The performance of %1 could not be stored for the graph.\n").arg(MonthNames::fullName(k - 1))
           + error.message;
}

QString SummaryComputation::accumulatedCaption(int k)
{
    if (k == 1)
        return QStringLiteral("Budget for January");
    return QStringLiteral("Accumulative budget through ") + MonthNames::fullName(k - 1);
}

QString SummaryComputation::monthOnlyCaption(int k)
{
    return QStringLiteral("Budget in ") + MonthNames::fullName(k - 1);
}

QString SummaryComputation::monthOnlyButton(int k)
{
    // January and months outside 1..12 get no button. Month-only views need a month before them,
    // and monthOnly accepts only 2..12.
    if (k <= 1 || k > 12)
        return QString();
    return MonthNames::fullName(k - 1) + QStringLiteral(" only");
}

StoreResult<SummaryView> SummaryComputation::accumulated(const MonthlyBudgetFile &budgets, int k,
                                                         const SheetBudget &sheetBudget, MissingFile missing)
{
    // k must lie in 1..12 before the table is read.
    if (k < 1 || k > 12)
        return {{}, monthOutOfRange(budgets.path(), k)};
    const StoreResult<BudgetTable> table = BudgetTable::read(budgets, tableMissing(missing));
    if (!table.ok())
        return {{}, table.error};
    SummaryView view;
    view.kind = SummaryView::Kind::Accumulated;
    view.month = k;
    view.cells.resize(SummaryView::Categories);

    float totalBudget = 0;
    float totalSpent = 0;
    float totalBalance = 0;
    for (int c = 1; c <= SummaryView::Categories; ++c) {
        SummaryCell &cell = view.cells[c - 1];
        const BudgetRecord record = table.value.record(c, k);
        // The spent figure is rounded to whole units for the cell and parsed back before being
        // summed.
        cell.spent = wholeForm(parseAmount(record.spentToDate));
        const float spent = float(parseAmount(cell.spent));
        totalSpent += spent;
        if (k < 12) {
            cell.balance = wholeForm(parseAmount(record.balanceToDate));
            const float balance = float(parseAmount(cell.balance));
            cell.dot = balance < 0;
            // Before December the budget is not read: it is derived as balance plus spending to
            // date.
            cell.budget = plainSingle(balance + spent);
            totalBalance += balance;
        } else {
            // December: November's budget to date and the month's budget as planned.
            const BudgetRecord november = table.value.record(c, 11);
            // November's budget to date is rebuilt as its balance plus its spending. The sheet's
            // month budget is then added to it, and a missing sheet callback adds nothing.
            const float toNovember = float(parseAmount(november.balanceToDate)) + float(parseAmount(november.spentToDate));
            const QString monthBudget = sheetBudget ? sheetBudget(c) : QString();
            cell.budget = plainSingle(toNovember + float(parseAmount(monthBudget)));
            const float budget = float(parseAmount(cell.budget));
            // In December the balance is derived, as the budget less the whole-rounded spending,
            // the other way round from earlier months.
            cell.balance = wholeForm(double(budget) - double(spent));
            cell.dot = parseAmount(cell.balance) < 0;
            totalBudget += budget;
        }
    }
    // Before December the budget total comes from the shown balance and spent totals. In December
    // the balance total comes from the budget and spent totals.
    if (k < 12) {
        view.balanceTotal = blankSigned(totalBalance);
        view.spentTotal = blankSigned(totalSpent);
        view.budgetTotal = plainDouble(parseAmount(view.balanceTotal) + parseAmount(view.spentTotal));
    } else {
        view.budgetTotal = blankSigned(totalBudget);
        view.spentTotal = blankSigned(totalSpent);
        view.balanceTotal = plainDouble(parseAmount(view.budgetTotal) - parseAmount(view.spentTotal));
    }
    judge(view);
    return {view, {}};
}

void SummaryComputation::judge(SummaryView &view)
{
    const double budget = parseAmount(view.budgetTotal);
    const double balance = parseAmount(view.balanceTotal);
    view.balanceRed = balance < 0;
    view.percent.clear();
    view.run.clear();
    view.verdictRed = false;
    // A zero budget shows "0" as the percent. With a negative balance and no budget, the run stays
    // empty and the verdict is not red.
    if (budget == 0)
        view.percent = QStringLiteral("0");
    if (balance < 0 && budget > 0) {
        // A budget of 1000 with a balance of -246 gives percentForm(0.246), "Overrun" and a red
        // verdict. Its ratio becomes -0.246 in three-decimal form.
        view.percent = percentForm(-balance / budget);
        view.run = QStringLiteral("Overrun");
        view.verdictRed = true;
    }
    if (balance > 0 && budget > 0) {
        view.percent = percentForm(balance / budget);
        view.run = QStringLiteral("Underrun");
    }
    // A zero balance reads "Perfect!" whatever the budget, but it gets a percent only when the
    // budget is above 0.
    if (balance == 0) {
        view.run = QStringLiteral("Perfect!");
        if (budget > 0)
            view.percent = percentForm(0); // the budget holds exactly: "0.00%"
    }
    if (budget > 0 && std::fabs(balance / budget) > 100)
        view.percent = QStringLiteral(">100%");
    // The verdict is shown only with a positive budget. Otherwise the ratio stored for the graph
    // is "0", which draws no printed bar.
    view.revealVerdict = budget > 0;
    view.ratio = budget > 0 ? formatAmount(balance / budget, AmountForm::ThreeDecimals) : QStringLiteral("0");
}

StoreResult<SummaryView> SummaryComputation::monthOnly(const MonthlyBudgetFile &budgets, const SummaryView &shown,
                                                      MissingFile missing)
{
    const int k = shown.month;
    // The month before must exist, so k runs from 2 to 12, taken from the view being shown.
    if (k < 2 || k > 12)
        return {{}, monthOutOfRange(budgets.path(), k)};
    const StoreResult<BudgetTable> table = BudgetTable::read(budgets, tableMissing(missing));
    if (!table.ok())
        return {{}, table.error};
    SummaryView view;
    view.kind = SummaryView::Kind::MonthOnly;
    view.month = k;
    view.cells.resize(SummaryView::Categories);

    float totalSpent = 0;
    float totalBalance = 0;
    for (int c = 1; c <= SummaryView::Categories; ++c) {
        const BudgetRecord before = table.value.record(c, k - 1);
        // QVector::value gives a default cell when the shown view has fewer cells than categories.
        const SummaryCell &was = shown.cells.value(c - 1);
        SummaryCell &cell = view.cells[c - 1];
        // Month k - 1's to-date figures are rounded as its cells would show them before being
        // subtracted. A shown balance of "150" less a previous "99.6" (rounded to 100) gives 50.
        const float balance = float(parseAmount(was.balance) - whole(before.balanceToDate));
        const float spent = float(parseAmount(was.spent) - whole(before.spentToDate));
        cell.balance = plainSingle(balance);
        cell.spent = plainSingle(spent);
        cell.dot = balance < 0;
        cell.budget = plainSingle(spent + balance);
        // The totals add the formatted cell texts, not the raw floats.
        totalBalance += float(parseAmount(cell.balance));
        totalSpent += float(parseAmount(cell.spent));
    }
    view.balanceTotal = plainSingle(totalBalance);
    view.spentTotal = plainSingle(totalSpent);
    view.budgetTotal = plainDouble(parseAmount(view.balanceTotal) + parseAmount(view.spentTotal));
    // judge is not called here, so percent, run, verdict and ratio keep their default values.
    view.balanceRed = parseAmount(view.balanceTotal) < 0;
    // The month alone has no verdict and no ratio.
    return {view, {}};
}

StoreFailure SummaryComputation::storeRatio(const SettingsFile &settings, int k, const QString &ratio)
{
    // Month k goes to record monthRatio + k - 1, the record GraphBar::readRatios reads for month
    // k.
    if (k < 1 || k > 12)
        return monthOutOfRange(settings.path(), k);
    return settings.writeSetting(SettingRecord::monthRatio + k - 1, ratio);
}

SummaryComputation::Outcome SummaryComputation::showAccumulated(const QString &directory, int k,
                                                                const SheetBudget &sheetBudget, MissingFile missing)
{
    Outcome outcome;
    outcome.view = accumulated(MonthlyBudgetFile(directory), k, sheetBudget, missing);
    // When the view fails, no ratio is written and stored keeps its default. The view error and
    // the store failure are reported separately in the outcome.
    if (outcome.view.ok())
        outcome.stored = storeRatio(SettingsFile(directory), k, outcome.view.value.ratio);
    return outcome;
}
