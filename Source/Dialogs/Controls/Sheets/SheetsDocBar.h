// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: SheetsDocBar, the sheet tab bar. It turns a host window that holds
// several pane windows into a sheet book: a strip along the host's bottom shows one trapezoid tab
// per pane; a click shows that pane and hides the one shown before; two arrow buttons at the strip's
// left end scroll the tabs sideways. The bar takes over the host's size handling by replacing the
// host's window procedure, and puts the old one back before the host's destruction messages.
#pragma once

#include "core/CPtrList.h"
#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/CBrush.h"
#include "ui/CFont.h"
#include "ui/CScrollBar.h"
#include "ui/CWnd.h"

class CDC;

class SheetsDocBar : public CWnd
{
public:
    // The bar's control id in its host; the host may have no other child with this id.
    static constexpr UINT kBarId = 4096;
    // Pixels one arrow click scrolls the tabs.
    static constexpr int kScrollStep = 16;

    SheetsDocBar();
    ~SheetsDocBar() override;

    // The pane whose tab lies at (x, y) of the bar's client area; null outside the tab area or
    // between tabs.
    virtual CWnd* HitTest(int x, int y);
    // Draws the tabs into the tab area of pDC (the bar's client coordinates).
    virtual void DrawTabs(CDC* pDC);
    // The first pane of the list whose window is shown (WS_VISIBLE), null when none is.
    virtual CWnd* GetActivePane();
    // The label stored for pPane; "Untitled" when the pane is not in the list or its label is empty.
    virtual CString GetLabel(CWnd* pPane);
    // Enumerate the panes in the order they were added; null when the list is empty or at its end.
    virtual CWnd* GetNextPane();
    virtual CWnd* GetFirstPane();
    // Makes the bar a visible child of pHost (id 4096) along its bottom, painted on crBackground,
    // and takes over the host's window procedure. pHost must be a window without a child of id
    // 4096. FALSE when the bar window could not be created (the host is then left as it was).
    virtual BOOL Attach(CWnd* pHost, COLORREF crBackground);
    // The host's client rectangle with its top moved to one scroll-bar thumb above the bottom.
    virtual CRect GetBarRect(CWnd* pHost);

    // Appends a pane (not owned) with its label.
    void AddPane(CWnd* pPane, const char* lpszLabel);
    int GetPaneCount() const { return static_cast<int>(m_panes.GetCount()); }

    // The tabs' scroll offset (0 or negative, pixels), the width of all tabs as the last paint
    // measured it, and the tab area (client coordinates, right of the scroll bar).
    int GetScrollOffset() const { return m_nScrollOffset; }
    int GetTotalWidth() const { return m_nTotalWidth; }
    CRect GetTabArea() const { return m_rcTabArea; }
    CScrollBar& GetScrollBar() { return m_scrollBar; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The procedure the host runs while the bar is attached.
    static LRESULT CALLBACK HostWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Puts the host's own procedure back (when it is still ours) and forgets the host.
    void ReleaseHost();
    // Places the bar and the panes in the host's client area.
    void LayoutInHost();
    // One tab's rectangles, laid out as they are drawn (tab-area coordinates).
    struct TabPlace
    {
        CRect rcText;  // the label's measured extent
        CRect rcLabel; // the full strip height, 4 pixels wider on each side
    };
    // Measures the label of pPane at x with the tab font selected into pDC.
    TabPlace PlaceTab(CDC* pDC, CWnd* pPane, int x);
    void DrawTab(CDC* pDC, const TabPlace& place, const CString& strLabel, CBrush* pFill);

    HWND m_hHost = nullptr;          // the host while its procedure is replaced
    WNDPROC m_pfnHostProc = nullptr; // the host's own procedure
    int m_nScrollOffset = 0;         // 0 or negative
    int m_nTotalWidth = 0;           // of all tabs, recomputed at every paint
    CFont m_font;
    CScrollBar m_scrollBar;
    CBrush m_brush;                  // the background
    CRect m_rcTabArea;               // client area right of the scroll bar
    CPtrList m_panes;                // CWnd pointers, not owned
    CStringArray m_labels;           // one per pane, same order
    POSITION m_posCurrent = nullptr; // of the enumeration
};
