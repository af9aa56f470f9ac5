// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: TreeViewControl — keyboard, mouse, drag start and label editing (see
// TreeViewControl_p.h). The label edit is an "Edit" child of the tree whose procedure the tree
// subclasses for Return and Escape.
#include "ui/controls/TreeViewControl_p.h"

#include "ui/controls/EditControl_p.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>
#include <cstdlib>

namespace tarvik::ui
{
namespace
{
constexpr UINT_PTR kEditTimer = 0x7E01; // a click on the caret's label starts editing after it
constexpr UINT kEditDelay = 500;        // ms: longer than a double click takes
constexpr int kEditId = 1;
} // namespace

// ---- Keyboard ----------------------------------------------------------------------------------------

LRESULT TreeViewControl::OnKeyDown(WPARAM vk, LPARAM)
{
    // The parent hears of each key before the tree acts on it, and its answer is not used. Its
    // handler may destroy the window, so the handle is copied first and checked before any row is
    // read.
    NMTVKEYDOWN kd = {};
    kd.hdr.code = TVN_KEYDOWN;
    kd.wVKey = static_cast<WORD>(vk);
    const HWND hWnd = Handle();
    NotifyParent(kd.hdr);
    if (!::IsWindow(hWnd) || Rows().empty())
        return 0;
    _TREEITEM* caret = m_caret;
    // With no caret, a key only puts the caret on the first row and is used up. Return is let
    // through because it needs no caret; the code below reads the caret for other keys, so the
    // null must not get further with those.
    if (!caret && vk != VK_RETURN)
    {
        Select(Rows().front(), TVGN_CARET, TVC_BYKEYBOARD);
        return 0;
    }
    if (moveCaret(vk))
        return 0;
    switch (vk)
    {
    case VK_ADD:
        Expand(caret, TVE_EXPAND, TVC_BYKEYBOARD);
        break;
    case VK_SUBTRACT:
        Expand(caret, TVE_COLLAPSE, TVC_BYKEYBOARD);
        break;
    case VK_MULTIPLY:
        expandBranch(caret);
        break;
    case VK_RETURN:
    {
        NMHDR hdr = {};
        hdr.code = NM_RETURN;
        NotifyParent(hdr);
        break;
    }
    case VK_F2:
        if (Style() & TVS_EDITLABELS)
            EditLabel(caret);
        break;
    case VK_SPACE:
        if (Style() & TVS_CHECKBOXES)
            toggleCheck(caret);
        break;
    default:
        return Default(WM_KEYDOWN, vk, 0);
    }
    return 0;
}

// Needs a caret and at least one row, which OnKeyDown has made sure of. TRUE means that the key
// belongs to this method, even when the caret stays where it is, so that OnKeyDown does not handle
// it again.
bool TreeViewControl::moveCaret(WPARAM vk)
{
    const auto& rows = Rows();
    _TREEITEM* caret = m_caret;
    // One row less than fits, so that a row of the old page stays in view: with 10 whole rows a
    // page is 9. At least 1, or paging would stand still in a very low window.
    const int page = std::max(VisibleCount() - 1, 1);
    const int last = static_cast<int>(rows.size()) - 1;
    _TREEITEM* target = nullptr;
    switch (vk)
    {
    case VK_UP:
        target = stepVisible(caret, -1);
        break;
    case VK_DOWN:
        target = stepVisible(caret, 1);
        break;
    case VK_HOME:
        target = rows.front();
        break;
    case VK_END:
        target = rows.back();
        break;
    case VK_PRIOR:
        // Limited to the first row: from row 4 with a page of 9, 4 - 9 = -5 becomes row 0. VK_NEXT
        // limits to the last row in the same way.
        target = rows[static_cast<size_t>(std::max(RowOf(caret) - page, 0))];
        break;
    case VK_NEXT:
        target = rows[static_cast<size_t>(std::min(RowOf(caret) + page, last))];
        break;
    case VK_LEFT:
        // Closes an open item, else moves to the parent.
        if (caret->state & TVIS_EXPANDED)
            Expand(caret, TVE_COLLAPSE, TVC_BYKEYBOARD);
        else if (caret->parent != &m_root)
            target = caret->parent;
        break;
    case VK_RIGHT:
        // Opens a closed item, else moves to its first child.
        if (!(caret->state & TVIS_EXPANDED) && HasChildren(caret))
            Expand(caret, TVE_EXPAND, TVC_BYKEYBOARD);
        else
            target = FirstChild(caret);
        break;
    // Goes to the parent as Left does, but without closing an open item first.
    case VK_BACK:
        if (caret->parent != &m_root)
            target = caret->parent;
        break;
    default:
        return false;
    }
    if (target)
        Select(target, TVGN_CARET, TVC_BYKEYBOARD);
    return true;
}

// Opens an item and everything below it with a stack of its own instead of recursion, so a deep
// tree does not use up call depth.
void TreeViewControl::expandBranch(_TREEITEM* item)
{
    std::vector<_TREEITEM*> todo{item};
    while (!todo.empty())
    {
        _TREEITEM* next = todo.back();
        todo.pop_back();
        // Expand notifies the parent, which may delete items that are still waiting on the stack,
        // so each handle is checked again when it is taken off.
        if (!Valid(next))
            continue;
        Expand(next, TVE_EXPAND, TVC_BYKEYBOARD);
        // An item that did not open, for example because the parent refused, is not searched
        // further; its children keep their state.
        if (next->state & TVIS_EXPANDED)
        {
            // Pushed from last to first, so that they come off the stack from first to last and
            // the branch opens in display order.
            for (_TREEITEM* c = next->last; c; c = c->prev)
                todo.push_back(c);
        }
    }
}

LRESULT TreeViewControl::OnChar(UINT ch)
{
    // Typing a letter moves to the next visible item whose text starts with it.
    if (ch <= ' ' || ch == '+' || ch == '-' || ch == '*')
        return 0;
    // A copy of the list, not a reference: TextOf may ask the parent for a callback text, and its
    // handler can change the tree and so the rows during the loop.
    const auto rows = Rows();
    if (rows.empty())
        return 0;
    const int start = m_caret ? RowOf(m_caret) : -1;
    const CString typed(static_cast<char>(ch < 0x80 ? ch : '?'));
    for (size_t i = 1; i <= rows.size(); ++i)
    {
        // Starts below the caret, wraps round and tries the caret last, so typing the same letter
        // again steps through the matches. With 5 rows and the caret on row 3 the order is 4, 0,
        // 1, 2, 3; without a caret, start is -1 and the order begins at row 0.
        _TREEITEM* item = rows[(static_cast<size_t>(start + 1) + i - 1) % rows.size()];
        if (TextOf(item).Left(1).CompareNoCase(typed) == 0)
        {
            Select(item, TVGN_CARET, TVC_BYKEYBOARD);
            break;
        }
    }
    return 0;
}

void TreeViewControl::toggleCheck(_TREEITEM* item)
{
    if (!item)
        return;
    // The state image index sits in bits 12 to 15; for check boxes 1 is unchecked and 2 is
    // checked. State 0x2000 gives index 2 and becomes 0x1000; any other index, 0 included, becomes
    // 2. The other state bits are kept.
    const UINT index = (item->state & TVIS_STATEIMAGEMASK) >> 12;
    const UINT next = index == 2 ? 1 : 2;
    item->state = (item->state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(next);
    Changed();
}

// ---- Mouse -------------------------------------------------------------------------------------------

void TreeViewControl::OnButtonDown(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = Handle();
    ::KillTimer(hWnd, kEditTimer);
    // A press in the tree closes an open label edit and offers its text to the parent, as Return
    // does.
    if (m_edit)
        EndEditLabel(false);
    if (::GetFocus() != hWnd)
        ::SetFocus(hWnd);
    // Ending the edit and moving the focus both run handlers outside the tree, which may have
    // destroyed the window.
    if (!::IsWindow(hWnd))
        return;
    TVHITTESTINFO info = {};
    info.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    HitTest(info);
    // Set before the early returns below. A press on empty space thus leaves no item to drag or
    // edit, but its button is remembered, so OnButtonUp still reports the click.
    m_pressed = nullptr;
    m_pressButton = message;
    m_pressPoint = info.pt;
    if (!info.hItem)
        return;
    // The expand button only opens or closes the item. m_pressed stays null, so neither a drag nor
    // a label edit can follow from this press.
    if (message == WM_LBUTTONDOWN && (info.flags & TVHT_ONITEMBUTTON))
    {
        Expand(info.hItem, TVE_TOGGLE, TVC_BYMOUSE);
        return;
    }
    const bool fullRow = (Style() & TVS_FULLROWSELECT) != 0;
    // TVHT_ONITEM covers the icon, the label and the state icon. Full row selection adds the space
    // to the right and the indent.
    if (!(info.flags & TVHT_ONITEM) && !(fullRow && (info.flags & (TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT))))
        return;
    m_pressed = info.hItem;
    // Must be read before Select below moves the caret; afterwards it would hold for a first click
    // too, and that click would start label editing.
    m_pressWasCaret = info.hItem == m_caret;
    m_pressOnLabel = (info.flags & TVHT_ONITEMLABEL) != 0;
    // A right press is remembered for a drag or a click, but does not move the caret.
    if (message == WM_LBUTTONDOWN)
    {
        if ((info.flags & TVHT_ONITEMSTATEICON) && (Style() & TVS_CHECKBOXES))
            toggleCheck(info.hItem);
        Select(info.hItem, TVGN_CARET, TVC_BYMOUSE);
    }
    (void)wParam;
}

void TreeViewControl::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (!m_pressed || !Valid(m_pressed))
        return;
    // If the button is no longer down, its release never reached the tree; the press is dropped so
    // that a later move does not start a drag.
    const bool held = m_pressButton == WM_LBUTTONDOWN ? (wParam & MK_LBUTTON) : (wParam & MK_RBUTTON);
    if (!held)
    {
        m_pressed = nullptr;
        return;
    }
    const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The pointer must pass the system's drag distance in at least one direction: with a distance
    // of 4, a move of 4 is still a click and 5 starts the drag. The parent gets the point of the
    // press, not the current one.
    if (std::abs(pt.x - m_pressPoint.x) <= ::GetSystemMetrics(SM_CXDRAG) &&
        std::abs(pt.y - m_pressPoint.y) <= ::GetSystemMetrics(SM_CYDRAG))
        return;
    beginDrag(m_pressButton == WM_RBUTTONDOWN, m_pressPoint);
}

void TreeViewControl::beginDrag(bool bRight, POINT pt)
{
    // The press is cleared before the parent is told, since its handler may run the drag itself
    // and later mouse moves must not start a second one.
    _TREEITEM* item = m_pressed;
    m_pressed = nullptr;
    m_pressButton = 0; // no click follows a drag
    if (Style() & TVS_DISABLEDRAGDROP)
        return;
    NMTREEVIEW nm = notifyRecord(bRight ? TVN_BEGINRDRAG : TVN_BEGINDRAG, 0, nullptr, item);
    nm.ptDrag = pt;
    NotifyParent(nm.hdr);
}

void TreeViewControl::OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = Handle();
    const UINT pressed = m_pressButton;
    m_pressButton = 0;
    // Worked out before the notification, as the parent's handler may change the caret. The last
    // comparison leaves out a press after which the caret has moved elsewhere.
    const bool clickOnCaretLabel = m_pressed && m_pressWasCaret && m_pressOnLabel && m_pressed == m_caret;
    m_pressed = nullptr;
    if (message == WM_LBUTTONUP)
    {
        // A release without a matching press here, such as the one after a drag, is not a click.
        if (pressed != WM_LBUTTONDOWN)
            return;
        NMHDR hdr = {};
        hdr.code = NM_CLICK;
        NotifyParent(hdr);
        // Editing waits for the timer, because this click may be the first half of a double click,
        // which stops the timer again.
        if (clickOnCaretLabel && (Style() & TVS_EDITLABELS) && ::IsWindow(hWnd))
            ::SetTimer(hWnd, kEditTimer, kEditDelay, nullptr);
        return;
    }
    if (pressed != WM_RBUTTONDOWN)
        return;
    NMHDR hdr = {};
    hdr.code = NM_RCLICK;
    // A parent that did not handle the right click leaves the context menu to WM_CONTEXTMENU.
    if (NotifyParent(hdr) == 0 && ::IsWindow(hWnd))
        ::DefWindowProc(hWnd, WM_RBUTTONUP, wParam, lParam);
}

void TreeViewControl::OnDoubleClick(WPARAM, LPARAM lParam)
{
    const HWND hWnd = Handle();
    ::KillTimer(hWnd, kEditTimer);
    TVHITTESTINFO info = {};
    info.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    HitTest(info);
    // The second of two quick clicks comes as a double click, not as a press, so the button
    // toggles here as well; NM_DBLCLK is not sent for it.
    if (info.hItem && (info.flags & TVHT_ONITEMBUTTON))
    {
        Expand(info.hItem, TVE_TOGGLE, TVC_BYMOUSE);
        return;
    }
    NMHDR hdr = {};
    hdr.code = NM_DBLCLK;
    // A non-zero answer keeps the item as it is.
    if (NotifyParent(hdr) != 0 || !::IsWindow(hWnd))
        return;
    // The item was found before the parent was asked, and the parent may have deleted it since.
    if (info.hItem && Valid(info.hItem) && (info.flags & TVHT_ONITEM))
        Expand(info.hItem, TVE_TOGGLE, TVC_BYMOUSE);
}

void TreeViewControl::OnTimer(UINT_PTR id)
{
    if (id != kEditTimer)
        return;
    ::KillTimer(Handle(), kEditTimer);
    // Window timers repeat, hence the KillTimer above. The focus may have left during the delay,
    // and then no edit opens; otherwise the item edited is the caret of this moment.
    if (m_caret && ::GetFocus() == Handle())
        EditLabel(m_caret);
}

// The rows asked for are not limited here: a line up from row 0 asks for -1, and SB_BOTTOM asks
// for the row count, one past the last row. Keeping the top in range is left to SetTop.
void TreeViewControl::OnVScroll(int code)
{
    const int page = std::max(VisibleCount() - 1, 1);
    switch (code)
    {
    case SB_LINEUP:
        SetTop(m_top - 1);
        break;
    case SB_LINEDOWN:
        SetTop(m_top + 1);
        break;
    case SB_PAGEUP:
        SetTop(m_top - page);
        break;
    case SB_PAGEDOWN:
        SetTop(m_top + page);
        break;
    case SB_TOP:
        SetTop(0);
        break;
    case SB_BOTTOM:
        SetTop(static_cast<int>(Rows().size()));
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
    {
        // The position is asked of the scroll bar because the scroll message itself carries only
        // 16 bits of it.
        SCROLLINFO si = {sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
        if (::GetScrollInfo(Handle(), SB_VERT, &si))
            SetTop(si.nTrackPos);
        break;
    }
    default:
        break;
    }
}

// ---- Label editing -----------------------------------------------------------------------------------

LRESULT CALLBACK TreeEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TreeViewControl* tree = ControlHost::OfType<TreeViewControl>(::GetParent(hWnd));
    // Only the edit in use gets the special keys. EditLabel and EndEditLabel clear m_edit before
    // they destroy the window, so messages sent during its destruction go straight to EditProc.
    if (tree && tree->EditWindow() == hWnd)
    {
        if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE))
        {
            tree->EndEditLabel(wParam == VK_ESCAPE);
            return 0;
        }
        if (message == WM_CHAR && (wParam == '\r' || wParam == 0x1B))
            return 0;
        // Within a dialog, Return and Escape would otherwise go to its default and cancel buttons
        // and never reach the edit.
        if (message == WM_GETDLGCODE)
            return DLGC_WANTALLKEYS | EditProc(hWnd, message, wParam, lParam);
    }
    return EditProc(hWnd, message, wParam, lParam);
}

HWND TreeViewControl::EditLabel(HTREEITEM hItem)
{
    if (!Valid(hItem))
        return nullptr;
    if (m_edit)
        EndEditLabel(false);
    const HWND hWnd = Handle();
    // The item becomes the caret first. The parent may refuse that, which ends the attempt, or
    // delete the item while it is notified.
    if (!Select(hItem, TVGN_CARET, TVC_UNKNOWN) || !Valid(hItem))
        return nullptr;
    EnsureVisible(hItem);
    const CString text = TextOf(hItem);
    RECT rc;
    if (!ItemRect(hItem, rc, true))
        return nullptr;
    RECT client;
    ::GetClientRect(hWnd, &client);
    // Leaves room for typing: a label from 30 to 80 in a client 300 wide gives max(120, min(150,
    // 300)) = 150. A long label from 30 to 200 gives 240.
    rc.right = std::max<LONG>(rc.right + 40, std::min<LONG>(rc.left + 120, client.right));
    // The edit box exists (hidden) while the parent is asked, so that it can limit or subclass it
    // (TVM_GETEDITCONTROL), as on Windows.
    const HWND hEdit = ::CreateWindowEx(
        0, WC_EDIT, text, WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, rc.left - 1, rc.top, rc.right - rc.left + 2,
        rc.bottom - rc.top, hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kEditId)), nullptr, nullptr);
    if (!hEdit)
        return nullptr;
    // Set before the parent is notified, so that EditWindow already answers with this edit.
    m_edit = hEdit;
    m_editItem = hItem;
    ::SendMessage(hEdit, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(hItem)->GetSafeHandle()), FALSE);
    ::SetWindowLongPtr(hEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TreeEditProc));
    NMTVDISPINFO di = {};
    di.hdr.code = TVN_BEGINLABELEDIT;
    fillItem(di.item, hItem, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE | TVIF_TEXT);
    di.item.pszText = const_cast<LPSTR>(text.GetString());
    di.item.cchTextMax = text.GetLength() + 1;
    // A non-zero answer refuses the edit. The handler may also have destroyed the tree, deleted
    // the item, or ended this edit and begun another; in that last case m_edit belongs to the
    // newer edit and is left alone below.
    if (NotifyParent(di.hdr) != 0 || !::IsWindow(hWnd) || !Valid(hItem) || m_edit != hEdit)
    {
        if (m_edit == hEdit)
        {
            m_edit = nullptr;
            m_editItem = nullptr;
        }
        if (::IsWindow(hEdit))
            ::DestroyWindow(hEdit);
        return nullptr;
    }
    ::ShowWindow(m_edit, SW_SHOW);
    ::SendMessage(m_edit, EM_SETSEL, 0, -1);
    ::SetFocus(m_edit);
    return m_edit;
}

bool TreeViewControl::EndEditLabel(bool bCancel)
{
    // m_ending stops a second call from within the first, which the parent's handler or the focus
    // change on destroying the edit could cause.
    if (!m_edit || m_ending)
        return false;
    m_ending = true;
    const HWND hWnd = Handle();
    const HWND hEdit = m_edit;
    // The item may have been deleted while its label was edited; then the edit closes without a
    // notification.
    _TREEITEM* item = Valid(m_editItem) ? m_editItem : nullptr;
    CString text;
    const int length = ::GetWindowTextLength(hEdit);
    ::GetWindowText(hEdit, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    bool accepted = false;
    if (item)
    {
        NMTVDISPINFO di = {};
        di.hdr.code = TVN_ENDLABELEDIT;
        fillItem(di.item, item, TVIF_HANDLE | TVIF_PARAM | TVIF_STATE | (bCancel ? 0 : TVIF_TEXT));
        // A null text tells the parent that the edit was cancelled. Otherwise it gets a writable
        // buffer, and ReleaseBuffer below measures the string again in case the handler shortened
        // it.
        di.item.pszText = bCancel ? nullptr : text.GetBuffer();
        di.item.cchTextMax = text.GetLength() + 1;
        // TRUE keeps the new text; the edit still exists while the parent is asked.
        accepted = NotifyParent(di.hdr) != 0 && !bCancel;
        text.ReleaseBuffer();
        if (accepted && Valid(item))
        {
            item->text = text;
            // The item now holds a text of its own, so the parent is no longer asked for it.
            item->textCallback = false;
            Changed();
        }
    }
    // Noted before the edit is destroyed. The focus returns to the tree only if the edit had it,
    // so a user who has moved to another window is not pulled back.
    const bool hadFocus = ::GetFocus() == hEdit;
    m_edit = nullptr;
    m_editItem = nullptr;
    ::DestroyWindow(hEdit);
    if (hadFocus && ::IsWindow(hWnd))
        ::SetFocus(hWnd);
    m_ending = false;
    return accepted;
}
} // namespace tarvik::ui
