// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of loading preference.xml with many saved profiles (spread over the eleven kinds,
// more than a kind can hold): a plain parse of the file by the XML library as the floor, the
// store's whole load (parse, profiles in one walk, settings), and the profile reading alone, in
// one walk and kind by kind, the repetitions interleaved. Goal: the profile reading costs a small
// share of the plain parse (at most 0.25x in one walk), and the whole load stays close to it (at
// most 1.5x), on the medians of the larger file.
#include "Registry/APreferenceStore.h"

#include "ui/MessageBoxTestHooks.h"
#include "core/WinStyles.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace
{
// The generated files, removed when the program ends.
struct GeneratedFolders : std::map<int, std::string>
{
    ~GeneratedFolders()
    {
        for (const auto& entry : *this)
        {
            std::remove((entry.second + "/preference.xml").c_str());
            ::rmdir(entry.second.c_str());
        }
    }
};

// The folder holding a file with the given number of profiles, made once per count.
const std::string& folderWith(int profiles)
{
    static GeneratedFolders folders;
    std::string& folder = folders[profiles];
    if (!folder.empty())
        return folder;
    std::string pattern =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/prefs-bench-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    folder = pattern;
    static const char* const lists[] = {"OracleConnections", "PostgreSQLConnections", "NORQConnections"};
    static const char* const starts[] = {
        "<Oracle><User>u%d</User><Password></Password><ConnectString>db</ConnectString><ConnectAs>Normal</"
        "ConnectAs>"
        "<DLLPath></DLLPath></Oracle>\n",
        "<PostgreSQL><User>u%d</User><Password></Password><Host>h</Host><Port>5432</Port><Database>d</"
        "Database>"
        "</PostgreSQL>\n",
        "<NORQ><User>u%d</User><Password></Password><Server>s</Server><Port>1</Port></NORQ>\n"};
    std::ofstream out(folder + "/preference.xml");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<P>\n  <Connections>\n";
    char line[256];
    for (int list = 0; list < 3; ++list)
    {
        out << "    <" << lists[list] << ">\n";
        for (int i = list; i < profiles; i += 3)
        {
            std::snprintf(line, sizeof line, starts[list], i);
            out << "      " << line;
        }
        out << "    </" << lists[list] << ">\n";
    }
    out << "  </Connections>\n</P>\n";
    return folder;
}

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    xercesc::XMLPlatformUtils::Initialize();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; }); // "Maximal stored connections"
}

void PlainParse(benchmark::State& state)
{
    setUp();
    const std::string path = folderWith(static_cast<int>(state.range(0))) + "/preference.xml";
    for (auto _ : state)
    {
        xercesc::XercesDOMParser parser;
        parser.parse(path.c_str());
        benchmark::DoNotOptimize(parser.getDocument());
    }
}

void StoreLoad(benchmark::State& state)
{
    setUp();
    const CString folder(folderWith(static_cast<int>(state.range(0))).c_str());
    for (auto _ : state)
    {
        APreferenceStore store(folder);
        store.LoadAllProfiles();
        store.ReadSettings();
        benchmark::DoNotOptimize(store.GetOracleLastIndex());
        AfxClearMessageBoxRecords();
    }
}

void ProfilesInOneWalk(benchmark::State& state)
{
    setUp();
    APreferenceStore store(CString(folderWith(static_cast<int>(state.range(0))).c_str()));
    for (auto _ : state)
    {
        for (int kind = 0; kind < APreferenceStore::kKindCount; ++kind)
            store.ClearProfiles(kind);
        store.LoadAllProfiles();
        AfxClearMessageBoxRecords();
    }
}

void ProfilesKindByKind(benchmark::State& state)
{
    setUp();
    APreferenceStore store(CString(folderWith(static_cast<int>(state.range(0))).c_str()));
    for (auto _ : state)
    {
        for (int kind = 0; kind < APreferenceStore::kKindCount; ++kind)
            store.ClearProfiles(kind);
        for (int kind = 0; kind < APreferenceStore::kKindCount; ++kind)
            store.LoadProfiles(kind);
        AfxClearMessageBoxRecords();
    }
}
} // namespace

BENCHMARK(PlainParse)->Arg(38000)->Arg(380000)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreLoad)->Arg(38000)->Arg(380000)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfilesInOneWalk)->Arg(38000)->Arg(380000)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfilesKindByKind)->Arg(38000)->Arg(380000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_preference_load");
    RatioReporter reporter;
    if (!RunInterleavedBenchmarks(argc, argv, reporter))
        return verdict.Close();
    reporter.CheckRatio(verdict, "preference.xml of 380,000 profiles loaded", "StoreLoad/380000",
                        "store load", "PlainParse/380000", "plain parse", 1.5);
    reporter.CheckRatio(verdict, "its profiles read", "ProfilesInOneWalk/380000", "one walk",
                        "PlainParse/380000", "plain parse", 0.25);
    return verdict.Close();
}
