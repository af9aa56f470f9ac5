// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the PL/SQL debugger stepping on its own through 10,000 events: the debugging
// session (AOracleDbmsDebugger with its thread AOracleDebuggerDebug, automatic step into from the
// first stop to the end) against a plain loop of the same continue blocks on a second session,
// both on the stand-in OCI's DBMS_DEBUG simulator of testing/oci. Prints the wall-time ratio
// against the goal: the debugger at most 1.5 times the plain loop.
//   build/bin/bench_debugger_steps
#include "Connection/AConnectionServices.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "OciStandInLink.h"
#include "Profiler/AOracleDbmsDebugger.h"
#include "Profiler/AOracleDebugBlock.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
const int kEvents = 10000;
const char kBlock[] = "BEGIN bench_program; END;";

OciStandInLink* g_standIn = nullptr;

std::unique_ptr<AOracleConnection> Connected()
{
    CString path = OciStandInLink::LibraryPath();
    auto connection = std::make_unique<AOracleConnection>(1, &path);
    CString user("bench"), password("bench"), server;
    if (connection->connect(&user, &password, &server, nullptr) != 0)
        return nullptr;
    return connection;
}

// The program anew: the script is loaded again before every run.
bool LoadProgram()
{
    std::string script;
    script.reserve(kEvents * 40);
    for (int i = 0; i < kEvents; ++i)
        script += "debug event 9 BENCH P 1 " + std::to_string(i % 500 + 1) + "\n";
    return g_standIn->LoadScript(script.c_str());
}

void Debugger_Steps(benchmark::State& state)
{
    std::unique_ptr<AOracleConnection> connection = Connected();
    if (!connection)
    {
        state.SkipWithError("no connection on the stand-in");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        LoadProgram();
        state.ResumeTiming();
        // The watchdog stands in for the debug-mode switch: there is no main frame here.
        AOracleDbmsDebugger session(1);
        std::thread runner([&] { session.Run(connection.get(), kBlock, nullptr, nullptr, nullptr); });
        if (session.WaitForStops(1))
        {
            session.SetAutoStep(TRUE);
            session.SetCommand(1);
        }
        runner.join();
        if (!session.IsStarted())
            state.SkipWithError("the session did not start");
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

// The same server round trips without the session: the target's block on one thread, attach,
// synchronise and one step block per event on the other session, until the interpreter exits.
void Plain_Steps(benchmark::State& state)
{
    std::unique_ptr<AOracleConnection> target = Connected();
    std::unique_ptr<AOracleConnection> debug = Connected();
    if (!target || !debug)
    {
        state.SkipWithError("no connection on the stand-in");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        LoadProgram();
        state.ResumeTiming();
        target->StartDebugSession();
        CString block;
        block.Format(AOracleDebugBlock::kAttach, target->GetDebugSessionId().GetString());
        std::vector<CString> none;
        AOracleDebugBlock::Run(debug.get(), block, none);
        std::thread runner(
            [&]
            {
                CString statement(kBlock);
                AOracleCursor cursor(target.get(), &statement, FALSE);
                cursor.execute(0);
                cursor.close();
            });
        std::vector<CString> values(4);
        AOracleDebugBlock::Run(debug.get(), AOracleDebugBlock::kSynchronize, values);
        int nEvents = 0;
        for (;;)
        {
            std::vector<CString> step(8);
            AOracleDebugBlock::Run(debug.get(), AOracleDebugBlock::kStep, step);
            if (AOracleDebugBlock::Number(step[3]) == 25)
                break;
            ++nEvents;
        }
        std::vector<CString> abort(4);
        AOracleDebugBlock::Run(debug.get(), AOracleDebugBlock::kAbort, abort);
        runner.join();
        target->StopDebugSession();
        AOracleDebugBlock::Run(debug.get(), AOracleDebugBlock::kDetach, none);
        if (nEvents != kEvents)
            state.SkipWithError("wrong event count");
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

BENCHMARK(Debugger_Steps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Plain_Steps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_debugger_steps");
    // Message boxes of the connection layer go to standard error here; the trace file goes to a
    // folder of the run's own.
    AConnectionServices::Install(AConnectionServices::Handlers());
    char folder[] = "/tmp/bench_debugger_steps.XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return verdict.Close();
    ::setenv("TARVIK_HOME", folder, 1);
    OciStandInLink standIn;
    if (!standIn.IsLoaded())
    {
        std::fprintf(stderr, "bench_debugger_steps: the stand-in %s did not load\n",
                     OciStandInLink::LibraryPath().GetString());
        return verdict.Close();
    }
    standIn.SetRecording(false);
    g_standIn = &standIn;
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.CheckRatio(verdict, std::to_string(kEvents) + " debugger events", "Debugger_Steps", "debugger",
                        "Plain_Steps", "plain continue loop", 1.5);
    std::string trace = std::string(folder) + "/alldbg.dmp";
    std::remove(trace.c_str());
    ::rmdir(folder);
    return verdict.Close();
}
