#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A change that spans several files of one data folder, made so that a kill or a power
// cut at any moment leaves either all old files or all new ones.
//
// While a transaction is alive, FileBytes::replaceFile of a file inside its data folder
// only keeps the new bytes here (and reads of that file see them). commit() then writes
// every changed file's bytes into one journal file System/journal.dat and flushes it:
// that is the change's one flush on the user's way. It replaces each file in turn
// without flushing and hands the files and the journal to the DiskFlusher, which
// flushes them and then removes the journal. At start, recover() replays a whole journal
// (the kill came before the files were surely on the disk) and discards one that does
// not read back whole (the kill came before the journal was complete). Files that hold
// their new bytes already are left out; a change of one file is that file's own
// replace, without a journal.
//
// A transaction made while another is alive joins it: its commit() does nothing and the
// outer one writes everything. Destroyed without commit(), a transaction writes nothing.
class StoreTransaction
{
public:
    explicit StoreTransaction(const DataFolder &folder);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    // Writes the kept files as described above. Before anything is written every file
    // is checked to be replaceable, so a refused file changes nothing. When a file
    // cannot be replaced after the journal is on the disk (the disk filled up), the
    // files already replaced get their old bytes back and the journal goes: a failed
    // change has not happened. Only if that fails too does the journal stay, and the
    // next commit() or recover() completes the change (the message says so).
    StoreFailure commit();

    // The journal's file name in System/.
    static QString journalFileName() { return QStringLiteral("journal.dat"); }

    // Replays or discards a journal left in the data folder; called at start before any
    // file is read. Replays only files inside the data folder.
    static StoreFailure recover(const DataFolder &folder);

    // The transaction FileBytes consults, or nullptr.
    static StoreTransaction *active();
    // The kept bytes of a file, or nullptr when this transaction holds none for it.
    const QByteArray *staged(const QString &path) const;
    // Keeps the bytes when the file lies inside the data folder; false otherwise.
    bool stage(const QString &path, const QByteArray &bytes);

    // The journal's bytes for these files (paths relative to the data folder), and back.
    static QByteArray encodeJournal(const QList<QPair<QString, QByteArray>> &files);
    static bool decodeJournal(const QByteArray &bytes, QList<QPair<QString, QByteArray>> *files);

private:
    QString relativePath(const QString &path) const;

    DataFolder m_folder;
    StoreTransaction *m_outer = nullptr;
    bool m_joined = false;
    QList<QPair<QString, QByteArray>> m_files; // relative path, new bytes; in order of first write
};
