// Any bytes as Entries/imported.dat: the damage check, and the ids of bytes it finds
// sound, written back and read again.
#include "core/import/ImportedIds.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (!ImportedIds::damage(bytes).isEmpty())
        return 0;
    const ImportedIds ids = ImportedIds::fromBytes(bytes);
    const QByteArray written = ids.bytes();
    // What the program writes is sound, and reads back as itself.
    if (!ImportedIds::damage(written).isEmpty() || ImportedIds::fromBytes(written).bytes() != written)
        std::abort();
    // Every id of the file is kept: sound bytes hold one per CR LF.
    if (ids.size() > bytes.count("\r\n") || (ids.size() == 0) != bytes.isEmpty())
        std::abort();
    return 0;
}
