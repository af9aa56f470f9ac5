// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: BenchVerdict, the goals a benchmark program checks and its closing line, the one
// line of one shape that scripts/bench reads into its table:
//   result | <program> | <goal>[; <goal>...] | <figures>[; <figures>...] | met|not met
// Each goal is also printed where it is checked, as "goal: <goal>; <figures>: met|not met". A
// program makes one at the start of main; one it never closes closes itself when it goes (a run
// that stopped early), and one with no goal checked is "not met". Every benchmark program uses it.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvik::bench
{
class BenchVerdict
{
public:
    explicit BenchVerdict(const char* pszProgram) : m_program(pszProgram) {}
    ~BenchVerdict()
    {
        if (!m_bClosed)
            Close();
    }
    BenchVerdict(const BenchVerdict&) = delete;
    BenchVerdict& operator=(const BenchVerdict&) = delete;

    // Checks one goal; the figures are a printf format and its arguments. Returns met.
    bool Goal(const std::string& goal, bool met, const char* pszFigures, ...)
        __attribute__((format(printf, 4, 5)))
    {
        va_list args;
        va_start(args, pszFigures);
        char buffer[1024];
        std::vsnprintf(buffer, sizeof buffer, pszFigures, args);
        va_end(args);
        return Record(goal, buffer, met);
    }

    // A goal of ours at most dGoal times theirs (medians in seconds): the figures are "<what>: <ours>
    // x s, <theirs> y s, ratio r.rrx". Returns met.
    bool Ratio(const std::string& what, const std::string& ours, double dOurs, const std::string& theirs,
               double dTheirs, double dGoal)
    {
        const double dRatio = dTheirs > 0 ? dOurs / dTheirs : 0;
        const bool met = dTheirs > 0 && dRatio <= dGoal;
        char goal[256];
        std::snprintf(goal, sizeof goal, "%s at most %gx %s", what.c_str(), dGoal, theirs.c_str());
        return Goal(goal, met, "%s: %s %s, %s %s, ratio %.2fx", what.c_str(), ours.c_str(),
                    Time(dOurs).c_str(), theirs.c_str(), Time(dTheirs).c_str(), dRatio);
    }

    // A goal that could not be measured (a run failed, a result was wrong): not met, with why.
    void Failed(const std::string& goal, const std::string& why) { Record(goal, "failed: " + why, false); }

    // Prints the closing line (once); 0 when every goal was met, 2 when one was not or none was checked.
    int Close()
    {
        m_bClosed = true;
        const bool met = !m_goals.empty() && m_nMissed == 0;
        std::printf("result | %s | %s | %s | %s\n", m_program.c_str(),
                    m_goals.empty() ? "(no goal reached)" : m_goals.c_str(),
                    m_figures.empty() ? "(no figures: the benchmark stopped early)" : m_figures.c_str(),
                    met ? "met" : "not met");
        std::fflush(stdout);
        return met ? 0 : 2;
    }

    // Seconds as the figures give them: us below 1 ms, ms below 10 s, else s.
    static std::string Time(double dSeconds)
    {
        char buffer[64];
        if (dSeconds < 0.001)
            std::snprintf(buffer, sizeof buffer, "%.2f us", dSeconds * 1e6);
        else if (dSeconds < 10)
            std::snprintf(buffer, sizeof buffer, "%.1f ms", dSeconds * 1000);
        else
            std::snprintf(buffer, sizeof buffer, "%.2f s", dSeconds);
        return buffer;
    }

private:
    bool Record(const std::string& goal, const std::string& figures, bool met)
    {
        std::printf("goal: %s; %s: %s\n", goal.c_str(), figures.c_str(), met ? "met" : "not met");
        Append(m_goals, goal);
        Append(m_figures, figures + (met ? "" : " (not met)"));
        m_nMissed += met ? 0 : 1;
        return met;
    }
    static void Append(std::string& list, std::string item)
    {
        for (char& c : item)
            if (c == '|' || c == '\n')
                c = c == '|' ? '/' : ' ';
        list += (list.empty() ? "" : "; ") + item;
    }

    std::string m_program;
    std::string m_goals;
    std::string m_figures;
    int m_nMissed = 0;
    bool m_bClosed = false;
};
} // namespace tarvik::bench
