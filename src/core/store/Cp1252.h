#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Windows-1252, the byte encoding of every data file. The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same number, so every byte survives a round trip.
namespace Cp1252 {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text); // characters outside the code page become '?'
bool canEncode(QChar c);
bool canEncode(const QString &text);
} // namespace Cp1252
