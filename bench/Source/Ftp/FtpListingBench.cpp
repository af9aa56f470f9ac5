// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the FTP window's listing: a loopback folder of 10,000 entries (9,000 files and
// 1,000 folders) listed by the started program's main frame into the FTP window's list and the
// work bar's FTP tree (Refresh, 1868: the round trips on the worker, the rows with their texts,
// icons and the sort), against "curl -s -o /dev/null" listing the same folder (LIST) in the same
// run. Prints the medians and the ratio against the goal: at most 2 times curl. Needs the kit's
// FTP server:
//   testing/servers/with-test-servers ftp build/bin/bench_ftp_listing
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Ftp/CConnectDlg.h"
#include "Ftp/CFtpListView.h"

#include "TestServerEnv.h"
#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include "ui/CListCtrl.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// The setup in main creates exactly this many entries, and Frame_Listing compares the list's row
// count with it, so one row more or less makes the run report an error.
constexpr int kEntries = 10000;
constexpr double kGoal = 2.0;

struct Setup
{
    std::string host, port, user, password, folder;
    CMainFrame* pFrame = nullptr;
};
// Benchmark functions receive just their State, so main passes them the server's details and the
// frame through this object and must fill it before the benchmarks run.
Setup g;

void Frame_Listing(benchmark::State& state)
{
    CFtpListView* pList = g.pFrame->GetFtpListView();
    for (auto _ : state)
    {
        // SendMessage returns after the frame has handled the command, so the row count below is
        // read after that handling and within the measured time.
        g.pFrame->SendMessage(WM_COMMAND, 1868);
        if (pList == nullptr || pList->GetListCtrl().GetItemCount() != kEntries)
            state.SkipWithError("the list does not hold every entry");
    }
}

void Curl_Listing(benchmark::State& state)
{
    // The slash at the end makes curl list the folder instead of fetching a file of that name. The
    // single quotes keep the shell from interpreting characters in the URL.
    const std::string command = "curl -s -o /dev/null 'ftp://" + g.user + ":" + g.password + "@" + g.host +
                                ":" + g.port + g.folder + "/'";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("curl failed");
}

// One listing per repetition gives five separate samples for the median. Real time is needed
// because CPU time of this thread would leave out work done on a worker or, for curl, in a child
// process.
BENCHMARK(Frame_Listing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Curl_Listing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_ftp_listing");
    const tarvik::test::TestServerEnv env("ftp");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "bench_ftp_listing: no FTP test server; run it as\n"
                     "  testing/servers/with-test-servers ftp %s\n",
                     argv[0]);
        return verdict.Close();
    }
    g.host = env.Get("TARVIK_FTP_HOST");
    g.port = env.Get("TARVIK_FTP_PORT");
    g.user = env.Get("TARVIK_FTP_USER");
    g.password = env.Get("TARVIK_FTP_PASSWORD");
    // The process id keeps runs at the same time apart. The same path serves as the remote folder
    // and, appended to the server's home directory, as the local one.
    g.folder = "/bench-listing-" + std::to_string(getpid());
    const std::string local = env.Get("TARVIK_FTP_HOME") + g.folder;
    std::filesystem::create_directories(local);
    for (int i = 0; i < kEntries; ++i)
    {
        // Multiples of ten become folders: 0, 10, 20 and so on to 9990 give 1,000, and the other
        // 9,000 numbers become files holding their own digits, such as file123.txt with "123".
        if (i % 10 == 0)
            std::filesystem::create_directory(local + "/folder" + std::to_string(i));
        else
            std::ofstream(local + "/file" + std::to_string(i) + ".txt") << i;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string home = (std::filesystem::temp_directory_path() / "tarvik-ftp-list-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so home is a mutable string
    // and holds the real path from here on.
    if (!mkdtemp(home.data()))
        return verdict.Close();
    setenv("TARVIK_HOME", home.c_str(), 1);
    std::error_code error;
    // With an error code a failed copy doesn't throw; the condition below then skips the
    // measurement and control still reaches the removal of both folders.
    std::filesystem::copy_file(TARVIK_SHARE_DIR "/preference.xml", home + "/preference.xml", error);
    if (!InitializeInterleaved(argc, argv))
        return verdict.Close();
    if (!error && AfxInitUiForTests() && AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR))
    {
        // Answers a message box with OK and prints its text, so that an unattended run doesn't
        // wait for a click.
        AfxSetMessageBoxHook(
            [](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                std::fprintf(stderr, "bench_ftp_listing: box: %s\n", lpszText);
                return IDOK;
            });
        CConnectDlg sites;
        CFtpSite site;
        // Must match the name given to ConnectFtp below.
        site.m_strName = "bench";
        site.m_strAddress = g.host.c_str();
        site.m_strLogin = g.user.c_str();
        site.m_strPassword = g.password.c_str();
        site.m_nPort = std::atoi(g.port.c_str());
        site.m_bUsePASVMode = TRUE;
        site.m_strRemotePath = g.folder.c_str();
        sites.AddSite(site);
        CTarvikApp app;
        if (sites.SerializeSites(TRUE) && app.InitInstance() && app.OpenFtpTemplate())
        {
            g.pFrame = app.GetMainFrame();
            if (g.pFrame->ConnectFtp("bench", nullptr, nullptr))
            {
                RatioReporter reporter;
                benchmark::RunSpecifiedBenchmarks(&reporter);
                benchmark::Shutdown();
                reporter.CheckRatio(verdict, "listing of " + std::to_string(kEntries) + " entries",
                                    "Frame_Listing", "the FTP window", "Curl_Listing", "curl", kGoal);
            }
            // Runs after a failed connection too, and has to follow the benchmarks because they
            // use the frame through g.
            g.pFrame->DestroyWindow();
        }
    }
    std::filesystem::remove_all(home, error);
    std::filesystem::remove_all(local, error);
    return verdict.Close();
}
