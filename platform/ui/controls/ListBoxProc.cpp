// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ListBoxProc, the window procedure of the "ListBox" and "ComboLBox" classes —
// painting, mouse and keys, the LB_ messages — and the drag-list functions (see
// ListBoxControl_p.h).
#include "ui/controls/ListBoxControl_p.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>
#include <cstring>

namespace tarvik::ui
{
// ---- Painting ----------------------------------------------------------------------------------------

HBRUSH ListBoxControl::colors(HDC hDC)
{
    if (!combo)
        return CtlColor(WM_CTLCOLORLISTBOX, hDC);
    // The list of a combo box asks the combo box, which asks its parent.
    if (CDC* dc = CDC::FromHandle(hDC))
    {
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->SetBkColor(GetSysColor(COLOR_WINDOW));
    }
    const LRESULT brush = ::SendMessage(combo, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(hDC),
                                        reinterpret_cast<LPARAM>(Handle()));
    return brush ? reinterpret_cast<HBRUSH>(brush) : GetSysColorBrush(COLOR_WINDOW);
}

// Draws one item into rc over the background that Paint has already filled. An owner-drawn item is
// handed whole to the owner; any other gets its highlight, text and focus rectangle here. The
// index must be valid, since items is read without a check.
void ListBoxControl::paintItem(HDC hDC, int i, const RECT& rc, bool focused)
{
    CDC* dc = CDC::FromHandle(hDC);
    const Item& item = items[static_cast<size_t>(i)];
    // The two selection models keep their state in different places: a flag in each item for
    // multiple selection, the one index curSel otherwise. With curSel -1 no index compares equal,
    // so nothing is highlighted.
    const bool selected = MultiSel() ? item.selected : i == curSel;
    const bool enabled = ::IsWindowEnabled(Handle()) != FALSE;
    if (OwnerDraw())
    {
        const HWND owner = Owner();
        if (!owner)
            return;
        UINT state = selected ? ODS_SELECTED : 0;
        if (focused && i == caret)
            state |= ODS_FOCUS;
        if (!enabled)
            state |= ODS_DISABLED;
        // The owner may select fonts, set colours or clip in this DC. Saving and restoring it
        // around the message keeps those changes out of the next item.
        const int saved = dc->SaveDC();
        DRAWITEMSTRUCT dis = {
            OwnerCtlType(), OwnerCtlId(), static_cast<UINT>(i), ODA_DRAWENTIRE, state, ItemWindow(), hDC, rc,
            item.data};
        ::SendMessage(owner, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        if (CDC* again = CDC::FromHandle(hDC))
            again->RestoreDC(saved);
        return;
    }
    // Holds the colour that colors() chose. It is put back below, because the highlight or grey
    // colour of this item would otherwise carry over to the next one.
    const COLORREF text = dc->GetTextColor();
    if (selected)
    {
        dc->FillSolidRect(&rc, GetSysColor(COLOR_HIGHLIGHT));
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    else if (!enabled)
        dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    RECT textRect = rc;
    textRect.left += 2;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (Style() & LBS_USETABSTOPS)
        format |= DT_EXPANDTABS;
    dc->DrawText(item.text, &textRect, format);
    dc->SetTextColor(text);
    if (focused && i == caret && !combo)
        dc->DrawFocusRect(&rc);
}

// Redraws the background, then the items from top down, then the insertion mark over them. It must
// fill the whole client area, as WM_ERASEBKGND is answered without erasing.
void ListBoxControl::Paint()
{
    PAINTSTRUCT ps = {};
    const HDC hDC = ::BeginPaint(Handle(), &ps);
    CDC* dc = CDC::FromHandle(hDC);
    if (dc)
    {
        if (Window()->font)
            dc->SelectObject(reinterpret_cast<HGDIOBJ>(Window()->font));
        // Must come before the first item is drawn: the same call that gives the brush also sets
        // the text colour paintItem relies on.
        const HBRUSH brush = colors(hDC);
        RECT client = {};
        ::GetClientRect(Handle(), &client);
        dc->FillRect(&client, CBrush::FromHandle(brush));
        dc->SetBkMode(TRANSPARENT);
        const bool focused = ::GetFocus() == Handle();
        for (int i = top; i < Count(); ++i)
        {
            const RECT rc = ItemRect(i);
            if (rc.top >= client.bottom)
                break;
            paintItem(hDC, i, rc, focused);
            if (!::IsWindow(Handle()))
                return;
        }
        if (insertMark >= 0)
        {
            // The insertion mark of a drag: a bar above the item it is put before.
            const RECT rc = ItemRect(std::min(insertMark, std::max(0, Count() - 1)));
            // With 5 items, insertMark 2 puts the bar at the top edge of item 2. insertMark 5
            // means behind the last one, so the rectangle of item 4 is used and the bar goes to
            // its bottom edge.
            const int y = insertMark >= Count() ? rc.bottom - 1 : rc.top;
            dc->FillSolidRect(0, std::max(0, y - 1), client.right, 2, GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    ::EndPaint(Handle(), &ps);
}

// ---- Input -------------------------------------------------------------------------------------------

LRESULT ListBoxControl::OnKeyDown(UINT vk)
{
    // The owner is asked before the list acts on the key. An answer of -2 means the key is dealt
    // with, 0 or more names the item to select instead, and -1 goes on to the handling below.
    if ((Style() & LBS_WANTKEYBOARDINPUT) && Owner())
    {
        const LRESULT answer = ::SendMessage(Owner(), WM_VKEYTOITEM, MAKEWPARAM(vk, std::max(caret, 0)),
                                             reinterpret_cast<LPARAM>(Handle()));
        if (answer == -2)
            return 0;
        if (answer >= 0)
        {
            UserSelect(static_cast<int>(answer), false, false);
            return 0;
        }
    }
    const int n = Count();
    if (n == 0)
        return 0;
    const int cur = std::max(caret, 0);
    // One item less than fits, so that a paged list keeps an item of the old page in view: with 10
    // whole items visible, Page Down goes from item 4 to 13.
    const int page = std::max(1, VisibleCount() - 1);
    int target = -1;
    switch (vk)
    {
    case VK_UP:
    case VK_LEFT:
        target = cur - 1;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        target = cur + 1;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = n - 1;
        break;
    case VK_PRIOR:
        target = cur - page;
        break;
    case VK_NEXT:
        target = cur + page;
        break;
    case VK_SPACE:
        if (MultiSel())
            UserSelect(cur, false, true);
        return 0;
    default:
        return 0;
    }
    // Moves past an end stay on the end item: Up on item 0 gives -1 and becomes 0 again.
    target = std::clamp(target, 0, n - 1);
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    if (MultiSel() && (!Extended() || ctrl))
    {
        // Multiple selection moves only the focus; Space toggles.
        SetCaret(target, true);
        return 0;
    }
    // At an end of the list the clamped target is the item already selected. Returning here keeps
    // the owner from hearing of a change that did not happen.
    if (!MultiSel() && target == curSel)
        return 0;
    UserSelect(target, shift, false);
    return 0;
}

// Each typed character starts its own search from the caret for a text beginning with it; nothing
// gathers a longer prefix between key presses. In multiple selection the space is skipped, because
// OnKeyDown has already used it.
LRESULT ListBoxControl::OnChar(UINT ch)
{
    if (ch < 0x20 || !HasStrings() || (ch == ' ' && MultiSel()))
        return 0;
    // The texts are UTF-8, so the character is first turned into its bytes; é, for instance,
    // becomes the two bytes C3 A9.
    const char32_t c = ch;
    const CString prefix(QString::fromUcs4(&c, 1).toUtf8().constData());
    const int i = Find(caret, prefix, false);
    if (i >= 0 && (MultiSel() || i != curSel))
        UserSelect(i, false, false);
    return 0;
}

// A press leads to one of two states: dragging, once DL_BEGINDRAG was accepted, or tracking for an
// ordinary press. A release without either is ignored, so a button pressed elsewhere and let go
// here chooses nothing.
LRESULT ListBoxControl::OnMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    POINT screen = pt;
    ::ClientToScreen(Handle(), &screen);
    bool outside = false;
    const int i = ItemFromPoint(pt, outside);
    const bool shift = (wParam & MK_SHIFT) != 0;
    const bool ctrl = (wParam & MK_CONTROL) != 0;
    // The dropped list of a combo box holds the mouse while it is open: a click outside ends it.
    const bool dropped = combo && (Style() & WS_POPUP);
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (dropped && (outside || Count() == 0))
        {
            Notify(kComboListCancel);
            return 0;
        }
        if (!combo && ::GetFocus() != Handle())
            ::SetFocus(Handle());
        if (!::IsWindow(Handle()) || Count() == 0 || outside)
            return 0;
        // Outside a combo box, a double-click comes after a press that has already handled the
        // item. If that left it selected, it is not selected again, which could undo the choice in
        // multiple selection; only LBN_DBLCLK follows.
        if (combo)
            SetCurSel(i);
        else if (!(message == WM_LBUTTONDBLCLK &&
                   (MultiSel() ? items[static_cast<size_t>(i)].selected : i == curSel)))
            UserSelect(i, shift, ctrl);
        if (message == WM_LBUTTONDBLCLK)
        {
            Notify(LBN_DBLCLK);
            return 0;
        }
        // The receiver decides whether a drag begins. On a non-zero answer the mouse is captured,
        // so that moves outside the list still arrive; on zero the press goes on as an ordinary
        // one.
        if (dragList && !combo && DragNotify(DL_BEGINDRAG, screen))
        {
            dragging = true;
            ::SetCapture(Handle());
            return 0;
        }
        tracking = true;
        if (!dropped)
            ::SetCapture(Handle());
        return 0;
    case WM_MOUSEMOVE:
        if (dragging)
            DragNotify(DL_DRAGGING, screen);
        else if (combo && !outside && i != curSel)
            SetCurSel(i); // the list of a combo box follows the mouse
        else if (tracking && (wParam & MK_LBUTTON) && !outside && !MultiSel() && i != curSel)
            UserSelect(i, false, false);
        return 0;
    case WM_LBUTTONUP:
        if (dragging)
        {
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once. That handler
            // would take a set flag for a broken-off drag and send DL_CANCELDRAG ahead of the
            // drop.
            dragging = false;
            ::ReleaseCapture();
            DragNotify(DL_DROPPED, screen);
            return 0;
        }
        if (!tracking)
            return 0;
        tracking = false;
        if (!dropped)
            ::ReleaseCapture();
        if (combo && !outside)
            Notify(kComboListChosen);
        return 0;
    default:
        return 0;
    }
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
// The message carries no buffer size, so the caller must provide room for the text and its
// terminating zero; the length returned leaves the zero out. A list without strings copies the
// item data itself, 8 bytes in a 64-bit program.
LRESULT getText(ListBoxControl* lb, int i, LPTSTR buffer)
{
    if (!lb->Valid(i) || !buffer)
        return LB_ERR;
    const ListBoxControl::Item& item = lb->items[static_cast<size_t>(i)];
    if (!lb->HasStrings())
    {
        std::memcpy(buffer, &item.data, sizeof item.data);
        return sizeof item.data;
    }
    std::memcpy(buffer, item.text.GetString(), static_cast<size_t>(item.text.GetLength()) + 1);
    return item.text.GetLength();
}

// Sets or clears the flags from first to last, both included, after cutting the range to the items
// there are: 3 to 100 in a list of 10 touches 3 to 9. In an empty list last becomes -1 and the
// loop does not run.
LRESULT selectRange(ListBoxControl* lb, int first, int last, bool select)
{
    if (!lb->MultiSel())
        return LB_ERR;
    first = std::max(first, 0);
    last = std::min(last, lb->Count() - 1);
    for (int k = first; k <= last; ++k)
        lb->items[static_cast<size_t>(k)].selected = select;
    ::InvalidateRect(lb->Handle(), nullptr, TRUE);
    return LB_OKAY;
}

// One scroll unit is one item. Requests can pass the ends, as SB_LINEUP at the top asks for -1 and
// SB_BOTTOM for Count(), so this relies on SetTop to bring them into range.
LRESULT scroll(ListBoxControl* lb, WPARAM wParam)
{
    const int page = std::max(1, lb->VisibleCount());
    switch (LOWORD(wParam))
    {
    case SB_LINEUP:
        lb->SetTop(lb->top - 1);
        break;
    case SB_LINEDOWN:
        lb->SetTop(lb->top + 1);
        break;
    case SB_PAGEUP:
        lb->SetTop(lb->top - page);
        break;
    case SB_PAGEDOWN:
        lb->SetTop(lb->top + page);
        break;
    case SB_TOP:
        lb->SetTop(0);
        break;
    case SB_BOTTOM:
        lb->SetTop(lb->Count());
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
    {
        // WM_VSCROLL itself carries only 16 bits of the thumb position. Reading it from the scroll
        // bar also serves lists of more than 65535 items.
        SCROLLINFO si = {sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        ::GetScrollInfo(lb->Handle(), SB_VERT, &si);
        lb->SetTop(si.nTrackPos);
        break;
    }
    default:
        break;
    }
    return 0;
}

LRESULT selectionMessage(ListBoxControl* lb, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int i = static_cast<int>(wParam);
    switch (message)
    {
    case LB_SETCURSEL:
        if (lb->MultiSel())
            return LB_ERR;
        lb->SetCurSel(i);
        if (lb->Valid(i))
            lb->SetCaret(i, true);
        return lb->Valid(i) ? i : LB_ERR;
    case LB_GETCURSEL:
        return lb->CurSel() >= 0 && (lb->MultiSel() ? lb->Count() > 0 : true) ? lb->CurSel() : LB_ERR;
    case LB_SETSEL:
    {
        // The roles are swapped in this message: the index is in lParam, with -1 for all items,
        // and wParam is the flag.
        const int index = static_cast<int>(lParam);
        if (!lb->MultiSel() || (index != -1 && !lb->Valid(index)))
            return LB_ERR;
        lb->SetSel(index, wParam != 0);
        return LB_OKAY;
    }
    case LB_GETSEL:
        if (!lb->Valid(i))
            return LB_ERR;
        return lb->MultiSel() ? lb->items[static_cast<size_t>(i)].selected : i == lb->curSel;
    case LB_GETSELCOUNT:
        return lb->MultiSel() ? lb->SelCount() : LB_ERR;
    case LB_GETSELITEMS:
    {
        if (!lb->MultiSel())
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int n = 0;
        // wParam is the room in the caller's array. With items 1, 4 and 7 selected and room for 2,
        // the array gets 1 and 4 and the answer is 2.
        for (int k = 0; k < lb->Count() && n < i && out; ++k)
        {
            if (lb->items[static_cast<size_t>(k)].selected)
                out[n++] = k;
        }
        return n;
    }
    case LB_SELITEMRANGE:
        return selectRange(lb, LOWORD(lParam), HIWORD(lParam), wParam != 0);
    case LB_SELITEMRANGEEX:
        // The order of the two indexes carries the command: 2 and 5 select items 2 to 5, while 5
        // and 2 clear the same items.
        return i <= static_cast<int>(lParam) ? selectRange(lb, i, static_cast<int>(lParam), true)
                                             : selectRange(lb, static_cast<int>(lParam), i, false);
    case LB_SELECTSTRING:
    {
        if (lb->MultiSel())
            return LB_ERR;
        const int found = lb->Find(i, reinterpret_cast<LPCTSTR>(lParam), false);
        if (found >= 0)
        {
            lb->SetCurSel(found);
            lb->SetCaret(found, true);
        }
        return found;
    }
    case LB_SETCARETINDEX:
        if (!lb->Valid(i))
            return LB_ERR;
        lb->SetCaret(i, lParam == 0);
        return LB_OKAY;
    case LB_GETCARETINDEX:
        return lb->caret;
    case LB_SETANCHORINDEX:
        lb->anchor = i;
        return LB_OKAY;
    case LB_GETANCHORINDEX:
        return lb->anchor;
    default:
        return lb->Default(message, wParam, lParam);
    }
}

LRESULT geometryMessage(ListBoxControl* lb, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int i = static_cast<int>(wParam);
    switch (message)
    {
    case LB_GETTOPINDEX:
        return lb->top;
    case LB_SETTOPINDEX:
        if (i != 0 && !lb->Valid(i))
            return LB_ERR;
        lb->SetTop(i);
        return LB_OKAY;
    case LB_GETITEMRECT:
        if (!lb->Valid(i) || !lParam)
            return LB_ERR;
        *reinterpret_cast<RECT*>(lParam) = lb->ItemRect(i);
        return LB_OKAY;
    case LB_SETITEMHEIGHT:
    {
        // Only 1 to 255 is accepted. With LBS_OWNERDRAWVARIABLE the height belongs to the item in
        // wParam; otherwise the index is ignored and the height goes into the shared itemHeight.
        const int h = LOWORD(lParam);
        if (h <= 0 || h > 255)
            return LB_ERR;
        if (lb->Style() & LBS_OWNERDRAWVARIABLE)
        {
            if (!lb->Valid(i))
                return LB_ERR;
            lb->items[static_cast<size_t>(i)].height = h;
        }
        else
            lb->itemHeight = h;
        lb->UpdateScroll();
        ::InvalidateRect(lb->Handle(), nullptr, TRUE);
        return LB_OKAY;
    }
    case LB_GETITEMHEIGHT:
        return lb->ItemHeight(i);
    case LB_ITEMFROMPOINT:
    {
        bool outside = false;
        const int found = lb->ItemFromPoint(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, outside);
        // Two answers in one value: item 3 with the point outside gives 0x10003.
        return MAKELONG(found, outside ? 1 : 0);
    }
    case LB_GETHORIZONTALEXTENT:
        return lb->horizontalExtent;
    case LB_SETHORIZONTALEXTENT:
        lb->horizontalExtent = i;
        return 0;
    default:
        return selectionMessage(lb, message, wParam, lParam);
    }
}

// First link of a chain: what it does not know goes to geometryMessage, then selectionMessage,
// then Default. A message handled in an earlier link never reaches a later one.
LRESULT listMessage(ListBoxControl* lb, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int i = static_cast<int>(wParam);
    switch (message)
    {
    case LB_ADDSTRING:
        return lb->Insert(-1, lParam, true);
    case LB_INSERTSTRING:
        return lb->Insert(i, lParam, false);
    case LB_DELETESTRING:
        return lb->Delete(i);
    case LB_RESETCONTENT:
        lb->Reset();
        return 0;
    case LB_GETCOUNT:
        return lb->Count();
    case LB_GETTEXT:
        return getText(lb, i, reinterpret_cast<LPTSTR>(lParam));
    case LB_GETTEXTLEN:
        if (!lb->Valid(i))
            return LB_ERR;
        return lb->HasStrings() ? lb->items[static_cast<size_t>(i)].text.GetLength()
                                : static_cast<int>(sizeof(ULONG_PTR));
    case LB_GETITEMDATA:
        return lb->Valid(i) ? static_cast<LRESULT>(lb->items[static_cast<size_t>(i)].data) : LB_ERR;
    case LB_SETITEMDATA:
        if (!lb->Valid(i))
            return LB_ERR;
        lb->items[static_cast<size_t>(i)].data = static_cast<ULONG_PTR>(lParam);
        return LB_OKAY;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return lb->Find(i, reinterpret_cast<LPCTSTR>(lParam), message == LB_FINDSTRINGEXACT);
    case LB_SETTABSTOPS:
        return TRUE;
    case LB_SETCOLUMNWIDTH:
    case LB_SETLOCALE:
    case LB_GETLOCALE:
        return 0;
    case LB_INITSTORAGE:
        // wParam counts the items still to come, so it is added to the present size. Reserving
        // saves repeated moves of the items while a long list is filled.
        lb->items.reserve(lb->items.size() + wParam);
        return static_cast<LRESULT>(lb->items.capacity());
    case LB_SETCOUNT:
    case LB_DIR:
    case LB_ADDFILE:
        return LB_ERR;
    default:
        return geometryMessage(lb, message, wParam, lParam);
    }
}
} // namespace

// WM_NCCREATE makes the ListBoxControl, and later messages find it again by the window handle.
// While there is none, messages go to DefWindowProc.
LRESULT CALLBACK ListBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        new ListBoxControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    ListBoxControl* lb = ControlHost::OfType<ListBoxControl>(hWnd);
    if (!lb)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_CREATE:
        lb->Measure();
        return 0;
    case WM_PAINT:
        lb->Paint();
        return 0;
    case WM_ERASEBKGND:
        // Paint covers the whole client area itself; erasing first would only make the list
        // flicker.
        return TRUE;
    case WM_SETFONT:
    {
        const LRESULT result = lb->Default(message, wParam, lParam);
        // An owner-drawn list keeps its item height when the font changes, as that height is the
        // owner's choice.
        if (!lb->OwnerDraw())
            lb->Measure();
        lb->UpdateScroll();
        if (LOWORD(lParam))
            ::InvalidateRect(hWnd, nullptr, TRUE);
        return result;
    }
    case WM_SIZE:
        lb->UpdateScroll();
        lb->SetTop(lb->top);
        return 0;
    case WM_VSCROLL:
        return scroll(lb, wParam);
    case WM_MOUSEWHEEL:
        // One wheel notch is 120 and moves three items: forward gives top - 3, back gives top + 3.
        // A finer wheel that sends 40 moves one.
        lb->SetTop(lb->top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        return lb->OnMouse(message, wParam, lParam);
    case WM_CAPTURECHANGED:
        if (lb->dragging && reinterpret_cast<HWND>(lParam) != hWnd)
        {
            // The drag ends without a drop when another window takes the mouse.
            lb->dragging = false;
            POINT pt = {};
            ::GetCursorPos(&pt);
            lb->DragNotify(DL_CANCELDRAG, pt);
        }
        lb->tracking = false;
        // A dropped list depends on holding the mouse to notice clicks elsewhere, so losing it to
        // another window ends the list.
        if (lb->combo && (lb->Style() & WS_POPUP) && reinterpret_cast<HWND>(lParam) != hWnd)
            lb->Notify(kComboListCancel);
        return 0;
    case WM_KEYDOWN:
        return lb->OnKeyDown(static_cast<UINT>(wParam));
    case WM_CHAR:
        return lb->OnChar(static_cast<UINT>(wParam));
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (!lb->combo)
            lb->Notify(message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        ::InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_ENABLE:
        ::InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_DESTROY:
        lb->Reset();
        return 0;
    default:
        return listMessage(lb, message, wParam, lParam);
    }
}

WNDCLASS ListBoxControlClass()
{
    WNDCLASS wc = {};
    // Without CS_DBLCLKS no WM_LBUTTONDBLCLK would arrive, and LBN_DBLCLK would never be sent.
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = ListBoxProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = WC_LISTBOX;
    return wc;
}

WNDCLASS ComboListBoxControlClass()
{
    WNDCLASS wc = ListBoxControlClass();
    // Replaces the style taken over from the plain list. The dropped list covers other windows for
    // a short time, so CS_SAVEBITS lets the system keep what lies under it.
    wc.style = CS_DBLCLKS | CS_SAVEBITS;
    wc.lpszClassName = "ComboLBox";
    return wc;
}
} // namespace tarvik::ui

// ---- Drag lists ------------------------------------------------------------------------------------

using tarvik::ui::ControlHost;
using tarvik::ui::ListBoxControl;

BOOL WINAPI MakeDragList(HWND hLB)
{
    ListBoxControl* lb = ControlHost::OfType<ListBoxControl>(hLB);
    if (!lb || lb->MultiSel())
        return FALSE;
    lb->dragList = true;
    return TRUE;
}

// Gives the item under a screen point, or -1. Above or below the list, each call with bAutoScroll
// scrolls by one item and still returns -1, so repeated calls during a drag scroll step by step. A
// point to the left or right never scrolls.
int WINAPI LBItemFromPt(HWND hLB, POINT pt, BOOL bAutoScroll)
{
    ListBoxControl* lb = ControlHost::OfType<ListBoxControl>(hLB);
    if (!lb)
        return -1;
    ::ScreenToClient(hLB, &pt);
    RECT client = {};
    ::GetClientRect(hLB, &client);
    if (pt.x < 0 || pt.x >= client.right)
        return -1;
    if (pt.y < 0 || pt.y >= client.bottom)
    {
        if (bAutoScroll)
            lb->SetTop(lb->top + (pt.y < 0 ? -1 : 1));
        return -1;
    }
    bool outside = false;
    const int i = lb->ItemFromPoint(pt, outside);
    return outside ? -1 : i;
}

// Stores the mark and asks for a repaint; Paint draws the bar, and a negative nItem removes it. An
// unchanged mark returns early, which spares a repaint on every mouse move of a drag.
void WINAPI DrawInsert(HWND, HWND hLB, int nItem)
{
    ListBoxControl* lb = ControlHost::OfType<ListBoxControl>(hLB);
    if (!lb || lb->insertMark == nItem)
        return;
    lb->insertMark = nItem;
    ::InvalidateRect(hLB, nullptr, TRUE);
}
