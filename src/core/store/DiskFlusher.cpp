/*
 * Runs disk flushes on one background thread. Each queued job names files and folders to sync and
 * may name a journal file, which is deleted once all of the job's files are flushed. The queue
 * merges consecutive jobs that have no journal, while jobs with a journal stay separate. Callers
 * can wait until all work is done, or until no queued or running job with a journal names a given
 * file. The single Flusher is a function-local static, so at program end its destructor lets the
 * queue drain and joins the thread.
 */
#include "core/store/DiskFlusher.h"

#include "core/store/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void appendOnce(QStringList &list, const QStringList &more)
{
    for (const QString &item : more)
        if (!list.contains(item))
            list << item;
}

// Only jobs with a journal count, so a journal-less job that names the file never makes
// waitForFile wait.
bool names(const DiskFlusher::Job &job, const QString &clean)
{
    if (job.journal.isEmpty())
        return false;
    for (const QString &file : job.files)
        if (cleanAbsolute(file) == clean)
            return true;
    return false;
}

// The flusher's thread and its queue; the thread starts with the first job and, at the
// end of the program, runs what is queued before it ends.
class Flusher
{
public:
    ~Flusher()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The stop flag is set under the lock, but the loop still runs every queued job and
            // returns only when the queue is empty.
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void queue(DiskFlusher::Job job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The thread starts on the first queue call, under the lock, so two callers cannot
            // both start it.
            if (!m_thread.joinable())
                m_thread = std::thread([this] { loop(); });
            // A job is merged only into a journal-less last job. Queuing {a} and then {a, b}
            // leaves one job with files a and b, while a job with a journal keeps its own entry,
            // so its journal waits only for its own files.
            if (job.journal.isEmpty() && !m_queue.empty() && m_queue.back().journal.isEmpty()) {
                appendOnce(m_queue.back().files, job.files);
                appendOnce(m_queue.back().folders, job.folders);
            } else {
                m_queue.push_back(std::move(job));
            }
        }
        m_wake.notify_all();
    }

    void waitIdle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_queue.empty() && !m_running; });
    }

    void waitForFile(const QString &path)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_queue.empty() && !m_running)
            return;
        // Paths are compared cleaned and absolute, so different spellings of one file match.
        const QString clean = cleanAbsolute(path);
        m_done.wait(lock, [&] {
            if (m_running && names(m_current, clean))
                return false;
            for (const DiskFlusher::Job &job : m_queue)
                if (names(job, clean))
                    return false;
            return true;
        });
    }

private:
    void loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopping, nothing left
            m_current = std::move(m_queue.front());
            m_queue.pop_front();
            m_running = true;
            // The lock is released while the job runs, so queue and the waiters are not blocked by
            // disk syncs. m_current is assigned only under the lock.
            lock.unlock();
            DiskFlusher::run(m_current);
            lock.lock();
            m_running = false;
            m_current = {};
            // Each waiter checks its condition again after every finished job.
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<DiskFlusher::Job> m_queue;
    DiskFlusher::Job m_current;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_thread;
};

Flusher &flusher()
{
    static Flusher instance;
    return instance;
}

} // namespace

namespace DiskFlusher {

void queue(Job job)
{
    flusher().queue(std::move(job));
}

bool run(const Job &job)
{
    FileAccess &access = FileAccess::current();
    bool flushed = true;
    // A file that opens but fails to sync marks the job unflushed, which keeps its journal. A file
    // that cannot be opened is passed over.
    for (const QString &path : job.files) {
        QFile file(path);
        // A file replaced again since is flushed by its newer write or job.
        if (file.open(QIODevice::ReadOnly) && !access.sync(file).isEmpty())
            flushed = false;
    }
    for (const QString &folder : job.folders)
        access.syncFolder(folder);
    // The folders are synced in every case. A job without a journal, or with a file that failed to
    // sync, returns false and keeps its journal.
    if (job.journal.isEmpty() || !flushed)
        return false;
    // A journal that is already gone counts as removed.
    if (QFile::exists(job.journal) && !QFile::remove(job.journal))
        return false;
    // The journal's entry goes from the disk too, so that no power cut brings it back
    // to replay over newer files.
    access.syncFolder(QFileInfo(job.journal).absolutePath());
    return true;
}

void waitIdle()
{
    flusher().waitIdle();
}

void waitForFile(const QString &path)
{
    flusher().waitForFile(path);
}

} // namespace DiskFlusher
