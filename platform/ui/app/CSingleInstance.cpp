// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CSingleInstance over QLocalServer and QLocalSocket (message layout in
// CSingleInstance.h).
#include "ui/app/CSingleInstance_p.h"

#include "core/KernelObjects.h"
#include "core/RuntimeFiles.h"
#include "core/WinError.h"
#include "ui/window/UiThread_p.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using tarvik::ui::UiThread;

namespace
{
// A socket path must fit sockaddr_un (108 bytes with the terminating zero).
constexpr size_t kMaxPath = 107;
constexpr DWORD kRetryMs = 50;

uint32_t readLength(const QByteArray& buffer)
{
    const auto* b = reinterpret_cast<const unsigned char*>(buffer.constData());
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

// The whole message of one start: length, working folder and words (layout in the header).
bool buildMessage(const std::vector<CString>& words, QByteArray& message)
{
    if (static_cast<int>(words.size()) > CSingleInstance::kMaxWords)
        return false;
    QByteArray payload = QDir::currentPath().toUtf8();
    payload.append('\0');
    for (const CString& word : words)
    {
        payload.append(static_cast<LPCTSTR>(word), word.GetLength());
        payload.append('\0');
    }
    if (static_cast<DWORD>(payload.size()) > CSingleInstance::kMaxBytes)
        return false;
    const auto n = static_cast<uint32_t>(payload.size());
    const char length[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                            static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    message = QByteArray(length, 4) + payload;
    return true;
}
} // namespace

// ---- Receiving ---------------------------------------------------------------------------------------

CSingleInstancePrivate::~CSingleInstancePrivate() = default;

void CSingleInstancePrivate::AcceptPending()
{
    while (QLocalSocket* socket = server->nextPendingConnection())
    {
        auto buffer = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        // Ends the connection once; what a start sends is read from one connection only.
        auto drop = [socket, done]
        {
            *done = true;
            socket->disconnect();
            socket->abort();
            socket->deleteLater();
        };
        auto read = [this, socket, buffer, done, drop]
        {
            if (*done)
                return;
            CString folder;
            std::vector<CString> words;
            const Reading reading = ReadFrom(socket, *buffer, folder, words);
            if (reading == Reading::More)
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
        QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
        QObject::connect(socket, &QLocalSocket::disconnected, socket,
                         [read, done, drop]
                         {
                             read();
                             // Gone before the message was whole: nothing to deliver.
                             if (!*done)
                                 drop();
                         });
        // A start that never finishes its message does not hold a connection for ever.
        QTimer::singleShot(CSingleInstance::kReceiveTimeout, socket,
                           [done, drop]
                           {
                               if (!*done)
                                   drop();
                           });
        // What arrived before the connection was taken is read at once.
        read();
    }
}

CSingleInstancePrivate::Reading CSingleInstancePrivate::ReadFrom(QLocalSocket* socket, QByteArray& buffer,
                                                                 CString& folder, std::vector<CString>& words)
{
    buffer.append(socket->readAll());
    if (buffer.size() < 4)
        return Reading::More;
    const uint32_t n = readLength(buffer);
    if (n > CSingleInstance::kMaxBytes)
        return Reading::Drop;
    if (static_cast<uint32_t>(buffer.size()) - 4 < n)
        return Reading::More;
    return Parse(buffer.mid(4, static_cast<qsizetype>(n)), folder, words) ? Reading::Whole : Reading::Drop;
}

bool CSingleInstancePrivate::Parse(const QByteArray& payload, CString& folder, std::vector<CString>& words)
{
    if (payload.isEmpty() || payload.back() != '\0')
        return false;
    std::vector<CString> items;
    qsizetype start = 0;
    while (start < payload.size())
    {
        const qsizetype end = payload.indexOf('\0', start);
        items.emplace_back(payload.constData() + start, static_cast<int>(end - start));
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
    if (path.IsEmpty())
        return FALSE;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString socketPath = QString::fromUtf8(static_cast<LPCTSTR>(path));
    QLocalServer::removeServer(socketPath);
    if (!server->listen(socketPath))
    {
        SetLastError(server->serverError() == QAbstractSocket::AddressInUseError ? ERROR_ALREADY_EXISTS
                                                                                 : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(),
                     [p = d.get()] { p->AcceptPending(); });
    d->server = std::move(server);
    d->receiver = std::move(receiver);
    return TRUE;
}

void CSingleInstance::Close()
{
    if (!d->server)
        return;
    d->server->close(); // removes the socket file
    d->server.reset();
    d->receiver = nullptr;
}

BOOL CSingleInstance::IsListening() const
{
    return d->server && d->server->isListening();
}

BOOL CSingleInstance::Send(LPCTSTR lpszName, const std::vector<CString>& words, DWORD dwTimeout)
{
    TARVIK_ON_UI_THREAD(Send(lpszName, words, dwTimeout));
    const CString path = GetSocketPath(lpszName);
    if (path.IsEmpty())
        return FALSE;
    QByteArray message;
    if (!buildMessage(words, message))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    QElapsedTimer clock;
    clock.start();
    auto left = [&clock, dwTimeout]
    { return static_cast<int>(std::max<qint64>(0, static_cast<qint64>(dwTimeout) - clock.elapsed())); };
    QLocalSocket socket;
    for (;;)
    {
        socket.connectToServer(QString::fromUtf8(static_cast<LPCTSTR>(path)), QIODevice::WriteOnly);
        if (socket.waitForConnected(left()))
            break;
        socket.abort();
        // The first instance may have its mutex but not yet its socket.
        if (left() == 0)
        {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return FALSE;
        }
        ::Sleep(std::min<DWORD>(kRetryMs, static_cast<DWORD>(left())));
    }
    socket.write(message);
    while (socket.bytesToWrite() > 0)
    {
        if (!socket.waitForBytesWritten(left()))
        {
            SetLastError(ERROR_TIMEOUT);
            return FALSE;
        }
    }
    socket.disconnectFromServer();
    return TRUE;
}
