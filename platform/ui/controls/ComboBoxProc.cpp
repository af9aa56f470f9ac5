// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ComboBoxProc, the window procedure of the "ComboBox" class — the CB_ messages, the
// text, focus, mouse and keys (see ComboBoxControl_p.h).
#include "ui/controls/ComboBoxControl_p.h"
#include "core/Utf8.h"

#include "ui/controls/ListBoxControl_p.h"
#include "ui/SystemMetrics.h"
#include "ui/WinControls.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tarvik::ui
{
namespace
{
// Both sizes go on as they are: the text length from the CString and the buffer size from the
// wParam of WM_GETTEXT.
LRESULT copyOut(const CString& text, LPTSTR buffer, int cbBuffer)
{
    return AfxUtf8CopyOut(text, text.GetLength(), buffer, cbBuffer);
}

// CB_ messages that are LB_ messages of the list with another number.
UINT listMessageOf(UINT message)
{
    switch (message)
    {
    case CB_GETCOUNT:
        return LB_GETCOUNT;
    case CB_GETLBTEXT:
        return LB_GETTEXT;
    case CB_GETLBTEXTLEN:
        return LB_GETTEXTLEN;
    case CB_FINDSTRING:
        return LB_FINDSTRING;
    case CB_FINDSTRINGEXACT:
        return LB_FINDSTRINGEXACT;
    case CB_GETITEMDATA:
        return LB_GETITEMDATA;
    case CB_SETITEMDATA:
        return LB_SETITEMDATA;
    case CB_GETTOPINDEX:
        return LB_GETTOPINDEX;
    case CB_SETTOPINDEX:
        return LB_SETTOPINDEX;
    case CB_GETHORIZONTALEXTENT:
        return LB_GETHORIZONTALEXTENT;
    case CB_SETHORIZONTALEXTENT:
        return LB_SETHORIZONTALEXTENT;
    case CB_INITSTORAGE:
        return LB_INITSTORAGE;
    // Zero stands for "no counterpart". itemMessage tests the result before it sends anything, so
    // an unmapped message never reaches the list.
    default:
        return 0;
    }
}

// Last step of the chain windowMessage, textMessage, boxMessage, itemMessage. Messages that can
// change the items or the selection are handled one by one, because they must also keep
// notifiedSel in step. The rest go to the list under their LB_ number, or to Default.
LRESULT itemMessage(ComboBoxControl* c, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    {
        const LRESULT i = c->ToList(message == CB_ADDSTRING ? LB_ADDSTRING : LB_INSERTSTRING, wParam, lParam);
        // An item put in above the selected one can move its index, so notifiedSel is read back
        // from the list rather than kept.
        c->notifiedSel = c->CurSel();
        return i;
    }
    case CB_DELETESTRING:
    {
        const LRESULT left = c->ToList(LB_DELETESTRING, wParam, lParam);
        // The deleted item may have been the selected one or stood above it, so the index is read
        // again before the box is redrawn.
        c->notifiedSel = c->CurSel();
        ::InvalidateRect(c->Handle(), nullptr, TRUE);
        return left;
    }
    case CB_RESETCONTENT:
        c->ToList(LB_RESETCONTENT);
        // With no items left there is no index to remember; -1 is the value for no selection, as
        // in CB_SETCURSEL.
        c->notifiedSel = -1;
        c->SetEditText(CString());
        ::InvalidateRect(c->Handle(), nullptr, TRUE);
        return CB_OKAY;
    case CB_GETCURSEL:
        return c->CurSel() >= 0 ? c->CurSel() : CB_ERR;
    case CB_SETCURSEL:
    {
        const int i = static_cast<int>(wParam);
        const int n = static_cast<int>(c->ToList(LB_GETCOUNT));
        // An index outside the list clears the selection. With 3 items, wParam 1 selects the
        // second and returns 1; wParam 5 or -1 selects nothing, empties the edit text and returns
        // CB_ERR.
        c->Select(i >= 0 && i < n ? i : -1);
        if (i < 0 || i >= n)
            c->SetEditText(CString());
        c->notifiedSel = c->CurSel();
        return i >= 0 && i < n ? i : CB_ERR;
    }
    case CB_SELECTSTRING:
    {
        const int found = static_cast<int>(c->ToList(LB_FINDSTRING, wParam, lParam));
        // A miss leaves selection, text and notifiedSel untouched, and the negative result of the
        // search goes back to the caller.
        if (found >= 0)
        {
            c->Select(found);
            c->notifiedSel = found;
        }
        return found;
    }
    default:
        break;
    }
    if (const UINT lb = listMessageOf(message))
    {
        const LRESULT result = c->ToList(lb, wParam, lParam);
        // Only the out-of-space code is translated. Other results, counts and item data among
        // them, pass through unchanged.
        return result == LB_ERRSPACE ? CB_ERRSPACE : result;
    }
    return c->Default(message, wParam, lParam);
}

// Handles what belongs to the box as a whole (dropped state, sizes, edit selection). Messages
// about items fall through to itemMessage.
LRESULT boxMessage(ComboBoxControl* c, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case CB_SHOWDROPDOWN:
        c->DropDown(wParam != 0);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return c->dropped ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
        c->droppedWidth = static_cast<int>(wParam);
        return c->droppedWidth;
    case CB_GETDROPPEDWIDTH:
    {
        RECT rc = {};
        ::GetWindowRect(c->Handle(), &rc);
        // The list is reported at least as wide as the box. With droppedWidth 80 and a box 120
        // wide the answer is 120; with droppedWidth 200 it is 200.
        return std::max<int>(c->droppedWidth, rc.right - rc.left);
    }
    case CB_GETDROPPEDCONTROLRECT:
        if (auto* rc = reinterpret_cast<RECT*>(lParam))
        {
            ::GetWindowRect(c->Handle(), rc);
            // The rectangle covers box and list together. A box from 100 to 124 with droppedHeight
            // 150 gives a bottom of 274.
            rc->bottom += c->droppedHeight;
        }
        return TRUE;
    case CB_SETITEMHEIGHT:
        // Index -1 means the selection field; any other index is an item and goes to the list.
        if (static_cast<int>(wParam) == -1)
        {
            // The 6 is the 3 pixel margin above and below the text, the same inset
            // CB_GETCOMBOBOXINFO uses for rcItem. A height of 18 makes a field of 24, and
            // CB_GETITEMHEIGHT takes the 6 off again to answer 18. fieldHeight must be set before
            // the resize below, because WM_WINDOWPOSCHANGING compares the new height with it.
            c->fieldHeight = LOWORD(lParam) + 6;
            if (c->Kind() != CBS_SIMPLE)
            {
                RECT rc = {};
                ::GetWindowRect(c->Handle(), &rc);
                ::SetWindowPos(c->Handle(), nullptr, 0, 0, rc.right - rc.left, c->fieldHeight,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            // Called directly because a simple box is not resized here, and a resize to the size
            // it already has need not bring a WM_SIZE.
            c->LayoutParts();
            return CB_OKAY;
        }
        return c->ToList(LB_SETITEMHEIGHT, wParam, lParam);
    case CB_GETITEMHEIGHT:
        return static_cast<int>(wParam) == -1 ? c->fieldHeight - 6 : c->ToList(LB_GETITEMHEIGHT, wParam);
    case CB_LIMITTEXT:
        if (!c->edit)
            return CB_ERR;
        ::SendMessage(c->edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_GETEDITSEL:
        return c->edit ? ::SendMessage(c->edit, EM_GETSEL, wParam, lParam) : CB_ERR;
    // The two halves of lParam are the start and end of the selection. They are read as signed
    // shorts so that -1 survives: a high word of 0xFFFF becomes -1, which EM_SETSEL takes as the
    // end of the text, and not 65535.
    case CB_SETEDITSEL:
        if (!c->edit)
            return CB_ERR;
        ::SendMessage(c->edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                      static_cast<short>(HIWORD(lParam)));
        return TRUE;
    case CB_SETEXTENDEDUI:
        c->extendedUI = wParam != 0;
        return CB_OKAY;
    case CB_GETEXTENDEDUI:
        return c->extendedUI ? TRUE : FALSE;
    case CB_GETCOMBOBOXINFO:
    {
        auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
        // The caller must fill in cbSize first; any other size is refused before a field is
        // written.
        if (!info || info->cbSize != sizeof(COMBOBOXINFO))
            return FALSE;
        RECT client = {};
        ::GetClientRect(c->Handle(), &client);
        info->rcButton = c->ButtonRect();
        // The item area ends one pixel short of the button. The smaller of client and field height
        // keeps it to the field when the window is taller: client bottom 150 and fieldHeight 24
        // give a bottom of 21.
        info->rcItem = RECT{3, 3, info->rcButton.left - 1, std::min<LONG>(client.bottom, c->fieldHeight) - 3};
        info->stateButton = 0;
        info->hwndCombo = c->Handle();
        info->hwndItem = c->edit;
        info->hwndList = c->list;
        return TRUE;
    }
    case CB_SETLOCALE:
    case CB_GETLOCALE:
        return 0;
    case CB_DIR:
        return CB_ERR;
    default:
        return itemMessage(c, message, wParam, lParam);
    }
}

// Whether the box has an edit child decides each case. With one, the text lives in the child and
// the message is passed on; without one, the text is that of the selected item.
LRESULT textMessage(ComboBoxControl* c, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = c->Handle();
    switch (message)
    {
    case WM_SETTEXT:
    {
        ::DefWindowProc(hWnd, message, wParam, lParam);
        // A null lParam counts as empty text.
        const CString text(reinterpret_cast<LPCTSTR>(lParam) ? reinterpret_cast<LPCTSTR>(lParam) : "");
        if (c->edit)
        {
            c->SetEditText(text);
            return TRUE;
        }
        // A drop-down list box shows only items: the text selects the item that has it.
        const int found = static_cast<int>(c->ToList(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                     reinterpret_cast<LPARAM>(text.GetString())));
        // Text that matches no item leaves the selection as it was.
        if (found < 0)
            return CB_ERR;
        c->Select(found);
        c->notifiedSel = found;
        return TRUE;
    }
    case WM_GETTEXT:
        if (c->edit)
            return ::SendMessage(c->edit, message, wParam, lParam);
        return copyOut(c->SelectedText(), reinterpret_cast<LPTSTR>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        // Without an edit, the length is taken from the same SelectedText that WM_GETTEXT copies,
        // so a caller can size its buffer by it.
        return c->edit ? ::SendMessage(c->edit, message, wParam, lParam) : c->SelectedText().GetLength();
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
        return c->edit ? ::SendMessage(c->edit, message, wParam, lParam) : 0;
    default:
        return boxMessage(c, message, wParam, lParam);
    }
}

// First step for messages after creation: window, focus, mouse and key messages are dealt with
// here and the others are handed to textMessage.
LRESULT windowMessage(ComboBoxControl* c, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = c->Handle();
    switch (message)
    {
    // The window of a box that drops down stays as high as its field. With fieldHeight 24, a
    // request for 174 stores a droppedHeight of 150 and leaves 24; a request for 10 also gives 24
    // but keeps the old droppedHeight. A simple box is exempt and takes the height it is given.
    case WM_WINDOWPOSCHANGING:
        if (auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
            pos && c->Kind() != CBS_SIMPLE && !(pos->flags & SWP_NOSIZE) && pos->cy != c->fieldHeight)
        {
            // A height beyond the field is the height of the dropped list.
            if (pos->cy > c->fieldHeight)
                c->droppedHeight = pos->cy - c->fieldHeight;
            pos->cy = c->fieldHeight;
        }
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    case WM_SIZE:
        c->LayoutParts();
        return 0;
    case WM_PAINT:
        c->Paint();
        return 0;
    case WM_ERASEBKGND:
        // Claims the erase as done, so the background is not filled before Paint draws.
        return TRUE;
    case WM_SETFONT:
    {
        // The order matters: the font is stored and given to the parts first, then Measure runs,
        // and only then is fieldHeight used for the resize. The closing LayoutParts covers the
        // cases where the window size does not change.
        const LRESULT result = c->Default(message, wParam, lParam);
        if (c->edit)
            ::SendMessage(c->edit, message, wParam, lParam);
        if (c->list)
            ::SendMessage(c->list, message, wParam, lParam);
        c->Measure();
        if (c->Kind() != CBS_SIMPLE)
        {
            RECT rc = {};
            ::GetWindowRect(hWnd, &rc);
            ::SetWindowPos(hWnd, nullptr, 0, 0, rc.right - rc.left, c->fieldHeight,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        c->LayoutParts();
        return result;
    }
    case WM_ENABLE:
        if (c->edit)
            ::EnableWindow(c->edit, static_cast<BOOL>(wParam));
        if (c->list)
            ::EnableWindow(c->list, static_cast<BOOL>(wParam));
        ::InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_SETFOCUS:
        // With an edit child the focus moves straight on to it, and this branch returns without
        // touching hasFocus or sending CBN_SETFOCUS.
        if (c->edit)
        {
            ::SetFocus(c->edit);
            return 0;
        }
        // The flag keeps a repeated WM_SETFOCUS from notifying the parent twice.
        if (!c->hasFocus)
        {
            c->hasFocus = true;
            c->NotifyCommand(CBN_SETFOCUS);
        }
        ::InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_KILLFOCUS:
        c->OnFocusLost();
        return 0;
    case WM_DESTROY:
        // The items go while the box still stands, so its owner hears of their data (and of the
        // box as hwndItem) before the list, a window of its own, follows the box.
        c->dropped = false;
        c->ToList(LB_RESETCONTENT);
        // A simple box keeps its list. For the other kinds std::exchange clears c->list before
        // DestroyWindow runs, so messages handled during the destruction find no list to talk to.
        if (c->list && c->Kind() != CBS_SIMPLE)
            ::DestroyWindow(std::exchange(c->list, nullptr));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    {
        // Focus is settled before the list opens. If the edit already has it, nothing moves;
        // otherwise WM_SETFOCUS passes it on to the edit where there is one.
        if (::GetFocus() != hWnd && !(c->edit && ::GetFocus() == c->edit))
            ::SetFocus(hWnd);
        const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const RECT button = c->ButtonRect();
        const bool onButton = pt.x >= button.left && pt.x < button.right && pt.y < c->fieldHeight;
        // A drop-down list box toggles wherever it is clicked, other kinds only on the button. A
        // double click counts as a second press, so it undoes the first.
        if (c->Kind() == CBS_DROPDOWNLIST || onButton)
            c->DropDown(!c->dropped);
        return 0;
    }
    case WM_KEYDOWN:
        return c->OnKeyDown(static_cast<UINT>(wParam));
    case WM_CHAR:
        return c->OnChar(static_cast<UINT>(wParam));
    case WM_GETDLGCODE:
        // Arrows and characters are claimed from dialog navigation at all times. While the list is
        // down all keys are, so Enter and Escape reach the box and not the dialog's default
        // buttons.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (c->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_COMMAND:
        return c->OnChildCommand(wParam, lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        // The parts' colours are the parent's to choose, as the box's are.
        return c->Parent() ? ::SendMessage(c->Parent(), message, wParam, lParam) : 0;
    default:
        return textMessage(c, message, wParam, lParam);
    }
}
} // namespace

// The state object is made at WM_NCCREATE. Messages that come when no such object exists, before
// that or after it has gone, get default handling.
LRESULT CALLBACK ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        // The pointer is not kept here: the ControlHost constructor enters the object in the
        // window's control slot and makes the window its QObject parent, which then owns it.
        new ComboBoxControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    ComboBoxControl* c = ControlHost::OfType<ComboBoxControl>(hWnd);
    if (!c)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    if (message == WM_CREATE)
        return c->MakeParts(*reinterpret_cast<const CREATESTRUCT*>(lParam)) ? 0 : -1;
    return windowMessage(c, message, wParam, lParam);
}

WNDCLASS ComboBoxControlClass()
{
    WNDCLASS wc = {};
    // Without CS_DBLCLKS the second press of a quick pair would arrive as WM_LBUTTONDOWN and not
    // as WM_LBUTTONDBLCLK.
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = ComboBoxProc;
    // A system colour used as a class brush is given as its index plus one, so that index 0
    // differs from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = WC_COMBOBOX;
    return wc;
}
} // namespace tarvik::ui
