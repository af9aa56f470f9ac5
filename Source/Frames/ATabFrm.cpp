// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ATabFrm, the tabbed child frame base (see ATabFrm.h).
#include "Frames/ATabFrm.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "TabView/CViewManager.h"

#include "core/AfxRes.h"
#include "core/CCmdUI.h"
#include "ui/CCreateContext.h"
#include "ui/CDocument.h"
#include "ui/CMenu.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/CView.h"
#include "ui/CommCtrl.h"
#include "ui/WinToolTip.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstring>

// Shows several views in one frame, with a tab strip to choose between them. OnCreateClient gets
// the tab context from the derived frame, creates and fills the strip and makes only the first
// view; SwitchToTab makes the others when their tab is first chosen. OnNotify passes a selection
// to OnTabSelected, which calls SwitchToTab. m_tabViews holds one slot per tab, null until its
// view exists. RecalcTabLayout places the strip and the active view after sizing, activation, a
// switch or a style change.
IMPLEMENT_DYNAMIC(ATabFrm, AChildFrm)

BEGIN_MESSAGE_MAP(ATabFrm, AChildFrm)
ON_WM_SIZE()
ON_WM_CONTEXTMENU()
ON_COMMAND(ATabFrm::kIdTabButtons, OnTabButtons)
ON_COMMAND(ATabFrm::kIdTabDown, OnTabDown)
ON_COMMAND(ATabFrm::kIdTabFlat, OnTabFlat)
ON_UPDATE_COMMAND_UI(ATabFrm::kIdTabButtons, OnUpdateTabStripCommand)
ON_UPDATE_COMMAND_UI(ATabFrm::kIdTabDown, OnUpdateTabStripCommand)
ON_UPDATE_COMMAND_UI(ATabFrm::kIdTabFlat, OnUpdateTabStripCommand)
END_MESSAGE_MAP()

namespace
{
// Tab views made after the first carry an id of their own until they are shown: exactly one view
// of the frame holds the pane id, the one the window tabs and the frame's layout know.
UINT tabViewId(int nTab)
{
    // Tab 0 would get AFX_IDW_PANE_FIRST + 1 and tab 2 gets AFX_IDW_PANE_FIRST + 3, so no result
    // equals the pane id itself.
    return AFX_IDW_PANE_FIRST + 1 + static_cast<UINT>(nTab);
}
} // namespace

ATabFrm::ATabFrm() = default;

ATabFrm::~ATabFrm() = default;

// ---- Virtual operations ----------------------------------------------------------------------------

void ATabFrm::GetTabViewMargins(int* pRight, int* pBottom)
{
    if (pRight != nullptr)
        *pRight = 0;
    if (pBottom != nullptr)
        *pBottom = 0;
}

void ATabFrm::OnTabSelected(int nTab)
{
    if (IsTabActionBlocked())
        return;
    // The range test also drops the -1 that the strip reports when no tab is selected.
    const ATabGroup* pGroup = CurrentGroup();
    if (pGroup == nullptr || nTab < 0 || nTab >= pGroup->nTabCount)
        return;
    SwitchToTab(pGroup->ppViewClasses[nTab], nTab);
}

BOOL ATabFrm::GetTabToolTip(int nTab, CString& strText)
{
    if (m_tabTips.IsEmpty() || nTab < 0 || nTab >= m_tabTips.GetSize())
        return FALSE;
    strText = m_tabTips[nTab];
    return TRUE;
}

BOOL ATabFrm::GetTabPopupMenu(int /*nTab*/, int /*nCurrentTab*/, UINT* /*pMenuId*/)
{
    return FALSE;
}

BOOL ATabFrm::IsTabActionBlocked()
{
    return FALSE;
}

void ATabFrm::GetTabContext(ATabContext** ppContext)
{
    if (ppContext != nullptr)
        *ppContext = nullptr;
}

// ---- Tabs and their views ---------------------------------------------------------------------------

const ATabGroup* ATabFrm::CurrentGroup() const
{
    // Null before OnCreateClient has fetched a context, and for a group index out of range;
    // callers must test the result.
    if (m_pContext == nullptr || m_pContext->pGroups == nullptr || m_nCurrentGroup < 0 ||
        m_nCurrentGroup >= m_pContext->nGroupCount)
        return nullptr;
    return &m_pContext->pGroups[m_nCurrentGroup];
}

int ATabFrm::GetTabCount() const
{
    const ATabGroup* pGroup = CurrentGroup();
    return pGroup != nullptr ? pGroup->nTabCount : 0;
}

int ATabFrm::GetCurrentTab() const
{
    return m_wndTabs.GetSafeHwnd() != nullptr ? m_wndTabs.GetCurSel() : -1;
}

CView* ATabFrm::GetTabView(int nTab) const
{
    if (nTab < 0 || nTab >= m_tabViews.GetCount())
        return nullptr;
    // Null has two meanings: the index is out of range, or the tab's view has not been created
    // yet. SwitchToTab checks the range before it creates one.
    POSITION pos = m_tabViews.FindIndex(nTab);
    return pos != nullptr ? static_cast<CView*>(m_tabViews.GetAt(pos)) : nullptr;
}

void ATabFrm::SetTabView(CView* pView, int nTab)
{
    // An index without a slot is ignored, so ResetTabViews must have made the slots before a view
    // can be stored.
    if (POSITION pos = nTab >= 0 ? m_tabViews.FindIndex(nTab) : nullptr)
        m_tabViews.SetAt(pos, pView);
}

void ATabFrm::ResetTabViews()
{
    // Only the pointers are dropped; view windows are not destroyed here.
    m_tabViews.RemoveAll();
    for (int i = 0; i < GetTabCount(); ++i)
        m_tabViews.AddTail(static_cast<CObject*>(nullptr));
}

BOOL ATabFrm::CreateTabStrip(CWnd* pParent)
{
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    // Style 0 stands for buttons, any other value for ordinary tabs; restyleTabStrip writes the
    // field back by the same rule.
    if (m_pContext != nullptr && m_pContext->nTabStyle == 0)
        dwStyle |= TCS_BUTTONS;
    // The tabs always lie along the bottom, whatever the context's position says.
    dwStyle |= TCS_TOOLTIPS | TCS_HOTTRACK | TCS_BOTTOM;
    // The empty rectangle is enough, as RecalcTabLayout sizes the strip once there is an active
    // view.
    if (!m_wndTabs.Create(dwStyle, CRect(0, 0, 0, 0), pParent, kTabStripId))
        return FALSE;
    // The strip spans the whole client area: it lies beneath the toolbars and the views.
    m_wndTabs.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_wndTabs.SendMessage(TCM_SETEXTENDEDSTYLE, 0, TCS_EX_FLATSEPARATORS);
    m_wndTabs.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // The margins are asked for once, here, and reused by each layout pass.
    GetTabViewMargins(&m_nRightMargin, &m_nBottomMargin);
    ResetTabViews();
    return TRUE;
}

void ATabFrm::BuildTabs()
{
    const ATabGroup* pGroup = CurrentGroup();
    if (pGroup == nullptr || pGroup->nTabCount <= 0)
        return;
    m_wndTabs.DeleteAllItems();
    m_tabTips.RemoveAll();
    m_tabTips.SetSize(pGroup->nTabCount);
    for (int i = 0; i < pGroup->nTabCount; ++i)
    {
        const char* pszLabel =
            pGroup->ppLabels != nullptr && pGroup->ppLabels[i] != nullptr ? pGroup->ppLabels[i] : "";
        // With the group title "Table" and the label "Columns" the tip reads "Table : Columns";
        // without a title it is just "Columns".
        CString strTip = m_strGroupTitle;
        if (!m_strGroupTitle.IsEmpty())
            strTip += " : ";
        strTip += pszLabel;
        m_tabTips.SetAt(i, strTip);
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        // The cast is needed because TCITEM serves reading and writing alike; inserting an item
        // only reads the text.
        item.pszText = const_cast<char*>(pszLabel);
        item.cchTextMax = kTabTextSize;
        m_wndTabs.InsertItem(i, &item);
    }
}

BOOL ATabFrm::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    // A derived frame that supplies no context, or one without groups, gets the plain child
    // frame's client area instead of tabs.
    GetTabContext(&m_pContext);
    if (m_pContext == nullptr || m_pContext->nGroupCount <= 0 || m_pContext->pGroups == nullptr)
        return AChildFrm::OnCreateClient(lpcs, pContext);
    m_nCurrentGroup = m_pContext->nCurrentGroup;
    const ATabGroup* pGroup = CurrentGroup();
    if (pGroup == nullptr)
        return AChildFrm::OnCreateClient(lpcs, pContext);
    m_strGroupTitle = pGroup->pszTitle != nullptr ? pGroup->pszTitle : "";

    // Returning FALSE from OnCreateClient makes the creation of the frame fail, here and in the
    // failure branches below.
    if (IsTabActionBlocked())
        return FALSE;
    if (!CreateTabStrip(this))
        return FALSE;
    BuildTabs();
    if (pGroup->nTabCount <= 0)
        return FALSE;

    CCreateContext context;
    if (pContext == nullptr)
        pContext = &context;
    pContext->m_pNewViewClass = pGroup->ppViewClasses[0];
    // The first view takes the pane id at once. It gets no OnInitialUpdate call here, because the
    // framework's initial update of the frame reaches it.
    auto* pView = dynamic_cast<CView*>(CreateView(pContext, AFX_IDW_PANE_FIRST));
    if (pView == nullptr || pView->GetDocument() == nullptr)
        return FALSE;
    SetTabView(pView, 0);
    SetActiveView(pView, FALSE);
    return TRUE;
}

BOOL ATabFrm::SwitchToTab(CRuntimeClass* pViewClass, int nTab)
{
    CView* pOld = GetActiveView();
    CView* pNew = GetTabView(nTab);
    if (pNew == nullptr)
    {
        if (pViewClass == nullptr || nTab < 0 || nTab >= GetTabCount())
            return FALSE;
        CCreateContext context;
        context.m_pNewViewClass = pViewClass;
        // The new view joins the document of the view it replaces, so the tabs share one document.
        context.m_pCurrentDoc = pOld != nullptr ? pOld->GetDocument() : nullptr;
        pNew = dynamic_cast<CView*>(CreateView(&context, tabViewId(nTab)));
        if (pNew == nullptr)
            return FALSE;
        SetTabView(pNew, nTab);
        // A view made after the frame's own initial update would miss it, so it is called here,
        // once per view.
        pNew->OnInitialUpdate();
    }
    // Without this return, choosing the current tab again would show the view and then hide it.
    if (pNew == pOld)
        return TRUE;
    // The two views swap ids, so an id does not stay with its tab. Going from tab 0 to a new tab 2
    // gives view 2 the pane id and view 0 AFX_IDW_PANE_FIRST + 3; a new tab 1 next takes the pane
    // id and leaves AFX_IDW_PANE_FIRST + 2 to view 2.
    const int nNewId = pNew->GetDlgCtrlID();
    pNew->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    if (pOld != nullptr)
        pOld->SetDlgCtrlID(nNewId);
    pNew->ShowWindow(SW_SHOW);
    if (pOld != nullptr)
        pOld->ShowWindow(SW_HIDE);
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pMain = pApp != nullptr ? pApp->GetMainFrame() : nullptr)
        pMain->GetViewManager()->ReplaceView(pOld, pNew);
    // Must come before the layout, which places whatever GetActiveView returns.
    SetActiveView(pNew, TRUE);
    if (!IsTabActionBlocked())
        RecalcTabLayout();
    return TRUE;
}

BOOL ATabFrm::SelectTab(int nTab)
{
    if (nTab < 0 || nTab >= GetTabCount() || m_wndTabs.GetSafeHwnd() == nullptr)
        return FALSE;
    // Setting the selection by code sends no TCN_SELCHANGE, so OnTabSelected is called directly.
    m_wndTabs.SetCurSel(nTab);
    OnTabSelected(nTab);
    CView* pView = GetTabView(nTab);
    // OnTabSelected returns nothing, so success is read from the outcome: a blocked action or a
    // view that could not be made gives FALSE.
    return pView != nullptr && pView == GetActiveView();
}

// ---- Layout -------------------------------------------------------------------------------------------

void ATabFrm::RecalcTabLayout()
{
    // Moving the windows below can lead back into a layout call; the flag turns such a nested call
    // away.
    if (IsTabActionBlocked() || m_bInTabLayout)
        return;
    CView* pView = GetActiveView();
    if (pView == nullptr || pView->GetSafeHwnd() == nullptr || m_wndTabs.GetSafeHwnd() == nullptr)
        return;
    m_bInTabLayout = TRUE;
    CRect rcClient;
    GetClientRect(&rcClient);
    // Tabs along the bottom: the strip spans the client area. Tabs moved to the top (the strip's
    // menu) start below the toolbar band, which would hide them.
    CRect rcStrip = rcClient;
    // The minimum keeps the strip's top from passing its bottom in a frame lower than the toolbar
    // band; the height is then 0, not negative.
    if (!(m_wndTabs.GetStyle() & TCS_BOTTOM))
        rcStrip.top = std::min(rcStrip.top + kToolBarBand, rcStrip.bottom);
    CRect rcView = rcClient;
    rcView.top += kToolBarBand;
    // With FALSE, AdjustRect turns the strip's rectangle into the area left for content, so the
    // view keeps clear of the tabs. If the band were 30 high, the rectangle passed in would start
    // 30 below the client top.
    m_wndTabs.AdjustRect(FALSE, &rcView);
    rcView.right -= m_nRightMargin;
    rcView.bottom -= m_nBottomMargin;
    m_wndTabs.SetWindowPos(nullptr, rcStrip.left, rcStrip.top, rcStrip.Width(), rcStrip.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
    pView->SetWindowPos(nullptr, rcView.left, rcView.top, rcView.Width(), rcView.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInTabLayout = FALSE;
}

void ATabFrm::RecalcLayout(BOOL bNotify)
{
    // The base goes first: it gives the window with the pane id all the space the bars leave,
    // which would cover the tabs. The tab layout then corrects that.
    AChildFrm::RecalcLayout(bNotify);
    RecalcTabLayout();
}

void ATabFrm::OnSize(UINT nType, int cx, int cy)
{
    AChildFrm::OnSize(nType, cx, cy);
    // Sizes also arrive while the frame is being created; RecalcTabLayout returns as long as the
    // strip or the active view is absent.
    RecalcTabLayout();
}

void ATabFrm::ActivateFrame(int nCmdShow)
{
    AChildFrm::ActivateFrame(nCmdShow);
    RecalcTabLayout();
}

// ---- The strip's menu --------------------------------------------------------------------------------

void ATabFrm::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (pWnd == nullptr || m_wndTabs.GetSafeHwnd() == nullptr ||
        pWnd->GetSafeHwnd() != m_wndTabs.GetSafeHwnd())
    {
        AChildFrm::OnContextMenu(pWnd, point);
        return;
    }
    TrackTabPopupMenu(kTabStripMenu, this);
}

void ATabFrm::restyleTabStrip(DWORD dwRemove, DWORD dwAdd)
{
    if (m_wndTabs.GetSafeHwnd() == nullptr)
        return;
    m_wndTabs.ModifyStyle(dwRemove, dwAdd);
    // Read again after the change, so that the context records the style the strip now has.
    const DWORD dwStyle = m_wndTabs.GetStyle();
    if (m_pContext != nullptr)
    {
        // Leaving the buttons turns a stored 0 into 1, while another non-zero value is kept. A
        // strip later created from the same context starts with this style.
        if (dwStyle & TCS_BUTTONS)
            m_pContext->nTabStyle = 0;
        else if (m_pContext->nTabStyle == 0)
            m_pContext->nTabStyle = 1;
        m_pContext->nTabPosition = (dwStyle & TCS_BOTTOM) ? 1 : 0;
    }
    m_wndTabs.Invalidate();
    RecalcTabLayout();
}

void ATabFrm::OnTabButtons()
{
    // Flat buttons are buttons: leaving the buttons leaves them too.
    if (m_wndTabs.GetStyle() & TCS_BUTTONS)
        restyleTabStrip(TCS_BUTTONS | TCS_FLATBUTTONS, 0);
    else
        restyleTabStrip(0, TCS_BUTTONS);
}

void ATabFrm::OnTabDown()
{
    if (m_wndTabs.GetStyle() & TCS_BOTTOM)
        restyleTabStrip(TCS_BOTTOM, 0);
    else
        restyleTabStrip(0, TCS_BOTTOM);
}

void ATabFrm::OnTabFlat()
{
    // Flat buttons show only together with TCS_BUTTONS, so switching on adds both; switching off
    // removes just the flat look and leaves ordinary buttons.
    if (m_wndTabs.GetStyle() & TCS_FLATBUTTONS)
        restyleTabStrip(TCS_FLATBUTTONS, 0);
    else
        restyleTabStrip(0, TCS_BUTTONS | TCS_FLATBUTTONS);
}

void ATabFrm::OnUpdateTabStripCommand(CCmdUI* pCmdUI)
{
    const DWORD dwStyle = m_wndTabs.GetSafeHwnd() != nullptr ? m_wndTabs.GetStyle() : 0;
    pCmdUI->Enable(m_wndTabs.GetSafeHwnd() != nullptr);
    // One handler serves the three commands, and the last branch stands for kIdTabFlat. Without a
    // strip the style is 0, so the item is disabled and unchecked.
    const DWORD dwFlag = pCmdUI->m_nID == kIdTabButtons ? TCS_BUTTONS
                         : pCmdUI->m_nID == kIdTabDown  ? TCS_BOTTOM
                                                        : TCS_FLATBUTTONS;
    pCmdUI->SetCheck((dwStyle & dwFlag) != 0 ? 1 : 0);
}

// ---- Notifications ----------------------------------------------------------------------------------

void ATabFrm::TrackTabPopupMenu(UINT nMenuId, CWnd* pOwner)
{
    CMenu menu;
    if (!menu.LoadMenu(nMenuId))
        return;
    // The popup belongs to the loaded menu, which must live until TrackPopupMenu returns; the
    // local object destroys both at the end of the method.
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    // The owner receives the chosen command: the main window for a tab's menu, this frame for the
    // strip's own menu, whose handlers are in the message map above.
    if (pOwner == nullptr)
        pOwner = AfxGetMainWnd();
    POINT pt = {};
    ::GetCursorPos(&pt);
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, pOwner);
}

BOOL ATabFrm::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr == nullptr)
        return AChildFrm::OnNotify(wParam, lParam, pResult);
    const bool bFromStrip = m_wndTabs.GetSafeHwnd() != nullptr && pHdr->hwndFrom == m_wndTabs.GetSafeHwnd();
    if (pHdr->code == NM_RCLICK && bFromStrip)
    {
        const DWORD dwPos = ::GetMessagePos();
        TCHITTESTINFO hit = {};
        // The casts keep the sign of screen coordinates left of or above the primary monitor: a
        // low word of 65526 becomes -10.
        hit.pt.x = static_cast<short>(LOWORD(dwPos));
        hit.pt.y = static_cast<short>(HIWORD(dwPos));
        m_wndTabs.ScreenToClient(&hit.pt);
        const int nTab = m_wndTabs.HitTest(&hit);
        // A click beside the tabs goes on to the base, so that a context-menu message can follow
        // and OnContextMenu can show the strip's menu.
        if (nTab < 0)
            return AChildFrm::OnNotify(wParam, lParam, pResult);
        UINT nMenuId = 0;
        // FALSE, the default of GetTabPopupMenu, shows no menu, but the click still counts as
        // handled.
        if (GetTabPopupMenu(nTab, m_wndTabs.GetCurSel(), &nMenuId))
            TrackTabPopupMenu(nMenuId, nullptr);
        // Swallowed: no context menu of the strip follows a click on a tab.
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    if (pHdr->code == TTN_NEEDTEXTA && pHdr->idFrom != static_cast<UINT_PTR>(-1))
    {
        CString strTip;
        // For the strip's tips idFrom is the tab index. An id outside the stored tips fails by
        // default and goes to the base, which can answer for other controls.
        if (!GetTabToolTip(static_cast<int>(pHdr->idFrom), strTip))
            return AChildFrm::OnNotify(wParam, lParam, pResult);
        auto* pInfo = reinterpret_cast<NMTTDISPINFO*>(lParam);
        // The strict comparison leaves room for the terminating zero: a tip of kTabTextSize - 1
        // characters is copied with it, while one character more takes the other branch.
        if (strTip.GetLength() < kTabTextSize)
        {
            std::memcpy(pInfo->szText, strTip.GetString(), static_cast<size_t>(strTip.GetLength()) + 1);
            pInfo->lpszText = pInfo->szText;
        }
        else
        {
            // Too long for the notification's own buffer: handed over whole through the frame's.
            m_strLongTip = strTip;
            // The tooltip reads the pointer after this method has returned, so it must point into
            // the member; the local strTip would be gone by then.
            pInfo->lpszText = const_cast<LPSTR>(m_strLongTip.GetString());
        }
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    if (pHdr->code == TCN_SELCHANGE && pHdr->idFrom == kTabStripId)
    {
        // When this notification arrives the strip has already moved its selection, so GetCurSel
        // gives the new tab.
        OnTabSelected(m_wndTabs.GetCurSel());
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return AChildFrm::OnNotify(wParam, lParam, pResult);
}
