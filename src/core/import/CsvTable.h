#pragma once

#include "core/import/StatementText.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The rows of a bank's CSV file, with its separator and character set found from the
// bytes. Fields may be quoted ("a ""b"", c"); a quoted field may span lines.
struct CsvTable
{
    QList<QStringList> rows;
    QList<int> lines;  // the line each row starts on (1 = first line)
    QChar separator = QLatin1Char(',');
    StatementText::Encoding encoding = StatementText::Encoding::Utf8;
    QString error;     // why the file is no table (naming the file and line); empty when it is

    // UTF-8 with or without BOM, or Windows-1252; the separator is the one of comma,
    // semicolon and TAB that splits the first rows into the same number of fields, and
    // the most of them.
    static CsvTable read(const QByteArray &bytes, const QString &fileName);

    // The rows of `text` split at `separator`; `error` names the line of a quote that
    // is not closed.
    static CsvTable split(const QString &text, QChar separator, const QString &fileName);

    // "comma", "semicolon", "TAB".
    static QString separatorName(QChar separator);

    int columnCount() const;
};
