// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ListViewProc, the window procedure of the "SysListView32" class — the LVM_
// messages, mouse and keys, label editing and the header's notifications (see
// ListViewControl_p.h).
#include "ui/controls/ListViewControl_p.h"

#include "ui/controls/EditControl_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace tarvik::ui
{
namespace
{
// OnMouse starts this timer and records the row in pendingEdit; the WM_TIMER case in windowMessage
// opens the edit. Both sides must use the same id, since other timer ids go on to Default.
constexpr UINT_PTR kEditTimer = 0x4C56; // a click on the selected label starts editing after a pause
constexpr UINT kEditDelayMs = 500;      // longer than a double click takes
constexpr int kHeaderId = 0;

// The label edit: Return keeps the text, Escape drops it, leaving the edit keeps it.
LRESULT CALLBACK labelEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The edit is a child of the list, so its parent leads to the control. The comparison with
    // lv->edit matters during teardown: EndEdit clears that field before destroying the window,
    // and from then on messages go straight to EditProc without ending the edit a second time.
    ListViewControl* lv = ControlHost::OfType<ListViewControl>(::GetParent(hWnd));
    if (lv && lv->edit == hWnd)
    {
        switch (message)
        {
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE)
            {
                // EndEdit destroys hWnd, so the key must not be passed to EditProc afterwards.
                lv->EndEdit(wParam == VK_RETURN);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == '\r' || wParam == 27)
                return 0;
            break;
        case WM_GETDLGCODE:
            // In a dialog, Return and Escape would otherwise press the default or cancel button
            // and not reach the WM_KEYDOWN case above.
            return EditProc(hWnd, message, wParam, lParam) | DLGC_WANTALLKEYS;
        case WM_KILLFOCUS:
        {
            // EditProc has to handle the loss of focus first, because EndEdit destroys the window
            // it works on. The result is kept in a local for the same reason.
            const LRESULT result = EditProc(hWnd, message, wParam, lParam);
            lv->EndEdit(true);
            return result;
        }
        default:
            break;
        }
    }
    return EditProc(hWnd, message, wParam, lParam);
}

UINT keyFlags()
{
    // GetKeyState returns a negative value while a key is down. Alt is read here as well, although
    // the mouse messages' wParam carries flags for Shift and Control but not for Alt.
    return (GetKeyState(VK_MENU) < 0 ? LVKF_ALT : 0) | (GetKeyState(VK_CONTROL) < 0 ? LVKF_CONTROL : 0) |
           (GetKeyState(VK_SHIFT) < 0 ? LVKF_SHIFT : 0);
}
} // namespace

// ---- Label editing -----------------------------------------------------------------------------------

HWND ListViewControl::EditLabel(int i)
{
    // An edit still open is accepted before the new one starts. This comes ahead of the check of i
    // because the parent is notified on the way and may remove rows.
    if (edit)
        EndEdit(true);
    if (!Valid(i))
        return nullptr;
    const HWND hWnd = Handle();
    const CString text = Text(i, 0);
    char buffer[260] = {};
    // Copying at most 259 characters leaves the last byte of the zeroed buffer as the terminator,
    // so a longer label is cut in what the parent sees. The edit itself is filled from the full
    // text.
    std::strncpy(buffer, text.GetString(), sizeof buffer - 1);
    NMLVDISPINFO info = {};
    info.hdr.code = LVN_BEGINLABELEDIT;
    info.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    info.item.iItem = i;
    info.item.pszText = buffer;
    info.item.cchTextMax = sizeof buffer;
    info.item.lParam = rows[static_cast<size_t>(i)].param;
    info.item.state = rows[static_cast<size_t>(i)].state;
    // A non-zero answer refuses the edit. The parent's handler may also have destroyed the list or
    // deleted the row, so both are checked again before any member is used.
    if (NotifyParent(info.hdr) || !::IsWindow(hWnd) || !Valid(i))
        return nullptr;
    // Scrolling comes before ItemRect, so that the rectangle describes the row where it ends up
    // and the edit is placed over it.
    EnsureVisible(i);
    RECT rc = {};
    ItemRect(i, LVIR_LABEL, rc);
    // The edit covers at least the label and leaves some room to type. With a label 40 pixels wide
    // and text 60 wide, the width becomes max(40, 60 + 24) = 84.
    rc.right = std::max<LONG>(rc.right, rc.left + TextWidth(text) + 24);
    edit = ::CreateWindowEx(0, WC_EDIT, text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rc.left,
                            rc.top, rc.right - rc.left, rc.bottom - rc.top, hWnd, nullptr, nullptr, nullptr);
    if (!edit)
        return nullptr;
    // edit and editItem are set before the window procedure is replaced and the focus moves, since
    // labelEditProc recognises its window by lv->edit and EndEdit needs the row.
    editItem = i;
    ::SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&labelEditProc));
    if (Window()->font)
        ::SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(Window()->font), FALSE);
    ::SendMessage(edit, EM_SETSEL, 0, -1);
    ::SetFocus(edit);
    return edit;
}

void ListViewControl::EndEdit(bool bAccept)
{
    // The parent's handler for LVN_ENDLABELEDIT may move the focus, for instance by opening a
    // message box, and the edit's WM_KILLFOCUS then calls back in here. The ending flag turns that
    // nested call into a no-op, so the parent is told once per edit.
    if (!edit || ending)
        return;
    ending = true;
    const HWND hWnd = Handle();
    const HWND editWnd = edit;
    const int i = editItem;
    // The length excludes the terminator, so the buffer needs n + 1 characters while ReleaseBuffer
    // gets n.
    const int n = ::GetWindowTextLength(editWnd);
    CString text;
    ::GetWindowText(editWnd, text.GetBuffer(n + 1), n + 1);
    text.ReleaseBuffer(n);
    NMLVDISPINFO info = {};
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.mask = LVIF_TEXT | LVIF_PARAM;
    info.item.iItem = i;
    // A null pszText tells the parent that the edit was cancelled. An accepted empty label arrives
    // as a pointer to an empty string, so the two can be told apart.
    info.item.pszText = bAccept ? const_cast<LPSTR>(text.GetString()) : nullptr;
    info.item.cchTextMax = text.GetLength() + 1;
    // The row may have been deleted while the edit was open, in which case the parent gets an
    // lParam of 0.
    info.item.lParam = Valid(i) ? rows[static_cast<size_t>(i)].param : 0;
    // Read before the parent is told, because its handler can move the focus. The list takes the
    // focus back below only if the edit held it here; a user who has gone to another window is not
    // pulled back.
    const bool hadFocus = ::GetFocus() == editWnd;
    // The parent's non-zero answer makes the edited text the label.
    const LRESULT take = NotifyParent(info.hdr);
    // If the parent destroyed the list, the control's members may be gone with it, so nothing is
    // reset here, not even the ending flag.
    if (!::IsWindow(hWnd))
        return;
    // The row is checked again because the parent may have deleted it while answering.
    if (bAccept && take && Valid(i))
    {
        LVITEM item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<LPSTR>(text.GetString());
        SetItem(item);
    }
    // Both fields are cleared before DestroyWindow, since destroying a focused window sends
    // WM_KILLFOCUS, which labelEditProc would otherwise take for the end of a live edit.
    edit = nullptr;
    editItem = -1;
    ::DestroyWindow(editWnd);
    if (hadFocus)
        ::SetFocus(hWnd);
    ::InvalidateRect(hWnd, nullptr, TRUE);
    // Reset last, so that the guard also covers the messages sent while the edit is destroyed and
    // the focus returns.
    ending = false;
}

// ---- Mouse and keys ----------------------------------------------------------------------------------

void ListViewControl::ClickSelect(int i, bool shift, bool ctrl)
{
    // Applies the selection rules for a click on row i, or for a key that moves to it. i must be a
    // valid row, as it indexes rows unchecked. selectionMark is the anchor of Shift ranges: a
    // plain or Ctrl click moves it, a Shift click leaves it. With LVS_SINGLESEL both modifiers are
    // ignored and the click is treated as plain.
    const bool single = (Style() & LVS_SINGLESEL) != 0;
    if (!single && shift && Valid(selectionMark))
    {
        // The range runs from the anchor to i in either direction. With the anchor at 5, a Shift
        // click on 2 selects rows 2 to 5, and a later one on 7 selects 5 to 7 and drops 2 to 4.
        const int from = std::min(selectionMark, i);
        const int to = std::max(selectionMark, i);
        const int mark = selectionMark;
        for (int k = 0; k < Count(); ++k)
        {
            const bool want = k >= from && k <= to;
            // With Ctrl held as well, rows outside the range keep their state, so the range is
            // added to the selection.
            if (!ctrl || want)
                ChangeState(k, want ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
        ChangeState(i, LVIS_FOCUSED, LVIS_FOCUSED);
        // The anchor is put back after the state changes, so that the next Shift click measures
        // from the same row.
        selectionMark = mark;
        return;
    }
    if (!single && ctrl)
    {
        // Ctrl toggles this one row and leaves the others alone. The row takes the focus even when
        // it is being deselected.
        const bool on = (rows[static_cast<size_t>(i)].state & LVIS_SELECTED) != 0;
        ChangeState(i, (on ? 0 : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        selectionMark = i;
        return;
    }
    for (int k = 0; k < Count(); ++k)
    {
        // Row i is skipped so that a row already selected is not dropped and selected again, and
        // rows that are not selected need no state change.
        if (k != i && (rows[static_cast<size_t>(k)].state & LVIS_SELECTED))
            ChangeState(k, 0, LVIS_SELECTED);
    }
    ChangeState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    selectionMark = i;
}

LRESULT ListViewControl::OnMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = Handle();
    // Taken before EndEdit and SetFocus, both of which can give the list the focus. A click that
    // only brings the focus to the list, or that closes an open label edit, therefore does not
    // count as the second click that starts editing.
    const bool hadFocus = ::GetFocus() == hWnd;
    // The edit is finished before the hit test, since the parent's handler may change the rows or
    // even destroy the list. Plain mouse movement leaves the edit open.
    if (edit && message != WM_MOUSEMOVE)
        EndEdit(true);
    if (message == WM_MOUSEMOVE || !::IsWindow(hWnd))
        return 0;
    if (::GetFocus() != hWnd)
        ::SetFocus(hWnd);
    LVHITTESTINFO hit = {};
    hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int i = HitTest(hit, false);
    const bool shift = (wParam & MK_SHIFT) != 0;
    const bool ctrl = (wParam & MK_CONTROL) != 0;
    NMITEMACTIVATE nm = {};
    nm.iItem = i;
    nm.iSubItem = hit.iSubItem;
    nm.ptAction = hit.pt;
    nm.uKeyFlags = keyFlags();
    if (Valid(i))
        nm.lParam = rows[static_cast<size_t>(i)].param;
    switch (message)
    {
    case WM_LBUTTONDOWN:
    {
        ::KillTimer(hWnd, kEditTimer);
        pendingEdit = -1;
        if (!Valid(i))
        {
            // A click beside the rows clears the selection; index -1 addresses all items, as in
            // LVM_SETITEMSTATE. With Ctrl or Shift held the selection stays, so a near miss does
            // not lose it.
            if (!ctrl && !shift)
                ChangeState(-1, 0, LVIS_SELECTED);
        }
        else if ((hit.flags & LVHT_ONITEMSTATEICON) && (exStyle & LVS_EX_CHECKBOXES))
        {
            // The state image index sits in bits 12 to 15, where 1 is an unchecked box and 2 a
            // checked one. A state of 0x1000 gives image 1, so the new state is 0x2000; 0x2000
            // gives 2 and goes back to 0x1000. The click changes the box and leaves the selection
            // alone.
            const UINT image = (rows[static_cast<size_t>(i)].state & LVIS_STATEIMAGEMASK) >> 12;
            ChangeState(i, INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
        }
        else
        {
            // Saved before ClickSelect, which itself selects and focuses the row; read afterwards,
            // the state would make a first click look like a second.
            const UINT was = rows[static_cast<size_t>(i)].state;
            ClickSelect(i, shift, ctrl);
            // A second click on the focused, selected label of a focused list edits it.
            if ((Style() & LVS_EDITLABELS) && hadFocus && !shift && !ctrl && (hit.flags & LVHT_ONITEMLABEL) &&
                hit.iSubItem == 0 && (was & LVIS_SELECTED) && (was & LVIS_FOCUSED))
            {
                pendingEdit = i;
                ::SetTimer(hWnd, kEditTimer, kEditDelayMs, nullptr);
            }
        }
        // State changes can run code of the parent that destroys the list, so the click is
        // reported only if the window still exists. nm is a local and stays usable.
        if (::IsWindow(hWnd))
        {
            nm.hdr.code = NM_CLICK;
            NotifyParent(nm.hdr);
        }
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        ::KillTimer(hWnd, kEditTimer);
        // The first click of the pair may have armed the edit timer. Killing it and clearing the
        // row keeps a double click from opening the label edit.
        pendingEdit = -1;
        if (Valid(i))
            ClickSelect(i, false, false);
        if (!::IsWindow(hWnd))
            return 0;
        // The double click is reported even when it hits no row, while LVN_ITEMACTIVATE needs a
        // row that still exists after the parent has handled NM_DBLCLK.
        nm.hdr.code = NM_DBLCLK;
        NotifyParent(nm.hdr);
        if (::IsWindow(hWnd) && Valid(i))
        {
            nm.hdr.code = LVN_ITEMACTIVATE;
            NotifyParent(nm.hdr);
        }
        return 0;
    case WM_RBUTTONDOWN:
        // A right click on a selected row keeps a multiple selection whole, so that a menu can act
        // on all of it. On an unselected row it selects that row alone.
        if (Valid(i) && !(rows[static_cast<size_t>(i)].state & LVIS_SELECTED))
            ClickSelect(i, false, false);
        if (::IsWindow(hWnd))
        {
            nm.hdr.code = NM_RCLICK;
            // A parent that did not handle the right click leaves the context menu to
            // WM_CONTEXTMENU, which the release brings.
            const bool bHandled = NotifyParent(nm.hdr) != 0;
            // pendingMenu is a member, so it may be written only while the window exists. The
            // WM_RBUTTONUP case in windowMessage reads and clears it.
            if (::IsWindow(hWnd))
                pendingMenu = !bHandled;
        }
        return 0;
    case WM_RBUTTONDBLCLK:
        nm.hdr.code = NM_RDBLCLK;
        NotifyParent(nm.hdr);
        return 0;
    default:
        return 0;
    }
}

LRESULT ListViewControl::OnKeyDown(UINT vk)
{
    const HWND hWnd = Handle();
    NMLVKEYDOWN nm = {};
    nm.hdr.code = LVN_KEYDOWN;
    nm.wVKey = static_cast<WORD>(vk);
    // The parent hears the key before the list acts on it, and also when the list is empty. Its
    // handler may delete rows or the window, so both are checked afterwards.
    NotifyParent(nm.hdr);
    if (!::IsWindow(hWnd) || Count() == 0)
        return 0;
    // NextItem gives -1 when no row has the focus; row 0 then serves as the starting point.
    const int focus = std::max(0, NextItem(-1, LVNI_FOCUSED));
    int target = -1;
    int lineStep = 1;
    // One row less than a page, so that a row of the old page stays in view: with 10 rows per page
    // the step is 9. The lower bound keeps the key working in a very small list.
    int page = std::max(1, PerPage() - 1);
    // In the icon views the items run left to right in a grid, so a step up or down passes a whole
    // row of them. With 4 columns, Down goes from item 1 to item 5.
    if (View() == LVS_ICON || View() == LVS_SMALLICON)
        lineStep = GridColumns();
    switch (vk)
    {
    case VK_UP:
        target = focus - lineStep;
        break;
    case VK_DOWN:
        target = focus + lineStep;
        break;
    case VK_LEFT:
        target = Report() ? -1 : focus - (View() == LVS_LIST ? GridColumns() : 1);
        if (Report())
            ScrollX(scrollX - 20);
        break;
    case VK_RIGHT:
        target = Report() ? -1 : focus + (View() == LVS_LIST ? GridColumns() : 1);
        if (Report())
            ScrollX(scrollX + 20);
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = Count() - 1;
        break;
    case VK_PRIOR:
        target = focus - page;
        break;
    case VK_NEXT:
        target = focus + page;
        break;
    case VK_SPACE:
        if (exStyle & LVS_EX_CHECKBOXES)
        {
            // The same toggle as a click on the check box in OnMouse, applied to the focused row.
            const UINT image = (rows[static_cast<size_t>(focus)].state & LVIS_STATEIMAGEMASK) >> 12;
            ChangeState(focus, INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
        }
        else if (GetKeyState(VK_CONTROL) < 0)
            ClickSelect(focus, false, true);
        return 0;
    case VK_RETURN:
    {
        NMHDR hdr = {};
        hdr.code = NM_RETURN;
        NotifyParent(hdr);
        return 0;
    }
    case VK_F2:
        if (Style() & LVS_EDITLABELS)
            EditLabel(focus);
        return 0;
    default:
        return 0;
    }
    if (target < 0 && vk != VK_UP && vk != VK_LEFT && vk != VK_PRIOR)
        return 0;
    // Steps past either end stop at the first or last row. In a list of 10, Page Down from row 8
    // with a page of 5 gives 13, which becomes 9.
    target = std::clamp(target, 0, Count() - 1);
    // Ctrl moves the focus without touching the selection, and Ctrl+Space can then toggle the
    // focused row. Without Ctrl the selection follows, extended from the anchor when Shift is
    // down.
    if (GetKeyState(VK_CONTROL) < 0)
        ChangeState(target, LVIS_FOCUSED, LVIS_FOCUSED);
    else
        ClickSelect(target, GetKeyState(VK_SHIFT) < 0, false);
    EnsureVisible(target);
    return 0;
}

LRESULT ListViewControl::OnChar(UINT ch)
{
    // Control characters such as Return, Tab and Escape start no search.
    if (ch < 0x20 || Count() == 0)
        return 0;
    const char32_t c = ch;
    // Each character is a search of its own and nothing is collected between keys: typing "a" and
    // then "b" looks for a label starting with "b", not "ab". Starting at the focused row with
    // wrap-around lets a repeated key step through the matches.
    const CString prefix(QString::fromUcs4(&c, 1).toUtf8().constData());
    LVFINDINFO info = {};
    info.flags = LVFI_PARTIAL | LVFI_WRAP;
    info.psz = prefix;
    const int found = Find(NextItem(-1, LVNI_FOCUSED), info);
    if (found >= 0)
    {
        ClickSelect(found, false, false);
        EnsureVisible(found);
    }
    return 0;
}

LRESULT ListViewControl::OnHeaderNotify(NMHDR* hdr)
{
    const HWND hWnd = Handle();
    // The parent hears every header notification first; its answer refuses what can be refused.
    const LRESULT answer =
        Parent() ? ::SendMessage(Parent(), WM_NOTIFY, hdr->idFrom, reinterpret_cast<LPARAM>(hdr)) : 0;
    if (!::IsWindow(hWnd))
        return answer;
    auto* nm = reinterpret_cast<NMHEADER*>(hdr);
    switch (hdr->code)
    {
    case HDN_ITEMCLICK:
        // The header's own notification has already gone to the parent; the click is reported
        // again in the list view's form, with the column in iSubItem and -1 for the row.
        NotifyItem(LVN_COLUMNCLICK, -1, nm->iItem);
        return 0;
    case HDN_BEGINTRACK:
    case HDN_BEGINDRAG:
        // The label edit was placed by the old column layout, so it is closed before a column is
        // resized or moved.
        EndEdit(true);
        if (hdr->code == HDN_BEGINDRAG && !(exStyle & LVS_EX_HEADERDRAGDROP))
            return TRUE;
        return answer;
    case HDN_DIVIDERDBLCLICK:
        // A non-zero answer from the parent suppresses the automatic width.
        if (!answer)
            SetColumnWidth(nm->iItem, LVSCW_AUTOSIZE_USEHEADER);
        return 0;
    case HDN_ITEMCHANGED:
    case HDN_ENDDRAG:
    case HDN_TRACK:
        // Column widths and order decide how far the list scrolls sideways, so the range is
        // brought up to date before the repaint.
        UpdateScroll();
        ::InvalidateRect(hWnd, nullptr, TRUE);
        return answer;
    default:
        return answer;
    }
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
LRESULT itemRect(ListViewControl* lv, WPARAM wParam, LPARAM lParam, bool bSubItem)
{
    auto* rc = reinterpret_cast<RECT*>(lParam);
    if (!rc)
        return FALSE;
    // The caller's rectangle is input as well as output: left holds the LVIR_ code and, for a
    // sub-item, top holds the column. Both are read before the result is written, and on failure
    // the rectangle keeps its contents.
    const int code = rc->left;
    RECT result = {};
    const bool ok = bSubItem ? lv->SubItemRect(static_cast<int>(wParam), rc->top, code, result)
                             : lv->ItemRect(static_cast<int>(wParam), code, result);
    if (ok)
        *rc = result;
    return ok ? TRUE : FALSE;
}

LRESULT setImageList(ListViewControl* lv, WPARAM wParam, LPARAM lParam)
{
    // LVSIL_NORMAL, LVSIL_SMALL and LVSIL_STATE are 0 to 2 and index images directly. The previous
    // list is handed back and not destroyed here.
    if (wParam > LVSIL_STATE)
        return 0;
    const HIMAGELIST old = lv->images[wParam];
    lv->images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
    lv->Measure();
    lv->Layout();
    ::InvalidateRect(lv->Handle(), nullptr, TRUE);
    return reinterpret_cast<LRESULT>(old);
}

LRESULT setExtendedStyle(ListViewControl* lv, WPARAM wParam, LPARAM lParam)
{
    const DWORD old = lv->exStyle;
    // A mask of 0 means that all bits are replaced; otherwise bits outside the mask survive. With
    // check boxes and full row select on, a mask of LVS_EX_CHECKBOXES and a value of 0 leaves just
    // full row select.
    const DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
    lv->exStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
    if ((lv->exStyle & LVS_EX_CHECKBOXES) && !(old & LVS_EX_CHECKBOXES))
    {
        // When check boxes are first switched on, rows without a state image get image 1, the
        // unchecked box; rows that have one keep it. The state is written directly and not through
        // ChangeState.
        for (ListViewControl::Row& row : lv->rows)
        {
            if (!(row.state & LVIS_STATEIMAGEMASK))
                row.state |= INDEXTOSTATEIMAGEMASK(1);
        }
    }
    if (WindowWidget* h = WindowWidget::FromHandle(lv->header))
    {
        // The header checks its own style for dragging, so the list's extended style is mirrored
        // there.
        if (lv->exStyle & LVS_EX_HEADERDRAGDROP)
            h->style |= HDS_DRAGDROP;
        else
            h->style &= ~HDS_DRAGDROP;
    }
    lv->Layout();
    ::InvalidateRect(lv->Handle(), nullptr, TRUE);
    return old;
}

LRESULT columnMessage(ListViewControl* lv, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int i = static_cast<int>(wParam);
    switch (message)
    {
    case LVM_INSERTCOLUMN:
        return lParam ? lv->InsertColumn(i, *reinterpret_cast<const LVCOLUMN*>(lParam)) : -1;
    case LVM_DELETECOLUMN:
        return lv->DeleteColumn(i);
    case LVM_GETCOLUMN:
        return lParam && lv->GetColumn(i, *reinterpret_cast<LVCOLUMN*>(lParam));
    case LVM_SETCOLUMN:
        return lParam && lv->SetColumn(i, *reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_GETCOLUMNWIDTH:
        return lv->ColumnWidth(i);
    case LVM_SETCOLUMNWIDTH:
        // The width is the signed low word. Without the cast to short, LVSCW_AUTOSIZE (-1) would
        // arrive as 65535 and be taken for a width in pixels.
        return lv->SetColumnWidth(i, static_cast<int>(static_cast<short>(LOWORD(lParam))));
    case LVM_GETCOLUMNORDERARRAY:
    case LVM_SETCOLUMNORDERARRAY:
    {
        // The header holds the column order, so both messages are passed on to it; the list is
        // repainted to follow.
        const LRESULT ok = ::SendMessage(
            lv->header, message == LVM_GETCOLUMNORDERARRAY ? HDM_GETORDERARRAY : HDM_SETORDERARRAY, wParam,
            lParam);
        ::InvalidateRect(lv->Handle(), nullptr, TRUE);
        return ok;
    }
    case LVM_GETHEADER:
        return reinterpret_cast<LRESULT>(lv->header);
    case LVM_SETIMAGELIST:
        return setImageList(lv, wParam, lParam);
    case LVM_GETIMAGELIST:
        return wParam <= LVSIL_STATE ? reinterpret_cast<LRESULT>(lv->images[wParam]) : 0;
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
        return setExtendedStyle(lv, wParam, lParam);
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return lv->exStyle;
    case LVM_GETBKCOLOR:
        return lv->bkColor;
    case LVM_SETBKCOLOR:
        // CLR_NONE is replaced by the system window colour at this moment, so LVM_GETBKCOLOR then
        // returns that colour and not CLR_NONE.
        lv->bkColor = static_cast<COLORREF>(lParam) == CLR_NONE ? GetSysColor(COLOR_WINDOW)
                                                                : static_cast<COLORREF>(lParam);
        ::InvalidateRect(lv->Handle(), nullptr, TRUE);
        return TRUE;
    case LVM_GETTEXTCOLOR:
        return lv->textColor;
    case LVM_SETTEXTCOLOR:
        lv->textColor = static_cast<COLORREF>(lParam);
        ::InvalidateRect(lv->Handle(), nullptr, TRUE);
        return TRUE;
    case LVM_GETTEXTBKCOLOR:
        return lv->textBkColor;
    case LVM_SETTEXTBKCOLOR:
        lv->textBkColor = static_cast<COLORREF>(lParam);
        ::InvalidateRect(lv->Handle(), nullptr, TRUE);
        return TRUE;
    case LVM_GETSTRINGWIDTH:
        return lv->TextWidth(
            CString(reinterpret_cast<LPCTSTR>(lParam) ? reinterpret_cast<LPCTSTR>(lParam) : ""));
    case LVM_GETCALLBACKMASK:
        return lv->callbackMask;
    case LVM_SETCALLBACKMASK:
        lv->callbackMask = static_cast<UINT>(wParam);
        return TRUE;
    case LVM_GETITEMSPACING:
        return MAKELONG(lv->CellWidth(), lv->CellHeight());
    case LVM_CREATEDRAGIMAGE:
        return 0;
    default:
        return lv->Default(message, wParam, lParam);
    }
}

LRESULT viewMessage(ListViewControl* lv, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The LVM_ messages pass down a chain: windowMessage, itemMessage, viewMessage, columnMessage
    // and finally Default. Each handles its own and hands on the rest, so a new case belongs in
    // one link only.
    const int i = static_cast<int>(wParam);
    switch (message)
    {
    case LVM_GETITEMRECT:
        return itemRect(lv, wParam, lParam, false);
    case LVM_GETSUBITEMRECT:
        return itemRect(lv, wParam, lParam, true);
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST:
        return lParam ? lv->HitTest(*reinterpret_cast<LVHITTESTINFO*>(lParam), message == LVM_SUBITEMHITTEST)
                      : -1;
    case LVM_ENSUREVISIBLE:
        lv->EnsureVisible(i);
        return lv->Valid(i);
    case LVM_SCROLL:
        if (lv->Report())
        {
            lv->ScrollX(lv->scrollX + static_cast<int>(wParam));
            // Vertical distance comes in pixels while top counts rows, and the division drops the
            // remainder: with rows 16 high, 40 pixels scroll 2 rows and 10 scroll none. The lower
            // bound of 1 avoids a division by zero.
            lv->SetTop(lv->top + static_cast<int>(lParam) / std::max(1, lv->rowHeight));
        }
        return TRUE;
    case LVM_REDRAWITEMS:
    case LVM_UPDATE:
    case LVM_ARRANGE:
        lv->UpdateScroll();
        ::InvalidateRect(lv->Handle(), nullptr, TRUE);
        return TRUE;
    case LVM_GETTOPINDEX:
        // In report and list view top is an item index. In the icon views it counts grid rows, so
        // a top of 3 with 5 columns means item 15.
        return lv->Report() || lv->View() == LVS_LIST ? lv->top : lv->top * lv->GridColumns();
    case LVM_GETCOUNTPERPAGE:
        return lv->PerPage();
    case LVM_GETORIGIN:
        if (auto* pt = reinterpret_cast<POINT*>(lParam))
            *pt = POINT{lv->scrollX, 0};
        return !lv->Report() && lv->View() != LVS_LIST;
    case LVM_GETVIEWRECT:
        if (auto* rc = reinterpret_cast<RECT*>(lParam))
            *rc = RECT{0, 0, lv->TotalWidth(), lv->Count() * lv->rowHeight};
        return TRUE;
    case LVM_GETITEMPOSITION:
    {
        RECT rc = {};
        auto* pt = reinterpret_cast<POINT*>(lParam);
        if (!pt || !lv->ItemRect(i, LVIR_BOUNDS, rc))
            return FALSE;
        *pt = POINT{rc.left, rc.top};
        return TRUE;
    }
    case LVM_SETITEMPOSITION:
    case LVM_SETITEMPOSITION32:
        return TRUE;
    case LVM_EDITLABEL:
        return reinterpret_cast<LRESULT>(lv->EditLabel(i));
    case LVM_GETEDITCONTROL:
        return reinterpret_cast<LRESULT>(lv->edit);
    case LVM_GETSELECTIONMARK:
        return lv->selectionMark;
    case LVM_SETSELECTIONMARK:
    {
        const int old = lv->selectionMark;
        lv->selectionMark = static_cast<int>(lParam);
        return old;
    }
    case LVM_GETHOTITEM:
        return lv->hotItem;
    case LVM_SETHOTITEM:
    {
        const int old = lv->hotItem;
        lv->hotItem = i;
        return old;
    }
    default:
        return columnMessage(lv, message, wParam, lParam);
    }
}

LRESULT itemMessage(ListViewControl* lv, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int i = static_cast<int>(wParam);
    switch (message)
    {
    case LVM_GETITEMCOUNT:
        return lv->Count();
    case LVM_SETITEMCOUNT:
        // This reserves storage ahead of many insertions and adds no rows.
        lv->rows.reserve(wParam);
        return TRUE;
    case LVM_INSERTITEM:
        return lParam ? lv->InsertItem(*reinterpret_cast<const LVITEM*>(lParam)) : -1;
    case LVM_DELETEITEM:
        return lv->DeleteItem(i);
    case LVM_DELETEALLITEMS:
        return lv->DeleteAll();
    case LVM_GETITEM:
        return lParam && lv->GetItem(*reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEM:
        return lParam && lv->SetItem(*reinterpret_cast<const LVITEM*>(lParam));
    case LVM_SETITEMTEXT:
    {
        if (!lParam)
            return FALSE;
        // The caller fills in the sub-item and text, while the row comes in wParam. Mask and row
        // are therefore set on a copy, and the caller's structure stays unchanged.
        LVITEM item = *reinterpret_cast<const LVITEM*>(lParam);
        item.mask = LVIF_TEXT;
        item.iItem = i;
        return lv->SetItem(item);
    }
    case LVM_GETITEMTEXT:
    {
        auto* item = reinterpret_cast<LVITEM*>(lParam);
        if (!item || !lv->Valid(i))
            return 0;
        // Here the caller's own structure is completed, since GetItem takes the request from it
        // and returns the text through it.
        item->iItem = i;
        item->mask = LVIF_TEXT;
        lv->GetItem(*item);
        return item->pszText ? static_cast<LRESULT>(std::strlen(item->pszText)) : 0;
    }
    case LVM_SETITEMSTATE:
    {
        const auto* item = reinterpret_cast<const LVITEM*>(lParam);
        return item && lv->ChangeState(i, item->state, item->stateMask);
    }
    case LVM_GETITEMSTATE:
        return lv->Valid(i) ? lv->rows[static_cast<size_t>(i)].state & static_cast<UINT>(lParam) : 0;
    case LVM_GETNEXTITEM:
        return lv->NextItem(i, LOWORD(lParam));
    case LVM_GETSELECTEDCOUNT:
        // Counted afresh on each call, so there is no separate total to keep in step with the row
        // states.
        return std::count_if(lv->rows.begin(), lv->rows.end(),
                             [](const ListViewControl::Row& r) { return (r.state & LVIS_SELECTED) != 0; });
    case LVM_FINDITEM:
        return lParam ? lv->Find(i, *reinterpret_cast<const LVFINDINFO*>(lParam)) : -1;
    case LVM_SORTITEMS:
    case LVM_SORTITEMSEX:
        // With the EX form the callback compares item indices; with the plain form it compares the
        // items' lParam values.
        lv->Sort(reinterpret_cast<PFNLVCOMPARE>(lParam), static_cast<LPARAM>(wParam),
                 message == LVM_SORTITEMSEX);
        return TRUE;
    default:
        return viewMessage(lv, message, wParam, lParam);
    }
}

LRESULT scroll(ListViewControl* lv, UINT message, WPARAM wParam)
{
    const int nBar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
    SCROLLINFO si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(lv->Handle(), nBar, &si);
    // A line is one unit of top, except sideways in report view, where the position is in pixels
    // and a line is 20 of them, the same step as the Left and Right keys.
    const int line = nBar == SB_VERT || !lv->Report() ? 1 : 20;
    const int page = std::max<int>(1, static_cast<int>(si.nPage));
    int pos = si.nPos;
    switch (LOWORD(wParam))
    {
    case SB_LINEUP:
        pos -= line;
        break;
    case SB_LINEDOWN:
        pos += line;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_TOP:
        pos = si.nMin;
        break;
    case SB_BOTTOM:
        pos = si.nMax;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // nTrackPos carries the full 32-bit position, whereas the message itself has room for only
        // 16 bits.
        pos = si.nTrackPos;
        break;
    default:
        return 0;
    }
    // pos is not limited here: a line up from 0 passes -1 on to SetTop or ScrollX.
    if (nBar == SB_VERT)
        lv->SetTop(pos);
    else if (lv->Report())
        lv->ScrollX(pos);
    else if (lv->View() == LVS_LIST)
        lv->SetTop(pos * lv->GridColumns());
    return 0;
}

LRESULT windowMessage(ListViewControl* lv, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = lv->Handle();
    switch (message)
    {
    case WM_PAINT:
        lv->Paint();
        return 0;
    case WM_ERASEBKGND:
        // Reporting the background as erased leaves the whole client area to Paint and avoids
        // flicker.
        return TRUE;
    case WM_SIZE:
        lv->Layout();
        return 0;
    case WM_SETFONT:
    {
        // Default handles the font first, so that Measure and Layout work with the new one; the
        // header gets the same font before its height matters to the layout.
        const LRESULT result = lv->Default(message, wParam, lParam);
        ::SendMessage(lv->header, WM_SETFONT, wParam, lParam);
        lv->Measure();
        lv->Layout();
        ::InvalidateRect(hWnd, nullptr, TRUE);
        return result;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
        return scroll(lv, message, wParam);
    case WM_MOUSEWHEEL:
        // One wheel notch is 120 and moves three steps, upwards for a positive delta. Multiplying
        // first keeps part of a notch: a delta of 40 gives 3 * 40 / 120 = 1, while dividing first
        // would give 0.
        lv->SetTop(lv->top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEMOVE:
        return lv->OnMouse(message, wParam, lParam);
    case WM_RBUTTONUP:
    {
        // Read and cleared before anything else runs, so that one press brings at most one menu.
        // DefWindowProc turns the button release into WM_CONTEXTMENU.
        const bool bMenu = lv->pendingMenu;
        lv->pendingMenu = false;
        const LRESULT result = lv->Default(message, wParam, lParam);
        if (bMenu && ::IsWindow(hWnd))
            ::DefWindowProc(hWnd, WM_RBUTTONUP, wParam, lParam);
        return result;
    }
    case WM_TIMER:
        if (wParam == kEditTimer)
        {
            ::KillTimer(hWnd, kEditTimer);
            const int i = lv->pendingEdit;
            // Cleared before EditLabel, which calls out to the parent. During the pause the row
            // may have gone or the focus moved elsewhere, and then no edit opens.
            lv->pendingEdit = -1;
            if (lv->Valid(i) && ::GetFocus() == hWnd)
                lv->EditLabel(i);
            return 0;
        }
        return lv->Default(message, wParam, lParam);
    case WM_KEYDOWN:
        return lv->OnKeyDown(static_cast<UINT>(wParam));
    case WM_CHAR:
        return lv->OnChar(static_cast<UINT>(wParam));
    case WM_GETDLGCODE:
        // The list asks for arrows and characters only, so Return, Tab and Escape stay with a
        // surrounding dialog.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    {
        NMHDR hdr = {};
        hdr.code = message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS;
        // The notification goes out first; the repaint then shows the rows in their focused or
        // unfocused look.
        lv->NotifyParent(hdr);
        ::InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    case WM_NOTIFY:
    {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        // Only the list's own header is handled; notifications from other children end here with
        // 0.
        if (hdr && hdr->hwndFrom == lv->header)
            return lv->OnHeaderNotify(hdr);
        return 0;
    }
    case WM_DESTROY:
        // An open edit is cancelled, not accepted, and before DeleteAll, so that the parent can
        // still be given the lParam of the edited row.
        lv->EndEdit(false);
        lv->DeleteAll();
        return 0;
    default:
        return itemMessage(lv, message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK ListViewProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        // The pointer is not kept here: later messages find the control through OfType by its
        // window handle. WM_NCCREATE is the first point at which this procedure can create it, and
        // returning FALSE above stops the window from being created.
        new ListViewControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    ListViewControl* lv = ControlHost::OfType<ListViewControl>(hWnd);
    if (!lv)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    // A changed view or header style (SetWindowLong, ModifyStyle) lays the control out anew.
    const DWORD viewBits = lv->Style() & (LVS_TYPEMASK | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED);
    // The header exists only from WM_CREATE on, so earlier messages skip this, and so do those of
    // a window being torn down.
    if (lv->header && viewBits != lv->viewBits && message != WM_DESTROY && message != WM_NCDESTROY)
    {
        // Stored before Measure and Layout, because messages they send back to this window would
        // otherwise find the old bits and start the same work again.
        lv->viewBits = viewBits;
        lv->Measure();
        lv->Layout();
        ::InvalidateRect(hWnd, nullptr, TRUE);
    }
    if (message == WM_CREATE)
    {
        lv->viewBits = viewBits;
        // The header exists in every view, shown in report view only; its id is 0.
        DWORD headerStyle = WS_CHILD | HDS_HORZ | HDS_FULLDRAG;
        if (!(lv->Style() & LVS_NOSORTHEADER))
            headerStyle |= HDS_BUTTONS;
        lv->header =
            ::CreateWindowEx(0, WC_HEADER, "", headerStyle, 0, 0, 10, 10, hWnd,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kHeaderId)), nullptr, nullptr);
        // Returning -1 from WM_CREATE makes the creation of the list fail, so a list that exists
        // has had its header created.
        if (!lv->header)
            return -1;
        lv->Measure();
        lv->Layout();
        return 0;
    }
    return windowMessage(lv, message, wParam, lParam);
}

WNDCLASS ListViewControlClass()
{
    WNDCLASS wc = {};
    // Without CS_DBLCLKS a window gets no double-click messages, and OnMouse would not see
    // WM_LBUTTONDBLCLK or WM_RBUTTONDBLCLK.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ListViewProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = WC_LISTVIEW;
    return wc;
}
} // namespace tarvik::ui
