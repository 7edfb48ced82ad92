#include "core/store/RecordFile.h"

#include "core/store/Cp1252.h"
#include "core/store/FileBytes.h"

#include <QFile>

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
    QFile file(m_path);
    if (!file.exists()) {
        // A record file opened for reading comes into being empty; where its folder
        // cannot take it, the missing file still reads as empty.
        if (file.open(QIODevice::WriteOnly))
            file.close();
        return {QString(m_recordLength, QLatin1Char(' ')), {}};
    }
    if (!file.open(QIODevice::ReadOnly))
        return {{}, StoreError::failed(m_path, file.errorString())};
    const qint64 offset = qint64(n - 1) * m_recordLength;
    QByteArray bytes;
    if (offset < file.size()) {
        if (!file.seek(offset))
            return {{}, StoreError::failed(m_path, file.errorString())};
        bytes = file.read(m_recordLength);
        if (file.error() != QFileDevice::NoError)
            return {{}, StoreError::failed(m_path, file.errorString())};
    }
    return {Cp1252::decode(bytes).leftJustified(m_recordLength, QLatin1Char(' ')), {}};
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
    QByteArray bytes = encode(records);

    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite))
        return StoreError::failed(m_path, file.errorString());
    const qint64 offset = qint64(first - 1) * m_recordLength;
    const qint64 size = file.size();
    if (size < offset) {
        // Records between the old end and the first one written are blank.
        bytes.prepend(QByteArray(offset - size, ' '));
        if (!file.seek(size))
            return StoreError::failed(m_path, file.errorString());
    } else if (!file.seek(offset)) {
        return StoreError::failed(m_path, file.errorString());
    }
    if (file.write(bytes) != bytes.size() || !file.flush())
        return StoreError::failed(m_path, file.errorString());
    return {};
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
        text += field.left(width).leftJustified(width, QLatin1Char(' '));
    }
    return text;
}

QString RecordFile::withoutPadding(QString field)
{
    while (field.endsWith(QLatin1Char(' ')))
        field.chop(1);
    return field;
}
