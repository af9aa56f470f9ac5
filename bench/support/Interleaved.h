// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: the timing the programs share: seconds since a start, the median of runs, and
// RunInterleaved, our way and the plain ways run in turns (each going first in turn), so that a
// drift in the machine's load hits all alike; the ratio goals are checked on the medians. Used by the
// benchmarks that time without Google Benchmark.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace tarvik::bench
{
inline double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The median (of an even count the upper middle); 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct InterleavedRuns
{
    std::vector<std::vector<double>> seconds; // per side, the seconds of each of its runs in order
    bool failed = false; // a run failed or its result was wrong: the rounds stopped there

    double Median(size_t nSide) const { return tarvik::bench::Median(seconds[nSide]); }
    int Rounds() const
    {
        size_t n = seconds.empty() ? 0 : seconds[0].size();
        for (const std::vector<double>& side : seconds)
            n = std::min(n, side.size());
        return static_cast<int>(n);
    }
    // Of two sides: ours is the first, theirs the second.
    double Ours() const { return Median(0); }
    double Theirs() const { return Median(1); }
};

// nRounds rounds of one run of each side, the first side of round r being side r modulo the
// count (so that each side goes first as often as the others). A run returns its seconds (timed
// by itself, so that it can leave its set-up and its check out), or a negative number when it
// failed or its result was wrong.
inline InterleavedRuns RunInterleaved(int nRounds, const std::vector<std::function<double()>>& sides)
{
    InterleavedRuns runs;
    runs.seconds.resize(sides.size());
    for (int nRound = 0; nRound < nRounds && !runs.failed; ++nRound)
    {
        for (size_t nTurn = 0; nTurn < sides.size() && !runs.failed; ++nTurn)
        {
            const size_t nSide = (static_cast<size_t>(nRound) + nTurn) % sides.size();
            const double dSeconds = sides[nSide]();
            runs.failed = dSeconds < 0;
            if (!runs.failed)
                runs.seconds[nSide].push_back(dSeconds);
        }
    }
    return runs;
}

// Ours and theirs in turns.
inline InterleavedRuns RunInterleaved(int nPairs, const std::function<double()>& ours,
                                      const std::function<double()>& theirs)
{
    return RunInterleaved(nPairs, std::vector<std::function<double()>>{ours, theirs});
}
} // namespace tarvik::bench
