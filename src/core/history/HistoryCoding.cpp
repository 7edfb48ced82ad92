/*
 * Writes and reads the history's fixed 8-byte little-endian numbers and size-prefixed byte
 * strings, and hashes bytes for entry checksums.
 */
#include "core/history/HistoryCoding.h"

#include <QtEndian>

namespace HistoryCoding {

void putNumber(QByteArray &out, quint64 value)
{
    char buffer[8];
    qToLittleEndian(value, buffer);
    out.append(buffer, 8);
}

void putBytes(QByteArray &out, const QByteArray &bytes)
{
    putNumber(out, quint64(bytes.size()));
    out += bytes;
}

void putText(QByteArray &out, const QString &text)
{
    putBytes(out, text.toUtf8());
}

// A negative `to` reads to the end of `bytes`, which must outlive the reader because only its
// address is kept.
Reader::Reader(const QByteArray &bytes, qsizetype from, qsizetype to)
    : m_bytes(&bytes), m_at(from), m_end(to < 0 ? bytes.size() : to)
{
}

bool Reader::number(quint64 *value)
{
    if (m_end - m_at < 8)
        return false;
    *value = qFromLittleEndian<quint64>(m_bytes->constData() + m_at);
    m_at += 8;
    return true;
}

bool Reader::number(qint64 *value, qint64 limit)
{
    quint64 read = 0;
    // A number over the limit is refused after its 8 bytes were already consumed.
    if (!number(&read) || read > quint64(limit))
        return false;
    *value = qint64(read);
    return true;
}

bool Reader::bytes(QByteArray *value)
{
    qint64 size = 0;
    // The size cannot exceed what remains, so mid() never reads past the reader's end.
    if (!number(&size, m_end - m_at))
        return false;
    *value = m_bytes->mid(m_at, size);
    m_at += size;
    return true;
}

bool Reader::text(QString *value)
{
    QByteArray utf8;
    if (!bytes(&utf8))
        return false;
    *value = QString::fromUtf8(utf8);
    return true;
}

quint64 checksum(const char *data, qsizetype size)
{
    // The 64-bit FNV-1a offset basis and prime.
    quint64 hash = 14695981039346656037ULL;
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= quint8(data[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace HistoryCoding
