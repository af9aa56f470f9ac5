// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: XComboList, the drop-down window of a choice cell of AListCtrl. A
// bordered popup with a list box and its own vertical scroll bar; the selection follows the mouse,
// and Enter, Escape, keyboard moves and clicks are reported to the owning list control with the
// four registered messages below. The window never closes itself: its owner destroys and deletes
// it (from a short timer, never inside one of these messages). User-interface thread only.
#pragma once

#include "ui/CListBox.h"
#include "ui/CScrollBar.h"
#include "ui/CWnd.h"

class AListCtrl;

// Registered once at start-up under these names; wParam and lParam are 0.
extern const UINT WM_XCOMBOLIST_VK_RETURN; // "WM_XCOMBOLIST_VK_RETURN": Enter in the list
// "WM_XCOMBOLIST_VK_ESCAPE": Escape, or the third and every later loss of the focus
extern const UINT WM_XCOMBOLIST_VK_ESCAPE;
extern const UINT WM_XCOMBOLIST_KEYDOWN; // "WM_XCOMBOLIST_KEYDOWN": a key moved the selection
// "WM_XCOMBOLIST_LBUTTONUP": the button went up over the list, or down on the window itself
extern const UINT WM_XCOMBOLIST_LBUTTONUP;

class XComboList : public CWnd
{
public:
    // The owner receives every report; the owner creates the window with CreateEx.
    explicit XComboList(AListCtrl* pOwner);
    ~XComboList() override;

    // Gives the keyboard focus to the list box; the first time also lays the window out (height
    // cut to whole items), sets up the scroll bar and starts the hover timer.
    void Activate(int nScrollBarWidth);

    // The entries; the owner fills it and reads the selection from it.
    CListBox& GetListBox() { return m_ListBox; }
    virtual CScrollBar* GetScrollBar() { return &m_wndSBVert; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void sendToOwner(UINT nMessage);
    // Minimum 0, maximum the entry count, page the whole items that fit.
    void readScrollInfo(SCROLLINFO& si);

    static constexpr UINT_PTR kHoverTimer = 1;
    static constexpr UINT kHoverMs = 80;

    CListBox m_ListBox;
    CScrollBar m_wndSBVert;
    AListCtrl* m_pOwner;
    int m_nFocusLosses = 0;
    BOOL m_bFirstTime = TRUE;
};
