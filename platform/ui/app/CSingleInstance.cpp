// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CSingleInstance over a Unix stream socket (message layout in CSingleInstance.h).
// The listening socket and the connections it accepts are non-blocking and watched by the event
// loop of the user-interface thread; a start that sends connects and writes with a deadline.
#include "ui/app/CSingleInstance_p.h"

#include "core/KernelObjects.h"
#include "core/RuntimeFiles.h"
#include "core/WinError.h"
#include "ui/window/UiThread_p.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using tarvik::ui::UiThread;

namespace
{
// A socket path must fit sockaddr_un (108 bytes with the terminating zero).
constexpr size_t kMaxPath = 107;
constexpr DWORD kRetryMs = 50;
constexpr int kBacklog = 16;

uint32_t readLength(const std::string& buffer)
{
    const auto* b = reinterpret_cast<const unsigned char*>(buffer.data());
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

std::string currentFolder()
{
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size()))
    {
        if (errno != ERANGE)
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// The whole message of one start: length, working folder and words (layout in the header).
bool buildMessage(const std::vector<CString>& words, std::string& message)
{
    if (static_cast<int>(words.size()) > CSingleInstance::kMaxWords)
        return false;
    std::string payload = currentFolder();
    payload.push_back('\0');
    for (const CString& word : words)
    {
        payload.append(static_cast<LPCTSTR>(word), static_cast<size_t>(word.GetLength()));
        payload.push_back('\0');
    }
    if (payload.size() > CSingleInstance::kMaxBytes)
        return false;
    const auto n = static_cast<uint32_t>(payload.size());
    const char length[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                            static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    message.assign(length, 4);
    message += payload;
    return true;
}

bool socketAddress(const CString& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(path.GetLength()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, static_cast<LPCTSTR>(path), static_cast<size_t>(path.GetLength()));
    return true;
}

// One accepted connection: its socket, closed when the last watcher lets go of it.
struct Incoming
{
    int fd = -1;
    bool done = false;
    std::string buffer;
    ~Incoming()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

// ---- Receiving ---------------------------------------------------------------------------------------

CSingleInstancePrivate::~CSingleInstancePrivate() = default;

void CSingleInstancePrivate::AcceptPending()
{
    for (;;)
    {
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
        {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // none waiting (or the listener is gone)
        }
        auto incoming = std::make_shared<Incoming>();
        incoming->fd = fd;
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, context.get());
        auto* timer = new QTimer(context.get());
        timer->setSingleShot(true);
        // Ends the connection once; what a start sends is read from one connection only.
        auto drop = [incoming, notifier, timer]
        {
            incoming->done = true;
            notifier->setEnabled(false);
            notifier->disconnect();
            notifier->deleteLater();
            timer->stop();
            timer->disconnect();
            timer->deleteLater();
        };
        auto read = [this, incoming, drop]
        {
            if (incoming->done)
                return;
            bool ended = false;
            char chunk[4096];
            while (incoming->buffer.size() <= 4 + CSingleInstance::kMaxBytes)
            {
                const ssize_t n = ::read(incoming->fd, chunk, sizeof chunk);
                if (n > 0)
                    incoming->buffer.append(chunk, static_cast<size_t>(n));
                else if (n < 0 && errno == EINTR)
                    continue;
                else
                {
                    // 0: the sender is done; EAGAIN: nothing more for now; anything else ends it.
                    ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                    break;
                }
            }
            CString folder;
            std::vector<CString> words;
            const Reading reading = ReadFrom(incoming->buffer, folder, words);
            // Gone before the message was whole: nothing to deliver.
            if (reading == Reading::More && !ended)
                return;
            drop();
            const CSingleInstance::RECEIVER deliver = receiver;
            if (reading == Reading::Whole && deliver)
            {
                // The receiver may open windows and run modal loops like any message handler.
                UiThread::DispatchScope scope;
                deliver(folder, words);
            }
        };
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, read);
        // A start that never finishes its message does not hold a connection for ever.
        QObject::connect(timer, &QTimer::timeout, timer, drop);
        timer->start(static_cast<int>(CSingleInstance::kReceiveTimeout));
        // What arrived before the connection was taken is read at once.
        read();
    }
}

CSingleInstancePrivate::Reading CSingleInstancePrivate::ReadFrom(const std::string& buffer, CString& folder,
                                                                 std::vector<CString>& words)
{
    if (buffer.size() < 4)
        return Reading::More;
    const uint32_t n = readLength(buffer);
    if (n > CSingleInstance::kMaxBytes)
        return Reading::Drop;
    if (buffer.size() - 4 < n)
        return Reading::More;
    return Parse(buffer.data() + 4, n, folder, words) ? Reading::Whole : Reading::Drop;
}

bool CSingleInstancePrivate::Parse(const char* payload, size_t size, CString& folder,
                                   std::vector<CString>& words)
{
    if (size == 0 || payload[size - 1] != '\0')
        return false;
    std::vector<CString> items;
    size_t start = 0;
    while (start < size)
    {
        const size_t end = start + std::strlen(payload + start);
        items.emplace_back(payload + start, static_cast<int>(end - start));
        start = end + 1;
    }
    if (static_cast<int>(items.size()) - 1 > CSingleInstance::kMaxWords)
        return false;
    folder = items.front();
    words.assign(items.begin() + 1, items.end());
    return true;
}

// ---- CSingleInstance ---------------------------------------------------------------------------------

CSingleInstance::CSingleInstance() : d(std::make_unique<CSingleInstancePrivate>()) {}

CSingleInstance::~CSingleInstance()
{
    Close();
}

CString CSingleInstance::GetSocketPath(LPCTSTR lpszName)
{
    if (!lpszName || !*lpszName)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return CString();
    }
    std::string folder;
    const DWORD error = AfxGetUserRuntimeFolder(folder);
    if (error != ERROR_SUCCESS)
    {
        SetLastError(error);
        return CString();
    }
    const std::string suffix = "-" + std::to_string(::getuid()) + ".socket";
    // Room for the name: at least what a hash needs, or the folder itself is too deep.
    if (folder.size() + 1 + suffix.size() + 24 > kMaxPath)
    {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return CString();
    }
    const size_t room = kMaxPath - folder.size() - 1 - suffix.size();
    const std::string file = AfxRuntimeFileName(lpszName, room);
    return CString((folder + "/" + file + suffix).c_str());
}

BOOL CSingleInstance::Listen(LPCTSTR lpszName, RECEIVER receiver)
{
    TARVIK_ON_UI_THREAD(Listen(lpszName, receiver));
    Close();
    const CString path = GetSocketPath(lpszName);
    sockaddr_un address;
    if (path.IsEmpty() || !socketAddress(path, address))
        return FALSE;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // A file left by an instance that ended; the caller holds the name's mutex.
    ::unlink(path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kBacklog) != 0)
    {
        SetLastError(errno == EADDRINUSE ? ERROR_ALREADY_EXISTS : ERROR_ACCESS_DENIED);
        ::close(fd);
        return FALSE;
    }
    d->listener = fd;
    d->path = static_cast<LPCTSTR>(path);
    d->context = std::make_unique<QObject>();
    d->accepting = new QSocketNotifier(fd, QSocketNotifier::Read, d->context.get());
    QObject::connect(d->accepting, &QSocketNotifier::activated, d->accepting,
                     [p = d.get()] { p->AcceptPending(); });
    d->receiver = std::move(receiver);
    return TRUE;
}

void CSingleInstance::Close()
{
    if (d->listener < 0)
        return;
    d->context.reset(); // the watches; each connection's socket closes with its last watcher
    d->accepting = nullptr;
    ::close(d->listener);
    d->listener = -1;
    ::unlink(d->path.c_str());
    d->path.clear();
    d->receiver = nullptr;
}

BOOL CSingleInstance::IsListening() const
{
    return d->listener >= 0;
}

BOOL CSingleInstance::Send(LPCTSTR lpszName, const std::vector<CString>& words, DWORD dwTimeout)
{
    TARVIK_ON_UI_THREAD(Send(lpszName, words, dwTimeout));
    const CString path = GetSocketPath(lpszName);
    sockaddr_un address;
    if (path.IsEmpty())
        return FALSE;
    std::string message;
    if (!socketAddress(path, address) || !buildMessage(words, message))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwTimeout);
    auto left = [deadline]
    {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        return static_cast<int>(std::max<long long>(0, ms));
    };
    int fd = -1;
    for (;;)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
        {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            break;
        ::close(fd);
        // The first instance may have its mutex but not yet its socket (or its queue is full).
        if (left() == 0)
        {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return FALSE;
        }
        ::Sleep(std::min<DWORD>(kRetryMs, static_cast<DWORD>(left())));
    }
    size_t sent = 0;
    while (sent < message.size())
    {
        const ssize_t n =
            ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
        {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        pollfd wait = {fd, POLLOUT, 0};
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && ::poll(&wait, 1, left()) > 0 &&
            !(wait.revents & (POLLERR | POLLHUP)))
            continue;
        ::close(fd);
        SetLastError(ERROR_TIMEOUT);
        return FALSE;
    }
    ::close(fd);
    return TRUE;
}
