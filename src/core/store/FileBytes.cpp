#include "core/store/FileBytes.h"

#include "core/store/FileAccess.h"
#include "core/store/StoreTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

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
    while (got < wanted) {
        QString reason;
        const qint64 n = access.read(file, bytes.data() + got, wanted - got, &reason);
        if (n < 0)
            return {{}, StoreError::failed(path, reason)};
        if (n == 0)
            break;
        got += n;
    }
    if (got < wanted)
        return {{}, StoreError::failed(path, QStringLiteral("only %1 of its %2 bytes could be read.")
                                                 .arg(offset + got)
                                                 .arg(offset + wanted))};
    return {bytes, {}};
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
        if (const QByteArray *staged = transaction->staged(path)) {
            if (offset >= staged->size())
                return {{}, {}};
            return {staged->mid(offset, length < 0 ? -1 : length), {}};
        }
    }
    return readOnDisk(path, offset, length);
}

StoreFailure replaceFile(const QString &path, const QByteArray &bytes)
{
    if (StoreTransaction *transaction = StoreTransaction::active())
        if (transaction->stage(path, bytes))
            return {};
    return replaceFileOnDisk(path, bytes);
}

StoreFailure replaceFileOnDisk(const QString &path, const QByteArray &bytes)
{
    FileAccess &access = FileAccess::current();
    const QString refused = access.refuseOpen(path, FileAccess::Purpose::Write);
    if (!refused.isEmpty())
        return StoreError::failed(path, refused);
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails at the final flush is not seen by commit(),
    // which would then rename a short file over the good one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return StoreError::failed(path, file.errorString());
    QString reason = access.writeAll(file, bytes.constData(), bytes.size());
    if (reason.isEmpty())
        reason = access.sync(file);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return StoreError::failed(path, reason); // the temporary goes with `file`
    }
    if (!file.commit())
        return StoreError::failed(path, file.errorString());
    // After the rename the folder's entry must reach the disk too, or a power cut could
    // bring the old file back.
    access.syncFolder(QFileInfo(path).absolutePath());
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
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return StoreError::failed(path, QStringLiteral("it cannot be written to."));
    if (!info.exists() && !QFileInfo(info.absolutePath()).isDir())
        return StoreError::failed(path, QStringLiteral("its folder does not exist."));
    return {};
}

StoreFailure removeFile(const QString &path)
{
    QFile file(path);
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
