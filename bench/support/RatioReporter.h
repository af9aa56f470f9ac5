// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: RatioReporter, the console output of a benchmark program as usual, keeping the
// median wall time of each benchmark function so that the program can compare our code with the
// plain way of doing the same work, and the goal on their ratio checked in the BenchVerdict. Used by
// the Google Benchmark programs.
#pragma once

#include "support/BenchVerdict.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
            if (run.error_occurred)
                m_errors[run.run_name.function_name] = run.error_message;
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            {
                // By the function's name, and with its argument ("Load/1000") for one that has them.
                const double dSeconds =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
                m_seconds[run.run_name.function_name] = dSeconds;
                if (!run.run_name.args.empty())
                    m_seconds[run.run_name.function_name + "/" + run.run_name.args] = dSeconds;
            }
        }
    }

    // Checks median(ours) <= dGoal * median(plain) in the verdict under the labels given; not met
    // when either did not run or one of its runs failed (a wrong result among them). Returns met.
    bool CheckRatio(tarvik::bench::BenchVerdict& verdict, const std::string& what, const char* pszOurs,
                    const std::string& oursLabel, const char* pszPlain, const std::string& plainLabel,
                    double dGoal) const
    {
        for (const char* pszName : {pszOurs, pszPlain})
        {
            const auto itError = m_errors.find(pszName);
            if (itError != m_errors.end())
            {
                verdict.Failed(what, std::string(pszName) + ": " + itError->second);
                return false;
            }
        }
        const auto itOurs = m_seconds.find(pszOurs);
        const auto itPlain = m_seconds.find(pszPlain);
        if (itOurs == m_seconds.end() || itPlain == m_seconds.end())
        {
            verdict.Failed(what,
                           std::string(itOurs == m_seconds.end() ? pszOurs : pszPlain) + " did not run");
            return false;
        }
        return verdict.Ratio(what, oursLabel, itOurs->second, plainLabel, itPlain->second, dGoal);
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
    std::map<std::string, double> m_times;       // function name -> median real time in its unit
    std::map<std::string, double> m_seconds;     // function name -> median real time in seconds
    std::map<std::string, std::string> m_errors; // function name -> the error of a failed run
};

// benchmark::Initialize with the runs interleaved in random order, so that a drift in the
// machine's load hits every compared function alike, and five repetitions unless the command line
// or the benchmark names its own (the goals are checked on the medians); false when it reported
// arguments it did not know.
inline bool InitializeInterleaved(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char repetitions[] = "--benchmark_repetitions=5";
    args.push_back(interleave);
    if (std::none_of(args.begin(), args.end(),
                     [](const char* a) { return std::string(a).rfind("--benchmark_repetitions", 0) == 0; }))
        args.push_back(repetitions);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

// The benchmarks run interleaved (InitializeInterleaved) into the reporter; false when the command
// line held arguments they do not know.
inline bool RunInterleavedBenchmarks(int argc, char** argv, RatioReporter& reporter)
{
    if (!InitializeInterleaved(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}
