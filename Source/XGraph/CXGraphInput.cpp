// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraph, the window side's input: hit tests and selection (SelectAt), the
// mouse in the four modes (select, zoom, pan, measuring cursor), the cursor shapes, the key table,
// the Delete key, the commands, the measuring cursor with its readout, and the notifications to
// the parent.
#include "XGraph/CXGraph.h"

#include "XGraph/CBrushSelector.h"
#include "XGraph/CPenSelector.h"
#include "XGraph/CXGraphDC.h"

#include "core/COleDateTime.h"
#include "ui/CClientDC.h"
#include "ui/CResourceManager.h"
#include "ui/WindowFunctions.h"

#include <cstdlib>

namespace
{
// The smallest zoom band, in pixels each way.
constexpr int kMinZoomBand = 15;

// The text of a value in the axis's format: a date-time on a time axis, else printf; line breaks
// of the format become blanks when bOneLine.
CString ValueText(const CXGraphAxis& axis, double fValue, bool bOneLine)
{
    CString strFormat = axis.GetDisplayFmt();
    if (bOneLine)
    {
        // Each character is replaced on its own, so a CR LF pair leaves two blanks.
        strFormat.Replace("\r", " ");
        strFormat.Replace("\n", " ");
    }
    // The same format text is read in two ways: as a date pattern here, or as a printf pattern
    // below. The latter is given one double, so it may hold one floating-point conversion and no
    // other.
    if (axis.IsDateTime())
        return COleDateTime(fValue).Format(strFormat);
    CString strText;
    strText.Format(strFormat, fValue);
    return strText;
}
} // namespace

// ---- Hit tests and selection ------------------------------------------------------------------------

BOOL CXGraph::SelectAxes(std::deque<CXGraphAxis>& axes, UINT nSelect, UINT nEdit, bool bEveryHitPosts,
                         BOOL bEdit, BOOL bTestOnly, BOOL& bFound)
{
    // A test-only pass leaves selection and bFound alone and returns at the first hit, so it can
    // run on every mouse move. Otherwise the answer travels in bFound and the return value stays
    // FALSE.
    for (size_t i = 0; i < axes.size(); ++i)
    {
        CXGraphAxis& axis = axes[i];
        const BOOL bHit = axis.GetRect().PtInRect(m_CurrentPoint);
        if (bTestOnly)
        {
            if (bHit)
                return TRUE;
            continue;
        }
        // This runs before the reporting check, so an x axis that is hit but not reported, because
        // a y axis was found first, is still marked selected.
        axis.SetSelected(bHit);
        if (!bHit)
            continue;
        if (bEveryHitPosts || !bFound)
        {
            Notify(bEdit ? nEdit : nSelect, i);
            if (bEdit)
            {
                XGraphShowProperties(this, XGRAPH_TAB_AXIS, &axis);
                InvalidateChart();
            }
        }
        bFound = TRUE;
    }
    return FALSE;
}

// Works down from axes to objects, curves, legend rows and finally the chart itself, with bFound
// telling the later steps that something was taken. The return value has a meaning for test-only
// calls; a real selection returns FALSE even after a hit. The point is m_CurrentPoint, kept by the
// mouse handlers, not a parameter.
BOOL CXGraph::SelectAt(BOOL bEdit, BOOL bTestOnly)
{
    const CPoint point = m_CurrentPoint;
    BOOL bFound = FALSE;

    // Every y axis under the point reports, then an x axis only when nothing did.
    if (SelectAxes(m_YAxes, XGN_SELECT_YAXIS, XGN_EDIT_YAXIS, true, bEdit, bTestOnly, bFound) ||
        SelectAxes(m_XAxes, XGN_SELECT_XAXIS, XGN_EDIT_XAXIS, false, bEdit, bTestOnly, bFound))
        return TRUE;

    // Objects, the readout first: a hit one is edited (double click) or gets its resize tracker.
    BOOL bObjectHit = FALSE;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos;)
    {
        auto* pObject = static_cast<CXGraphObject*>(m_Objects.GetNext(pos));
        const BOOL bHit = pObject->IsVisible() && pObject->GetRect().PtInRect(point);
        if (bTestOnly)
        {
            if (bHit)
                return TRUE;
            continue;
        }
        pObject->SetSelected(bHit);
        if (bEdit && bHit)
        {
            bFound = bObjectHit = TRUE;
            pObject->Edit();
        }
        // This is checked after Edit, so an object that is now being edited gets no tracker. The
        // m_pTracker test lets one object at a time take it.
        if (bHit && !pObject->IsEditing() && !m_pTracker)
        {
            bFound = bObjectHit = TRUE;
            pObject->BeginSize();
            // The pointer leads into the object itself, so it must be cleared when that object is
            // deleted, as PreTranslateMessage does.
            m_pTracker = &pObject->GetTracker();
        }
        if (!bHit && pObject->IsEditing())
            pObject->EndEdit();
        if (!bHit && pObject->IsSizing())
        {
            m_pTracker = nullptr;
            pObject->EndSize();
        }
    }

    // Curve lines, unless an object lies over them.
    if (!bTestOnly)
        m_nSelectedCurve = -1;
    for (size_t i = 0; i < m_Curves.size(); ++i)
    {
        CXGraphDataSerie& curve = m_Curves[i];
        if (!curve.IsVisible())
            continue;
        // The old selection is removed before the object check, so clicking an object also
        // deselects the visible curves.
        if (!bTestOnly)
            curve.SetSelected(FALSE);
        if (bObjectHit)
            continue;
        // The segments are those of the curve's last Draw, in window pixels. A curve that has not
        // been drawn yet cannot be hit.
        for (const CXGraphDataSerie::Segment& s : curve.GetSegments())
        {
            CRect band(s.x1, s.y1, s.x2, s.y2);
            // A segment may run upwards and a level one has no height, and PtInRect would miss
            // both. From (10, 50) to (40, 50) the band becomes 8, 48, 42, 52. It also spares most
            // segments the line test that follows.
            band.NormalizeRect();
            band.InflateRect(2, 2);
            if (!band.PtInRect(point) || !IsPointNearLine(s.x1, s.y1, s.x2, s.y2, point.x, point.y, 4))
                continue;
            if (bTestOnly)
                return TRUE;
            // The first curve found is taken; a later one crossing the same point stays
            // unselected.
            if (!bFound)
            {
                Notify(bEdit ? XGN_EDIT_CURVE : XGN_SELECT_CURVE, i);
                m_nSelectedCurve = static_cast<int>(i);
                curve.SetSelected(TRUE);
                bFound = TRUE;
                if (bEdit)
                {
                    XGraphShowProperties(this, XGRAPH_TAB_CURVE, &curve);
                    InvalidateChart();
                }
            }
            // One near segment settles this curve. The outer loop still goes on, to clear the
            // selection of the remaining curves.
            break;
        }
    }

    // The legend rows select their curve; they post nothing.
    if (!bFound)
    {
        for (size_t i = 0; i < m_LegendEntries.size(); ++i)
        {
            const LegendEntry& entry = m_LegendEntries[i];
            const BOOL bHit = entry.rect.PtInRect(point);
            if (bTestOnly)
            {
                if (bHit)
                    return TRUE;
                continue;
            }
            entry.pCurve->SetSelected(bHit);
            if (!bHit)
                continue;
            bFound = TRUE;
            if (bEdit)
            {
                m_nSelectedCurve = static_cast<int>(i);
                XGraphShowProperties(this, XGRAPH_TAB_CURVE, entry.pCurve);
                InvalidateChart();
            }
            break;
        }
    }

    // Empty ground opens the chart's own properties, but just for an edit request; a plain click
    // there does nothing more than deselect.
    if (!bFound && bEdit && !bTestOnly)
    {
        Notify(XGN_EDIT_CHART, 0);
        XGraphShowProperties(this, XGRAPH_TAB_CHART, nullptr);
        InvalidateChart();
    }
    return FALSE;
}

// ---- Mouse ------------------------------------------------------------------------------------------

void CXGraph::OnLButtonDown(UINT, CPoint point)
{
    // The focus brings the keys to OnKeyUp, and the capture brings the button's release even when
    // it happens outside the window.
    SetFocus();
    SetCapture();
    m_MouseDownPoint = point;
    m_bLButtonDown = true;
    // OnLButtonUp does nothing unless this flag is set; the tracker branch below clears it again.
    m_bLButtonDownInside = true;
    m_pLastClickedObject = nullptr;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos;)
    {
        auto* pObject = static_cast<CXGraphObject*>(m_Objects.GetNext(pos));
        // The loop does not stop at a hit, so where objects overlap the one later in the list
        // wins.
        if (pObject->GetRect().PtInRect(point))
            m_pLastClickedObject = pObject;
        CRectTracker& tracker = pObject->GetTracker();
        if (!pObject->IsSizing() || tracker.HitTest(point) == CRectTracker::hitNothing)
            continue;
        // The tracker follows the mouse until the button goes up; the release is its own.
        ::ReleaseCapture();
        m_bLButtonDownInside = false;
        // Track comes first in the condition, so the drag runs for every sizing object that is
        // hit. If it reports no change, or the object may not be both moved and resized, the
        // tracker goes back to the object's rectangle.
        if (tracker.Track(this, point) && pObject->CanMove() && pObject->CanResize())
        {
            pObject->SetRect(tracker.m_rect);
            Invalidate(FALSE);
        }
        else
            tracker.m_rect = pObject->GetRect();
    }
}

void CXGraph::OnMouseMove(UINT nFlags, CPoint point)
{
    // Stored before anything else, because DrawCursor, SelectAt and ZoomBand all read this member.
    m_CurrentPoint = point;
    // Taken from the message flags, so the state is right again even if a release was not seen
    // here.
    m_bLButtonDown = (nFlags & MK_LBUTTON) != 0;
    // The cross is drawn straight onto the window, outside a paint pass, and relies on inverted
    // drawing to remove the previous one.
    if (m_opOperation == opCursor)
    {
        CClientDC window(this);
        CXGraphDC surface;
        surface.Attach(window.GetSafeHdc());
        surface.SetScale(1.0f, 1.0f);
        DrawCursor(&surface);
        // The surface lets go of the handle while the CClientDC that provides it still exists.
        surface.Detach();
        Notify(XGN_CURSOR_MOVED, 0);
    }
    // OnSetCursor uses this result for the hand shape. In cursor mode a snap may already have
    // moved m_CurrentPoint.y onto the curve, so the test is made there and not at the mouse.
    m_bObjectSelected = SelectAt(FALSE, TRUE) != FALSE;
    const BOOL bInPlot = m_clInnerRect.PtInRect(point);
    if (((m_bLButtonDown && m_opOperation == opPan) || (m_bRButtonDown && m_opOperation == opCursor)) &&
        bInPlot)
    {
        // (0, 0) means that no pan is under way. The first move just records the start, and later
        // ones shift the axes by the distance since the previous move.
        if (m_OldPanPoint == CPoint(0, 0))
            m_OldPanPoint = point;
        else
            PanTo(point);
    }
    if (m_bLButtonDown && m_opOperation == opZoom && bInPlot)
    {
        if (m_bDoubleBuffer)
            Invalidate(); // the paint pass draws the band
        else
        {
            CClientDC window(this);
            // DrawFocusRect inverts pixels, so drawing the old band a second time erases it. This
            // must happen before m_clCurrentZoom is overwritten.
            if (!m_clCurrentZoom.IsRectEmpty())
                window.DrawFocusRect(&m_clCurrentZoom);
            m_clCurrentZoom = ZoomBand();
            window.DrawFocusRect(&m_clCurrentZoom);
        }
    }
}

void CXGraph::OnLButtonUp(UINT, CPoint point)
{
    // A press that the tracker handled has cleared the flag, so its release does not select, zoom
    // or pin a notation.
    if (!m_bLButtonDownInside)
        return;
    m_bLButtonDownInside = false;
    ::ReleaseCapture();
    m_OldPanPoint = CPoint(0, 0);
    m_MouseUpPoint = point;
    m_bLButtonDown = false;
    if (m_opOperation == opCursor)
    {
        SelectAt(FALSE, FALSE);
        // The snap dates from the last DrawCursor, and the curve list may have become shorter
        // since, hence the check against the count.
        if (m_nSnappedCurve >= 0 && m_nSnappedCurve < GetCurveCount())
        {
            const CXGraphDataSerie& curve = m_Curves[static_cast<size_t>(m_nSnappedCurve)];
            // m_fCurrentX still belongs to the snapped curve, because DrawCursor stops its search
            // there. GetIndexByXVal turns that value into the index of the point to be marked.
            int nIndex = 0;
            if (curve.GetXAxis() < GetXAxisCount())
                m_XAxes[static_cast<size_t>(curve.GetXAxis())].GetIndexByXVal(&nIndex, m_fCurrentX,
                                                                              m_nSnappedCurve);
            InsertDataNotation(m_nSnappedCurve, nIndex);
        }
    }
    else if (m_opOperation == opZoom && m_clInnerRect.PtInRect(point))
        Zoom();
    else if (m_opOperation == opNone)
        SelectAt(FALSE, FALSE);
    Invalidate();
}

void CXGraph::OnLButtonDblClk(UINT, CPoint)
{
    if (m_opOperation != opNone)
        return;
    // The release of the first click may have set a tracker already. Without clearing it, the
    // object loop of SelectAt would refuse to set one.
    m_pTracker = nullptr;
    SelectAt(TRUE, FALSE);
}

void CXGraph::OnRButtonDown(UINT, CPoint)
{
    // OnMouseMove reads this flag to pan with the right button in cursor mode, where the left
    // button pins a notation.
    m_bRButtonDown = true;
}

void CXGraph::OnRButtonUp(UINT, CPoint)
{
    m_bRButtonDown = false;
    // A right-button pan of the cursor mode ends here; the next one starts where it is pressed.
    m_OldPanPoint = CPoint(0, 0);
    Notify(XGN_RBUTTONUP, 0);
}

BOOL CXGraph::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // A tracker has the first say, so its handles show their own cursors in every mode.
    if (m_pTracker && m_pTracker->SetCursor(this, nHitTest))
        return TRUE;
    LPCTSTR lpszCursor = nullptr;
    switch (m_opOperation)
    {
    case opPan:
        lpszCursor = IDC_SIZEALL;
        break;
    case opZoom:
    case opCursor:
        lpszCursor = IDC_CROSS;
        break;
    default:
        if (m_bObjectSelected)
            lpszCursor = IDC_HAND;
        break;
    }
    // No shape was chosen: select mode with nothing under the mouse leaves the cursor to the base
    // class.
    if (!lpszCursor)
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(AfxLoadStandardCursor(lpszCursor));
    return TRUE;
}

// ---- Pan and zoom -----------------------------------------------------------------------------------

void CXGraph::PanTo(CPoint point)
{
    for (CXGraphAxis& axis : m_YAxes)
    {
        double fMin, fMax;
        axis.GetRange(&fMin, &fMax, nullptr);
        // Both positions are converted with the range still in force, so the difference must be
        // taken before SetRange. On a linear axis of 0 to 100 over 200 pixels, a drag of 20 pixels
        // to the right along x gives 10 and a new range of -10 to 90, which keeps the value under
        // the mouse.
        const double fDelta = axis.GetValueForPos(point.y) - axis.GetValueForPos(m_OldPanPoint.y);
        axis.SetRange(fMin - fDelta, fMax - fDelta, 0);
    }
    for (CXGraphAxis& axis : m_XAxes)
    {
        double fMin, fMax;
        axis.GetRange(&fMin, &fMax, nullptr);
        const double fDelta = axis.GetValueForPos(point.x) - axis.GetValueForPos(m_OldPanPoint.x);
        axis.SetRange(fMin - fDelta, fMax - fDelta, 0);
    }
    // Moved on after both loops, since every axis needs the previous point.
    m_OldPanPoint = point;
    Invalidate();
}

CRect CXGraph::ZoomBand() const
{
    CRect band(m_MouseDownPoint, m_CurrentPoint);
    // The drag may go up or to the left; normalising makes width and height positive for the size
    // check in Zoom.
    band.NormalizeRect();
    return band;
}

void CXGraph::DrawZoomBand(CXGraphDC* pDC)
{
    const CRect band = ZoomBand();
    const int nOldRop = pDC->SetROP2(R2_NOTXORPEN);
    // The background colour is changed for the band alone and set back below, after the inner
    // block has ended the brush selector's life.
    const COLORREF crOldBack = pDC->SetBkColor(AutomaticColour(m_crInnerColor, kDefaultInnerColor));
    {
        CBrushSelector brush(0xFF9696, pDC);
        pDC->Rectangle(&band);
    }
    pDC->SetBkColor(crOldBack);
    pDC->SetROP2(nOldRop);
}

void CXGraph::Zoom()
{
    // Both directions must reach the minimum: a band of 40 by 10 pixels changes nothing.
    const CRect band = ZoomBand();
    // A band this small is taken for a click; it stays as it is.
    if (band.Width() < kMinZoomBand || band.Height() < kMinZoomBand)
        return;
    for (CXGraphAxis& axis : m_YAxes)
    {
        // Pixel y grows downwards, so the lower edge of the band gives the minimum. Equal ends
        // would make an empty range, and such an axis keeps its old one.
        const double fMin = axis.GetValueForPos(band.bottom);
        const double fMax = axis.GetValueForPos(band.top);
        if (fMin != fMax)
            axis.SetRange(fMin, fMax, 0);
    }
    for (CXGraphAxis& axis : m_XAxes)
    {
        const double fMin = axis.GetValueForPos(band.left);
        const double fMax = axis.GetValueForPos(band.right);
        if (fMin != fMax)
            axis.SetRange(fMin, fMax, 0);
    }
    // An empty rectangle tells OnMouseMove that there is no old band to erase when the next drag
    // begins.
    m_clCurrentZoom.SetRectEmpty();
}

// ---- Measuring cursor -------------------------------------------------------------------------------

void CXGraph::DrawCrossHair(CXGraphDC* pDC, CPoint point)
{
    // With a black pen this mode inverts the pixels beneath, so a second call with the same point
    // restores them. DrawCursor depends on that to remove the old cross without a repaint.
    const int nOldRop = pDC->SetROP2(R2_NOTXORPEN);
    {
        CPenSelector pen(RGB(0, 0, 0), 1, pDC);
        pDC->MoveTo(point.x, m_clInnerRect.top);
        pDC->LineTo(point.x, m_clInnerRect.bottom);
        pDC->MoveTo(m_clInnerRect.left, point.y);
        pDC->LineTo(m_clInnerRect.right, point.y);
    }
    pDC->SetROP2(nOldRop);
}

void CXGraph::DrawCursor(CXGraphDC* pDC)
{
    // The snap is decided afresh on each call; -1 also serves as the answer when snapping is off.
    m_nSnappedCurve = -1;
    if (m_bSnapCursor)
    {
        // The first curve in list order that lies within range wins, even if a later one is
        // nearer.
        for (size_t i = 0; i < m_Curves.size(); ++i)
        {
            const CXGraphDataSerie& curve = m_Curves[i];
            // The nearest point needs a first interval: a curve of fewer points is not snapped to.
            if (!curve.GetData() || curve.GetCount() < 2 || curve.GetXAxis() >= GetXAxisCount() ||
                curve.GetYAxis() >= GetYAxisCount())
                continue;
            const CXGraphAxis& xAxis = m_XAxes[static_cast<size_t>(curve.GetXAxis())];
            const CXGraphAxis& yAxis = m_YAxes[static_cast<size_t>(curve.GetYAxis())];
            // Overwritten for each curve tried, so m_fCurrentX and m_fCurrentY describe a data
            // point just when m_nSnappedCurve is set.
            m_fCurrentX = xAxis.GetValueForPos(m_CurrentPoint.x);
            int nIndex = 0;
            xAxis.GetIndexByXVal(&nIndex, m_fCurrentX, static_cast<int>(i));
            const TDataPoint& point = curve.GetData()[nIndex];
            m_fCurrentY = point.fYVal;
            const int py = yAxis.GetPointForValue(&point).y;
            // The comparison is strict: with a range of 5, a distance of 4 pixels snaps and 5 does
            // not.
            if (std::abs(m_CurrentPoint.y - py) < m_nSnapRange)
            {
                m_nSnappedCurve = static_cast<int>(i);
                // Only y moves onto the data point; the cross keeps the mouse's x. The cross and
                // the readout below both use the changed point.
                m_CurrentPoint.y = py;
                break;
            }
        }
    }
    // (-1, -1) means no cross is on the screen. Drawing there anyway would leave a cross instead
    // of removing one.
    if (m_OldCursorPoint != CPoint(-1, -1))
        DrawCrossHair(pDC, m_OldCursorPoint);
    DrawCrossHair(pDC, m_CurrentPoint);
    m_OldCursorPoint = m_CurrentPoint;
    // The text is rebuilt after the snap and before the label is drawn, so the label shows the
    // point where the cross now stands.
    UpdateReadout();
    m_CursorLabel.Draw(pDC);
}

void CXGraph::UpdateReadout()
{
    m_CursorLabel.SetVisible(TRUE);
    CString strText;
    const auto addLine = [&strText](const CString& strLine) { strText += " " + strLine + "\r\n"; };
    CString strLine;
    for (size_t i = 0; i < m_XAxes.size(); ++i)
    {
        const CXGraphAxis& axis = m_XAxes[i];
        const double v = axis.GetValueForPos(m_CurrentPoint.x);
        // Numbering starts at 1. A value of 12.5 with the format %.2f and the label Time gives
        // "X[01] : 12.50 Time". On x axes the line breaks of the format are removed for date-times
        // alone.
        strLine.Format("X[%02d] : %s %s", static_cast<int>(i) + 1,
                       ValueText(axis, v, axis.IsDateTime() != FALSE).GetString(),
                       axis.GetLabel().GetString());
        addLine(strLine);
    }
    for (size_t i = 0; i < m_YAxes.size(); ++i)
    {
        const CXGraphAxis& axis = m_YAxes[i];
        const double v = axis.GetValueForPos(m_CurrentPoint.y);
        strLine.Format("Y[%02d] : %s %s", static_cast<int>(i) + 1, ValueText(axis, v, false).GetString(),
                       axis.GetLabel().GetString());
        addLine(strLine);
    }
    if (m_nSnappedCurve >= 0 && m_nSnappedCurve < GetCurveCount())
    {
        const CXGraphDataSerie& curve = m_Curves[static_cast<size_t>(m_nSnappedCurve)];
        const CXGraphAxis& xAxis = m_XAxes[static_cast<size_t>(curve.GetXAxis())];
        const CXGraphAxis& yAxis = m_YAxes[static_cast<size_t>(curve.GetYAxis())];
        // The y shown here is the stored value of the data point, while the Y lines above are
        // converted back from a pixel position and may differ slightly. The x is the value under
        // the mouse, not that of the point.
        strLine.Format("%s[%02d] : %s, %s", curve.GetLabel().GetString(), m_nSnappedCurve + 1,
                       ValueText(xAxis, m_fCurrentX, true).GetString(),
                       ValueText(yAxis, m_fCurrentY, false).GetString());
        addLine(strLine);
    }
    m_CursorLabel.SetText(strText);
}

void CXGraph::HideReadout()
{
    m_CursorLabel.SetVisible(FALSE);
}

// ---- Keyboard ---------------------------------------------------------------------------------------

void CXGraph::ShiftAxes(std::deque<CXGraphAxis>& axes, double fLow, double fHigh)
{
    for (CXGraphAxis& axis : axes)
    {
        double fMin, fMax;
        axis.GetRange(&fMin, &fMax, nullptr);
        // The shifts count in tenths of the present span. From 0 to 100, the pair (1, -1) gives 10
        // to 90 and (1, 1) gives 10 to 110. Shrinking and then growing does not return exactly: 10
        // to 90 has a step of 8 and becomes 2 to 98.
        const double e = (fMax - fMin) / 10;
        axis.SetRange(fMin + fLow * e, fMax + fHigh * e, 0);
    }
}

void CXGraph::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar)
    {
    case VK_HOME:
        for (CXGraphAxis& axis : m_XAxes)
            axis.Reset();
        for (CXGraphAxis& axis : m_YAxes)
            axis.Reset();
        break;
    case VK_ADD:
        ShiftAxes(m_XAxes, 1, -1);
        ShiftAxes(m_YAxes, 1, -1);
        break;
    case VK_SUBTRACT:
        ShiftAxes(m_XAxes, -1, 1);
        ShiftAxes(m_YAxes, -1, 1);
        break;
    case VK_LEFT:
        // Raising both ends moves the curves to the left on the screen, so the picture follows the
        // arrow; the other three arrows work likewise.
        ShiftAxes(m_XAxes, 1, 1);
        break;
    case VK_RIGHT:
        ShiftAxes(m_XAxes, -1, -1);
        break;
    case VK_UP:
        ShiftAxes(m_YAxes, -1, -1);
        break;
    case VK_DOWN:
        ShiftAxes(m_YAxes, 1, 1);
        break;
    default:
        // Other keys change nothing here, so they return without a repaint.
        CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
        return;
    }
    Invalidate();
}

BOOL CXGraph::PreTranslateMessage(MSG* pMsg)
{
    // Delete removes the object last clicked while its tracker shows; never the readout.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) && pMsg->wParam == VK_DELETE &&
        m_pLastClickedObject && m_pLastClickedObject->IsSizing() &&
        m_pLastClickedObject != m_Objects.GetHead())
    {
        if (POSITION pos = m_Objects.Find(m_pLastClickedObject))
        {
            // The entry leaves the list before the object is deleted, and both members that point
            // to it or into it are cleared next. The key-up that follows a handled key-down
            // therefore finds no object and deletes nothing more.
            m_Objects.RemoveAt(pos);
            delete m_pLastClickedObject;
        }
        m_pLastClickedObject = nullptr;
        m_pTracker = nullptr;
        Invalidate();
    }
    // The message is passed on even after a deletion.
    return CWnd::PreTranslateMessage(pMsg);
}

// ---- Commands ---------------------------------------------------------------------------------------

void CXGraph::OnSelect()
{
    HideReadout();
    m_opOperation = opNone;
    Invalidate();
}

void CXGraph::OnInsertLabel()
{
    InsertLabel(CString());
    Invalidate();
}

void CXGraph::OnZoom()
{
    HideReadout();
    // A band left from an earlier drag must not be taken for one still on the screen.
    m_clCurrentZoom.SetRectEmpty();
    m_opOperation = opZoom;
    Invalidate();
}

void CXGraph::OnReset()
{
    // The mode is unchanged, so in cursor mode the readout comes back with the next mouse move.
    HideReadout();
    for (CXGraphAxis& axis : m_YAxes)
        axis.Reset();
    for (CXGraphAxis& axis : m_XAxes)
        axis.Reset();
    Invalidate();
}

void CXGraph::SetAutoScaleOff()
{
    for (CXGraphAxis& axis : m_YAxes)
        axis.SetAutoScale(FALSE);
    for (CXGraphAxis& axis : m_XAxes)
        axis.SetAutoScale(FALSE);
}

void CXGraph::OnPan()
{
    HideReadout();
    m_opOperation = opPan;
    SetAutoScaleOff();
    Invalidate();
}

void CXGraph::OnProperties()
{
    // Acts like a double click at the last recorded mouse position, in whatever mode the chart is.
    SelectAt(TRUE, FALSE);
}

void CXGraph::OnLinearTrend()
{
    // The trend needs a curve chosen by a click.
    if (m_nSelectedCurve >= 0 && m_nSelectedCurve < GetCurveCount())
        AddLinearTrend(GetCurve(m_nSelectedCurve));
}

void CXGraph::OnCubicTrend()
{
    if (m_nSelectedCurve >= 0 && m_nSelectedCurve < GetCurveCount())
        AddCubicTrend(GetCurve(m_nSelectedCurve));
}

void CXGraph::OnCursor()
{
    // OnPan hides the readout, turns automatic scaling off and asks for a repaint, but it also
    // sets the pan mode. The cursor mode must therefore be assigned after it.
    OnPan();
    m_nSnappedCurve = -1;
    // The repaint removes any earlier cross, so the first DrawCursor must not try to erase one.
    m_OldCursorPoint = CPoint(-1, -1);
    m_opOperation = opCursor;
}
