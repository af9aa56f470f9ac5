// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the CWnd members that frames and control bars rely on: finding the frame above
// a window and laying out bars around the client pane (RepositionBars).
#include "ui/CFrameWnd.h"

#include "core/Diagnostics.h"

#include <algorithm>

// Finds frames by walking up the parent windows, and shares out a window's client area between its
// bars and one remaining pane. RepositionBars passes a single layout record from child to child in
// z-order; each bar can change it, and what is left at the end goes to the pane or, for a query,
// back to the caller.
CFrameWnd* CWnd::GetParentFrame() const
{
    if (!GetSafeHwnd())
        return nullptr;
    // The walk starts at the parent, so a frame asking for its parent frame does not get itself.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd; hWnd = ::GetParent(hWnd))
    {
        // A window without a permanent CWnd gives null here, and the walk simply goes on past it.
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(hWnd)))
            return pFrame;
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (!GetSafeHwnd())
        return nullptr;
    // A window that is itself a frame counts as the first candidate.
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(const_cast<CWnd*>(this));
    if (!pFrame)
        pFrame = GetParentFrame();
    while (pFrame)
    {
        CFrameWnd* pParent = pFrame->GetParentFrame();
        if (!pParent)
            break;
        pFrame = pParent;
    }
    return pFrame;
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    if (!GetSafeHwnd())
        return;
    AFX_SIZEPARENTPARAMS layout = {};
    static char moveToken; // any non-null value: the bars move themselves
    // A null hDWP tells the bars to work out their space without moving.
    layout.hDWP = (nFlag & reposQuery) ? nullptr : &moveToken;
    layout.bStretch = bStretch;
    if (lpRectClient)
        layout.rect = *lpRectClient;
    else
        GetClientRect(&layout.rect);
    HWND hWndLeftOver = nullptr;
    for (HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD); hWndChild;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        const UINT nIDC = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
        // The pane is tested before the range, so it gets no WM_SIZEPARENT even when its ID lies
        // between nIDFirst and nIDLast.
        if (nIDC == nIDLeftOver)
            hWndLeftOver = hWndChild;
        else if (nIDC >= nIDFirst && nIDC <= nIDLast)
            ::SendMessage(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    if (nFlag & reposQuery)
    {
        SOFT_ASSERT(lpRectParam, return );
        if (bStretch)
            ::CopyRect(lpRectParam, &layout.rect);
        else
        {
            // Without stretching, the caller gets the size the bars need, placed at the origin.
            lpRectParam->left = lpRectParam->top = 0;
            lpRectParam->right = layout.sizeTotal.cx;
            lpRectParam->bottom = layout.sizeTotal.cy;
        }
        return;
    }
    if (nIDLeftOver != 0 && hWndLeftOver && !(nFlag & reposNoPosLeftOver))
    {
        RECT rect = layout.rect;
        if ((nFlag & reposExtra) && lpRectParam)
        {
            // Here lpRectParam holds margins, not a rectangle: a left and right of 2 turn a pane
            // from 0 to 400 into one at 2 with width 396.
            rect.left += lpRectParam->left;
            rect.top += lpRectParam->top;
            rect.right -= lpRectParam->right;
            rect.bottom -= lpRectParam->bottom;
        }
        ::MoveWindow(hWndLeftOver, rect.left, rect.top, std::max<int>(rect.right - rect.left, 0),
                     std::max<int>(rect.bottom - rect.top, 0), TRUE);
    }
}
