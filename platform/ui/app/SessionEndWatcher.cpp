// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: SessionEndWatcher, SIGTERM and SIGINT through a self-pipe into the event loop (see
// SessionEndWatcher_p.h).
#include "ui/app/SessionEndWatcher_p.h"

#include "core/Diagnostics.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace tarvik::ui
{
namespace
{
volatile sig_atomic_t g_writeFd = -1;

void onSignal(int signo)
{
    // Only async-signal-safe work here: one byte into the pipe.
    const int saved = errno;
    if (g_writeFd >= 0)
    {
        const unsigned char byte = static_cast<unsigned char>(signo);
        [[maybe_unused]] ssize_t n = ::write(g_writeFd, &byte, 1);
    }
    errno = saved;
}
} // namespace

struct SessionEndWatcher::Impl
{
    int fds[2] = {-1, -1};
    struct sigaction oldTerm = {};
    struct sigaction oldInt = {};
    QSocketNotifier* notifier = nullptr;
    std::function<void()> onEnd;
    int signal = 0;
};

SessionEndWatcher::SessionEndWatcher(std::function<void()> onEnd) : m(new Impl)
{
    m->onEnd = std::move(onEnd);
    if (::pipe2(m->fds, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        TRACE("SessionEndWatcher: no pipe (errno %d); signals keep their default action\n", errno);
        return;
    }
    g_writeFd = m->fds[1];
    m->notifier = new QSocketNotifier(m->fds[0], QSocketNotifier::Read);
    QObject::connect(m->notifier, &QSocketNotifier::activated,
                     [impl = m.get()]
                     {
                         unsigned char byte = 0;
                         while (::read(impl->fds[0], &byte, 1) == 1)
                         {
                             if (impl->signal == 0)
                                 impl->signal = byte;
                         }
                         if (impl->signal != 0 && impl->onEnd)
                         {
                             auto onEnd = std::move(impl->onEnd);
                             impl->onEnd = nullptr;
                             onEnd();
                         }
                     });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &m->oldTerm);
    ::sigaction(SIGINT, &action, &m->oldInt);
    // A program started with these signals blocked (a parent that holds an early end back until
    // the loop can take it) takes them from here on; one that is pending arrives now.
    sigset_t ends;
    sigemptyset(&ends);
    sigaddset(&ends, SIGTERM);
    sigaddset(&ends, SIGINT);
    ::pthread_sigmask(SIG_UNBLOCK, &ends, nullptr);
}

SessionEndWatcher::~SessionEndWatcher()
{
    if (m->fds[1] < 0)
        return;
    ::sigaction(SIGTERM, &m->oldTerm, nullptr);
    ::sigaction(SIGINT, &m->oldInt, nullptr);
    g_writeFd = -1;
    delete m->notifier;
    ::close(m->fds[0]);
    ::close(m->fds[1]);
}

int SessionEndWatcher::Signal() const
{
    return m->signal;
}
} // namespace tarvik::ui
