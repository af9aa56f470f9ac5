// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the keyboard interface of dialogs — IsDialogMessage with Tab, arrows, Enter, Escape
// and mnemonics, and the tab and group order (GetNextDlgTabItem, GetNextDlgGroupItem).
#include "ui/WinDialog.h"

#include "core/Utf8.h"
#include "ui/dialog/DialogState_p.h"
#include "ui/WindowFunctions.h"
#include "ui/window/UiThread_p.h"

#include <algorithm>
#include <cwctype>
#include <vector>

namespace
{
DWORD StyleOf(HWND hWnd)
{
    return static_cast<DWORD>(::GetWindowLong(hWnd, GWL_STYLE));
}

// Visible and enabled by its own style bits: a control of a dialog that is still hidden (during
// WM_INITDIALOG) counts as visible.
bool Usable(HWND hWnd)
{
    const DWORD dwStyle = StyleOf(hWnd);
    return (dwStyle & WS_VISIBLE) && !(dwStyle & WS_DISABLED);
}

// The dialog's controls in creation order; the children of a visible, enabled control parent (a
// property page, a child dialog marked WS_EX_CONTROLPARENT) stand in its place.
void CollectControls(HWND hParent, std::vector<HWND>& controls)
{
    for (HWND h = ::GetWindow(hParent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    {
        if ((::GetWindowLong(h, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && Usable(h))
            CollectControls(h, controls);
        else
            controls.push_back(h);
    }
}

// Index of hCtl, or of its ancestor that is in the list (the inner window of a control); -1.
int IndexOf(const std::vector<HWND>& controls, HWND hCtl)
{
    for (HWND h = hCtl; h; h = ::GetParent(h))
    {
        auto it = std::find(controls.begin(), controls.end(), h);
        if (it != controls.end())
            return static_cast<int>(it - controls.begin());
    }
    return -1;
}

UINT DlgCode(HWND hWnd, const MSG* pMsg = nullptr)
{
    return static_cast<UINT>(
        ::SendMessage(hWnd, WM_GETDLGCODE, pMsg ? pMsg->wParam : 0, reinterpret_cast<LPARAM>(pMsg)));
}

// The mnemonic character of a control text ("&x"; "&&" is an ampersand), lower case; 0 for none.
DWORD MnemonicOf(const CString& text)
{
    const char* p = text.GetString();
    const int nLength = text.GetLength();
    for (int i = 0; i + 1 < nLength; ++i)
    {
        if (p[i] != '&')
            continue;
        if (p[i + 1] == '&')
        {
            ++i;
            continue;
        }
        int nBytes = 0;
        const DWORD nChar = AfxUtf8Decode(p + i + 1, nLength - i - 1, 0, &nBytes);
        return static_cast<DWORD>(std::towlower(static_cast<wint_t>(nChar)));
    }
    return 0;
}

void SendCommand(HWND hTarget, UINT nID, HWND hCtl)
{
    ::SendMessage(hTarget, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hCtl));
}

// Enter: the focused push button, else the default button, else IDOK.
void PressEnter(HWND hDlg, HWND hFocus, UINT nCode)
{
    if ((nCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && ::IsWindowEnabled(hFocus))
    {
        SendCommand(::GetParent(hFocus), static_cast<UINT>(::GetDlgCtrlID(hFocus)), hFocus);
        return;
    }
    UINT nID = tarvik::ui::DialogDefaultId(hDlg);
    nID = nID ? nID : IDOK;
    const HWND hButton = ::GetDlgItem(hDlg, static_cast<int>(nID));
    if (hButton && !::IsWindowEnabled(hButton))
        return;
    SendCommand(hDlg, nID, hButton);
}

// A control chosen by its mnemonic: a label passes the focus to the control after it, a push
// button is pressed, a check box or radio button is focused and clicked, others are focused.
bool ChooseMnemonic(HWND hDlg, HWND hFocus, DWORD nChar)
{
    nChar = static_cast<DWORD>(std::towlower(static_cast<wint_t>(nChar)));
    std::vector<HWND> controls;
    CollectControls(hDlg, controls);
    const int nCount = static_cast<int>(controls.size());
    const int nStart = IndexOf(controls, hFocus);
    for (int n = 1; n <= nCount; ++n)
    {
        const HWND h = controls[((nStart < 0 ? -1 : nStart) + n + nCount) % nCount];
        if (!Usable(h))
            continue;
        CString text;
        const int nLength = ::GetWindowTextLength(h);
        ::GetWindowText(h, text.GetBuffer(nLength + 1), nLength + 1);
        text.ReleaseBuffer();
        if (MnemonicOf(text) != nChar)
            continue;
        const UINT nCode = DlgCode(h);
        if (nCode & DLGC_STATIC)
        {
            const HWND hNext = ::GetNextDlgTabItem(hDlg, h, FALSE);
            if (hNext)
                tarvik::ui::DialogSetFocus(hDlg, hNext);
        }
        else if (nCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            SendCommand(::GetParent(h), static_cast<UINT>(::GetDlgCtrlID(h)), h);
        else if (nCode & (DLGC_BUTTON | DLGC_RADIOBUTTON))
        {
            tarvik::ui::DialogSetFocus(hDlg, h);
            ::SendMessage(h, BM_CLICK, 0, 0);
        }
        else
            tarvik::ui::DialogSetFocus(hDlg, h);
        return true;
    }
    return false;
}

// Tab, arrows, Enter and Escape; true when the key was a dialog key.
bool DialogKey(HWND hDlg, const MSG* pMsg, UINT nCode)
{
    switch (pMsg->wParam)
    {
    case VK_TAB:
        if (nCode & DLGC_WANTTAB)
            return false;
        if (const HWND hNext = ::GetNextDlgTabItem(hDlg, pMsg->hwnd, ::GetKeyState(VK_SHIFT) < 0))
            tarvik::ui::DialogSetFocus(hDlg, hNext);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    {
        if (nCode & DLGC_WANTARROWS)
            return false;
        const BOOL bPrevious = pMsg->wParam == VK_LEFT || pMsg->wParam == VK_UP;
        const HWND hNext = ::GetNextDlgGroupItem(hDlg, pMsg->hwnd, bPrevious);
        if (hNext && hNext != pMsg->hwnd)
        {
            const UINT nNextCode = DlgCode(hNext);
            tarvik::ui::DialogSetFocus(hDlg, hNext);
            if (nNextCode & DLGC_RADIOBUTTON)
                ::SendMessage(hNext, BM_CLICK, 0, 0);
        }
        return true;
    }
    case VK_RETURN:
        PressEnter(hDlg, pMsg->hwnd, nCode);
        return true;
    case VK_ESCAPE:
    {
        const HWND hCancel = ::GetDlgItem(hDlg, IDCANCEL);
        if (!hCancel || ::IsWindowEnabled(hCancel))
            SendCommand(hDlg, IDCANCEL, hCancel);
        return true;
    }
    default:
        return false;
    }
}
} // namespace

BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg)
{
    TARVIK_ON_UI_THREAD(IsDialogMessage(hDlg, lpMsg));
    if (!lpMsg || !::IsWindow(hDlg) || !lpMsg->hwnd || (lpMsg->hwnd != hDlg && !::IsChild(hDlg, lpMsg->hwnd)))
        return FALSE;
    // A dialog inside another (a control parent) shares the outer dialog's keyboard.
    while ((::GetWindowLong(hDlg, GWL_STYLE) & WS_CHILD) &&
           (::GetWindowLong(hDlg, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && ::GetParent(hDlg))
        hDlg = ::GetParent(hDlg);
    switch (lpMsg->message)
    {
    case WM_KEYDOWN:
    {
        const UINT nCode = DlgCode(lpMsg->hwnd, lpMsg);
        if (!(nCode & DLGC_WANTALLKEYS) && DialogKey(hDlg, lpMsg, nCode))
            return TRUE;
        break;
    }
    case WM_CHAR:
    {
        const UINT nCode = DlgCode(lpMsg->hwnd, lpMsg);
        if (!(nCode & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && lpMsg->wParam > ' ' &&
            ChooseMnemonic(hDlg, lpMsg->hwnd, static_cast<DWORD>(lpMsg->wParam)))
            return TRUE;
        break;
    }
    case WM_SYSCHAR:
        if (lpMsg->wParam > ' ' && ChooseMnemonic(hDlg, lpMsg->hwnd, static_cast<DWORD>(lpMsg->wParam)))
            return TRUE;
        break;
    default:
        break;
    }
    ::TranslateMessage(lpMsg);
    ::DispatchMessage(lpMsg);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    std::vector<HWND> controls;
    CollectControls(hDlg, controls);
    const int nCount = static_cast<int>(controls.size());
    if (nCount == 0)
        return nullptr;
    int nIndex = hCtl ? IndexOf(controls, hCtl) : -1;
    if (nIndex < 0)
        nIndex = bPrevious ? 0 : nCount - 1; // start before the first (or after the last)
    for (int n = 1; n <= nCount; ++n)
    {
        const HWND h = controls[(nIndex + (bPrevious ? -n : n) + 2 * nCount) % nCount];
        if ((StyleOf(h) & WS_TABSTOP) && Usable(h))
            return h;
    }
    return nullptr;
}

HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    std::vector<HWND> controls;
    CollectControls(hDlg, controls);
    const int nIndex = IndexOf(controls, hCtl);
    if (nIndex < 0)
        return ::GetNextDlgTabItem(hDlg, nullptr, bPrevious);
    int nFirst = nIndex;
    while (nFirst > 0 && !(StyleOf(controls[nFirst]) & WS_GROUP))
        --nFirst;
    int nEnd = nIndex + 1;
    while (nEnd < static_cast<int>(controls.size()) && !(StyleOf(controls[nEnd]) & WS_GROUP))
        ++nEnd;
    const int nSize = nEnd - nFirst;
    for (int n = 1; n < nSize; ++n)
    {
        const int nOffset = (nIndex - nFirst + (bPrevious ? -n : n) + 2 * nSize) % nSize;
        const HWND h = controls[nFirst + nOffset];
        if (Usable(h))
            return h;
    }
    return controls[nIndex];
}
