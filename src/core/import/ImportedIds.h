#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

// The ids of every transaction imported so far (TransactionId), kept in
// Entries/imported.dat one to a line, sorted, each line ended by CR LF.
class ImportedIds
{
public:
    static QString fileName() { return QStringLiteral("imported.dat"); }

    // Why the bytes of imported.dat are damaged ("line 3 is no transaction's id"); empty
    // when every line is an id as bytes() writes it.
    static QString damage(const QByteArray &bytes);
    // The ids of bytes that are not damaged.
    static ImportedIds fromBytes(const QByteArray &bytes);

    bool contains(const QString &id) const { return m_ids.contains(id); }
    void add(const QString &id) { m_ids.insert(id); }
    int size() const { return int(m_ids.size()); }

    QByteArray bytes() const;

private:
    QSet<QString> m_ids;
};
