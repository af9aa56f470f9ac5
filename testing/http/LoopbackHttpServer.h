// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit: LoopbackHttpServer, a small HTTP/1.1 server on 127.0.0.1 and a port the system picks,
// for the download tests and benchmarks. It answers GET requests from a table of paths (status,
// body); unknown paths get 404 with a "404 Not Found" page. One connection at a time, each closed
// after its answer. Runs in a thread of its own until destroyed.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarvik::test
{
class LoopbackHttpServer
{
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // True when the server listens.
    bool IsValid() const { return m_listener >= 0; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    // Serves body under path (after the path is normalised: runs of '/' count as one).
    void Serve(const std::string& path, const std::string& body, int status = 200);
    // The paths asked for so far, in order.
    std::vector<std::string> Requests() const;

private:
    void Run();
    void Answer(int connection);

    struct Page
    {
        int status;
        std::string body;
    };
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    std::map<std::string, Page> m_pages;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
} // namespace tarvik::test
