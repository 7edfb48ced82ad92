#include "core/store/StoreTransaction.h"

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
    QByteArray bytes = Magic;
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
    // A journal still there from a change that could not be finished goes first.
    if (StoreFailure error = recover(m_folder))
        return error;
    if (m_files.isEmpty())
        return {};
    for (const auto &file : m_files)
        if (StoreFailure error = FileBytes::checkReplaceable(m_folder.path(file.first)))
            return error;

    // The old bytes, to put back should the disk fail half-way through the files.
    QList<StoreResult<QByteArray>> old;
    for (const auto &file : m_files) {
        old << FileBytes::readFileOnDisk(m_folder.path(file.first));
        if (!old.last().ok() && old.last().error->kind != StoreError::Kind::Missing)
            return old.last().error;
    }

    const QString journal = m_folder.system(journalFileName());
    const QByteArray journalBytes = encodeJournal(m_files);
    // Room for the journal and every new file beside it, counting no space the
    // replaced files give back: a disk too full for that changes nothing.
    qint64 needed = journalBytes.size();
    for (const auto &file : m_files)
        needed += file.second.size();
    const qint64 available = FileAccess::current().bytesAvailable(m_folder.root());
    if (available >= 0 && available < needed)
        return StoreError::failed(m_folder.path(m_files.first().first), FileAccess::reasonFor(ENOSPC));
    if (StoreFailure error = FileBytes::replaceFileOnDisk(journal, journalBytes))
        return error; // nothing changed
    for (int i = 0; i < m_files.size(); ++i) {
        StoreFailure error = FileBytes::replaceFileOnDisk(m_folder.path(m_files[i].first), m_files[i].second);
        if (!error)
            continue;
        // Back to the old files, so that a change reported as failed has not happened.
        // Should that fail too, the journal stays and the change is completed at the
        // next start, and the message says so.
        for (int j = i - 1; j >= 0; --j) {
            const QString path = m_folder.path(m_files[j].first);
            const StoreFailure undone = old[j].ok() ? FileBytes::replaceFileOnDisk(path, old[j].value)
                                                    : FileBytes::removeFile(path);
            if (undone) {
                error->message += QStringLiteral(" The change is completed when Quorvale starts next time.");
                return error;
            }
        }
        if (FileBytes::removeFile(journal))
            error->message += QStringLiteral(" The change is completed when Quorvale starts next time.");
        return error;
    }
    m_files.clear();
    return FileBytes::removeFile(journal);
}

StoreFailure StoreTransaction::recover(const DataFolder &folder)
{
    const QString journal = folder.system(journalFileName());
    const StoreResult<QByteArray> bytes = FileBytes::readFileOnDisk(journal);
    if (!bytes.ok())
        return bytes.error->kind == StoreError::Kind::Missing ? StoreFailure() : bytes.error;
    QList<QPair<QString, QByteArray>> files;
    if (decodeJournal(bytes.value, &files)) {
        for (const auto &[relative, content] : files)
            if (StoreFailure error = FileBytes::replaceFileOnDisk(folder.path(relative), content))
                return error;
    }
    // Replayed, or cut off before it was complete: either way it has done its part.
    return FileBytes::removeFile(journal);
}
