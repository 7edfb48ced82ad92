#pragma once

#include <QString>
#include <QtGlobal>

class QFileDevice;

// The store's touches of the disk below FileBytes: opening a file, writing, reading
// and bringing written bytes onto the disk. The program uses the plain disk; a test
// installs its own FileAccess to make the disk refuse a file, fill up or break off a
// write, and sees how every writer and reader above copes.
class FileAccess
{
public:
    enum class Purpose { Read, Write };

    virtual ~FileAccess();

    // Empty when the file may be opened for the purpose, otherwise the reason it may not.
    virtual QString refuseOpen(const QString &path, Purpose purpose);
    // Writes all `size` bytes at the file's position; empty on success, otherwise the
    // reason ("the disk is full." when the disk has no room left).
    virtual QString writeAll(QFileDevice &file, const char *data, qint64 size);
    // Reads up to `size` bytes at the file's position: the count read, or -1 with the reason.
    virtual qint64 read(QFileDevice &file, char *data, qint64 size, QString *reason);
    // Brings the file's written bytes onto the disk; empty on success, otherwise the reason.
    virtual QString sync(QFileDevice &file);
    // The bytes still free on the disk that holds the folder; -1 when unknown.
    virtual qint64 bytesAvailable(const QString &folder);
    // Brings the folder's entries (a file renamed into it) onto the disk.
    virtual void syncFolder(const QString &folder);

    // The access the store uses now.
    static FileAccess &current();
    // Makes `access` the one in use; nullptr returns to the plain disk. The caller keeps
    // ownership and uninstalls it before it goes.
    static void install(FileAccess *access);

    // The words for a system error number (errno), as the user reads them.
    static QString reasonFor(int errorNumber);
};
