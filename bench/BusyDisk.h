#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A second process that keeps the disk of a folder busy while this object lives: it
// writes 1 MiB at a time into a scratch file there and flushes each onto the disk, over
// and over. It ends when the object goes and in any case after `seconds`, so a
// benchmark that dies leaves no writer behind; the scratch file goes with it. An empty
// folder starts nothing: the same benchmark then runs on a quiet disk.
class BusyDisk
{
public:
    explicit BusyDisk(const QString &folder, int seconds = 300)
    {
        if (folder.isEmpty())
            return;
        m_path = folder + QStringLiteral("/busy-disk.scratch");
        const QByteArray path = QFile::encodeName(m_path);
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        // The writer: only plain system calls from here on.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            ::_exit(1);
        std::vector<char> block(1 << 20, 'x');
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (off_t at = 0; std::chrono::steady_clock::now() < end; at = (at + off_t(block.size())) % (64 << 20)) {
            if (::pwrite(fd, block.data(), block.size(), at) < 0)
                break;
            ::fsync(fd);
        }
        ::close(fd);
        ::unlink(path.constData());
        ::_exit(0);
    }

    ~BusyDisk()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        QFile::remove(m_path);
    }

    BusyDisk(const BusyDisk &) = delete;
    BusyDisk &operator=(const BusyDisk &) = delete;

private:
    pid_t m_pid = -1;
    QString m_path;
};
