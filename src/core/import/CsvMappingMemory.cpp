/*
 * Remembers one CSV mapping per header in a system file of CRLF-ended lines, each holding a SHA-1
 * key of the header and the mapping's text, newest first. recall() reads the first line carrying
 * the key; remember() puts the new line first, drops the old line of that key and keeps at most
 * 200 lines.
 */
#include "core/import/CsvMappingMemory.h"

#include "core/store/FileBytes.h"

#include <QCryptographicHash>

namespace {

constexpr int kCsvMemoryLines = 200; // the oldest mapping goes beyond this

QString csvHeaderKey(const QStringList &header)
{
    // Fields are trimmed, so spaces around names do not change the key, and joined by 0x1F so
    // field boundaries count.
    QStringList fields;
    for (const QString &field : header)
        fields << field.trimmed();
    return QString::fromLatin1(
        QCryptographicHash::hash(fields.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha1).toHex());
}

QStringList csvMemoryLines(const DataFolder &folder)
{
    const StoreResult<QByteArray> bytes = FileBytes::readFile(folder.system(CsvMappingMemory::fileName()));
    // An unreadable file reads as empty: recall finds nothing and remember writes only the new
    // line.
    if (!bytes.ok())
        return {};
    QStringList lines = QString::fromLatin1(bytes.value).split(QStringLiteral("\r\n"));
    // Drops the empty text after the final CRLF.
    lines.removeAll(QString());
    return lines;
}

} // namespace

namespace CsvMappingMemory {

QString fileName()
{
    return QStringLiteral("csvmaps.dat");
}

std::optional<CsvMapping> recall(const DataFolder &folder, const QStringList &header)
{
    const QString key = csvHeaderKey(header) + QLatin1Char(' ');
    for (const QString &line : csvMemoryLines(folder))
        if (line.startsWith(key))
            return CsvMapping::fromText(line.mid(key.size()));
    return std::nullopt;
}

StoreFailure remember(const DataFolder &folder, const QStringList &header, const CsvMapping &mapping)
{
    const QString key = csvHeaderKey(header) + QLatin1Char(' ');
    QStringList lines{key + mapping.toText()};
    for (const QString &line : csvMemoryLines(folder))
        if (!line.startsWith(key) && lines.size() < kCsvMemoryLines)
            lines << line;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return FileBytes::replaceFile(folder.system(fileName()), bytes);
}

} // namespace CsvMappingMemory
