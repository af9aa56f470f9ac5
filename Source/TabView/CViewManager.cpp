// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: the window-tab bar with one tab per open MDI window.
#include "TabView/CViewManager.h"

#include "AMenu/AMenu.h"
#include "Services/AMainFrameServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "TabView/CWindowManager.h"
#include "Windows/ViewContainer.h"

#include "core/AfxRes.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CDockBar.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/CommCtrl.h"
#include "ui/WinToolTip.h"
#include "ui/CView.h"
#include "ui/SystemMetrics.h"

#include <algorithm>
#include <cstring>

// Keeps the window pointers, their stored titles and the tabs in step: entry i belongs to tab i,
// and the tab's lParam repeats the window pointer. Entries come and go through calls from outside,
// while titles and the selected tab are pulled in by the idle update, which writes only what
// differs from the stored state. The dock side is read from the parent window's control id;
// layout, sizing and position changes all run that check, which flips the tab control and lays it
// out again. The bar has to be created before windows are added, since an entry added earlier gets
// no tab.
IMPLEMENT_DYNAMIC(CViewManager, CControlBar)

BEGIN_MESSAGE_MAP(CViewManager, CControlBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_RBUTTONDOWN()
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

namespace
{
// In pixels, the tab control's height and its distance from the top edge while the tabs lie on
// top. The last value is the length of szText in NMTTDISPINFO, terminating zero included.
const int kTabHeight = 26;
const int kTabTop = 3;
const int kTipBuffer = 80;

CString LoadText(UINT nId, LPCTSTR lpszDefault)
{
    CString str;
    if (!str.LoadString(nId))
        str = lpszDefault;
    return str;
}
} // namespace

CViewManager::CViewManager() = default;

CViewManager::~CViewManager() = default;

// The steps build on each other: styles and docking need the window, and the permitted sides must
// be enabled before the bar is docked. The frame is kept because showing, hiding and the idle
// update go through it later.
BOOL CViewManager::CreateBar(CMDIFrameWnd* pFrame, UINT nID)
{
    SOFT_ASSERT(pFrame, return FALSE);
    m_pFrame = pFrame;
    CString strTitle;
    if (!strTitle.LoadString(465))
        strTitle = "Open File Tabs Bar";
    if (!Create(strTitle, pFrame, CSize(200, 32), nID, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_BOTTOM))
    {
        TRACE("Failed to create Tab bar\n");
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY |
                CBRS_SIZE_DYNAMIC);
    EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    pFrame->DockControlBar(this);
    return TRUE;
}

BOOL CViewManager::Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle)
{
    SOFT_ASSERT(pParentWnd, return FALSE);
    // The style word mixes two kinds of flags. From CreateBar's value, CBRS_TOP and
    // CBRS_BORDER_BOTTOM go into the bar style here, while WS_CHILD and WS_VISIBLE are left for
    // the window below.
    m_dwStyle = dwStyle & CBRS_ALL;
    m_sizeDefault = m_sizeCurrent = sizeDefault;
    // The CCS_ flags are added after the CBRS_ bits are masked out; they share the low bits with
    // them and would be cleared if they were set earlier.
    const DWORD dwWndStyle =
        (dwStyle & ~CBRS_ALL) | WS_CLIPCHILDREN | CCS_NOMOVEY | CCS_NORESIZE | CCS_NOPARENTALIGN;
    const CString strClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                                 reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
    if (!CWnd::CreateEx(0, strClass, lpszTitle, dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    SetBarStyleHelper(m_dwStyle);
    return TRUE;
}

// Returning -1 makes the window creation fail, and with it Create and CreateBar. The image list is
// made before the tab control that refers to it and stays empty until AddView puts in the first
// picture.
int CViewManager::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 5, 5);
    if (!m_tabCtrl.Create(WS_CHILD | WS_VISIBLE | TCS_FOCUSNEVER | TCS_TOOLTIPS | TCS_FORCELABELLEFT |
                              TCS_MULTISELECT,
                          CRect(0, 0, 0, 0), this, kIdTabCtrl))
        return -1;
    m_tabCtrl.SetExtendedStyle(TCS_EX_FLATSEPARATORS);
    m_tabCtrl.SetImageList(&m_images);
    return 0;
}

void CViewManager::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    FollowDockSide();
    if (m_tabCtrl.GetSafeHwnd())
    {
        // With a frame width of 4 and the inset of 10, a bar 800 wide places the tabs at x = 14
        // with width 800 - 20 - 10 = 770. A bar 20 wide would give -10, which is raised to 0
        // below.
        const int x = GetSystemMetrics(SM_CXFRAME) + m_nLeftInset;
        const int nWidth = cx - 5 * GetSystemMetrics(SM_CXFRAME) - m_nLeftInset;
        const int y = (m_tabCtrl.GetStyle() & TCS_BOTTOM) ? 0 : kTabTop;
        m_tabCtrl.SetWindowPos(&wndTop, x, y, std::max(nWidth, 0), kTabHeight, SWP_SHOWWINDOW);
    }
    m_sizeCurrent = CSize(cx, cy);
}

CSize CViewManager::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // When stretched, the bar asks for practically unlimited length along the dock side and keeps
    // its default size only across it.
    if (bStretch)
        return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
    CRect rectFrame;
    if (CWnd* pParent = GetParentFrame())
        pParent->GetWindowRect(&rectFrame);
    // Shrinking an empty rectangle by the borders gives a negative height, so subtracting that
    // height below adds the borders to the text height.
    CRect rectInside(0, 0, 0, 0);
    CalcInsideRect(rectInside, bHorz);
    // The tabs need their own height whatever the font says.
    const int nText = BarTextExtent("Ag").cy + 5 * GetSystemMetrics(SM_CYBORDER) - rectInside.Height();
    // The lower limit is 3 + 26 + 2 = 31 pixels, so a small font that needs only 23 still yields
    // 31.
    return CSize(rectFrame.Width(), std::max(nText, kTabTop + kTabHeight + 2));
}

CSize CViewManager::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    (void)nLength;
    // The dock bars lay their bars out through here: a bar moved to another dock bar keeps its
    // place (0, 0) inside it and may see no position change.
    FollowDockSide();
    if (dwMode & LM_HORZDOCK)
        return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
    // Outside a horizontal dock the last size seen by OnSize is kept, but only once it is wider
    // than the default; until then the default applies.
    return m_sizeCurrent.cx > m_sizeDefault.cx ? m_sizeCurrent : m_sizeDefault;
}

// The entry is stored even when there is no tab control yet. The bar is not shown from here; that
// is left to ShowIfEnabled.
void CViewManager::AddView(LPCTSTR lpszTitle, CWnd* pView)
{
    SOFT_ASSERT(pView, return );
    m_views.push_back(pView);
    const CString strTitle(lpszTitle ? lpszTitle : "");
    m_titles.Add(strTitle);
    if (!m_tabCtrl.GetSafeHwnd())
        return;
    // Image 0, the picture a tab without an icon of its own shows, comes with the first tab: the
    // desktop's icon theme it is looked up in is read only then, not on every start.
    if (m_images.GetImageCount() == 0)
        m_images.Add(::LoadIcon(nullptr, IDI_APPLICATION));
    // Inserting at the end gives the tab the same index as the new entry, which ReplaceView relies
    // on. The window pointer in lParam is what FindTab searches for.
    m_tabCtrl.InsertItem(TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, m_tabCtrl.GetItemCount(),
                         CWindowTabCtrl::LabelOf(strTitle), 0, reinterpret_cast<LPARAM>(pView));
}

// The window is only compared by pointer and never called, so its entry can be removed while the
// window is being destroyed. An unknown window changes nothing.
void CViewManager::RemoveView(CWnd* pView, BOOL bFlag)
{
    (void)bFlag;
    if (m_views.empty())
        return;
    const int nTab = FindTab(pView);
    if (nTab >= 0)
        m_tabCtrl.DeleteItem(nTab);
    const int nIndex = FindView(pView);
    if (nIndex < 0)
        return;
    // Window and title go together, so later entries move down by one in both, as the tabs did
    // when the tab was deleted.
    m_views.erase(m_views.begin() + nIndex);
    m_titles.RemoveAt(nIndex);
    // The cast gives null for a missing frame as well as for one without these services, so this
    // single check covers both.
    AMainFrameServices* pMain = dynamic_cast<AMainFrameServices*>(m_pFrame);
    if (m_views.empty() && pMain && pMain->AreWindowTabsOn() && GetSafeHwnd())
        m_pFrame->ShowControlBar(this, FALSE, FALSE);
}

// The result is TRUE also when the old window has no entry. The entry itself is changed before the
// tab is touched, so it points at the new window even when FALSE is returned.
BOOL CViewManager::ReplaceView(CWnd* pOldView, CWnd* pNewView)
{
    for (size_t i = 0; i < m_views.size(); ++i)
    {
        if (m_views[i] != pOldView)
            continue;
        m_views[i] = pNewView;
        if (!m_tabCtrl.GetSafeHwnd())
            return FALSE;
        // The tab is read first and written back with only lParam changed, which preserves its
        // text and picture.
        char szText[260] = "";
        TCITEM item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
        item.pszText = szText;
        item.cchTextMax = sizeof szText - 1;
        if (!m_tabCtrl.GetItem(int(i), &item))
            return FALSE;
        item.lParam = reinterpret_cast<LPARAM>(pNewView);
        if (!m_tabCtrl.SetItem(int(i), &item))
            return FALSE;
    }
    return TRUE;
}

void CViewManager::RenameView(LPCTSTR lpszTitle, CWnd* pView)
{
    if (m_views.empty() || pView == nullptr || pView->GetSafeHwnd() == nullptr)
        return;
    const CString strTitle(lpszTitle ? lpszTitle : "");
    // This must be the same string id and default text as in CurrentTitleOf, odd spelling
    // included. If only one were changed, windows without a view context would have their tab
    // titles overwritten by the placeholder.
    if (strTitle == LoadText(5054, "emtpy document"))
        return;
    // Open windows name their child frame; the tabs are kept under the frame's first pane.
    int nIndex = FindView(pView);
    for (int i = 0; nIndex < 0 && i < int(m_views.size()); ++i)
        if (ChildFrameOf(m_views[size_t(i)]) == pView)
            nIndex = i;
    if (nIndex < 0)
        return;
    // The tab is searched by the entry's own window, because pView may be the child frame, which
    // no tab carries when the entry is kept under its pane.
    const int nTab = FindTab(m_views[size_t(nIndex)]);
    if (nTab >= 0)
    {
        const CString strLabel = CWindowTabCtrl::LabelOf(strTitle);
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(strLabel));
        m_tabCtrl.SetItem(nTab, &item);
        m_tabCtrl.Invalidate();
    }
    // The full title is stored, not the label made for the tab, because the idle update compares
    // against the full title.
    m_titles.SetAt(nIndex, strTitle);
}

CWnd* CViewManager::GetView(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetViewCount() ? m_views[size_t(nIndex)] : nullptr;
}

CString CViewManager::GetViewTitle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetViewCount() ? m_titles[nIndex] : CString();
}

// Counterpart of the hiding in RemoveView: the bar appears only if the window tabs are switched on
// and its window exists.
void CViewManager::ShowIfEnabled()
{
    AMainFrameServices* pMain = dynamic_cast<AMainFrameServices*>(m_pFrame);
    if (pMain && pMain->AreWindowTabsOn() && GetSafeHwnd())
        m_pFrame->ShowControlBar(this, TRUE, FALSE);
}

// Without an active child nothing is touched. With a child that has no active view the tab control
// is hidden and the update ends, so titles and selection wait until a view is active again.
void CViewManager::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CMDIChildWnd* pChild = m_pFrame ? m_pFrame->MDIGetActive() : nullptr;
    if (pChild == nullptr)
        return;
    CWnd* pActiveView = pChild->GetActiveView();
    if (m_tabCtrl.GetSafeHwnd())
    {
        if (pActiveView == nullptr)
        {
            m_tabCtrl.ShowWindow(SW_HIDE);
            return;
        }
        if (!m_tabCtrl.IsWindowVisible())
            m_tabCtrl.ShowWindow(SW_SHOW);
    }
    CWnd* pPane = pChild->GetDlgItem(AFX_IDW_PANE_FIRST);
    int nSelected = -1;
    int nPaneIndex = -1;
    // One pass renames changed tabs and looks for the selection. The active view's own entry wins;
    // otherwise the first entry that is the child's first pane or the child itself is taken. If
    // the second pane of a split window is active, for example, the tab kept under the first pane
    // is selected.
    for (int i = 0; i < GetViewCount(); ++i)
    {
        CWnd* pView = m_views[size_t(i)];
        const CString strTitle = CurrentTitleOf(pView);
        if (strTitle != m_titles[i])
            RenameView(strTitle, pView);
        if (pView == pActiveView && pActiveView != nullptr)
            nSelected = i;
        if (nPaneIndex < 0 && (pView == pPane || pView == pChild))
            nPaneIndex = i;
    }
    if (nSelected < 0)
        nSelected = nPaneIndex;
    // Setting the selection only on a change keeps the tabs from being redrawn at every idle pass.
    // -1 means that no entry matched.
    if (m_tabCtrl.GetSafeHwnd() && m_tabCtrl.GetCurSel() != nSelected)
        m_tabCtrl.SetCurSel(nSelected);
    UpdateChildControls(pTarget, bDisableIfNoHndler);
}

int CViewManager::FindView(const CWnd* pView) const
{
    const auto it = std::find(m_views.begin(), m_views.end(), pView);
    return it == m_views.end() ? -1 : int(it - m_views.begin());
}

int CViewManager::FindTab(const CWnd* pView) const
{
    if (!m_tabCtrl.GetSafeHwnd())
        return -1;
    for (int i = 0; i < m_tabCtrl.GetItemCount(); ++i)
    {
        TCITEM item{};
        item.mask = TCIF_PARAM;
        if (m_tabCtrl.GetItem(i, &item) && reinterpret_cast<const CWnd*>(item.lParam) == pView)
            return i;
    }
    return -1;
}

CWnd* CViewManager::ChildFrameOf(CWnd* pView)
{
    if (pView == nullptr)
        return nullptr;
    if (dynamic_cast<CMDIChildWnd*>(pView))
        return pView;
    return pView->GetParentFrame();
}

CString CViewManager::CurrentTitleOf(CWnd* pView)
{
    // The view context's title; a window without one proposes "emtpy document", which RenameView
    // ignores, so its tab keeps what it has.
    if (ViewContainer* pContainer = ViewContainer::Find(pView))
        return pContainer->GetDisplayName();
    return LoadText(5054, "emtpy document");
}

void CViewManager::FollowDockSide()
{
    CWnd* pParent = GetParent();
    const UINT nId = pParent ? UINT(pParent->GetDlgCtrlID()) : 0;
    // Returning before the id is stored matters while the tab control is missing: the dock side is
    // then still seen as new on a later call.
    if (nId == m_nDockBarId || !m_tabCtrl.GetSafeHwnd())
        return;
    // Stored before OnSize is called below. OnSize comes back into this method, finds the id
    // unchanged and returns; otherwise the two would call each other without end.
    m_nDockBarId = nId;
    // At a left or right dock bar the tabs keep the side they had. A parent that is not the bottom
    // dock bar, such as a floating frame, gets tabs on top.
    if (nId == AFX_IDW_DOCKBAR_LEFT || nId == AFX_IDW_DOCKBAR_RIGHT)
        return;
    if (nId == AFX_IDW_DOCKBAR_BOTTOM)
        m_tabCtrl.ModifyStyle(0, TCS_BOTTOM);
    else
        m_tabCtrl.ModifyStyle(TCS_BOTTOM, 0);
    // The vertical offset depends on the style just changed, so the layout is run again with the
    // present size. A bar without width is laid out by its first real OnSize.
    CRect rect;
    GetClientRect(&rect);
    if (rect.Width() > 0)
        OnSize(SIZE_RESTORED, rect.Width(), rect.Height());
}

void CViewManager::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // Makes Windows recalculate the non-client area even if the size stays the same.
    lpwndpos->flags |= SWP_FRAMECHANGED;
    CControlBar::OnWindowPosChanging(lpwndpos);
    FollowDockSide();
}

void CViewManager::DoPaint(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    pDC->FillSolidRect(&rectClient, ::GetSysColor(COLOR_BTNFACE));
    CControlBar::DoPaint(pDC);
    // The gripper: docked bars only; a floating frame carries its own caption.
    if (!IsFloating() && m_pDockContext != nullptr)
    {
        // Moves the window's rectangle to the origin, so the gripper is drawn in the bar's own
        // coordinates, 4 pixels in from each edge.
        CRect rect;
        GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.OffsetRect(-rect.left, -rect.top);
        rect.DeflateRect(4, 4);
        const COLORREF crLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
        const COLORREF crDark = ::GetSysColor(COLOR_BTNSHADOW);
        // On a horizontal bar the two strips cover x = 4 to 7 and 7 to 10, which the inset of 10
        // in OnSize keeps free of tabs.
        for (int i = 0; i < 2; ++i)
        {
            CRect rectStrip;
            if (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM))
                rectStrip.SetRect(rect.left + 3 * i, rect.top, rect.left + 3 * i + 3, rect.bottom);
            else
                rectStrip.SetRect(rect.left, rect.top + 3 * i, rect.right, rect.top + 3 * i + 3);
            pDC->Draw3dRect(&rectStrip, crLight, crDark);
        }
    }
}

void CViewManager::OnRButtonDown(UINT nFlags, CPoint point)
{
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(CWindowManager::kIdFileTabs);
    menu.AppendCommand(32842); // full screen
    menu.AppendMenu(MF_SEPARATOR);
    for (UINT nId : {CWindowManager::kIdCloseAll, CWindowManager::kIdDestroyAll, CWindowManager::kIdSaveAll})
        menu.AppendCommand(nId);
    menu.AppendMenu(MF_SEPARATOR);
    for (UINT nId :
         {ID_WINDOW_NEW, ID_WINDOW_ARRANGE, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT})
        menu.AppendCommand(nId);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(CWindowManager::kIdNextWindow);
    menu.AppendCommand(CWindowManager::kIdPreviousWindow);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(CWindowManager::kIdWindowList);
    // The menu needs screen coordinates, while the base handler at the end still gets the client
    // point. The chosen command goes to the main window, not to this bar.
    CPoint screen(point);
    ClientToScreen(&screen);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, AfxGetMainWnd());
    menu.DestroyMenu();
    CControlBar::OnRButtonDown(nFlags, point);
}

CString CViewManager::GetTabToolTip(int nTab) const
{
    CWnd* pWnd = m_tabCtrl.GetSafeHwnd() ? m_tabCtrl.GetTabWindow(nTab) : nullptr;
    if (pWnd == nullptr)
        return CString();
    CString strTitle = AUtilBase().GetWindowTitle(pWnd);
    if (strTitle.IsEmpty())
        strTitle = LoadText(464, "A new unsaved file");
    return strTitle;
}

BOOL CViewManager::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr == nullptr || pHdr->code != TTN_NEEDTEXTA)
        return CControlBar::OnNotify(wParam, lParam, pResult);
    auto* pInfo = reinterpret_cast<NMTTDISPINFO*>(lParam);
    if (pResult != nullptr)
        *pResult = 0;
    // Here idFrom is a window handle, not an index. A child window with a control id of its own
    // gets an empty text, so no tip appears for it.
    if ((pInfo->uFlags & TTF_IDISHWND) && ::GetDlgCtrlID(reinterpret_cast<HWND>(pHdr->idFrom)) != 0)
    {
        pInfo->szText[0] = '\0';
        pInfo->lpszText = pInfo->szText;
        return TRUE;
    }
    // The position belongs to the last message and is in screen coordinates. The casts to short
    // keep the sign on a monitor left of or above the primary one: 0xFFF6 becomes -10, not 65526.
    const DWORD dwPos = ::GetMessagePos();
    TCHITTESTINFO hit{};
    hit.pt.x = static_cast<short>(LOWORD(dwPos));
    hit.pt.y = static_cast<short>(HIWORD(dwPos));
    m_tabCtrl.ScreenToClient(&hit.pt);
    int nTab = m_tabCtrl.HitTest(&hit);
    if (nTab < 0 && pHdr->hwndFrom != nullptr && int(pHdr->idFrom) < m_tabCtrl.GetItemCount())
        nTab = int(pHdr->idFrom); // the tab control's own tool of that tab
    if (nTab < 0)
        return FALSE;
    const CString strTip = GetTabToolTip(nTab);
    // Strictly less, because the terminating zero is copied too: 79 characters fill the buffer
    // exactly.
    if (strTip.GetLength() < kTipBuffer)
    {
        std::memcpy(pInfo->szText, strTip.GetString(), size_t(strTip.GetLength()) + 1);
        pInfo->lpszText = pInfo->szText;
    }
    else
    {
        // Too long for the notification's own buffer: handed over whole through the bar's.
        m_strLongTip = strTip;
        // The pointer is used after this method returns, so it must refer to the member; the local
        // string is gone by then. It holds until the next long tip.
        pInfo->lpszText = const_cast<LPSTR>(m_strLongTip.GetString());
    }
    return TRUE;
}
