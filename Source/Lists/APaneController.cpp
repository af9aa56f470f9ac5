// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: APaneController, the list over tabs of sub-panes (see APaneController.h).
#include "Lists/APaneController.h"

#include "Services/ATarvikAppServices.h"
#include "Lists/AListGridView.h"
#include "Lists/TTabWnd.h"

#include "ui/CCreateContext.h"
#include "ui/SystemMetrics.h"

namespace
{
constexpr UINT kSplitterId = 0xE900;
const CSize kInitialPaneSize(300, 300);
} // namespace

IMPLEMENT_DYNCREATE(APaneController, AView)

BEGIN_MESSAGE_MAP(APaneController, AView)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

APaneController::APaneController() = default;

APaneController::~APaneController()
{
    delete m_pTabWnd;
}

AListGridView* APaneController::GetListView() const
{
    return m_wndSplitter.GetSafeHwnd() ? dynamic_cast<AListGridView*>(m_wndSplitter.GetPane(0, 0)) : nullptr;
}

int APaneController::GetTabIndexOf(const CWnd* pView) const
{
    for (int i = 0; m_pTabWnd && i < m_pTabWnd->GetTabCount(); ++i)
        if (m_pTabWnd->GetTabWnd(i) == pView)
            return i;
    return -1;
}

BOOL APaneController::IsListRunning() const
{
    AListGridView* pList = GetListView();
    return pList && pList->GetBrowseThread();
}

int APaneController::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (AView::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (!m_wndSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, kSplitterId))
        return -1;
    // The list takes the application's pane data, the report, when it is made; so does the
    // controller.
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(AListGridView), kInitialPaneSize, pContext))
        return -1;
    ATarvikAppServices* pApp = TarvikApp();
    m_pReport = pApp ? pApp->GetPaneData() : nullptr;
    const BOOL bTabs = m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(TTabWnd), kInitialPaneSize, pContext);
    m_wndSplitter.ShowWindow(SW_SHOW);
    AListGridView* pList = GetListView();
    BeforeTabs();
    m_pTabWnd = bTabs ? dynamic_cast<TTabWnd*>(m_wndSplitter.GetPane(1, 0)) : nullptr;
    // A report that failed already (its required objects missing) gets no tabs.
    if (m_pTabWnd && !pList->HasFailed())
    {
        m_pTabWnd->AddPaneViews(FirstTabKind(), m_pTabWnd, pContext, pList);
        PrepareFirstTab();
        m_pTabWnd->SetTabPosition(0);
        m_pTabWnd->SwitchTab(0, TRUE, TRUE);
    }
    // Nothing is left in the slot for a window made later.
    if (pApp)
        pApp->SetPaneData(nullptr);
    return 0;
}

void APaneController::OnSize(UINT nType, int cx, int cy)
{
    AView::OnSize(nType, cx, cy);
    // The splitter's own border lies outside the view, one window edge on every side.
    const int nEdgeX = ::GetSystemMetrics(SM_CXEDGE);
    const int nEdgeY = ::GetSystemMetrics(SM_CYEDGE);
    if (m_wndSplitter.GetSafeHwnd())
        m_wndSplitter.MoveWindow(-nEdgeX, -nEdgeY, cx + 2 * nEdgeX, cy + 2 * nEdgeY);
}

void APaneController::OnInitialUpdate()
{
    AView::OnInitialUpdate();
    if (AListGridView* pList = GetListView())
        pList->OnInitialUpdate();
    for (int i = 0; m_pTabWnd && i < m_pTabWnd->GetTabCount(); ++i)
    {
        auto* pView = dynamic_cast<CView*>(m_pTabWnd->GetTabWnd(i));
        if (pView && !dynamic_cast<AListGridView*>(pView))
            pView->OnInitialUpdate();
    }
}
