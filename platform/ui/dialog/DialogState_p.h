// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: what the dialog manager keeps per dialog window (font and base units, the
// default button, the control that had the focus). Used by WinDialog*.cpp, CDialog, the data
// exchange and the property sheets. User-interface thread only. No Qt.
#pragma once

#include "ui/WinControls.h"
#include "ui/WinDialog.h"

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
