// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: LoopbackHttpServer (see LoopbackHttpServer.h).
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvik::test
{
namespace
{
// Serve and Answer both pass paths through here, so a page stored as "//a///b" is found by a
// request for "/a/b". A trailing '/' is kept, which makes "/a" and "/a/" two different pages.
std::string normalise(const std::string& path)
{
    std::string result;
    for (char c : path)
    {
        if (c == '/' && !result.empty() && result.back() == '/')
            continue;
        result += c;
    }
    return result;
}

// A status with no entry here still gets a complete status line, with "Status" as its reason text.
const char* reason(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

bool sendAll(int fd, const char* data, size_t size)
{
    // send may take only part of the data, so the loop moves on by what was taken until nothing is
    // left. MSG_NOSIGNAL turns a client that has hung up into a false result instead of a SIGPIPE,
    // which would end the test process.
    while (size > 0)
    {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return;
    sockaddr_in address = {};
    // sin_port stays 0 from the initialisation, which makes bind pick a free port; getsockname
    // then tells which one.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 8) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    // Started last, as Run uses m_listener at once. After a failed setup no thread exists, which
    // is why the destructor asks joinable.
    m_thread = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The order matters: Run polls m_listener until it has seen the flag and ended, so the
    // descriptor is closed after the join.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

std::string LoopbackHttpServer::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void LoopbackHttpServer::Serve(const std::string& path, const std::string& body, int status)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_pages[normalise(path)] = Page{status, body};
}

std::vector<std::string> LoopbackHttpServer::Requests() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_requests;
}

void LoopbackHttpServer::Run()
{
    while (!m_stop)
    {
        pollfd p = {m_listener, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue; // the stop flag is looked at between waits
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        Answer(connection);
        ::close(connection);
    }
}

void LoopbackHttpServer::Answer(int connection)
{
    std::string request;
    char buffer[4096];
    // The head may arrive in pieces, so reading goes on to the blank line that ends it, or until
    // 65536 bytes are reached.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536)
    {
        const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // The path stands between the first two blanks: "GET /a//b HTTP/1.1" gives "/a/b".
    const size_t first = request.find(' ');
    const size_t second = request.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos)
        return;
    const std::string path = normalise(request.substr(first + 1, second - first - 1));
    Page page{404, "<html><head><title>404 Not Found</title></head><body><h1>Not Found</h1></body></html>\n"};
    {
        // The page is copied under the lock and sent after it, so a slow client does not hold up
        // Serve or Requests. Unknown paths are recorded too.
        std::lock_guard<std::mutex> guard(m_lock);
        m_requests.push_back(path);
        auto it = m_pages.find(path);
        if (it != m_pages.end())
            page = it->second;
    }
    const std::string head =
        "HTTP/1.1 " + std::to_string(page.status) + " " + reason(page.status) +
        "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(page.body.size()) +
        "\r\nConnection: close\r\n\r\n";
    if (sendAll(connection, head.data(), head.size()))
        sendAll(connection, page.body.data(), page.body.size());
    // The whole request was read, so closing sends the rest and an orderly end.
    ::shutdown(connection, SHUT_WR);
}
} // namespace tarvik::test
