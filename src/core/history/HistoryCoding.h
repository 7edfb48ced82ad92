#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The little-endian numbers and counted byte strings the history file is made of.
namespace HistoryCoding {

void putNumber(QByteArray &out, quint64 value);
void putBytes(QByteArray &out, const QByteArray &bytes); // its size, then the bytes
void putText(QByteArray &out, const QString &text);      // as UTF-8 bytes

// Reads what the put functions wrote, refusing anything that runs past the end.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes, qsizetype from = 0, qsizetype to = -1);

    bool number(quint64 *value);
    // A number no larger than `limit`.
    bool number(qint64 *value, qint64 limit);
    bool bytes(QByteArray *value);
    bool text(QString *value);
    bool atEnd() const { return m_at == m_end; }
    qsizetype position() const { return m_at; }

private:
    const QByteArray *m_bytes;
    qsizetype m_at;
    qsizetype m_end;
};

// A 64-bit checksum of the bytes (FNV-1a), as the journal uses.
quint64 checksum(const char *data, qsizetype size);

} // namespace HistoryCoding
