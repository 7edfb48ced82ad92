// Any bytes as a QIF file.
#include "core/import/QifReader.h"

#include "StatementCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // Reads straight from memory with no scratch file, then puts the result through the shared
    // statement checks.
    checkStatement(QifReader::read(bytes, QStringLiteral("fuzz.qif")));
    return 0;
}
