// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the module dependency graph on a dictionary of 2,011 modules in the stand-in OCI
// of testing/oci: a procedure using 10 packages, each using 10 procedures, each using the same 19
// tables (every path its own module). The graph's walk (per object its id lookup and its
// dependency statement through the program's cursor, the modules made) with the ring layout and
// one placing of every module, against a plain client loop that runs the same two statements per
// object through the stand-in's OCI entry points and reads the same rows. Goal: the graph at most
// 2 times the plain loop. The time of a paint of the whole graph (modules, names, connectors)
// into a window-sized picture at the scales 1.0 and 0.5 is printed.
//   build/bin/bench_module_graph
#include "AModulVisualizing/AModuleList.h"
#include "AModulVisualizing/AModuleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"
#include "OciStandInLink.h"

#include "support/BenchVerdict.h"
#include "support/PlainOciSession.h"
#include "support/ProgramBenchHome.h"
#include "support/RatioReporter.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/MessageBoxTestHooks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
constexpr int kModules = 1 + 10 + 100 + 1900;
constexpr double kGoal = 2.0;

OciStandInLink* g_pStandIn = nullptr;
AOracleConnection* g_pConnection = nullptr;
std::unique_ptr<AModuleView> g_pPainted; // the graph the paint benchmarks draw

// The statements of the walk for one object, as the program builds them.
std::string IdSelect(const std::string& name, const std::string& type)
{
    return "SELECT object_id FROM   all_objects WHERE  owner = 'BENCH' AND    object_name = '" + name +
           "' AND    object_type = '" + type + "'";
}

// The plain walk: the same two statements per object, depth first, the rows read.
int PlainWalk(PlainOciSession& session, const std::string& name, const std::string& type)
{
    std::string id;
    session.FetchRows(IdSelect(name, type).c_str(), 1,
                      [&](const std::vector<std::vector<char>>& areas, const std::vector<ub2>&)
                      { id = areas[0].data(); });
    char statement[1024];
    std::snprintf(statement, sizeof statement, AModuleView::kDependencySelect, id.c_str());
    std::vector<std::pair<std::string, std::string>> references;
    session.FetchRows(statement, 3,
                      [&](const std::vector<std::vector<char>>& areas, const std::vector<ub2>&)
                      { references.emplace_back(areas[1].data(), areas[2].data()); });
    int nObjects = 1;
    for (const auto& [refName, refType] : references)
        nObjects += PlainWalk(session, refName, refType);
    return nObjects;
}

void Plain_Walk(benchmark::State& state)
{
    PlainOciSession session(OciStandInLink::LibraryPath(), "bench");
    if (!session.IsLoggedOn())
    {
        state.SkipWithError("no session on the stand-in");
        return;
    }
    for (auto _ : state)
    {
        g_pStandIn->ClearRecord();
        if (PlainWalk(session, "ROOT", "PROCEDURE") != kModules)
            state.SkipWithError("wrong object count");
    }
    state.SetItemsProcessed(state.iterations() * kModules);
}

// The graph's walk, rings and one placing.
std::unique_ptr<AModuleView> BuildGraph()
{
    std::unique_ptr<AModuleView> pView(static_cast<AModuleView*>(RUNTIME_CLASS(AModuleView)->CreateObject()));
    pView->CollectDependencies(g_pConnection, pView->GetModuleList(), "BENCH", "ROOT", "PROCEDURE", 1, 0);
    pView->ArrangeRings();
    pView->PlaceModules();
    return pView;
}

void Graph_WalkAndLayout(benchmark::State& state)
{
    for (auto _ : state)
    {
        g_pStandIn->ClearRecord();
        std::unique_ptr<AModuleView> pView = BuildGraph();
        if (pView->GetModuleList()->GetCount() != kModules)
            state.SkipWithError("wrong module count");
        state.PauseTiming();
        pView.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kModules);
}

// A paint of the whole graph into a 1024 x 768 picture mapped as the view maps it at the scale.
void Paint(benchmark::State& state, double scale)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(1024, 768, 1, 32, nullptr);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const CPoint centre = g_pPainted->GetCentralPoint();
    const int nExtent = std::max(2 * centre.x, 1);
    for (auto _ : state)
    {
        dc.FillSolidRect(0, 0, 1024, 768, RGB(255, 255, 255));
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(nExtent, nExtent);
        dc.SetViewportExt(static_cast<int>(nExtent * scale), static_cast<int>(nExtent * scale));
        // The window's middle over the graph's centre.
        dc.SetViewportOrg(512 - static_cast<int>(centre.x * scale), 384 - static_cast<int>(centre.y * scale));
        dc.SetBkMode(TRANSPARENT);
        g_pPainted->PlaceAndPaintModules(&dc);
        g_pPainted->PaintBusConnectors(&dc);
        dc.SetMapMode(MM_TEXT);
        dc.SetViewportOrg(0, 0);
    }
    dc.SelectObject(pOld);
    state.SetItemsProcessed(state.iterations() * kModules);
}

void Graph_Paint_Scale_1_0(benchmark::State& state)
{
    Paint(state, 1.0);
}

void Graph_Paint_Scale_0_5(benchmark::State& state)
{
    Paint(state, 0.5);
}

BENCHMARK(Plain_Walk)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Graph_WalkAndLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Graph_Paint_Scale_1_0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Graph_Paint_Scale_0_5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

// The objects and their dependencies.
bool Prepare(OciStandInLink& standIn)
{
    const char* const statements[] = {
        "INSERT INTO sys.all_objects(owner, object_name, object_type, object_id, status) VALUES "
        "('BENCH', 'ROOT', 'PROCEDURE', 1, 'VALID')",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10) INSERT INTO "
        "sys.all_objects(owner, object_name, object_type, object_id, status) SELECT 'BENCH', "
        "printf('PKG_%02d', i), "
        "'PACKAGE', 100 + i, 'VALID' FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) INSERT INTO "
        "sys.all_objects(owner, object_name, object_type, object_id, status) SELECT 'BENCH', "
        "printf('PROC_%03d', i), "
        "'PROCEDURE', 1000 + i, 'VALID' FROM n",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 19) INSERT INTO "
        "sys.all_objects(owner, object_name, object_type, object_id, status) SELECT 'BENCH', "
        "printf('TABLE_%02d', i), "
        "'TABLE', 5000 + i, 'VALID' FROM n",
        "INSERT INTO sys.public_dependency(object_id, referenced_object_id) SELECT 1, object_id FROM "
        "sys.all_objects WHERE object_type = 'PACKAGE'",
        "INSERT INTO sys.public_dependency(object_id, referenced_object_id) SELECT 100 + (p.object_id - "
        "1001) / 10 + "
        "1, p.object_id FROM sys.all_objects p WHERE p.object_type = 'PROCEDURE' AND p.object_id > 1000",
        "INSERT INTO sys.public_dependency(object_id, referenced_object_id) SELECT p.object_id, t.object_id "
        "FROM "
        "sys.all_objects p, sys.all_objects t WHERE p.object_type = 'PROCEDURE' AND p.object_id > 1000 AND "
        "t.object_type = 'TABLE'",
    };
    for (const char* sql : statements)
    {
        CString error;
        if (!standIn.Sql(sql, &error))
        {
            std::fprintf(stderr, "bench_module_graph: %s\n", error.GetString());
            return false;
        }
    }
    return true;
}

void CheckRatio(tarvik::bench::BenchVerdict& verdict, const RatioReporter& reporter)
{
    double graph = 0, plain = 0, paint1 = 0, paint05 = 0, same = 0;
    if (reporter.GetMedians("Graph_Paint_Scale_1_0", "Plain_Walk", paint1, same) &&
        reporter.GetMedians("Graph_Paint_Scale_0_5", "Plain_Walk", paint05, same))
        std::printf("paint of the whole graph: %.1f ms at scale 1.0, %.1f ms at scale 0.5\n", paint1,
                    paint05);
    reporter.CheckRatio(verdict, std::to_string(kModules) + " modules walked", "Graph_WalkAndLayout",
                        "graph walk and layout", "Plain_Walk", "plain walk", kGoal);
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_module_graph");
    ProgramBenchHome home("tarvik-module-graph-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Close();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    OciStandInLink standIn;
    if (!standIn.IsLoaded() || !Prepare(standIn))
        return verdict.Close();
    g_pStandIn = &standIn;
    standIn.SetRecording(false); // the same for both sides: the stand-in keeps no record
    CString path = OciStandInLink::LibraryPath();
    AOracleConnection connection(1, &path);
    CString user("bench"), password("bench"), server;
    if (connection.connect(&user, &password, &server, nullptr) != 0)
    {
        std::fprintf(stderr, "bench_module_graph: no connection to the stand-in\n");
        return verdict.Close();
    }
    g_pConnection = &connection;
    g_pPainted = BuildGraph();
    if (g_pPainted->GetModuleList()->GetCount() != kModules)
    {
        std::fprintf(stderr, "bench_module_graph: %d modules, not %d\n",
                     static_cast<int>(g_pPainted->GetModuleList()->GetCount()), kModules);
        return verdict.Close();
    }
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    CheckRatio(verdict, reporter);
    g_pPainted.reset();
    return verdict.Close();
}
