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

    // Prints cursor time / plain time; returns whether it meets the goal.
    bool PrintRatio() const
    {
        double cursor = 0;
        double plain = 0;
        if (!GetMedians("Cursor_Fetch", "Plain_Fetch", cursor, plain))
            return false;
        const double ratio = cursor / plain;
        std::printf("\n%d rows x %d columns: %s %.0f ms, %s %.0f ms, ratio %.2fx  (goal <= %.1fx: %s)\n",
                    m_nRows, m_nColumns, m_pszCursor, cursor, m_pszPlain, plain, ratio, m_goal,
                    ratio <= m_goal ? "met" : "NOT MET");
        return ratio <= m_goal;
    }

private:
    const char* m_pszCursor;
    const char* m_pszPlain;
    int m_nRows;
    int m_nColumns;
    double m_goal;
};
