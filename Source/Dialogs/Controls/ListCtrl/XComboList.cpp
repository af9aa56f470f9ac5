// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: XComboList, the drop-down of a choice cell (see XComboList.h).
#include "Dialogs/Controls/ListCtrl/XComboList.h"

#include "Dialogs/Controls/ListCtrl/AListCtrl.h"

#include "ui/CFont.h"

#include <algorithm>

const UINT WM_XCOMBOLIST_VK_RETURN = ::RegisterWindowMessage("WM_XCOMBOLIST_VK_RETURN");
const UINT WM_XCOMBOLIST_VK_ESCAPE = ::RegisterWindowMessage("WM_XCOMBOLIST_VK_ESCAPE");
const UINT WM_XCOMBOLIST_KEYDOWN = ::RegisterWindowMessage("WM_XCOMBOLIST_KEYDOWN");
const UINT WM_XCOMBOLIST_LBUTTONUP = ::RegisterWindowMessage("WM_XCOMBOLIST_LBUTTONUP");

BEGIN_MESSAGE_MAP(XComboList, CWnd)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_VSCROLL()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_DESTROY()
END_MESSAGE_MAP()

XComboList::XComboList(AListCtrl* pOwner) : m_pOwner(pOwner)
{
    ASSERT(pOwner);
}

XComboList::~XComboList() = default;

void XComboList::sendToOwner(UINT nMessage)
{
    if (m_pOwner && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->SendMessage(nMessage, 0, 0);
}

int XComboList::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rect(0, 0, 0, 0);
    m_ListBox.Create(WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT, rect, this, 0);
    m_wndSBVert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rect, this, 0);
    if (m_pOwner)
    {
        if (CFont* pFont = m_pOwner->GetFont())
        {
            m_ListBox.SetFont(pFont, FALSE);
            m_wndSBVert.SetFont(pFont, FALSE);
        }
    }
    return 0;
}

void XComboList::readScrollInfo(SCROLLINFO& si)
{
    si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    const int nCount = m_ListBox.GetCount();
    si.nMin = 0;
    si.nMax = nCount == LB_ERR ? 1 : nCount;
    CRect rectList;
    m_ListBox.GetClientRect(&rectList);
    const int nItemHeight = m_ListBox.GetItemHeight(0);
    si.nPage = nItemHeight > 0 ? static_cast<UINT>(rectList.Height() / nItemHeight) : 0;
    const int nSel = m_ListBox.GetCurSel();
    si.nPos = nSel == LB_ERR ? 0 : nSel;
}

void XComboList::Activate(int nScrollBarWidth)
{
    if (!::IsWindow(m_ListBox.GetSafeHwnd()))
        return;
    m_ListBox.SetFocus();

    if (m_bFirstTime)
    {
        m_bFirstTime = FALSE;
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        CRect rectClient;
        GetClientRect(&rectClient);
        const int nWindowHeight = rectWindow.Height();
        int nItemHeight = m_ListBox.GetItemHeight(0);
        if (nItemHeight <= 0)
            nItemHeight = 1;
        CRect rectList = rectClient;
        rectList.left += 1;
        rectList.top += 1;
        rectList.bottom = rectList.top + (nWindowHeight / nItemHeight) * nItemHeight;
        rectList.right -= nScrollBarWidth;
        // The window shrinks to whole items: the list plus its border and the two 1-pixel gaps.
        SetWindowPos(nullptr, rectWindow.left, rectWindow.top, rectWindow.Width(), rectList.Height() + 4,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        m_ListBox.MoveWindow(&rectList);
        m_ListBox.BringWindowToTop();
        const CRect rectScroll(rectList.right, rectList.top, rectList.right + nScrollBarWidth,
                               rectList.bottom);
        m_wndSBVert.MoveWindow(&rectScroll);

        SCROLLINFO si;
        readScrollInfo(si);
        const int nSel = m_ListBox.GetCurSel();
        m_ListBox.SetTopIndex(nSel > 0 ? nSel - 1 : 0);
        m_wndSBVert.SetScrollInfo(&si, TRUE);
        m_wndSBVert.SetScrollPos(si.nPos, TRUE);

        SetTimer(kHoverTimer, kHoverMs, nullptr);
    }
}

BOOL XComboList::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN)
    {
        SCROLLINFO si;
        readScrollInfo(si);
        const int nSel = m_ListBox.GetCurSel();
        const int c = nSel == LB_ERR ? 0 : nSel;
        const int nPage = static_cast<int>(si.nPage);
        BOOL bMoved = TRUE;
        int nPos = si.nPos;
        const UINT nKey = static_cast<UINT>(pMsg->wParam);
        switch (nKey)
        {
        case VK_RETURN:
            bMoved = FALSE;
            sendToOwner(WM_XCOMBOLIST_VK_RETURN);
            break;
        case VK_ESCAPE:
            bMoved = FALSE;
            sendToOwner(WM_XCOMBOLIST_VK_ESCAPE);
            break;
        case VK_PRIOR:
            nPos = c - (nPage - 1);
            break;
        case VK_NEXT:
            nPos = c + nPage - 1;
            break;
        case VK_END:
            nPos = si.nMax;
            break;
        case VK_HOME:
            nPos = 0;
            break;
        case VK_UP:
            nPos = c - 1;
            break;
        case VK_DOWN:
            nPos = c + 1;
            break;
        default:
            bMoved = FALSE;
            if (nKey >= 'A' && nKey <= 'Z')
            {
                const char szLetter[2] = {static_cast<char>(nKey), 0};
                const int nFound = m_ListBox.FindString(c, szLetter);
                if (nFound != LB_ERR)
                {
                    nPos = nFound;
                    bMoved = TRUE;
                }
            }
            break;
        }
        if (bMoved)
        {
            sendToOwner(WM_XCOMBOLIST_KEYDOWN);
            si.nPos = std::clamp(nPos, si.nMin, si.nMax);
            if (::IsWindow(m_wndSBVert.GetSafeHwnd()))
                m_wndSBVert.SetScrollInfo(&si, TRUE);
        }
    }
    else if (pMsg->message == WM_LBUTTONUP && (pMsg->hwnd == m_ListBox.GetSafeHwnd() || pMsg->hwnd == m_hWnd))
    {
        // Only a release over the entries (or the window's own border) takes the entry; one on
        // the scroll bar ends a scroll.
        sendToOwner(WM_XCOMBOLIST_LBUTTONUP);
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void XComboList::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kHoverTimer)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    if (!::IsWindow(m_ListBox.GetSafeHwnd()))
        return;
    CPoint point;
    ::GetCursorPos(&point);
    m_ListBox.ScreenToClient(&point);
    CRect rectList;
    m_ListBox.GetClientRect(&rectList);
    if (!rectList.PtInRect(point))
        return;
    BOOL bOutside = FALSE;
    const UINT nItem = m_ListBox.ItemFromPoint(point, bOutside);
    const int nCount = m_ListBox.GetCount();
    if (!bOutside && static_cast<int>(nItem) < nCount && static_cast<int>(nItem) != m_ListBox.GetCurSel())
        m_ListBox.SetCurSel(static_cast<int>(nItem));
}

void XComboList::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const MSG* pMsg = GetCurrentMessage();
    if (::IsWindow(m_ListBox.GetSafeHwnd()))
        m_ListBox.SendMessage(WM_VSCROLL, pMsg->wParam, pMsg->lParam);
    SCROLLINFO si;
    readScrollInfo(si);
    si.nPos = m_wndSBVert.GetScrollPos();
    switch (nSBCode)
    {
    case SB_LINEUP:
        si.nPos -= 1;
        break;
    case SB_LINEDOWN:
        si.nPos += 1;
        break;
    case SB_PAGEUP:
        si.nPos -= static_cast<int>(si.nPage);
        break;
    case SB_PAGEDOWN:
        si.nPos += static_cast<int>(si.nPage);
        break;
    case SB_TOP:
        si.nPos = 0;
        break;
    case SB_BOTTOM:
        si.nPos = si.nMax;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        si.nPos = static_cast<int>(nPos);
        break;
    default:
        return;
    }
    si.nPos = std::clamp(si.nPos, si.nMin, si.nMax);
    m_wndSBVert.SetScrollInfo(&si, TRUE);
    (void)pScrollBar;
}

void XComboList::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // The first losses come from handing the focus to the window's own list.
    if (++m_nFocusLosses >= 3)
        sendToOwner(WM_XCOMBOLIST_VK_ESCAPE);
}

void XComboList::OnLButtonDown(UINT nFlags, CPoint point)
{
    sendToOwner(WM_XCOMBOLIST_LBUTTONUP);
    CWnd::OnLButtonDown(nFlags, point);
}

void XComboList::OnDestroy()
{
    KillTimer(kHoverTimer);
    if (::IsWindow(m_ListBox.GetSafeHwnd()))
        m_ListBox.DestroyWindow();
    CWnd::OnDestroy();
}
