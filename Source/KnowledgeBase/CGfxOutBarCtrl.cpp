// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CGfxOutBarCtrl, the outlook bar (see CGfxOutBarCtrl.h): folders, items,
// layout, painting and the change of folder.
#include "KnowledgeBase/CGfxOutBarCtrl.h"

#include "core/Diagnostics.h"
#include "ui/CClientDC.h"
#include "ui/CImageList.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/SystemMetrics.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGfxOutBarCtrl, AWnd)

BEGIN_MESSAGE_MAP(CGfxOutBarCtrl, AWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CGfxOutBarCtrl::CGfxOutBarCtrl()
    : m_crBackground(::GetSysColor(COLOR_BACKGROUND)), m_crShadow(::GetSysColor(COLOR_BACKGROUND)),
      m_crText(::GetSysColor(COLOR_WINDOW)), m_crFace(::GetSysColor(COLOR_BTNFACE)),
      m_crHighlight(::GetSysColor(COLOR_BTNHIGHLIGHT)), m_crDarkShadow(::GetSysColor(COLOR_3DDKSHADOW))
{
}

CGfxOutBarCtrl::~CGfxOutBarCtrl() = default;

BOOL CGfxOutBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwFlags)
{
    m_dwFlags = dwFlags;
    return AWnd::CreateEx(WS_EX_STATICEDGE, nullptr, nullptr, dwStyle | WS_CHILD, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top,
                          pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)));
}

// ---- Folders and items -----------------------------------------------------------------------------

int CGfxOutBarCtrl::AddFolder(LPCTSTR lpszName, DWORD dwData)
{
    return AddFolderWindow(lpszName, nullptr, dwData);
}

int CGfxOutBarCtrl::AddFolderWindow(LPCTSTR lpszName, CWnd* pWindow, DWORD dwData)
{
    auto pFolder = std::make_unique<Folder>();
    pFolder->strName = lpszName != nullptr ? lpszName : "";
    pFolder->dwData = dwData;
    pFolder->pWindow = pWindow;
    m_folders.push_back(std::move(pFolder));
    return GetFolderCount() - 1;
}

int CGfxOutBarCtrl::InsertItem(int nFolder, int nIndex, LPCTSTR lpszText, int nImage, DWORD dwData)
{
    SOFT_ASSERT(HasFolder(nFolder), return -1);
    std::vector<Item>& items = m_folders[static_cast<size_t>(nFolder)]->items;
    if (nIndex < 0 || nIndex > static_cast<int>(items.size()))
        nIndex = static_cast<int>(items.size());
    Item item;
    item.nImage = nImage;
    item.strText = lpszText != nullptr ? lpszText : "";
    item.dwData = dwData;
    items.insert(items.begin() + nIndex, std::move(item));
    return nIndex;
}

void CGfxOutBarCtrl::SelectFolder(int nFolder)
{
    SOFT_ASSERT(HasFolder(nFolder), return );
    if (CWnd* pOld = GetFolderWindow(m_nSelFolder); pOld != nullptr && HasFolder(m_nSelFolder))
        pOld->ShowWindow(SW_HIDE);
    m_nSelFolder = nFolder;
    m_nFirstItem = 0;
    m_nSelItem = -1;
    if (CWnd* pNew = m_folders[static_cast<size_t>(nFolder)]->pWindow; pNew != nullptr && GetSafeHwnd() != nullptr)
    {
        PlaceFolderWindow(pNew);
        pNew->ShowWindow(SW_SHOW);
    }
    UpdateArrows();
    Notify(OBE_FOLDER_SELECTED, nFolder);
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

int CGfxOutBarCtrl::GetItemCount() const
{
    return HasFolder(m_nSelFolder) ? static_cast<int>(m_folders[static_cast<size_t>(m_nSelFolder)]->items.size()) : 0;
}

CString CGfxOutBarCtrl::GetItemText(int nIndex) const
{
    return IsValidItem(nIndex) ? m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].strText
                               : CString();
}

DWORD CGfxOutBarCtrl::GetItemData(int nIndex) const
{
    return IsValidItem(nIndex) ? m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].dwData
                               : 0;
}

int CGfxOutBarCtrl::GetItemImage(int nIndex) const
{
    return IsValidItem(nIndex) ? m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].nImage
                               : 0;
}

DWORD CGfxOutBarCtrl::GetFolderData(int nFolder) const
{
    if (nFolder < 0)
        nFolder = m_nSelFolder;
    return HasFolder(nFolder) ? m_folders[static_cast<size_t>(nFolder)]->dwData : 0;
}

CWnd* CGfxOutBarCtrl::GetFolderWindow(int nFolder) const
{
    if (nFolder < 0)
        nFolder = m_nSelFolder;
    return HasFolder(nFolder) ? m_folders[static_cast<size_t>(nFolder)]->pWindow : nullptr;
}

CString CGfxOutBarCtrl::GetFolderName(int nFolder) const
{
    return HasFolder(nFolder) ? m_folders[static_cast<size_t>(nFolder)]->strName : CString();
}

void CGfxOutBarCtrl::SetItemText(int nIndex, LPCTSTR lpszText)
{
    if (IsValidItem(nIndex))
        m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].strText =
            lpszText != nullptr ? lpszText : "";
}

void CGfxOutBarCtrl::SetItemData(int nIndex, DWORD dwData)
{
    if (IsValidItem(nIndex))
        m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].dwData = dwData;
}

void CGfxOutBarCtrl::SetItemImage(int nIndex, int nImage)
{
    if (IsValidItem(nIndex))
        m_folders[static_cast<size_t>(m_nSelFolder)]->items[static_cast<size_t>(nIndex)].nImage = nImage;
}

void CGfxOutBarCtrl::SetFolderName(int nFolder, LPCTSTR lpszName)
{
    SOFT_ASSERT(HasFolder(nFolder), return );
    m_folders[static_cast<size_t>(nFolder)]->strName = lpszName != nullptr ? lpszName : "";
}

void CGfxOutBarCtrl::RemoveFolder(int nFolder)
{
    SOFT_ASSERT(HasFolder(nFolder), return );
    m_folders.erase(m_folders.begin() + nFolder);
    if (m_nSelFolder >= nFolder)
    {
        m_nSelFolder = nFolder - 1;
        if (m_nSelFolder < 0 && !m_folders.empty())
            m_nSelFolder = 0;
    }
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

void CGfxOutBarCtrl::RemoveItem(int nIndex)
{
    if (!IsValidItem(nIndex))
        return;
    std::vector<Item>& items = m_folders[static_cast<size_t>(m_nSelFolder)]->items;
    items.erase(items.begin() + nIndex);
    if (GetSafeHwnd() != nullptr)
    {
        CRect area;
        GetItemAreaRect(area);
        InvalidateRect(&area, TRUE);
    }
}

// ---- Image lists and modes ---------------------------------------------------------------------------

CImageList* CGfxOutBarCtrl::SetImageList(CImageList* pList, int nKind)
{
    CImageList* pOld = nullptr;
    if (nKind == 1)
    {
        pOld = m_pSmallImageList;
        m_pSmallImageList = pList;
    }
    else if (nKind == 2)
    {
        pOld = m_pLargeImageList;
        m_pLargeImageList = pList;
    }
    return pOld;
}

CImageList* CGfxOutBarCtrl::GetImageList(int nKind) const
{
    return nKind == 1 ? m_pSmallImageList : nKind == 2 ? m_pLargeImageList : nullptr;
}

CImageList* CGfxOutBarCtrl::GetFolderImageList(int nFolder, BOOL bSmall) const
{
    if (HasFolder(nFolder))
    {
        const Folder& folder = *m_folders[static_cast<size_t>(nFolder)];
        if (CImageList* pOwn = bSmall ? folder.pSmallImageList : folder.pLargeImageList)
            return pOwn;
    }
    return bSmall ? m_pSmallImageList : m_pLargeImageList;
}

CImageList* CGfxOutBarCtrl::SetFolderImageList(int nFolder, CImageList* pList, int nKind)
{
    SOFT_ASSERT(HasFolder(nFolder), return nullptr);
    Folder& folder = *m_folders[static_cast<size_t>(nFolder)];
    CImageList** ppList = nKind == 1 ? &folder.pSmallImageList : nKind == 2 ? &folder.pLargeImageList : nullptr;
    if (ppList == nullptr)
        return nullptr;
    CImageList* pOld = *ppList;
    *ppList = pList;
    return pOld;
}

void CGfxOutBarCtrl::ModifyBarFlags(const DWORD& dwRemove, const DWORD& dwAdd, UINT nRedraw)
{
    m_dwFlags = (m_dwFlags & ~dwRemove) | dwAdd;
    if (GetSafeHwnd() == nullptr)
        return;
    if (nRedraw != 0)
        SetWindowPos(nullptr, 0, 0, 0, 0, nRedraw | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    else
        Invalidate();
}

void CGfxOutBarCtrl::SetSmallIconMode(BOOL bSmall)
{
    m_nFirstItem = 0;
    UpdateArrows();
    if (!bSmall == !IsSmallIconMode())
        return;
    if (bSmall)
        m_dwFlags |= OBF_SMALL_ICONS;
    else
        m_dwFlags &= ~static_cast<DWORD>(OBF_SMALL_ICONS);
    if (GetSafeHwnd() != nullptr)
    {
        CRect area;
        GetItemAreaRect(area);
        InvalidateRect(&area, FALSE);
    }
}

// ---- Layout ------------------------------------------------------------------------------------------

BOOL CGfxOutBarCtrl::GetFolderRect(int nFolder, CRect& rect) const
{
    const int n = GetFolderCount();
    if (nFolder < 0 || nFolder >= n)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    if (nFolder <= m_nSelFolder)
        rect.SetRect(client.left, client.top + nFolder * kFolderHeight - 1, client.right,
                     client.top + (nFolder + 1) * kFolderHeight - 1);
    else
        rect.SetRect(client.left, client.bottom - (n - nFolder) * kFolderHeight, client.right,
                     client.bottom - (n - nFolder - 1) * kFolderHeight);
    return TRUE;
}

void CGfxOutBarCtrl::GetItemAreaRect(CRect& rect) const
{
    GetClientRect(&rect);
    const int n = GetFolderCount();
    if (n > 0)
    {
        rect.top += (m_nSelFolder + 1) * kFolderHeight - 1;
        rect.bottom -= (n - m_nSelFolder - 1) * kFolderHeight;
    }
}

CSize CGfxOutBarCtrl::GetItemSize(int nFolder, int nIndex, int nPart) const
{
    const Item& item = m_folders[static_cast<size_t>(nFolder)]->items[static_cast<size_t>(nIndex)];
    const BOOL bSmall = IsSmallIconMode();
    CSize icon(0, 0);
    if (nPart != kLabel && item.nImage >= 0)
    {
        if (CImageList* pList = GetFolderImageList(nFolder, bSmall); pList != nullptr && pList->GetSafeHandle())
        {
            int cx = 0;
            int cy = 0;
            if (pList->GetIconSize(&cx, &cy))
                icon = CSize(cx, cy);
        }
    }
    CSize label(0, 0);
    if (nPart != kIcon && !item.strText.IsEmpty())
    {
        CClientDC dc(const_cast<CGfxOutBarCtrl*>(this));
        CGdiObject* pOldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
        if (bSmall)
            label = dc.GetTextExtent(item.strText);
        else
        {
            CRect area;
            GetItemAreaRect(area);
            CRect text(area.left, area.top, area.right, area.top);
            dc.DrawText(item.strText, &text, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
            label = CSize(text.Width(), text.Height());
        }
        if (pOldFont != nullptr)
            dc.SelectObject(pOldFont);
    }
    if (nPart == kIcon)
        return icon;
    if (nPart == kLabel)
        return label;
    if (bSmall)
        return CSize(icon.cx + label.cx + m_nSmallIconLabelGap, std::max(icon.cy, label.cy));
    return CSize(std::max(icon.cx, label.cx), icon.cy + label.cy + m_nLargeIconLabelGap + m_nLargeIconSpacing);
}

void CGfxOutBarCtrl::GetItemRect(int nIndex, CRect& rect) const
{
    rect.SetRectEmpty();
    SOFT_ASSERT(IsValidItem(nIndex), return );
    CRect area;
    GetItemAreaRect(area);
    const int nSpacing = IsSmallIconMode() ? m_nSmallIconSpacing : m_nLargeIconSpacing;
    int y = area.top;
    for (int i = 0; i < nIndex; ++i)
        y += GetItemSize(m_nSelFolder, i, kWhole).cy + nSpacing;
    y -= ScrollOffset(nIndex);
    const CSize size = GetItemSize(m_nSelFolder, nIndex, kWhole);
    rect.SetRect(area.left + m_nLeftMargin, y + m_nTopMargin, area.left + m_nLeftMargin + size.cx,
                 y + m_nTopMargin + size.cy);
    if (!IsSmallIconMode())
    {
        rect.left = area.left;
        rect.right = area.right;
    }
}

int CGfxOutBarCtrl::ScrollOffset(int nIndex) const
{
    if (nIndex < m_nFirstItem)
        return 0;
    const int nSpacing = IsSmallIconMode() ? m_nSmallIconSpacing : m_nLargeIconSpacing;
    int nOffset = 0;
    for (int i = 0; i < m_nFirstItem && i < GetItemCount(); ++i)
        nOffset += GetItemSize(m_nSelFolder, i, kWhole).cy + nSpacing;
    return nOffset;
}

void CGfxOutBarCtrl::GetVisibleRange(int& nFirst, int& nLast) const
{
    nFirst = m_nFirstItem;
    nLast = m_nFirstItem;
    CRect area;
    GetItemAreaRect(area);
    for (int i = m_nFirstItem; i < GetItemCount(); ++i)
    {
        CRect rect;
        GetItemRect(i, rect);
        if (rect.bottom > area.bottom)
        {
            nLast = i - 1;
            return;
        }
        nLast = i;
    }
}

void CGfxOutBarCtrl::SetFirstVisibleItem(int nIndex)
{
    m_nFirstItem = std::clamp(nIndex, 0, std::max(GetItemCount() - 1, 0));
    UpdateArrows();
    if (GetSafeHwnd() != nullptr)
    {
        CRect area;
        GetItemAreaRect(area);
        InvalidateRect(&area, TRUE);
    }
}

void CGfxOutBarCtrl::UpdateArrows()
{
    m_bUpArrow = m_bDownArrow = FALSE;
    if (GetSafeHwnd() == nullptr || !HasFolder(m_nSelFolder) || GetFolderWindow() != nullptr)
        return;
    CRect area;
    GetItemAreaRect(area);
    const int nSize = ::GetSystemMetrics(SM_CXVSCROLL);
    m_rcUpArrow.SetRect(area.right - nSize - 5, area.top + 5, area.right - 5, area.top + 5 + nSize);
    m_rcDownArrow.SetRect(area.right - nSize - 5, area.bottom - nSize - 5, area.right - 5, area.bottom - 5);
    int nFirst = 0;
    int nLast = 0;
    GetVisibleRange(nFirst, nLast);
    m_bUpArrow = m_nFirstItem > 0;
    m_bDownArrow = GetItemCount() > 0 && nLast < GetItemCount() - 1;
}

int CGfxOutBarCtrl::HitTestFolder(CPoint pt) const
{
    for (int i = 0; i < GetFolderCount(); ++i)
    {
        CRect rect;
        if (GetFolderRect(i, rect) && rect.PtInRect(pt))
            return i;
    }
    return -1;
}

int CGfxOutBarCtrl::HitTestItem(CPoint pt) const
{
    if (GetFolderWindow() != nullptr)
        return -1;
    CRect area;
    GetItemAreaRect(area);
    if (!area.PtInRect(pt))
        return -1;
    for (int i = m_nFirstItem; i < GetItemCount(); ++i)
    {
        CRect rect;
        GetItemRect(i, rect);
        if (rect.PtInRect(pt))
            return i;
    }
    return -1;
}

void CGfxOutBarCtrl::PlaceFolderWindow(CWnd* pWindow) const
{
    if (pWindow == nullptr || pWindow->GetSafeHwnd() == nullptr)
        return;
    CRect area;
    GetItemAreaRect(area);
    pWindow->MoveWindow(area.left, area.top, area.Width(), area.Height(), TRUE);
}

LRESULT CGfxOutBarCtrl::Notify(WPARAM wCode, LPARAM lParam)
{
    CWnd* pOwner = GetSafeHwnd() != nullptr ? GetOwner() : nullptr;
    return pOwner != nullptr ? pOwner->SendMessage(WM_OUTBAR_NOTIFY, wCode, lParam) : 0;
}

// ---- Painting ----------------------------------------------------------------------------------------

BOOL CGfxOutBarCtrl::OnEraseBkgnd(CDC*)
{
    return FALSE; // the paint covers the whole client area
}

void CGfxOutBarCtrl::DrawFolder(CDC* pDC, int nFolder, const CRect& rect) const
{
    CRect button(rect);
    pDC->FillSolidRect(button.left, button.top, button.Width(), 1, m_crShadow);
    button.top += 1;
    pDC->Draw3dRect(&button, m_crHighlight, m_crShadow);
    button.DeflateRect(1, 1);
    pDC->FillSolidRect(&button, m_crFace);
    CGdiObject* pOldFont = pDC->SelectStockObject(DEFAULT_GUI_FONT);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    pDC->DrawText(m_folders[static_cast<size_t>(nFolder)]->strName, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

void CGfxOutBarCtrl::DrawItems(CDC* pDC, int nFolder) const
{
    CImageList* pList = GetFolderImageList(nFolder, IsSmallIconMode());
    CRect area;
    GetItemAreaRect(area);
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&area);
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    const bool bHasList = pList != nullptr && pList->GetSafeHandle() != nullptr;
    for (int i = m_nFirstItem; i < GetItemCount(); ++i)
    {
        CRect rect;
        GetItemRect(i, rect);
        if (rect.top > area.bottom)
            break;
        const Item& item = m_folders[static_cast<size_t>(nFolder)]->items[static_cast<size_t>(i)];
        const CSize icon = GetItemSize(nFolder, i, kIcon);
        if (IsSmallIconMode())
        {
            if (bHasList && item.nImage >= 0)
                pList->Draw(pDC, item.nImage, CPoint(rect.left + 2, rect.top + (rect.Height() - icon.cy) / 2),
                            ILD_TRANSPARENT);
            pDC->TextOut(rect.left + icon.cx + m_nSmallIconLabelGap, rect.top, item.strText);
        }
        else
        {
            if (bHasList && item.nImage >= 0)
                pList->Draw(pDC, item.nImage, CPoint(rect.left + (rect.Width() - icon.cx) / 2, rect.top),
                            ILD_TRANSPARENT);
            CRect text(rect.left, rect.top + icon.cy + m_nLargeIconLabelGap, rect.right, rect.bottom);
            pDC->DrawText(item.strText, &text, DT_CENTER | DT_WORDBREAK);
        }
    }
    pDC->RestoreDC(nSaved);
}

void CGfxOutBarCtrl::OnPaint()
{
    CPaintDC paintDC(this);
    CRect client;
    GetClientRect(&client);
    CMemDC dc(&paintDC, &client);
    if (!HasFolder(m_nSelFolder))
    {
        dc.FillSolidRect(&client, m_crBackground);
        return;
    }
    CRect area;
    GetItemAreaRect(area);
    const bool bItemFolder = GetFolderWindow() == nullptr;
    if (bItemFolder)
        dc.FillSolidRect(&area, m_crBackground);
    for (int i = 0; i < GetFolderCount(); ++i)
    {
        CRect rect;
        if (GetFolderRect(i, rect))
            DrawFolder(&dc, i, rect);
    }
    UpdateArrows();
    if (bItemFolder)
    {
        if (m_bUpArrow)
        {
            dc.DrawFrameControl(&m_rcUpArrow, DFC_SCROLL, DFCS_SCROLLUP);
            dc.ExcludeClipRect(&m_rcUpArrow);
        }
        if (m_bDownArrow)
        {
            dc.DrawFrameControl(&m_rcDownArrow, DFC_SCROLL, DFCS_SCROLLDOWN);
            dc.ExcludeClipRect(&m_rcDownArrow);
        }
        DrawItems(&dc, m_nSelFolder);
    }
}

void CGfxOutBarCtrl::OnSize(UINT nType, int cx, int cy)
{
    AWnd::OnSize(nType, cx, cy);
    UpdateArrows();
    CRect area;
    GetItemAreaRect(area);
    for (const auto& pFolder : m_folders)
    {
        if (pFolder->pWindow != nullptr && pFolder->pWindow->GetSafeHwnd() != nullptr)
            pFolder->pWindow->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER);
    }
}

// ---- Mouse -------------------------------------------------------------------------------------------

void CGfxOutBarCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int nFolder = HitTestFolder(point);
    if (nFolder >= 0)
    {
        if (nFolder != m_nSelFolder)
            SelectFolder(nFolder);
        return;
    }
    UpdateArrows();
    if (m_bUpArrow && m_rcUpArrow.PtInRect(point))
    {
        SetFirstVisibleItem(m_nFirstItem - 1);
        return;
    }
    if (m_bDownArrow && m_rcDownArrow.PtInRect(point))
    {
        SetFirstVisibleItem(m_nFirstItem + 1);
        return;
    }
    m_nPressedItem = HitTestItem(point);
    if (m_nPressedItem < 0)
        AWnd::OnLButtonDown(nFlags, point);
}

void CGfxOutBarCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    const int nPressed = m_nPressedItem;
    m_nPressedItem = -1;
    if (nPressed >= 0 && HitTestItem(point) == nPressed)
    {
        m_nSelItem = nPressed;
        Notify(OBE_ITEM_CLICKED, nPressed);
        return;
    }
    AWnd::OnLButtonUp(nFlags, point);
}
