#pragma once

#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A file of fixed-length records, numbered from 1, each made of fixed-width text
// fields laid end to end (Windows-1252, no header, no separator). A field is written
// left-aligned, padded with blanks and cut to its width.
class RecordFile
{
public:
    RecordFile(QString path, QList<int> fieldWidths);
    RecordFile(QString path, int recordLength); // one field filling the record

    const QString &path() const { return m_path; }
    int recordLength() const { return m_recordLength; }

    // The whole record n, padding included. A record beyond the end of the file
    // reads as blanks. A missing file is created empty (when its folder allows it)
    // and reads as blanks.
    StoreResult<QString> read(int n) const;
    // Record n cut into its fields.
    StoreResult<QStringList> readFields(int n) const;

    // Writes record n; missing fields are written blank. Writing beyond the end
    // extends the file, filling any gap with blank records.
    StoreFailure write(int n, const QStringList &fields) const;
    // Writes records first, first + 1, ... by replacing the whole file (see
    // FileBytes::replaceFile): the old file stays whole until the new one is complete.
    StoreFailure writeRange(int first, const QList<QStringList> &records) const;

    // The file's bytes with records first, first + 1, ... laid over them.
    QByteArray withRecords(QByteArray file, int first, const QList<QStringList> &records) const;

    // Replaces the whole file with these records, numbered from 1.
    StoreFailure replaceAll(const QList<QStringList> &records) const;

    // Fields laid out at this file's widths: one record's text, exactly recordLength long.
    QString layout(const QStringList &fields) const;

    // A field as it was given, without the blanks that pad it on the right.
    static QString withoutPadding(QString field);

private:
    QByteArray encode(const QList<QStringList> &records) const;

    QString m_path;
    QList<int> m_fieldWidths;
    int m_recordLength = 0;
};
