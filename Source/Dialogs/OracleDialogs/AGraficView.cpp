// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AGraficView, the monitor pages' chart view (see AGraficView.h).
#include "Dialogs/OracleDialogs/AGraficView.h"

#include "Frames/AChildFrm.h"
#include "AMenu/AMenu.h"
#include "Windows/AView.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Dialogs/OracleDialogs/AIntervalSwitcher.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "Windows/ViewContainer.h"

#include "core/COleDateTime.h"
#include "core/Diagnostics.h"

// Hosts a set of graph windows, lays them out in the client area and drives their refresh from one
// timer. CreateCharts must come first: it fixes the count, makes and places the windows and starts
// the timer. The axis and curve setters then address a chart by index and quietly ignore one out
// of range. UpdateCharts, empty in this class, is the point where new data would enter;
// InitTimeAxes and the timer call it. The timer also shares a refresh flag with the parent monitor
// frame, reading it as a request and clearing it after the update.
IMPLEMENT_DYNCREATE(AGraficView, CView)

BEGIN_MESSAGE_MAP(AGraficView, CView)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_COMMAND(AGraficView::kFullScreenCommand, OnFullScreen)
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_MOUSEMOVE()
ON_WM_CLOSE()
ON_COMMAND(AGraficView::kHelpCommand, OnHelp)
ON_WM_MBUTTONDOWN()
ON_COMMAND(AGraficView::kCloseCommand, OnCloseThroughDocument)
ON_WM_TIMER()
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

// "Select" goes out as the chart's own select command (32782), so that it reaches the chart.
const UINT AGraficView::kChartMenuCommands[9] = {
    ID_XGRAPH_SELECT,    ID_XGRAPH_ZOOM,         ID_XGRAPH_RESET, ID_XGRAPH_PAN,
    ID_XGRAPH_CURSOR,    ID_XGRAPH_INSERT_LABEL, ID_XGRAPH_PRINT, 0,
    ID_XGRAPH_PROPERTIES};

namespace
{
// Runs parallel to kChartMenuCommands, index by index: the null text at index 7 belongs to command
// 0, the separator. Change both tables together.
const char* const kChartMenuTexts[9] = {"Select",       "Zoom",  "Reset", "Pan",       "Cursor",
                                        "Insert label", "Print", nullptr, "Properties"};
} // namespace

AGraficView::AGraficView() = default;

AGraficView::~AGraficView()
{
    delete m_pContainer;
}

// Stores the value only. A timer already running keeps its period, and axes already set keep their
// range until InitTimeAxes is called again.
void AGraficView::SetRefreshSeconds(int nSeconds)
{
    m_nRefreshSeconds = nSeconds;
}

void AGraficView::UpdateCharts() {}

int AGraficView::OnChartHook(int)
{
    return 0;
}

// The limit is the array's capacity, not the number of charts created, so a non-null result does
// not prove that the chart has a window.
CXGraph* AGraficView::GetChart(int nChart)
{
    return nChart >= 0 && nChart < static_cast<int>(kMaxCharts) ? &m_charts[static_cast<size_t>(nChart)]
                                                                : nullptr;
}

void AGraficView::CreateCharts(int nIntervalSeconds, int nCount)
{
    // A refused count returns before anything is changed: the earlier charts, interval and timer
    // stay as they were.
    if (nCount < 0 || nCount > static_cast<int>(kMaxCharts))
    {
        TRACE("AGraficView::CreateCharts: %d charts asked for, at most %u can be made\n", nCount, kMaxCharts);
        return;
    }
    m_nChartCount = nCount;
    SetRefreshSeconds(nIntervalSeconds);
    for (int i = 0; i < nCount; ++i)
        m_charts[static_cast<size_t>(i)].SetInnerColor(kChartInnerColor);
    // The first chart's window stands for the whole set, so a repeated call does not create
    // windows over existing ones. They start with an empty rectangle and get their place from
    // LayOutCharts.
    if (m_charts[0].GetSafeHwnd() == nullptr && GetSafeHwnd() != nullptr)
        for (int i = 0; i < nCount; ++i)
            m_charts[static_cast<size_t>(i)].Create(XGRAPH_WNDCLASS, "", WS_CHILD | WS_VISIBLE,
                                                    CRect(0, 0, 0, 0), this,
                                                    kFirstChartId + static_cast<UINT>(i));
    LayOutCharts();
    if (GetSafeHwnd() != nullptr)
    {
        // Seconds become milliseconds, so 5 gives 5000. Setting a timer with the same id replaces
        // the running one, so a repeated call changes the period without adding a second timer.
        m_nTimerPeriod = static_cast<UINT>(nIntervalSeconds) * 1000;
        SetTimer(kRefreshTimer, m_nTimerPeriod, nullptr);
    }
}

void AGraficView::LayOutCharts()
{
    if (GetSafeHwnd() == nullptr || m_nChartCount == 0)
        return;
    CRect client;
    GetClientRect(&client);
    if (m_nChartCount == 1)
    {
        // IsWindowVisible is also false while a parent window is hidden; the chart then keeps its
        // place until a later layout.
        if (m_charts[0].GetSafeHwnd() && m_charts[0].IsWindowVisible())
            m_charts[0].MoveWindow(&client);
        return;
    }
    // Two columns, with the rows rounded up: 5 charts give 2.5 + 0.5 = 3 rows, 4 give 2.5, cut to
    // 2. At least two charts reach this line, so the division by nRows below cannot be by zero.
    const int nRows = static_cast<int>(m_nChartCount / 2.0 + 0.5);
    const int nWidth = client.Width() / 2, nHeight = client.Height() / nRows;
    for (int i = 0; i < m_nChartCount; ++i)
    {
        CXGraph& chart = m_charts[static_cast<size_t>(i)];
        if (chart.GetSafeHwnd() == nullptr)
            continue;
        // Fills row by row. With 4 charts in an 800 by 600 client area, chart 3 goes to column 1,
        // row 1, that is to 400, 300.
        const int nLeft = (i % 2) * nWidth, nTop = (i / 2) * nHeight;
        chart.MoveWindow(nLeft, nTop, nWidth, nHeight);
    }
}

void AGraficView::InitTimeAxes(int nChart)
{
    CXGraph* pChart = GetChart(nChart);
    if (pChart == nullptr)
        return;
    const COleDateTime start = COleDateTime::GetCurrentTime();
    // The axis starts now and has room for ten refreshes: an interval of 5 seconds gives 50
    // seconds.
    const COleDateTime end = start + COleDateTimeSpan(0, 0, 0, m_nRefreshSeconds * 10);
    for (int i = 0; i < pChart->GetXAxisCount(); ++i)
    {
        CXGraphAxis* pAxis = pChart->GetXAxis(i);
        pAxis->SetShowMarker(FALSE);
        pAxis->SetDateTime(TRUE);
        pAxis->SetDisplayFmt("%H:%M:%S");
        pAxis->SetRange(static_cast<DATE>(start), static_cast<DATE>(end), 100.0);
    }
    for (int i = 0; i < pChart->GetYAxisCount(); ++i)
        pChart->GetYAxis(i)->SetShowMarker(FALSE);
    UpdateCharts();
}

// Moves the right end of every X axis to the current time. fStart is a DATE, counted in days, so
// the present moment minus 0.5 shows the last twelve hours.
void AGraficView::SetTimeRange(double fStart, int nChart)
{
    CXGraph* pChart = GetChart(nChart);
    if (pChart == nullptr)
        return;
    const double fNow = static_cast<DATE>(COleDateTime::GetCurrentTime());
    for (int i = 0; i < pChart->GetXAxisCount(); ++i)
        pChart->GetXAxis(i)->SetRange(fStart, fNow, 100.0);
}

// An unknown chart or curve is ignored, here as in the other curve setters; the null test must
// stay ahead of the GetCurveCount call. A null text becomes an empty label.
void AGraficView::SetCurveName(int nCurve, const char* pszText, int nChart)
{
    if (CXGraph* pChart = GetChart(nChart); pChart && nCurve >= 0 && nCurve < pChart->GetCurveCount())
        pChart->GetCurve(nCurve)->SetLabel(pszText ? pszText : "");
}

void AGraficView::SetCurveColor(int nCurve, COLORREF crColor, int nChart)
{
    if (CXGraph* pChart = GetChart(nChart); pChart && nCurve >= 0 && nCurve < pChart->GetCurveCount())
        pChart->GetCurve(nCurve)->SetColor(crColor);
}

// The value is used as the curve's line width, whatever the method's name suggests.
void AGraficView::SetCurveMode(int nCurve, int nValue, int nChart)
{
    if (CXGraph* pChart = GetChart(nChart); pChart && nCurve >= 0 && nCurve < pChart->GetCurveCount())
        pChart->GetCurve(nCurve)->SetLineSize(nValue);
}

// bFirst turns on the filling beneath the curve, bSecond makes that filling transparent.
void AGraficView::SetCurveFlags(int nCurve, BYTE bFirst, BYTE bSecond, int nChart)
{
    if (CXGraph* pChart = GetChart(nChart); pChart && nCurve >= 0 && nCurve < pChart->GetCurveCount())
    {
        pChart->GetCurve(nCurve)->SetFillBeneath(bFirst);
        pChart->GetCurve(nCurve)->SetFillTransparent(bSecond);
    }
}

void AGraficView::SetXAxisLabel(const char* pszText, int nChart)
{
    if (CXGraph* pChart = GetChart(nChart))
        for (int i = 0; i < pChart->GetXAxisCount(); ++i)
            pChart->GetXAxis(i)->SetLabel(pszText ? pszText : "");
}

void AGraficView::SetYAxisLabel(const char* pszText, int nChart)
{
    if (CXGraph* pChart = GetChart(nChart))
        for (int i = 0; i < pChart->GetYAxisCount(); ++i)
            pChart->GetYAxis(i)->SetLabel(pszText ? pszText : "");
}

BOOL AGraficView::DestroyWindow()
{
    // Destroying the window also leads to OnDestroy, so EndFullScreen is called twice on this path
    // and has to bear the repeat.
    ViewBase::EndFullScreen();
    return CView::DestroyWindow();
}

BOOL AGraficView::PreCreateWindow(CREATESTRUCT& cs)
{
    // WS_CLIPCHILDREN keeps the view's own painting out of the chart windows' areas.
    cs.style |= WS_CLIPCHILDREN | WS_CHILD;
    return CView::PreCreateWindow(cs);
}

void AGraficView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // The view owns the container; deleting the old one first keeps a second initial update from
    // leaking it.
    delete m_pContainer;
    m_pContainer = new ViewContainer(this);
    // The interval switcher of the frame's toolbar keeps the frame and this view.
    if (auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame()))
        if (auto* pSwitcher = dynamic_cast<AIntervalSwitcher*>(pFrame->GetIntervalCombo()))
        {
            pSwitcher->SetFrame(dynamic_cast<AOracleDatabaseMonitorChildFrame*>(pFrame));
            pSwitcher->SetView(this);
        }
}

LRESULT AGraficView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // lParam carries a CWnd pointer, so the message can only be sent within this process. It still
    // goes on to the base class after the menu closes.
    if (message == kChartMenuMessage)
        ShowChartMenu(reinterpret_cast<CWnd*>(lParam));
    return CView::WindowProc(message, wParam, lParam);
}

void AGraficView::ShowChartMenu(CWnd* pChart)
{
    if (pChart == nullptr || pChart->GetSafeHwnd() == nullptr)
        return;
    AMenu menu;
    menu.CreatePopupMenu();
    for (size_t i = 0; i < std::size(kChartMenuCommands); ++i)
    {
        if (kChartMenuCommands[i] == 0)
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendODMenu(kChartMenuTexts[i], MF_STRING, kChartMenuCommands[i]);
    }
    CPoint point;
    ::GetCursorPos(&point);
    // The chart, not this view, is passed as the menu's owner. GetCursorPos gives screen
    // coordinates, which is what TrackPopupMenu expects.
    menu.TrackPopupMenu(TPM_NONOTIFY, point.x, point.y, pChart);
}

void AGraficView::OnDraw(CDC*) {}

BOOL AGraficView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void AGraficView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void AGraficView::OnEndPrinting(CDC*, CPrintInfo*) {}

void AGraficView::OnPrint(CDC* pDC, CPrintInfo*)
{
    m_charts[0].Print(pDC);
}

void AGraficView::OnDestroy()
{
    // Also when the frame takes the view with it (DestroyWindow is not called then).
    ViewBase::EndFullScreen();
    CView::OnDestroy();
}

void AGraficView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message may arrive before CreateCharts; LayOutCharts then returns because the count
    // is still zero.
    LayOutCharts();
}

void AGraficView::OnFullScreen()
{
    ViewBase::ToggleFullScreen(this);
}

LRESULT AGraficView::OnMouseLeave(WPARAM, LPARAM)
{
    AUtilBase().SetCursor(IDC_ARROW);
    return 0;
}

void AGraficView::OnMouseMove(UINT nFlags, CPoint point)
{
    AUtilBase().SetCursor(IDC_ARROW);
    CView::OnMouseMove(nFlags, point);
}

void AGraficView::OnClose()
{
    // A view closes through its document and frame only.
}

void AGraficView::OnHelp()
{
    ViewBase::ShowHelp(this, 0);
}

void AGraficView::OnMButtonDown(UINT nFlags, CPoint point)
{
    // The base class gets the click only when panning did not start.
    if (!ViewBase::StartPanning(this, nFlags))
        CView::OnMButtonDown(nFlags, point);
}

void AGraficView::OnCloseThroughDocument()
{
    ViewBase::CloseThroughDocument(this);
}

void AGraficView::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kRefreshTimer)
        return;
    auto* pFrame = dynamic_cast<AOracleDatabaseMonitorChildFrame*>(GetParentFrame());
    const BOOL bRequested = pFrame && pFrame->IsRefreshRunning();
    // In request mode a tick is merely a poll: with a 5 second period, a request waits up to about
    // 5 seconds for its update. Without a monitor frame bRequested is false, so this mode then
    // updates nothing.
    if (m_bRefreshOnRequest && !bRequested)
        return;
    UpdateCharts();
    // Cleared after the update, so the flag stays set while the charts are being refreshed and one
    // request yields one update.
    if (pFrame)
        pFrame->SetRefreshRunning(FALSE);
}
