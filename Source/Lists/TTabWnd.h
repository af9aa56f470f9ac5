// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window tabs: TTabWnd, a plain child window with a self-drawn tab strip (at the top or the
// bottom) that switches between several child windows (views or splitters) lying in the same
// area. The DBA toolbox's list windows put one in the lower row of their splitter and let it make
// one view per sub-pane of the list's pane data; every left-button release on the strip is told
// to the list view with WM_NOTIFY code -101. Tabs are added after creation and only go with the
// window. User-interface thread only.
#pragma once

#include "ui/CBrush.h"
#include "ui/CFont.h"
#include "ui/CPen.h"
#include "ui/CWnd.h"

#include <vector>

class AListGridView;
class CFrameWnd;
class CSplitterWnd;
class TTabItem;
struct CCreateContext;

// The notification code the list view receives after each click on the strip.
#define TTN_TABCLICKED (-101)
// Child id of the first tab's window; the others follow.
#define TTABWND_FIRST_VIEW_ID 13576

class TTabWnd : public CWnd
{
    DECLARE_DYNCREATE(TTabWnd)
public:
    TTabWnd();
    ~TTabWnd() override;

    // Makes the window (no border) in pParentWnd, which must be given. A frame parent loses its
    // client edge and lays itself out again. The class name is not used.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;

    // Places the tab windows for a client of cx x cy (-1, -1: the parent's client area).
    virtual void RecalcLayout(int cx, int cy);
    // A static splitter of nRows x nCols as a new tab; NULL when it cannot be made.
    virtual TTabItem* AddSplitterTab(LPCTSTR lpszLabel, int nRows, int nCols, CSplitterWnd* pSplitter,
                                     UINT nID);
    // A new view of pViewClass (for the context's document) as a new tab, child id 13576 + the
    // number of tabs; NULL when it cannot be made.
    virtual TTabItem* AddView(LPCTSTR lpszLabel, CRuntimeClass* pViewClass, CCreateContext* pContext);
    // The tab under a client point: -1 outside the strip or beside every tab.
    virtual int HitTest(CPoint point);
    virtual int HitTest(int x, int y);
    // Makes nTab current (bForce: also when it already is); with bActivate its window becomes
    // the frame's active view. FALSE for a tab that does not exist or when CanSwitchTab refuses.
    virtual BOOL SwitchTab(int nTab, BOOL bActivate, BOOL bForce);
    virtual BOOL CanSwitchTab(CWnd* pOldWnd, CWnd* pNewWnd);
    virtual void OnTabSwitched(CWnd* pOldWnd, CWnd* pNewWnd);

    // One tab per sub-pane of the list view's pane data, each made in pTarget: kind nFirstKind
    // for the first, the sub-pane's own kind for the others (1 list, 2 chart, 4 edit; other kinds
    // get no tab); each sub-pane takes the pane data's link value and connection. The list view
    // becomes the window told of clicks.
    void AddPaneViews(int nFirstKind, TTabWnd* pTarget, CCreateContext* pContext, AListGridView* pListView);
    // Appends a tab for an existing window.
    TTabItem* AddTab(CWnd* pWnd, LPCTSTR lpszLabel);

    int GetCurSel() const { return m_nCurTab; }
    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    // The tab's window while it still has a window handle, else NULL.
    CWnd* GetTabWnd(int nTab) const;
    // 0: the strip at the top, 1: at the bottom.
    void SetTabPosition(int nPosition) { m_nTabPos = nPosition; }
    int GetTabPosition() const { return m_nTabPos; }
    // Makes pWnd the active view of pFrame (a view, a tab window's current tab, or a splitter's
    // active or first usable pane).
    BOOL ActivateTabView(CFrameWnd* pFrame, CWnd* pWnd);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Invalidates the strip band with erasing.
    void InvalidateTabs();
    // Draws one tab at x; returns its width.
    int DrawTab(CDC* pDC, TTabItem* pItem, int x, int nBottom, int nRight, bool bSelected);

    CBrush m_brushBlack;
    CBrush m_brushFace;
    CPen m_penHighlight;
    CPen m_penHighlight2;
    CPen m_penBlack;
    CPen m_penFace;
    CPen m_penShadow;
    CPen m_penShadow2;
    CFont m_font; // the captions: the system's status-bar font
    int m_nCurTab = 0;
    BOOL m_bInLayout = FALSE;      // set while the tab windows are placed
    std::vector<TTabItem*> m_tabs; // owned
    int m_nTabPos = 1;
    CWnd* m_pNotifyWnd = nullptr; // the list view told of clicks
};
