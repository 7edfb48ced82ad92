#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QLockFile>
#include <QString>

// One program per data folder: a lock file "quorvale.lock" in the data folder, held for
// the program's lifetime. A lock left by a program that ended without removing it (a
// crash, a kill) is stale and taken over: its process is gone. A running program's lock
// stays valid however long it runs. A lock file whose content names no program is
// damaged and taken over unless a running program still holds it.
class FolderLock
{
public:
    enum class Outcome {
        Locked,      // this program holds the folder now
        HeldByOther, // another running program holds it
        Failed,      // the lock file could not be made (the folder takes no writes, the disk is full)
    };

    explicit FolderLock(const DataFolder &folder);
    ~FolderLock(); // releases the lock

    static QString lockFileName() { return QStringLiteral("quorvale.lock"); }

    // Takes the lock without waiting.
    Outcome tryLock();
    bool isLocked() const { return m_lock.isLocked(); }

    // After tryLock: the message for the user. HeldByOther gives "Quorvale is already
    // running with the data folder <folder> ..."; Locked gives none, or that a damaged
    // lock file was taken over.
    const QString &message() const { return m_message; }

private:
    Outcome takeOverDamaged();

    QString m_root;
    QLockFile m_lock;
    QString m_message;
};
