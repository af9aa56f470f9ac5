// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ATabFrm, the child frame that shows one view of its document per tab. A
// derived frame describes its tabs in a tab creation context (ATabContext with its ATabGroup:
// labels and view classes) handed over by GetTabContext while the window is created. The frame lays
// a tab strip (control 1000) over its client area with the tabs along the bottom, shows one view in
// the area above the tabs, makes a tab's view the first time the tab is chosen and from then on only
// hides and shows the views. Each switch tells the main window's window-tab bar which view the
// frame now shows. A right click on the strip beside the tabs offers the strip's menu (menu 5396):
// button or ordinary tabs, tabs at the bottom or the top, flat buttons.
#pragma once

#include "Frames/AChildFrm.h"

#include "core/CObList.h"
#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/CTabCtrl.h"

class CRuntimeClass;
class CView;

// One group of tabs. Zero-initialised heap record owned by the frame that describes it.
struct ATabGroup
{
    int nTabCount;                 // number of tabs, at most 150
    char** ppLabels;               // one label per tab
    CRuntimeClass** ppViewClasses; // one view class per tab
    char* pszTitle;                // the document title
};

// The tab creation context. Zero-initialised heap record owned by the frame that describes it.
struct ATabContext
{
    int nGroupCount;    // entries in pGroups; the frame uses the context only when above 0
    int nCurrentGroup;  // index of the group shown
    int nTabStyle;      // 0: tabs drawn as buttons; other: ordinary tabs
    int nTabPosition;   // 1 with ordinary tabs: tabs at the bottom (the strip is always there)
    ATabGroup* pGroups; // nGroupCount groups
};

class ATabFrm : public AChildFrm
{
    DECLARE_DYNAMIC(ATabFrm)
public:
    static constexpr int kMaxTabs = 150;
    static constexpr UINT kTabStripId = 1000;
    // The band at the top of the client area kept for the toolbar the form frames dock there.
    static constexpr int kToolBarBand = 30;
    // The text buffer of a strip item and of a tool-tip notification.
    static constexpr int kTabTextSize = 80;
    // The strip's own menu, shown for a right click on the strip off its tabs, and its commands:
    // tabs drawn as buttons or as tabs, tabs at the bottom or at the top, flat buttons.
    static constexpr UINT kTabStripMenu = 5396;
    static constexpr UINT kIdTabButtons = 32967;
    static constexpr UINT kIdTabDown = 32968;
    static constexpr UINT kIdTabFlat = 32969;

    ~ATabFrm() override;

    // Extra room kept free right of and below the view. Base: 0 and 0.
    virtual void GetTabViewMargins(int* pRight, int* pBottom);
    // The user chose tab nTab. Base: nothing while tab actions are blocked, else SwitchToTab with
    // the tab's view class.
    virtual void OnTabSelected(int nTab);
    // The tool tip of tab nTab: FALSE when there is none.
    virtual BOOL GetTabToolTip(int nTab, CString& strText);
    // The context menu for a right click on nTab while nCurrentTab is selected. Base: FALSE.
    virtual BOOL GetTabPopupMenu(int nTab, int nCurrentTab, UINT* pMenuId);
    // TRUE stops client creation, tab switching and the tab layout. Base: FALSE.
    virtual BOOL IsTabActionBlocked();
    // Stores the frame's tab context in *ppContext (null: the frame has no tabs). Base: null.
    virtual void GetTabContext(ATabContext** ppContext);

    // The view made for tab nTab of the current group; null when the tab was never shown or does
    // not exist.
    CView* GetTabView(int nTab) const override;
    // Records pView as the view of tab nTab.
    void SetTabView(CView* pView, int nTab);
    // Shows the view of tab nTab, making it from pViewClass the first time. FALSE when the view
    // cannot be made (the old view stays shown and active).
    BOOL SwitchToTab(CRuntimeClass* pViewClass, int nTab);
    // Chooses tab nTab as a click on it does: the strip selects it and OnTabSelected follows.
    // FALSE for a tab that does not exist or whose view is not shown afterwards.
    BOOL SelectTab(int nTab);
    // The strip's selected tab; -1 without a strip.
    int GetCurrentTab() const;
    // The number of tabs of the current group.
    int GetTabCount() const;
    CTabCtrl& GetTabStrip() { return m_wndTabs; }
    const CStringArray& GetTabTips() const { return m_tabTips; }
    const CString& GetGroupTitle() const { return m_strGroupTitle; }

    // Loads menu resource nMenuId and tracks its first popup at the cursor (right button);
    // pOwner null: the main window.
    static void TrackTabPopupMenu(UINT nMenuId, CWnd* pOwner);

    void ActivateFrame(int nCmdShow = -1) override;
    // The frame's own layout, then the strip and the view again (a toolbar shown or hidden later
    // must not leave the view over the tabs).
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    ATabFrm();

    // Builds the strip and the view of tab 0; without a context an ordinary one-view frame.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The steps of client creation and layout.
    BOOL CreateTabStrip(CWnd* pParent);
    void BuildTabs();
    void ResetTabViews();
    void RecalcTabLayout();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    // A right click on the strip that hit no tab comes back as the strip's context menu.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // The strip menu's commands: each toggles its look of the strip and writes the context's tab
    // style and position to match.
    afx_msg void OnTabButtons();
    afx_msg void OnTabDown();
    afx_msg void OnTabFlat();
    afx_msg void OnUpdateTabStripCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    const ATabGroup* CurrentGroup() const;
    // Changes the strip's style, keeps the context's tab style (0 buttons, else tabs) and tab
    // position (1 bottom, 0 top) in step with it and lays the frame out again.
    void restyleTabStrip(DWORD dwRemove, DWORD dwAdd);

    CTabCtrl m_wndTabs;
    int m_nRightMargin = 0;
    int m_nBottomMargin = 0;
    CObList m_tabViews;                // one CView per tab of the current group, null until made
    int m_nCurrentGroup = -1;          // -1 until the client has been created
    ATabContext* m_pContext = nullptr; // not owned: the derived frame's
    CStringArray m_tabTips;            // one per tab
    CString m_strGroupTitle;
    CString m_strLongTip; // hands over a tip too long for the notification's buffer
    BOOL m_bInTabLayout = FALSE;
};
