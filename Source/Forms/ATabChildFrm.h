// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ATabChildFrm, the frame of the object property forms: the derived frame's
// constructor adds one tab per page (AddTab) and closes the definition (InitializeTabs), which
// builds the tab creation context that ATabFrm reads while the window is created; a form's frame
// names its pages and title in one call (InitializeFormTabs). At most 150
// tabs. "Save object" (32851) goes to the form of tab 0 whatever tab is active.
#pragma once

#include "Frames/ATabFrm.h"

#include "core/CString.h"
#include "core/CPtrList.h"
#include "core/CStringArray.h"

#include <initializer_list>

class ATabChildFrm : public ATabFrm
{
    DECLARE_DYNCREATE(ATabChildFrm)
public:
    ATabChildFrm();
    ~ATabChildFrm() override;

    // Appends a copy of the label and the view class of one tab.
    void AddTab(LPCTSTR lpszLabel, CRuntimeClass* pViewClass);
    // Appends the "Show DDL" tab (string 905, AShowDDLView); forms add it last.
    void AddShowDDLTab();
    // Closes the definition: with more than 150 tabs the message "TarvikSQL only supports 150 Tab
    // for one document" and no context. Derived frames pass style 1 and position 0.
    void InitializeTabs(LPCTSTR lpszTitle, int nTabStyle, int nTabPosition);
    // One page of a form's frame: its label (a string id) and its view class.
    struct Page
    {
        UINT nLabel;
        CRuntimeClass* pViewClass;
    };
    // What a form's frame does in its constructor: its pages in order, the "Show DDL" tab, then
    // the definition closed with the title (a string id), style 1 and position 0.
    void InitializeFormTabs(std::initializer_list<Page> pages, UINT nTitle);
    // The same without the "Show DDL" tab, for a frame of pages that write no statement (the
    // instance manager, the database monitor).
    void InitializePageTabs(std::initializer_list<Page> pages, UINT nTitle);

    // This frame's context; null until InitializeTabs built one.
    void GetTabContext(ATabContext** ppContext) override;
    int GetDefinedTabCount() const { return m_nTabCount; }

protected:
    // What the frame of every object form does in its PreCreateWindow and OnCreateClient: the
    // context-help extended style, then AChildFrm's placement; the context-help style on the
    // client's creation, the main toolbar in its alternate form and the context-help toolbar
    // beside it, then the tab strip and the first page.
    BOOL PreCreateFormFrame(CREATESTRUCT& cs);
    BOOL CreateFormClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    afx_msg void OnSaveObject();
    afx_msg void OnUpdateSaveObject(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void addPages(std::initializer_list<Page> pages);
    // InitializeTabs with the title of string nTitle, style 1 and position 0.
    void closeTabs(UINT nTitle);

    CStringArray m_labels;
    CPtrList m_viewClasses{10}; // CRuntimeClass pointers, in AddTab order
    char** m_ppLabels = nullptr;
    char* m_labelTable[kMaxTabs] = {};
    int m_nTabCount = 0;
    CString m_strTitle;
    CRuntimeClass* m_classTable[kMaxTabs] = {};
    ATabGroup* m_pGroup = nullptr;
    ATabContext* m_pContext = nullptr;
};
