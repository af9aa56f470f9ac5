// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the dialog manager — the dialog class and DefDlgProc, the per-dialog record, dialog
// units and fonts, the creation of a template's controls, and the dialog item helpers. The
// keyboard interface (IsDialogMessage) is in WinDialogKeys.cpp.
#include "ui/WinDialog.h"

#include "core/Diagnostics.h"
#include "core/StringFormat.h"
#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CResourceManager.h"
#include "ui/CWnd.h"
#include "ui/dialog/DialogState_p.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

using tarvik::ui::DialogState;

namespace
{
// Dialog records, user-interface thread only.
std::unordered_map<HWND, DialogState>& States()
{
    // Not deleted, so records stay reachable while the program shuts down. An unordered_map keeps
    // references to its elements valid when others are added, so a DialogState reference holds
    // until that dialog's own record is erased.
    static auto* s_states = new std::unordered_map<HWND, DialogState>;
    return *s_states;
}

// The standard dialog font: templates without FONT and GetDialogBaseUnits.
constexpr const char* kStandardFace = "MS Sans Serif";
constexpr int kStandardPoints = 8;

HFONT SharedFont(const CString& face, int nPoints, int nWeight, BOOL bItalic, BYTE nCharSet)
{
    static std::mutex s_lock;
    static auto* s_fonts = new std::map<std::string, HFONT>; // live as long as the program
    // Fonts are shared by exact match of these five values; a face name spelled with other
    // capitals gets an entry of its own.
    const std::string key = face.str() + "|" + std::to_string(nPoints) + "|" + std::to_string(nWeight) + "|" +
                            std::to_string(bItalic ? 1 : 0) + "|" + std::to_string(nCharSet);
    // Held over both lookup and creation, so two threads asking for the same new font cannot both
    // create it.
    std::lock_guard<std::mutex> guard(s_lock);
    HFONT& hFont = (*s_fonts)[key];
    // A failed creation leaves a null entry behind, and the next request for the same key tries
    // again.
    if (!hFont)
    {
        LOGFONT lf = {};
        // A negative height asks for character height without internal leading. At 96 pixels per
        // inch, 8 points give 8 * 96 / 72 = 10.67, rounded to 11, hence -11.
        lf.lfHeight = -tarvik::ui::DialogMulDiv(nPoints, 96, 72);
        lf.lfWeight = nWeight;
        lf.lfItalic = bItalic ? 1 : 0;
        lf.lfCharSet = nCharSet;
        // lf starts zeroed and the last character is not written, so a longer name is cut but
        // still terminated.
        std::strncpy(lf.lfFaceName, face.GetString(), LF_FACESIZE - 1);
        hFont = ::CreateFontIndirect(&lf);
    }
    return hFont;
}

int ToPixelsX(int x, const SIZE& units)
{
    // Four horizontal units make one average character width: with cx = 6, x = 50 becomes 300 / 4
    // = 75 pixels.
    return tarvik::ui::DialogMulDiv(x, units.cx, 4);
}

int ToPixelsY(int y, const SIZE& units)
{
    // Eight vertical units make one character height: with cy = 13, y = 14 becomes 182 / 8 =
    // 22.75, rounded to 23 pixels.
    return tarvik::ui::DialogMulDiv(y, units.cy, 8);
}

// Puts the default-push-button look on the button with that id and takes it from the others'.
void SetDefaultLook(HWND hDlg, HWND hNew, HWND hOld)
{
    // The WM_GETDLGCODE answer tells whether the control is a push button and which look it has
    // now. Other controls, and buttons that already look right, get no message, so callers may
    // pass whatever window had the focus. When both handles are the same button, it must not lose
    // the look here.
    if (hOld && hOld != hNew && (::SendMessage(hOld, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        ::SendMessage(hOld, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (hNew && (::SendMessage(hNew, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        ::SendMessage(hNew, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void SetDefaultId(HWND hDlg, UINT nID)
{
    DialogState& state = tarvik::ui::DialogStateOf(hDlg);
    // Looked up before defId is overwritten, since the old id is needed to find the button that
    // loses the look. An id of 0 clears the default and gives the look to no button.
    const HWND hOld = state.defId ? ::GetDlgItem(hDlg, static_cast<int>(state.defId)) : nullptr;
    state.defId = nID;
    SetDefaultLook(hDlg, nID ? ::GetDlgItem(hDlg, static_cast<int>(nID)) : nullptr, hOld);
}

void RestoreFocus(HWND hDlg)
{
    DialogState* state = tarvik::ui::FindDialogState(hDlg);
    HWND hFocus = state ? state->focus : nullptr;
    // The remembered control may since have been destroyed, moved out of the dialog or disabled;
    // the focus then goes to the first usable tab stop.
    if (!hFocus || !::IsWindow(hFocus) || !::IsChild(hDlg, hFocus) || !::IsWindowEnabled(hFocus))
        hFocus = ::GetNextDlgTabItem(hDlg, nullptr, FALSE);
    if (hFocus)
        tarvik::ui::DialogSetFocus(hDlg, hFocus);
}
} // namespace

// ---- Records ---------------------------------------------------------------------------------------------
namespace tarvik::ui
{
DialogState& DialogStateOf(HWND hDlg)
{
    // Creates the record when there is none, and it then stays until ForgetDialogState. Use
    // FindDialogState where merely asking should not leave a record behind.
    return States()[hDlg];
}

DialogState* FindDialogState(HWND hDlg)
{
    auto it = States().find(hDlg);
    return it == States().end() ? nullptr : &it->second;
}

void ForgetDialogState(HWND hDlg)
{
    // Pointers and references to this dialog's record are invalid from here on.
    States().erase(hDlg);
}

int DialogMulDiv(int a, int b, int c)
{
    // Division by zero answers -1, the convention of the Windows MulDiv.
    if (c == 0)
        return -1;
    // The product is formed in 64 bits, so two large int factors do not overflow before the
    // division brings the value down.
    const long long product = static_cast<long long>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    // Adding half the divisor to the magnitude rounds halves away from zero: 5 * 6 / 4 = 7.5 gives
    // (30 + 2) / 4 = 8, and -5 * 6 / 4 gives -8.
    const long long magnitude =
        ((product < 0 ? -product : product) + (c < 0 ? -c : c) / 2) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

UINT DialogDefaultId(HWND hDlg)
{
    // Asked by message instead of from the record, so a dialog procedure that answers DM_GETDEFID
    // itself is respected. Without DC_HASDEFID in the high word the result is 0, for no default.
    const LRESULT answer = ::SendMessage(hDlg, DM_GETDEFID, 0, 0);
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : 0;
}

void DialogSetFocus(HWND hDlg, HWND hCtl)
{
    // Must be read before SetFocus below, as the look is moved away from the control that had the
    // focus.
    const HWND hOld = ::GetFocus();
    const UINT nCode = static_cast<UINT>(::SendMessage(hCtl, WM_GETDLGCODE, 0, 0));
    const UINT nDefId = DialogDefaultId(hDlg);
    const HWND hDefault = nDefId ? ::GetDlgItem(hDlg, static_cast<int>(nDefId)) : nullptr;
    if (nCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
    {
        // A focused push button is the default while it has the focus.
        SetDefaultLook(hDlg, hCtl, hOld);
        // The look can sit on the dialog's default while the focus was elsewhere. Going from an
        // edit control to Cancel with OK as default, the call above finds no button in the edit
        // control, and this one takes the look from OK. The stored default id does not change, so
        // OK can get the look back when the focus leaves the push buttons.
        if (hDefault != hOld)
            SetDefaultLook(hDlg, hCtl, hDefault);
    }
    else if (hOld && hOld != hDefault)
        SetDefaultLook(hDlg, hDefault, hOld);
    ::SetFocus(hCtl);
    // Controls that report DLGC_HASSETSEL, such as edit controls, get their whole text selected,
    // so typing replaces it.
    if (nCode & DLGC_HASSETSEL)
        ::SendMessage(hCtl, EM_SETSEL, 0, -1);
}

HWND& NotifyLockoutWindow()
{
    // One variable per thread, returned by reference so that callers can set it as well as read
    // it.
    static thread_local HWND t_hWnd = nullptr;
    return t_hWnd;
}
} // namespace tarvik::ui

// ---- The dialog class ---------------------------------------------------------------------------------
LRESULT CALLBACK DefDlgProc(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    switch (Msg)
    {
    case DM_GETDEFID:
    {
        DialogState* state = tarvik::ui::FindDialogState(hDlg);
        // The id goes in the low word and DC_HASDEFID in the high word; DialogDefaultId takes the
        // pair apart again.
        return state && state->defId ? MAKELONG(state->defId, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
        SetDefaultId(hDlg, static_cast<UINT>(wParam));
        return TRUE;
    case WM_CLOSE:
    {
        // Closing a dialog is cancelling it, unless its Cancel button is disabled.
        const HWND hCancel = ::GetDlgItem(hDlg, IDCANCEL);
        // A dialog without a Cancel button still gets the command, with a null control handle.
        // Nothing is destroyed here: whoever handles IDCANCEL decides whether the dialog ends.
        if (!hCancel || ::IsWindowEnabled(hCancel))
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                          reinterpret_cast<LPARAM>(hCancel));
        return 0;
    }
    case WM_NEXTDLGCTL:
    {
        // The low word of lParam decides what wParam means: nonzero makes it the handle of the
        // target, zero makes it a direction, where nonzero goes to the previous tab stop.
        const HWND hTarget = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                            : ::GetNextDlgTabItem(hDlg, ::GetFocus(), wParam != 0);
        if (hTarget && ::IsChild(hDlg, hTarget))
            tarvik::ui::DialogSetFocus(hDlg, hTarget);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
        {
            // Remembered when the dialog is deactivated, so that RestoreFocus can return to the
            // same control on WM_SETFOCUS.
            const HWND hFocus = ::GetFocus();
            if (hFocus && ::IsChild(hDlg, hFocus))
                tarvik::ui::DialogStateOf(hDlg).focus = hFocus;
        }
        return ::DefWindowProc(hDlg, Msg, wParam, lParam);
    case WM_SETFOCUS:
        RestoreFocus(hDlg);
        return 0;
    case WM_INITDIALOG:
        return TRUE;
    case WM_NCDESTROY:
        // The last message a window gets. Dropping the record here keeps a later window with the
        // same handle value from inheriting the font, default button or result.
        tarvik::ui::ForgetDialogState(hDlg);
        return ::DefWindowProc(hDlg, Msg, wParam, lParam);
    default:
        return ::DefWindowProc(hDlg, Msg, wParam, lParam);
    }
}

BOOL AfxRegisterDialogClass()
{
    // The static initialiser registers the class on the first call; later calls return the stored
    // result, so a failure is not tried again.
    static const BOOL s_bRegistered = []
    {
        WNDCLASS wc = {};
        wc.style = CS_DBLCLKS | CS_SAVEBITS;
        wc.lpfnWndProc = DefDlgProc;
        wc.cbWndExtra = 30;
        // The window class convention for a system colour as background: its index plus one, so
        // that colour 0 differs from no brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_3DFACE + 1));
        wc.lpszClassName = WC_DIALOG;
        return AfxRegisterClass(&wc);
    }();
    return s_bRegistered;
}

// ---- Dialog units and fonts -----------------------------------------------------------------------------
BOOL AfxGetDialogBaseUnits(HFONT hFont, SIZE* pUnits)
{
    CFont* pFont = CFont::FromHandle(hFont);
    if (!hFont || !pUnits || !pFont)
        return FALSE;
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return FALSE;
    CFont* pOld = dc.SelectObject(pFont);
    static const char s_letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const CSize extent = dc.GetTextExtent(s_letters, 52);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    // The previous font goes back in before dc is destroyed, so the measured font is not left
    // selected in it.
    dc.SelectObject(pOld);
    // The average width of the 52 letters, where adding 26 rounds to the nearest pixel: an extent
    // of 340 gives 366 / 52 = 7, while plain division would give 6.
    pUnits->cx = (extent.cx + 26) / 52;
    pUnits->cy = tm.tmHeight;
    return TRUE;
}

LONG GetDialogBaseUnits()
{
    // Stays zero when the font cannot be measured, and the function then returns 0.
    SIZE units = {0, 0};
    AfxGetDialogBaseUnits(SharedFont(kStandardFace, kStandardPoints, 0, FALSE, DEFAULT_CHARSET), &units);
    return MAKELONG(units.cx, units.cy);
}

HFONT AfxGetDialogTemplateFont(const CResourceScript::Dialog& tmpl)
{
    // A point size of zero or less selects the standard font, whatever else the template's font
    // fields hold.
    if (tmpl.nPointSize <= 0)
        return SharedFont(kStandardFace, kStandardPoints, 0, FALSE, DEFAULT_CHARSET);
    return SharedFont(tmpl.strFaceName, tmpl.nPointSize, tmpl.nWeight, tmpl.bItalic, tmpl.nCharSet);
}

void AfxSetDialogFont(HWND hWnd, HFONT hFont)
{
    TARVIK_ON_UI_THREAD(AfxSetDialogFont(hWnd, hFont));
    DialogState& state = tarvik::ui::DialogStateOf(hWnd);
    state.font = hFont;
    // Records font and units without sending WM_SETFONT, so controls are not changed. When
    // measuring fails, the earlier units stay.
    AfxGetDialogBaseUnits(hFont, &state.units);
}

BOOL MapDialogRect(HWND hDlg, LPRECT lpRect)
{
    TARVIK_ON_UI_THREAD(MapDialogRect(hDlg, lpRect));
    DialogState* state = tarvik::ui::FindDialogState(hDlg);
    // Units come from AfxSetDialogFont, which must have run for this dialog; otherwise the
    // rectangle is left unchanged.
    if (!state || !lpRect || state->units.cx == 0)
        return FALSE;
    // Edges are converted, not widths, so rectangles that share an edge still meet. With cx = 7,
    // 10 to 20 becomes 18 to 35, 17 pixels wide, whereas AfxCreateDlgItems converts a width of 10
    // by itself to 18.
    lpRect->left = ToPixelsX(lpRect->left, state->units);
    lpRect->right = ToPixelsX(lpRect->right, state->units);
    lpRect->top = ToPixelsY(lpRect->top, state->units);
    lpRect->bottom = ToPixelsY(lpRect->bottom, state->units);
    return TRUE;
}

// ---- Templates -----------------------------------------------------------------------------------------
BOOL AfxCreateDlgItems(HWND hWndParent, const CResourceScript::Dialog& tmpl, HFONT hFont)
{
    TARVIK_ON_UI_THREAD(AfxCreateDlgItems(hWndParent, tmpl, hFont));
    SIZE units = {0, 0};
    if (!::IsWindow(hWndParent) || !AfxGetDialogBaseUnits(hFont, &units))
        return FALSE;
    // Filled in template order, so made[i] belongs to tmpl.controls[i]; the stacking loop below
    // relies on that.
    std::vector<HWND> made;
    for (const CResourceScript::DialogControl& control : tmpl.controls)
    {
        // The text of an icon control names its icon, so it is not passed on as a caption but used
        // further down to load the icon.
        const bool bIcon =
            control.strClass.CompareNoCase("Static") == 0 && (control.dwStyle & SS_TYPEMASK) == SS_ICON;
        const HWND hCtl = ::CreateWindowEx(
            control.dwExStyle | WS_EX_NOPARENTNOTIFY, control.strClass,
            bIcon ? "" : control.strText.GetString(), control.dwStyle, ToPixelsX(control.x, units),
            ToPixelsY(control.y, units), ToPixelsX(control.cx, units), ToPixelsY(control.cy, units),
            hWndParent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.nID)), nullptr, nullptr);
        if (!hCtl)
        {
            TRACE("Dialog control %u of class \"%s\" (line %d) cannot be made\n", control.nID,
                  control.strClass.GetString(), control.nLine);
            // All or nothing: controls already made are destroyed again, so a failed call leaves
            // no half-filled dialog.
            for (HWND h : made)
                ::DestroyWindow(h);
            return FALSE;
        }
        made.push_back(hCtl);
        ::SendMessage(hCtl, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
        if (bIcon && !control.strText.IsEmpty())
        {
            UINT nIcon = 0;
            // Text that begins with a number, such as "128", loads the icon by that number; other
            // text loads it by name. If no icon is found, the control stays without one and
            // creation goes on.
            const bool bNumber = std::sscanf(control.strText.GetString(), "%u", &nIcon) == 1;
            if (HICON hIcon = bNumber ? AfxLoadIcon(nIcon) : AfxLoadIcon(control.strText.GetString()))
                ::SendMessage(hCtl, STM_SETICON, reinterpret_cast<WPARAM>(hIcon), 0);
        }
    }
    // A template's first control lies on top, as on Windows, and group boxes lie below all
    // others: on Windows they leave their inside unpainted, so the controls they frame show
    // whether they come before or after the box.
    for (bool bGroupBoxes : {false, true})
    {
        // The first pass lowers each control in template order, which leaves the first on top. The
        // second lowers the group boxes again. For A, box G, B the order from the top is A, G, B
        // after the first pass and A, B, G after the second; group boxes keep their order among
        // themselves.
        for (size_t i = 0; i < made.size(); ++i)
        {
            const CResourceScript::DialogControl& control = tmpl.controls[i];
            const bool bGroupBox = control.strClass.CompareNoCase(WC_BUTTON) == 0 &&
                                   (control.dwStyle & BS_TYPEMASK) == BS_GROUPBOX;
            tarvik::ui::WindowWidget* pWidget = tarvik::ui::WindowWidget::FromHandle(made[i]);
            if (pWidget && (!bGroupBoxes || bGroupBox))
                pWidget->lower();
        }
    }
    return TRUE;
}

// ---- Dialog items ----------------------------------------------------------------------------------------
BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck)
{
    const HWND hButton = ::GetDlgItem(hDlg, nIDButton);
    if (!hButton)
        return FALSE;
    ::SendMessage(hButton, BM_SETCHECK, uCheck, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int nIDButton)
{
    // A missing control gives 0, the same value as an unchecked button.
    return static_cast<UINT>(::SendDlgItemMessage(hDlg, nIDButton, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    // Ids without a control are skipped, so gaps in the range do no harm. An nIDCheckButton
    // outside the range unchecks the whole group.
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID)
    {
        if (const HWND hButton = ::GetDlgItem(hDlg, nID))
            ::SendMessage(hButton, BM_SETCHECK, nID == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

BOOL SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCTSTR lpString)
{
    const HWND hCtl = ::GetDlgItem(hDlg, nIDDlgItem);
    return hCtl ? ::SetWindowText(hCtl, lpString) : FALSE;
}

UINT GetDlgItemText(HWND hDlg, int nIDDlgItem, LPTSTR lpString, int cchMax)
{
    const HWND hCtl = ::GetDlgItem(hDlg, nIDDlgItem);
    if (!hCtl)
    {
        // The buffer is emptied for a missing control too, so the caller does not read old
        // contents.
        if (lpString && cchMax > 0)
            lpString[0] = 0;
        return 0;
    }
    return static_cast<UINT>(::GetWindowText(hCtl, lpString, cchMax));
}

BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned)
{
    // The same bits print differently: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when
    // not.
    const CString text(bSigned ? AfxFormatString("%d", static_cast<int>(uValue))
                               : AfxFormatString("%u", uValue));
    return ::SetDlgItemText(hDlg, nIDDlgItem, text);
}

UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned)
{
    CWnd* pDlg = CWnd::FromHandle(hDlg);
    if (!pDlg)
    {
        if (lpTranslated)
            *lpTranslated = FALSE;
        return 0;
    }
    return pDlg->GetDlgItemInt(nIDDlgItem, lpTranslated, bSigned);
}

LRESULT SendDlgItemMessage(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const HWND hCtl = ::GetDlgItem(hDlg, nIDDlgItem);
    // The 0 for a missing control cannot be told from a control that answers 0.
    return hCtl ? ::SendMessage(hCtl, Msg, wParam, lParam) : 0;
}

BOOL EndDialog(HWND hDlg, INT_PTR nResult)
{
    TARVIK_ON_UI_THREAD(EndDialog(hDlg, nResult));
    if (!::IsWindow(hDlg))
        return FALSE;
    DialogState& state = tarvik::ui::DialogStateOf(hDlg);
    // Stored before the modal loop is told to end, so the result is in the record when the loop's
    // owner goes on. The window is hidden, not destroyed; its record lasts until WM_NCDESTROY.
    state.result = nResult;
    state.ended = true;
    CWnd* pWnd = CWnd::FromHandlePermanent(hDlg);
    // A dialog that is not in a modal loop has no loop to end; for it, the record and the hiding
    // are the whole effect.
    if (pWnd && (pWnd->m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)))
        pWnd->EndModalLoop(static_cast<int>(nResult));
    ::ShowWindow(hDlg, SW_HIDE);
    return TRUE;
}
