// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of expanding a folder of the work tree: a folder node whose fake cursor returns
// 10,000 rows creates, inserts and registers one child node per row (with the cancel check per
// row) and sorts them by a filter entry with SortedByName; the reference inserts the same 10,000
// labels, sorted, straight into the tree control, the repetitions interleaved. Goal: the expansion
// takes under 3 times the reference on the medians. Runs the program offscreen in a fresh
// settings folder.
#include "AFakeConnection.h"
#include "ARecordingNode.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Tree/ATreeFilterClass.h"
#include "Tree/ATreeFilterElementClass.h"

#include "support/BenchVerdict.h"
#include "support/ProgramBenchHome.h"
#include "support/RatioReporter.h"

#include "ui/MessageBoxTestHooks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
constexpr int kRows = 10000;
constexpr int kFolderKind = 20; // a kind of the catalogue

CTarvikApp* g_pApp = nullptr;

// Names in no particular order: the sort has work to do.
std::vector<CString> MakeNames()
{
    std::vector<CString> names;
    names.reserve(kRows);
    unsigned nSeed = 12345;
    for (int i = 0; i < kRows; ++i)
    {
        nSeed = nSeed * 1103515245u + 12345u;
        CString name;
        name.Format("TABLE_%08u_%05d", (nSeed >> 8) % 100000000u, i);
        names.push_back(name);
    }
    return names;
}

const std::vector<CString>& Names()
{
    static const std::vector<CString> names = MakeNames();
    return names;
}

AWorkBarDlg& WorkBar()
{
    return *g_pApp->GetWorkBarDlg();
}

void BM_FolderExpansion(benchmark::State& state)
{
    AFakeConnection connection;
    std::vector<std::vector<CString>> rows;
    for (const CString& name : Names())
        rows.push_back({name});
    connection.AddResult("SELECT NAME FROM CHILDREN", AFakeResult::Rows({"NAME"}, rows));
    ATreeFilterClass filter;
    auto* pEntry = new ATreeFilterElementClass(FALSE);
    pEntry->SetElementID("20");
    pEntry->SetHideNode(FALSE);
    pEntry->SetSortedByName(TRUE);
    filter.GetElements()->AddTail(pEntry);
    filter.SetFilterActive(TRUE);
    AWorkTree* pTree = WorkBar().GetWorkTree();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto* pFolder = new ARecordingFolderNode;
        pFolder->SetName("Tables");
        pFolder->m_nNodeImage = kFolderKind;
        pFolder->m_nChildCount = -1;
        pFolder->SetConnection(&connection);
        pFolder->InsertIntoTree(pTree, nullptr);
        WorkBar().AddElement(pFolder, pFolder->GetTreeItem());
        pTree->SelectItem(pFolder->GetTreeItem());
        WorkBar().GetActiveElement();
        state.ResumeTiming();

        pFolder->OnExpanding();

        state.PauseTiming();
        if (pFolder->m_nRowsRead != kRows || pTree->GetCount() < static_cast<UINT>(kRows))
            state.SkipWithError("the expansion did not read every row");
        WorkBar().RemoveElement(pFolder, TRUE, FALSE);
        state.ResumeTiming();
    }
    filter.RemoveAllElements();
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_SortedLabelsIntoTheTree(benchmark::State& state)
{
    AWorkTree* pTree = WorkBar().GetWorkTree();
    for (auto _ : state)
    {
        state.PauseTiming();
        const HTREEITEM hParent = pTree->InsertItem("Tables", 0, 0);
        state.ResumeTiming();

        std::vector<CString> sorted = Names();
        std::sort(sorted.begin(), sorted.end(),
                  [](const CString& a, const CString& b) { return std::strcmp(a, b) < 0; });
        for (const CString& name : sorted)
            pTree->InsertItem(name, 0, 0, hParent, TVI_LAST);

        state.PauseTiming();
        pTree->DeleteItem(hParent);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_FolderExpansion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedLabelsIntoTheTree)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_tree_expand");
    ProgramBenchHome home("tarvik-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady())
        return verdict.Close();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    CTarvikApp app;
    if (!app.InitInstance() || !app.GetWorkBarDlg())
        return verdict.Close();
    g_pApp = &app;
    if (!InitializeInterleaved(argc, argv))
        return verdict.Close();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.CheckRatio(verdict, "a folder of " + std::to_string(kRows) + " rows expanded",
                        "BM_FolderExpansion", "expansion", "BM_SortedLabelsIntoTheTree",
                        "sorted labels into the tree", 3.0);
    app.GetMainFrame()->DestroyWindow();
    return verdict.Close();
}
