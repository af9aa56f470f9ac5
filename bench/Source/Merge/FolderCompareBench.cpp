// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the folder comparison against the system's diff: two flat folders of 10,000 small
// files each (text, about one in a hundred different, some on one side only, some binary; fixed
// seed). The comparison of the folder compare document (DiffContext through ComparePair, as
// CDirDoc::RunCompare runs it) is timed against "diff -rq left right > /dev/null" in the same run,
// the runs interleaved. Prints the medians and their ratio (goal: at most 1.5x diff's). Then the
// same comparison run into the folder compare window of the started program (offscreen):
// CDirDoc::RunCompare with the list filled, interleaved with diff (goal: at most 2x diff's).
// Runs on its own: bin/bench_folder_compare [pairs of runs, default 5].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Merge/CDirDoc.h"
#include "Merge/CDirView.h"
#include "Merge/DiffContext.h"
#include "support/BenchVerdict.h"
#include "support/Interleaved.h"
#include "support/ProgramBenchHome.h"

#include "ui/CListCtrl.h"
#include "ui/CMDIChildWnd.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
constexpr double kGoal = 1.5;
constexpr double kWindowGoal = 2.0;
CDirDoc* g_pWindow = nullptr; // the folder compare window's document while it is measured
constexpr int kFiles = 10000;

bool Write(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

bool MakeFolders(const std::string& left, const std::string& right)
{
    std::mt19937 random(166);
    if (::mkdir(left.c_str(), 0755) != 0 || ::mkdir(right.c_str(), 0755) != 0)
        return false;
    for (int i = 0; i < kFiles; ++i)
    {
        const int roll = std::uniform_int_distribution<int>(0, 999)(random);
        std::string text;
        const int lines = std::uniform_int_distribution<int>(5, 60)(random);
        for (int l = 0; l < lines; ++l)
            text +=
                "line " + std::to_string(std::uniform_int_distribution<int>(0, 99999)(random)) + " of file\n";
        if (roll < 50)
            text[3] = '\0'; // binary
        const std::string name = "file" + std::to_string(i) + (roll < 50 ? ".bin" : ".txt");
        std::string other = text;
        if (roll % 100 == 7)
            other += "changed\n";
        const bool leftOnly = roll >= 990 && roll < 995;
        const bool rightOnly = roll >= 995;
        if (!rightOnly && !Write(left + "/" + name, text))
            return false;
        if (!leftOnly && !Write(right + "/" + name, other))
            return false;
    }
    return true;
}

using tarvik::bench::Seconds;

bool RunDiff(const std::string& left, const std::string& right)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"diff", "-rq", left.c_str(), right.c_str(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "diff", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return !error && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

bool RunCompare(const std::string& left, const std::string& right)
{
    DiffContext context(left.c_str(), right.c_str(), nullptr);
    context.SetFilter("");
    std::fflush(stdout);
    const int saved = ::dup(1); // the report lines go where diff's go
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    const int outcome = ComparePair(nullptr, context.leftRoot, nullptr, context.rightRoot, context, 0);
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    ::close(null);
    return outcome == 1 && context.GetItemCount() == kFiles;
}

// RunCompare into the folder compare window: the comparison and the list filled.
bool RunWindow(const std::string& left, const std::string& right)
{
    auto* pContext = new DiffContext(left.c_str(), right.c_str(), nullptr);
    pContext->SetFilter("");
    g_pWindow->SetContext(pContext);
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    const int outcome = g_pWindow->RunCompare();
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    ::close(null);
    CDirView* pView = g_pWindow->GetView();
    // The start-up flags hide the one-sided files.
    return outcome == 1 && pView && pView->GetListCtrl().GetItemCount() > kFiles * 9 / 10;
}

// The seconds of one run, -1 when it failed.
double TimeOnce(bool (*run)(const std::string&, const std::string&), const std::string& left,
                const std::string& right)
{
    const auto start = std::chrono::steady_clock::now();
    return run(left, right) ? Seconds(start) : -1;
}
// Opens the folder compare window in the started program and times RunCompare into it.
void MeasureWindow(tarvik::bench::BenchVerdict& verdict, const std::string& left, const std::string& right,
                   int runs)
{
    const std::string what = std::to_string(kFiles) + " files a side into the window with the list filled";
    ProgramBenchHome home("tarvik-folder-compare-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Failed(what, "no settings folder");
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    {
        CTarvikApp app;
        CMainFrame* pMain = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pMain && app.OpenDirCompareTemplate() && pMain->MDIGetActive())
        {
            g_pWindow = dynamic_cast<CDirDoc*>(pMain->MDIGetActive()->GetActiveDocument());
            const tarvik::bench::InterleavedRuns timed =
                g_pWindow ? tarvik::bench::RunInterleaved(
                                runs, [&] { return TimeOnce(RunWindow, left, right); },
                                [&] { return TimeOnce(RunDiff, left, right); })
                          : tarvik::bench::InterleavedRuns{{}, true};
            if (!timed.failed)
                verdict.Ratio(what + " (medians of " + std::to_string(timed.Rounds()) + ")", "window",
                              timed.Ours(), "diff -rq", timed.Theirs(), kWindowGoal);
            else
                verdict.Failed(what, "the comparison into the window failed");
            g_pWindow = nullptr;
        }
        else
            verdict.Failed(what, "the folder compare window could not be opened");
        if (pMain)
            pMain->DestroyWindow();
    }
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_folder_compare");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string folder =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/folder-bench-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return verdict.Close();
    const std::string left = folder + "/left";
    const std::string right = folder + "/right";
    const std::string what = std::to_string(kFiles) + " files a side compared";
    if (MakeFolders(left, right))
    {
        TimeOnce(RunDiff, left, right); // warm the page cache for both
        const tarvik::bench::InterleavedRuns timed = tarvik::bench::RunInterleaved(
            runs, [&] { return TimeOnce(RunCompare, left, right); },
            [&] { return TimeOnce(RunDiff, left, right); });
        if (!timed.failed)
        {
            verdict.Ratio(what + " (medians of " + std::to_string(timed.Rounds()) + ")", "folder comparison",
                          timed.Ours(), "diff -rq", timed.Theirs(), kGoal);
            MeasureWindow(verdict, left, right, runs);
        }
        else
            verdict.Failed(what, "a comparison failed or listed other files");
    }
    else
        verdict.Failed(what, "the folders could not be made");
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return verdict.Close();
}
