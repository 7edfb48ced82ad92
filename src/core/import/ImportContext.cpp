#include "core/import/ImportContext.h"

#include "core/planning/BudgetPeriod.h"
#include "core/store/Amount.h"
#include "core/store/CategoryFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/SettingsFile.h"

StoreResult<ImportContext> ImportContext::load(const DataFolder &folder, const QDate &today)
{
    ImportContext context;
    const SettingsFile settings = SettingsFile::inEntries(folder);
    const StoreResult<BudgetPeriod> period = BudgetPeriod::read(settings);
    if (!period.ok())
        return {{}, period.error};
    context.latestMonth = period.value.latestMonth;
    context.year = today.year() - (context.latestMonth > today.month() ? 1 : 0);

    for (int grid = 0; grid < 2; ++grid) {
        const CategoryFile file(folder.entries(grid == 0 ? CategoryFile::firstGridFileName()
                                                         : CategoryFile::secondGridFileName()));
        const StoreResult<GridText::Rows> rows = file.loadCategoryRows(folder);
        if (!rows.ok())
            return {{}, rows.error};
        for (int row = 1; row <= CategoryFile::BudgetRows; ++row) {
            const QStringList cells = rows.value.value(row - 1);
            context.names << cells.value(0);
            context.budgets << cells.value(1);
        }
    }

    const StoreResult<PayeeRules> rules = PayeeRules::load(folder);
    if (!rules.ok())
        return {{}, rules.error};
    context.rules = rules.value;
    const StoreResult<ImportedIds> imported = ImportedIds::load(folder);
    if (!imported.ok())
        return {{}, imported.error};
    context.imported = imported.value;

    if (context.latestMonth > 0) {
        const int first = qMin(period.value.startMonth, context.latestMonth - 1);
        const MonthExpenseFiles months(folder);
        QHash<QString, QList<int>> counts; // item -> how often each category holds it
        for (int m = first; m < context.latestMonth; ++m)
            for (int c = 1; c <= Categories; ++c) {
                if (!context.canTake(c))
                    continue;
                const StoreResult<GridText::Rows> rows = months.readMonthRecord(m, c);
                if (!rows.ok())
                    return {{}, rows.error};
                for (const QStringList &row : rows.value) {
                    const QString item = row.value(0).trimmed().toLower();
                    if (item.isEmpty())
                        continue;
                    QList<int> &perCategory = counts[item];
                    perCategory.resize(Categories + 1);
                    ++perCategory[c];
                }
            }
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            const QList<int> &perCategory = it.value();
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
    return payee.left(ItemLimit).trimmed();
}

int ImportContext::suggestedCategory(const QString &payee) const
{
    const int ruled = rules.categoryFor(payee);
    if (canTake(ruled))
        return ruled;
    const int held = itemCategories.value(itemText(payee).trimmed().toLower());
    return canTake(held) ? held : 0;
}
