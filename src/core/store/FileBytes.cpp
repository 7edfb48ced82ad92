/*
 * Reads and replaces the store's files through FileAccess, first asking StoreTransaction::active()
 * in readRange and replaceFile so that staged bytes stand in for the disk. Otherwise they fall to
 * readOnDisk and replaceFileOnDisk. Replacement writes a randomly named temporary beside the file,
 * syncs it if asked and renames it over the target. replaceFileOnDisk waits for DiskFlusher jobs
 * naming the file beforehand and queues the folder afterwards. The Unflushed writers leave every
 * flush to their caller, while writeInPlace syncs the file itself.
 */
#include "core/store/FileBytes.h"

#include "core/store/DiskFlusher.h"
#include "core/store/FileAccess.h"
#include "core/store/StoreTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <cstdio>
#endif

namespace {

// Existence is checked before refuseOpen, so a missing file gives Missing even when the access
// would refuse it. An offset at or past the end gives empty bytes and no error. Example: size 10,
// offset 4, length 20 gives wanted = min(20, 6) = 6, and length -1 also gives 6.
StoreResult<QByteArray> readOnDisk(const QString &path, qint64 offset, qint64 length)
{
    QFile file(path);
    if (!file.exists())
        return {{}, StoreError::missing(path)};
    FileAccess &access = FileAccess::current();
    const QString refused = access.refuseOpen(path, FileAccess::Purpose::Read);
    if (!refused.isEmpty())
        return {{}, StoreError::failed(path, refused)};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, StoreError::failed(path, file.errorString())};
    const qint64 size = file.size();
    if (offset >= size)
        return {{}, {}};
    const qint64 wanted = length < 0 ? size - offset : qMin(length, size - offset);
    if (offset > 0 && !file.seek(offset))
        return {{}, StoreError::failed(path, file.errorString())};
    QByteArray bytes(wanted, Qt::Uninitialized);
    qint64 got = 0;
    // A read may return fewer bytes than asked, hence the loop. A zero read ends it, and the
    // shortfall below then becomes an error rather than a shorter result.
    while (got < wanted) {
        QString reason;
        const qint64 n = access.read(file, bytes.data() + got, wanted - got, &reason);
        if (n < 0)
            return {{}, StoreError::failed(path, reason)};
        if (n == 0)
            break;
        got += n;
    }
    // The counts are file positions: asking for 6 bytes from offset 4 and getting 2 reports "only
    // 6 of its 10 bytes".
    if (got < wanted)
        return {{}, StoreError::failed(path, QStringLiteral("only %1 of its %2 bytes could be read.")
                                                 .arg(offset + got)
                                                 .arg(offset + wanted))};
    return {bytes, {}};
}

// Whether the file already holds exactly these bytes: then a replace has nothing to do.
bool holdsBytes(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    // A size mismatch answers without reading; only a file of the same size is read and compared
    // byte for byte.
    if (!info.isFile() || info.size() != bytes.size())
        return false;
    const StoreResult<QByteArray> existing = readOnDisk(path, 0, -1);
    return existing.ok() && existing.value == bytes;
}

QString temporaryName(const QString &path)
{
    // sizeof counts the trailing NUL, hence the -1 in the bound: six letters are drawn from the
    // remaining characters.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = path + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

// The bytes go to a new temporary "name.XXXXXX" beside the file, unbuffered, are
// flushed onto the disk when `flush` says so (the one flush of the file) and only then
// renamed over the file. A failed write leaves the old file whole and no temporary.
StoreFailure writeAndRename(const QString &path, const QByteArray &bytes, bool flush)
{
    FileAccess &access = FileAccess::current();
    QFile file;
    // Up to 16 names are tried: a failure reported as OpenError moves on to a fresh name, while
    // any other error ends the attempts.
    for (int attempt = 0; attempt < 16 && !file.isOpen(); ++attempt) {
        file.setFileName(temporaryName(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)
            && file.error() != QFileDevice::OpenError)
            break;
    }
    if (!file.isOpen())
        return StoreError::failed(path, file.errorString());
#ifdef Q_OS_UNIX
    // Only the permission bits of an existing file are copied; a new target keeps the mode the
    // temporary was created with.
    struct stat old;
    if (::stat(QFile::encodeName(path).constData(), &old) == 0)
        ::fchmod(file.handle(), old.st_mode & 07777); // the replaced file's permissions stay
#endif
    QString reason = access.writeAll(file, bytes.constData(), bytes.size());
    if (reason.isEmpty() && flush)
        reason = access.sync(file);
    // Closed before the rename, and before the remove on failure.
    file.close();
    if (reason.isEmpty()) {
#ifdef Q_OS_UNIX
        // The POSIX rename replaces the target in one step, so the path holds either the old bytes
        // or the new ones.
        if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0)
            return {};
        reason = FileAccess::reasonFor(errno);
#else
        // QFile::rename does not overwrite an existing target, so the old file is removed first;
        // between the two calls the path is absent.
        QFile::remove(path);
        if (QFile::rename(file.fileName(), path))
            return {};
        reason = file.errorString();
#endif
    }
    // On any failure the temporary is removed and the old file stays as it was.
    file.remove();
    return StoreError::failed(path, reason);
}

} // namespace

namespace FileBytes {

StoreResult<QByteArray> readFile(const QString &path)
{
    return readRange(path, 0, -1);
}

StoreResult<QByteArray> readFileOnDisk(const QString &path)
{
    return readOnDisk(path, 0, -1);
}

StoreResult<QByteArray> readRange(const QString &path, qint64 offset, qint64 length)
{
    if (StoreTransaction *transaction = StoreTransaction::active()) {
        if (const std::optional<QByteArray> *staged = transaction->staged(path)) {
            // A staged entry without bytes reads as Missing. Staged "abcdef" read at offset 2 with
            // length 3 gives "cde".
            if (!*staged)
                return {{}, StoreError::missing(path)};
            if (offset >= (*staged)->size())
                return {{}, {}};
            return {(*staged)->mid(offset, length < 0 ? -1 : length), {}};
        }
    }
    return readOnDisk(path, offset, length);
}

StoreFailure replaceFile(const QString &path, const QByteArray &bytes)
{
    // When stage() declines the path, the bytes go straight to the disk.
    if (StoreTransaction *transaction = StoreTransaction::active())
        if (transaction->stage(path, bytes))
            return {};
    return replaceFileOnDisk(path, bytes);
}

StoreFailure replaceFileOnDisk(const QString &path, const QByteArray &bytes)
{
    const QString refused = FileAccess::current().refuseOpen(path, FileAccess::Purpose::Write);
    if (!refused.isEmpty())
        return StoreError::failed(path, refused);
    // Identical bytes skip the write, the wait and the folder flush.
    if (holdsBytes(path, bytes))
        return {};
    // Waiting first means that no queued or running journal naming this file can later replay
    // older bytes over this write.
    DiskFlusher::waitForFile(path);
    if (StoreFailure error = writeAndRename(path, bytes, true))
        return error;
    // The temporary was synced before its rename, so only the folder entry is left, and that flush
    // runs on the flusher's thread without this call waiting for it.
    DiskFlusher::queue({{}, {QFileInfo(path).absolutePath()}, {}});
    return {};
}

StoreFailure replaceFileUnflushed(const QString &path, const QByteArray &bytes)
{
    const QString refused = FileAccess::current().refuseOpen(path, FileAccess::Purpose::Write);
    if (!refused.isEmpty())
        return StoreError::failed(path, refused);
    // There is no holdsBytes check and no waitForFile here, so the write always happens.
    return writeAndRename(path, bytes, false);
}

StoreFailure appendAtUnflushed(const QString &path, qint64 offset, const QByteArray &bytes)
{
    FileAccess &access = FileAccess::current();
    const QString refused = access.refuseOpen(path, FileAccess::Purpose::Write);
    if (!refused.isEmpty())
        return StoreError::failed(path, refused);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return StoreError::failed(path, file.errorString());
    // Anything past offset is dropped before the write: a 120-byte file appended at 100 first
    // loses bytes 100 to 119.
    if (!file.resize(offset) || !file.seek(offset))
        return StoreError::failed(path, file.errorString());
    const QString reason = access.writeAll(file, bytes.constData(), bytes.size());
    if (reason.isEmpty())
        return {};
    // Cutting back to offset removes any partial tail the failed write left.
    file.resize(offset);
    return StoreError::failed(path, reason);
}

StoreFailure writeInPlace(const QString &path, const QByteArray &bytes)
{
    FileAccess &access = FileAccess::current();
    const QString refused = access.refuseOpen(path, FileAccess::Purpose::Write);
    if (!refused.isEmpty())
        return StoreError::failed(path, refused);
    QFile file(path);
    // Truncate empties the file before the write, so a failed write would leave it cut off; the
    // file is removed instead.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return StoreError::failed(path, file.errorString());
    QString reason = access.writeAll(file, bytes.constData(), bytes.size());
    if (reason.isEmpty())
        reason = access.sync(file);
    if (reason.isEmpty())
        return {};
    file.close();
    file.remove();
    return StoreError::failed(path, reason);
}

StoreFailure probeFolder(const QString &folder)
{
    // A fixed name is made and removed, and nothing is flushed, so this tests that the folder
    // takes a new file, not that the bytes reach the disk.
    const QString path = folder + QStringLiteral("/.quorvale-write-check");
    const QString refused = FileAccess::current().refuseOpen(path, FileAccess::Purpose::Write);
    if (!refused.isEmpty())
        return StoreError::failed(path, refused);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return StoreError::failed(path, file.errorString());
    file.close();
    // A probe file that cannot be removed again also fails the check.
    if (!file.remove())
        return StoreError::failed(path, file.errorString());
    return {};
}

StoreFailure checkReadable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return StoreError::missing(path);
    if (!info.isFile())
        return StoreError::failed(path, QStringLiteral("it is a folder, not a file."));
    const QString refused = FileAccess::current().refuseOpen(path, FileAccess::Purpose::Read);
    if (!refused.isEmpty())
        return StoreError::failed(path, refused);
    QFile file(path);
    // Opening for reading is the whole test; the QFile closes when it goes out of scope.
    if (!file.open(QIODevice::ReadOnly))
        return StoreError::failed(path, file.errorString());
    return {};
}

StoreFailure checkReplaceable(const QString &path)
{
    const QString refused = FileAccess::current().refuseOpen(path, FileAccess::Purpose::Write);
    if (!refused.isEmpty())
        return StoreError::failed(path, refused);
    const QFileInfo info(path);
    // An existing target must be a writable file, and a new one needs its folder to exist. Nothing
    // is opened here, so room on the disk is not tested.
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return StoreError::failed(path, QStringLiteral("it cannot be written to."));
    if (!info.exists() && !QFileInfo(info.absolutePath()).isDir())
        return StoreError::failed(path, QStringLiteral("its folder does not exist."));
    return {};
}

StoreFailure removeFile(const QString &path)
{
    QFile file(path);
    // Existence is checked before refuseOpen, so removing a missing file succeeds even when the
    // access would refuse it.
    if (!file.exists())
        return {};
    const QString refused = FileAccess::current().refuseOpen(path, FileAccess::Purpose::Write);
    if (!refused.isEmpty())
        return StoreError::failed(path, refused);
    if (!file.remove())
        return StoreError::failed(path, file.errorString());
    return {};
}

} // namespace FileBytes
