/*
 * Reads, checks and writes the ids imported before. damage decides whether the file may be used,
 * fromBytes loads it, and bytes writes the ids back sorted, one per CRLF line.
 */
#include "core/import/ImportedIds.h"

#include "core/import/ImportFiles.h"
#include "core/store/DamagedFiles.h"

#include <algorithm>

namespace {

// 40 hexadecimal digits in lower case, as TransactionId makes them.
bool isTransactionId(QByteArrayView line)
{
    return line.size() == 40 && std::all_of(line.begin(), line.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

QString ImportedIds::damage(const QByteArray &bytes)
{
    if (QString size = ImportFiles::sizeDamage(bytes.size()); !size.isEmpty())
        return size;
    if (QString lines = DamagedFiles::lineFileDamage(bytes); !lines.isEmpty())
        return lines;
    int number = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = bytes.indexOf("\r\n", at);
        ++number;
        // Lines are numbered from 1; an empty file has no lines and is sound.
        if (!isTransactionId(QByteArrayView(bytes).sliced(at, end - at)))
            return QStringLiteral("line %1 is no transaction's id").arg(number);
        at = end + 2;
    }
    return {};
}

ImportedIds ImportedIds::fromBytes(const QByteArray &bytes)
{
    ImportedIds ids;
    // Loading splits at LF and trims, so a CR is dropped and blank lines are skipped.
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray id = line.trimmed();
        if (!id.isEmpty())
            ids.m_ids.insert(QString::fromLatin1(id));
    }
    return ids;
}

QByteArray ImportedIds::bytes() const
{
    QStringList sorted(m_ids.cbegin(), m_ids.cend());
    std::sort(sorted.begin(), sorted.end());
    QByteArray out;
    // Each line takes 40 digits plus CRLF.
    out.reserve(sorted.size() * 42);
    for (const QString &id : sorted)
        out += id.toLatin1() + "\r\n";
    return out;
}
