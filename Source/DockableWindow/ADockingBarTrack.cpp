// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the docking bar's mouse — dragging its inner edge or the border with the next
// bar of its row resizes the bars, the gripper's close button hides the bar.
#include "DockableWindow/ADockingBar.h"

#include "ui/CDockBar.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceManager.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

namespace
{
constexpr int kMinDepth = 32;  // a bar dragged thinner stops here
constexpr int kMinLength = 32; // and so does a bar's share of its row

int AlongRow(const CRect& rect, BOOL bHorz)
{
    return bHorz ? rect.Width() : rect.Height();
}
} // namespace

void ADockingBar::StartTracking(HitPart part, CPoint ptScreen)
{
    const BOOL bHorz = IsHorzDocked();
    CRect rect;
    GetWindowRect(&rect);
    m_trackPart = part;
    m_ptTrackStart = ptScreen;
    if (part == hitInner)
    {
        m_nTrackDepth = bHorz ? rect.Height() : rect.Width();
        // The bar may grow until the view in the middle has no room left.
        CRect rectView(0, 0, 0, 0);
        if (m_pDockSite)
            m_pDockSite->GetClientRectForView(&rectView);
        m_nTrackMaxDepth =
            std::max(kMinDepth, m_nTrackDepth + (bHorz ? rectView.Height() : rectView.Width()));
    }
    else
    {
        // From now on the row's sizing bars share it as they stand, so that only the two bars
        // at the border change.
        for (CControlBar* pBar : RowBars(TRUE))
        {
            if (auto* pSizing = dynamic_cast<ADockingBar*>(pBar))
            {
                CRect rectBar;
                pSizing->GetWindowRect(&rectBar);
                pSizing->StoredLength(bHorz) = std::max(1, AlongRow(rectBar, bHorz));
            }
        }
        m_nTrackLength = AlongRow(rect, bHorz);
        CRect rectNext(0, 0, 0, 0);
        if (ADockingBar* pNext = NextInRow())
            pNext->GetWindowRect(&rectNext);
        m_nTrackNextLength = AlongRow(rectNext, bHorz);
    }
    SetCapture();
}

void ADockingBar::TrackTo(CPoint ptScreen)
{
    const DWORD dwSide = DockedSide();
    if (m_trackPart == hitNone || dwSide == 0)
        return;
    const BOOL bHorz = IsHorzDocked();
    const CSize delta = ptScreen - m_ptTrackStart;
    if (m_trackPart == hitInner)
    {
        // The inner edge is the row's edge: every sizing bar of the row takes the new depth.
        int nDepth = m_nTrackDepth;
        if (dwSide == CBRS_ALIGN_BOTTOM)
            nDepth -= delta.cy;
        else if (dwSide == CBRS_ALIGN_TOP)
            nDepth += delta.cy;
        else if (dwSide == CBRS_ALIGN_LEFT)
            nDepth += delta.cx;
        else
            nDepth -= delta.cx;
        nDepth = std::clamp(nDepth, kMinDepth, m_nTrackMaxDepth);
        for (CControlBar* pBar : RowBars(FALSE))
        {
            if (auto* pSizing = dynamic_cast<ADockingBar*>(pBar))
                pSizing->StoredDepth(bHorz) = nDepth;
        }
    }
    else
    {
        ADockingBar* pNext = NextInRow();
        if (pNext == nullptr)
            return;
        const int nLow = std::min(0, kMinLength - m_nTrackLength);
        const int nHigh = std::max(0, m_nTrackNextLength - kMinLength);
        const int nMove = std::clamp(int(bHorz ? delta.cx : delta.cy), nLow, nHigh);
        StoredLength(bHorz) = std::max(1, m_nTrackLength + nMove);
        pNext->StoredLength(bHorz) = std::max(1, m_nTrackNextLength - nMove);
    }
    if (m_pDockSite)
        m_pDockSite->RecalcLayout();
}

void ADockingBar::StopTracking()
{
    m_trackPart = hitNone;
    m_bClosePressed = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void ADockingBar::Close()
{
    if (m_pDockSite)
        m_pDockSite->ShowControlBar(this, FALSE, FALSE);
    else
        ShowWindow(SW_HIDE);
}

void ADockingBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (GetCloseButtonRect().PtInRect(point))
    {
        m_bClosePressed = TRUE;
        SetCapture();
        return;
    }
    const HitPart part = HitTest(point);
    if (part != hitNone)
    {
        CPoint ptScreen(point);
        ClientToScreen(&ptScreen);
        StartTracking(part, ptScreen);
        return;
    }
    // Elsewhere the bar is dragged to another side or out to float.
    CControlBar::OnLButtonDown(nFlags, point);
}

void ADockingBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_trackPart != hitNone)
    {
        CPoint ptScreen(point);
        ClientToScreen(&ptScreen);
        TrackTo(ptScreen);
        return;
    }
    CControlBar::OnMouseMove(nFlags, point);
}

void ADockingBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bClosePressed)
    {
        const BOOL bOnButton = GetCloseButtonRect().PtInRect(point);
        StopTracking();
        if (bOnButton)
            Close();
        return;
    }
    if (m_trackPart != hitNone)
    {
        CPoint ptScreen(point);
        ClientToScreen(&ptScreen);
        TrackTo(ptScreen);
        StopTracking();
        return;
    }
    CControlBar::OnLButtonUp(nFlags, point);
}

void ADockingBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click on an edge or the button is no request to float the bar.
    if (HitTest(point) != hitNone || GetCloseButtonRect().PtInRect(point))
        return;
    CControlBar::OnLButtonDblClk(nFlags, point);
}

BOOL ADockingBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd == this && nHitTest == HTCLIENT)
    {
        POINT pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        const HitPart part = m_trackPart != hitNone ? m_trackPart : HitTest(pt);
        if (part != hitNone)
        {
            // The inner edge moves across the row, the border between two bars along it.
            const BOOL bAcrossIsVertical = IsHorzDocked();
            const BOOL bNS = part == hitInner ? bAcrossIsVertical : !bAcrossIsVertical;
            ::SetCursor(::LoadCursor(nullptr, bNS ? IDC_SIZENS : IDC_SIZEWE));
            return TRUE;
        }
    }
    return CControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void ADockingBar::OnCancelMode()
{
    StopTracking();
    CControlBar::OnCancelMode();
}
