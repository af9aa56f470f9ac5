// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the line comparison engine on large files against the system's diff: a generator
// writes two pairs of files of program-like text (100,000 lines; about 100 MB), the right file of
// each differing from the left in scattered places (about one line in a hundred changed, inserted
// or deleted; fixed seed). CompareSides with its reading (in a child process, so that its resident
// memory is its own, writing its runs of changed lines as diff's hunk lines "3,4c5", "7d6", "9a10")
// is timed against "diff left right > file" on the same files, the runs interleaved, and the
// engine's edit script must equal diff's (the hunk lines of its output). Prints the medians, their
// ratio (goal: at most 1.5x diff's) and both peak resident sizes. Then the window figure: the
// 100,000-line pair opened in the file compare window of the started program (offscreen; loading
// both files, the comparison, the alignment and the first paint of both panes) against the same
// diff, interleaved (goal: at most 3x).
// Runs on its own: bin/bench_compare_large [pairs of runs, default 5].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Merge/CMergeChildFrm.h"
#include "Merge/CMergeDoc.h"
#include "Merge/CMergeEditView.h"
#include "Merge/LineCompare.h"
#include "support/BenchVerdict.h"
#include "support/Interleaved.h"
#include "support/ProgramBenchHome.h"

#include "ui/CMDIChildWnd.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
constexpr double kGoal = 1.5;
constexpr double kWindowGoal = 3.0;
double g_openSeconds = 0; // of the last OpenInWindow: up to the comparison's end, before the paint

std::string ProgramLine(std::mt19937& random)
{
    static const char* const words[] = {"int",   "return", "if",     "else",   "for",  "while", "value",
                                        "count", "index",  "buffer", "result", "name", "size",  "next",
                                        "first", "last",   "left",   "right",  "node", "item"};
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    const std::string indent(static_cast<size_t>(std::uniform_int_distribution<int>(0, 3)(random)) * 4, ' ');
    if (roll < 10)
        return "\n";
    if (roll < 20)
        return indent + "}\n";
    std::string line = indent;
    const int count = std::uniform_int_distribution<int>(2, 8)(random);
    for (int i = 0; i < count; ++i)
        line += std::string(i ? " " : "") + words[std::uniform_int_distribution<int>(0, 19)(random)];
    return line + " = " + std::to_string(std::uniform_int_distribution<int>(0, 99999)(random)) + ";\n";
}

// Writes the pair; false when a file cannot be written.
bool WritePair(const std::string& left, const std::string& right, int lines, unsigned seed)
{
    std::mt19937 random(seed);
    FILE* l = std::fopen(left.c_str(), "w");
    FILE* r = std::fopen(right.c_str(), "w");
    if (!l || !r)
        return false;
    for (int i = 0; i < lines; ++i)
    {
        const std::string line = ProgramLine(random);
        std::fputs(line.c_str(), l);
        const int roll = std::uniform_int_distribution<int>(0, 299)(random);
        if (roll == 0)
            std::fputs(ProgramLine(random).c_str(), r); // changed
        else if (roll == 1)
            std::fprintf(r, "%s%s", line.c_str(), ProgramLine(random).c_str()); // inserted after
        else if (roll != 2)
            std::fputs(line.c_str(), r); // roll 2: deleted
    }
    return std::fclose(l) == 0 && std::fclose(r) == 0;
}

using tarvik::bench::Seconds;

// A range of real lines as diff's normal output writes it: "a", "a,b", or for an empty range the
// line before it.
std::string LineRange(int realA, int realB)
{
    return realB > realA ? std::to_string(realA) + "," + std::to_string(realB) : std::to_string(realB);
}

// The hunk line of diff's normal output for one run of the script.
std::string HunkLine(const FileSide* sides, const EditRun* run)
{
    int a0 = 0, b0 = 0, a1 = 0, b1 = 0;
    ToRealLines(&sides[0], run->first0, run->first0 + run->deleted - 1, &a0, &b0);
    ToRealLines(&sides[1], run->first1, run->first1 + run->inserted - 1, &a1, &b1);
    const char cKind = run->deleted && run->inserted ? 'c' : run->deleted ? 'd' : 'a';
    return LineRange(a0, b0) + cKind + LineRange(a1, b1);
}

// The hunk lines of a file of diff's normal output (or of the engine's, which holds only those).
std::vector<std::string> HunkLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> hunks;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] >= '0' && line[0] <= '9')
            hunks.push_back(line);
    return hunks;
}

// Empty when both edit scripts are the same, else what differs.
std::string CompareScripts(const std::string& engine, const std::string& diff)
{
    const std::vector<std::string> ours = HunkLines(engine), theirs = HunkLines(diff);
    if (ours == theirs)
        return ours.empty() ? "no runs of changed lines" : "";
    size_t i = 0;
    while (i < ours.size() && i < theirs.size() && ours[i] == theirs[i])
        ++i;
    return "the engine's edit script has " + std::to_string(ours.size()) + " runs, diff's " +
           std::to_string(theirs.size()) + "; run " + std::to_string(i + 1) + ": engine " +
           (i < ours.size() ? ours[i] : "none") + ", diff " + (i < theirs.size() ? theirs[i] : "none");
}

// Waits for the child; its peak resident size in KB, -1 when it failed.
long WaitChild(pid_t pid, bool expectDifference)
{
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status))
        return -1;
    const int code = WEXITSTATUS(status);
    return code == (expectDifference ? 1 : 0) ? usage.ru_maxrss : -1;
}

// Compares in a child that writes its runs as hunk lines to script; the child's peak resident size.
long RunEngine(const std::string& left, const std::string& right, const std::string& script)
{
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        FileSide sides[2] = {};
        const std::string paths[2] = {left, right};
        for (int f = 0; f < 2; ++f)
        {
            sides[f].name = paths[f].c_str();
            sides[f].desc = ::open(sides[f].name, O_RDONLY);
            ::fstat(sides[f].desc, &sides[f].status);
        }
        int binary = 0, failed = 0;
        EditRun* run = CompareSides(sides, &binary, &failed);
        const bool differs = run != nullptr;
        FILE* out = std::fopen(script.c_str(), "w");
        while (run)
        {
            if (out)
                std::fprintf(out, "%s\n", HunkLine(sides, run).c_str());
            EditRun* next = run->next;
            std::free(run);
            run = next;
        }
        FreeSides(sides);
        const bool written = out && std::fclose(out) == 0;
        ::_exit(failed || !written ? 2 : differs ? 1 : 0);
    }
    return pid < 0 ? -1 : WaitChild(pid, true);
}

// diff with its output in script; its peak resident size.
long RunDiff(const std::string& left, const std::string& right, const std::string& script)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, script.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const char* argv[] = {"diff", left.c_str(), right.c_str(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "diff", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error ? -1 : WaitChild(pid, true);
}

// Times one of the two into script, keeping its largest peak resident size; -1 when it failed.
double TimeRun(long (*run)(const std::string&, const std::string&, const std::string&),
               const std::string& left, const std::string& right, const std::string& script, long& residentKb)
{
    const auto start = std::chrono::steady_clock::now();
    const long resident = run(left, right, script);
    const double seconds = Seconds(start);
    residentKb = std::max(residentKb, resident);
    return resident < 0 ? -1 : seconds;
}

// Opens the pair in the file compare window: loading, comparison, alignment and the first paint
// of both panes; the seconds, -1 when it failed.
double OpenInWindow(CTarvikApp& app, const std::string& left, const std::string& right)
{
    const auto start = std::chrono::steady_clock::now();
    CMainFrame* pMain = app.GetMainFrame();
    if (!pMain->ShowMergeDoc(left.c_str(), right.c_str()))
        return -1;
    g_openSeconds = Seconds(start);
    auto* pDoc = dynamic_cast<CMergeDoc*>(pMain->m_pMergeDoc);
    auto* pFrame = pMain->MDIGetActive() ? dynamic_cast<CMergeChildFrm*>(pMain->MDIGetActive()) : nullptr;
    if (!pDoc || !pFrame || pDoc->diffCount == 0)
        return -1;
    for (int nPane = 0; nPane < 2; ++nPane)
    {
        AFX_RENDERED_WINDOW image;
        if (!pFrame->GetMergePane(nPane) || !AfxRenderWindow(pFrame->GetMergePane(nPane), image))
            return -1;
    }
    const double seconds = Seconds(start);
    pFrame->SendMessage(WM_CLOSE);
    return pMain->m_pMergeDoc ? -1 : seconds;
}

void MeasureWindow(tarvik::bench::BenchVerdict& verdict, const std::string& left, const std::string& right,
                   const std::string& folder, int runs)
{
    const char* const pszGoal = "100,000 lines in the file compare window at most 3x diff";
    ProgramBenchHome home("tarvik-compare-large-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Failed(pszGoal, "no settings folder");
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    CTarvikApp app;
    if (!app.InitInstance() || !app.GetMainFrame())
        return verdict.Failed(pszGoal, "the program did not start");
    app.GetMainFrame()->MoveWindow(0, 0, 1280, 800);
    long residentKb = 0;
    int nRun = 0;
    const tarvik::bench::InterleavedRuns timed = tarvik::bench::RunInterleaved(
        runs,
        [&]
        {
            const double seconds = OpenInWindow(app, left, right);
            if (seconds >= 0)
                std::printf("  run %d: opened and compared %.3f s, painted %.3f s\n", ++nRun, g_openSeconds,
                            seconds - g_openSeconds);
            return seconds;
        },
        [&] { return TimeRun(RunDiff, left, right, folder + "/window.diff", residentKb); });
    app.GetMainFrame()->DestroyWindow();
    if (timed.failed)
        return verdict.Failed(pszGoal, "the file compare window could not show the pair, or diff failed");
    verdict.Ratio("100,000 lines in the file compare window (load, compare, align, first paint; medians of " +
                      std::to_string(timed.Rounds()) + ")",
                  "window", timed.Ours(), "diff", timed.Theirs(), kWindowGoal);
}

void ComparePair(tarvik::bench::BenchVerdict& verdict, const char* label, const std::string& left,
                 const std::string& right, const std::string& folder, int runs)
{
    const std::string what = std::string(label) + ": CompareSides";
    const std::string engineScript = folder + "/engine.script", diffScript = folder + "/diff.out";
    long engineKb = 0, diffKb = 0;
    const tarvik::bench::InterleavedRuns timed = tarvik::bench::RunInterleaved(
        runs, [&] { return TimeRun(RunEngine, left, right, engineScript, engineKb); },
        [&] { return TimeRun(RunDiff, left, right, diffScript, diffKb); });
    // Every run writes the same script from the same files: the last of each are compared.
    const std::string mismatch = timed.failed ? "" : CompareScripts(engineScript, diffScript);
    if (timed.failed || !mismatch.empty())
        return verdict.Failed(what + " at most 1.5x diff", timed.failed ? "a comparison failed" : mismatch);
    std::printf(
        "%s: peak resident CompareSides %ld KB, diff %ld KB; %zu runs of changed lines alike in both\n",
        label, engineKb, diffKb, HunkLines(diffScript).size());
    verdict.Ratio(what + " (medians of " + std::to_string(timed.Rounds()) + ")", "CompareSides", timed.Ours(),
                  "diff", timed.Theirs(), kGoal);
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_compare_large");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string folder =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/compare-bench-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return verdict.Close();
    const std::string files[] = {folder + "/small.l", folder + "/small.r", folder + "/large.l",
                                 folder + "/large.r"};
    if (WritePair(files[0], files[1], 100000, 165) && WritePair(files[2], files[3], 2900000, 166))
    {
        ComparePair(verdict, "100,000 lines", files[0], files[1], folder, runs);
        ComparePair(verdict, "about 100 MB", files[2], files[3], folder, runs);
        MeasureWindow(verdict, files[0], files[1], folder, runs);
    }
    else
    {
        verdict.Failed("CompareSides at most 1.5x diff", "the files could not be written in " + folder);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return verdict.Close();
}
