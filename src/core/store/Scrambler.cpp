#include "core/store/Scrambler.h"

#include <array>

namespace {

// Each character of the lower 256 mapped to its partner, or to itself.
const std::array<char16_t, 256> &swapTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = char16_t(c);
        for (int j = 0; j < Scrambler::PairCount; ++j) {
            const char16_t plain = Scrambler::plainChars()[j].unicode();
            const char16_t code = Scrambler::codeChars()[j].unicode();
            t[plain] = code;
            t[code] = plain;
        }
        return t;
    }();
    return table;
}

QString swapPairs(const QString &text, int limit)
{
    QString out = text.left(limit);
    const auto &table = swapTable();
    for (QChar &c : out)
        if (c.unicode() < 256)
            c = QChar(table[c.unicode()]);
    return out;
}

} // namespace

namespace Scrambler {

// Pair j joins plain character j with code character j.
const QString &plainChars()
{
    static const QString chars = QStringLiteral("aeiounrstlm01234.,");
    return chars;
}

// Upper-half characters that Windows-1252 defines at the same code as Unicode.
const QString &codeChars()
{
    static const QString chars = QString::fromUtf16(u"\u00A4\u00A6\u00A7\u00A8\u00A9\u00AA"
                                                    u"\u00AB\u00AC\u00AE\u00AF\u00B0\u00B1"
                                                    u"\u00B2\u00B3\u00B4\u00B5\u00B6\u00B7");
    return chars;
}

QString scrambleText(const QString &text, int limit)
{
    return swapPairs(text, limit);
}

QString unscrambleText(const QString &text, int limit)
{
    return swapPairs(text, limit);
}

} // namespace Scrambler
