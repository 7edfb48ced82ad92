#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// The ids of every transaction imported so far (TransactionId), kept in
// Entries/imported.dat one to a line, in order.
class ImportedIds
{
public:
    static QString fileName() { return QStringLiteral("imported.dat"); }

    // The ids in the folder; a missing file holds none.
    static StoreResult<ImportedIds> load(const DataFolder &folder);

    bool contains(const QString &id) const { return m_ids.contains(id); }
    void add(const QString &id) { m_ids.insert(id); }
    int size() const { return int(m_ids.size()); }

    QByteArray bytes() const;

private:
    QSet<QString> m_ids;
};
