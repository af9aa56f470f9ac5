// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: what the dialog manager keeps per dialog window (font and base units, the
// default button, the control that had the focus) and the control messages and styles it sends
// and reads (the button, edit, combo-box and list-box numbers of Windows, defined here only until
// the control headers define them). Used by WinDialog*.cpp, CDialog, the data exchange and the
// property sheets. User-interface thread only. No Qt.
#pragma once

#include "ui/WinDialog.h"

// ---- Control messages and styles the dialog manager uses --------------------------------------------
#ifndef BM_GETCHECK
#define BM_GETCHECK 0x00F0
#endif
#ifndef BM_SETCHECK
#define BM_SETCHECK 0x00F1
#endif
#ifndef BM_SETSTYLE
#define BM_SETSTYLE 0x00F4
#endif
#ifndef BM_CLICK
#define BM_CLICK 0x00F5
#endif
#ifndef BST_UNCHECKED
#define BST_UNCHECKED 0x0000
#endif
#ifndef BST_CHECKED
#define BST_CHECKED 0x0001
#endif
#ifndef BS_PUSHBUTTON
#define BS_PUSHBUTTON 0x00000000L
#endif
#ifndef BS_DEFPUSHBUTTON
#define BS_DEFPUSHBUTTON 0x00000001L
#endif
#ifndef BS_TYPEMASK
#define BS_TYPEMASK 0x0000000FL
#endif
#ifndef EM_SETSEL
#define EM_SETSEL 0x00B1
#endif
#ifndef EM_LIMITTEXT
#define EM_LIMITTEXT 0x00C5
#endif
#ifndef CB_ERR
#define CB_ERR (-1)
#endif
#ifndef CB_GETCURSEL
#define CB_GETCURSEL 0x0147
#endif
#ifndef CB_SELECTSTRING
#define CB_SELECTSTRING 0x014D
#endif
#ifndef CB_SETCURSEL
#define CB_SETCURSEL 0x014E
#endif
#ifndef CB_FINDSTRINGEXACT
#define CB_FINDSTRINGEXACT 0x0158
#endif
#ifndef LB_ERR
#define LB_ERR (-1)
#endif
#ifndef LB_SETCURSEL
#define LB_SETCURSEL 0x0186
#endif
#ifndef LB_GETCURSEL
#define LB_GETCURSEL 0x0188
#endif
#ifndef LB_GETTEXT
#define LB_GETTEXT 0x0189
#endif
#ifndef LB_GETTEXTLEN
#define LB_GETTEXTLEN 0x018A
#endif
#ifndef LB_SELECTSTRING
#define LB_SELECTSTRING 0x018C
#endif

namespace tarvik::ui
{
struct DialogState
{
    HFONT font = nullptr; // the template's font
    SIZE units = {0, 0};  // its base units (average character width, height)
    UINT defId = 0;       // DM_SETDEFID; 0: the template's DEFPUSHBUTTON, if any
    HWND focus = nullptr; // the control that had the focus when the dialog lost it
    INT_PTR result = 0;   // EndDialog's result of a dialog without a modal loop of its own
    bool ended = false;   // EndDialog was called
};

// The record of a dialog window (made on first use); Find gives nullptr when there is none.
DialogState& DialogStateOf(HWND hDlg);
DialogState* FindDialogState(HWND hDlg);
void ForgetDialogState(HWND hDlg);

// Rounded a * b / c, as Windows' MulDiv (halves away from zero); -1 for c == 0.
int DialogMulDiv(int a, int b, int c);

// Moves the focus to hCtl the way the dialog keyboard does: an edit control gets its text
// selected, and the default push button follows the focus (a focused push button is the
// default; elsewhere the dialog's default id is).
void DialogSetFocus(HWND hDlg, HWND hCtl);
// The dialog's default-button id (DM_GETDEFID without DC_HASDEFID: 0).
UINT DialogDefaultId(HWND hDlg);

// While UpdateData fills a window's controls, their notifications to it are not handled (the
// window's handlers would see half-filled controls). The window that is locked out, or NULL.
HWND& NotifyLockoutWindow();
} // namespace tarvik::ui
