// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: FileSizeLimit, a failing write for tests of atomic saves. It caps the size of any
// file this process writes for its lifetime, so a write past the cap fails as on a full disk (also
// for root, whom permissions do not stop); SIGXFSZ is ignored meanwhile so that the failure comes
// back as an error.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tarvik::test
{
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t nBytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_pOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = nBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_pOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_pOldHandler)(int) = nullptr;
};
} // namespace tarvik::test
