#include "core/store/StoreTransaction.h"

#include "core/store/DiskFlusher.h"
#include "core/store/FileAccess.h"
#include "core/store/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <limits>

namespace {

StoreTransaction *current = nullptr;

const QByteArray Magic("QVJOURNAL1\n");
constexpr int KindShift = 56; // the top byte of an entry's name length

quint64 checksum(const char *data, qsizetype size)
{
    quint64 hash = 14695981039346656037ULL; // FNV-1a
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= quint8(data[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}

void appendNumber(QByteArray &bytes, quint64 value)
{
    char buffer[8];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 8);
}

bool takeNumber(const QByteArray &bytes, qsizetype &at, qsizetype end, quint64 *value)
{
    if (end - at < 8)
        return false;
    *value = qFromLittleEndian<quint64>(bytes.constData() + at);
    at += 8;
    return true;
}

// A journal names files inside the data folder only: no absolute path, no way up.
bool safeRelativePath(const QString &relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.contains(QLatin1Char('\\')))
        return false;
    const QString clean = QDir::cleanPath(relative);
    return clean == relative && clean != QLatin1String("..") && !clean.startsWith(QLatin1String("../"));
}

} // namespace

StoreTransaction::StoreTransaction(const DataFolder &folder)
    : m_folder(folder)
    , m_outer(current)
{
    if (m_outer && m_outer->m_folder.root() == m_folder.root())
        m_joined = true;
    else
        current = this;
}

StoreTransaction::~StoreTransaction()
{
    if (!m_joined && current == this)
        current = m_outer;
}

StoreTransaction *StoreTransaction::active()
{
    return current;
}

QString StoreTransaction::relativePath(const QString &path) const
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString root = QDir::cleanPath(QFileInfo(m_folder.root()).absoluteFilePath()) + QLatin1Char('/');
    if (!clean.startsWith(root))
        return {};
    const QString relative = clean.mid(root.size());
    return safeRelativePath(relative) ? relative : QString();
}

const std::optional<QByteArray> *StoreTransaction::staged(const QString &path) const
{
    if (m_joined)
        return m_outer->staged(path);
    const QString relative = relativePath(path);
    for (const auto &file : m_files)
        if (file.first == relative)
            return &file.second;
    return nullptr;
}

bool StoreTransaction::stage(const QString &path, const std::optional<QByteArray> &bytes)
{
    if (m_joined)
        return m_outer->stage(path, bytes);
    const QString relative = relativePath(path);
    if (relative.isEmpty())
        return false;
    for (auto &file : m_files) {
        if (file.first == relative) {
            file.second = bytes;
            return true;
        }
    }
    m_files.append({relative, bytes});
    return true;
}

StoreTransaction::Recorder::~Recorder() = default;

// An entry's name length carries what the entry does in its top byte; a journal of
// whole files only is the same bytes as before entries of other kinds existed.
QByteArray StoreTransaction::encodeJournal(const QList<JournalEntry> &entries)
{
    qsizetype size = Magic.size() + 16;
    for (const JournalEntry &entry : entries)
        size += 24 + entry.relative.size() * 3 + entry.bytes.size();
    QByteArray bytes;
    bytes.reserve(size); // the files are large: grown step by step they would be copied again and again
    bytes += Magic;
    appendNumber(bytes, quint64(entries.size()));
    for (const JournalEntry &entry : entries) {
        const QByteArray name = entry.relative.toUtf8();
        appendNumber(bytes, quint64(name.size()) | (quint64(entry.kind) << KindShift));
        bytes += name;
        if (entry.kind == JournalEntry::Kind::Append)
            appendNumber(bytes, quint64(entry.offset));
        appendNumber(bytes, quint64(entry.bytes.size()));
        bytes += entry.bytes;
    }
    appendNumber(bytes, checksum(bytes.constData(), bytes.size()));
    return bytes;
}

bool StoreTransaction::decodeJournal(const QByteArray &bytes, QList<JournalEntry> *entries)
{
    entries->clear();
    if (bytes.size() < Magic.size() + 16 || !bytes.startsWith(Magic))
        return false;
    const qsizetype end = bytes.size() - 8;
    if (qFromLittleEndian<quint64>(bytes.constData() + end) != checksum(bytes.constData(), end))
        return false;
    qsizetype at = Magic.size();
    quint64 count = 0;
    if (!takeNumber(bytes, at, end, &count))
        return false;
    for (quint64 i = 0; i < count; ++i) {
        quint64 nameField = 0, contentSize = 0, offset = 0;
        if (!takeNumber(bytes, at, end, &nameField))
            return false;
        const quint64 kind = nameField >> KindShift;
        const quint64 nameSize = nameField & ((quint64(1) << KindShift) - 1);
        if (kind > quint64(JournalEntry::Kind::Append) || nameSize > quint64(end - at))
            return false;
        const QString name = QString::fromUtf8(bytes.constData() + at, qsizetype(nameSize));
        at += qsizetype(nameSize);
        if (kind == quint64(JournalEntry::Kind::Append)
            && (!takeNumber(bytes, at, end, &offset) || offset > quint64(std::numeric_limits<qint64>::max())))
            return false;
        if (!takeNumber(bytes, at, end, &contentSize) || contentSize > quint64(end - at))
            return false;
        if (!safeRelativePath(name))
            return false;
        entries->append({name, bytes.mid(at, qsizetype(contentSize)), JournalEntry::Kind(kind), qint64(offset)});
        at += qsizetype(contentSize);
    }
    return at == end;
}

StoreFailure StoreTransaction::commit()
{
    if (m_joined)
        return {};
    // A journal still there once the previous change's files are on the disk (they could
    // not be flushed, or a change could not be finished) is replayed first.
    if (StoreFailure error = recover(m_folder))
        return error;
    if (m_files.isEmpty())
        return {};
    for (const auto &file : m_files)
        if (StoreFailure error = FileBytes::checkReplaceable(m_folder.path(file.first)))
            return error;

    // The old bytes, to put back should the disk fail half-way through the files. A
    // file that holds its new bytes already is no part of the change.
    QList<FileChange> changes;
    QList<JournalEntry> entries;
    for (const auto &file : m_files) {
        StoreResult<QByteArray> bytes = FileBytes::readFileOnDisk(m_folder.path(file.first));
        if (!bytes.ok() && bytes.error->kind != StoreError::Kind::Missing)
            return bytes.error;
        const std::optional<QByteArray> before = bytes.ok() ? std::optional<QByteArray>(bytes.value) : std::nullopt;
        if (before == file.second)
            continue;
        changes << FileChange{file.first, before, file.second};
        entries << (file.second ? JournalEntry(file.first, *file.second)
                                : JournalEntry(file.first, {}, JournalEntry::Kind::Removal));
    }
    m_files.clear();
    if (changes.isEmpty())
        return {};
    const std::optional<JournalEntry> record = m_recorder ? m_recorder->record(changes) : std::nullopt;
    if (record) {
        if (StoreFailure error = FileBytes::checkReplaceable(m_folder.path(record->relative)))
            return error;
        entries << *record;
    }
    if (entries.size() == 1 && entries.first().kind == JournalEntry::Kind::Whole) // one file: its own rename is the change
        return FileBytes::replaceFileOnDisk(m_folder.path(entries.first().relative), entries.first().bytes);

    const QString journal = m_folder.system(journalFileName());
    const QByteArray journalBytes = encodeJournal(entries);
    // Room for the journal and every new file beside it, counting no space the
    // replaced files give back: a disk too full for that changes nothing.
    qint64 needed = journalBytes.size();
    for (const JournalEntry &entry : entries)
        needed += entry.bytes.size();
    const qint64 available = FileAccess::current().bytesAvailable(m_folder.root());
    if (available >= 0 && available < needed)
        return StoreError::failed(m_folder.path(entries.first().relative), FileAccess::reasonFor(ENOSPC));
    // The journal's flush is the change's one flush on the way: from here a kill or a
    // power cut completes the change at the next start.
    if (StoreFailure error = FileBytes::writeInPlace(journal, journalBytes))
        return error; // nothing changed
    DiskFlusher::Job written;
    written.journal = journal;
    for (int i = 0; i < entries.size(); ++i) {
        StoreFailure error = apply(m_folder, entries[i], &written);
        if (!error)
            continue;
        // Back to the old files, so that a change reported as failed has not happened
        // (the recorder's entry comes last: it is never among them). Should that fail
        // too, the journal stays and the change is completed at the next start, and the
        // message says so.
        written.files.clear();
        for (int j = i - 1; j >= 0; --j) {
            const QString replaced = m_folder.path(entries[j].relative);
            const std::optional<QByteArray> &before = changes[j].before;
            if (StoreFailure undone = before ? FileBytes::replaceFileUnflushed(replaced, *before)
                                             : FileBytes::removeFile(replaced)) {
                error->message += QStringLiteral(" The change is completed when Quorvale starts next time.");
                return error;
            }
            if (before)
                written.files << replaced;
        }
        if (!DiskFlusher::run(written))
            error->message += QStringLiteral(" The change is completed when Quorvale starts next time.");
        return error;
    }
    // The files reach the disk behind the user's back; the journal goes after them.
    DiskFlusher::queue(written);
    if (record)
        m_recorder->recorded();
    return {};
}

StoreFailure StoreTransaction::apply(const DataFolder &folder, const JournalEntry &entry, DiskFlusher::Job *job)
{
    const QString path = folder.path(entry.relative);
    StoreFailure error;
    switch (entry.kind) {
    case JournalEntry::Kind::Whole:
        error = FileBytes::replaceFileUnflushed(path, entry.bytes);
        break;
    case JournalEntry::Kind::Removal:
        error = FileBytes::removeFile(path);
        break;
    case JournalEntry::Kind::Append:
        error = FileBytes::appendAtUnflushed(path, entry.offset, entry.bytes);
        break;
    }
    if (error)
        return error;
    if (entry.kind != JournalEntry::Kind::Removal && !job->files.contains(path))
        job->files << path;
    if (!job->folders.contains(QFileInfo(path).absolutePath()))
        job->folders << QFileInfo(path).absolutePath();
    return {};
}

StoreFailure StoreTransaction::recover(const DataFolder &folder)
{
    DiskFlusher::waitIdle(); // a change of this program still on its way has its journal removed
    const QString journal = folder.system(journalFileName());
    const StoreResult<QByteArray> bytes = FileBytes::readFileOnDisk(journal);
    if (!bytes.ok())
        return bytes.error->kind == StoreError::Kind::Missing ? StoreFailure() : bytes.error;
    QList<JournalEntry> entries;
    DiskFlusher::Job replayed;
    replayed.journal = journal;
    if (decodeJournal(bytes.value, &entries))
        for (const JournalEntry &entry : entries)
            if (StoreFailure error = apply(folder, entry, &replayed))
                return error;
    // Replayed, or cut off before it was complete: either way it has done its part
    // once the files are on the disk.
    if (!DiskFlusher::run(replayed))
        return StoreError::failed(journal, QStringLiteral("the files it completes could not be brought onto the disk."));
    return {};
}
