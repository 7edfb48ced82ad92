#include "core/store/StoreTransaction.h"

#include "core/store/DiskFlusher.h"
#include "core/store/FileAccess.h"
#include "core/store/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>

namespace {

StoreTransaction *current = nullptr;

const QByteArray Magic("QVJOURNAL1\n");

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

const QByteArray *StoreTransaction::staged(const QString &path) const
{
    if (m_joined)
        return m_outer->staged(path);
    const QString relative = relativePath(path);
    for (const auto &file : m_files)
        if (file.first == relative)
            return &file.second;
    return nullptr;
}

bool StoreTransaction::stage(const QString &path, const QByteArray &bytes)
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

QByteArray StoreTransaction::encodeJournal(const QList<QPair<QString, QByteArray>> &files)
{
    qsizetype size = Magic.size() + 16;
    for (const auto &file : files)
        size += 16 + file.first.size() * 3 + file.second.size();
    QByteArray bytes;
    bytes.reserve(size); // the files are large: grown step by step they would be copied again and again
    bytes += Magic;
    appendNumber(bytes, quint64(files.size()));
    for (const auto &[relative, content] : files) {
        const QByteArray name = relative.toUtf8();
        appendNumber(bytes, quint64(name.size()));
        bytes += name;
        appendNumber(bytes, quint64(content.size()));
        bytes += content;
    }
    appendNumber(bytes, checksum(bytes.constData(), bytes.size()));
    return bytes;
}

bool StoreTransaction::decodeJournal(const QByteArray &bytes, QList<QPair<QString, QByteArray>> *files)
{
    files->clear();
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
        quint64 nameSize = 0, contentSize = 0;
        if (!takeNumber(bytes, at, end, &nameSize) || nameSize > quint64(end - at))
            return false;
        const QString name = QString::fromUtf8(bytes.constData() + at, qsizetype(nameSize));
        at += qsizetype(nameSize);
        if (!takeNumber(bytes, at, end, &contentSize) || contentSize > quint64(end - at))
            return false;
        if (!safeRelativePath(name))
            return false;
        files->append({name, bytes.mid(at, qsizetype(contentSize))});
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
    QList<StoreResult<QByteArray>> old;
    QList<QPair<QString, QByteArray>> changed;
    for (const auto &file : m_files) {
        StoreResult<QByteArray> bytes = FileBytes::readFileOnDisk(m_folder.path(file.first));
        if (!bytes.ok() && bytes.error->kind != StoreError::Kind::Missing)
            return bytes.error;
        if (bytes.ok() && bytes.value == file.second)
            continue;
        old << bytes;
        changed << file;
    }
    m_files.clear();
    if (changed.isEmpty())
        return {};
    if (changed.size() == 1) // one file: its own rename is the change
        return FileBytes::replaceFileOnDisk(m_folder.path(changed.first().first), changed.first().second);

    const QString journal = m_folder.system(journalFileName());
    const QByteArray journalBytes = encodeJournal(changed);
    // Room for the journal and every new file beside it, counting no space the
    // replaced files give back: a disk too full for that changes nothing.
    qint64 needed = journalBytes.size();
    for (const auto &file : changed)
        needed += file.second.size();
    const qint64 available = FileAccess::current().bytesAvailable(m_folder.root());
    if (available >= 0 && available < needed)
        return StoreError::failed(m_folder.path(changed.first().first), FileAccess::reasonFor(ENOSPC));
    // The journal's flush is the change's one flush on the way: from here a kill or a
    // power cut completes the change at the next start.
    if (StoreFailure error = FileBytes::writeInPlace(journal, journalBytes))
        return error; // nothing changed
    DiskFlusher::Job written;
    written.journal = journal;
    for (int i = 0; i < changed.size(); ++i) {
        const QString path = m_folder.path(changed[i].first);
        StoreFailure error = FileBytes::replaceFileUnflushed(path, changed[i].second);
        if (!error) {
            written.files << path;
            if (!written.folders.contains(QFileInfo(path).absolutePath()))
                written.folders << QFileInfo(path).absolutePath();
            continue;
        }
        // Back to the old files, so that a change reported as failed has not happened.
        // Should that fail too, the journal stays and the change is completed at the
        // next start, and the message says so.
        written.files.clear();
        for (int j = i - 1; j >= 0; --j) {
            const QString replaced = m_folder.path(changed[j].first);
            const StoreFailure undone = old[j].ok() ? FileBytes::replaceFileUnflushed(replaced, old[j].value)
                                                    : FileBytes::removeFile(replaced);
            if (undone) {
                error->message += QStringLiteral(" The change is completed when Quorvale starts next time.");
                return error;
            }
            if (old[j].ok())
                written.files << replaced;
        }
        if (!DiskFlusher::run(written))
            error->message += QStringLiteral(" The change is completed when Quorvale starts next time.");
        return error;
    }
    // The files reach the disk behind the user's back; the journal goes after them.
    DiskFlusher::queue(written);
    return {};
}

StoreFailure StoreTransaction::recover(const DataFolder &folder)
{
    DiskFlusher::waitIdle(); // a change of this program still on its way has its journal removed
    const QString journal = folder.system(journalFileName());
    const StoreResult<QByteArray> bytes = FileBytes::readFileOnDisk(journal);
    if (!bytes.ok())
        return bytes.error->kind == StoreError::Kind::Missing ? StoreFailure() : bytes.error;
    QList<QPair<QString, QByteArray>> files;
    DiskFlusher::Job replayed;
    replayed.journal = journal;
    if (decodeJournal(bytes.value, &files)) {
        for (const auto &[relative, content] : files) {
            const QString path = folder.path(relative);
            if (StoreFailure error = FileBytes::replaceFileUnflushed(path, content))
                return error;
            replayed.files << path;
            if (!replayed.folders.contains(QFileInfo(path).absolutePath()))
                replayed.folders << QFileInfo(path).absolutePath();
        }
    }
    // Replayed, or cut off before it was complete: either way it has done its part
    // once the files are on the disk.
    if (!DiskFlusher::run(replayed))
        return StoreError::failed(journal, QStringLiteral("the files it completes could not be brought onto the disk."));
    return {};
}
