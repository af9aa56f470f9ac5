// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the work tree's caret, the walks over its selected items and the items'
// fonts and colours.
#include "AWorkTree.h"

#include "ui/CDC.h"
#include "ui/CommCtrl.h"

#include <cstring>

// Stores a font and a text colour per tree item in m_appearance and applies them while the control
// paints itself. The setters fill the map and ask for a repaint; OnCustomDraw looks up each item
// by its handle and gets a shared font from FontFor; OnDeleteItem drops the entry when the item
// goes. The selection walks are separate from this: they read the selected state bit from the
// control at each call, so nothing about the selection is cached here.
IMPLEMENT_DYNAMIC(AWorkTree, CTreeCtrl)

BEGIN_MESSAGE_MAP(AWorkTree, CTreeCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_NOTIFY_REFLECT_EX(TVN_DELETEITEM, OnDeleteItem)
END_MESSAGE_MAP()

AWorkTree::AWorkTree() = default;

AWorkTree::~AWorkTree() = default;

BOOL AWorkTree::SelectItem(HTREEITEM hItem)
{
    return Select(hItem, TVGN_CARET);
}

HTREEITEM AWorkTree::GetFirstSelectedItem() const
{
    // "Visible" in the control's sense means that all parents are expanded, so items scrolled out
    // of view are walked too, while selected items under a collapsed parent are passed over.
    for (HTREEITEM hItem = GetRootItem(); hItem; hItem = GetNextVisibleItem(hItem))
    {
        if (GetItemState(hItem, TVIS_SELECTED) & TVIS_SELECTED)
            return hItem;
    }
    return nullptr;
}

HTREEITEM AWorkTree::GetNextSelectedItem(HTREEITEM hItem) const
{
    if (hItem == nullptr)
        return nullptr;
    // The walk starts behind hItem, so a loop that feeds each result back in moves on and ends
    // with null.
    for (hItem = GetNextVisibleItem(hItem); hItem; hItem = GetNextVisibleItem(hItem))
    {
        if (GetItemState(hItem, TVIS_SELECTED) & TVIS_SELECTED)
            return hItem;
    }
    return nullptr;
}

BOOL AWorkTree::HasMultipleSelection() const
{
    const HTREEITEM hFirst = GetFirstSelectedItem();
    return hFirst && GetNextSelectedItem(hFirst);
}

// ---- Item appearance ----

void AWorkTree::SetItemFont(HTREEITEM hItem, const LOGFONT& lf)
{
    // operator[] creates the entry on first use, so a font and a colour can be set in either order
    // without one erasing the other.
    m_appearance[hItem].font = lf;
    if (GetSafeHwnd())
        Invalidate();
}

void AWorkTree::SetItemColor(HTREEITEM hItem, COLORREF color)
{
    m_appearance[hItem].color = color;
    if (GetSafeHwnd())
        Invalidate();
}

BOOL AWorkTree::GetItemFont(HTREEITEM hItem, LOGFONT* plf) const
{
    const auto it = m_appearance.find(hItem);
    // An entry made only for its colour has an empty face name, which counts as having no font.
    if (it == m_appearance.end() || it->second.font.lfFaceName[0] == '\0')
        return FALSE;
    if (plf)
        *plf = it->second.font;
    return TRUE;
}

COLORREF AWorkTree::GetItemColor(HTREEITEM hItem) const
{
    const auto it = m_appearance.find(hItem);
    return it == m_appearance.end() ? static_cast<COLORREF>(-1) : it->second.color;
}

// Items with the same LOGFONT share one CFont. The match compares every byte of the structure, so
// two descriptions that differ in any field get separate fonts.
CFont* AWorkTree::FontFor(const LOGFONT& lf)
{
    for (auto& [font, pFont] : m_fonts)
        if (std::memcmp(&font, &lf, sizeof lf) == 0)
            return pFont.get();
    auto pFont = std::make_unique<CFont>();
    // A failed creation is not stored, so the next paint tries again; the caller then leaves the
    // item's font alone.
    if (!pFont->CreateFontIndirect(&lf))
        return nullptr;
    m_fonts.emplace_back(lf, std::move(pFont));
    // The vector may move its pairs as it grows, but the CFont sits behind a unique_ptr, so
    // pointers handed out earlier stay valid.
    return m_fonts.back().second.get();
}

void AWorkTree::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pDraw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // The control sends item stages only if this first stage asks for them, so a tree without
    // entries is spared a notification per item.
    if (pDraw->nmcd.dwDrawStage == CDDS_PREPAINT)
    {
        *pResult = m_appearance.empty() ? CDRF_DODEFAULT : CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (pDraw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    const auto it = m_appearance.find(reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec));
    if (it == m_appearance.end())
        return;
    // A selected item keeps the highlight colours, so its text stays readable.
    if (it->second.color != static_cast<COLORREF>(-1) && !(pDraw->nmcd.uItemState & CDIS_SELECTED))
        pDraw->clrText = it->second.color;
    if (it->second.font.lfFaceName[0] != '\0')
    {
        CDC* pDC = CDC::FromHandle(pDraw->nmcd.hdc);
        CFont* pFont = FontFor(it->second.font);
        if (pDC && pFont)
        {
            // The font only takes effect together with CDRF_NEWFONT, which tells the control that
            // the device context now holds another font.
            pDC->SelectObject(pFont);
            *pResult = CDRF_NEWFONT;
        }
    }
}

BOOL AWorkTree::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    m_appearance.erase(pTree->itemOld.hItem);
    *pResult = 0;
    return FALSE;
}
