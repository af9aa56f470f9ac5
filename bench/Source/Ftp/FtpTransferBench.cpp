// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the FTP transfer threads: a 200 MB file downloaded by a CDownloadThread from the
// loopback test server (its own session, the temporary file and the rename, the 4096-byte blocks,
// the progress window's updates) against "curl -s -o", and the same file uploaded by a
// CUploadThread against "curl -s -T", in the same run, the repetitions interleaved. Every run
// writes a new file (the previous one is removed outside the clock) and every file that arrived is
// compared byte for byte with the source. Goal: at most 1.2 times curl's time (medians of five) for
// each. Needs the kit's FTP server:
//   testing/servers/with-test-servers ftp build/bin/bench_ftp_transfer
#include "Ftp/CDownloadThread.h"
#include "Ftp/CUploadThread.h"

#include "TestServerEnv.h"
#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include "core/KernelObjects.h"
#include "ui/CResourceManager.h"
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
constexpr size_t kFileSize = 200u * 1024 * 1024;
constexpr double kGoal = 1.2;

struct Setup
{
    std::string host, port, user, password, home, folder, name;
};
Setup g;
int g_nRun = 0; // numbers the files the runs write, so that each writes a new one

// Whether the file holds exactly the bytes of the source.
bool SameAsSource(const std::string& path)
{
    std::ifstream file(path, std::ios::binary), source(g.folder + "/source.bin", std::ios::binary);
    std::string a(1024 * 1024, '\0'), b(1024 * 1024, '\0');
    while (file && source)
    {
        file.read(a.data(), std::streamsize(a.size()));
        source.read(b.data(), std::streamsize(b.size()));
        if (file.gcount() != source.gcount() ||
            a.compare(0, size_t(file.gcount()), b, 0, size_t(file.gcount())) != 0)
            return false;
    }
    return !file && !source && file.eof() && source.eof();
}

// Outside the clock: the arrived file checked against the source and removed.
void CheckArrived(benchmark::State& state, const std::string& path)
{
    state.PauseTiming();
    if (!SameAsSource(path))
        state.SkipWithError(("the transferred bytes differ from the source: " + path).c_str());
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    state.ResumeTiming();
}

std::string NewName(const char* pszSide)
{
    return std::string(pszSide) + "-" + std::to_string(++g_nRun) + "-";
}

std::string Url(const std::string& name)
{
    return "ftp://" + g.user + ":" + g.password + "@" + g.host + ":" + g.port + "/" + name;
}

// Runs the thread as the transfer manager does and waits for its end; false when it failed.
bool RunThread(AFtpTransferThread* pThread, std::string& error)
{
    pThread->m_strHost = g.host.c_str();
    pThread->m_strUser = g.user.c_str();
    pThread->m_strPassword = g.password.c_str();
    pThread->m_nPort = std::atoi(g.port.c_str());
    pThread->m_bPassive = TRUE;
    pThread->m_dwTimeout = 30 * 1000;
    pThread->m_strRemoteFolder = "/";
    pThread->SetThreadPriority(THREAD_PRIORITY_NORMAL);
    pThread->ResumeThread();
    // The wait serves the progress window's calls to this (the user-interface) thread.
    ::WaitForSingleObject(pThread->m_hEventDead, INFINITE);
    AfxPumpTestEvents(0);
    const bool ok = !pThread->m_bError;
    error = pThread->GetStatusText().str();
    pThread->KillThread();
    return ok;
}

void Thread_Download(benchmark::State& state)
{
    for (auto _ : state)
    {
        const std::string target = g.folder + "/" + NewName("thread") + g.name;
        auto* pThread = new CDownloadThread;
        if (!pThread->CreateThread(CREATE_SUSPENDED))
        {
            delete pThread;
            state.SkipWithError("no thread");
            break;
        }
        pThread->m_strRemoteName = g.name.c_str();
        pThread->m_strLocalPath = target.c_str();
        pThread->m_dwFileSize = kFileSize;
        std::string error;
        if (!RunThread(pThread, error))
            state.SkipWithError(error.c_str());
        else
            CheckArrived(state, target);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void Curl_Download(benchmark::State& state)
{
    for (auto _ : state)
    {
        const std::string target = g.folder + "/" + NewName("curl") + g.name;
        if (std::system(("curl -s -o '" + target + "' '" + Url(g.name) + "'").c_str()) != 0)
            state.SkipWithError("curl failed");
        else
            CheckArrived(state, target);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void Thread_Upload(benchmark::State& state)
{
    for (auto _ : state)
    {
        const std::string name = NewName("thread") + g.name;
        auto* pThread = new CUploadThread;
        if (!pThread->CreateThread(CREATE_SUSPENDED))
        {
            delete pThread;
            state.SkipWithError("no thread");
            break;
        }
        pThread->m_strLocalPath = (g.folder + "/source.bin").c_str();
        pThread->m_strRemoteName = name.c_str();
        std::string error;
        if (!RunThread(pThread, error))
            state.SkipWithError(error.c_str());
        else
            CheckArrived(state, g.home + "/" + name);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void Curl_Upload(benchmark::State& state)
{
    for (auto _ : state)
    {
        const std::string name = NewName("curl") + g.name;
        if (std::system(("curl -s -T '" + g.folder + "/source.bin' '" + Url(name) + "'").c_str()) != 0)
            state.SkipWithError("curl failed");
        else
            CheckArrived(state, g.home + "/" + name);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

BENCHMARK(Thread_Download)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Curl_Download)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Thread_Upload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Curl_Upload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

bool WriteSource(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    std::string block(1024 * 1024, '\0');
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = char((i * 131) % 251);
    for (size_t n = 0; n < kFileSize / block.size(); ++n)
        out.write(block.data(), std::streamsize(block.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_ftp_transfer");
    // The progress window is made offscreen unless the caller chose a platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const tarvik::test::TestServerEnv env("ftp");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "bench_ftp_transfer: no FTP test server; run it as\n"
                     "  testing/servers/with-test-servers ftp %s\n",
                     argv[0]);
        return 2;
    }
    g.host = env.Get("TARVIK_FTP_HOST");
    g.port = env.Get("TARVIK_FTP_PORT");
    g.user = env.Get("TARVIK_FTP_USER");
    g.password = env.Get("TARVIK_FTP_PASSWORD");
    g.home = env.Get("TARVIK_FTP_HOME");
    g.name = "bench-" + std::to_string(getpid()) + ".bin";
    char folder[] = "/tmp/tarvik-bench-ftp-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    g.folder = folder;
    if (!InitializeInterleaved(argc, argv))
        return 1;
    if (!AfxInitUiForTests())
        return 1;
    // The program's resources: the progress window's template and animations.
    AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
    const std::string source = g.folder + "/source.bin";
    if (!WriteSource(source) || !std::filesystem::copy_file(source, g.home + "/" + g.name))
    {
        std::fprintf(stderr, "bench_ftp_transfer: the 200 MB file could not be written\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.CheckRatio(verdict, "download of 200 MB", "Thread_Download", "CDownloadThread", "Curl_Download",
                        "curl", kGoal);
    reporter.CheckRatio(verdict, "upload of 200 MB", "Thread_Upload", "CUploadThread", "Curl_Upload", "curl",
                        kGoal);
    std::error_code ignored;
    std::filesystem::remove_all(g.folder, ignored);
    std::filesystem::remove(g.home + "/" + g.name, ignored);
    return verdict.Close();
}
