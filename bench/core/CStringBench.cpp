// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of CString against std::string (with snprintf for formatting) doing the same work:
// building text from pieces, Format/AppendFormat, Find, Replace and Mid. After the runs it prints
// each pair's time ratio against the goal: CString at most 1.2 times the std::string time.
#include "core/CString.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// Times the same work in pairs, CString_X against StdString_X, where the common suffix X is what
// joins the two sides later. main runs them through CStringRatioReporter, whose ReportRuns stores
// a CPU time under each function's name as results arrive. CheckRatios then looks up each partner
// by name and records a single goal in BenchVerdict, so it must come after the run. BenchVerdict's
// Close comes last, because its return value is the exit code.
const char* const kColumns[] = {"ID", "NAME", "CREATED_AT", "OWNER", "STATUS", "AMOUNT", "REMARK", "VERSION"};

// ---- Building a statement from pieces ---------------------------------------------------------

void CString_Append(benchmark::State& state)
{
    const CString table("KUNDEN");
    for (auto _ : state)
    {
        CString sql("SELECT ");
        // The bound 8 is the length of kColumns, repeated in StdString_Append. A shorter array
        // would be read past its end, and a bound changed on one side only would make the pair do
        // different work.
        for (int k = 0; k < 8; ++k)
        {
            if (k)
                sql += ", ";
            sql += kColumns[k];
        }
        sql += " FROM ";
        sql += table;
        sql += ' ';
        sql += "WHERE ID > 0";
        // Handing the finished text to DoNotOptimize keeps the compiler from dropping the building
        // of a string that nothing else reads.
        benchmark::DoNotOptimize(sql.GetString());
    }
}

void StdString_Append(benchmark::State& state)
{
    const std::string table("KUNDEN");
    for (auto _ : state)
    {
        std::string sql("SELECT ");
        for (int k = 0; k < 8; ++k)
        {
            if (k)
                sql += ", ";
            sql += kColumns[k];
        }
        sql += " FROM ";
        sql += table;
        sql += ' ';
        sql += "WHERE ID > 0";
        benchmark::DoNotOptimize(sql.c_str());
    }
}

// ---- Format with mixed arguments ----------------------------------------------------------------

void CString_Format(benchmark::State& state)
{
    const CString owner("SCOTT");
    const CString table("EMPLOYEES");
    CString text;
    int n = 0;
    for (auto _ : state)
    {
        // The mask keeps the row count between 1000 and 2023, always four digits, so the text
        // changes from pass to pass but not in length. The CString objects go to %s as they are,
        // while snprintf needs c_str().
        text.Format("%s.%s: %d rows fetched in %u ms (%s)", owner, table, 1000 + (n++ & 1023), 42u, "cached");
        benchmark::DoNotOptimize(text.GetString());
    }
}

void StdString_Format(benchmark::State& state)
{
    const std::string owner("SCOTT");
    const std::string table("EMPLOYEES");
    std::string text;
    int n = 0;
    for (auto _ : state)
    {
        char buf[256];
        // snprintf returns the length of the full text even if it had to cut it, so using len in
        // assign relies on the buffer being large enough. This line is 52 characters, well below
        // 256.
        const int len = std::snprintf(buf, sizeof buf, "%s.%s: %d rows fetched in %u ms (%s)", owner.c_str(),
                                      table.c_str(), 1000 + (n++ & 1023), 42u, "cached");
        text.assign(buf, static_cast<size_t>(len));
        benchmark::DoNotOptimize(text.c_str());
    }
}

// Widths, padding and hexadecimal: a grid or trace line.
void CString_FormatPadded(benchmark::State& state)
{
    const CString name("CREATED_AT");
    CString text;
    int n = 0;
    for (auto _ : state)
    {
        ++n;
        // The product is unsigned and wraps at 32 bits, which changes all eight hex digits from
        // one pass to the next: n = 1 gives 9E3779B1. The other numbers stay within their widths,
        // at most 4095, 23 and 59.
        text.Format("%-20s|%5d|%08X|%02d:%02d|%s", name, n & 4095, n * 2654435761u, n % 24, n % 60, "DATE");
        benchmark::DoNotOptimize(text.GetString());
    }
}

void StdString_FormatPadded(benchmark::State& state)
{
    const std::string name("CREATED_AT");
    std::string text;
    int n = 0;
    for (auto _ : state)
    {
        ++n;
        char buf[256];
        const int len = std::snprintf(buf, sizeof buf, "%-20s|%5d|%08X|%02d:%02d|%s", name.c_str(), n & 4095,
                                      n * 2654435761u, n % 24, n % 60, "DATE");
        text.assign(buf, static_cast<size_t>(len));
        benchmark::DoNotOptimize(text.c_str());
    }
}

void CString_AppendFormat(benchmark::State& state)
{
    const CString prefix("COL");
    for (auto _ : state)
    {
        // The list starts empty in every iteration, so its growth over 16 appends is part of the
        // time. The pieces run from "COL0 = :1, " to "COL15 = :16, ", 189 characters in all.
        CString list;
        for (int k = 0; k < 16; ++k)
            list.AppendFormat("%s%d = :%d, ", prefix, k, k + 1);
        benchmark::DoNotOptimize(list.GetString());
    }
}

void StdString_AppendFormat(benchmark::State& state)
{
    const std::string prefix("COL");
    for (auto _ : state)
    {
        std::string list;
        for (int k = 0; k < 16; ++k)
        {
            char buf[64];
            const int len = std::snprintf(buf, sizeof buf, "%s%d = :%d, ", prefix.c_str(), k, k + 1);
            list.append(buf, static_cast<size_t>(len));
        }
        benchmark::DoNotOptimize(list.c_str());
    }
}

// ---- Find, Replace, Mid over a statement text -----------------------------------------------------

std::string makeScript()
{
    // Each of the 40 lines holds one KUNDEN, one VALUES, one semicolon and three single quotes.
    // The Find and Replace pairs depend on these counts for their amount of work.
    std::string s;
    for (int k = 0; k < 40; ++k)
        s += "INSERT INTO KUNDEN (ID, NAME) VALUES (" + std::to_string(k) + ", 'O'Brien & Söhne');\n";
    return s;
}

void CString_Find(benchmark::State& state)
{
    const CString script(makeScript());
    for (auto _ : state)
    {
        int count = 0;
        // A negative position ends the search, and at + 1 moves past the match just counted. The
        // two loops find 40 matches each, so count ends at 80.
        for (int at = script.Find("VALUES"); at >= 0; at = script.Find("VALUES", at + 1))
            ++count;
        for (int at = script.Find(';'); at >= 0; at = script.Find(';', at + 1))
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

void StdString_Find(benchmark::State& state)
{
    const std::string script(makeScript());
    for (auto _ : state)
    {
        int count = 0;
        // npos is the largest size_t, so the end is tested against it; a test for at >= 0 would
        // always hold for an unsigned position.
        for (size_t at = script.find("VALUES"); at != std::string::npos; at = script.find("VALUES", at + 1))
            ++count;
        for (size_t at = script.find(';'); at != std::string::npos; at = script.find(';', at + 1))
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

// Doubling quotes for an SQL literal (growing) and renaming a table (shrinking).
void CString_Replace(benchmark::State& state)
{
    const CString script(makeScript());
    for (auto _ : state)
    {
        // Replace changes the string itself, so every iteration needs a new copy of the script.
        // The copy is timed on both sides.
        CString s(script);
        s.Replace("'", "''");
        s.Replace("KUNDEN", "K");
        benchmark::DoNotOptimize(s.GetString());
    }
}

void replaceAll(std::string& s, const std::string& from, const std::string& to)
{
    // Builds the result in one pass, so the tail isn't shifted at each match. done is the end of
    // the last match in s: "a'b" gives "a", then two quotes, then "b" as the tail. Inserted text
    // goes to out and is never searched, so doubling a quote ends. from must not be empty, since
    // an empty match would never move done forward.
    std::string out;
    out.reserve(s.size());
    size_t done = 0;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, done))
    {
        out.append(s, done, at - done);
        out += to;
        done = at + from.size();
    }
    // Adds what follows the last match, or the whole text when there was none.
    out.append(s, done, std::string::npos);
    s.swap(out);
}

void StdString_Replace(benchmark::State& state)
{
    const std::string script(makeScript());
    for (auto _ : state)
    {
        std::string s(script);
        replaceAll(s, "'", "''");
        replaceAll(s, "KUNDEN", "K");
        benchmark::DoNotOptimize(s.c_str());
    }
}

void CString_Mid(benchmark::State& state)
{
    const CString script(makeScript());
    const int n = script.GetLength();
    for (auto _ : state)
    {
        size_t total = 0;
        for (int at = 0; at < n; at += 37)
            total += static_cast<size_t>(script.Mid(at, 24).GetLength());
        benchmark::DoNotOptimize(total);
    }
}

void StdString_Mid(benchmark::State& state)
{
    const std::string script(makeScript());
    const size_t n = script.size();
    for (auto _ : state)
    {
        size_t total = 0;
        // at stays below n, so substr never gets a start beyond the end, which would throw. The
        // last piece may be shorter than 24.
        for (size_t at = 0; at < n; at += 37)
            total += script.substr(at, 24).size();
        benchmark::DoNotOptimize(total);
    }
}

// BENCHMARK registers a function under its own name, and CheckRatios pairs by that name. A
// function renamed on one side only loses its partner and drops out of the ratios.
BENCHMARK(CString_Append);
BENCHMARK(StdString_Append);
BENCHMARK(CString_Format);
BENCHMARK(StdString_Format);
BENCHMARK(CString_FormatPadded);
BENCHMARK(StdString_FormatPadded);
BENCHMARK(CString_AppendFormat);
BENCHMARK(StdString_AppendFormat);
BENCHMARK(CString_Find);
BENCHMARK(StdString_Find);
BENCHMARK(CString_Replace);
BENCHMARK(StdString_Replace);
BENCHMARK(CString_Mid);
BENCHMARK(StdString_Mid);

// Console output as usual, and each benchmark's CPU time per iteration kept for the ratios: the
// median of the repetitions when there are several, else the single run.
class CStringRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.error_occurred)
                continue;
            // run_name leaves out the aggregate's suffix, so a median and a single run of one
            // benchmark share a key.
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            {
                m_times[name] = run.GetAdjustedCPUTime();
                m_fromMedian[name] = true;
            }
            else if (run.run_type == Run::RT_Iteration && !m_fromMedian[name])
                m_times[name] = run.GetAdjustedCPUTime();
        }
    }

    // Prints CString time / std::string time for every pair that ran and checks the goal on all of
    // them in the verdict.
    void CheckRatios(tarvik::bench::BenchVerdict& verdict) const
    {
        const double goal = 1.2;
        // With no times collected at all, the goal counts as not met.
        bool allMet = !m_times.empty();
        std::string figures;
        std::printf("\n%-16s %12s %12s %7s  goal <= %.1fx\n", "work", "CString", "std::string", "ratio",
                    goal);
        for (const auto& [name, time] : m_times)
        {
            if (name.rfind("CString_", 0) != 0)
                continue;
            // 8 is the length of "CString_": CString_Mid gives "Mid", and its partner is
            // StdString_Mid. The map is sorted, so rows come by name, not in order of
            // registration.
            const std::string work = name.substr(8);
            const auto other = m_times.find("StdString_" + work);
            // A partner can be missing because it failed or wasn't run; the zero check protects
            // the division.
            if (other == m_times.end() || other->second <= 0)
                continue;
            const double ratio = time / other->second;
            // One miss is enough: 110 against 100 gives 1.10 and is met, 132 against 100 gives
            // 1.32 and leaves allMet false for good.
            allMet = allMet && ratio <= goal;
            std::printf("%-16s %12.1f %12.1f %6.2fx  %s\n", work.c_str(), time, other->second, ratio,
                        ratio <= goal ? "met" : "not met");
            char item[96];
            std::snprintf(item, sizeof item, "%s%s %.2fx", figures.empty() ? "" : ", ", work.c_str(), ratio);
            figures += item;
        }
        // The goal's text repeats the 1.2 held in goal, so the two must change together.
        verdict.Goal("every work in CString at most 1.2x std::string (CPU time, medians of 5)", allMet,
                     "CString / std::string: %s", figures.c_str());
    }

private:
    std::map<std::string, double> m_times;
    // True once a name's time is a median, so that a single run arriving later can't replace it.
    std::map<std::string, bool> m_fromMedian;
};

} // namespace

// Unless told otherwise each benchmark runs five times, interleaved with the others, and the ratios
// use the medians, which keeps them steady on a machine shared with other work. Exits with 1 when a ratio
// misses the goal.
int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_cstring");
    std::vector<char*> args(argv, argv + argc);
    // The flags are char arrays, not literals, because args holds pointers to writable char. They
    // must live as long as args is in use.
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    char minTime[] = "--benchmark_min_time=0.2";
    args.insert(args.end(), {aggregatesOnly, minTime});
    if (!InitializeInterleaved(static_cast<int>(args.size()), args.data()))
        return verdict.Close();
    CStringRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.CheckRatios(verdict);
    return verdict.Close();
}
