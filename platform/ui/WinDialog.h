// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the dialog manager of Win32 — dialog styles (DS_), the dialog messages, dialog
// units, the keyboard interface of dialogs (IsDialogMessage, tab and group order), the dialog
// item helpers, the window procedure of the dialog class "#32770" (DefDlgProc) and the creation
// of a template's controls inside a window. Used by CDialog, CPropertySheet and the form views.
// No Qt. Resource scripts resolve the DS_ names from this header's text.
#pragma once

#include "ui/CResourceScript.h"
#include "ui/WinUser.h"

// ---- Dialog styles -----------------------------------------------------------------------------------
#define DS_ABSALIGN 0x0001L
#define DS_SYSMODAL 0x0002L
#define DS_LOCALEDIT 0x0020L
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_NOIDLEMSG 0x0100L
#define DS_SETFOREGROUND 0x0200L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

// ---- Dialog messages ---------------------------------------------------------------------------------
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DM_REPOSITION (WM_USER + 2)
// HIWORD of the DM_GETDEFID answer when the dialog has a default push button.
#define DC_HASDEFID 0x534B

// The class name of dialog windows.
#define WC_DIALOG "#32770"

// GetWindowLongPtr index of the dialog result of a message a dialog procedure handled.
#define DWLP_MSGRESULT 0
#define DWL_MSGRESULT 0

typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// ---- The dialog window procedure -------------------------------------------------------------------
// The window procedure of the "#32770" class: the default button (DM_GETDEFID, DM_SETDEFID),
// WM_CLOSE as IDCANCEL, WM_NEXTDLGCTL, keeping the focus control while the dialog is inactive;
// everything else goes to DefWindowProc.
LRESULT CALLBACK DefDlgProc(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam);
// Registers the "#32770" class once; TRUE when it is registered. Dialog creation calls it.
BOOL AfxRegisterDialogClass();

// ---- Keyboard interface ------------------------------------------------------------------------------
// Handles a queued message meant for the dialog hDlg or one of its controls the way dialogs do:
// Tab and Shift+Tab move over the WS_TABSTOP controls, arrows move within a WS_GROUP group,
// Enter presses the focused push button or the default button (IDOK without one), Escape sends
// IDCANCEL, characters and Alt+characters choose the control of a mnemonic ("&x"). Every
// control is asked first (WM_GETDLGCODE) which keys it wants for itself. The message is
// translated and dispatched when it is not a dialog key. Returns FALSE when the message is not
// for hDlg (it is then left alone).
BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg);
// The next (or previous) control with WS_TABSTOP that is visible and enabled, after hCtl in
// creation order, wrapping; children of WS_EX_CONTROLPARENT children (pages) count as the
// dialog's own. hCtl NULL: the first (or last). NULL when there is none.
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// The next (or previous) visible, enabled control of hCtl's group (from a WS_GROUP control to the
// control before the next WS_GROUP), wrapping within the group.
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);

// ---- Dialog items ------------------------------------------------------------------------------------
BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
UINT IsDlgButtonChecked(HWND hDlg, int nIDButton);
// Checks nIDCheckButton and clears the other buttons from nIDFirstButton to nIDLastButton.
BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
BOOL SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCTSTR lpString);
UINT GetDlgItemText(HWND hDlg, int nIDDlgItem, LPTSTR lpString, int cchMax);
BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned);
// Reads an integer (blanks around it allowed); *lpTranslated FALSE and 0 for text that is not one
// or does not fit.
UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned);
LRESULT SendDlgItemMessage(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam);
// Ends a dialog: a modal one leaves its loop with nResult; a modeless one is hidden.
BOOL EndDialog(HWND hDlg, INT_PTR nResult);

// ---- Dialog units -------------------------------------------------------------------------------------
// Dialog units to pixels with the dialog's font: x * average character width / 4,
// y * character height / 8. FALSE when hDlg is not a dialog made from a template.
BOOL MapDialogRect(HWND hDlg, LPRECT lpRect);
// The base units of the standard dialog font: average character width in LOWORD, character
// height in HIWORD.
LONG GetDialogBaseUnits();
// The base units of a font: the average width of the 52 letters A-Z, a-z (rounded) and the
// character height. FALSE for an unknown font.
BOOL AfxGetDialogBaseUnits(HFONT hFont, SIZE* pUnits);

// ---- Templates --------------------------------------------------------------------------------------
// The font of a template (FONT statement; the standard dialog font without one). Fonts are shared
// by the templates that name the same face, size, weight and style and live as long as the
// program.
HFONT AfxGetDialogTemplateFont(const CResourceScript::Dialog& tmpl);
// Creates the template's controls inside hWndParent, in template order, at the pixel rectangles
// the dialog units give with hFont, and gives them the font. This is what dialogs and form views
// use to fill their window. FALSE (with the controls made so far destroyed) when a control cannot
// be made, e.g. its class is not registered.
BOOL AfxCreateDlgItems(HWND hWndParent, const CResourceScript::Dialog& tmpl, HFONT hFont);
// Remembers the font (and so the dialog units) of a window filled from a template, for
// MapDialogRect; the record goes with the window.
void AfxSetDialogFont(HWND hWnd, HFONT hFont);
