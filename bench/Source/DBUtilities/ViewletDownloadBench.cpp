// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark: a 20 MB tutorial file from a loopback HTTP server through AUtil::DownloadViewlet (its
// 100-byte blocks, the not-found test of each block, the cancel poll) against libcurl writing the
// same download straight to a file, in the same run. Goal: at most 1.5 times the plain download.
#include "DBUtilities/AUtil.h"
#include "Registry/ARegistryKey.h"

#include "LoopbackHttpServer.h"
#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr size_t kFileSize = 20 * 1024 * 1024;
constexpr double kGoal = 1.5;

tarvik::test::LoopbackHttpServer* g_server = nullptr;
std::string g_folder;

size_t writeToFile(char* data, size_t size, size_t count, void* file)
{
    return fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

void Viewlet_Download(benchmark::State& state)
{
    AUtil util;
    for (auto _ : state)
    {
        if (!util.DownloadViewlet(g_folder.c_str(), "big.bin"))
            state.SkipWithError("the download failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void Plain_Download(benchmark::State& state)
{
    const std::string url = g_server->BaseUrl() + "/download/viewlet//big.bin";
    const std::string path = g_folder + "/plain.bin";
    for (auto _ : state)
    {
        FILE* file = fopen(path.c_str(), "wb");
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
        if (curl_easy_perform(curl) != CURLE_OK)
            state.SkipWithError("the download failed");
        curl_easy_cleanup(curl);
        fclose(file);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

BENCHMARK(Viewlet_Download)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(Plain_Download)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

// The ratio of the medians: DownloadViewlet / plain libcurl; returns whether it meets the goal.
void checkRatio(tarvik::bench::BenchVerdict& verdict, const RatioReporter& reporter)
{
    reporter.CheckRatio(verdict, "download of 20 MB", "Viewlet_Download", "DownloadViewlet", "Plain_Download",
                        "plain libcurl", kGoal);
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_viewlet_download");
    // Settings and downloads in folders of this run only.
    char home[] = "/tmp/tarvik-bench-XXXXXX";
    if (!mkdtemp(home))
        return verdict.Close();
    setenv("TARVIK_HOME", home, 1);
    g_folder = home;
    tarvik::test::LoopbackHttpServer server;
    if (!server.IsValid())
        return verdict.Close();
    g_server = &server;
    std::string bytes(kFileSize, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('A' + (i * 7) % 53);
    server.Serve("/download/viewlet/big.bin", bytes);
    {
        ARegistryKey key;
        if (!key.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE) ||
            !key.WriteString("ViewletServer", (server.BaseUrl() + "/download/viewlet/").c_str()))
            return verdict.Close();
    }
    // The runs alternate, so a drift in the machine's load hits both alike.
    if (!InitializeInterleaved(argc, argv))
        return verdict.Close();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    checkRatio(verdict, reporter);
    std::string command = std::string("rm -rf '") + home + "'";
    (void)std::system(command.c_str());
    return verdict.Close();
}
