/*
 * Converts between Windows-1252 bytes and Unicode text. Bytes below 0x80 and from 0xA0 up map to
 * the code point of the same number, and bytes 0x80 to 0x9F go through the kHigh table. Encoding
 * searches that table in reverse, and canEncode uses the same lookup to tell whether a character
 * has a byte at all.
 */
#include "core/store/Cp1252.h"

#include <array>

namespace {
// Unicode code points of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(QChar c)
{
    const char16_t u = c.unicode();
    // Outside 0x80 to 0x9F the code page matches Latin-1, so U+00E9 gives byte 0xE9.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    // The value -1 means the character has no byte: encode writes '?' for it and canEncode reports
    // false.
    return -1;
}
} // namespace

namespace Cp1252 {

QString decode(const QByteArray &bytes)
{
    // Each byte gives exactly one QChar, so the result has the input's length and every
    // uninitialized slot is written by the loop.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *to++ = b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = byteFor(c);
        out.append(static_cast<char>(b < 0 ? '?' : b));
    }
    return out;
}

bool canEncode(QChar c)
{
    return byteFor(c) >= 0;
}

bool canEncode(const QString &text)
{
    for (QChar c : text)
        if (!canEncode(c))
            return false;
    return true;
}

} // namespace Cp1252
