// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: XStatusBar, the self-painting status bar with pane records.
#include "Dialogs/Controls/ExtendedStatusBar/XStatusBar.h"

#include "core/Diagnostics.h"
#include "ui/CBitmap.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/CProgressCtrl.h"
#include "ui/MessageBox.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(XStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(XStatusBar, CStatusBar)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const UINT_PTR kScrollTimerId = 20000;
const UINT kScrollInterval = 100;
XStatusBar* g_pCurrentBar = nullptr;

// Moves the scroll position one pixel on; past the content's size it starts again at nRestart.
// Returns the position, by which the content's edge moves back.
int StepOffset(int& nOffset, int nSize, int nRestart)
{
    ++nOffset;
    if (nSize < nOffset)
        nOffset = nRestart;
    return nOffset;
}
} // namespace

XStatusBar::XStatusBar()
{
    g_pCurrentBar = this;
}

XStatusBar::~XStatusBar()
{
    if (g_pCurrentBar == this)
        g_pCurrentBar = nullptr;
}

XStatusBar* XStatusBar::GetCurrent()
{
    return g_pCurrentBar;
}

BOOL XStatusBar::CreateStatusBar(CWnd* pOwner, const UINT* lpIndicators, int nCount, UINT nFirstPaneStyle)
{
    m_pOwner = pOwner;
    if (!Create(pOwner, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !SetIndicators(lpIndicators, nCount))
    {
        AfxMessageBox("Unable to create Statusbar.", MB_OK);
        return FALSE;
    }
    SetPaneStyle(0, nFirstPaneStyle);
    return TRUE;
}

BOOL XStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    const BOOL bResult = CStatusBar::SetIndicators(lpIDArray, nIDCount);
    m_paneInfo.clear();
    m_savedPanes.clear();
    for (int i = 0; i < nIDCount; ++i)
        m_paneInfo.push_back(std::make_unique<XPaneInfo>());
    return bResult;
}

XPaneInfo& XStatusBar::GetXPaneInfo(int nIndex)
{
    ASSERT(nIndex >= 0 && nIndex < static_cast<int>(m_paneInfo.size()));
    return *m_paneInfo[static_cast<size_t>(nIndex)];
}

CProgressCtrl* XStatusBar::GetProgressCtrl(int nIndex)
{
    return GetXPaneInfo(nIndex).GetProgressCtrl();
}

UINT XStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    UINT nID = 0;
    UINT nOldStyle = 0;
    int cxWidth = 0;
    GetPaneInfo(nIndex, nID, nOldStyle, cxWidth);
    SetPaneInfo(nIndex, nID, nStyle, cxWidth);
    return nOldStyle;
}

void XStatusBar::SavePane(int nIndex)
{
    if (m_savedPanes.find(nIndex) == m_savedPanes.end())
        m_savedPanes[nIndex] = std::make_unique<XPaneInfo>(GetXPaneInfo(nIndex));
}

void XStatusBar::RestorePane(int nIndex)
{
    auto it = m_savedPanes.find(nIndex);
    if (it != m_savedPanes.end())
    {
        GetXPaneInfo(nIndex) = *it->second;
        m_savedPanes.erase(it);
    }
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

void XStatusBar::SetFgColor(int nIndex, COLORREF crEnabled, COLORREF crDisabled)
{
    GetXPaneInfo(nIndex).SetFgColor(crEnabled, crDisabled);
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

void XStatusBar::SetBkColor(int nIndex, COLORREF crEnabled, COLORREF crDisabled)
{
    GetXPaneInfo(nIndex).SetBkColor(crEnabled, crDisabled);
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

void XStatusBar::SetText(int nIndex, LPCTSTR lpszEnabled, LPCTSTR lpszDisabled)
{
    GetXPaneInfo(nIndex).SetText(lpszEnabled, lpszDisabled);
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

void XStatusBar::SetMode(int nIndex, DWORD dwMode)
{
    GetXPaneInfo(nIndex).SetMode(dwMode);
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

DWORD XStatusBar::GetMode(int nIndex)
{
    return GetXPaneInfo(nIndex).GetMode();
}

COLORREF XStatusBar::GetFgColor(int nIndex, BOOL bEnabled)
{
    return GetXPaneInfo(nIndex).GetFgColor(bEnabled);
}

COLORREF XStatusBar::GetBkColor(int nIndex, BOOL bEnabled)
{
    return GetXPaneInfo(nIndex).GetBkColor(bEnabled);
}

LRESULT XStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEMOVE:
        if (m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr)
            m_pOwner->SendMessage(message, wParam, lParam);
        break;
    default:
        break;
    }
    return CStatusBar::WindowProc(message, wParam, lParam);
}

void XStatusBar::OnPaint()
{
    CPaintDC paintDC(this);
    CRect client;
    GetClientRect(&client);
    CDC memDC;
    memDC.CreateCompatibleDC(&paintDC);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paintDC, client.Width(), client.Height());
    CBitmap* pOldBitmap = memDC.SelectObject(&canvas);

    memDC.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    const COLORREF clrHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    BOOL bAnyScrolls = FALSE;
    for (int i = 0; i < static_cast<int>(m_paneInfo.size()) && i < static_cast<int>(m_panes.size()); ++i)
    {
        CRect rect;
        GetItemRect(i, &rect);
        const UINT nStyle = GetPaneStyle(i);
        if (nStyle & SBPS_POPOUT)
            memDC.Draw3dRect(&rect, clrHighlight, clrShadow);
        else if (!(nStyle & SBPS_NOBORDERS))
            memDC.Draw3dRect(&rect, clrShadow, clrHighlight);
        m_bEnabled = (nStyle & SBPS_DISABLED) == 0;
        rect.DeflateRect(1, 1);
        memDC.FillSolidRect(&rect, GetXPaneInfo(i).GetBkColor(m_bEnabled));
        memDC.SaveDC();
        memDC.IntersectClipRect(&rect);
        if (DrawXPane(&memDC, i, rect))
            bAnyScrolls = TRUE;
        memDC.RestoreDC(-1);
    }
    if (bAnyScrolls && m_nTimer == 0)
        m_nTimer = SetTimer(kScrollTimerId, kScrollInterval, nullptr);
    else if (!bAnyScrolls && m_nTimer != 0)
    {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    DrawSizeGrip(&memDC);

    paintDC.BitBlt(0, 0, client.Width(), client.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOldBitmap);
}

BOOL XStatusBar::DrawXPane(CDC* pDC, int nIndex, const CRect& rect)
{
    XPaneInfo& info = GetXPaneInfo(nIndex);
    switch (info.GetMode() & PaneModeKindMask)
    {
    case PaneModeText:
    case PaneModeNumber:
        DrawTextPane(pDC, nIndex, rect);
        break;
    case PaneModeBitmap:
        DrawBitmapPane(pDC, nIndex, rect);
        break;
    case PaneModeProgress:
        if (CProgressCtrl* pProgress = info.GetProgressCtrl(); pProgress && pProgress->GetSafeHwnd())
        {
            CRect rectControl = rect;
            rectControl.InflateRect(1, 1);
            pProgress->MoveWindow(&rectControl, FALSE);
        }
        break;
    default:
        break;
    }
    return (info.GetMode() & PaneModeScrollMask) != 0;
}

void XStatusBar::DrawTextPane(CDC* pDC, int nIndex, const CRect& rect)
{
    XPaneInfo& info = GetXPaneInfo(nIndex);
    const DWORD dwMode = info.GetMode();
    CString text = info.GetText(m_bEnabled);
    if (text.IsEmpty())
        text = GetPaneText(nIndex);
    if (text.IsEmpty())
        return;

    CFont font;
    font.CreateFontIndirect(&info.GetLogFont());
    CFont* pOldFont = pDC->SelectObject(&font);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(info.GetFgColor(m_bEnabled));

    UINT nFormat = dwMode & PaneModeFormatMask;
    if (dwMode & PaneModeHScroll)
        nFormat &= 0xFFFFC; // a scrolling text is laid out from its left edge
    const BOOL bHScroll = (dwMode & PaneModeHScroll) != 0;
    const BOOL bVScroll = (dwMode & PaneModeVScroll) != 0;
    CRect rectText = rect;
    if (dwMode & PaneModeRepeat)
    {
        text += "  ";
        const CSize size = pDC->GetTextExtent(text);
        if (bHScroll)
            rectText.left -= StepOffset(info.m_nHOffset, size.cx, 1);
        if (bVScroll)
            rectText.top -= StepOffset(info.m_nVOffset, size.cy, 1);
        const int cx = std::max(1, static_cast<int>(size.cx));
        const int cy = std::max(1, static_cast<int>(size.cy));
        if (bHScroll || bVScroll)
        {
            for (int x = rectText.left; x <= rect.right; x += bHScroll ? cx : rect.right + 1)
            {
                for (int y = rectText.top; y <= rect.bottom; y += bVScroll ? cy : rect.bottom + 1)
                {
                    CRect cell(x, y, bHScroll ? x + cx : rect.right, bVScroll ? y + cy : rect.bottom);
                    pDC->DrawText(text, &cell, nFormat);
                }
                if (!bHScroll)
                    break;
            }
        }
        else
            pDC->DrawText(text, &rectText, nFormat);
    }
    else
    {
        const CSize size = pDC->GetTextExtent(text);
        if (bHScroll)
            rectText.left -= StepOffset(info.m_nHOffset, size.cx, -rect.Width());
        if (bVScroll)
            rectText.top -= StepOffset(info.m_nVOffset, size.cy, -rect.Height());
        pDC->DrawText(text, &rectText, nFormat);
    }

    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

void XStatusBar::DrawBitmapPane(CDC* pDC, int nIndex, const CRect& rect)
{
    XPaneInfo& info = GetXPaneInfo(nIndex);
    const DWORD dwMode = info.GetMode();
    const CString name = info.GetText(m_bEnabled);
    if (name.IsEmpty())
        return;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(name))
        return;
    BITMAP bm{};
    bitmap.GetBitmap(&bm);
    const int cx = std::max(1, static_cast<int>(bm.bmWidth));
    const int cy = std::max(1, static_cast<int>(bm.bmHeight));
    CDC bitmapDC;
    bitmapDC.CreateCompatibleDC(pDC);
    CBitmap* pOld = bitmapDC.SelectObject(&bitmap);
    const BOOL bHScroll = (dwMode & PaneModeHScroll) != 0;
    const BOOL bVScroll = (dwMode & PaneModeVScroll) != 0;
    CPoint origin = rect.TopLeft();
    if (dwMode & PaneModeRepeat)
    {
        if (bHScroll)
            origin.x -= StepOffset(info.m_nHOffset, cx, 1);
        if (bVScroll)
            origin.y -= StepOffset(info.m_nVOffset, cy, 1);
        if (bHScroll && !bVScroll)
        {
            for (int x = origin.x; x < rect.right; x += cx)
                pDC->BitBlt(x, rect.top, cx, cy, &bitmapDC, 0, 0, SRCCOPY);
        }
        else if (bVScroll && !bHScroll)
        {
            for (int y = origin.y; y < rect.bottom; y += cy)
                pDC->BitBlt(rect.left, y, cx, cy, &bitmapDC, 0, 0, SRCCOPY);
        }
        else
        {
            for (int x = origin.x; x < rect.right; x += cx)
                for (int y = origin.y; y < rect.bottom; y += cy)
                    pDC->BitBlt(x, y, cx, cy, &bitmapDC, 0, 0, SRCCOPY);
        }
    }
    else if (bHScroll || bVScroll)
    {
        if (bHScroll)
            origin.x -= StepOffset(info.m_nHOffset, cx, -rect.Width());
        if (bVScroll)
            origin.y -= StepOffset(info.m_nVOffset, cy, -rect.Height());
        pDC->BitBlt(origin.x, origin.y, cx, cy, &bitmapDC, 0, 0, SRCCOPY);
    }
    else if (dwMode & PaneModeStretch)
        pDC->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &bitmapDC, 0, 0, cx, cy, SRCCOPY);
    else
    {
        if (dwMode & DT_RIGHT)
            origin.x = rect.right - cx;
        if (dwMode & DT_CENTER)
            origin.x = (rect.left + rect.right - cx) / 2;
        if (dwMode & DT_BOTTOM)
            origin.y = rect.bottom - cy;
        if (dwMode & DT_VCENTER)
            origin.y = (rect.top + rect.bottom - cy) / 2;
        pDC->BitBlt(origin.x, origin.y, rect.right - origin.x, rect.bottom - origin.y, &bitmapDC, 0, 0,
                    SRCCOPY);
    }
    bitmapDC.SelectObject(pOld);
}

void XStatusBar::DrawSizeGrip(CDC* pDC)
{
    CWnd* pParent = GetParent();
    if (pParent != nullptr && pParent->IsZoomed())
        return;
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    CPen penHighlight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen penShadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* pOld = pDC->SelectObject(&penShadow);
    for (int i = 1; i <= 17; ++i)
    {
        const int nPhase = i % 4;
        if (nPhase == 2)
            continue;
        pDC->SelectObject(nPhase == 1 ? &penHighlight : &penShadow);
        pDC->MoveTo(rect.right - i, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom - i);
    }
    pDC->SelectObject(pOld);
}

void XStatusBar::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == m_nTimer && m_nTimer != 0)
        Invalidate(FALSE);
}

void XStatusBar::OnDestroy()
{
    if (m_nTimer != 0)
    {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    CStatusBar::OnDestroy();
}
