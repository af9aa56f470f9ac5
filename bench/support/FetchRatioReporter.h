// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: FetchRatioReporter, the console output of a fetch benchmark as usual, with the
// median wall time of its two runs, Cursor_Fetch (our cursor) and Plain_Fetch (the client
// library's own calls), kept for their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class FetchRatioReporter : public benchmark::ConsoleReporter
{
public:
    // The names of the two sides as the ratio line gives them, the rows and columns fetched and
    // the goal for cursor time / plain time.
    FetchRatioReporter(const char* pszCursor, const char* pszPlain, int nRows, int nColumns, double goal)
        : m_pszCursor(pszCursor), m_pszPlain(pszPlain), m_nRows(nRows), m_nColumns(nColumns), m_goal(goal)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    // Prints cursor time / plain time; returns whether it meets the goal.
    bool PrintRatio() const
    {
        const auto cursor = m_times.find("Cursor_Fetch");
        const auto plain = m_times.find("Plain_Fetch");
        if (cursor == m_times.end() || plain == m_times.end() || plain->second <= 0)
        {
            std::printf("\nno ratio: a benchmark did not run\n");
            return false;
        }
        const double ratio = cursor->second / plain->second;
        std::printf("\n%d rows x %d columns: %s %.0f ms, %s %.0f ms, ratio %.2fx  (goal <= %.1fx: %s)\n", m_nRows,
                    m_nColumns, m_pszCursor, cursor->second, m_pszPlain, plain->second, ratio, m_goal,
                    ratio <= m_goal ? "met" : "NOT MET");
        return ratio <= m_goal;
    }

private:
    const char* m_pszCursor;
    const char* m_pszPlain;
    int m_nRows;
    int m_nColumns;
    double m_goal;
    std::map<std::string, double> m_times;
};
