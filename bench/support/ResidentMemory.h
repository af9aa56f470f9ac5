// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: ResidentKb, the resident memory of this process (VmRSS of /proc/self/status) in kB,
// 0 when it cannot be read. Used by the monitor benchmarks that print memory growth.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace tarvik::bench
{
inline long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}
} // namespace tarvik::bench
