// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CLBTabCtrl, the flat tab control. Subclassed onto a property sheet's tab
// control whose tabs exist, it paints the tab row itself: thin outlines with rounded top corners,
// the selected tab raised and joined to the page frame, the hovered tab's right edge darker, a tab
// cut by the scroll arrows ending in a zigzag. The control's up-down (when it has one) is moved
// and becomes a flat CLBSpinButtonCtrl. Used by CLBTabDemoPropSheet. No Qt; UI thread only.
#pragma once

#include "Dialogs/Controls/CLBSpinButtonCtrl.h"

#include "ui/CTabCtrl.h"

class CLBTabCtrl : public CTabCtrl
{
public:
    CLBTabCtrl();
    ~CLBTabCtrl() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Draws a tab's outline into r (changed: its bottom, and its right end when the arrows cut it).
    // nFlags: 1 hot, 2 selected.
    virtual void DrawItemBorder(CDC* pDC, CRect& r, UINT nFlags);

    // The leftmost tab in view (the last tab is not considered); 0 when none qualifies.
    int FindFirstVisibleTab();
    // The moved up-down's rectangle (client coordinates); empty without one.
    const CRect& GetSpinRect() const { return m_rcSpin; }
    int GetHotTab() const { return m_nHotTab; }

    CLBSpinButtonCtrl m_Spin; // subclasses the control's up-down

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The selected tab's rectangle, widened where it overlaps its neighbours; bRaise lifts it 2.
    CRect SelectedRect(BOOL bRaise);
    void DrawFocus(CDC* pDC);
    // Invalidates a tab's rectangle raised by 2 and cut at the arrows.
    void InvalidateTab(int nTab);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    BOOL m_bHotRedraw = FALSE; // the next paint draws only the hovered tab
    BOOL m_bTracking = FALSE;  // a TME_LEAVE request is active
    int m_nCurSel = -1;
    short m_nHotTab = -1;
    CRect m_rcPage; // the client area below the tab row
    CRect m_rcSpin; // the moved up-down, client coordinates
    HPEN m_hPenDkShadow = nullptr;
    HPEN m_hPenHighlight = nullptr;
    HPEN m_hPenShadow = nullptr;
    HFONT m_hFont = nullptr; // the menu font
    BOOL m_bHotTracking = TRUE;
    BOOL m_bFocused = FALSE;
};
