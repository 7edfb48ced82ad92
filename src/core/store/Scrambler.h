#pragma once

#include <QString>

// The character scrambler of the category, income and month expense texts.
// Eighteen pairs each join a printable ASCII character with a Windows-1252 character
// of the upper half; scrambling and unscrambling both swap the two members of every
// pair, so any text, also one holding the upper-half characters, comes back exactly.
// TAB, CR, LF and the blank are in no pair.
namespace Scrambler {

constexpr int PairCount = 18;

// The plain and code members of the pairs, entry j of one matching entry j of the other.
const QString &plainChars();
const QString &codeChars();

// The first `limit` characters of the text, each passed through the pairs.
QString scrambleText(const QString &text, int limit);
QString unscrambleText(const QString &text, int limit);

} // namespace Scrambler
