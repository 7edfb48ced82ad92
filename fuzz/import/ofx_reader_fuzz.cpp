// Any bytes as an OFX or QFX file, read through libofx and our checks of its findings.
// libofx reads files only: the bytes go to one scratch file under TMPDIR.
#include "core/import/OfxReader.h"

#include "StatementCheck.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = QDir::tempPath() + QStringLiteral("/ofx_reader_fuzz_%1.ofx").arg(getpid());
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    checkStatement(OfxReader::read(bytes, path, QStringLiteral("fuzz.ofx")));
    return 0;
}
