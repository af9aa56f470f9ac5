// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: the chart control's operations, layout and messages (the bitmap export is in
// CChartCtrlSave.cpp).
#include "Chart/CChartCtrl.h"

#include "ui/CPaintDC.h"

namespace
{
// Hosts four child windows and passes most settings on to them: series and axis calls reach the
// plot's data and scale, labels and names reach the legend. Many setters only store state, and the
// plot is composed anew when Refresh runs, called directly or through WM_CHART_REDRAW. Layout is a
// single pass in RecalcLayout over four shared rectangles, in which later steps read edges that
// earlier ones fixed. The kind in m_nKind decides whether depth and angle calls are heeded and
// whether points get legend entries.
constexpr int kX = static_cast<int>(C2DScale::kXAxis);
constexpr int kY = static_cast<int>(C2DScale::kYAxis);
} // namespace

BEGIN_MESSAGE_MAP(CChartCtrl, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_MESSAGE(WM_CHART_REDRAW, OnChartRedraw)
ON_MESSAGE(WM_CHART_TIPTEXT, OnChartTipText)
ON_MESSAGE(WM_CHART_POINTDBLCLK, OnChartPointDblClk)
END_MESSAGE_MAP()

CChartCtrl::CChartCtrl()
{
    m_legend.SetPosition(m_nLegendPosition);
}

CChartCtrl::~CChartCtrl()
{
    // The window goes while its children are still there.
    if (GetSafeHwnd())
        DestroyWindow();
}

void CChartCtrl::SetChartType(int nCode)
{
    // Kind 0 lifts the lock that Is3DLocked puts on some kinds. Without it, going from a flat pie
    // (5) to 3D bars (2) would leave SetDepth(50) and both angle calls ignored, as the old kind
    // would still be in force.
    m_nKind = 0;
    if (nCode == 256)
        nCode = 16;
    else if (nCode == 512)
        nCode = 17;
    C2DScale& scale = m_plot.GetScale();
    const bool b3D = nCode == 2 || nCode == 6;
    SetDepth(b3D ? 50 : 0);
    SetXAngle(b3D ? 50.0 : 0.0);
    SetYAngle(b3D ? 50.0 : 0.0);
    if (b3D)
        scale.SetStyle(0x1E3 | C2DScale::kXAxis);
    // The plot's collection knows the time codes: its kind is the control's.
    const int nKind = m_plot.SetChartType(nCode);
    // The flags for time axes depend on the kind the plot returned, not on the code: code 61 comes
    // back as kind 256 and so gets 0x100. Testing nCode here would miss it.
    DWORD dwOwn = (nCode == 5 || nCode == 6) ? 2 : 1;
    if (nKind == 256)
        dwOwn |= 0x100;
    else if (nKind == 512)
        dwOwn |= 0x200;
    scale.SetStyle(dwOwn | C2DScale::kOwnFlags);
    // Stored last, so the lock of the new kind applies only to calls made after the depth and
    // angles above were set.
    m_nKind = nKind;
}

bool CChartCtrl::Is3DLocked() const
{
    switch (m_nKind)
    {
    case 1:
    case 3:
    case 5:
    case 256:
    case 512:
    case 513:
        return true;
    default:
        return false;
    }
}

void CChartCtrl::InvalidatePlot()
{
    // The setters may run before the window is created; the scale then keeps the value and there
    // is nothing to invalidate.
    if (m_plot.GetSafeHwnd())
        m_plot.Invalidate();
}

void CChartCtrl::SetDepth(int nDepth)
{
    if (Is3DLocked())
        return;
    m_plot.GetScale().SetDepth(static_cast<BYTE>(nDepth));
    InvalidatePlot();
}

void CChartCtrl::SetXAngle(double fDegrees)
{
    if (Is3DLocked())
        return;
    m_plot.GetScale().SetXAngle(fDegrees);
    InvalidatePlot();
}

void CChartCtrl::SetYAngle(double fDegrees)
{
    if (Is3DLocked())
        return;
    m_plot.GetScale().SetYAngle(fDegrees);
    InvalidatePlot();
}

void CChartCtrl::ShowTitle(BOOL bShow)
{
    m_bShowTitle = bShow;
    // Before the window exists this returns at once and only the flag remains; the first WM_SIZE
    // then lays out with it.
    RecalcLayout(nullptr);
}

void CChartCtrl::ShowFooter(BOOL bShow)
{
    m_bShowFooter = bShow;
    RecalcLayout(nullptr);
}

void CChartCtrl::ShowLegend(BOOL bShow)
{
    m_bShowLegend = bShow;
    RecalcLayout(nullptr);
}

void CChartCtrl::SetLegendPosition(int nPosition)
{
    // CalcFooterRect tests for exactly 1, while CalcLegendRect and CalcPlotRect treat the bottom
    // as their default case. They agree only because any other value is turned into 1 here.
    if (nPosition != 0 && nPosition != 2 && nPosition != 4)
        nPosition = 1;
    m_nLegendPosition = nPosition;
    m_legend.SetPosition(nPosition);
}

void CChartCtrl::ShowPointLegend()
{
    m_legend.ShowPointEntries(TRUE);
}

void CChartCtrl::ShowSeriesLegend()
{
    m_legend.ShowPointEntries(FALSE);
    m_bShowLegend = TRUE;
    RecalcLayout(nullptr);
}

void CChartCtrl::SetTitleText(int nPart, LPCTSTR lpszText)
{
    m_title.SetText(nPart, lpszText);
}

void CChartCtrl::SetWallColor(COLORREF color)
{
    m_plot.GetScale().SetWallColor(color);
}

void CChartCtrl::SetAxisRange(int nAxis, double fMin, double fMax)
{
    C2DScale& scale = m_plot.GetScale();
    if (nAxis != kX && nAxis != kY)
        return;
    // The 0x100 bit goes before the range is set, because Refresh re-applies the stored style and
    // would otherwise run the automatic range over the fixed one.
    scale.SetStyle((scale.GetAxisStyle(nAxis) & ~0x100u) | static_cast<DWORD>(nAxis));
    scale.SetRange(nAxis, fMin, fMax);
    // The origin is read after SetRange, since that call settles it; the series must use the same
    // origin as the scale.
    m_plot.GetData().SetOffset(nAxis, scale.GetOrigin(nAxis));
    if (m_plot.GetSafeHwnd())
        m_plot.Invalidate(TRUE);
}

void CChartCtrl::SetAxisStyle(DWORD dwStyle)
{
    // A style without the x bit is stored for the y axis, so the axis bit need not be given for y.
    const DWORD dwStored = (dwStyle & C2DScale::kXAxis) ? dwStyle : (dwStyle | C2DScale::kYAxis);
    m_plot.GetScale().SetStyle(dwStored);
    if (dwStyle & 0x100)
        AutoScale(dwStyle);
}

DWORD CChartCtrl::GetXAxisStyle() const
{
    // Only the axis bit is removed. 0x100 stays in the result, which is what lets Refresh feed it
    // back through SetXAxisStyle and run the automatic range again.
    return m_plot.GetScale().GetAxisStyle(kX) & ~C2DScale::kXAxis;
}

DWORD CChartCtrl::GetYAxisStyle() const
{
    return m_plot.GetScale().GetAxisStyle(kY) & ~C2DScale::kYAxis;
}

void CChartCtrl::AutoScale(DWORD dwStyle)
{
    m_plot.GetScale().AutoScale(dwStyle, &m_plot.GetData());
}

void CChartCtrl::SetAxisSteps(int nAxis, double fMinor, double fMajor)
{
    m_plot.GetScale().SetAxisSteps(nAxis, fMinor, fMajor);
}

void CChartCtrl::SetAxisTitle(int nAxis, LPCTSTR lpszTitle)
{
    m_plot.GetScale().SetAxisTitle(nAxis, lpszTitle);
}

void CChartCtrl::SetAxisFormat(int nAxis, const CString& strFormat)
{
    m_plot.GetScale().SetAxisFormat(nAxis, strFormat);
}

int CChartCtrl::AddSeries(CString strName, COLORREF color)
{
    m_legend.AddText(strName, color);
    return m_plot.GetData().AddSeries(strName, color);
}

BOOL CChartCtrl::AddPoint(const CChartPoint& point, int nSeries)
{
    CDataSeries& data = m_plot.GetData();
    // Checked before the legend is touched, so a rejected index leaves no entry without a point.
    if (nSeries < 0 || nSeries >= data.GetSeriesCount())
        return FALSE;
    const bool bTime = m_nKind == 256 || m_nKind == 512;
    if (nSeries == 0 && !bTime)
        m_legend.AddPointText(point.m_strLabel, point.m_color);
    const BOOL bDropped = data.AddPoint(point, nSeries);
    // m_pLastHovered is a plain pointer to a stored point, so it must not outlive a point that the
    // series pushes out.
    if (bDropped)
        m_plot.ForgetHover(); // the oldest point went
    // The legend gained an entry above for the new point, so the first one goes to keep entries
    // and points of series 0 in step. With room for 5 points, the sixth makes 6 entries and this
    // brings them back to 5.
    if (nSeries == 0 && bDropped && !bTime)
        m_legend.RemovePointText(0);
    m_plot.GetScale().SetDropped(bDropped);
    return bDropped;
}

void CChartCtrl::RemoveAll()
{
    // The hover pointer is cleared while the points it may refer to still exist.
    m_plot.ForgetHover();
    m_plot.GetData().RemoveAll();
    m_legend.RemoveAll();
}

void CChartCtrl::Relayout()
{
    if (!GetSafeHwnd())
        return;
    CRect rc;
    GetClientRect(&rc);
    // Runs OnSize synchronously. The layout itself reads the client rectangle again and does not
    // use the size packed here.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
}

void CChartCtrl::Refresh()
{
    // Reading a style and setting it again looks idle, but SetAxisStyle runs the automatic range
    // when 0x100 is set. This must precede m_plot.Refresh, so that the plot is composed with
    // ranges that fit the current points.
    SetXAxisStyle(GetXAxisStyle());
    SetYAxisStyle(GetYAxisStyle());
    for (CWnd* pChild : {static_cast<CWnd*>(&m_title), static_cast<CWnd*>(&m_footer),
                         static_cast<CWnd*>(&m_legend), static_cast<CWnd*>(&m_plot)})
        if (pChild->GetSafeHwnd())
            pChild->UpdateWindow();
    m_plot.Refresh();
    Relayout();
}

void CChartCtrl::InvalidateChart(BOOL bErase)
{
    for (CWnd* pChild : {static_cast<CWnd*>(&m_title), static_cast<CWnd*>(&m_footer),
                         static_cast<CWnd*>(&m_legend), static_cast<CWnd*>(&m_plot)})
        if (pChild->GetSafeHwnd())
            pChild->Invalidate(bErase);
    if (bErase)
        Relayout();
}

void CChartCtrl::CalcLegendRect(const CRect& rect)
{
    if (!m_bShowLegend)
    {
        m_rcLegend.SetRectEmpty();
        return;
    }
    const int H = rect.Height();
    const bool bSide = m_nLegendPosition == 2 || m_nLegendPosition == 4;
    CRect area = rect;
    if (bSide)
    {
        // A side legend shares the height with the title and footer bands, so it is measured
        // against the height left between them. CalcSize must come after this SetLayoutRect.
        if (m_bShowTitle)
            area.top += H * 10 / 100;
        if (m_bShowFooter)
            area.bottom -= H * 10 / 100;
        m_legend.SetLayoutRect(area);
    }
    const CSize needed = m_legend.CalcSize();
    // The margin of 20 is added only when there is content; an empty legend gets a zero-sized band
    // and the plot takes its place.
    const int h = needed.cy ? needed.cy + 20 : 0;
    const int w = needed.cx ? needed.cx + 20 : 0;
    // Just one edge moves, the others keep the values RecalcLayout gave them. In a client area of
    // 400 x 300 with the legend at the bottom and a needed height of 20, h is 40 and the top
    // becomes 260.
    switch (m_nLegendPosition)
    {
    case 0:
        m_rcLegend.bottom = rect.top + h;
        break;
    case 2:
        m_rcLegend.right = rect.left + w;
        break;
    case 4:
        m_rcLegend.left = rect.right - w;
        break;
    default:
        m_rcLegend.top = rect.bottom - h;
        break;
    }
    if (bSide)
    {
        if (m_bShowTitle)
            m_rcLegend.top = rect.top + H * 10 / 100;
        if (m_bShowFooter)
            m_rcLegend.bottom = rect.top + H * 90 / 100;
    }
}

void CChartCtrl::CalcTitleRect(const CRect& rect)
{
    const int H = rect.Height();
    if (!m_bShowTitle)
        m_rcTitle.SetRectEmpty();
    else if (m_bShowLegend && m_nLegendPosition == 0)
    {
        // With the legend on top the title is stacked below it, so m_rcLegend must already be
        // final.
        m_rcTitle.top = m_rcLegend.bottom;
        m_rcTitle.bottom = m_rcTitle.top + H * 10 / 100;
    }
    else
        m_rcTitle.bottom = rect.top + H * 10 / 100;
}

void CChartCtrl::CalcFooterRect(const CRect& rect)
{
    const int H = rect.Height();
    if (!m_bShowFooter)
        m_rcFooter.SetRectEmpty();
    else if (m_bShowLegend && m_nLegendPosition == 1)
    {
        // The footer sits on top of a bottom legend. With the legend's top at 260 and a height of
        // 300, the footer runs from 230 to 260; with the legend elsewhere it starts at 270.
        m_rcFooter.bottom = m_rcLegend.top;
        m_rcFooter.top = m_rcFooter.bottom - H * 10 / 100;
    }
    else
        m_rcFooter.top = rect.top + H * 90 / 100;
}

void CChartCtrl::CalcPlotRect(const CRect&)
{
    if (m_bShowLegend)
    {
        switch (m_nLegendPosition)
        {
        case 0:
            m_rcPlot.top = m_rcLegend.bottom;
            break;
        case 2:
            m_rcPlot.left = m_rcLegend.right;
            break;
        case 4:
            m_rcPlot.right = m_rcLegend.left;
            break;
        default:
            m_rcPlot.bottom = m_rcLegend.top;
            break;
        }
    }
    // These edges replace those set for a top or bottom legend, and rightly so: the title's bottom
    // already lies below a top legend and the footer's top above a bottom one. In the 400 x 300
    // example the plot ends up between 30 and 230.
    if (m_bShowTitle)
        m_rcPlot.top = m_rcTitle.bottom;
    if (m_bShowFooter)
        m_rcPlot.bottom = m_rcFooter.top;
}

void CChartCtrl::RecalcLayout(const RECT* pArea)
{
    if (!GetSafeHwnd())
        return;
    CRect rect;
    if (pArea)
        rect = *pArea;
    else
        GetClientRect(&rect);
    // The Calc methods move single edges, so each rectangle must start as the whole area on every
    // pass; leftovers from the last layout would otherwise show through.
    m_rcTitle = m_rcFooter = m_rcLegend = m_rcPlot = rect;
    m_legend.SetLayoutRect(rect);
    const auto place = [](CWnd& wnd, const CRect& rc)
    {
        // Hidden bands are placed too: their empty rectangle shrinks the window to nothing, so no
        // separate hiding is needed.
        if (wnd.GetSafeHwnd())
            wnd.SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                             SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    CalcLegendRect(rect);
    place(m_legend, m_rcLegend);
    CalcTitleRect(rect);
    place(m_title, m_rcTitle);
    CalcFooterRect(rect);
    place(m_footer, m_rcFooter);
    CalcPlotRect(rect);
    place(m_plot, m_rcPlot);
}

int CChartCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The children start empty and get their real places from the first WM_SIZE after creation.
    // Returning -1 when one fails makes the creation of the control itself fail.
    const CRect empty(0, 0, 0, 0);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE;
    if (!m_plot.Create(nullptr, nullptr, dwStyle, empty, this, kPlotID) ||
        !m_title.Create(nullptr, nullptr, dwStyle, empty, this, kTitleID) ||
        !m_footer.Create(nullptr, nullptr, dwStyle, empty, this, kFooterID) ||
        !m_legend.Create(nullptr, nullptr, dwStyle, empty, this, kLegendID))
        return -1;
    m_plot.SetFont(10, "Arial", 0);
    m_plot.SetTextColor(RGB(0, 0, 0));
    m_plot.SetBkColor(0xFFFFFF);
    m_title.SetFont(16, "Arial", CHART_FONT_BOLD);
    m_footer.SetFont(10, "Arial", 0);
    m_legend.SetFont(10, "Arial", 0);
    for (CChartWndBase* pBand :
         {static_cast<CChartWndBase*>(&m_title), static_cast<CChartWndBase*>(&m_footer),
          static_cast<CChartWndBase*>(&m_legend)})
    {
        pBand->SetTextColor(RGB(0, 0, 0));
        pBand->SetBkColor(0xC0C0C0);
    }
    m_legend.SetSizeLimits(20, 10);
    return 0;
}

void CChartCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout(nullptr);
}

BOOL CChartCtrl::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased, which avoids a flash of colour under the children.
    return TRUE;
}

void CChartCtrl::OnPaint()
{
    // Constructing the paint DC validates the update region; without it Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(this); // the children cover the client area
}

void CChartCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    ChartForwardMouseToParent(this, WM_LBUTTONDBLCLK, nFlags, point);
}

void CChartCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    ChartForwardMouseToParent(this, WM_RBUTTONDOWN, nFlags, point);
}

LRESULT CChartCtrl::OnChartRedraw(WPARAM, LPARAM)
{
    // The plot sends this while a 3D chart is tilted, so a drag redraws through the same path as a
    // host's call.
    Refresh();
    return 0;
}

LRESULT CChartCtrl::OnChartTipText(WPARAM wParam, LPARAM lParam)
{
    CWnd* pParent = GetParent();
    // Must stay a synchronous send: lParam is the address of a CString on the plot's stack, which
    // the host fills before the call returns.
    return pParent ? pParent->SendMessage(WM_CHART_TIPTEXT, wParam, lParam) : 0;
}

LRESULT CChartCtrl::OnChartPointDblClk(WPARAM wParam, LPARAM lParam)
{
    CWnd* pParent = GetParent();
    return pParent ? pParent->SendMessage(WM_CHART_POINTDBLCLK, wParam, lParam) : 0;
}
