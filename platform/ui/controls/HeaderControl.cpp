// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: HeaderControl and HeaderProc, the "SysHeader32" window class (see HeaderControl_p.h).
#include "ui/controls/HeaderControl_p.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>
#include <cstring>

namespace tarvik::ui
{
namespace
{
constexpr int kDividerSlop = 4; // pixels either side of a divider that grab it
// Pixels the pointer must travel sideways, with HDS_DRAGDROP set, before a press turns into a
// drag; a shorter slip still counts as a click.
constexpr int kDragDistance = 5;
} // namespace

HeaderControl::HeaderControl(WindowWidget* window) : ControlHost(window)
{
    // The scroll bar flags are cleared because a header lays its items out from x = 0 and draws
    // over its whole client area.
    window->hscroll.shown = false;
    window->vscroll.shown = false;
}

int HeaderControl::Height() const
{
    // Font height plus 8 pixels; 16 stands in when no metrics can be had. A 13-pixel font gives
    // 21, the fallback 24.
    int height = 16;
    // A memory DC: the window's own may be painting right now.
    CDC memory;
    if (CDC* dc = memory.CreateCompatibleDC(nullptr) ? &memory : nullptr)
    {
        if (Window()->font)
            dc->SelectObject(reinterpret_cast<HGDIOBJ>(Window()->font));
        TEXTMETRIC tm = {};
        if (dc->GetTextMetrics(&tm))
            height = tm.tmHeight;
    }
    return height + 8;
}

// ---- Items -------------------------------------------------------------------------------------------

int HeaderControl::Insert(int index, const HDITEM& hdi)
{
    // An index outside the range is pulled to the nearest end, so a negative one inserts at the
    // front and a huge one appends.
    index = std::clamp(index, 0, Count());
    items.insert(items.begin() + index, Item());
    // order lists item indices by display position, one entry for each item. Entries at or past
    // the new index must move up first, or two positions would name the same item. With order {1,
    // 0} and an insertion at 1 it becomes {2, 0}, then {2, 1, 0} once the new entry goes in at
    // position 1.
    for (int& o : order)
    {
        if (o >= index)
            ++o;
    }
    int position = index;
    if (hdi.mask & HDI_ORDER)
        position = std::clamp(hdi.iOrder, 0, static_cast<int>(order.size()));
    order.insert(order.begin() + std::min<size_t>(static_cast<size_t>(position), order.size()), index);
    HDITEM values = hdi;
    // The display position has just been applied, so the order bit is dropped before Set fills in
    // the rest. Set runs without notifications: inserting is not reported as an item change.
    values.mask &= ~HDI_ORDER;
    Set(index, values, false);
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return index;
}

bool HeaderControl::Delete(int index)
{
    if (!Valid(index))
        return false;
    items.erase(items.begin() + index);
    // The item's entry leaves the display order, then higher indices close the gap. Deleting item
    // 1 from {2, 0, 1} leaves {2, 0}, which renumbers to {1, 0}.
    order.erase(std::remove(order.begin(), order.end(), index), order.end());
    for (int& o : order)
    {
        if (o > index)
            --o;
    }
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return true;
}

bool HeaderControl::Get(int index, HDITEM& hdi) const
{
    // Fills in just the fields named by hdi.mask and leaves the mask itself alone; an invalid
    // index changes nothing.
    if (!Valid(index))
        return false;
    const Item& item = items[static_cast<size_t>(index)];
    if (hdi.mask & HDI_WIDTH)
        hdi.cxy = item.cxy;
    if ((hdi.mask & HDI_TEXT) && hdi.pszText && hdi.cchTextMax > 0)
    {
        // One byte is kept for the terminator, so a buffer of 4 receives "Nam" from "Name". Longer
        // text is cut without an error.
        const int n = std::min(item.text.GetLength(), hdi.cchTextMax - 1);
        std::memcpy(hdi.pszText, item.text.GetString(), static_cast<size_t>(n));
        hdi.pszText[n] = 0;
    }
    if (hdi.mask & HDI_FORMAT)
        hdi.fmt = item.fmt;
    if (hdi.mask & HDI_LPARAM)
        hdi.lParam = item.lParam;
    if (hdi.mask & HDI_BITMAP)
        hdi.hbm = item.hbm;
    if (hdi.mask & HDI_IMAGE)
        hdi.iImage = item.image;
    if (hdi.mask & HDI_ORDER)
        hdi.iOrder = PositionOf(index);
    return true;
}

bool HeaderControl::Set(int index, const HDITEM& hdi, bool bNotify)
{
    if (!Valid(index))
        return false;
    const HWND hWnd = Handle();
    // The notifications take a writable HDITEM, so they get a copy; the values stored below are
    // read from hdi.
    HDITEM copy = hdi;
    // A non-zero answer to HDN_ITEMCHANGING vetoes the change before any field is touched.
    if (bNotify && Notify(HDN_ITEMCHANGING, index, 0, &copy))
        return false;
    // The parent's handler may have destroyed the window or deleted items. IsWindow has to come
    // first, since Valid reads this object.
    if (!::IsWindow(hWnd) || !Valid(index))
        return false;
    Item& item = items[static_cast<size_t>(index)];
    if (hdi.mask & HDI_WIDTH)
        item.cxy = std::max(0, hdi.cxy);
    // LPSTR_TEXTCALLBACK is a marker value and not a readable string, so the stored text stays as
    // it was. A null pointer clears the text.
    if ((hdi.mask & HDI_TEXT) && hdi.pszText != LPSTR_TEXTCALLBACK)
        item.text = hdi.pszText ? hdi.pszText : "";
    if (hdi.mask & HDI_FORMAT)
        item.fmt = hdi.fmt;
    if (hdi.mask & HDI_LPARAM)
        item.lParam = hdi.lParam;
    if (hdi.mask & HDI_BITMAP)
        item.hbm = hdi.hbm;
    if (hdi.mask & HDI_IMAGE)
        item.image = hdi.iImage;
    if (hdi.mask & HDI_ORDER)
    {
        // The item is taken out before the position is clamped, so iOrder means its place among
        // the others. Moving item 0 of {0, 1, 2} to 2 gives {1, 2}, then {1, 2, 0}.
        order.erase(std::remove(order.begin(), order.end(), index), order.end());
        const int position = std::clamp(hdi.iOrder, 0, static_cast<int>(order.size()));
        order.insert(order.begin() + position, index);
    }
    ::InvalidateRect(hWnd, nullptr, TRUE);
    // Sent last, when the new values are in place and a parent that reads the item back sees them.
    // No member is read after it, because the handler may destroy the window.
    if (bNotify)
        Notify(HDN_ITEMCHANGED, index, 0, &copy);
    return true;
}

int HeaderControl::PositionOf(int index) const
{
    // A linear search turns an item index into its display position, the reverse of indexing
    // order; -1 if the index is not there.
    const auto it = std::find(order.begin(), order.end(), index);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

RECT HeaderControl::ItemRect(int index) const
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    // Positions are not stored: the left edge is the sum of the widths shown before the item. With
    // widths 100 and 50 and order {1, 0}, item 0 spans 50 to 150. An index missing from order
    // gives an empty rectangle.
    int x = 0;
    for (int o : order)
    {
        const int cx = items[static_cast<size_t>(o)].cxy;
        if (o == index)
            return RECT{x, 0, x + cx, client.bottom};
        x += cx;
    }
    return RECT{0, 0, 0, 0};
}

int HeaderControl::HitTest(POINT pt, UINT& flags) const
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    // Points above, below or left of the client area return at once with the matching flags, which
    // may combine, as at a corner. A point to the right is tested against the items first.
    flags = 0;
    if (pt.y < 0)
        flags |= HHT_ABOVE;
    if (pt.y >= client.bottom)
        flags |= HHT_BELOW;
    if (pt.x < 0)
        flags |= HHT_TOLEFT;
    if (flags)
        return -1;
    // A divider wins over the item it borders; the last one reaching the point wins, so a
    // narrowed item can still be widened.
    int found = -1;
    for (int o : order)
    {
        const RECT rc = ItemRect(o);
        // With widths 50, 0 and 30 the right edges are 50, 50 and 80. At x = 52 both the first and
        // the second item match, and the loop keeps the second, the one of zero width.
        if (std::abs(pt.x - rc.right) <= kDividerSlop)
            found = o;
    }
    if (found >= 0)
    {
        flags = HHT_ONDIVIDER;
        return found;
    }
    for (int o : order)
    {
        const RECT rc = ItemRect(o);
        if (pt.x >= rc.left && pt.x < rc.right)
        {
            flags = HHT_ONHEADER;
            return o;
        }
    }
    // Past the last item: HHT_NOWHERE while still inside the client area, HHT_TORIGHT beyond it.
    flags = pt.x >= client.right ? HHT_TORIGHT : HHT_NOWHERE;
    return -1;
}

int HeaderControl::DropPosition(int x) const
{
    // The first item whose midpoint lies right of x gives the position. With widths 100, 50 and 60
    // the midpoints are 50, 125 and 180, so x = 40 gives 0 and x = 130 gives 2. Beyond the last
    // midpoint the result is the last position, and an empty header gives 0.
    int position = 0;
    for (int o : order)
    {
        const RECT rc = ItemRect(o);
        if (x < (rc.left + rc.right) / 2)
            return position;
        ++position;
    }
    return std::max(0, position - 1);
}

LRESULT HeaderControl::Notify(UINT code, int item, int button, HDITEM* pitem)
{
    NMHEADER nm = {};
    nm.hdr.code = code;
    nm.iItem = item;
    nm.iButton = button;
    nm.pitem = pitem;
    // The parent's answer is returned because several callers treat non-zero as a refusal. pitem
    // points at the caller's own structure, so a caller can read back what the parent changed in
    // it.
    return NotifyParent(nm.hdr);
}

// ---- Painting ----------------------------------------------------------------------------------------

void HeaderControl::paintItem(CDC* dc, int index, const RECT& rc)
{
    const Item& item = items[static_cast<size_t>(index)];
    // Without HDS_BUTTONS items do not respond to clicks, so they are not drawn sunken either.
    const bool pressed = mode == Mode::Pressing && active == index && (Style() & HDS_BUTTONS);
    if (item.fmt & HDF_OWNERDRAW)
    {
        const HWND parent = Parent();
        if (!parent)
            return;
        // The parent draws with the same DC that later items use; saving and restoring keeps its
        // font, colours and clipping from leaking into them.
        const int saved = dc->SaveDC();
        DRAWITEMSTRUCT dis = {ODT_HEADER,
                              Id(),
                              static_cast<UINT>(index),
                              ODA_DRAWENTIRE,
                              pressed ? static_cast<UINT>(ODS_SELECTED) : 0u,
                              Handle(),
                              dc->GetSafeHdc(),
                              rc,
                              static_cast<ULONG_PTR>(item.lParam)};
        ::SendMessage(parent, WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&dis));
        dc->RestoreDC(saved);
        return;
    }
    RECT edge = rc;
    dc->DrawEdge(&edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT);
    // inner is the room still free. Image, bitmap and sort mark each cut their share from it in
    // turn, and the text gets what is left, so the order of these blocks decides the layout.
    RECT inner = {rc.left + 6, rc.top + 1, rc.right - 6, rc.bottom - 1};
    if (pressed)
        ::OffsetRect(&inner, 1, 1);
    if ((item.fmt & HDF_IMAGE) && images)
    {
        int cx = 0;
        int cy = 0;
        ImageList_GetIconSize(images, &cx, &cy);
        if (CImageList* list = CImageList::FromHandle(images); list && inner.right - inner.left > cx)
            list->Draw(dc, item.image, POINT{inner.left, (inner.top + inner.bottom - cy) / 2},
                       ILD_TRANSPARENT);
        // The image's width is set aside even if the item was too narrow to draw it.
        inner.left += cx + bitmapMargin;
    }
    if ((item.fmt & HDF_BITMAP) && item.hbm)
    {
        BITMAP bm = {};
        // A bitmap that does not fit is left out and takes no room from the text.
        if (::GetObject(item.hbm, sizeof bm, &bm) && bm.bmWidth < inner.right - inner.left)
        {
            CDC memory;
            if (memory.CreateCompatibleDC(dc))
            {
                CBitmap* old = memory.SelectObject(CBitmap::FromHandle(item.hbm));
                const int x = (item.fmt & HDF_BITMAP_ON_RIGHT) ? inner.right - bm.bmWidth : inner.left;
                dc->BitBlt(x, (inner.top + inner.bottom - bm.bmHeight) / 2, bm.bmWidth, bm.bmHeight, &memory,
                           0, 0, SRCCOPY);
                // The old bitmap goes back before the memory DC is destroyed, so that item.hbm
                // does not stay selected in it; GDI lets a bitmap be selected into one DC at a
                // time.
                memory.SelectObject(old);
                if (item.fmt & HDF_BITMAP_ON_RIGHT)
                    inner.right -= bm.bmWidth + bitmapMargin;
                else
                    inner.left += bm.bmWidth + bitmapMargin;
            }
        }
    }
    if (item.fmt & (HDF_SORTUP | HDF_SORTDOWN))
    {
        // A small triangle at the right: up for ascending, down for descending.
        const int x = inner.right - 8;
        const int y = (inner.top + inner.bottom) / 2;
        const bool up = (item.fmt & HDF_SORTUP) != 0;
        for (int k = 0; k < 4; ++k)
            dc->FillSolidRect(x + k, up ? y - 2 + k : y + 1 - k, 8 - 2 * k, 1, GetSysColor(COLOR_BTNSHADOW));
        inner.right -= 12;
    }
    if (item.fmt & HDF_STRING)
    {
        const int justify = item.fmt & HDF_JUSTIFYMASK;
        const UINT align = justify == HDF_CENTER ? DT_CENTER : justify == HDF_RIGHT ? DT_RIGHT : DT_LEFT;
        // DT_NOPREFIX shows an ampersand in a column title as it is instead of underlining the
        // next letter.
        dc->DrawText(item.text, &inner, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
}

void HeaderControl::Paint()
{
    PAINTSTRUCT ps = {};
    const HDC hDC = ::BeginPaint(Handle(), &ps);
    if (CDC* dc = CDC::FromHandle(hDC))
    {
        if (Window()->font)
            dc->SelectObject(reinterpret_cast<HGDIOBJ>(Window()->font));
        RECT client = {};
        ::GetClientRect(Handle(), &client);
        dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(GetSysColor(::IsWindowEnabled(Handle()) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        // An owner-drawing parent can change the items while it handles WM_DRAWITEM. The loop
        // therefore walks a copy of the order and checks each index again.
        const std::vector<int> shown = order;
        for (int o : shown)
        {
            if (!Valid(o))
                continue;
            const RECT rc = ItemRect(o);
            if (rc.right > rc.left)
                paintItem(dc, o, rc);
        }
        // -1 means no mark. While tracking, the mark shows the width being dragged, which without
        // HDS_FULLDRAG the item itself does not have yet.
        int mark = -1;
        if (mode == Mode::Tracking && Valid(active))
            mark = ItemRect(active).left + trackWidth;
        else if (hotDivider >= 0)
        {
            // The mark before display position hotDivider (after the last one at the end).
            const int position = std::min(hotDivider, static_cast<int>(order.size()));
            mark = position < static_cast<int>(order.size())
                       ? static_cast<int>(ItemRect(order[static_cast<size_t>(position)]).left)
                       : (order.empty() ? 0 : static_cast<int>(ItemRect(order.back()).right));
        }
        if (mark >= 0)
            dc->FillSolidRect(std::max(0, mark - 1), 0, 2, client.bottom, GetSysColor(COLOR_WINDOWTEXT));
    }
    ::EndPaint(Handle(), &ps);
}

// ---- Mouse -------------------------------------------------------------------------------------------

void HeaderControl::endMouse()
{
    // The state is reset before the capture is released, because ReleaseCapture sends
    // WM_CAPTURECHANGED straight back to this window; its handler then finds nothing to cancel.
    mode = Mode::None;
    active = -1;
    hotDivider = -1;
    if (::GetCapture() == Handle())
        ::ReleaseCapture();
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void HeaderControl::buttonDown(POINT pt, int hit, UINT flags)
{
    const HWND hWnd = Handle();
    if (hit < 0)
        return;
    if (flags & HHT_ONDIVIDER)
    {
        HDITEM hdi = {};
        hdi.mask = HDI_WIDTH;
        hdi.cxy = items[static_cast<size_t>(hit)].cxy;
        // The parent may refuse the tracking, and then neither state nor capture has changed. If
        // it accepts, the starting width is taken from hdi, including any change it made there.
        if (Notify(HDN_BEGINTRACK, hit, 0, &hdi) || !::IsWindow(hWnd))
            return;
        mode = Mode::Tracking;
        startWidth = trackWidth = hdi.cxy;
    }
    else
        mode = Mode::Pressing;
    // The pressed point is the base for later distances. The capture that follows keeps moves and
    // the release coming when the pointer leaves the header.
    active = hit;
    down = pt;
    ::SetCapture(hWnd);
    ::InvalidateRect(hWnd, nullptr, TRUE);
}

void HeaderControl::mouseMove(POINT pt)
{
    const HWND hWnd = Handle();
    if (mode == Mode::Tracking && Valid(active))
    {
        HDITEM hdi = {};
        hdi.mask = HDI_WIDTH;
        // The width is worked out from the start of the drag and not from the previous move, so
        // stopping at 0 loses no distance. Starting at 80 with the button pressed at x = 200, a
        // pointer at 170 gives 50.
        hdi.cxy = std::max(0, startWidth + static_cast<int>(pt.x - down.x));
        // Here a non-zero answer ends the tracking; otherwise the width in hdi, possibly adjusted
        // by the parent, becomes the tracked one.
        if (Notify(HDN_TRACK, active, 0, &hdi))
        {
            endMouse();
            return;
        }
        trackWidth = hdi.cxy;
        // With HDS_FULLDRAG the item is resized on every move through the notifying Set, so
        // HDN_ITEMCHANGING can still veto a step.
        if (Style() & HDS_FULLDRAG)
            Set(active, hdi, true);
        ::InvalidateRect(hWnd, nullptr, TRUE);
    }
    else if (mode == Mode::Pressing && (Style() & HDS_DRAGDROP) && std::abs(pt.x - down.x) >= kDragDistance)
    {
        // A parent that answers non-zero drags by itself.
        if (Notify(HDN_BEGINDRAG, active, 0, nullptr))
        {
            endMouse();
            return;
        }
        mode = Mode::Dragging;
    }
    // A separate test and not an else branch, so the move that starts the drag also places the
    // drop mark.
    if (mode == Mode::Dragging)
    {
        hotDivider = DropPosition(pt.x);
        ::InvalidateRect(hWnd, nullptr, TRUE);
    }
}

void HeaderControl::buttonUp(POINT pt, int hit, UINT flags)
{
    const HWND hWnd = Handle();
    const Mode was = mode;
    const int item = active;
    // The mode is cleared before any notification, so mouse messages that arrive while the parent
    // handles one, in a message box for instance, do not continue the drag. The saved values carry
    // on from here.
    mode = Mode::None;
    if (was == Mode::Tracking && Valid(item))
    {
        HDITEM hdi = {};
        hdi.mask = HDI_WIDTH;
        hdi.cxy = trackWidth;
        // A non-zero answer to HDN_ENDTRACK keeps the old width. Under HDS_FULLDRAG the item
        // normally has the final width already, and the comparison avoids a second round of change
        // notifications.
        if (!Notify(HDN_ENDTRACK, item, 0, &hdi) && ::IsWindow(hWnd) &&
            items[static_cast<size_t>(item)].cxy != hdi.cxy)
            Set(item, hdi, true);
    }
    else if (was == Mode::Pressing && hit == item && (flags & HHT_ONHEADER) && (Style() & HDS_BUTTONS))
        Notify(HDN_ITEMCLICK, item, 0, nullptr);
    else if (was == Mode::Dragging && Valid(item))
    {
        HDITEM hdi = {};
        hdi.mask = HDI_ORDER;
        hdi.iOrder = DropPosition(pt.x);
        // The parent sees the target position in iOrder and can refuse it with a non-zero answer.
        // Its handler may also delete the item, hence the new check before the move.
        if (!Notify(HDN_ENDDRAG, item, 0, &hdi) && ::IsWindow(hWnd) && Valid(item))
        {
            Set(item, hdi, false);
            // The parent (a list view) shows its columns in the header's order.
            if (Parent())
                ::InvalidateRect(Parent(), nullptr, TRUE);
        }
    }
    // Any of the notifications above may have destroyed the window; endMouse touches members and
    // must not run then.
    if (::IsWindow(hWnd))
        endMouse();
}

LRESULT HeaderControl::OnMouse(UINT message, LPARAM lParam)
{
    // The signed macros matter: with the mouse captured, a pointer left of or above the header has
    // negative coordinates.
    const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    UINT flags = 0;
    const int hit = HitTest(pt, flags);
    switch (message)
    {
    case WM_LBUTTONDOWN:
        buttonDown(pt, hit, flags);
        return 0;
    case WM_MOUSEMOVE:
        mouseMove(pt);
        return 0;
    case WM_LBUTTONUP:
        buttonUp(pt, hit, flags);
        return 0;
    case WM_LBUTTONDBLCLK:
        // A double click replaces the second button-down message, so it starts neither a press nor
        // tracking, and the release after it finds no mode to finish.
        if (hit >= 0)
            Notify((flags & HHT_ONDIVIDER) ? HDN_DIVIDERDBLCLICK : HDN_ITEMDBLCLICK, hit, 0, nullptr);
        return 0;
    case WM_RBUTTONUP:
    {
        NMHDR hdr = {};
        hdr.code = NM_RCLICK;
        NotifyParent(hdr);
        return 0;
    }
    default:
        return 0;
    }
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
LRESULT headerMessage(HeaderControl* h, UINT message, WPARAM wParam, LPARAM lParam)
{
    // wParam read as a number: an item index, a display position, a count or a margin, depending
    // on the message.
    const int i = static_cast<int>(wParam);
    switch (message)
    {
    case HDM_GETITEMCOUNT:
        return h->Count();
    case HDM_INSERTITEM:
        return lParam ? h->Insert(i, *reinterpret_cast<const HDITEM*>(lParam)) : -1;
    case HDM_DELETEITEM:
        return h->Delete(i) ? TRUE : FALSE;
    case HDM_GETITEM:
        return lParam && h->Get(i, *reinterpret_cast<HDITEM*>(lParam)) ? TRUE : FALSE;
    case HDM_SETITEM:
        return lParam && h->Set(i, *reinterpret_cast<const HDITEM*>(lParam), true) ? TRUE : FALSE;
    case HDM_LAYOUT:
    {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        if (!layout || !layout->prc || !layout->pwpos)
            return FALSE;
        // The header asks for a strip at the top of the caller's rectangle and takes it off that
        // rectangle. With a height of 21, a top of 0 becomes 21. Nothing is moved here; the caller
        // applies the WINDOWPOS. A hidden header takes no height.
        const int height = (h->Style() & HDS_HIDDEN) ? 0 : h->Height();
        RECT& rc = *layout->prc;
        *layout->pwpos =
            WINDOWPOS{h->Handle(), nullptr, rc.left, rc.top, rc.right - rc.left, height, SWP_NOZORDER};
        rc.top += height;
        return TRUE;
    }
    case HDM_HITTEST:
    {
        auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
        if (!info)
            return -1;
        info->iItem = h->HitTest(info->pt, info->flags);
        return info->iItem;
    }
    case HDM_GETITEMRECT:
        if (!h->Valid(i) || !lParam)
            return FALSE;
        *reinterpret_cast<RECT*>(lParam) = h->ItemRect(i);
        return TRUE;
    case HDM_SETIMAGELIST:
    {
        const HIMAGELIST old = h->images;
        h->images = reinterpret_cast<HIMAGELIST>(lParam);
        ::InvalidateRect(h->Handle(), nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case HDM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(h->images);
    case HDM_ORDERTOINDEX:
        // A position out of range is returned unchanged.
        return i >= 0 && i < static_cast<int>(h->order.size()) ? h->order[static_cast<size_t>(i)] : i;
    case HDM_GETORDERARRAY:
    {
        auto* out = reinterpret_cast<int*>(lParam);
        // wParam is the room in the caller's array, which must hold an entry for each item, as the
        // whole order is copied.
        if (!out || i < h->Count())
            return FALSE;
        std::copy(h->order.begin(), h->order.end(), out);
        return TRUE;
    }
    case HDM_SETORDERARRAY:
    {
        const auto* in = reinterpret_cast<const int*>(lParam);
        if (!in || i != h->Count())
            return FALSE;
        std::vector<int> order(in, in + i);
        // Sorting a copy shows whether each index occurs once: {2, 0, 1} sorts to {0, 1, 2} and is
        // accepted, while {0, 0, 2} fails at its second entry. A bad array would break the rule
        // that order names each item exactly once, so it is refused before anything changes.
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int k = 0; k < i; ++k)
        {
            if (sorted[static_cast<size_t>(k)] != k)
                return FALSE; // not a permutation of the items
        }
        h->order = order;
        ::InvalidateRect(h->Handle(), nullptr, TRUE);
        return TRUE;
    }
    case HDM_SETHOTDIVIDER:
        // A non-zero wParam means lParam holds a point; otherwise it is the display position
        // itself, and -1 removes the mark.
        if (wParam)
        {
            const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            h->hotDivider = h->DropPosition(pt.x);
        }
        else
            h->hotDivider = static_cast<int>(lParam);
        ::InvalidateRect(h->Handle(), nullptr, TRUE);
        return h->hotDivider;
    case HDM_SETBITMAPMARGIN:
    {
        const int old = h->bitmapMargin;
        h->bitmapMargin = i;
        return old;
    }
    case HDM_GETBITMAPMARGIN:
        return h->bitmapMargin;
    case HDM_CREATEDRAGIMAGE:
        return 0;
    default:
        return h->Default(message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK HeaderProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        // The control object is created with the first message it needs; later messages find it
        // through OfType. Messages that find no such object go to DefWindowProc.
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w)
            return FALSE;
        new HeaderControl(w);
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    HeaderControl* h = ControlHost::OfType<HeaderControl>(hWnd);
    if (!h)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_PAINT:
        h->Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint fills the whole client area itself, so erasing first would just add flicker.
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_RBUTTONUP:
        return h->OnMouse(message, lParam);
    case WM_CAPTURECHANGED:
        // Losing the capture to another window cancels the operation: no end notification is sent
        // and no pending width or order is applied.
        if (reinterpret_cast<HWND>(lParam) != hWnd && h->mode != HeaderControl::Mode::None)
        {
            h->mode = HeaderControl::Mode::None;
            h->active = -1;
            h->hotDivider = -1;
            ::InvalidateRect(hWnd, nullptr, TRUE);
        }
        return 0;
    case WM_SETFONT:
    {
        // The default handling runs first so that the repaint comes after the font change.
        const LRESULT result = h->Default(message, wParam, lParam);
        ::InvalidateRect(hWnd, nullptr, TRUE);
        return result;
    }
    default:
        return headerMessage(h, message, wParam, lParam);
    }
}

WNDCLASS HeaderControlClass()
{
    WNDCLASS wc = {};
    // Without CS_DBLCLKS the system would send two plain clicks and the double-click notifications
    // would never occur.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = HeaderProc;
    // Window classes take a system colour as its index plus one, so that index 0 is not mistaken
    // for no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = WC_HEADER;
    return wc;
}
} // namespace tarvik::ui
