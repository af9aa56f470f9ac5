// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the editor on a large file: a generated, deterministic SQL file of 2,000,000 lines
// and about 100 MB (statements, comments, quoted strings, tabs) in a temporary folder of its own.
// Measures CCrystalTextBuffer::LoadFromFile against plain file reading split into a vector of
// lines, in the same run, and the resident memory a loaded buffer takes against the file size.
// Goals: the load takes at most 1.5 times the plain reading; the loaded text at most twice the
// file size. The two ratios are printed at the end.
#include "Editor/CCrystalTextBuffer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kLines = 2000000;

// The generated file, removed when the program ends.
struct GeneratedFile
{
    std::string folder;
    std::string path;
    long long size = 0;
    ~GeneratedFile()
    {
        if (!path.empty())
            std::remove(path.c_str());
        if (!folder.empty())
            ::rmdir(folder.c_str());
    }
};
GeneratedFile g_file;

// Writes the file: every line gets a length of 20 to 78 bytes (49 on average, 50 with its LF)
// from a fixed pseudo-random sequence and is filled from SQL-like templates.
void Generate()
{
    std::string pattern =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/editor-bench-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    g_file.folder = pattern;
    g_file.path = pattern + "/large.sql";
    std::FILE* out = std::fopen(g_file.path.c_str(), "wb");
    if (!out)
        std::abort();
    static const char* const templates[] = {
        "SELECT emp_%u, 'name %u' FROM scott.emp WHERE deptno = %u ORDER BY 1;",
        "\t-- check the totals of batch %u against the ledger of %u",
        "\tINSERT INTO audit_log VALUES (%u, 'O''Neil', 'posted %u');",
        "/* block %u: old figures kept for the report of %u */",
        "\t\tAND ename LIKE '%%SM%u%%' OR sal > %u",
        "UPDATE dept SET loc = 'DALLAS' WHERE deptno = %u; COMMIT;",
    };
    std::uint32_t state = 12345;
    auto next = [&state]
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::string buffer;
    buffer.reserve(1 << 20);
    char line[256];
    for (int i = 0; i < kLines; ++i)
    {
        const size_t length = 20 + next() % 59;
        const std::uint32_t a = next() % 100000, b = next() % 1000;
        int n = std::snprintf(line, sizeof line, templates[next() % 6], a, b, a + b);
        while (static_cast<size_t>(n) < length)
            line[n++] = " abcdefgh"[next() % 9];
        buffer.append(line, length);
        buffer += '\n';
        if (buffer.size() > (1 << 20) - 256)
        {
            std::fwrite(buffer.data(), 1, buffer.size(), out);
            g_file.size += static_cast<long long>(buffer.size());
            buffer.clear();
        }
    }
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    g_file.size += static_cast<long long>(buffer.size());
    std::fclose(out);
}

long long ResidentBytes()
{
    long long pages = 0, resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The floor: the file read with plain stdio in 1 MB pieces and split at LF into a vector of
// strings.
void PlainReadAndSplit(benchmark::State& state)
{
    std::vector<char> chunk(1 << 20);
    std::vector<std::string> lines;
    for (auto _ : state)
    {
        std::FILE* in = std::fopen(g_file.path.c_str(), "rb");
        std::string pending;
        size_t n;
        while ((n = std::fread(chunk.data(), 1, chunk.size(), in)) > 0)
        {
            const char* p = chunk.data();
            const char* end = p + n;
            while (const char* q =
                       static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))
            {
                if (pending.empty())
                    lines.emplace_back(p, q);
                else
                {
                    pending.append(p, q);
                    lines.push_back(std::move(pending));
                    pending.clear();
                }
                p = q + 1;
            }
            pending.append(p, end);
        }
        lines.push_back(std::move(pending));
        std::fclose(in);
        benchmark::DoNotOptimize(lines.data());
        state.counters["lines"] = static_cast<double>(lines.size());
        state.PauseTiming(); // freeing is not reading, here as in LoadFromFile
        lines = std::vector<std::string>();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * g_file.size);
}

void LoadFromFile(benchmark::State& state)
{
    for (auto _ : state)
    {
        CCrystalTextBuffer buffer;
        if (!buffer.LoadFromFile(g_file.path.c_str(), -1))
            state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(buffer.GetLineCount());
        state.counters["lines"] = buffer.GetLineCount();
        state.PauseTiming();
        buffer.FreeAll();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * g_file.size);
}

BENCHMARK(PlainReadAndSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LoadFromFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the real time per iteration of every benchmark for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports)
        {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
            {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
                cpuTimes[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> cpuTimes;
};
} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    Generate();
    std::printf("generated %s: %lld bytes, %d lines\n", g_file.path.c_str(), g_file.size, kLines);

    // Memory first, before the runs leave freed memory in the allocator.
    double memoryRatio = 0;
    {
        const long long before = ResidentBytes();
        CCrystalTextBuffer buffer;
        if (!buffer.LoadFromFile(g_file.path.c_str(), -1))
            return 1;
        const long long after = ResidentBytes();
        memoryRatio = static_cast<double>(after - before) / static_cast<double>(g_file.size);
        std::printf("resident memory of the loaded text: %lld bytes (%d lines)\n", after - before,
                    buffer.GetLineCount());
        buffer.FreeAll();
    }

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (reporter.times.count("PlainReadAndSplit") && reporter.times.count("LoadFromFile"))
    {
        const double timeRatio = reporter.times["LoadFromFile"] / reporter.times["PlainReadAndSplit"];
        const double cpuRatio = reporter.cpuTimes["LoadFromFile"] / reporter.cpuTimes["PlainReadAndSplit"];
        std::printf(
            "time ratio LoadFromFile / plain read and split: %.2f (goal: at most 1.5; CPU time: %.2f)\n",
            timeRatio, cpuRatio);
    }
    std::printf("memory ratio loaded text / file size: %.2f (goal: at most 2)\n", memoryRatio);
    return 0;
}
