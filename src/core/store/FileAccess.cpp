#include "core/store/FileAccess.h"

#include "core/store/DiskFlusher.h"

#include <QFile>
#include <QFileDevice>
#include <QStorageInfo>

#include <atomic>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace {

std::atomic<FileAccess *> installed{nullptr}; // read by the flusher's thread too

} // namespace

FileAccess::~FileAccess() = default;

QString FileAccess::refuseOpen(const QString &, Purpose)
{
    return {};
}

QString FileAccess::writeAll(QFileDevice &file, const char *data, qint64 size)
{
#ifdef Q_OS_UNIX
    // Straight to the descriptor: no buffer that could fail later unseen, and the
    // system's own error number for the reason.
    const int fd = file.handle();
    if (fd < 0)
        return QStringLiteral("the file is not open.");
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return reasonFor(errno);
        }
        if (n == 0)
            return reasonFor(ENOSPC);
        data += n;
        size -= n;
    }
    return {};
#else
    while (size > 0) {
        const qint64 n = file.write(data, size);
        if (n <= 0)
            return file.errorString();
        data += n;
        size -= n;
    }
    return file.flush() ? QString() : file.errorString();
#endif
}

qint64 FileAccess::read(QFileDevice &file, char *data, qint64 size, QString *reason)
{
    const qint64 n = file.read(data, size);
    if (n < 0 && reason)
        *reason = file.errorString();
    return n;
}

QString FileAccess::sync(QFileDevice &file)
{
    if (!file.flush())
        return file.errorString();
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return reasonFor(errno);
#elif defined(Q_OS_WIN)
    if (::_commit(file.handle()) != 0)
        return reasonFor(errno);
#endif
    return {};
}

qint64 FileAccess::bytesAvailable(const QString &folder)
{
#ifdef Q_OS_UNIX
    // The folder's own file system asked directly: finding its mount first reads the
    // system's whole mount table, on every change.
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
#else
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
#endif
}

void FileAccess::syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd); // some file systems cannot sync a folder; the rename stands all the same
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

FileAccess &FileAccess::current()
{
    // Never destroyed: the flusher's thread still flushes through it while the
    // program's other statics go at exit.
    static FileAccess *const plain = new FileAccess;
    FileAccess *access = installed.load();
    return access ? *access : *plain;
}

void FileAccess::install(FileAccess *access)
{
    DiskFlusher::waitIdle(); // no flush still runs through the access that goes
    installed = access;
}

QString FileAccess::reasonFor(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("the disk is full.");
    case EFBIG:
        return QStringLiteral("the file has grown beyond what the disk allows.");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission was denied.");
    case EROFS:
        return QStringLiteral("the disk takes no writes.");
    case EIO:
        return QStringLiteral("the disk reported an input/output error.");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber)) + QLatin1Char('.');
    }
}
