// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: accelerator tables (HACCEL) — loading them from the resource scripts, making,
// copying and destroying them at run time (the program lets users change shortcuts),
// TranslateAccelerator for the message loop, and the text of a key combination ("Ctrl+Shift+F9")
// for menu items and shortcut editors. No Qt.
#pragma once

#include "core/CString.h"
#include "core/WinMessages.h"
#include "core/WinTypes.h"

// ACCEL.fVirt bits.
#define FVIRTKEY 0x01 // key is a virtual-key code; otherwise it is a character (WM_CHAR)
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

typedef struct tagACCEL
{
    BYTE fVirt; // FVIRTKEY, FSHIFT, FCONTROL, FALT, FNOINVERT
    WORD key;   // virtual-key code (FVIRTKEY) or character code
    WORD cmd;   // command id sent with WM_COMMAND
} ACCEL, *LPACCEL;

// The accelerator table resource lpTableName (a MAKEINTRESOURCE id or a name) of the resource
// scripts (see CResourceScript.h). Loading the same resource again gives the same handle, which
// DestroyAcceleratorTable leaves alone. Null and ERROR_RESOURCE_NAME_NOT_FOUND when there is no
// such table. hInstance is ignored: resources are the program's own.
HACCEL LoadAccelerators(HINSTANCE hInstance, LPCTSTR lpTableName);
// A new table with a copy of the nAccel entries; the caller destroys it. Null and
// ERROR_INVALID_PARAMETER for no entries.
HACCEL CreateAcceleratorTable(LPACCEL paccel, int nAccel);
// FALSE for a handle that is not a table. Tables that LoadAccelerators gave stay valid.
BOOL DestroyAcceleratorTable(HACCEL hAccel);
// With a null lpAccelDst returns the number of entries; otherwise copies up to cAccelEntries of
// them and returns the number copied. 0 for a handle that is not a table.
int CopyAcceleratorTable(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries);

// When lpMsg is a key press that an entry of hAccTable matches, sends WM_COMMAND with
// wParam = MAKEWPARAM(cmd, 1) and lParam 0 to hWnd and returns TRUE; otherwise returns FALSE and
// sends nothing. WM_KEYDOWN/WM_SYSKEYDOWN match FVIRTKEY entries with that key whose FSHIFT,
// FCONTROL and FALT agree with the modifier keys held (GetKeyState); WM_CHAR matches character
// entries without FALT, WM_SYSCHAR those with FALT. The first matching entry wins.
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg);

// The text of a key combination as menus and shortcut editors show it: "Ctrl+N", "Shift+Del",
// "Ctrl+Shift+F9", "Alt+Enter", "Num +". Modifiers come in the order Ctrl, Shift, Alt. A
// character entry (no FVIRTKEY) shows its character, "Ctrl+C" for the control characters.
CString AfxGetAcceleratorText(BYTE fVirt, WORD key);
// The name of one virtual key as AfxGetAcceleratorText uses it ("F9", "PgUp", "A"); empty for a
// key without one.
CString AfxGetVirtualKeyName(WORD vk);
// Reads a key combination written as AfxGetAcceleratorText writes it (case and blanks around
// '+' do not matter; "Control" and "Esc"/"Escape" are accepted too). Fills *pfVirt (with
// FVIRTKEY) and *pKey and returns TRUE, or returns FALSE for text that names no key.
BOOL AfxParseAcceleratorText(LPCTSTR lpszText, BYTE* pfVirt, WORD* pKey);
