// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AGraficControllerView, the chart pane (see its header).
#include "GraficController/AGraficControllerView.h"

#include "AMenu/AMenu.h"
#include "Services/APaneControllerServices.h"
#include "EditController/APaneData.h"
#include "DBUtilities/AStatementRunner.h"
#include "GraficController/AGraficPaneData.h"

#include "Chart/CChartPoint.h"
#include "Chart/CChartWndBase.h"
#include "core/StringTable.h"
#include "ui/CFileDialog.h"

#include <cstdlib>

// Draws the chart for one tab of a pane controller. Refresh looks up the controller, the tab index
// and the chart data afresh, then sets defaults, fills the points and lets the data adjust the
// chart. When the controller's list is still running, Refresh only sets m_bPending, and
// RefreshIfPending draws later. Point labels stored during the fill come back through
// OnGetPointText as tip texts.
IMPLEMENT_DYNCREATE(AGraficControllerView, AView)

BEGIN_MESSAGE_MAP(AGraficControllerView, AView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_RBUTTONDOWN()
ON_MESSAGE(WM_CHART_TIPTEXT, OnGetPointText)
ON_COMMAND(AGraficControllerView::kSaveChartCommand, OnSaveChart)
END_MESSAGE_MAP()

namespace
{
constexpr int kXAxis = 0x10000000;
constexpr int kYAxis = 0x20000000;
constexpr UINT kUntitled = 61443;      // "Untitled"
constexpr UINT kBitmapFilter = 1594;   // "Bitmap Files (*.bmp)|*.bmp||"
constexpr UINT kSaveChartTitle = 1593; // "Save chart as"

constexpr COLORREF kColours[AGraficControllerView::kTableColours] = {
    RGB(255, 0, 0),   RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(255, 0, 255), RGB(0, 255, 255),
    RGB(0, 0, 255),   RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128),   RGB(128, 128, 0), RGB(128, 0, 128),
    RGB(0, 128, 128), RGB(0, 0, 128), RGB(64, 0, 0),  RGB(0, 64, 0),    RGB(0, 0, 64),    RGB(64, 64, 0),
    RGB(64, 0, 64),   RGB(0, 64, 64), RGB(0, 0, 64),
};

// Each new view takes the next value as its colour seed, so charts open together differ past the
// fixed table. The plain increment relies on views being created on one thread.
unsigned g_nNextSeed = 1;

// A well-mixed 32-bit value of the seed and the index (the same for both every time).
unsigned Mix(unsigned nSeed, unsigned nIndex)
{
    // The seed fills the upper 32 bits and the index the lower, so each pair starts from a
    // different value before mixing.
    unsigned long long z = (static_cast<unsigned long long>(nSeed) << 32) + nIndex + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<unsigned>(z ^ (z >> 31));
}
} // namespace

AGraficControllerView::AGraficControllerView() : m_nColourSeed(g_nNextSeed++) {}

COLORREF AGraficControllerView::TableColour(int nIndex)
{
    return nIndex >= 0 && nIndex < kTableColours ? kColours[nIndex] : RGB(0, 0, 0);
}

COLORREF AGraficControllerView::GetColour(int nIndex) const
{
    if (nIndex >= 0 && nIndex < kTableColours)
        return kColours[nIndex];
    // Index 20 still comes from the table; 21 is the first computed one. Nothing is stored, as the
    // seed and index give the same colour again.
    const unsigned n = Mix(m_nColourSeed, static_cast<unsigned>(nIndex));
    // The remainder keeps each channel within 0 to 254, a byte of 255 becoming 0, so a computed
    // colour is never pure white.
    return RGB((n & 0xFF) % 255, ((n >> 8) & 0xFF) % 255, ((n >> 16) & 0xFF) % 255);
}

int AGraficControllerView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (AView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Created with an empty rectangle; OnSize gives the chart its real size.
    if (!m_wndChart.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kChartId))
        return -1;
    return 0;
}

void AGraficControllerView::OnSize(UINT nType, int cx, int cy)
{
    AView::OnSize(nType, cx, cy);
    // A size message can arrive while the chart has no window yet.
    if (m_wndChart.GetSafeHwnd())
        m_wndChart.MoveWindow(0, 0, cx, cy);
}

void AGraficControllerView::OnInitialUpdate()
{
    // The frame's and the controller's first updates both reach the view: one chart is drawn.
    if (m_bUpdated)
        return;
    m_bUpdated = TRUE;
    AView::OnInitialUpdate();
    Refresh();
}

APaneControllerServices* AGraficControllerView::FindController() const
{
    // The search starts at the parent and climbs, so the nearest controller wins. The dynamic_cast
    // finds the interface on whatever window class implements it.
    for (CWnd* pWnd = GetParent(); pWnd; pWnd = pWnd->GetParent())
        if (auto* pController = dynamic_cast<APaneControllerServices*>(pWnd))
            return pController;
    return nullptr;
}

int AGraficControllerView::GetActiveIndex() const
{
    if (GetParentFrame() == nullptr)
        return 0;
    APaneControllerServices* pController = FindController();
    return pController ? pController->GetTabIndexOf(this) : -1;
}

APaneData* AGraficControllerView::GetControllerReport() const
{
    APaneControllerServices* pController = FindController();
    return pController ? pController->GetReport() : nullptr;
}

AGraficPaneData* AGraficControllerView::GetChartData() const
{
    const int nIndex = GetActiveIndex();
    // With index -1 the report is not fetched, so GetSubItem is not called with a negative index.
    // A sub-item of another type gives null through the cast.
    APaneData* pReport = nIndex >= 0 ? GetControllerReport() : nullptr;
    return pReport ? dynamic_cast<AGraficPaneData*>(pReport->GetSubItem(nIndex)) : nullptr;
}

void AGraficControllerView::RefreshIfPending()
{
    if (!m_bPending)
        return;
    // Cleared before the call because Refresh sets it again if the list is still running.
    m_bPending = FALSE;
    Refresh();
}

void AGraficControllerView::Refresh()
{
    // Removing the series first means that each early return below leaves an empty chart, not the
    // previous one's points.
    m_wndChart.RemoveAll();
    AGraficPaneData* pData = GetChartData();
    if (pData == nullptr)
        return;
    // The list above runs on the same connection: the chart is drawn once that run has ended.
    APaneControllerServices* pController = FindController();
    if (pController && pController->IsListRunning())
    {
        m_bPending = TRUE;
        return;
    }
    // Drawing now also settles a waiting refresh, so RefreshIfPending does not draw the same chart
    // again.
    m_bPending = FALSE;
    SetHelpId(pData->GetHelpId());
    m_wndChart.SetChartType(pData->GetChartType());
    m_wndChart.GetPlotWnd().SetBkColor(RGB(192, 192, 192));
    // These ranges, steps and formats are defaults. SetupChart runs after the fill, so the data
    // can replace them with the points already in place.
    m_wndChart.SetAxisRange(kXAxis, 0, 500);
    m_wndChart.SetAxisRange(kYAxis, 0, 500);
    m_wndChart.SetAxisSteps(kXAxis, 1.0, 1.0);
    m_wndChart.SetXAxisStyle(m_wndChart.GetXAxisStyle() | 0x100);
    m_wndChart.SetYAxisStyle(m_wndChart.GetYAxisStyle() | 0x100);
    m_wndChart.SetAxisFormat(kXAxis, "%.2f");
    m_wndChart.SetAxisFormat(kYAxis, "%.2f");
    m_wndChart.SetAxisTitle(kXAxis, pData->GetXAxisTitle());
    m_wndChart.SetAxisTitle(kYAxis, pData->GetYAxisTitle());
    FillFromStatement(&m_wndChart);
    pData->SetupChart(&m_wndChart);
    m_wndChart.SetLegendPosition(1);
    m_wndChart.ShowPointLegend();
    m_wndChart.Refresh();
}

void AGraficControllerView::FillFromStatement(CChartCtrl* pChart)
{
    AGraficPaneData* pData = GetChartData();
    if (pData == nullptr || pChart == nullptr)
        return;
    // A nonzero answer means the data has filled the chart itself, and the statement is not run.
    if (pData->FillChart(this, pChart))
        return;
    AConnection* pConnection = pData->GetConnection();
    std::vector<CString> parameters;
    if (pData->GetStatement().IsEmpty() || !pData->GetCursor() || !pConnection ||
        !pData->GetKeyParameters(parameters))
        return;
    AStatementRunner runner(pConnection, pData->GetRunStatement(), 2);
    // Values are added in the order GetKeyParameters delivered them.
    for (const CString& value : parameters)
        runner.AddParameter(value);
    runner.SetShowErrors(TRUE);
    // Counts rows across all blocks, so it lives outside the callback. It serves as the x value
    // and the colour index.
    int n = 0;
    runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                const CString label = row.empty() ? CString() : row[0];
                // The first row creates the series and gives it its name; a result without rows
                // adds no series.
                if (n == 0)
                    pChart->AddSeries(label, GetColour(0));
                // Parsing stops at the first character that is not part of a whole number, so
                // "12.7" gives 12 and text without leading digits gives 0. A row with no second
                // column also counts as 0.
                const double y =
                    row.size() > 1 ? static_cast<double>(std::strtoll(row[1], nullptr, 10)) : 0.0;
                pChart->AddPoint(CChartPoint(n, y, GetColour(n), label), 0);
                ++n;
            }
            return true;
        });
}

LRESULT AGraficControllerView::OnGetPointText(WPARAM wParam, LPARAM lParam)
{
    const auto* pPoint = reinterpret_cast<const CChartPoint*>(wParam);
    auto* pText = reinterpret_cast<CString*>(lParam);
    if (pPoint && pText)
        *pText = pPoint->m_strLabel;
    return 0;
}

void AGraficControllerView::OnRButtonDown(UINT nFlags, CPoint point)
{
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(kSaveChartCommand);
    if (GetActiveIndex() == -1)
        return;
    // The menu takes screen coordinates, while the message brings client ones. Its command is sent
    // to this view and reaches OnSaveChart.
    CPoint screen = point;
    ClientToScreen(&screen);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
    AView::OnRButtonDown(nFlags, point);
}

BOOL AGraficControllerView::SaveChart(const CString& path)
{
    // SaveBitmap reports success as 0, which is turned into TRUE here.
    return m_wndChart.SaveBitmap(path) == 0;
}

void AGraficControllerView::OnSaveChart()
{
    const CString title = AfxLoadText(kSaveChartTitle);
    CFileDialog dialog(FALSE, "bmp", AfxLoadText(kUntitled), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       AfxLoadText(kBitmapFilter), this);
    // The dialog keeps only a pointer, so the title has to be a named local that lives until
    // DoModal returns.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() == IDOK)
        SaveChart(dialog.GetPathName());
}
