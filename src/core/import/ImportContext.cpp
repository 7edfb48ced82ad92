/*
 * Builds the ImportContext in one pass over the data folder. The budget period fixes the open
 * month and its year, and the two category grids give names and budget texts. The import's own
 * files give payee rules and known ids. The period's month records give each item's most usual
 * category and the open month's items with amounts. An error in the period, the grids or a month
 * record aborts the load, while an unusable rules or ids file only adds a note.
 */
#include "core/import/ImportContext.h"

#include "core/expenses/RepeatingItems.h"
#include "core/import/ImportFiles.h"
#include "core/planning/BudgetPeriod.h"
#include "core/store/Amount.h"
#include "core/store/CategoryFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/SettingsFile.h"

#include <cmath>

StoreResult<ImportContext> ImportContext::load(const DataFolder &folder, const QDate &today)
{
    ImportContext context;
    const SettingsFile settings = SettingsFile::inEntries(folder);
    const StoreResult<BudgetPeriod> period = BudgetPeriod::read(settings);
    if (!period.ok())
        return {{}, period.error};
    context.latestMonth = period.value.latestMonth;
    // A latest month after today's month lies in last year: with latestMonth 12 and today in March
    // of year Y, year is Y - 1.
    context.year = today.year() - (context.latestMonth > today.month() ? 1 : 0);

    for (int grid = 0; grid < 2; ++grid) {
        const CategoryFile file(folder.entries(grid == 0 ? CategoryFile::firstGridFileName()
                                                         : CategoryFile::secondGridFileName()));
        const StoreResult<GridText::Rows> rows = file.loadCategoryRows(folder);
        if (!rows.ok())
            return {{}, rows.error};
        // The second grid's categories are numbered after the first's. A missing row gives an
        // empty name and budget, keeping names[c - 1] aligned.
        for (int row = 1; row <= CategoryFile::BudgetRows; ++row) {
            const QStringList cells = rows.value.value(row - 1);
            context.names << cells.value(0);
            context.budgets << cells.value(1);
        }
    }

    const std::optional<QByteArray> rules = ImportFiles::soundBytes(
        folder, PayeeRules::fileName(), &PayeeRules::damage,
        QStringLiteral("The payees' categories start empty; the file is written again from the categories of what "
                       "you import."),
        today, &context.notes);
    context.rules = PayeeRules::fromBytes(rules.value_or(QByteArray()));
    const std::optional<QByteArray> imported = ImportFiles::soundBytes(
        folder, ImportedIds::fileName(), &ImportedIds::damage,
        QStringLiteral("The review cannot tell which transactions were imported before, so it ticks none that could "
                       "have been; the file is written again from what you import."),
        today, &context.notes);
    // A missing file reads as empty bytes, so the ids count as known but none are held. Only an
    // unreadable or damaged file clears idsKnown.
    context.idsKnown = imported.has_value();
    context.imported = ImportedIds::fromBytes(imported.value_or(QByteArray()));

    if (context.latestMonth > 0) {
        // m is 0-based, with latestMonth - 1 being the open month. Capping the start there means
        // that month is always read.
        const int first = qMin(period.value.startMonth, context.latestMonth - 1);
        const MonthExpenseFiles months(folder);
        // A list that cannot be read marks no item as repeating: its items are then
        // recognised as items the month holds, which leaves them unticked all the same.
        const RepeatingItems repeating = RepeatingItems::inEntries(folder).value;
        QHash<QString, QList<int>> counts; // item -> how often each category holds it
        for (int m = first; m < context.latestMonth; ++m)
            for (int c = 1; c <= Categories; ++c) {
                // Categories that cannot take items add no held items and no counts.
                if (!context.canTake(c))
                    continue;
                const StoreResult<GridText::Rows> rows = months.readMonthRecord(m, c);
                if (!rows.ok())
                    return {{}, rows.error};
                for (const QStringList &row : rows.value) {
                    const QString item = row.value(0).trimmed().toLower();
                    if (item.isEmpty())
                        continue;
                    const double amount = parseAmount(row.value(1));
                    // Only the open month gives held items. Amounts that are not finite or reach
                    // 1e10 are skipped, keeping the cent conversion in range. Example: 12.5 gives
                    // 1250 cents.
                    if (m == context.latestMonth - 1 && std::isfinite(amount) && std::fabs(amount) < 1e10) {
                        const qint64 cents = std::llround(amount * 100.0);
                        context.monthItems << HeldItem{itemKey(item), cents, c,
                                                       repeating.enteredIn(c, {row}, row.value(0), cents)};
                    }
                    QList<int> &perCategory = counts[item];
                    // Slot 0 stays unused, so the index is the category number.
                    perCategory.resize(Categories + 1);
                    ++perCategory[c];
                }
            }
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const QList<int> &perCategory = it.value();
            // max_element takes the first highest count, so a tie goes to the lower category. Slot
            // 0 is always 0, so the result is a real category.
            const auto most = std::max_element(perCategory.cbegin(), perCategory.cend());
            context.itemCategories.insert(it.key(), int(most - perCategory.cbegin()));
        }
    }
    return {context, {}};
}

bool ImportContext::canTake(int category) const
{
    return category >= 1 && category <= Categories && !name(category).isEmpty()
           && parseAmount(budgets.value(category - 1)) > 0;
}

QString ImportContext::itemText(const QString &payee)
{
    // Cuts before trimming, so leading blanks use up part of the 25 characters.
    return payee.left(ItemLimit).trimmed();
}

QString ImportContext::itemKey(const QString &text)
{
    return itemText(text).toLower();
}

bool ImportContext::inOpenMonth(const QDate &date) const
{
    return latestMonth != 0 && date.year() == year && date.month() == latestMonth;
}

int ImportContext::suggestedCategory(const QString &payee) const
{
    // A rule naming a category that can no longer take items falls through. An unknown payee looks
    // up 0, which canTake refuses.
    const int ruled = rules.categoryFor(payee);
    if (canTake(ruled))
        return ruled;
    const int held = itemCategories.value(itemKey(payee));
    return canTake(held) ? held : 0;
}
