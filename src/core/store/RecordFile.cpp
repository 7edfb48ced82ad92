/*
 * Reads and writes fixed-length records at offset (n - 1) times the record length, converting
 * through Windows-1252. A read takes one record's byte range. A write reads the whole file, lays
 * the new records over it with withRecords and replaces the file in one step, while replaceAll
 * drops the old content. layout makes every record exactly recordLength characters long.
 */
#include "core/store/RecordFile.h"

#include "core/store/Cp1252.h"
#include "core/store/FileBytes.h"

#include <numeric>

namespace {

QString recordRangeError(int n)
{
    return QStringLiteral("record %1 does not exist.").arg(n);
}

} // namespace

RecordFile::RecordFile(QString path, QList<int> fieldWidths)
    : m_path(std::move(path))
    , m_fieldWidths(std::move(fieldWidths))
    , m_recordLength(std::accumulate(m_fieldWidths.cbegin(), m_fieldWidths.cend(), 0))
{
}

RecordFile::RecordFile(QString path, int recordLength)
    : RecordFile(std::move(path), QList<int>{recordLength})
{
}

StoreResult<QString> RecordFile::read(int n) const
{
    if (n < 1)
        return {{}, StoreError::failed(m_path, recordRangeError(n))};
    const StoreResult<QByteArray> bytes =
        FileBytes::readRange(m_path, qint64(n - 1) * m_recordLength, m_recordLength);
    if (!bytes.ok()) {
        if (bytes.error->kind != StoreError::Kind::Missing)
            return {{}, bytes.error};
        // A record file opened for reading comes into being empty; where its folder
        // cannot take it, the missing file still reads as empty.
        FileBytes::replaceFile(m_path, QByteArray());
    }
    // leftJustified fills a short or empty read up to recordLength, which is how a record past the
    // end reads as blanks.
    return {Cp1252::decode(bytes.value).leftJustified(m_recordLength, QLatin1Char(' ')), {}};
}

StoreResult<QStringList> RecordFile::readFields(int n) const
{
    const StoreResult<QString> record = read(n);
    if (!record.ok())
        return {{}, record.error};
    QStringList fields;
    int start = 0;
    for (int width : m_fieldWidths) {
        fields << record.value.mid(start, width);
        start += width;
    }
    return {fields, {}};
}

StoreFailure RecordFile::write(int n, const QStringList &fields) const
{
    return writeRange(n, {fields});
}

StoreFailure RecordFile::writeRange(int first, const QList<QStringList> &records) const
{
    if (first < 1)
        return StoreError::failed(m_path, recordRangeError(first));
    // The file is replaced whole, never written in place: a write cut off half-way
    // leaves the old file, not a mix of old and new records.
    StoreResult<QByteArray> file = FileBytes::readFile(m_path);
    // A missing file counts as empty, so the first write creates it.
    if (!file.ok() && file.error->kind != StoreError::Kind::Missing)
        return file.error;
    return FileBytes::replaceFile(m_path, withRecords(file.value, first, records));
}

QByteArray RecordFile::withRecords(QByteArray file, int first, const QList<QStringList> &records) const
{
    const QByteArray bytes = encode(records);
    const qint64 offset = qint64(first - 1) * m_recordLength;
    // Example: with 30-character records, a 45-byte file and first 3, the offset is 60, so 15
    // blanks are appended.
    if (file.size() < offset)
        file.append(QByteArray(offset - file.size(), ' ')); // blank records up to the first one written
    // The replaced span stops at the end of the file, so records that run past it extend the file.
    file.replace(offset, qMin<qint64>(bytes.size(), file.size() - offset), bytes);
    return file;
}

StoreFailure RecordFile::replaceAll(const QList<QStringList> &records) const
{
    return FileBytes::replaceFile(m_path, encode(records));
}

QByteArray RecordFile::encode(const QList<QStringList> &records) const
{
    QByteArray bytes;
    bytes.reserve(records.size() * m_recordLength);
    for (const QStringList &fields : records)
        bytes += Cp1252::encode(layout(fields));
    return bytes;
}

QString RecordFile::layout(const QStringList &fields) const
{
    QString text;
    text.reserve(m_recordLength);
    for (int i = 0; i < m_fieldWidths.size(); ++i) {
        const int width = m_fieldWidths[i];
        const QString field = i < fields.size() ? fields[i] : QString();
        // Fields beyond the widths are ignored, and a field longer than its width is cut.
        text += field.left(width).leftJustified(width, QLatin1Char(' '));
    }
    return text;
}

QString RecordFile::withoutPadding(QString field)
{
    // Only trailing blanks go: "  ab  " gives "  ab", and an all-blank field gives an empty text.
    while (field.endsWith(QLatin1Char(' ')))
        field.chop(1);
    return field;
}
