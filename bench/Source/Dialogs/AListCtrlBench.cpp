// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the editable list control: filling 20,000 rows of six cells (text and a small
// image each) into an AListCtrl and painting them all, page by page, against the same rows in the
// platform's plain CListCtrl. Goal: AListCtrl takes under 2 times the plain list. Also reports the
// heap bytes per cell of both lists after filling (glibc's allocator statistics). Runs offscreen.
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/UiTestHooks.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
const int kRows = std::getenv("TARVIK_BENCH_ROWS") ? std::atoi(std::getenv("TARVIK_BENCH_ROWS")) : 20000;
constexpr int kColumns = 6;
constexpr double kGoal = 2.0;

CWnd* g_pParent = nullptr;
CImageList* g_pImages = nullptr;
std::map<std::string, double> g_bytesPerCell;

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

template <class List> std::unique_ptr<List> makeList()
{
    auto pList = std::make_unique<List>();
    pList->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 760, 400), g_pParent,
                  100);
    pList->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    pList->SetImageList(g_pImages, LVSIL_SMALL);
    for (int c = 0; c < kColumns; ++c)
    {
        CString title;
        title.Format("Column %d", c);
        pList->InsertColumn(c, title, LVCFMT_LEFT, 120);
    }
    return pList;
}

void fill(AListCtrl& list, const std::vector<CString>& texts)
{
    for (int r = 0; r < kRows; ++r)
    {
        list.InsertItem(r, texts[static_cast<size_t>(r % 100)]);
        list.SetCellImage(r, 0, r % 4);
        for (int c = 1; c < kColumns; ++c)
        {
            list.SetItemText(r, c, texts[static_cast<size_t>((r + c) % 100)]);
            list.SetCellImage(r, c, (r + c) % 4);
        }
    }
}

// The same rows in the plain list: every cell gets its text and image (sub-item images).
void fill(CListCtrl& list, const std::vector<CString>& texts)
{
    for (int r = 0; r < kRows; ++r)
    {
        list.InsertItem(r, texts[static_cast<size_t>(r % 100)], r % 4);
        for (int c = 1; c < kColumns; ++c)
            list.SetItem(r, c, LVIF_TEXT | LVIF_IMAGE, texts[static_cast<size_t>((r + c) % 100)], (r + c) % 4,
                         0, 0, 0);
    }
}

// Paints every row: one page after the other is scrolled in and painted.
void paintAll(CListCtrl& list)
{
    const int nPerPage = std::max(list.GetCountPerPage(), 1);
    CRect row;
    list.GetItemRect(0, &row, LVIR_BOUNDS);
    list.EnsureVisible(0, FALSE);
    list.Invalidate();
    list.UpdateWindow();
    for (int nTop = nPerPage; nTop < kRows; nTop += nPerPage)
    {
        list.Scroll(CSize(0, nPerPage * row.Height()));
        list.UpdateWindow();
    }
}

std::vector<CString> texts()
{
    std::vector<CString> result;
    for (int i = 0; i < 100; ++i)
    {
        CString text;
        text.Format("Value %03d of row text", i);
        result.push_back(text);
    }
    return result;
}

template <class List> void run(benchmark::State& state, const char* pszName)
{
    const std::vector<CString> values = texts();
    for (auto _ : state)
    {
        state.PauseTiming();
        const size_t before = heapInUse();
        state.ResumeTiming();

        std::unique_ptr<List> pList = makeList<List>();
        fill(*pList, values);

        state.PauseTiming();
        g_bytesPerCell[pszName] = static_cast<double>(heapInUse() - before) / (kRows * kColumns);
        state.ResumeTiming();

        paintAll(*pList);

        state.PauseTiming();
        if (pList->GetItemCount() != kRows)
            state.SkipWithError("not every row was inserted");
        pList->DestroyWindow();
        pList.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_cell"] = g_bytesPerCell[pszName];
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_AListCtrl_FillAndPaint(benchmark::State& state)
{
    run<AListCtrl>(state, "AListCtrl");
}

void BM_CListCtrl_FillAndPaint(benchmark::State& state)
{
    run<CListCtrl>(state, "CListCtrl");
}

BENCHMARK(BM_AListCtrl_FillAndPaint)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_CListCtrl_FillAndPaint)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The ratio of the medians and the heap per cell; returns whether the ratio meets the goal.
void checkRatio(tarvik::bench::BenchVerdict& verdict, const RatioReporter& reporter)
{
    const double ourBytes = g_bytesPerCell.count("AListCtrl") ? g_bytesPerCell.at("AListCtrl") : 0;
    const double plainBytes = g_bytesPerCell.count("CListCtrl") ? g_bytesPerCell.at("CListCtrl") : 0;
    std::printf("heap per cell: AListCtrl %.0f bytes, CListCtrl %.0f bytes (cell record %zu bytes)\n",
                ourBytes, plainBytes, sizeof(AListCellData));
    reporter.CheckRatio(verdict, std::to_string(kRows) + " rows x " + std::to_string(kColumns) + " cells",
                        "BM_AListCtrl_FillAndPaint", "AListCtrl", "BM_CListCtrl_FillAndPaint", "CListCtrl",
                        kGoal);
}

// Four small images of solid colours.
void makeImages(CImageList& images)
{
    images.Create(16, 16, ILC_COLOR32, 4, 0);
    const COLORREF colours[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 200), RGB(200, 160, 0)};
    for (COLORREF colour : colours)
    {
        CBitmap bitmap;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 16, 16);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 16, 16, colour);
        dc.SelectObject(pOld);
        images.Add(&bitmap, CLR_NONE);
    }
}

class CParentWnd : public CWnd
{
};
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_alistctrl");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!AfxInitUiForTests())
        return verdict.Close();
    CParentWnd parent;
    if (!parent.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 450,
                         nullptr, nullptr))
        return verdict.Close();
    CImageList images;
    makeImages(images);
    g_pParent = &parent;
    g_pImages = &images;
    // The runs alternate, so a drift in the machine's load hits both alike.
    if (!InitializeInterleaved(argc, argv))
        return verdict.Close();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    parent.DestroyWindow();
    checkRatio(verdict, reporter);
    return verdict.Close();
}
