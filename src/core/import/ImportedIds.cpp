#include "core/import/ImportedIds.h"

#include "core/store/FileBytes.h"

#include <algorithm>

StoreResult<ImportedIds> ImportedIds::load(const DataFolder &folder)
{
    ImportedIds ids;
    const StoreResult<QByteArray> bytes = FileBytes::readFile(folder.entries(fileName()));
    if (!bytes.ok())
        return {ids, bytes.error->kind == StoreError::Kind::Missing ? StoreFailure() : bytes.error};
    for (const QByteArray &line : bytes.value.split('\n')) {
        const QByteArray id = line.trimmed();
        if (!id.isEmpty())
            ids.m_ids.insert(QString::fromLatin1(id));
    }
    return {ids, {}};
}

QByteArray ImportedIds::bytes() const
{
    QStringList sorted(m_ids.cbegin(), m_ids.cend());
    std::sort(sorted.begin(), sorted.end());
    QByteArray out;
    for (const QString &id : sorted)
        out += id.toLatin1() + "\r\n";
    return out;
}
