// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: CTabCtrlSSL, the tab control with dialog pages (see CTabCtrlSSL.h).
#include "Dialogs/Controls/CTabCtrlSSL.h"

#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/CResourceScript.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

namespace
{
// Command routing code passed on to the parent's routing.
constexpr int kParentRoutedCode = -2;
constexpr DWORD kFrameStyles = 0x840080; // WS_BORDER | WS_THICKFRAME | DS_MODALFRAME
} // namespace

IMPLEMENT_DYNAMIC(CTabCtrlSSL, CTabCtrl)

BEGIN_MESSAGE_MAP(CTabCtrlSSL, CTabCtrl)
ON_NOTIFY_REFLECT_EX(TCN_SELCHANGING, OnSelChanging)
ON_NOTIFY_REFLECT_EX(TCN_SELCHANGE, OnSelChange)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CTabCtrlSSL::CTabCtrlSSL() = default;

CTabCtrlSSL::~CTabCtrlSSL()
{
    // A control destroyed with its parent has cleaned up in OnDestroy; owned pages of a control
    // that never had a window go here.
    for (PageEntry& entry : m_pages)
    {
        if (entry.bOwned)
            delete entry.pPage;
    }
}

BOOL CTabCtrlSSL::IsChildTemplateStyle(DWORD dwStyle)
{
    return (dwStyle & WS_CHILD) && !(dwStyle & WS_VISIBLE) && !(dwStyle & kFrameStyles) &&
           (dwStyle & WS_CAPTION) != WS_CAPTION;
}

int CTabCtrlSSL::AddPage(LPCTSTR lpszTitle, int nPageId, CTabPageSSL* pPage)
{
    return addPage(lpszTitle, nPageId, pPage, FALSE);
}

int CTabCtrlSSL::AddPage(LPCTSTR lpszTitle, int nPageId, LPCTSTR lpszTemplateName)
{
    CResourceScript::Dialog dialogTemplate;
    if (!AfxFindDialogResource(lpszTemplateName, dialogTemplate) ||
        !IsChildTemplateStyle(dialogTemplate.dwStyle))
        return -1;
    auto* page = new CTabPageSSL;
    if (!page->Create(lpszTemplateName, this))
    {
        if (page->GetSafeHwnd())
            page->DestroyWindow();
        delete page;
        return -1;
    }
    const int index = addPage(lpszTitle, nPageId, page, TRUE);
    if (index < 0)
    {
        page->DestroyWindow();
        delete page;
    }
    return index;
}

int CTabCtrlSSL::AddPage(LPCTSTR lpszTitle, int nPageId, UINT nTemplateId)
{
    return AddPage(lpszTitle, nPageId, MAKEINTRESOURCE(nTemplateId));
}

int CTabCtrlSSL::addPage(LPCTSTR lpszTitle, int nPageId, CTabPageSSL* pPage, BOOL bOwned)
{
    const int index = GetItemCount();
    TCITEM item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<LPTSTR>(lpszTitle ? lpszTitle : "");
    item.iImage = -1;
    if (m_nIconsLoaded > 0)
    {
        if (index == 0)
            SetImageList(&m_imageList);
        item.iImage = index;
    }
    if (InsertItem(index, &item) < 0)
        return -1;
    if (!pPage)
    {
        DeleteItem(index);
        return -1;
    }
    m_pages.push_back(PageEntry{pPage, bOwned});
    m_ids.push_back(nPageId);
    pPage->SetParent(this);

    CRect client;
    GetClientRect(&client);
    if (client.Width() > 0 && client.Height() > 0)
        resizePage(index, client.Width(), client.Height());

    if (PageAdded(index, nPageId))
    {
        CWnd* first = pPage->GetTopWindow();
        m_focus.push_back(first ? first->GetSafeHwnd() : nullptr);
    }
    else
        m_focus.push_back(::GetFocus());

    if (index == 0)
    {
        if (GetCurSel() != 0)
            SetCurSel(0);
        pPage->ShowWindow(SW_SHOW);
    }
    return index;
}

BOOL CTabCtrlSSL::RemovePage(int nIndex)
{
    const int count = GetItemCount();
    if (nIndex >= count || nIndex < 0)
        return FALSE;
    PageRemoving(nIndex, m_ids[static_cast<size_t>(nIndex)]);

    CWnd* activated = nullptr;
    if (count > 1 && nIndex == GetCurSel())
    {
        const int next = nIndex + 1 < count ? nIndex + 1 : count - 2;
        ShowPage(next);
        activated = m_pages[static_cast<size_t>(next)].pPage;
    }
    else if (GetCurSel() >= 0 && GetCurSel() != nIndex)
        activated = m_pages[static_cast<size_t>(GetCurSel())].pPage;
    DeleteItem(nIndex);

    const PageEntry entry = m_pages[static_cast<size_t>(nIndex)];
    m_pages.erase(m_pages.begin() + nIndex);
    m_focus.erase(m_focus.begin() + nIndex);
    m_ids.erase(m_ids.begin() + nIndex);
    if (entry.pPage)
    {
        if (entry.pPage->GetSafeHwnd())
            entry.pPage->DestroyWindow();
        if (entry.bOwned)
            delete entry.pPage;
    }
    // The tab that stays current keeps its selection whatever the control did with it.
    for (size_t i = 0; activated && i < m_pages.size(); ++i)
    {
        if (m_pages[i].pPage == activated && GetCurSel() != static_cast<int>(i))
            SetCurSel(static_cast<int>(i));
    }
    Invalidate();
    return TRUE;
}

BOOL CTabCtrlSSL::GetPageTitle(int nIndex, CString& strTitle) const
{
    if (nIndex >= GetItemCount() || nIndex < 0)
        return FALSE;
    TCHAR buffer[1024] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = 1024;
    if (!GetItem(nIndex, &item))
        return FALSE;
    strTitle = buffer;
    return TRUE;
}

BOOL CTabCtrlSSL::SetPageTitle(int nIndex, LPCTSTR lpszTitle)
{
    if (nIndex >= GetItemCount() || nIndex < 0)
        return FALSE;
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPTSTR>(lpszTitle ? lpszTitle : "");
    if (!SetItem(nIndex, &item))
        return FALSE;
    Invalidate();
    return TRUE;
}

int CTabCtrlSSL::GetPageId(int nIndex) const
{
    if (nIndex >= GetItemCount() || nIndex < 0)
        return -1;
    return m_ids[static_cast<size_t>(nIndex)];
}

int CTabCtrlSSL::SetPageId(int nIndex, int nPageId)
{
    if (nIndex >= GetItemCount() || nIndex < 0)
        return -1;
    const int old = m_ids[static_cast<size_t>(nIndex)];
    m_ids[static_cast<size_t>(nIndex)] = nPageId;
    return old;
}

CWnd* CTabCtrlSSL::GetPage(int nIndex) const
{
    if (nIndex >= GetItemCount() || nIndex < 0)
        return nullptr;
    return m_pages[static_cast<size_t>(nIndex)].pPage;
}

int CTabCtrlSSL::FindPageId(int nPageId) const
{
    for (size_t i = 0; i < m_ids.size() && static_cast<int>(i) < GetItemCount(); ++i)
    {
        if (m_ids[i] == nPageId)
            return static_cast<int>(i);
    }
    return -1;
}

HWND CTabCtrlSSL::GetFocusWindow(int nIndex) const
{
    if (nIndex >= GetItemCount() || nIndex < 0)
        return nullptr;
    return m_focus[static_cast<size_t>(nIndex)];
}

void CTabCtrlSSL::rememberFocus(int nIndex)
{
    CWnd* page = m_pages[static_cast<size_t>(nIndex)].pPage;
    const HWND focus = ::GetFocus();
    // Only a window of the page itself is worth coming back to.
    if (page && focus && (focus == page->GetSafeHwnd() || ::IsChild(page->GetSafeHwnd(), focus)))
        m_focus[static_cast<size_t>(nIndex)] = focus;
}

void CTabCtrlSSL::restoreFocus(int nIndex)
{
    const HWND focus = m_focus[static_cast<size_t>(nIndex)];
    if (focus && ::IsWindow(focus))
        ::SetFocus(focus);
}

BOOL CTabCtrlSSL::ShowPage(int nIndex)
{
    const int count = GetItemCount();
    if (nIndex >= count || nIndex < 0)
        return FALSE;
    const int current = GetCurSel();
    if (nIndex == current)
        return TRUE;
    if (current >= 0 && current < count && m_pages[static_cast<size_t>(current)].pPage)
    {
        rememberFocus(current);
        m_pages[static_cast<size_t>(current)].pPage->ShowWindow(SW_HIDE);
    }
    SetCurSel(nIndex);
    if (CWnd* page = m_pages[static_cast<size_t>(nIndex)].pPage)
    {
        CRect client;
        GetClientRect(&client);
        resizePage(nIndex, client.Width(), client.Height());
        page->ShowWindow(SW_SHOW);
        restoreFocus(nIndex);
    }
    return TRUE;
}

void CTabCtrlSSL::AddTabIcon(UINT nIconId)
{
    if (m_nIconsLoaded == 0)
        m_imageList.Create(16, 16, ILC_COLORDDB | ILC_MASK, 10, 10);
    m_imageList.Add(::AfxLoadIcon(nIconId));
    ++m_nIconsLoaded;
}

void CTabCtrlSSL::resizePage(int nIndex, int cx, int cy)
{
    CWnd* page = m_pages[static_cast<size_t>(nIndex)].pPage;
    if (!page || !page->GetSafeHwnd())
        return;
    CRect item;
    GetItemRect(nIndex, &item);
    const int rows = std::max(GetRowCount(), 1);
    const DWORD style = GetStyle();
    int x = 0, y = 0, width = 0, height = 0;
    if (style & TCS_VERTICAL)
    {
        const int strip = item.Width() * rows;
        x = (style & TCS_RIGHT) ? 4 : strip + 4;
        y = 4;
        width = cx - strip - 8;
        height = cy - 8;
    }
    else
    {
        const int strip = item.Height() * rows;
        x = 4;
        y = (style & TCS_BOTTOM) ? 4 : strip + 4;
        width = cx - 8;
        height = cy - strip - 8;
    }
    page->SetWindowPos(nullptr, x, y, std::max(width, 0), std::max(height, 0), SWP_NOZORDER);
}

BOOL CTabCtrlSSL::PageAdded(int, int)
{
    return TRUE;
}

void CTabCtrlSSL::PageShown(int, int) {}
void CTabCtrlSSL::PageLeaving(int, int) {}
void CTabCtrlSSL::PageRemoving(int, int) {}

BOOL CTabCtrlSSL::OnSelChanging(NMHDR*, LRESULT* pResult)
{
    const int current = GetCurSel();
    if (current >= 0 && current < static_cast<int>(m_pages.size()))
    {
        PageLeaving(current, m_ids[static_cast<size_t>(current)]);
        if (CWnd* page = m_pages[static_cast<size_t>(current)].pPage)
        {
            rememberFocus(current);
            page->ShowWindow(SW_HIDE);
        }
    }
    *pResult = 0;
    return FALSE;
}

BOOL CTabCtrlSSL::OnSelChange(NMHDR*, LRESULT* pResult)
{
    const int current = GetCurSel();
    if (current >= 0 && current < static_cast<int>(m_pages.size()))
    {
        if (CWnd* page = m_pages[static_cast<size_t>(current)].pPage)
        {
            restoreFocus(current);
            CRect client;
            GetClientRect(&client);
            resizePage(current, client.Width(), client.Height());
            page->ShowWindow(SW_SHOW);
        }
        PageShown(current, m_ids[static_cast<size_t>(current)]);
    }
    *pResult = 0;
    return FALSE;
}

void CTabCtrlSSL::OnSetFocus(CWnd* pOldWnd)
{
    CTabCtrl::OnSetFocus(pOldWnd);
    const int current = GetCurSel();
    if (current >= 0 && current < static_cast<int>(m_focus.size()))
        restoreFocus(current);
}

void CTabCtrlSSL::OnKillFocus(CWnd* pNewWnd)
{
    CTabCtrl::OnKillFocus(pNewWnd);
    const int current = GetCurSel();
    if (current >= 0 && current < static_cast<int>(m_focus.size()) && pNewWnd)
    {
        CWnd* page = m_pages[static_cast<size_t>(current)].pPage;
        const HWND focus = pNewWnd->GetSafeHwnd();
        if (page && (focus == page->GetSafeHwnd() || ::IsChild(page->GetSafeHwnd(), focus)))
            m_focus[static_cast<size_t>(current)] = focus;
    }
}

void CTabCtrlSSL::OnSize(UINT nType, int cx, int cy)
{
    const int current = GetCurSel();
    if (current >= 0 && current < static_cast<int>(m_pages.size()))
    {
        if (CWnd* page = m_pages[static_cast<size_t>(current)].pPage)
        {
            resizePage(current, cx, cy);
            page->ShowWindow(SW_SHOW);
        }
    }
    CTabCtrl::OnSize(nType, cx, cy);
}

void CTabCtrlSSL::OnDestroy()
{
    for (int i = static_cast<int>(m_pages.size()) - 1; i >= 0; --i)
    {
        PageRemoving(i, m_ids[static_cast<size_t>(i)]);
        PageEntry& entry = m_pages[static_cast<size_t>(i)];
        if (entry.pPage)
        {
            if (entry.pPage->GetSafeHwnd())
                entry.pPage->DestroyWindow();
            if (entry.bOwned)
                delete entry.pPage;
        }
    }
    m_pages.clear();
    m_focus.clear();
    m_ids.clear();
    CTabCtrl::OnDestroy();
}

BOOL CTabCtrlSSL::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CWnd* parent = GetParent();
    return parent ? static_cast<BOOL>(parent->SendMessage(WM_COMMAND, wParam, lParam)) : FALSE;
}

BOOL CTabCtrlSSL::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* parent = GetParent();
    const LRESULT result = parent ? parent->SendMessage(WM_NOTIFY, wParam, lParam) : 0;
    if (pResult)
        *pResult = result;
    return static_cast<BOOL>(result);
}

BOOL CTabCtrlSSL::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == kParentRoutedCode)
    {
        CWnd* parent = GetParent();
        return parent ? parent->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
    }
    return CTabCtrl::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CTabCtrlSSL::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (static_cast<int>(lpDrawItemStruct->itemID) < 0)
        return;
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    TCHAR text[260] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    item.pszText = text;
    item.cchTextMax = 260;
    GetItem(index, &item);
    const BOOL selected = index == GetCurSel();

    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    if (rect.Width() < pDC->GetTextExtent(text).cx + 20)
    {
        // Too narrow for its text: let the control measure the tab anew.
        TCITEM again = {};
        again.mask = TCIF_TEXT;
        again.pszText = text;
        SetItem(index, &again);
    }
    if (!(GetStyle() & TCS_BOTTOM))
    {
        rect.DeflateRect(1, 1);
        rect.top += ::GetSystemMetrics(SM_CYEDGE);
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    if (m_nIconsLoaded > 0 && item.iImage >= 0)
    {
        rect.left += pDC->GetTextExtent(" ").cx;
        const POINT at = selected ? POINT{rect.left + 2, rect.top + 2} : POINT{rect.left, rect.top - 2};
        m_imageList.Draw(pDC, item.iImage, at, ILD_TRANSPARENT);
        IMAGEINFO info = {};
        m_imageList.GetImageInfo(item.iImage, &info);
        rect.left += info.rcImage.right - info.rcImage.left;
    }
    if (selected)
    {
        rect.top -= ::GetSystemMetrics(SM_CYEDGE);
        rect.left -= 6;
    }
    else
        rect.top -= 3;
    pDC->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}
