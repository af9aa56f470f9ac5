// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraph, the chart's data side and its message map (see CXGraph.h).
#include "XGraph/CXGraph.h"

#include "XGraph/CAutoFont.h"
#include "XGraph/CXGraphDataNotation.h"

#include "core/CResourceException.h"
#include "core/Diagnostics.h"
#include "ui/SystemMetrics.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Keeps a chart's curves, axes and objects, and routes window messages and menu commands to their
// handlers. SetData adds or refills a curve, adds an axis when the index asks for one, and widens
// the current ranges of the two axes used. The trend methods compute points from a curve and feed
// them back through SetData. Labels and notations join m_Objects, whose entries the chart deletes,
// except for the head. In SetData an index equal to the count means a new item, while the
// selection methods and InsertDataNotation refuse it.
constexpr UINT kUnknownTitle = 5180; // "unknown"

// COLORREF values (0x00BBGGRR): dark red, red, olive, yellow, dark green, green, teal, cyan, navy,
// blue, purple, magenta.
const COLORREF kCurveColors[12] = {0x000080, 0x0000FF, 0x008080, 0x00FFFF, 0x008000, 0x00FF00,
                                   0x808000, 0xFFFF00, 0x800000, 0xFF0000, 0x800080, 0xFF00FF};

// Grows the extent (fMin, fMax) by the finite values of one coordinate.
template <class Value>
void Widen(const TDataPoint* pValues, long nCount, double& fMin, double& fMax, Value value)
{
    // Both ends are tested for each value, so one value can set both when the extent starts out
    // inverted. An extent of (0, 10) with values -2, NaN and 14 becomes (-2, 14).
    for (long i = 0; i < nCount; ++i)
    {
        const double v = value(pValues[i]);
        if (!std::isfinite(v)) // a gap in the data says nothing about the range
            continue;
        if (v > fMax)
            fMax = v;
        if (!(v >= fMin))
            fMin = v;
    }
}
} // namespace

COLORREF CXGraph::GetCurveColor(int nCurve)
{
    // The remainder of a negative number is negative in C++, hence the added 12: curve 12 gets
    // colour 0 again, and -1 gets colour 11.
    return kCurveColors[((nCurve % 12) + 12) % 12];
}

BEGIN_MESSAGE_MAP(CXGraph, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_WM_KEYUP()
ON_COMMAND(ID_XGRAPH_SELECT, OnSelect)
ON_COMMAND(ID_XGRAPH_INSERT_LABEL, OnInsertLabel)
ON_COMMAND(ID_XGRAPH_ZOOM, OnZoom)
ON_COMMAND(ID_XGRAPH_RESET, OnReset)
ON_COMMAND(ID_XGRAPH_PAN, OnPan)
ON_COMMAND(ID_XGRAPH_PROPERTIES, OnProperties)
ON_COMMAND(ID_XGRAPH_PRINT, OnPrint)
ON_COMMAND(ID_XGRAPH_LINEAR_TREND, OnLinearTrend)
ON_COMMAND(ID_XGRAPH_CUBIC_TREND, OnCubicTrend)
ON_COMMAND(ID_XGRAPH_CURSOR, OnCursor)
END_MESSAGE_MAP()

CXGraph::CXGraph()
{
    // The class paints itself on the button face; a name taken by another class would give the
    // chart's windows a stranger's procedure.
    if (!AfxRegisterNamedWndClass(XGRAPH_WNDCLASS, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                  reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1))))
        AfxThrowResourceException();
    for (int i = 0; i < 8; ++i)
        m_pfnMarkers[i] = g_XGraphMarkers[i];
    m_strTitle.LoadString(kUnknownTitle);
    CAutoFont::CreateChartFont(m_LegendFont, "Arial", 13, FW_NORMAL);
    CAutoFont::CreateChartFont(m_LegendTitleFont, "Arial", 14, FW_BOLD);
    m_CursorLabel.SetVisible(FALSE);
    m_CursorLabel.SetCanEdit(FALSE);
    m_CursorLabel.SetBorder(TRUE);
    m_CursorLabel.SetRect(CRect(100, 100, 200, 175));
    m_CursorLabel.SetGraph(this);
    // The cursor label is a member, not a heap object, and must stay at the head of the list: the
    // destructor deletes from the tail and stops at the last entry.
    m_Objects.AddHead(&m_CursorLabel);
}

CXGraph::~CXGraph()
{
    // Everything after the head must have been made with new, as InsertLabel and
    // InsertDataNotation do.
    while (m_Objects.GetCount() > 1)
        delete static_cast<CXGraphObject*>(m_Objects.RemoveTail());
}

CXGraphDataSerie* CXGraph::SetData(const TDataPoint* pValues, long nCount, int nCurve, int nXAxis, int nYAxis,
                                   BOOL bCopy)
{
    // With two curves, 0 and 1 refill, 2 appends and 3 is refused; axes follow the same rule.
    // Nothing has been changed when this check fails.
    if (nCurve < 0 || nCurve > GetCurveCount() || nXAxis < 0 || nXAxis > GetXAxisCount() || nYAxis < 0 ||
        nYAxis > GetYAxisCount())
    {
        TRACE("CXGraph::SetData: curve %d, x axis %d or y axis %d lies beyond the chart's counts\n", nCurve,
              nXAxis, nYAxis);
        return nullptr;
    }
    if (nCurve == GetCurveCount())
    {
        m_Curves.emplace_back();
        m_Curves.back().SetColor(GetCurveColor(nCurve));
        m_Curves.back().SetIndex(nCurve);
    }
    // Taken after the append, since growing a container can invalidate references into it.
    CXGraphDataSerie& curve = m_Curves[static_cast<size_t>(nCurve)];
    curve.SetXAxis(nXAxis);
    curve.SetYAxis(nYAxis);
    curve.SetData(pValues, nCount, bCopy);
    if (nXAxis == GetXAxisCount())
    {
        m_XAxes.emplace_back(CXGraphAxis::xAxis);
        m_XAxes.back().SetGraph(this);
    }
    if (nYAxis == GetYAxisCount())
    {
        m_YAxes.emplace_back(CXGraphAxis::yAxis);
        m_YAxes.back().SetGraph(this);
    }
    curve.SetGraph(this);

    // Both references wait until any new axis has been added, for the same reason.
    CXGraphAxis& xAxis = m_XAxes[static_cast<size_t>(nXAxis)];
    CXGraphAxis& yAxis = m_YAxes[static_cast<size_t>(nYAxis)];
    double fMinX, fMaxX, fMinY, fMaxY;
    // Starting from the current range means it only grows here: refilling a curve with smaller
    // values does not narrow its axes.
    xAxis.GetCurrentRange(&fMinX, &fMaxX);
    yAxis.GetCurrentRange(&fMinY, &fMaxY);
    Widen(curve.GetData(), curve.GetCount(), fMinX, fMaxX, [](const TDataPoint& p) { return p.fXVal; });
    Widen(curve.GetData(), curve.GetCount(), fMinY, fMaxY, [](const TDataPoint& p) { return p.fYVal; });
    xAxis.SetCurrentRange(fMinX, fMaxX);
    yAxis.SetCurrentRange(fMinY, fMaxY);
    InvalidateChart();
    return &curve;
}

int CXGraph::GetAxisIndex(const CXGraphAxis* pAxis) const
{
    // Compared by address, so a copy of an axis, or null, gives -1. The first x axis and the first
    // y axis both give 0; the caller must know which kind it asked about.
    for (size_t i = 0; i < m_XAxes.size(); ++i)
        if (&m_XAxes[i] == pAxis)
            return static_cast<int>(i);
    for (size_t i = 0; i < m_YAxes.size(); ++i)
        if (&m_YAxes[i] == pAxis)
            return static_cast<int>(i);
    return -1;
}

int CXGraph::GetCurveIndex(const CXGraphDataSerie* pCurve) const
{
    for (size_t i = 0; i < m_Curves.size(); ++i)
        if (&m_Curves[i] == pCurve)
            return static_cast<int>(i);
    return -1;
}

namespace
{
template <class Items> BOOL SelectOne(Items& items, int nIndex)
{
    // A bad index leaves the selection as it was, so -1 does not clear it.
    if (nIndex < 0 || nIndex >= static_cast<int>(items.size()))
        return FALSE;
    // Visits every item, so selecting one also deselects the others of its kind.
    for (size_t i = 0; i < items.size(); ++i)
        items[i].SetSelected(static_cast<int>(i) == nIndex);
    return TRUE;
}
} // namespace

BOOL CXGraph::SelectCurve(int nCurve)
{
    if (!SelectOne(m_Curves, nCurve))
        return FALSE;
    InvalidateChart();
    return TRUE;
}

BOOL CXGraph::SelectXAxis(int nAxis)
{
    if (!SelectOne(m_XAxes, nAxis))
        return FALSE;
    InvalidateChart();
    return TRUE;
}

BOOL CXGraph::SelectYAxis(int nAxis)
{
    if (!SelectOne(m_YAxes, nAxis))
        return FALSE;
    InvalidateChart();
    return TRUE;
}

CXGraphLabel* CXGraph::InsertLabel(CRect rect, CString strText)
{
    auto* pLabel = new CXGraphLabel;
    pLabel->SetRect(rect);
    pLabel->SetText(strText);
    pLabel->SetGraph(this);
    // From here the list owns the label; the caller may use the returned pointer but must not
    // delete it.
    m_Objects.AddTail(pLabel);
    return pLabel;
}

CXGraphLabel* CXGraph::InsertLabel(CString strText)
{
    const CPoint centre = m_clInnerRect.CenterPoint();
    // A 100 by 100 square around the middle of the inner rectangle: centre (300, 200) gives (250,
    // 150, 350, 250).
    return InsertLabel(CRect(centre.x - 50, centre.y - 50, centre.x + 50, centre.y + 50), strText);
}

void CXGraph::InsertDataNotation(int nCurve, int nIndex)
{
    if (nCurve < 0 || nCurve >= GetCurveCount())
        return;
    CXGraphDataSerie& curve = m_Curves[static_cast<size_t>(nCurve)];
    // The curve's axis numbers are checked as well, because both are used as indexes below.
    if (!curve.GetData() || nIndex < 0 || nIndex >= curve.GetCount() || curve.GetXAxis() >= GetXAxisCount() ||
        curve.GetYAxis() >= GetYAxisCount())
        return;
    const TDataPoint& point = curve.GetData()[nIndex];
    const CXGraphAxis& xAxis = m_XAxes[static_cast<size_t>(curve.GetXAxis())];
    const CXGraphAxis& yAxis = m_YAxes[static_cast<size_t>(curve.GetYAxis())];
    CString strText;
    // The point number is shown counting from 1: index 4 with axis labels "s" and "V" might read
    // "[5] : 2.5s,10V".
    strText.Format("[%d] : %s%s,%s%s", nIndex + 1, xAxis.FormatLabel(point.fXVal).GetString(),
                   xAxis.GetLabel().GetString(), yAxis.FormatLabel(point.fYVal).GetString(),
                   yAxis.GetLabel().GetString());
    auto* pNotation = new CXGraphDataNotation;
    pNotation->SetPoint(point.fXVal, point.fYVal);
    pNotation->SetText(strText);
    pNotation->SetCurve(nCurve);
    pNotation->SetIndex(nIndex);
    pNotation->SetGraph(this);
    m_Objects.AddTail(pNotation);
    InvalidateChart();
}

namespace
{
// Adds a trend's points (made with malloc, or null) as a new curve on the source's axes.
void AddTrendCurve(CXGraph& chart, CXGraphDataSerie* pCurve, TDataPoint* pTrend, const char* pszSuffix)
{
    if (!pTrend)
        return;
    // pCurve is read only before SetData takes effect, as adding to m_Curves may move the curves
    // it points into.
    const CString strName = pCurve->GetLabel() + pszSuffix;
    if (CXGraphDataSerie* pNew = chart.SetData(pTrend, pCurve->GetCount(), chart.GetCurveCount(),
                                               pCurve->GetXAxis(), pCurve->GetYAxis(), TRUE))
        pNew->SetLabel(strName);
    // SetData was asked to copy the points, so the buffer is freed whether or not the curve was
    // added.
    std::free(pTrend);
}
} // namespace

void CXGraph::AddLinearTrend(CXGraphDataSerie* pCurve)
{
    if (pCurve)
        AddTrendCurve(*this, pCurve, pCurve->LinearTrend(), " linear trend");
}

void CXGraph::AddCubicTrend(CXGraphDataSerie* pCurve)
{
    if (pCurve)
        AddTrendCurve(*this, pCurve, pCurve->CubicTrend(), " cubic trend");
}

void CXGraph::InvalidateChart()
{
    // Lets a chart be filled before its window exists.
    if (GetSafeHwnd())
        Invalidate();
}

void CXGraph::Notify(UINT message, WPARAM wParam)
{
    if (CWnd* pParent = GetSafeHwnd() ? GetParent() : nullptr)
        pParent->PostMessage(message, wParam, reinterpret_cast<LPARAM>(this));
}
