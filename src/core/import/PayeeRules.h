#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// The category the user gave each payee, kept in Entries/payees.dat as Windows-1252
// lines "<category> TAB <payee>". Payees match without regard to case.
class PayeeRules
{
public:
    static QString fileName() { return QStringLiteral("payees.dat"); }

    // The rules in the folder; a missing file holds none, lines that are no rule are
    // passed over.
    static StoreResult<PayeeRules> load(const DataFolder &folder);

    // The category (1..50) for the payee, or 0.
    int categoryFor(const QString &payee) const;
    void assign(const QString &payee, int category);

    QByteArray bytes() const;

private:
    struct Rule
    {
        QString payee;
        int category = 0;
    };
    QMap<QString, Rule> m_rules; // by payee in lower case
};
