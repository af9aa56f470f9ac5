// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: FetchRatioReporter, the RatioReporter of a fetch benchmark, whose two runs are
// Cursor_Fetch (our cursor) and Plain_Fetch (the client library's own calls).
#pragma once

#include "support/RatioReporter.h"

class FetchRatioReporter : public RatioReporter
{
public:
    // The names of the two sides as the ratio line gives them, the rows and columns fetched and
    // the goal for cursor time / plain time.
    FetchRatioReporter(const char* pszCursor, const char* pszPlain, int nRows, int nColumns, double goal)
        : m_pszCursor(pszCursor), m_pszPlain(pszPlain), m_nRows(nRows), m_nColumns(nColumns), m_goal(goal)
    {
    }

    // Checks cursor time / plain time against the goal in the verdict; returns whether it is met.
    bool CheckFetchRatio(tarvik::bench::BenchVerdict& verdict) const
    {
        return CheckRatio(verdict,
                          "fetch of " + std::to_string(m_nRows) + " rows x " + std::to_string(m_nColumns) +
                              " columns",
                          "Cursor_Fetch", m_pszCursor, "Plain_Fetch", m_pszPlain, m_goal);
    }

private:
    const char* m_pszCursor;
    const char* m_pszPlain;
    int m_nRows;
    int m_nColumns;
    double m_goal;
};
