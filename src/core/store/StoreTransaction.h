#pragma once

#include "core/store/DataFolder.h"
#include "core/store/DiskFlusher.h"
#include "core/store/StoreResult.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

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
//
// A Recorder set on a transaction sees every file its commit changes, with the bytes
// before and after, and may add one entry of its own to the same journal (the undo
// history records the change there), so the files and what it keeps of them agree
// whatever ends the program.
class StoreTransaction
{
public:
    // One entry of the journal: a file replaced whole, a file removed, or a file cut at
    // `offset` with the bytes appended there (replayed twice, it holds the same bytes).
    struct JournalEntry
    {
        enum class Kind { Whole = 0, Removal = 1, Append = 2 };
        JournalEntry() = default;
        JournalEntry(QString path, QByteArray content, Kind what = Kind::Whole, qint64 at = 0)
            : relative(std::move(path)), bytes(std::move(content)), kind(what), offset(at) {}
        bool operator==(const JournalEntry &other) const
        {
            return relative == other.relative && bytes == other.bytes && kind == other.kind && offset == other.offset;
        }

        QString relative; // inside the data folder
        QByteArray bytes;
        Kind kind = Kind::Whole;
        qint64 offset = 0;
    };

    // A file a commit changes: its bytes before and after; nullopt where it is missing.
    struct FileChange
    {
        QString relative;
        std::optional<QByteArray> before;
        std::optional<QByteArray> after;
    };

    class Recorder
    {
    public:
        virtual ~Recorder();
        // The commit is about to write these changes: the entry to add to its journal,
        // or none. Called only when something changes.
        virtual std::optional<JournalEntry> record(const QList<FileChange> &changes) = 0;
        // The change and the entry are on the disk.
        virtual void recorded() = 0;
    };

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

    // Whether this transaction joined one alive before it.
    bool joined() const { return m_joined; }
    // The recorder of this transaction's commit; for a transaction of its own only.
    void setRecorder(Recorder *recorder) { m_recorder = recorder; }

    // The journal's file name in System/.
    static QString journalFileName() { return QStringLiteral("journal.dat"); }

    // Replays or discards a journal left in the data folder; called at start before any
    // file is read. Replays only files inside the data folder.
    static StoreFailure recover(const DataFolder &folder);

    // The transaction FileBytes consults, or nullptr.
    static StoreTransaction *active();
    // The kept bytes of a file (nullopt inside when it is to be removed), or nullptr
    // when this transaction holds none for it.
    const std::optional<QByteArray> *staged(const QString &path) const;
    // Keeps the bytes (nullopt: the file is removed) when the file lies inside the data
    // folder; false otherwise.
    bool stage(const QString &path, const std::optional<QByteArray> &bytes);

    // The journal's bytes for these entries (paths relative to the data folder), and back.
    static QByteArray encodeJournal(const QList<JournalEntry> &entries);
    static bool decodeJournal(const QByteArray &bytes, QList<JournalEntry> *entries);

private:
    QString relativePath(const QString &path) const;
    // Carries out one journal entry unflushed and notes what the flusher must flush.
    static StoreFailure apply(const DataFolder &folder, const JournalEntry &entry, DiskFlusher::Job *job);

    DataFolder m_folder;
    StoreTransaction *m_outer = nullptr;
    bool m_joined = false;
    Recorder *m_recorder = nullptr;
    QList<QPair<QString, std::optional<QByteArray>>> m_files; // relative path, new bytes; in order of first write
};
