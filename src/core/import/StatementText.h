#pragma once

#include <QByteArray>
#include <QString>

// The text of a statement file: its character set found from the bytes, and payee
// names made fit for an expense sheet.
namespace StatementText {

enum class Encoding { Utf8, Utf8Bom, Windows1252 };

struct Decoded
{
    QString text;
    Encoding encoding = Encoding::Utf8;
};

// UTF-8 when the bytes start with its byte-order mark or are valid UTF-8 throughout,
// Windows-1252 otherwise (every byte is a character there).
Decoded decode(const QByteArray &bytes);

// The encoding's name as the import shows it: "UTF-8", "UTF-8 with BOM", "Windows-1252".
QString encodingName(Encoding encoding);

// One line of text the data files can hold: control characters become blanks, runs
// of blanks one blank, no blanks at either end, and characters Windows-1252 has no
// byte for become '?'.
QString cleanPayee(const QString &text);

} // namespace StatementText
