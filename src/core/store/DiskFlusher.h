#pragma once

#include <QString>
#include <QStringList>

// Brings written files onto the disk off the user's path. A change spanning files hands
// over its replaced files, their folders and its journal: a thread flushes each file and
// each folder once and only then removes the journal, so until that moment a kill or a
// power cut still finds the journal and the next start completes the change. A single
// replaced file is flushed before its rename; it hands over only its folder, whose entry
// for the renamed file then reaches the disk.
namespace DiskFlusher {

struct Job
{
    QStringList files;   // flushed first (absolute paths)
    QStringList folders; // then these
    QString journal;     // then removed and its folder flushed; empty for none
};

// Queues the job for the flusher's thread. A job without a journal joins a queued one
// without a journal, so that a folder is flushed once for a burst of writes.
void queue(Job job);

// Runs the job here, before returning. A file that cannot be flushed keeps the
// journal (the next change or start replays it); gives whether the journal went.
bool run(const Job &job);

// Waits until every queued job has run.
void waitIdle();

// Waits until no queued or running job keeps a journal that names the file, so that
// a newer write of the file cannot be undone by replaying that journal.
void waitForFile(const QString &path);

} // namespace DiskFlusher
