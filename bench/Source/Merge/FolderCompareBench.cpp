// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the folder comparison against the system's diff: two flat folders of 10,000 small
// files each (text, about one in a hundred different, some on one side only, some binary; fixed
// seed). The comparison of the folder compare document (DiffContext through ComparePair, as
// CDirDoc::RunCompare runs it) is timed against "diff -rq left right > /dev/null" in the same run.
// Prints both times and their ratio (goal: at most 1.5x diff's). Then the same comparison run into
// the folder compare window of the started program (offscreen): CDirDoc::RunCompare with the list
// filled (goal: at most 2x diff's).
// Runs on its own: bin/bench_folder_compare [runs, default 3].
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Merge/CDirDoc.h"
#include "Merge/CDirView.h"
#include "Merge/DiffContext.h"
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

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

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

double Median(bool (*run)(const std::string&, const std::string&), const std::string& left,
              const std::string& right, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        if (!run(left, right))
            return -1;
        times.push_back(Seconds(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
// Opens the folder compare window in the started program and times RunCompare into it.
bool MeasureWindow(const std::string& left, const std::string& right, double theirs, int runs)
{
    ProgramBenchHome home("tarvik-folder-compare-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return false;
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    bool ok = false;
    {
        CTarvikApp app;
        CMainFrame* pMain = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pMain && app.OpenDirCompareTemplate() && pMain->MDIGetActive())
        {
            g_pWindow = dynamic_cast<CDirDoc*>(pMain->MDIGetActive()->GetActiveDocument());
            const double window = g_pWindow ? Median(RunWindow, left, right, runs) : -1;
            if (window > 0)
            {
                const double ratio = window / theirs;
                std::printf("%d files a side: into the window with the list filled %.3f s, diff -rq %.3f s; "
                            "ratio %.2fx  (goal <= %.1fx: %s)\n",
                            kFiles, window, theirs, ratio, kWindowGoal,
                            ratio <= kWindowGoal ? "met" : "NOT MET");
                ok = ratio <= kWindowGoal;
            }
            else
                std::printf("the comparison into the window failed\n");
            g_pWindow = nullptr;
        }
        else
            std::printf("the folder compare window could not be opened\n");
        if (pMain)
            pMain->DestroyWindow();
    }
    return ok;
}
} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::string folder =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/folder-bench-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return 2;
    const std::string left = folder + "/left";
    const std::string right = folder + "/right";
    bool ok = MakeFolders(left, right);
    if (ok)
    {
        Median(RunDiff, left, right, 1); // warm the page cache for both
        const double theirs = Median(RunDiff, left, right, runs);
        const double ours = Median(RunCompare, left, right, runs);
        ok = theirs > 0 && ours > 0;
        if (ok)
        {
            const double ratio = ours / theirs;
            std::printf("%d files a side: comparison %.3f s, diff -rq %.3f s, medians of %d; ratio %.2fx  "
                        "(goal <= %.1fx: %s)\n",
                        kFiles, ours, theirs, runs, ratio, kGoal, ratio <= kGoal ? "met" : "NOT MET");
            ok = ratio <= kGoal;
            ok = MeasureWindow(left, right, theirs, runs) && ok;
        }
        else
            std::printf("a comparison failed (diff %s, folder comparison %s)\n",
                        theirs > 0 ? "ran" : "failed", ours > 0 ? "ran" : "failed");
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return ok ? 0 : 1;
}
