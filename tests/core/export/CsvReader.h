#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A small RFC 4180 reader for the tests: records of fields, quoted fields with doubled
// quotes and line breaks inside, records ended by CR LF (or LF). An apostrophe before
// =, +, -, @, TAB or CR at a field's start, which keeps a spreadsheet from running the
// text, is dropped as a spreadsheet drops it. Written apart from the program's writer
// so a fault in one is not mirrored by the other.
namespace CsvReader {

inline QString withoutTextMark(const QString &field)
{
    const bool marked = field.size() > 1 && field.at(0) == QLatin1Char('\'')
                        && QStringLiteral("=+-@\t\r").contains(field.at(1));
    return marked ? field.mid(1) : field;
}

inline QVector<QStringList> read(const QString &text)
{
    QVector<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == QLatin1Char(',')) {
            fields << withoutTextMark(field);
            field.clear();
            fieldStarted = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            fields << withoutTextMark(field);
            records << fields;
            fields.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (fieldStarted || !fields.isEmpty()) {
        fields << withoutTextMark(field);
        records << fields;
    }
    return records;
}

} // namespace CsvReader
