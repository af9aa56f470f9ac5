// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: RatioReporter, the console output of a benchmark program as usual, keeping the
// median wall time of each benchmark function so that the program can compare our code with the
// plain way of doing the same work. Used by the fetch, download and list-control benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    // Sets ours and plain to the median times of the two functions; when either did not run (or
    // plain took no time) prints "no ratio: a benchmark did not run" and returns false.
    bool GetMedians(const char* pszOurs, const char* pszPlain, double& ours, double& plain) const
    {
        const auto itOurs = m_times.find(pszOurs);
        const auto itPlain = m_times.find(pszPlain);
        if (itOurs == m_times.end() || itPlain == m_times.end() || itPlain->second <= 0)
        {
            std::printf("\nno ratio: a benchmark did not run\n");
            return false;
        }
        ours = itOurs->second;
        plain = itPlain->second;
        return true;
    }

private:
    std::map<std::string, double> m_times; // function name -> median real time in its unit
};

// benchmark::Initialize with the runs interleaved in random order, so that a drift in the
// machine's load hits every compared function alike; false when it reported arguments it did
// not know.
inline bool InitializeInterleaved(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}
