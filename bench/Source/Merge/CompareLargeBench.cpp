// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the line comparison engine on large files against the system's diff: a generator
// writes two pairs of files of program-like text (100,000 lines; about 100 MB), the right file of
// each differing from the left in scattered places (about one line in a hundred changed, inserted
// or deleted; fixed seed). CompareSides with its reading (in a child process, so that its resident
// memory is its own) is timed against "diff left right > /dev/null" on the same files in the same
// run. Prints both times, their ratio (goal: at most 1.5x diff's) and both peak resident sizes.
// Then the window figure: the 100,000-line pair opened in the file compare window of the started
// program (offscreen; loading both files, the comparison, the alignment and the first paint of both
// panes) against the same diff (goal: at most 3x).
// Runs on its own: bin/bench_compare_large [runs of the small pair, default 3].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Merge/CMergeChildFrm.h"
#include "Merge/CMergeDoc.h"
#include "Merge/CMergeEditView.h"
#include "Merge/LineCompare.h"
#include "support/ProgramBenchHome.h"

#include "ui/CMDIChildWnd.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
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

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Measure
{
    double seconds = -1;
    long residentKb = 0;
    int runs = 0;
};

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

long RunEngine(const std::string& left, const std::string& right)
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
        EditRun* script = CompareSides(sides, &binary, &failed);
        const bool differs = script != nullptr;
        while (script)
        {
            EditRun* next = script->next;
            std::free(script);
            script = next;
        }
        FreeSides(sides);
        ::_exit(failed ? 2 : differs ? 1 : 0);
    }
    return pid < 0 ? -1 : WaitChild(pid, true);
}

long RunDiff(const std::string& left, const std::string& right)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"diff", left.c_str(), right.c_str(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "diff", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error ? -1 : WaitChild(pid, true);
}

// The median time and the largest resident size of runs of one of the two.
Measure Time(long (*run)(const std::string&, const std::string&), const std::string& left,
             const std::string& right, int runs)
{
    std::vector<double> times;
    Measure m;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        const long resident = run(left, right);
        const double seconds = Seconds(start);
        if (resident < 0)
            return Measure{};
        times.push_back(seconds);
        m.residentKb = std::max(m.residentKb, resident);
    }
    std::sort(times.begin(), times.end());
    m.seconds = times[times.size() / 2];
    m.runs = runs;
    return m;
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

bool MeasureWindow(const std::string& left, const std::string& right, int runs)
{
    const Measure theirs = Time(RunDiff, left, right, runs);
    ProgramBenchHome home("tarvik-compare-large-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady() || theirs.seconds < 0)
        return false;
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    std::vector<double> times;
    {
        CTarvikApp app;
        if (!app.InitInstance() || !app.GetMainFrame())
            return false;
        app.GetMainFrame()->MoveWindow(0, 0, 1280, 800);
        for (int i = 0; i < runs; ++i)
        {
            const double seconds = OpenInWindow(app, left, right);
            if (seconds < 0)
                break;
            times.push_back(seconds);
            std::printf("  run %d: opened and compared %.3f s, painted %.3f s\n", i + 1, g_openSeconds,
                        seconds - g_openSeconds);
        }
        app.GetMainFrame()->DestroyWindow();
    }
    if (static_cast<int>(times.size()) != runs)
    {
        std::printf("100,000 lines: the file compare window could not show the pair\n");
        return false;
    }
    std::sort(times.begin(), times.end());
    const double ours = times[times.size() / 2];
    const double ratio = ours / theirs.seconds;
    std::printf(
        "100,000 lines in the file compare window (load, compare, align, first paint) %.3f s, diff %.3f s, "
        "medians of %d; ratio %.2fx  (goal <= %.1fx: %s)\n",
        ours, theirs.seconds, runs, ratio, kWindowGoal, ratio <= kWindowGoal ? "met" : "NOT MET");
    return ratio <= kWindowGoal;
}

bool ComparePair(const char* label, const std::string& left, const std::string& right, int runs)
{
    // diff first: what a user would run instead.
    const Measure theirs = Time(RunDiff, left, right, runs);
    const Measure ours = Time(RunEngine, left, right, runs);
    if (theirs.seconds < 0 || ours.seconds < 0)
    {
        std::printf("%s: a comparison failed (diff %s, engine %s)\n", label,
                    theirs.seconds < 0 ? "failed" : "ran", ours.seconds < 0 ? "failed" : "ran");
        return false;
    }
    const double ratio = ours.seconds / theirs.seconds;
    std::printf(
        "%s: CompareSides %.3f s (peak resident %ld KB), diff %.3f s (peak resident %ld KB), medians of %d; "
        "ratio %.2fx  (goal <= %.1fx: %s)\n",
        label, ours.seconds, ours.residentKb, theirs.seconds, theirs.residentKb, ours.runs, ratio, kGoal,
        ratio <= kGoal ? "met" : "NOT MET");
    return ratio <= kGoal;
}
} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::string folder =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/compare-bench-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return 2;
    const std::string files[] = {folder + "/small.l", folder + "/small.r", folder + "/large.l",
                                 folder + "/large.r"};
    bool ok = WritePair(files[0], files[1], 100000, 165) && WritePair(files[2], files[3], 2900000, 166);
    if (ok)
    {
        ok = ComparePair("100,000 lines", files[0], files[1], runs);
        ok = ComparePair("about 100 MB", files[2], files[3], 1) && ok;
        ok = MeasureWindow(files[0], files[1], runs) && ok;
    }
    else
    {
        std::printf("the files could not be written in %s\n", folder.c_str());
    }
    for (const std::string& file : files)
        std::remove(file.c_str());
    ::rmdir(folder.c_str());
    return ok ? 0 : 1;
}
