#pragma once

#include "core/import/ImportedIds.h"
#include "core/import/PayeeRules.h"
#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QDate>
#include <QHash>
#include <QStringList>

// What an import works from, read from the data folder once: the month open for
// entries, the categories, the payee rules, the ids imported before, which category's
// expense items already hold which name, and the items of the open month.
struct ImportContext
{
    // An expense item of the open month: as itemKey gives its text, and its amount.
    struct HeldItem
    {
        QString key;
        qint64 cents = 0;
        int category = 0;
        bool repeating = false; // entered there as a repeating item of its category
    };

    static constexpr int Categories = 50;
    static constexpr int ItemLimit = 25; // characters of an expense item

    int latestMonth = 0; // 1 = January .. 12; 0: no period running
    int year = 0;        // the year of the latest month
    QStringList names;   // names[c - 1]: category c's name, "" when unnamed
    QStringList budgets; // budgets[c - 1]: its budget text on the budget sheet
    PayeeRules rules;
    ImportedIds imported;
    bool idsKnown = true; // false: imported.dat could not be read, `imported` holds none
    QStringList notes;    // why imported.dat or payees.dat could not be used, for the user
    QHash<QString, int> itemCategories; // an expense item (lower case) -> the category that holds it most
    QList<HeldItem> monthItems;         // the open month's items with an amount, in category order

    // The period's latest month is of this year unless it lies after today's month:
    // then the period began last year. A damaged imported.dat or payees.dat is copied
    // aside (dated `today`) and read as none, with a note; the import writes it again.
    static StoreResult<ImportContext> load(const DataFolder &folder, const QDate &today);

    // A category that can take items: named, with a budget above 0 (as its button).
    bool canTake(int category) const;
    QString name(int category) const { return names.value(category - 1).trimmed(); }

    // The payee as an expense item: cut to the sheet's 25 characters.
    static QString itemText(const QString &payee);
    // What tells a payee and an expense item alike: the item text in lower case.
    static QString itemKey(const QString &text);

    // Whether the transaction falls in the month open for entries.
    bool inOpenMonth(const QDate &date) const;

    // The category for a payee: the user's rule, otherwise the category whose items
    // hold the payee's name, otherwise 0; only a category that can take items.
    int suggestedCategory(const QString &payee) const;
};
