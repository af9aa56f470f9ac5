// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: FileLines, the lines of a file (its line feeds), by which a benchmark checks what a
// command-line client wrote (one row a line), and TimeRowsCommand, one timed run of such a client.
// Used by the grid and tree benchmarks.
#pragma once

#include "support/Interleaved.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tarvik::bench
{
// The line feeds in the file; -1 when it cannot be read.
inline long long FileLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    long long lines = 0;
    std::string buffer(1 << 20, '\0');
    while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0)
        lines += std::count(buffer.begin(), buffer.begin() + in.gcount(), '\n');
    return lines;
}

// The seconds of the shell command, which writes its rows to output; -1 when it failed or wrote
// fewer than nMinLines or more than nMaxLines lines (counted outside the clock).
inline double TimeRowsCommand(const std::string& command, const std::string& output, long long nMinLines,
                              long long nMaxLines)
{
    const auto start = std::chrono::steady_clock::now();
    const bool ok = std::system(command.c_str()) == 0;
    const double dSeconds = Seconds(start);
    const long long nLines = ok ? FileLines(output) : -1;
    return nLines >= nMinLines && nLines <= nMaxLines ? dSeconds : -1;
}
} // namespace tarvik::bench
