// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ListViewControl — painting: the rows of the report view cell by cell, the items of
// the other views, custom draw and owner-drawn rows (see ListViewControl_p.h).
#include "ui/controls/ListViewControl_p.h"

#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>

namespace tarvik::ui
{
namespace
{
// A colour the parent left as it was, or set to "the default".
COLORREF orDefault(COLORREF c, COLORREF fallback)
{
    // CLR_NONE falls back here as well, which suits text colours. Backgrounds are not passed
    // through this function, because for them CLR_NONE means no fill.
    return c == CLR_DEFAULT || c == CLR_NONE ? fallback : c;
}

// The box is a square of at most 13 pixels, one pixel in from the left and centred vertically. An
// area 16 wide and 17 high at 0,0 gives min(13, 16 - 2) = 13, so the box runs from 1 to 14 across
// and from 2 to 15 down.
void drawCheckBox(CDC* dc, const RECT& area, bool checked)
{
    const int size = std::min<int>(13, std::min(area.right - area.left, area.bottom - area.top) - 2);
    // Also catches an empty area, where the size comes out negative.
    if (size <= 4)
        return;
    RECT box = {area.left + 1, (area.top + area.bottom - size) / 2, area.left + 1 + size,
                (area.top + area.bottom + size) / 2};
    dc->DrawFrameControl(&box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (checked ? DFCS_CHECKED : 0));
}
} // namespace

// The parent receives the address of the header at the start of cd, so it can read the whole
// structure and write its colours back into it. The result holds its CDRF_ flags. A handler may
// destroy the window, which is why paintRow and Paint test IsWindow before going on.
LRESULT ListViewControl::customDraw(NMLVCUSTOMDRAW& cd)
{
    cd.nmcd.hdr.code = NM_CUSTOMDRAW;
    return NotifyParent(cd.nmcd.hdr);
}

// Draws one cell in layers: background, highlight, state image, icon, text. The column argument is
// an index into columns, not a display position, so column 0 keeps the icons and the label
// wherever the header has moved it. The caller clips to the cell and restores the DC.
void ListViewControl::paintCell(CDC* dc, int i, int column, const RECT& cell, COLORREF text, COLORREF back,
                                bool selected)
{
    const Row& row = rows[static_cast<size_t>(i)];
    const Column& c = columns[static_cast<size_t>(column)];
    const bool first = column == 0;
    const bool fullRow = (exStyle & LVS_EX_FULLROWSELECT) != 0;
    RECT label = cell;
    if (first)
    {
        RECT r = {};
        ItemRect(i, LVIR_LABEL, r);
        label.left = r.left;
    }
    // With CLR_NONE the cell is not filled, and what the window or the parent has already painted
    // stays visible.
    if (back != CLR_NONE)
        dc->FillSolidRect(first && !fullRow ? &cell : &cell, back);
    const bool highlighted = selected && (fullRow || first);
    RECT highlight = fullRow ? cell : label;
    // Without full-row selection the highlight hugs the text and stops at the cell. With the label
    // at 20 and text 50 wide it ends at 78, or at 60 if the cell ends there.
    if (first && !fullRow)
        highlight.right = std::min<LONG>(cell.right, label.left + TextWidth(Text(i, c.subItem)) + 8);
    if (highlighted)
    {
        // The highlight's text colour replaces the one the parent chose, since that might be
        // unreadable on it.
        const bool focused = ::GetFocus() == Handle();
        dc->FillSolidRect(&highlight, GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
        text = GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    }
    if (first)
    {
        if (StateWidth())
        {
            RECT stateArea = cell;
            RECT icon = {};
            ItemRect(i, LVIR_ICON, icon);
            stateArea.left = icon.left - StateWidth();
            stateArea.right = icon.left;
            // The state image number is kept one-based in bits 12 to 15, with 0 for none. A state
            // of 0x2000 gives 2, which draws image 1 of the list or, without a list, a checked
            // box.
            const int stateImage = static_cast<int>((row.state & LVIS_STATEIMAGEMASK) >> 12);
            if (images[LVSIL_STATE] && stateImage > 0)
            {
                if (CImageList* list = CImageList::FromHandle(images[LVSIL_STATE]))
                    list->Draw(dc, stateImage - 1, POINT{stateArea.left, stateArea.top}, ILD_TRANSPARENT);
            }
            else if (exStyle & LVS_EX_CHECKBOXES)
                drawCheckBox(dc, stateArea, stateImage == 2);
        }
        const int image = Image(i);
        if (images[LVSIL_SMALL] && image >= 0)
        {
            RECT icon = {};
            ItemRect(i, LVIR_ICON, icon);
            int cx = 0;
            int cy = 0;
            ImageList_GetIconSize(images[LVSIL_SMALL], &cx, &cy);
            // The overlay index can be passed on unshifted because LVIS_OVERLAYMASK and
            // ILD_OVERLAYMASK cover the same bits.
            if (CImageList* list = CImageList::FromHandle(images[LVSIL_SMALL]))
                list->Draw(dc, image, POINT{icon.left, (icon.top + icon.bottom - cy) / 2},
                           ILD_TRANSPARENT | (highlighted ? ILD_SELECTED : 0) |
                               (row.state & LVIS_OVERLAYMASK));
        }
    }
    RECT textRect = label;
    textRect.left += first ? 2 : 6;
    textRect.right -= 6;
    const int justify = c.fmt & LVCFMT_JUSTIFYMASK;
    const UINT align = justify == LVCFMT_RIGHT ? DT_RIGHT : justify == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
    // A cut item is greyed only while not highlighted, so that the text keeps its contrast with
    // the highlight.
    dc->SetTextColor((row.state & LVIS_CUT) && !highlighted ? GetSysColor(COLOR_GRAYTEXT) : text);
    // The text is looked up by the column's subItem, which need not equal its index. DT_NOPREFIX
    // keeps an ampersand in the data from becoming an underline.
    dc->DrawText(Text(i, c.subItem), &textRect,
                 align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// Paints one report row, where prepaint is the parent's answer to CDDS_PREPAINT. Each level of
// custom draw is asked for by the answer to the one before: that answer enables the item stage,
// and the item's answer enables the sub-item stages and the item's post-paint.
void ListViewControl::paintRow(CDC* dc, int i, LRESULT prepaint, const RECT& client)
{
    const Row& row = rows[static_cast<size_t>(i)];
    RECT bounds = {};
    ItemRect(i, LVIR_BOUNDS, bounds);
    // An owner-drawn row gets its own bounds (the columns' width), as the system's list gives it;
    // the rows drawn here fill to the window's edge.
    if (!(Style() & LVS_OWNERDRAWFIXED))
        bounds.right = std::max(bounds.right, client.right);
    const bool focused = ::GetFocus() == Handle();
    // A selection is hidden while the focus is elsewhere unless LVS_SHOWSELALWAYS is set; a drop
    // target is highlighted regardless of focus.
    const bool selected = ((row.state & LVIS_SELECTED) && (focused || (Style() & LVS_SHOWSELALWAYS))) ||
                          (row.state & LVIS_DROPHILITED);
    if (Style() & LVS_OWNERDRAWFIXED)
    {
        if (!Parent())
            return;
        // Taken from the row's own state and not from selected, so the parent learns of a
        // selection even when the focus is elsewhere.
        UINT state = (row.state & LVIS_SELECTED) ? ODS_SELECTED : 0;
        if (focused && (row.state & LVIS_FOCUSED))
            state |= ODS_FOCUS;
        // Whatever the parent selects into the DC or sets on it is undone before the next row is
        // drawn.
        const int saved = dc->SaveDC();
        DRAWITEMSTRUCT dis = {ODT_LISTVIEW,     Id(),   static_cast<UINT>(i),
                              ODA_DRAWENTIRE,   state,  Handle(),
                              dc->GetSafeHdc(), bounds, static_cast<ULONG_PTR>(row.param)};
        ::SendMessage(Parent(), WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&dis));
        if (::IsWindow(Handle()))
            dc->RestoreDC(saved);
        return;
    }
    NMLVCUSTOMDRAW cd = {};
    cd.nmcd.hdc = dc->GetSafeHdc();
    cd.nmcd.rc = bounds;
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(i);
    cd.nmcd.uItemState = ((row.state & LVIS_SELECTED) ? CDIS_SELECTED : 0) |
                         ((focused && (row.state & LVIS_FOCUSED)) ? CDIS_FOCUS : 0);
    cd.nmcd.lItemlParam = row.param;
    COLORREF itemText = textColor;
    COLORREF itemBack = textBkColor;
    LRESULT item = CDRF_DODEFAULT;
    if (prepaint & CDRF_NOTIFYITEMDRAW)
    {
        cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        cd.clrText = itemText;
        cd.clrTextBk = itemBack;
        item = customDraw(cd);
        // When the parent skips the default, the row gets no cells, no focus rectangle and no
        // post-paint stage.
        if (!::IsWindow(Handle()) || (item & CDRF_SKIPDEFAULT))
            return;
        itemText = orDefault(cd.clrText, textColor);
        // CLR_NONE is kept here, as paintCell takes it to mean that the background is not filled.
        itemBack = cd.clrTextBk == CLR_DEFAULT ? textBkColor : cd.clrTextBk;
    }
    for (int column : ColumnOrder())
    {
        RECT cell = {};
        SubItemRect(i, column, LVIR_BOUNDS, cell);
        // Column 0 takes only its top and bottom from SubItemRect; its sides come from the column
        // itself, so its fill and clipping stay within the column's width.
        if (column == 0)
        {
            cell.left = ColumnLeft(0);
            cell.right = cell.left + ColumnWidth(0);
        }
        // Columns scrolled out of view or of zero width are passed over before the parent is
        // asked, so it gets no sub-item stage for them.
        if (cell.right <= client.left || cell.left >= client.right || cell.right <= cell.left)
            continue;
        // Each cell starts again from the item's colours, so a colour the parent sets for one cell
        // does not carry over to the next.
        COLORREF text = itemText;
        COLORREF back = itemBack;
        LRESULT sub = CDRF_DODEFAULT;
        if (item & CDRF_NOTIFYSUBITEMDRAW)
        {
            cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
            cd.nmcd.rc = cell;
            cd.iSubItem = columns[static_cast<size_t>(column)].subItem;
            cd.clrText = text;
            cd.clrTextBk = back;
            sub = customDraw(cd);
            if (!::IsWindow(Handle()))
                return;
            if (sub & CDRF_SKIPDEFAULT)
                continue;
            text = orDefault(cd.clrText, itemText);
            back = cd.clrTextBk == CLR_DEFAULT ? itemBack : cd.clrTextBk;
        }
        // The clip keeps icons and text out of the neighbouring columns. It is lifted again before
        // the sub-item's post-paint stage.
        const int saved = dc->SaveDC();
        dc->IntersectClipRect(&cell);
        paintCell(dc, i, column, cell, text, back, selected);
        dc->RestoreDC(saved);
        if (sub & CDRF_NOTIFYPOSTPAINT)
        {
            cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT | CDDS_SUBITEM;
            customDraw(cd);
        }
    }
    // Drawn after the cells, whose fills would otherwise cover it.
    if (focused && (row.state & LVIS_FOCUSED))
    {
        RECT focus = {};
        ItemRect(i, LVIR_SELECTBOUNDS, focus);
        dc->DrawFocusRect(&focus);
    }
    if (item & CDRF_NOTIFYPOSTPAINT)
    {
        cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
        // The sub-item stages have overwritten the rectangle and iSubItem, so both are set back
        // for the whole item.
        cd.nmcd.rc = bounds;
        cd.iSubItem = 0;
        customDraw(cd);
    }
}

// Paints one item of the icon, small-icon and list views: custom draw first, then image,
// highlight, label and focus rectangle. There are no sub-item stages here, and only the text of
// sub-item 0 is shown.
void ListViewControl::paintIconItem(CDC* dc, int i, LRESULT prepaint)
{
    const Row& row = rows[static_cast<size_t>(i)];
    RECT bounds = {};
    ItemRect(i, LVIR_BOUNDS, bounds);
    const bool focused = ::GetFocus() == Handle();
    const bool selected = (row.state & LVIS_SELECTED) && (focused || (Style() & LVS_SHOWSELALWAYS));
    NMLVCUSTOMDRAW cd = {};
    cd.nmcd.hdc = dc->GetSafeHdc();
    cd.nmcd.rc = bounds;
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(i);
    cd.nmcd.uItemState = selected ? CDIS_SELECTED : 0;
    cd.nmcd.lItemlParam = row.param;
    // Filled in even if the parent is not asked, because the label's colour is read from cd
    // further down.
    cd.clrText = textColor;
    cd.clrTextBk = textBkColor;
    if (prepaint & CDRF_NOTIFYITEMDRAW)
    {
        cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        if (customDraw(cd) & CDRF_SKIPDEFAULT)
            return;
    }
    const int image = Image(i);
    RECT icon = {};
    ItemRect(i, LVIR_ICON, icon);
    const HIMAGELIST list = View() == LVS_ICON ? images[LVSIL_NORMAL] : images[LVSIL_SMALL];
    if (list && image >= 0)
    {
        // In icon view the image starts at the rectangle's left edge. In the others it is set
        // against the right edge: with a rectangle from 0 to 32 and an IconWidth of 16 it starts
        // at 16.
        if (CImageList* l = CImageList::FromHandle(list))
            l->Draw(dc, image,
                    POINT{icon.right - (View() == LVS_ICON ? icon.right - icon.left : IconWidth()), icon.top},
                    ILD_TRANSPARENT | (selected ? ILD_SELECTED : 0));
    }
    RECT label = {};
    ItemRect(i, LVIR_LABEL, label);
    const CString text = Text(i, 0);
    if (selected)
    {
        RECT mark = label;
        // The label's text starts 3 pixels in, so 6 extra pixels leave 3 on either side of
        // left-aligned text.
        mark.right = std::min<LONG>(label.right, label.left + TextWidth(text) + 6);
        dc->FillSolidRect(&mark, GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    }
    dc->SetTextColor(selected && focused ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                         : orDefault(cd.clrText, textColor));
    label.left += 3;
    const UINT format = View() == LVS_ICON ? DT_CENTER | DT_WORDBREAK | DT_END_ELLIPSIS
                                           : DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    dc->DrawText(text, &label, format | DT_NOPREFIX);
    if (focused && (row.state & LVIS_FOCUSED))
        dc->DrawFocusRect(&bounds);
}

// Handles one paint cycle: background, the parent's prepaint stage, the items from top onwards,
// grid lines, post-paint. The background comes first so that anything the parent draws at prepaint
// lies over it.
void ListViewControl::Paint()
{
    PAINTSTRUCT ps = {};
    const HDC hDC = ::BeginPaint(Handle(), &ps);
    CDC* dc = CDC::FromHandle(hDC);
    if (!dc)
    {
        ::EndPaint(Handle(), &ps);
        return;
    }
    if (Window()->font)
        dc->SelectObject(reinterpret_cast<HGDIOBJ>(Window()->font));
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    dc->FillSolidRect(&client, bkColor);
    // Text is drawn without its own background, so the cell fills and highlights show between the
    // letters.
    dc->SetBkMode(TRANSPARENT);
    NMLVCUSTOMDRAW cd = {};
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    cd.nmcd.hdc = hDC;
    cd.nmcd.rc = client;
    const LRESULT prepaint = customDraw(cd);
    if (!::IsWindow(Handle()))
        return;
    // Skipping the default leaves out items and grid lines, but the post-paint stage is still sent
    // if the parent asked for it.
    if (!(prepaint & CDRF_SKIPDEFAULT))
    {
        for (int i = top; i < Count(); ++i)
        {
            RECT bounds = {};
            ItemRect(i, LVIR_BOUNDS, bounds);
            // The loop can stop here because later items lie further down or, in list view,
            // further right.
            if (bounds.top >= client.bottom || (View() == LVS_LIST && bounds.left >= client.right))
                break;
            if (Report())
                paintRow(dc, i, prepaint, client);
            else
                paintIconItem(dc, i, prepaint);
            if (!::IsWindow(Handle()))
                return;
        }
        // Grid lines go on after the rows, whose fills would cover them.
        if (Report() && (exStyle & LVS_EX_GRIDLINES))
        {
            const COLORREF line = GetSysColor(COLOR_BTNFACE);
            for (int c : ColumnOrder())
            {
                const int x = ColumnLeft(c) + ColumnWidth(c) - 1;
                dc->FillSolidRect(x, headerHeight, 1, client.bottom - headerHeight, line);
            }
            // Lines continue below the last row to the window's bottom. With a header of 20 and
            // rows of 17 they fall at 36, 53, 70 and so on. rowHeight must be above zero or the
            // loop would not end.
            for (int y = headerHeight + rowHeight - 1; y < client.bottom; y += rowHeight)
                dc->FillSolidRect(0, y, client.right, 1, line);
        }
    }
    if (prepaint & CDRF_NOTIFYPOSTPAINT)
    {
        cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
        customDraw(cd);
    }
    ::EndPaint(Handle(), &ps);
}
} // namespace tarvik::ui
