/*
 * Reads and writes CR LF line files as Windows-1252 through FileBytes and cuts text into lines.
 * readLines chains readWholeText and splitLines, and splitStoredText adds the same trailing CR LF
 * that writeLineFile writes.
 */
#include "core/store/LineFile.h"

#include "core/store/Cp1252.h"
#include "core/store/FileBytes.h"

namespace LineFile {

StoreResult<QString> readWholeText(const QString &path)
{
    const StoreResult<QByteArray> bytes = FileBytes::readFile(path);
    if (!bytes.ok())
        return {{}, bytes.error};
    return {Cp1252::decode(bytes.value), {}};
}

StoreFailure writeLineFile(const QString &path, const QString &text)
{
    return FileBytes::replaceFile(path, Cp1252::encode(text) + "\r\n");
}

StoreResult<QStringList> readLines(const QString &path)
{
    const StoreResult<QString> text = readWholeText(path);
    if (!text.ok())
        return {{}, text.error};
    return {splitLines(text.value), {}};
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != QLatin1Char('\r'))
            continue;
        lines << text.mid(start, i - start);
        // Example: "a\r\nb" gives "a" and "b"; "a\r\r" gives "a" and an empty line, since only an
        // LF right after the CR is skipped.
        if (i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last break becomes one more line; no text there adds nothing.
    if (start < size)
        lines << text.mid(start);
    return lines;
}

QStringList splitStoredText(const QString &text)
{
    return splitLines(text + QStringLiteral("\r\n"));
}

StoreResult<QStringList> splitIntoLines(const DataFolder &, const QString &text)
{
    return {splitStoredText(text), {}};
}

} // namespace LineFile
