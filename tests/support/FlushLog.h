#pragma once

#include "core/store/FileAccess.h"

#include <QFile>
#include <QFileDevice>
#include <QList>
#include <QString>

#include <mutex>
#include <thread>

// Records the store's flushes while it lives: each file or folder brought onto the
// disk, and whether the thread that made the log did it (the user waits for it) or the
// DiskFlusher's thread behind the user's back. With watch(path) each flush also notes
// whether that file existed at the moment (the journal while the files it guards are
// flushed). failFlushesBehind() makes the flushes of files behind the user's back fail.
class FlushLog : public FileAccess
{
public:
    struct Flush
    {
        QString path;
        bool waited = false;
        bool folder = false;
        bool watchedExisted = false;
    };

    FlushLog() { FileAccess::install(this); }
    ~FlushLog() override { FileAccess::install(nullptr); }

    void watch(const QString &path) { m_watched = path; }
    void failFlushesBehind() { m_failBehind = true; }

    QList<Flush> flushes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_flushes;
    }
    QStringList paths(bool waited) const
    {
        QStringList list;
        for (const Flush &flush : flushes())
            if (flush.waited == waited)
                list << flush.path;
        return list;
    }
    int count(bool waited) const { return int(paths(waited).size()); }
    int writes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_flushes.clear();
        m_writes = 0;
    }

    QString writeAll(QFileDevice &file, const char *data, qint64 size) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_writes;
        }
        return FileAccess::writeAll(file, data, size);
    }

    QString sync(QFileDevice &file) override
    {
        const bool waited = record(file.fileName(), false);
        if (m_failBehind && !waited)
            return QStringLiteral("the disk reported an input/output error.");
        return FileAccess::sync(file);
    }

    void syncFolder(const QString &folder) override
    {
        record(folder, true);
        FileAccess::syncFolder(folder);
    }

private:
    bool record(const QString &path, bool folder)
    {
        const bool waited = std::this_thread::get_id() == m_owner;
        const bool existed = !m_watched.isEmpty() && QFile::exists(m_watched);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_flushes.append({path, waited, folder, existed});
        return waited;
    }

    const std::thread::id m_owner = std::this_thread::get_id();
    mutable std::mutex m_mutex;
    QList<Flush> m_flushes;
    int m_writes = 0;
    QString m_watched;
    bool m_failBehind = false;
};
