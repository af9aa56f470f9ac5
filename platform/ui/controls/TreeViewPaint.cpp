// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: TreeViewControl — rows, item geometry, hit testing, scrolling and painting with
// custom draw (see TreeViewControl_p.h).
#include "ui/controls/TreeViewControl_p.h"

#include "ui/CBitmap.h"
#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CGdiObject.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QMetaObject>

#include <algorithm>

namespace tarvik::ui
{
namespace
{
constexpr int kLabelPadding = 2; // on each side of the text
constexpr int kCheckBoxSize = 13;

void addRows(_TREEITEM* parent, std::vector<_TREEITEM*>& rows)
{
    for (_TREEITEM* c = parent->first; c; c = c->next)
    {
        rows.push_back(c);
        if (c->state & TVIS_EXPANDED)
            addRows(c, rows);
    }
}

HFONT windowFont(WindowWidget* w)
{
    return w->font ? w->font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}
} // namespace

// ---- Rows and geometry -------------------------------------------------------------------------

const std::vector<_TREEITEM*>& TreeViewControl::Rows()
{
    if (m_rowsDirty)
    {
        m_rows.clear();
        addRows(&m_root, m_rows);
        m_rowsDirty = false;
    }
    if (m_topCheckPending)
    {
        m_topCheckPending = false;
        if (m_top >= static_cast<int>(m_rows.size()))
            m_top = 0;
    }
    return m_rows;
}

bool TreeViewControl::IsShown(const _TREEITEM* item) const
{
    for (const _TREEITEM* p = item ? item->parent : nullptr; p && p != &m_root; p = p->parent)
    {
        if (!(p->state & TVIS_EXPANDED))
            return false;
    }
    return true;
}

int TreeViewControl::RowOf(_TREEITEM* item)
{
    if (!IsShown(item))
        return -1;
    const auto& rows = Rows();
    const auto it = std::find(rows.begin(), rows.end(), item);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

CDC& TreeViewControl::measureDC()
{
    if (!m_measure)
    {
        m_measure = std::make_unique<CDC>();
        m_measure->CreateCompatibleDC(nullptr);
    }
    return *m_measure;
}

void TreeViewControl::FontChanged()
{
    m_boldFont.DeleteObject();
    Changed();
}

CFont* TreeViewControl::fontFor(_TREEITEM* item)
{
    HFONT normal = windowFont(Window());
    if (!item || !(item->state & TVIS_BOLD))
        return CFont::FromHandle(normal);
    if (!m_boldFont.GetSafeHandle())
    {
        LOGFONT lf = {};
        ::GetObject(normal, sizeof lf, &lf);
        lf.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&lf);
    }
    return &m_boldFont;
}

int TreeViewControl::ItemHeight() const
{
    if (itemHeight > 0)
        return itemHeight;
    auto* self = const_cast<TreeViewControl*>(this);
    CDC& dc = self->measureDC();
    CFont* old = dc.SelectObject(self->fontFor(nullptr));
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(old);
    int h = tm.tmHeight + 3;
    for (HIMAGELIST list : {images[TVSIL_NORMAL], images[TVSIL_STATE]})
    {
        int cx = 0;
        int cy = 0;
        if (list && ImageList_GetIconSize(list, &cx, &cy))
            h = std::max(h, cy + 1);
    }
    return std::max(h, 1);
}

int TreeViewControl::VisibleCount() const
{
    RECT rc;
    ::GetClientRect(Handle(), &rc);
    return std::max(0, static_cast<int>(rc.bottom - rc.top) / ItemHeight());
}

int TreeViewControl::itemLeft(_TREEITEM* item) const
{
    const DWORD style = Style();
    const bool rootColumn = (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
    const int hOffset = Window()->hscroll.info.nPos;
    return (item->level + (rootColumn ? 1 : 0)) * indent + 2 - hOffset;
}

int TreeViewControl::stateWidth(_TREEITEM* item) const
{
    const int index = static_cast<int>((item->state & TVIS_STATEIMAGEMASK) >> 12);
    if (images[TVSIL_STATE])
    {
        int cx = 0;
        int cy = 0;
        return index > 0 && ImageList_GetIconSize(images[TVSIL_STATE], &cx, &cy) ? cx : 0;
    }
    return (Style() & TVS_CHECKBOXES) ? kCheckBoxSize + 3 : 0;
}

int TreeViewControl::iconWidth() const
{
    int cx = 0;
    int cy = 0;
    return images[TVSIL_NORMAL] && ImageList_GetIconSize(images[TVSIL_NORMAL], &cx, &cy) ? cx + 3 : 0;
}

int TreeViewControl::textWidth(_TREEITEM* item)
{
    CDC& dc = measureDC();
    CFont* old = dc.SelectObject(fontFor(item));
    const CString text = TextOf(item);
    const int cx = text.IsEmpty() ? 0 : dc.GetTextExtent(text.GetString(), text.GetLength()).cx;
    dc.SelectObject(old);
    return cx + 2 * kLabelPadding;
}

bool TreeViewControl::ItemRect(HTREEITEM hItem, RECT& rc, bool bTextOnly)
{
    if (!Valid(hItem))
        return false;
    const int row = RowOf(hItem);
    if (row < 0)
        return false;
    const int h = ItemHeight();
    RECT client;
    ::GetClientRect(Handle(), &client);
    rc.top = (row - m_top) * h;
    rc.bottom = rc.top + h;
    if (!bTextOnly)
    {
        rc.left = 0;
        rc.right = client.right;
        return true;
    }
    rc.left = itemLeft(hItem) + stateWidth(hItem) + iconWidth();
    rc.right = rc.left + textWidth(hItem);
    return true;
}

HTREEITEM TreeViewControl::HitTest(TVHITTESTINFO& info)
{
    RECT client;
    ::GetClientRect(Handle(), &client);
    const POINT pt = info.pt;
    info.hItem = nullptr;
    info.flags = 0;
    if (pt.x < client.left)
        info.flags |= TVHT_TOLEFT;
    else if (pt.x >= client.right)
        info.flags |= TVHT_TORIGHT;
    if (pt.y < client.top)
        info.flags |= TVHT_ABOVE;
    else if (pt.y >= client.bottom)
        info.flags |= TVHT_BELOW;
    if (info.flags)
        return nullptr;
    const int row = m_top + pt.y / ItemHeight();
    const auto& rows = Rows();
    if (row >= static_cast<int>(rows.size()))
    {
        info.flags = TVHT_NOWHERE;
        return nullptr;
    }
    _TREEITEM* item = rows[static_cast<size_t>(row)];
    info.hItem = item;
    const int left = itemLeft(item);
    const int stateRight = left + stateWidth(item);
    const int iconRight = stateRight + iconWidth();
    const int labelRight = iconRight + textWidth(item);
    if (pt.x < left)
    {
        // The column left of the icon holds the item's button.
        const bool onButton = (Style() & TVS_HASBUTTONS) && pt.x >= left - indent && HasChildren(item) &&
                              (item->level > 0 || itemLeft(item) >= indent);
        info.flags = onButton ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
    }
    else if (pt.x < stateRight)
        info.flags = TVHT_ONITEMSTATEICON;
    else if (pt.x < iconRight)
        info.flags = TVHT_ONITEMICON;
    else if (pt.x < labelRight)
        info.flags = TVHT_ONITEMLABEL;
    else
        info.flags = TVHT_ONITEMRIGHT;
    return item;
}

// ---- Scrolling ---------------------------------------------------------------------------------------

void TreeViewControl::SetTop(int row)
{
    const int rows = static_cast<int>(Rows().size());
    const int maxTop = std::max(0, rows - std::max(VisibleCount(), 1));
    row = std::clamp(row, 0, maxTop);
    if (row != m_top)
    {
        m_top = row;
        ::InvalidateRect(Handle(), nullptr, TRUE);
    }
    UpdateScrollBar();
}

void TreeViewControl::Changed()
{
    m_rowsDirty = true;
    if (m_holdChanges)
    {
        m_changeHeld = true;
        return;
    }
    const HWND hWnd = Handle();
    ::InvalidateRect(hWnd, nullptr, TRUE);
    // The scroll bar follows once the current burst of changes is over (one update per burst).
    if (m_scrollPending)
        return;
    m_scrollPending = true;
    QMetaObject::invokeMethod(
        this, [this] { UpdateScrollBar(); }, Qt::QueuedConnection);
}

void TreeViewControl::UpdateScrollBar()
{
    // Also called directly by SetTop: the pending update then has nothing left to do.
    m_scrollPending = false;
    if (!::IsWindow(Handle()))
        return;
    const int rows = static_cast<int>(Rows().size());
    const int page = std::max(VisibleCount(), 1);
    if (m_top > std::max(0, rows - page))
        m_top = std::max(0, rows - page);
    if (Style() & TVS_NOSCROLL)
        return;
    SCROLLINFO si = {
        sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(rows - 1, 0), static_cast<UINT>(page), m_top,
        0};
    ::SetScrollInfo(Handle(), SB_VERT, &si, TRUE);
}

// ---- Painting ----------------------------------------------------------------------------------------

void TreeViewControl::Paint(CDC* pDC, const RECT& rcPaint)
{
    RECT client;
    ::GetClientRect(Handle(), &client);
    const COLORREF background = bkColor == CLR_NONE ? ::GetSysColor(COLOR_WINDOW) : bkColor;
    pDC->FillSolidRect(&rcPaint, background);
    NMTVCUSTOMDRAW cd = {};
    cd.nmcd.hdr.code = NM_CUSTOMDRAW;
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    cd.nmcd.hdc = pDC->GetSafeHdc();
    cd.nmcd.rc = client;
    const DWORD answer = static_cast<DWORD>(NotifyParent(cd.nmcd.hdr));
    if (answer & CDRF_SKIPDEFAULT)
        return;
    const int saved = pDC->SaveDC();
    const int h = ItemHeight();
    const auto rows = Rows(); // a copy: custom draw may change the tree
    for (int row = m_top; row < static_cast<int>(rows.size()); ++row)
    {
        const int y = (row - m_top) * h;
        if (y >= client.bottom)
            break;
        if (y + h <= rcPaint.top || y >= rcPaint.bottom || !Valid(rows[static_cast<size_t>(row)]))
            continue;
        paintItem(pDC, rows[static_cast<size_t>(row)], row, answer);
    }
    pDC->RestoreDC(saved);
    if (answer & CDRF_NOTIFYPOSTPAINT)
    {
        cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
        NotifyParent(cd.nmcd.hdr);
    }
}

void TreeViewControl::paintLines(CDC* pDC, _TREEITEM* item, int y)
{
    const DWORD style = Style();
    const int h = ItemHeight();
    const int left = itemLeft(item);
    const bool rootColumn = (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
    if (item->level == 0 && !rootColumn)
        return;
    const COLORREF line = lineColor == CLR_DEFAULT ? ::GetSysColor(COLOR_GRAYTEXT) : lineColor;
    const int cx = left - indent / 2 - 1;
    const int cy = y + h / 2;
    if (style & TVS_HASLINES)
    {
        auto dotted = [&](int x0, int y0, int x1, int y1)
        {
            for (int x = x0, yy = y0; x <= x1 && yy <= y1; x += (x0 == x1 ? 0 : 2), yy += (y0 == y1 ? 0 : 2))
            {
                pDC->SetPixel(x, yy, line);
                if (x0 == x1 && y0 == y1)
                    break;
            }
        };
        dotted(cx, cy, left - 2, cy);
        const bool firstAtRoot = item->level == 0 && !item->prev;
        dotted(cx, firstAtRoot ? cy : y, cx, item->next ? y + h - 1 : cy);
        // The lines of the ancestors that have siblings below them run through this row.
        int ax = cx - indent;
        for (_TREEITEM* p = item->parent; p && p->level >= 0; p = p->parent, ax -= indent)
        {
            if (p->next && (p->level > 0 || rootColumn))
                dotted(ax, y, ax, y + h - 1);
        }
    }
    if ((style & TVS_HASBUTTONS) && HasChildren(item))
    {
        const RECT box = {cx - 4, cy - 4, cx + 5, cy + 5};
        pDC->FillSolidRect(&box, bkColor == CLR_NONE ? ::GetSysColor(COLOR_WINDOW) : bkColor);
        CBrush frame(::GetSysColor(COLOR_GRAYTEXT));
        pDC->FrameRect(&box, &frame);
        const COLORREF sign = ::GetSysColor(COLOR_WINDOWTEXT);
        pDC->FillSolidRect(cx - 2, cy, 5, 1, sign);
        if (!(item->state & TVIS_EXPANDED))
            pDC->FillSolidRect(cx, cy - 2, 1, 5, sign);
    }
}

void TreeViewControl::paintItem(CDC* pDC, _TREEITEM* item, int row, DWORD customDraw)
{
    const DWORD style = Style();
    const int h = ItemHeight();
    const int y = (row - m_top) * h;
    RECT client;
    ::GetClientRect(Handle(), &client);
    const bool focused = ::GetFocus() == Handle();
    // A drop target shows instead of the selection while there is one.
    const bool dropped = (item->state & TVIS_DROPHILITED) != 0;
    const bool selected = (item->state & TVIS_SELECTED) && !(dropHilite && dropHilite != item);
    const bool highlighted = dropped || (selected && (focused || (style & TVS_SHOWSELALWAYS)));
    const bool active = dropped || focused;

    NMTVCUSTOMDRAW cd = {};
    cd.nmcd.hdr.code = NM_CUSTOMDRAW;
    cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    cd.nmcd.hdc = pDC->GetSafeHdc();
    cd.nmcd.rc = {0, y, client.right, y + h};
    cd.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(item);
    cd.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (item == m_caret && focused ? CDIS_FOCUS : 0);
    cd.nmcd.lItemlParam = item->lParam;
    cd.iLevel = item->level;
    cd.clrText = highlighted ? ::GetSysColor(active ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT)
                             : (textColor == CLR_NONE ? ::GetSysColor(COLOR_WINDOWTEXT) : textColor);
    cd.clrTextBk = highlighted ? ::GetSysColor(active ? COLOR_HIGHLIGHT : COLOR_BTNFACE)
                               : (bkColor == CLR_NONE ? ::GetSysColor(COLOR_WINDOW) : bkColor);
    pDC->SelectObject(fontFor(item));
    DWORD answer = CDRF_DODEFAULT;
    if (customDraw & CDRF_NOTIFYITEMDRAW)
    {
        const HTREEITEM guard = item;
        answer = static_cast<DWORD>(NotifyParent(cd.nmcd.hdr));
        if (!Valid(guard) || (answer & CDRF_SKIPDEFAULT))
            return;
    }
    paintLines(pDC, item, y);
    int x = itemLeft(item);
    const int stateIndex = static_cast<int>((item->state & TVIS_STATEIMAGEMASK) >> 12);
    if (images[TVSIL_STATE] && stateIndex > 0)
    {
        CImageList::FromHandle(images[TVSIL_STATE])->Draw(pDC, stateIndex, POINT{x, y}, ILD_TRANSPARENT);
    }
    else if ((style & TVS_CHECKBOXES) && !images[TVSIL_STATE])
    {
        RECT box = {x, y + (h - kCheckBoxSize) / 2, x + kCheckBoxSize,
                    y + (h - kCheckBoxSize) / 2 + kCheckBoxSize};
        pDC->DrawFrameControl(&box, DFC_BUTTON, DFCS_BUTTONCHECK | (stateIndex == 2 ? DFCS_CHECKED : 0));
    }
    x += stateWidth(item);
    if (images[TVSIL_NORMAL])
    {
        int cx = 0;
        int cy = 0;
        ImageList_GetIconSize(images[TVSIL_NORMAL], &cx, &cy);
        const int image = imageOf(item, item == m_caret);
        if (image >= 0)
            CImageList::FromHandle(images[TVSIL_NORMAL])
                ->Draw(pDC, image, POINT{x, y + (h - cy) / 2},
                       ILD_TRANSPARENT | (item->state & TVIS_OVERLAYMASK));
        x += iconWidth();
    }
    const CString text = TextOf(item);
    RECT label = {x, y, x + textWidth(item), y + h};
    // CDRF_NEWFONT: the parent selected its own font into the DC; the label takes that font's
    // width, so the text is neither cut nor left with a gap (hit testing keeps the item's font).
    if (answer & CDRF_NEWFONT)
        label.right = x + (text.IsEmpty() ? 0 : pDC->GetTextExtent(text.GetString(), text.GetLength()).cx) +
                      2 * kLabelPadding;
    if (style & TVS_FULLROWSELECT && highlighted)
        label.right = client.right;
    if (highlighted || cd.clrTextBk != (bkColor == CLR_NONE ? ::GetSysColor(COLOR_WINDOW) : bkColor))
        pDC->FillSolidRect(&label, cd.clrTextBk);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(cd.clrText);
    RECT textRect = {label.left + kLabelPadding, y, label.right, y + h};
    pDC->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    if (item == m_caret && focused && !dropHilite)
        pDC->DrawFocusRect(&label);
    if (answer & CDRF_NOTIFYPOSTPAINT)
    {
        cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
        NotifyParent(cd.nmcd.hdr);
    }
}

HIMAGELIST TreeViewControl::CreateDragImage(HTREEITEM hItem)
{
    if (!Valid(hItem))
        return nullptr;
    _TREEITEM* item = hItem;
    const int cx = iconWidth() + textWidth(item);
    const int cy = ItemHeight();
    CDC mem;
    if (!mem.CreateCompatibleDC(nullptr))
        return nullptr;
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(cx, cy, 1, 32, nullptr))
        return nullptr;
    CBitmap* oldBitmap = mem.SelectObject(&bitmap);
    const COLORREF transparent = RGB(255, 0, 255);
    mem.FillSolidRect(0, 0, cx, cy, transparent);
    int x = 0;
    if (images[TVSIL_NORMAL])
    {
        int icx = 0;
        int icy = 0;
        ImageList_GetIconSize(images[TVSIL_NORMAL], &icx, &icy);
        CImageList::FromHandle(images[TVSIL_NORMAL])
            ->Draw(&mem, imageOf(item, false), POINT{0, (cy - icy) / 2}, ILD_TRANSPARENT);
        x = iconWidth();
    }
    mem.SelectObject(fontFor(item));
    mem.SetBkMode(TRANSPARENT);
    mem.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    RECT rc = {x + kLabelPadding, 0, cx, cy};
    mem.DrawText(TextOf(item), &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    mem.SelectObject(oldBitmap);
    CImageList list;
    if (!list.Create(cx, cy, ILC_COLOR32 | ILC_MASK, 1, 1) || list.Add(&bitmap, transparent) < 0)
        return nullptr;
    return list.Detach();
}
} // namespace tarvik::ui
