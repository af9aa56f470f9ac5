// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ATabFrm, the tabbed child frame base.
#include "ATabFrm.h"

#include "core/AfxRes.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CView.h"

// Keeps at most one view per tab and shows a single one at a time. Window creation stores the
// document and the context from GetTabContext, then has SelectTab make and show the view of tab 0.
// Later selections make a missing view, hide the others and activate the chosen one. OnSize fits
// the current view alone, so SelectTab fits a view again before showing it.
IMPLEMENT_DYNAMIC(ATabFrm, AChildFrm)

BEGIN_MESSAGE_MAP(ATabFrm, AChildFrm)
ON_WM_SIZE()
END_MESSAGE_MAP()

ATabFrm::ATabFrm() = default;

ATabFrm::~ATabFrm() = default;

void ATabFrm::GetTabContext(ATabContext** ppContext)
{
    if (ppContext != nullptr)
        *ppContext = nullptr;
}

int ATabFrm::GetTabCount() const
{
    if (m_pContext == nullptr || m_pContext->pGroups == nullptr || m_pContext->nGroupCount <= 0)
        return 0;
    return m_pContext->pGroups[m_pContext->nCurrentGroup].nTabCount;
}

CView* ATabFrm::GetTabView(int nTab) const
{
    return nTab >= 0 && nTab < GetTabCount() ? m_views[nTab] : nullptr;
}

BOOL ATabFrm::OnCreateClient(LPCREATESTRUCT /*lpcs*/, CCreateContext* pContext)
{
    if (pContext != nullptr)
        m_pDocument = pContext->m_pCurrentDoc;
    GetTabContext(&m_pContext);
    if (GetTabCount() == 0)
        return TRUE;
    return SelectTab(0);
}

BOOL ATabFrm::SelectTab(int nTab)
{
    if (nTab < 0 || nTab >= GetTabCount() || GetSafeHwnd() == nullptr)
        return FALSE;
    const ATabGroup& group = m_pContext->pGroups[m_pContext->nCurrentGroup];
    if (m_views[nTab] == nullptr)
    {
        CCreateContext context;
        context.m_pNewViewClass = group.ppViewClasses[nTab];
        context.m_pCurrentDoc = m_pDocument;
        context.m_pCurrentFrame = this;
        auto* pView = dynamic_cast<CView*>(CreateView(&context, AFX_IDW_PANE_FIRST + 1 + nTab));
        // Nothing has been hidden yet, so a failure here leaves the previous tab showing and still
        // current.
        if (pView == nullptr)
            return FALSE;
        // Stored before the initial update, so that GetTabView already finds the view while it
        // handles that message.
        m_views[nTab] = pView;
        pView->SendMessage(WM_INITIALUPDATE);
    }
    for (int i = 0; i < kMaxTabs; ++i)
    {
        if (m_views[i] != nullptr && i != nTab)
            m_views[i]->ShowWindow(SW_HIDE);
    }
    m_nCurrentTab = nTab;
    CRect rect;
    GetClientRect(&rect);
    m_views[nTab]->MoveWindow(&rect);
    m_views[nTab]->ShowWindow(SW_SHOW);
    SetActiveView(m_views[nTab]);
    return TRUE;
}

void ATabFrm::OnSize(UINT nType, int cx, int cy)
{
    AChildFrm::OnSize(nType, cx, cy);
    // Before the first selection m_nCurrentTab is -1, for which GetTabView returns null.
    if (CView* pView = GetTabView(m_nCurrentTab))
        pView->MoveWindow(0, 0, cx, cy);
}
