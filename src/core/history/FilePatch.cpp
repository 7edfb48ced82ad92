/*
 * Computes, checks, applies and serializes the difference between two versions of one file.
 * between() keeps both sides' existence and sizes plus only the differing byte ranges, as hunks in
 * file order. holds() tests a file against one side by its size and the hunks' bytes, and turned()
 * rebuilds the other side by splicing in the other side's hunk bytes. encode() and decode() use
 * the same field order, and decode() refuses hunk layouts that turned() could not splice.
 */
#include "core/history/FilePatch.h"

#include <cstring>

namespace {

// Differing ranges closer than this are kept as one: a range costs its offsets and
// sizes, about as many bytes.
constexpr qint64 kJoinGap = 32;

// Compares eight bytes at a time while a whole block fits, then byte by byte; for "abcdefghXY" and
// "abcdefghXZ" the block loop stops at 8 and the byte loop at 9.
qint64 commonPrefix(const QByteArray &a, const QByteArray &b)
{
    const qint64 size = qMin(a.size(), b.size());
    qint64 n = 0;
    while (n + 8 <= size && std::memcmp(a.constData() + n, b.constData() + n, 8) == 0)
        n += 8;
    while (n < size && a[n] == b[n])
        ++n;
    return n;
}

// between() passes the smaller size less the prefix as `limit`, so the suffix never overlaps the
// common prefix.
qint64 commonSuffix(const QByteArray &a, const QByteArray &b, qint64 limit)
{
    qint64 n = 0;
    const char *ea = a.constData() + a.size();
    const char *eb = b.constData() + b.size();
    while (n < limit && ea[-1 - n] == eb[-1 - n])
        ++n;
    return n;
}

bool inRanges(qint64 at, const FilePatch::Ranges &ranges)
{
    for (const auto &range : ranges)
        if (at >= range.first && at < range.second)
            return true;
    return false;
}

// Whether `file` holds `bytes` at `offset`, byte for byte outside the unchecked ranges.
bool holdsAt(const QByteArray &file, qint64 offset, const QByteArray &bytes, const FilePatch::Ranges &unchecked)
{
    if (offset < 0 || offset + bytes.size() > file.size())
        return false;
    // A whole match needs no look at the unchecked ranges; only on a mismatch is each differing
    // byte tested against them.
    if (std::memcmp(file.constData() + offset, bytes.constData(), size_t(bytes.size())) == 0)
        return true;
    for (qint64 i = 0; i < bytes.size(); ++i)
        if (file[offset + i] != bytes[i] && !inRanges(offset + i, unchecked))
            return false;
    return true;
}

} // namespace

FilePatch FilePatch::between(const QString &relative, const std::optional<QByteArray> &before,
                             const std::optional<QByteArray> &after)
{
    FilePatch patch;
    patch.m_relative = relative;
    patch.m_existedBefore = before.has_value();
    patch.m_existsAfter = after.has_value();
    const QByteArray old = before.value_or(QByteArray());
    const QByteArray now = after.value_or(QByteArray());
    patch.m_beforeSize = old.size();
    patch.m_afterSize = now.size();
    const qint64 prefix = commonPrefix(old, now);
    const qint64 suffix = commonSuffix(old, now, qMin(old.size(), now.size()) - prefix);
    const qint64 oldEnd = old.size() - suffix;
    const qint64 newEnd = now.size() - suffix;
    if (prefix == oldEnd && prefix == newEnd)
        return patch; // the same bytes (a file made or removed empty)
    // With different sizes, one hunk covers everything between prefix and suffix, at the same
    // offset on both sides: "abcXdef" to "abcYYdef" gives offset 3, "X" before and "YY" after.
    if (old.size() != now.size()) {
        patch.m_hunks.append({prefix, prefix, old.mid(prefix, oldEnd - prefix), now.mid(prefix, newEnd - prefix)});
        return patch;
    }
    // Records rewritten in place: each run of differing bytes on its own.
    qint64 at = prefix;
    // `at` starts on a differing byte, since the prefix stopped there, and each pass grows a hunk
    // until 32 equal bytes in a row follow its last difference. Differences at 10 and 30 give one
    // hunk [10, 31); differences at 10 and 50 give [10, 11) and a second hunk from 50.
    while (at < oldEnd) {
        qint64 end = at + 1;
        qint64 same = 0;
        for (qint64 i = end; i < oldEnd && same < kJoinGap; ++i) {
            if (old[i] == now[i]) {
                ++same;
            } else {
                same = 0;
                end = i + 1;
            }
        }
        patch.m_hunks.append({at, at, old.mid(at, end - at), now.mid(at, end - at)});
        at = end;
        while (at < oldEnd && old[at] == now[at])
            ++at;
    }
    return patch;
}

bool FilePatch::holds(Side side, const std::optional<QByteArray> &current, const Ranges &unchecked) const
{
    if (current.has_value() != exists(side))
        return false;
    if (!current)
        return true;
    if (current->size() != (side == Side::Before ? m_beforeSize : m_afterSize))
        return false;
    for (const Hunk &hunk : m_hunks) {
        const bool held = side == Side::Before ? holdsAt(*current, hunk.beforeOffset, hunk.before, unchecked)
                                               : holdsAt(*current, hunk.afterOffset, hunk.after, unchecked);
        if (!held)
            return false;
    }
    return true;
}

// Copies current's bytes up to each hunk's offset on `side`, appends the other side's bytes and
// skips the hunk's length. If current holds Before (100 bytes) and a hunk at 10 went from "abc" to
// "xy", the result is current[0,10) + "xy" + current[13,100), 99 bytes.
std::optional<QByteArray> FilePatch::turned(Side side, const QByteArray &current) const
{
    const Side other = side == Side::Before ? Side::After : Side::Before;
    if (!exists(other))
        return std::nullopt;
    QByteArray out;
    out.reserve(other == Side::Before ? m_beforeSize : m_afterSize);
    qint64 at = 0;
    for (const Hunk &hunk : m_hunks) {
        const qint64 from = side == Side::Before ? hunk.beforeOffset : hunk.afterOffset;
        const QByteArray &had = side == Side::Before ? hunk.before : hunk.after;
        out.append(current.constData() + at, from - at);
        out += side == Side::Before ? hunk.after : hunk.before;
        at = from + had.size();
    }
    out.append(current.constData() + at, current.size() - at);
    return out;
}

void FilePatch::encode(QByteArray &out) const
{
    HistoryCoding::putText(out, m_relative);
    HistoryCoding::putNumber(out, (m_existedBefore ? 1 : 0) | (m_existsAfter ? 2 : 0));
    HistoryCoding::putNumber(out, quint64(m_beforeSize));
    HistoryCoding::putNumber(out, quint64(m_afterSize));
    HistoryCoding::putNumber(out, quint64(m_hunks.size()));
    for (const Hunk &hunk : m_hunks) {
        HistoryCoding::putNumber(out, quint64(hunk.beforeOffset));
        HistoryCoding::putNumber(out, quint64(hunk.afterOffset));
        HistoryCoding::putBytes(out, hunk.before);
        HistoryCoding::putBytes(out, hunk.after);
    }
}

bool FilePatch::decode(HistoryCoding::Reader &in, FilePatch *patch)
{
    constexpr qint64 Limit = qint64(1) << 40;
    qint64 flags = 0, hunks = 0;
    if (!in.text(&patch->m_relative) || !in.number(&flags, 3) || !in.number(&patch->m_beforeSize, Limit)
        || !in.number(&patch->m_afterSize, Limit) || !in.number(&hunks, Limit))
        return false;
    patch->m_existedBefore = flags & 1;
    patch->m_existsAfter = flags & 2;
    patch->m_hunks.clear();
    qint64 beforeEnd = 0, afterEnd = 0;
    // A huge hunk count cannot run long: each hunk needs at least 32 bytes of input, so the reader
    // fails once they run out.
    for (qint64 i = 0; i < hunks; ++i) {
        Hunk hunk;
        if (!in.number(&hunk.beforeOffset, Limit) || !in.number(&hunk.afterOffset, Limit) || !in.bytes(&hunk.before)
            || !in.bytes(&hunk.after))
            return false;
        // In file order, inside the file on both sides: turned() relies on it.
        if (hunk.beforeOffset < beforeEnd || hunk.beforeOffset - beforeEnd != hunk.afterOffset - afterEnd
            || hunk.beforeOffset + hunk.before.size() > patch->m_beforeSize
            || hunk.afterOffset + hunk.after.size() > patch->m_afterSize)
            return false;
        beforeEnd = hunk.beforeOffset + hunk.before.size();
        afterEnd = hunk.afterOffset + hunk.after.size();
        patch->m_hunks.append(std::move(hunk));
    }
    // The unchanged gaps are copied as they are, so the tail after the last hunk must be as long
    // on both sides, as each gap between hunks was above.
    return patch->m_beforeSize - beforeEnd == patch->m_afterSize - afterEnd;
}
