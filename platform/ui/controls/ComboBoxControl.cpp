// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ComboBoxControl, the parts, selection, drop-down and drawing of a "ComboBox"
// window (see ComboBoxControl_p.h); its window procedure is in ComboBoxProc.cpp.
#include "ui/controls/ComboBoxControl_p.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/controls/EditControl_p.h"
#include "ui/controls/ListBoxControl_p.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>

namespace tarvik::ui
{
namespace
{
// The edit of a combo box: Up, Down and F4 move in or open the list, and while the list is down
// Return and Escape close it; everything else is the edit's.
LRESULT CALLBACK comboEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The combo is looked up afresh through the edit's parent. When no object is found, the three
    // special cases below are skipped and the message reaches EditProc as in a plain edit.
    ComboBoxControl* c = ControlHost::OfType<ComboBoxControl>(::GetParent(hWnd));
    if (c && message == WM_KEYDOWN)
    {
        switch (wParam)
        {
        case VK_UP:
        case VK_DOWN:
        case VK_F4:
        case VK_PRIOR:
        case VK_NEXT:
            return c->OnKeyDown(static_cast<UINT>(wParam));
        case VK_RETURN:
        case VK_ESCAPE:
            // With the list closed these two keys fall through to EditProc, so that an edit
            // outside a dropped state keeps its normal Return and Escape handling.
            if (c->dropped)
                return c->OnKeyDown(static_cast<UINT>(wParam));
            break;
        default:
            break;
        }
    }
    if (c && message == WM_CHAR && c->dropped && (wParam == '\r' || wParam == 27))
        return 0;
    if (c && message == WM_GETDLGCODE)
    {
        // The edit's own answer is kept and only widened. While the list is down, DLGC_WANTALLKEYS
        // stops a dialog from taking Return or Escape for its default and cancel buttons before
        // the list can be closed with them.
        LRESULT code = EditProc(hWnd, message, wParam, lParam);
        if (c->dropped)
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    return EditProc(hWnd, message, wParam, lParam);
}
} // namespace

ComboBoxControl::ComboBoxControl(WindowWidget* window, const CREATESTRUCT&) : ControlHost(window)
{
    // Scrolling is the job of the separate list window, which MakeParts creates with WS_VSCROLL,
    // so the box hides its own bars.
    window->hscroll.shown = false;
    window->vscroll.shown = false;
}

UINT ComboBoxControl::Kind() const
{
    // The type sits in the low two bits of the style: 1 is CBS_SIMPLE, 2 CBS_DROPDOWN and 3
    // CBS_DROPDOWNLIST. A style with neither bit set is treated as CBS_DROPDOWN, so callers have
    // just three kinds to tell apart.
    const UINT kind = Style() & 3;
    return kind == 0 ? CBS_DROPDOWN : kind;
}

bool ComboBoxControl::OwnerDraw() const
{
    return (Style() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
}

LRESULT ComboBoxControl::ToList(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Without a list the answer is CB_ERR (-1), which CurSel passes on as "nothing selected" and
    // which Step takes as an empty list. Methods called before MakeParts has made the list
    // therefore need no check of their own.
    return list ? ::SendMessage(list, message, wParam, lParam) : CB_ERR;
}

int ComboBoxControl::CurSel() const
{
    return static_cast<int>(ToList(LB_GETCURSEL));
}

void ComboBoxControl::Measure()
{
    // This height stands when no memory DC or no text metrics can be had, so that the field still
    // gets a usable size.
    int textHeight = 16;
    // A memory DC: the window's own may be painting right now.
    CDC memory;
    if (CDC* dc = memory.CreateCompatibleDC(nullptr) ? &memory : nullptr)
    {
        if (Window()->font)
            dc->SelectObject(reinterpret_cast<HGDIOBJ>(Window()->font));
        TEXTMETRIC tm = {};
        if (dc->GetTextMetrics(&tm))
            textHeight = tm.tmHeight;
    }
    // A text height of 16 gives a field of 18, and the 6 added at the end makes fieldHeight 24.
    // LayoutParts takes the same 6 off again: the edit starts at 3 and leaves 3 free below it.
    int field = textHeight + 2;
    const HWND parent = Parent();
    if (OwnerDraw() && parent)
    {
        // The owner gives the height of the selection field as item -1.
        MEASUREITEMSTRUCT mis = {ODT_COMBOBOX, Id(), static_cast<UINT>(-1), 0, static_cast<UINT>(field), 0};
        ::SendMessage(parent, WM_MEASUREITEM, Id(), reinterpret_cast<LPARAM>(&mis));
        // The structure goes out holding the height worked out from the font, so an owner that
        // leaves it alone gets that height, and an answer of 0 is ignored.
        if (mis.itemHeight > 0)
            field = static_cast<int>(mis.itemHeight);
    }
    fieldHeight = field + 6;
}

bool ComboBoxControl::MakeParts(const CREATESTRUCT& cs)
{
    // The field height has to be known before the parts are placed, since ButtonRect and
    // LayoutParts compute from it.
    Measure();
    const DWORD style = static_cast<DWORD>(cs.style);
    const HWND hWnd = Handle();
    if (Kind() != CBS_DROPDOWNLIST)
    {
        DWORD editStyle = WS_CHILD | WS_VISIBLE;
        if (style & CBS_AUTOHSCROLL)
            editStyle |= ES_AUTOHSCROLL;
        if (style & CBS_UPPERCASE)
            editStyle |= ES_UPPERCASE;
        if (style & CBS_LOWERCASE)
            editStyle |= ES_LOWERCASE;
        // The 10 by 10 size is provisional, as it is for the list below; LayoutParts gives the
        // edit its place at the end. The window procedure is replaced right after creation, and
        // comboEditProc hands what it does not take to EditProc itself.
        edit =
            ::CreateWindowEx(0, WC_EDIT, "", editStyle, 0, 0, 10, 10, hWnd,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kComboEditId)), nullptr, nullptr);
        if (!edit)
            return false;
        ::SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&comboEditProc));
    }
    // LBS_NOTIFY makes the list report selection changes and double clicks, which OnChildCommand
    // turns into CBN_ codes.
    DWORD listStyle = WS_VSCROLL | WS_BORDER | LBS_NOTIFY;
    if (style & CBS_OWNERDRAWFIXED)
        listStyle |= LBS_OWNERDRAWFIXED;
    if (style & CBS_OWNERDRAWVARIABLE)
        listStyle |= LBS_OWNERDRAWVARIABLE;
    if (style & CBS_HASSTRINGS)
        listStyle |= LBS_HASSTRINGS;
    if (style & CBS_SORT)
        listStyle |= LBS_SORT;
    if (style & CBS_DISABLENOSCROLL)
        listStyle |= LBS_DISABLENOSCROLL;
    // A child list would be clipped to the box, which is just as high as its field; a popup can
    // reach below it. For CBS_SIMPLE the list lies inside the box and stays visible.
    listStyle |= Kind() == CBS_SIMPLE ? WS_CHILD | WS_VISIBLE : WS_POPUP;
    list = ::CreateWindowEx(0, "ComboLBox", "", listStyle, 0, 0, 10, 10, hWnd, nullptr, nullptr, hWnd);
    if (!list)
        return false;
    if (Window()->font)
    {
        if (edit)
            ::SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(Window()->font), FALSE);
        ::SendMessage(list, WM_SETFONT, reinterpret_cast<WPARAM>(Window()->font), FALSE);
    }
    if (Kind() != CBS_SIMPLE)
    {
        // The box keeps the field's height; the rest of the height it was made with is the list's.
        ::SetWindowPos(hWnd, nullptr, 0, 0, cs.cx, cs.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // This comes after the resizing above, because the parts are placed from the client area as it
    // is now.
    LayoutParts();
    return true;
}

RECT ComboBoxControl::ButtonRect() const
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    // A simple box has no button. The empty rectangle at the right edge keeps Paint from drawing
    // one and lets LayoutParts use button.left as the limit of the edit in either case.
    if (Kind() == CBS_SIMPLE)
        return RECT{client.right, 0, client.right, 0};
    // With a client width of 120, a scroll bar width of 17 and a field 24 high, the button is left
    // 101, top 2, right 118, bottom 22. LayoutParts then makes the edit 97 wide from x = 3, so it
    // ends at 100, one pixel before the button.
    const int cx = GetSystemMetrics(SM_CXVSCROLL);
    return RECT{std::max(0, client.right - cx - 2), 2, client.right - 2,
                std::min<int>(client.bottom, fieldHeight) - 2};
}

void ComboBoxControl::LayoutParts()
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    const RECT button = ButtonRect();
    const int fieldBottom = Kind() == CBS_SIMPLE ? fieldHeight : static_cast<int>(client.bottom);
    if (edit)
        ::MoveWindow(edit, 3, 3, std::max<int>(0, button.left - 4), std::max(0, fieldBottom - 6), TRUE);
    if (list && Kind() == CBS_SIMPLE)
        ::MoveWindow(list, 0, fieldHeight, client.right, std::max<int>(0, client.bottom - fieldHeight), TRUE);
}

CString ComboBoxControl::SelectedText() const
{
    const int sel = CurSel();
    if (sel < 0)
        return CString();
    // A negative length means that the list does not know the item; it must not reach GetBuffer as
    // a size.
    const int n = static_cast<int>(ToList(LB_GETTEXTLEN, static_cast<WPARAM>(sel)));
    if (n < 0)
        return CString();
    // The buffer has room for a pointer-sized value beyond the text, because a list box without
    // LBS_HASSTRINGS answers LB_GETTEXT with the item's data instead of characters.
    CString text;
    ToList(LB_GETTEXT, static_cast<WPARAM>(sel),
           reinterpret_cast<LPARAM>(text.GetBuffer(n + static_cast<int>(sizeof(ULONG_PTR)))));
    text.ReleaseBuffer(n);
    return text;
}

void ComboBoxControl::SetEditText(const CString& text)
{
    if (!edit)
        return;
    // The edit reports EN_UPDATE and EN_CHANGE while its text is being set. The flag lets
    // OnChildCommand tell these from typing, so the parent gets no CBN_EDITUPDATE or
    // CBN_EDITCHANGE and editChanged stays as it was.
    settingText = true;
    ::SetWindowText(edit, text);
    ::SendMessage(edit, EM_SETSEL, 0, -1);
    settingText = false;
}

void ComboBoxControl::Select(int i)
{
    ToList(LB_SETCURSEL, static_cast<WPARAM>(i));
    // Clearing the selection of a simple box leaves the edit's text alone; in a drop-down box it
    // empties the edit, as SelectedText is empty for -1. The method does not touch notifiedSel.
    if (edit && !(i < 0 && Kind() == CBS_SIMPLE))
        SetEditText(SelectedText());
    editChanged = false;
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void ComboBoxControl::Commit()
{
    // The selection is read before the edit is changed and compared with the one last reported, so
    // committing the same item twice sends one CBN_SELCHANGE. notifiedSel is updated before the
    // notification: a handler that comes back here finds nothing new to report.
    const int sel = CurSel();
    if (edit)
        SetEditText(SelectedText());
    editChanged = false;
    ::InvalidateRect(Handle(), nullptr, TRUE);
    if (sel != notifiedSel)
    {
        notifiedSel = sel;
        NotifyCommand(CBN_SELCHANGE);
    }
}

void ComboBoxControl::Step(int target)
{
    const int n = static_cast<int>(ToList(LB_GETCOUNT));
    if (n <= 0)
        return;
    // With 5 items a target of 7 becomes 4 and one of -3 becomes 0, so callers may pass sums that
    // run past either end. At the end itself the target equals the selection and the parent hears
    // nothing.
    target = std::clamp(target, 0, n - 1);
    if (target == CurSel())
        return;
    // Key moves are committed at once, even while the list is down. notifiedSel follows them, so a
    // later Escape goes back to the last key choice and not to the item selected when the list was
    // opened.
    ToList(LB_SETCURSEL, static_cast<WPARAM>(target));
    Commit();
}

void ComboBoxControl::DropDown(bool bShow)
{
    if (!list || Kind() == CBS_SIMPLE || bShow == dropped)
        return;
    if (!bShow)
    {
        CloseUp(true);
        return;
    }
    const HWND hWnd = Handle();
    // The parent may fill the list now, before it shows.
    NotifyCommand(CBN_DROPDOWN);
    // The handler of CBN_DROPDOWN may have destroyed the window or opened the list itself; in both
    // cases there is nothing left to do, and in the first the members may no longer be touched.
    if (!::IsWindow(hWnd) || dropped)
        return;
    RECT rc = {};
    ::GetWindowRect(hWnd, &rc);
    // The count is taken after CBN_DROPDOWN, since the parent may have filled the list there. An
    // empty list counts as one row so that it still opens with some height.
    const int count = std::max(1, static_cast<int>(ToList(LB_GETCOUNT)));
    int itemHeight = static_cast<int>(ToList(LB_GETITEMHEIGHT, 0));
    if (itemHeight <= 0)
        itemHeight = fieldHeight;
    // The 2 is for the border. With rows of 16 and droppedHeight 100, 3 items give 50 and 20 items
    // give 100 instead of 322. The outer maximum shows at least one whole row even when
    // droppedHeight is smaller.
    const int height = std::max(itemHeight + 2, std::min(droppedHeight, count * itemHeight + 2));
    const int width = std::max<int>(droppedWidth, rc.right - rc.left);
    // Set before the list is shown, so that calls made from within the next steps already see the
    // box as open.
    dropped = true;
    ::SetWindowPos(list, HWND_TOP, rc.left, rc.bottom, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    const int sel = CurSel();
    if (sel >= 0)
        ToList(LB_SETTOPINDEX, static_cast<WPARAM>(sel));
    // The open list holds the mouse, so a click anywhere else closes it.
    ::SetCapture(list);
    ::InvalidateRect(hWnd, nullptr, TRUE);
}

void ComboBoxControl::CloseUp(bool bTake)
{
    if (!dropped)
        return;
    const HWND hWnd = Handle();
    // Cleared before the list is hidden and the capture released: both can send messages that lead
    // back here, and the test at the top then ends the second call.
    dropped = false;
    ::ShowWindow(list, SW_HIDE);
    if (::GetCapture() == list)
        ::ReleaseCapture();
    if (!bTake)
    {
        // What the mouse pointed at in the list goes back to what was chosen.
        ToList(LB_SETCURSEL, static_cast<WPARAM>(notifiedSel));
        NotifyCommand(CBN_SELENDCANCEL);
        if (::IsWindow(hWnd))
            NotifyCommand(CBN_CLOSEUP);
        return;
    }
    // The choice is announced first, then the closing, and CBN_SELCHANGE comes last through
    // Commit. The parent can destroy the box in a handler, hence the IsWindow test on the saved
    // handle before each further use of the object.
    NotifyCommand(CBN_SELENDOK);
    if (!::IsWindow(hWnd))
        return;
    NotifyCommand(CBN_CLOSEUP);
    if (::IsWindow(hWnd))
        Commit();
}

void ComboBoxControl::OnFocusLost()
{
    // The focus moving between the box and its own parts is no loss.
    const HWND focus = ::GetFocus();
    if (focus == Handle() || (focus && ::IsChild(Handle(), focus)) || !hasFocus)
        return;
    hasFocus = false;
    const HWND hWnd = Handle();
    // Leaving the box counts as cancelling: an item merely pointed at in the open list is not
    // taken. CBN_KILLFOCUS follows the closing notifications.
    CloseUp(false);
    if (::IsWindow(hWnd))
        NotifyCommand(CBN_KILLFOCUS);
    ::InvalidateRect(hWnd, nullptr, TRUE);
}

// ---- Drawing -----------------------------------------------------------------------------------------

void ComboBoxControl::Paint()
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
    const bool enabled = ::IsWindowEnabled(Handle()) != FALSE;
    const HBRUSH brush = CtlColor(Kind() == CBS_DROPDOWNLIST ? WM_CTLCOLORLISTBOX : WM_CTLCOLOREDIT, hDC);
    RECT field = {0, 0, client.right, Kind() == CBS_SIMPLE ? fieldHeight : client.bottom};
    dc->FillRect(&field, CBrush::FromHandle(brush));
    dc->Draw3dRect(&field, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    RECT button = ButtonRect();
    if (button.right > button.left)
        dc->DrawFrameControl(&button, DFC_SCROLL,
                             DFCS_SCROLLCOMBOBOX | (dropped ? DFCS_PUSHED : 0) |
                                 (enabled ? 0 : DFCS_INACTIVE));
    if (Kind() == CBS_DROPDOWNLIST)
    {
        RECT item = {3, 3, button.left - 1, field.bottom - 3};
        const int sel = CurSel();
        // While the list is down the highlight belongs to the list, so the field is drawn without
        // it.
        const bool focused = hasFocus && !dropped;
        if (OwnerDraw() && Parent())
        {
            UINT state =
                ODS_COMBOBOXEDIT | (focused ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
            const ULONG_PTR data =
                sel >= 0 ? static_cast<ULONG_PTR>(ToList(LB_GETITEMDATA, static_cast<WPARAM>(sel))) : 0;
            // The owner draws with the same DC and may change its font, colours or clipping; the
            // saved state undoes that. The CDC is looked up again afterwards, so nothing depends
            // on dc having outlived the owner's handler.
            const int saved = dc->SaveDC();
            DRAWITEMSTRUCT dis = {
                ODT_COMBOBOX, Id(), static_cast<UINT>(sel), ODA_DRAWENTIRE, state, Handle(), hDC, item, data};
            ::SendMessage(Parent(), WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&dis));
            if (CDC* again = CDC::FromHandle(hDC))
                again->RestoreDC(saved);
        }
        else
        {
            if (focused)
            {
                dc->FillSolidRect(&item, GetSysColor(COLOR_HIGHLIGHT));
                dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
            }
            else if (!enabled)
                dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
            dc->SetBkMode(TRANSPARENT);
            RECT text = item;
            text.left += 2;
            dc->DrawText(SelectedText(), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            if (focused)
                dc->DrawFocusRect(&item);
        }
    }
    ::EndPaint(Handle(), &ps);
}

// ---- Input -------------------------------------------------------------------------------------------

LRESULT ComboBoxControl::OnKeyDown(UINT vk)
{
    const bool alt = GetKeyState(VK_MENU) < 0;
    const int n = static_cast<int>(ToList(LB_GETCOUNT));
    const int sel = CurSel();
    // A page is one row less than fits in the dropped height, so one item stays in view as an
    // overlap. With droppedHeight 100 and fieldHeight 24 that is 100 / 24 - 1 = 3. Both maximums
    // guard against zero: one the division, the other a page that would not move.
    const int page = std::max(1, static_cast<int>(droppedHeight / std::max(1, fieldHeight)) - 1);
    switch (vk)
    {
    case VK_F4:
        DropDown(!dropped);
        return 0;
    case VK_DOWN:
    case VK_UP:
        // With the extended interface a plain arrow opens a closed list; once it is down, the
        // arrows step through the items again. Alt with an arrow opens or closes it in either
        // mode.
        if (alt || (extendedUI && !dropped && Kind() != CBS_SIMPLE))
        {
            DropDown(!dropped);
            return 0;
        }
        // With nothing selected both arrows choose the first item; otherwise Step limits the
        // result to the list.
        Step(sel < 0 ? 0 : sel + (vk == VK_DOWN ? 1 : -1));
        return 0;
    case VK_PRIOR:
        Step(sel - page);
        return 0;
    case VK_NEXT:
        Step(sel < 0 ? page : sel + page);
        return 0;
    case VK_HOME:
        // Home and End select items just where there is no edit, since in an edit they move the
        // caret.
        if (!edit)
            Step(0);
        return 0;
    case VK_END:
        if (!edit)
            Step(n - 1);
        return 0;
    case VK_RETURN:
        if (dropped)
            CloseUp(true);
        return 0;
    case VK_ESCAPE:
        if (dropped)
            CloseUp(false);
        return 0;
    default:
        return Default(WM_KEYDOWN, vk, 0);
    }
}

LRESULT ComboBoxControl::OnChar(UINT ch)
{
    if (edit || ch < 0x20)
        return 0;
    // A drop-down list box selects the next item starting with the typed character.
    const char32_t c = ch;
    const CString prefix(QString::fromUcs4(&c, 1).toUtf8().constData());
    // LB_FINDSTRING begins after the given item and wraps round, so typing the same letter again
    // goes on to the next match. With no selection the -1 starts it at the top. If the sole match
    // is already selected, Step does nothing.
    const int found = static_cast<int>(
        ToList(LB_FINDSTRING, static_cast<WPARAM>(CurSel()), reinterpret_cast<LPARAM>(prefix.GetString())));
    if (found >= 0)
        Step(found);
    return 0;
}

LRESULT ComboBoxControl::OnChildCommand(WPARAM wParam, LPARAM lParam)
{
    const auto from = reinterpret_cast<HWND>(lParam);
    const UINT code = HIWORD(wParam);
    // While the list is down LBN_SELCHANGE is ignored, because the selection follows the mouse and
    // is not a choice yet. The choice arrives as kComboListChosen and is committed by CloseUp, or
    // at once in a simple box, which has nothing to close.
    if (from && from == list)
    {
        if (code == kComboListCancel)
            CloseUp(false);
        else if (code == kComboListChosen)
        {
            if (Kind() == CBS_SIMPLE)
                Commit();
            else
                CloseUp(true);
        }
        else if (code == LBN_SELCHANGE && !dropped)
            Commit();
        else if (code == LBN_DBLCLK && Kind() == CBS_SIMPLE)
            NotifyCommand(CBN_DBLCLK);
        return 0;
    }
    if (!from || from != edit)
        return 0;
    switch (code)
    {
    case EN_CHANGE:
        if (!settingText)
        {
            editChanged = true;
            NotifyCommand(CBN_EDITCHANGE);
        }
        break;
    case EN_UPDATE:
        if (!settingText)
            NotifyCommand(CBN_EDITUPDATE);
        break;
    case EN_SETFOCUS:
        // hasFocus belongs to the box as a whole. It keeps CBN_SETFOCUS from being sent again when
        // the edit gets the focus while the box already counts as focused.
        if (!hasFocus)
        {
            hasFocus = true;
            NotifyCommand(CBN_SETFOCUS);
        }
        break;
    case EN_KILLFOCUS:
        OnFocusLost();
        break;
    default:
        break;
    }
    return 0;
}
} // namespace tarvik::ui
