/*
 * Turns a statement file's bytes into text and makes payee names fit the data files. decode tries
 * a UTF-8 byte-order mark, then strict UTF-8 over all the bytes, and falls back to Windows-1252;
 * encodingName labels the result for display.
 */
#include "core/import/StatementText.h"

#include "core/store/Cp1252.h"

#include <QStringDecoder>

namespace StatementText {

Decoded decode(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return {QString::fromUtf8(bytes.mid(bom.size())), Encoding::Utf8Bom};
    // One invalid UTF-8 sequence anywhere sets hasError, which sends the whole file to
    // Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {text, Encoding::Utf8};
    return {Cp1252::decode(bytes), Encoding::Windows1252};
}

QString encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf8Bom:
        return QStringLiteral("UTF-8 with BOM");
    case Encoding::Windows1252:
        break;
    }
    return QStringLiteral("Windows-1252");
}

QString cleanPayee(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // C0 controls, DEL and the C1 range 0x80 to 0x9F become blanks, which simplified() later
        // merges and trims.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            out += QLatin1Char(' ');
        else if (c.isSurrogate() || !Cp1252::canEncode(c))
            out += c.isLowSurrogate() ? QString() : QStringLiteral("?");
        else
            out += c;
    }
    return out.simplified();
}

} // namespace StatementText
