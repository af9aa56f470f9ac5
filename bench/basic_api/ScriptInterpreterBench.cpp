// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the script interpreter: one program of integer arithmetic, a floating division and
// string work in a loop of 1,000,000 passes, in Adaptor through the engine's interface
// (BasicLoadSource, BasicRun(1, -1) on the interpreter thread until message 1027, printing on the
// headless terminal), against the same program in Debian's Python, which a user would run instead
// ("/usr/bin/python3 <file>", started from a temporary file). Both print the sum and the count,
// which must agree in every run, so that both did the same work. Five pairs of runs, interleaved;
// the goal (at most 1.5x python3's time) is checked on the medians.
//   build/bin/bench_script_interpreter [passes]
#include "basic/BasicApi.h"
#include "basic/c_engine.h"

#include "core/KernelObjects.h"

#include "support/BenchVerdict.h"
#include "support/Interleaved.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
constexpr double kGoal = 1.5;
constexpr int kPairs = 5;
constexpr const char* kPython = "/usr/bin/python3";

// Written for the Adaptor rules: no +=, next without a variable, mod and * on one level, no
// prefix minus inside a sum, a one-line if for the emptying.
std::string AdaptorProgram(long nPasses)
{
    const char* lines[] = {
        "total = 0",
        "count = 0",
        "text = \"\"",
        nullptr, // the for line
        "  total = (total + i * 7 mod 1000) mod 1000000",
        "  f = i / 3",
        "  text = text + chr(65 + i mod 26)",
        "  n = len(text)",
        "  m = mid(text, n - 1, 1)",
        "  if m = \"Z\" then count = count + 1",
        "  if n = 64 then text = \"\"",
        "next",
        "print total",
        "print count",
    };
    std::string text;
    for (const char* pszLine : lines)
        text += (pszLine ? std::string(pszLine) : "for i = 1 to " + std::to_string(nPasses)) + "\r\n";
    return text;
}

std::string PythonProgram(long nPasses)
{
    return "total = 0\n"
           "count = 0\n"
           "text = \"\"\n"
           "for i in range(1, " +
           std::to_string(nPasses + 1) +
           "):\n"
           "    total = (total + i * 7 % 1000) % 1000000\n"
           "    f = i / 3\n"
           "    text = text + chr(65 + i % 26)\n"
           "    n = len(text)\n"
           "    m = text[n - 1:n - 1 + 1]\n"
           "    if m == \"Z\": count = count + 1\n"
           "    if n == 64: text = \"\"\n"
           "print(total)\n"
           "print(count)\n";
}

HANDLE g_hFinished = nullptr;

BOOL PostToBench(HWND, UINT nMessage, WPARAM wParam, LPARAM)
{
    if (nMessage == 1025)
    {
        auto* pRecord = reinterpret_cast<BasicErrorRecord*>(wParam);
        std::fprintf(stderr, "bench_script_interpreter: %s\n", pRecord->szText);
        std::free(pRecord);
    }
    else if (nMessage == 1027)
        SetEvent(g_hFinished);
    return TRUE;
}

using tarvik::bench::Seconds;

// Seconds of the Adaptor run, the two printed lines in output; < 0 on failure.
double RunAdaptor(const std::string& program, std::string& output)
{
    g_hFinished = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    BasicSetPostProc(&PostToBench);
    if (!BasicCreateEngine(nullptr))
        return -1;
    BasicSetHostWindow(reinterpret_cast<HWND>(1)); // the post procedure is the host
    const auto start = std::chrono::steady_clock::now();
    if (!BasicLoadSource(program.c_str()) || !BasicRun(1, -1))
        return -1;
    WaitForSingleObject(g_hFinished, INFINITE);
    const double dSeconds = Seconds(start);
    c_terminal& terminal = BasicGetEngine()->GetTerminal();
    for (int32_t nSlot = 1; nSlot < terminal.GetLineCount(); ++nSlot)
        output += std::string(terminal.GetLine(nSlot)) + "\n";
    BasicDestroyEngine();
    CloseHandle(g_hFinished);
    return dSeconds;
}

// Seconds of "/usr/bin/python3 <file>", its output in output; < 0 on failure.
double RunPython(const std::string& program, std::string& output)
{
    char path[] = "/tmp/bench_script_interpreter_XXXXXX.py";
    const int fd = mkstemps(path, 3);
    if (fd < 0)
        return -1;
    const bool bWritten = write(fd, program.data(), program.size()) == static_cast<ssize_t>(program.size());
    close(fd);
    double dSeconds = -1;
    if (bWritten)
    {
        const auto start = std::chrono::steady_clock::now();
        if (FILE* pipe = popen((std::string(kPython) + " " + path).c_str(), "r"))
        {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe))
                output += buffer;
            if (pclose(pipe) == 0)
                dSeconds = Seconds(start);
        }
    }
    unlink(path);
    return dSeconds;
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_script_interpreter");
    const long nPasses = argc > 1 ? std::atol(argv[1]) : 1000000;
    const std::string goal = "Adaptor at most 1.5x " + std::string(kPython);
    std::string adaptorOutput, pythonOutput, disagreement;
    // A run whose output differs from the other side's last one fails the pair.
    const auto agrees = [&](double dSeconds, const std::string& mine, const std::string& other)
    {
        if (dSeconds >= 0 && !other.empty() && mine != other)
        {
            disagreement = "Adaptor printed " + adaptorOutput + ", python3 " + pythonOutput;
            return -1.0;
        }
        return dSeconds;
    };
    const tarvik::bench::InterleavedRuns runs = tarvik::bench::RunInterleaved(
        kPairs,
        [&]
        {
            adaptorOutput.clear();
            return agrees(RunAdaptor(AdaptorProgram(nPasses), adaptorOutput), adaptorOutput, pythonOutput);
        },
        [&]
        {
            pythonOutput.clear();
            return agrees(RunPython(PythonProgram(nPasses), pythonOutput), pythonOutput, adaptorOutput);
        });
    if (runs.failed || adaptorOutput.empty())
    {
        verdict.Failed(goal, disagreement.empty() ? "a run failed" : disagreement);
        return verdict.Close();
    }
    std::string figures = adaptorOutput;
    std::replace(figures.begin(), figures.end(), '\n', ' ');
    std::printf("script interpreter, %ld passes (sum and count printed: %s)\n", nPasses, figures.c_str());
    verdict.Ratio(std::to_string(nPasses) + " passes (medians of " + std::to_string(runs.Rounds()) +
                      " pairs)",
                  "Adaptor (BasicLoadSource + BasicRun to 1027)", runs.Ours(), kPython, runs.Theirs(), kGoal);
    return verdict.Close();
}
