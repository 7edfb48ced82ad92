/*
 * Carries SIGTERM, SIGINT and SIGHUP from a signal handler into the event loop through a socket
 * pair. The handler writes one byte to one end, and a socket notifier on the other end reads it
 * and emits terminationRequested. On builds other than Unix the watcher does nothing.
 */
#include "app/TerminationWatcher.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Shared by every watcher. It is made once and never closed, so a later watcher reuses the same
// pair.
int g_pipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // write may be called from a signal handler. Its result is ignored, since the handler could do
    // nothing about a failure.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
}
} // namespace
#endif

TerminationWatcher::TerminationWatcher(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    // If the pair cannot be made, no handler is installed and the signals keep their previous
    // effect.
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(g_pipe[1], &byte, 1);
        emit terminationRequested();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts are resumed rather than failed.
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
#endif
}

TerminationWatcher::~TerminationWatcher()
{
#ifdef Q_OS_UNIX
    // Restores each signal's default action once no watcher is left to forward it.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
#endif
}
