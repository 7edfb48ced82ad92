#include "core/store/FolderLock.h"

#include "core/store/FileAccess.h"

#include <QDir>
#include <QFile>

namespace {

// Whether a lock file is there but does not name a program as a lock file does: its
// process number, program name and host on lines of their own. The system's lock may
// still take an incomplete file for a program's and find that program gone; the
// user is told all the same that the file was damaged.
bool namesNoProgram(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false; // no lock file; one that cannot be read is for the lock to refuse
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    return lines.size() < 3 || !ok || pid <= 0 || lines.at(1).isEmpty();
}

QString tookOverText(const QString &path)
{
    return QStringLiteral("The lock file %1 was damaged: it named no program. No other Quorvale was using the data "
                          "folder, so this one has taken it over.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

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
    if (m_lock.isLocked())
        return Outcome::Locked;
    const QString folder = QDir::toNativeSeparators(m_root);
    // On a disk with no room left the lock file cannot be written, and nothing else
    // could be either: say so rather than that the lock could not be made.
    if (FileAccess::current().bytesAvailable(m_root) == 0) {
        m_message = QStringLiteral("The data folder %1 could not be locked for this program: the disk is full. "
                                   "Make room on the disk and start again.")
                        .arg(folder);
        return Outcome::Failed;
    }
    const bool damaged = namesNoProgram(m_lock.fileName());
    if (m_lock.tryLock(0)) {
        if (damaged)
            m_message = tookOverText(m_lock.fileName());
        return Outcome::Locked;
    }
    if (m_lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        if (!m_lock.getLockInfo(&pid, &host, &app) || pid <= 0)
            return takeOverDamaged();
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

// A lock file that names no program (empty, cut short by a power cut just after it was
// made, or overwritten) tells nothing about who holds the folder. A program that holds
// it keeps the file locked while it runs, and such a file cannot be removed; any other
// is taken over.
FolderLock::Outcome FolderLock::takeOverDamaged()
{
    if (m_lock.removeStaleLockFile() && m_lock.tryLock(0)) {
        m_message = tookOverText(m_lock.fileName());
        return Outcome::Locked;
    }
    m_message = QStringLiteral("The lock file %1 is damaged: it names no program, and another program still holds "
                               "it. End the other Quorvale, or remove the file once none runs, and start again.")
                    .arg(QDir::toNativeSeparators(m_lock.fileName()));
    return Outcome::HeldByOther;
}
