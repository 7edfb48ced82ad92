// libFuzzer entry for the help texts' RTF reader: every input must be read to its end
// without a crash, a sanitizer report, a hang or output out of proportion to the input.
#include "core/help/RtfReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const RtfReader::Document doc = RtfReader::read(input);
    if (doc.plainText.size() > input.size() + 1 || doc.html.size() > 200 + 250 * qsizetype(size))
        std::abort();
    return 0;
}
