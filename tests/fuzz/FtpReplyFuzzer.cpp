// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the FTP client's reply reading: a loopback server of this process answers the
// client with the input's replies, and the client logs in and runs its folder and file commands
// (change and ask the folder, a file's size, make, rename and remove) as the FTP window does.
//
// Input: byte 0 picks the login (bit 0 anonymous, bit 1 passive, bit 2 the status callback on);
// the rest is what the server says, cut into replies as the client cuts them: a reply ends after
// the first line (up to a line feed) that begins with three digits other than "000" and a blank. The greeting
// of each connection and the answer to each command line the client sends is the next reply; when they run
// out, a last piece without such a line is sent and the server closes the connection (so a reply cut short or
// missing is what the client meets). A connection made after that finds the server closing at once. The
// client thus never waits for a reply the server does not mean to send, and no input waits for a time-out.
#include "FuzzSupport.h"

#include "Ftp/CFtpConnection.h"
#include "Ftp/CInternetException.h"
#include "Ftp/CInternetSession.h"

#include <arpa/inet.h>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace
{
// The replies of one input, in the order the server sends them, and the piece after them.
struct Script
{
    std::vector<std::string> replies;
    std::string rest;
    size_t next = 0;
};

Script cutIntoReplies(const char* text, size_t size)
{
    Script script;
    size_t start = 0;
    size_t line = 0;
    while (line < size)
    {
        const char* end = static_cast<const char*>(std::memchr(text + line, '\n', size - line));
        if (!end)
            break;
        const size_t stop = size_t(end - text) + 1;
        const auto digit = [&](size_t i) { return isdigit(static_cast<unsigned char>(text[line + i])) != 0; };
        // The client takes "000" for no reply yet and goes on waiting: such a line ends none.
        if (stop - line > 4 && digit(0) && digit(1) && digit(2) && text[line + 3] == ' ' &&
            std::strncmp(text + line, "000", 3) != 0)
        {
            script.replies.emplace_back(text + start, stop - start);
            start = stop;
        }
        line = stop;
    }
    script.rest.assign(text + start, size - start);
    return script;
}

// The server: one thread that accepts connections on a loopback port and answers every command
// line from the script of the running input.
class ScriptedServer
{
public:
    ScriptedServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 8) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            ::pipe2(m_wake, O_CLOEXEC) != 0)
            fuzz::Fail("the loopback server cannot listen");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }
    ~ScriptedServer()
    {
        if (::write(m_wake[1], "q", 1) != 1)
            std::abort();
        m_thread.join();
        for (const Connection& c : m_connections)
            ::close(c.fd);
        ::close(m_listener);
        ::close(m_wake[0]);
        ::close(m_wake[1]);
    }
    int Port() const { return m_port; }

    // The script of the next input; connections of the one before are closed.
    void Start(Script script)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_script = std::move(script);
        ++m_generation;
    }

private:
    struct Connection
    {
        int fd;
        unsigned generation;
        std::string pending; // bytes of a command line not yet ended
    };

    // Sends the next reply; false when the connection is to close (the rest was sent).
    bool Answer(int fd)
    {
        std::string bytes;
        bool keep = true;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_script.next < m_script.replies.size())
                bytes = m_script.replies[m_script.next++];
            else
            {
                bytes.swap(m_script.rest);
                keep = false;
            }
        }
        for (size_t sent = 0; sent < bytes.size();)
        {
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += size_t(n);
        }
        return keep;
    }

    void Run()
    {
        for (;;)
        {
            std::vector<pollfd> fds = {{m_wake[0], POLLIN, 0}, {m_listener, POLLIN, 0}};
            for (const Connection& c : m_connections)
                fds.push_back({c.fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0)
                continue;
            if (fds[0].revents)
                return;
            unsigned generation;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                generation = m_generation;
            }
            std::vector<Connection> kept;
            for (size_t i = 0; i < m_connections.size(); ++i)
            {
                Connection& c = m_connections[i];
                bool open = c.generation == generation;
                if (open && fds[i + 2].revents)
                {
                    char buffer[4096];
                    const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
                    if (n <= 0)
                        open = false;
                    else
                        c.pending.append(buffer, size_t(n));
                    // One answer per command line.
                    for (size_t end; open && (end = c.pending.find('\n')) != std::string::npos;)
                    {
                        c.pending.erase(0, end + 1);
                        open = Answer(c.fd);
                    }
                }
                if (open)
                    kept.push_back(std::move(c));
                else
                    ::close(c.fd);
            }
            m_connections.swap(kept);
            if (fds[1].revents)
            {
                const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0)
                {
                    if (Answer(fd))
                        m_connections.push_back({fd, generation, {}});
                    else
                        ::close(fd);
                }
            }
        }
    }

    int m_listener = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::mutex m_lock;
    Script m_script;
    unsigned m_generation = 0;
    std::vector<Connection> m_connections; // the server thread's own
    std::thread m_thread;
};

// The reply the client keeps as the last one must be whole lines.
void checkLastResponse()
{
    DWORD code = 0;
    char buffer[8192];
    DWORD length = sizeof buffer;
    if (!InternetGetLastResponseInfo(&code, buffer, &length))
        return;
    if (length > 0 && (length < 2 || std::strncmp(buffer + length - 2, "\r\n", 2) != 0))
        fuzz::Fail("the last reply \"%.*s\" does not end with a line end", int(length), buffer);
}

// The client's steps, each after the one before whatever it gave.
void runCommands(CFtpConnection& connection)
{
    CString folder;
    connection.GetCurrentDirectory(folder);
    if (folder.IsEmpty())
        fuzz::Fail("the current folder after the login is empty");
    connection.SetCurrentDirectory("docs");
    checkLastResponse();
    connection.QueryCurrentDirectory(folder);
    ULONGLONG nSize = 0;
    connection.GetFileSize("a.txt", nSize);
    checkLastResponse();
    connection.CreateDirectory("new");
    connection.Rename("a.txt", "b b.txt");
    connection.RemoveDirectory("new");
    connection.Remove("b b.txt");
    checkLastResponse();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ScriptedServer* server = new ScriptedServer; // lives until the process ends
    if (size < 1)
        return 0;
    const int flags = data[0];
    server->Start(cutIntoReplies(reinterpret_cast<const char*>(data + 1), size - 1));

    CInternetSession session("fuzz");
    session.EnableStatusCallback((flags & 4) ? TRUE : FALSE);
    try
    {
        std::unique_ptr<CFtpConnection> connection(session.GetFtpConnection(
            "127.0.0.1", (flags & 1) ? nullptr : "tarvik", (flags & 1) ? nullptr : "secret",
            INTERNET_PORT(server->Port()), (flags & 2) ? TRUE : FALSE));
        runCommands(*connection);
    }
    catch (CInternetException* e)
    {
        e->Delete();
    }
    checkLastResponse();
    return 0;
}
