#include "core/store/FolderLock.h"

#include <QDir>

FolderLock::FolderLock(const DataFolder &folder)
    : m_root(folder.root())
    , m_lock(folder.path(lockFileName()))
{
    m_lock.setStaleLockTime(0); // stale only when its process is gone, never by age
}

FolderLock::~FolderLock()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}

FolderLock::Outcome FolderLock::tryLock()
{
    m_message.clear();
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return Outcome::Locked;
    const QString folder = QDir::toNativeSeparators(m_root);
    if (m_lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        m_lock.getLockInfo(&pid, &host, &app);
        m_message = QStringLiteral("Quorvale is already running with the data folder %1 (process %2). "
                                   "Use that window, or end it and start again.")
                        .arg(folder)
                        .arg(pid);
        return Outcome::HeldByOther;
    }
    m_message = QStringLiteral("The data folder %1 could not be locked for this program: %2")
                    .arg(folder,
                         m_lock.error() == QLockFile::PermissionError
                             ? QStringLiteral("it cannot be written to.")
                             : QStringLiteral("the lock file could not be made."));
    return Outcome::Failed;
}
