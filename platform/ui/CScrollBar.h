// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CScrollBar, the scroll-bar control as MFC offers it: every member sends the
// scroll-bar message (SBM_ ...). The user's actions reach the parent as WM_HSCROLL/WM_VSCROLL
// with this control; the parent sets the new position. Used by views and forms.
#pragma once

#include "ui/CWnd.h"
#include "ui/WinControls.h"

class CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar();

    // Makes a "ScrollBar" child window (SBS_HORZ or SBS_VERT and WS_ styles) of pParentWnd.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetScrollPos() const;
    // Returns the previous position.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void ShowScrollBar(BOOL bShow = TRUE);
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH);
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    // The highest position the page allows.
    int GetScrollLimit();
};
