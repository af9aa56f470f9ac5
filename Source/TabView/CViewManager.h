// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: CViewManager, the window-tab bar of the main window: a docking
// control bar with one tab per open MDI window; a click on a tab activates that window and the
// selected tab follows the active window. Fed by CWindowManager, which adds a window when an MDI
// child is created and removes it when the child goes. A tab shows the window's icon and the title of
// its view context; the bar docks at the top or the bottom and offers the window commands on a right
// click.
#pragma once

#include "core/CStringArray.h"
#include "ui/CControlBar.h"
#include "TabView/CWindowTabCtrl.h"
#include "ui/CImageList.h"

#include <vector>

class CMDIFrameWnd;

class CViewManager : public CControlBar
{
    DECLARE_DYNAMIC(CViewManager)
public:
    enum : UINT
    {
        kIdTabCtrl = 1005,
    };

    CViewManager();
    ~CViewManager() override;

    // Creates the bar ("Open File Tabs Bar") visible in pFrame with control id nID and docks it at
    // the top. FALSE when the window cannot be created.
    BOOL CreateBar(CMDIFrameWnd* pFrame, UINT nID);
    // The bar's window: the CBRS_ part of dwStyle is the bar style, the rest the window style.
    virtual BOOL Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle);

    // Appends an entry and its tab for pView (the child's first pane, or the child itself).
    void AddView(LPCTSTR lpszTitle, CWnd* pView);
    // Removes the entry and tab of pView; the last one gone while window tabs are on hides the bar.
    void RemoveView(CWnd* pView, BOOL bFlag = TRUE);
    // Lets the entry of pOldView (and its tab) point at pNewView; titles and texts stay. FALSE when
    // a tab cannot be read or written.
    BOOL ReplaceView(CWnd* pOldView, CWnd* pNewView);
    // Renames the tab and the stored title of pView, or of the window whose child frame pView is.
    void RenameView(LPCTSTR lpszTitle, CWnd* pView);
    int GetViewCount() const { return int(m_views.size()); }
    // The window of entry nIndex, null outside the entries.
    CWnd* GetView(int nIndex) const;
    CString GetViewTitle(int nIndex) const;
    // Shows the bar when the main frame's window tabs are on.
    void ShowIfEnabled();
    CWindowTabCtrl& GetTabCtrl() { return m_tabCtrl; }
    // The tool tip of tab nTab: the title of its window's document, string 464 when it has none.
    CString GetTabToolTip(int nTab) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    // Idle update: titles follow the child windows, the selected tab the active one.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Background, gripper and the bar's own painting.
    void DoPaint(CDC* pDC) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    int FindView(const CWnd* pView) const;
    int FindTab(const CWnd* pView) const;
    // The MDI child window that holds pView (pView itself when it is one).
    static CWnd* ChildFrameOf(CWnd* pView);
    // The title the idle update gives the window's tab.
    static CString CurrentTitleOf(CWnd* pView);
    // The tabs lie at the bottom of the control while the bar docks at the bottom.
    void FollowDockSide();

    CMDIFrameWnd* m_pFrame = nullptr;
    CSize m_sizeDefault;
    CSize m_sizeCurrent;
    int m_nLeftInset = 10;      // room for the gripper left of the tabs
    std::vector<CWnd*> m_views; // one per tab, in tab order; not owned
    CStringArray m_titles;      // the stored title of each entry
    UINT m_nDockBarId = 0;      // control id of the bar's parent at the last position change
    CWindowTabCtrl m_tabCtrl;
    CImageList m_images;  // image 0: the icon of the tab being drawn
    CString m_strLongTip; // hands over a tip too long for the notification's buffer
};
