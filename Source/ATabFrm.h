// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ATabFrm, the child frame that shows one view per tab. A derived frame
// describes its tabs in a tab creation context (ATabContext with its ATabGroup: labels and view
// classes) handed over by GetTabContext while the window is created; a tab's view is made the
// first time the tab is selected. The custom-control layer gives the frame its full tab strip;
// this base keeps the tabs' views and the selection.
#pragma once

#include "AChildFrm.h"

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
    int nGroupCount;    // entries in pGroups
    int nCurrentGroup;  // index of the group shown
    int nTabStyle;      // 0: tabs drawn as buttons; other: ordinary tabs
    int nTabPosition;   // 1 with ordinary tabs: tabs at the bottom
    ATabGroup* pGroups; // nGroupCount groups
};

class ATabFrm : public AChildFrm
{
    DECLARE_DYNAMIC(ATabFrm)
public:
    static constexpr int kMaxTabs = 150;

    ~ATabFrm() override;

    // Stores the frame's tab context in *ppContext (null: the frame has no tabs).
    virtual void GetTabContext(ATabContext** ppContext);

    // The view of tab nTab; null when the tab was never selected or does not exist.
    CView* GetTabView(int nTab) const;
    // Shows tab nTab, making its view the first time; FALSE for a tab that does not exist or
    // whose view cannot be made.
    BOOL SelectTab(int nTab);
    int GetCurrentTab() const { return m_nCurrentTab; }
    int GetTabCount() const;

protected:
    ATabFrm();

    // Takes the tab context and shows tab 0.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    ATabContext* m_pContext = nullptr; // not owned: the derived frame's
    CView* m_views[kMaxTabs] = {};     // made on first selection, destroyed with the frame
    int m_nCurrentTab = -1;
    CDocument* m_pDocument = nullptr;  // the document the tab views show
};
