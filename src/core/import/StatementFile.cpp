/*
 * Picks a statement file's kind from its name's ending, loads its bytes, and hands them to the
 * OFX, QIF or CSV reader. statementBytes is the shared first step for read and readTable: it
 * refuses a file above SizeLimit before reading it, then puts a message for an unreadable, blank
 * or zero-byte-holding file into the caller's error text. read and readTable each test that text
 * before any parsing.
 */
#include "core/import/StatementFile.h"

#include "core/import/OfxReader.h"
#include "core/import/QifReader.h"
#include "core/store/FileBytes.h"

#include <QFileInfo>

namespace {

// The file's bytes, or why they cannot be had (naming the file) in `error`.
QByteArray statementBytes(const QString &path, QString *error)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The size comes from the file's metadata, so an oversized file is never loaded; the message
    // shows whole MB rounded down, e.g. a 20.5 MB file shows as 20 MB against the limit of 16.
    if (info.size() > StatementFile::SizeLimit) {
        *error = QStringLiteral("%1 is %2 MB, too large for a statement; the import reads files of up to %3 MB.")
                     .arg(name)
                     .arg(info.size() / (1024 * 1024))
                     .arg(StatementFile::SizeLimit / (1024 * 1024));
        return {};
    }
    const StoreResult<QByteArray> bytes = FileBytes::readFile(path);
    if (!bytes.ok()) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(name, bytes.error->message);
        return {};
    }
    // The bytes are returned even when an error is set here; callers decide by the error text, not
    // by the bytes.
    if (bytes.value.trimmed().isEmpty())
        *error = QStringLiteral("%1 is empty.").arg(name);
    else if (bytes.value.contains('\0'))
        *error = QStringLiteral("%1 is not text in UTF-8 or Windows-1252: it holds zero bytes, as UTF-16 text and "
                                "binary files do.")
                     .arg(name);
    return bytes.value;
}

} // namespace

namespace StatementFile {

Kind kind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ofx") || suffix == QLatin1String("qfx"))
        return Kind::Ofx;
    if (suffix == QLatin1String("qif"))
        return Kind::Qif;
    if (suffix == QLatin1String("csv"))
        return Kind::Csv;
    return Kind::Unknown;
}

QString dialogFilter()
{
    return QStringLiteral("Statements (*.ofx *.qfx *.qif *.csv)");
}

Statement read(const QString &path, std::optional<StatementDate::DayOrder> order)
{
    Statement out;
    const QString name = QFileInfo(path).fileName();
    // CSV is turned away here too: it goes through readTable and the mapping step instead.
    if (kind(path) != Kind::Ofx && kind(path) != Kind::Qif) {
        out.error = QStringLiteral("%1 is no OFX, QFX or QIF statement.").arg(name);
        return out;
    }
    const QByteArray bytes = statementBytes(path, &out.error);
    if (!out.ok())
        return out;
    // Only the QIF reader gets the day order; with no order given, the file's own dates settle it.
    return kind(path) == Kind::Ofx ? OfxReader::read(bytes, path, name) : QifReader::read(bytes, name, order);
}

CsvTable readTable(const QString &path)
{
    CsvTable table;
    const QByteArray bytes = statementBytes(path, &table.error);
    // When statementBytes set an error, the empty table carrying that error is returned without
    // parsing.
    return table.error.isEmpty() ? CsvTable::read(bytes, QFileInfo(path).fileName()) : table;
}

} // namespace StatementFile
