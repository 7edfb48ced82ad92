// The scrambler: any text comes back exactly through scramble and unscramble, and only
// the first `limit` characters are passed through the pairs.
#include "core/store/Cp1252.h"
#include "core/store/Scrambler.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int limit = (data[0] << 8 | data[1]) % 5000;
    const QString text = Cp1252::decode(QByteArray(reinterpret_cast<const char *>(data + 2), int(size - 2)));
    const QString scrambled = Scrambler::scrambleText(text, limit);
    if (Scrambler::unscrambleText(scrambled, limit) != text.left(limit))
        std::abort();
    if (Cp1252::decode(Cp1252::encode(scrambled)) != scrambled)
        std::abort(); // what is scrambled must survive the file's encoding
    return 0;
}
