// Any bytes as Entries/payees.dat: the damage check, and the rules of bytes it finds
// sound, written back and read again.
#include "core/import/PayeeRules.h"
#include "core/store/Cp1252.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (!PayeeRules::damage(bytes).isEmpty())
        return 0;
    const PayeeRules rules = PayeeRules::fromBytes(bytes);
    const QByteArray written = rules.bytes();
    // What the program writes is sound, and reads back as itself.
    if (!PayeeRules::damage(written).isEmpty() || PayeeRules::fromBytes(written).bytes() != written)
        std::abort();
    // The last rule of a payee holds: each line's category is the one its payee reads.
    QStringList lines = Cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        const QString payee = lines[i].section(QLatin1Char('\t'), 1);
        bool later = false;
        for (int j = i + 1; j < lines.size() && !later; ++j)
            later = lines[j].section(QLatin1Char('\t'), 1).compare(payee, Qt::CaseInsensitive) == 0;
        if (!later && rules.categoryFor(payee) != lines[i].section(QLatin1Char('\t'), 0, 0).toInt())
            std::abort();
    }
    return 0;
}
