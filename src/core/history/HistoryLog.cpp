/*
 * Builds and parses the entries of the history file. Each entry is framed as its body's size, the
 * body and the body's checksum. read() walks the entries after the header, checking each frame,
 * type and step title, and keeps each entry's raw bytes. patches() later reopens a step's stored
 * bytes to unpack its compressed file patches.
 */
#include "core/history/HistoryLog.h"

#include <QtEndian>

namespace {

const QByteArray kHistoryMagic("QVHISTORY1\n");
// Caps an entry body at 2^34 bytes and the unpacked patches of a step at 2^28 bytes.
constexpr qint64 kEntryLimit = qint64(1) << 34;
constexpr quint32 kUnpackedLimit = 1u << 28;

QByteArray framed(const QByteArray &body)
{
    QByteArray entry;
    // The framing adds 16 bytes: the 8-byte size before the body and the 8-byte checksum after it.
    entry.reserve(body.size() + 16);
    HistoryCoding::putNumber(entry, quint64(body.size()));
    entry += body;
    HistoryCoding::putNumber(entry, HistoryCoding::checksum(body.constData(), body.size()));
    return entry;
}

// The body of a whole entry and what it is, as read() checked it.
bool readBody(const QByteArray &entry, qint64 *type, qsizetype *bodyStart, qsizetype *bodyEnd)
{
    HistoryCoding::Reader in(entry);
    qint64 size = 0;
    // The limit keeps size, body and checksum within the entry, as read() ensured when it cut the
    // entry out.
    if (!in.number(&size, entry.size() - 16))
        return false;
    *bodyStart = in.position();
    *bodyEnd = *bodyStart + size;
    HistoryCoding::Reader body(entry, *bodyStart, *bodyEnd);
    return body.number(type, qint64(HistoryLog::Type::Redo)) && *type >= 1;
}

} // namespace

namespace HistoryLog {

QByteArray header()
{
    return kHistoryMagic;
}

QByteArray stepEntry(const StepTitle &title, const QList<FilePatch> &patches)
{
    QByteArray files;
    // The patches go into their own buffer so they can be compressed as one block after the title.
    HistoryCoding::putNumber(files, quint64(patches.size()));
    for (const FilePatch &patch : patches)
        patch.encode(files);
    QByteArray body;
    HistoryCoding::putNumber(body, quint64(Type::Step));
    title.encode(body);
    // Blank-padded records and templates shrink to a few bytes.
    HistoryCoding::putBytes(body, qCompress(files, 1));
    return framed(body);
}

QByteArray markEntry(Type type)
{
    QByteArray body;
    HistoryCoding::putNumber(body, quint64(type));
    return framed(body);
}

bool read(const QByteArray &file, QList<Entry> *entries)
{
    entries->clear();
    if (!file.startsWith(kHistoryMagic))
        return false;
    HistoryCoding::Reader in(file, kHistoryMagic.size());
    while (!in.atEnd()) {
        const qsizetype start = in.position();
        qint64 size = 0;
        quint64 sum = 0;
        // The size must leave 8 bytes after the body for its checksum.
        if (!in.number(&size, kEntryLimit) || size > file.size() - in.position() - 8)
            return false;
        const qsizetype bodyStart = in.position();
        HistoryCoding::Reader body(file, bodyStart, bodyStart + size);
        HistoryCoding::Reader tail(file, bodyStart + size);
        // On a checksum mismatch the read stops, and entries already appended stay in `entries`.
        if (!tail.number(&sum) || sum != HistoryCoding::checksum(file.constData() + bodyStart, size))
            return false;
        Entry entry;
        qint64 type = 0;
        if (!body.number(&type, qint64(Type::Redo)) || type < 1)
            return false;
        entry.type = Type(type);
        // Only a step carries a title; its packed patches are left unchecked until patches() reads
        // them.
        if (entry.type == Type::Step && !StepTitle::decode(body, &entry.title))
            return false;
        // Keeps the whole frame, size to checksum, so readBody() and patches() can work on it
        // alone.
        entry.bytes = file.mid(start, tail.position() - start);
        entries->append(std::move(entry));
        in = HistoryCoding::Reader(file, tail.position());
    }
    return true;
}

bool patches(const QByteArray &entry, QList<FilePatch> *patches)
{
    patches->clear();
    qint64 type = 0;
    qsizetype bodyStart = 0, bodyEnd = 0;
    if (!readBody(entry, &type, &bodyStart, &bodyEnd) || type != qint64(Type::Step))
        return false;
    // Skips the 8-byte type number that readBody() already checked.
    HistoryCoding::Reader body(entry, bodyStart + 8, bodyEnd);
    StepTitle title;
    QByteArray compressed;
    if (!StepTitle::decode(body, &title) || !body.bytes(&compressed))
        return false;
    // The size the patches unpack to leads the compressed bytes; more than a step of
    // the data folder can change is no step.
    if (compressed.size() < 4 || qFromBigEndian<quint32>(compressed.constData()) > kUnpackedLimit)
        return false;
    // qCompress puts the unpacked size as a 4-byte big-endian header, so the cap above bounds the
    // buffer qUncompress makes.
    const QByteArray files = qUncompress(compressed);
    HistoryCoding::Reader in(files);
    qint64 count = 0;
    // Each patch takes at least one byte, so a count above the unpacked size is refused at once.
    if (!in.number(&count, files.size()))
        return false;
    for (qint64 i = 0; i < count; ++i) {
        FilePatch patch;
        if (!FilePatch::decode(in, &patch))
            return false;
        patches->append(std::move(patch));
    }
    return in.atEnd();
}

} // namespace HistoryLog
