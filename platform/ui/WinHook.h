// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the journal hooks of USER32 (SetWindowsHookEx with WH_JOURNALRECORD and
// WH_JOURNALPLAYBACK), the way the macro recorder records and replays input. The desktops this
// program runs on offer no system-wide input journal, so the hooks work on this program's own
// windows only:
//
// - A record hook sees every keyboard and mouse message that real input makes for one of the
//   program's windows, before the message is dispatched: HC_ACTION with an EVENTMSG (Windows
//   message number; keys: paramL = virtual key | scan code << 8, paramH = repeat count 1 | 0x8000
//   for an extended key; mouse: paramL and paramH the screen point; hwnd the window the message is
//   for). WM_CHAR is not an input event (TranslateMessage makes it) and is not reported; nor are
//   wheel turns.
// - A playback hook feeds events instead of the keyboard and mouse: the platform asks it with
//   HC_GETNEXT, waits the milliseconds it returns (and asks again), injects the event through the
//   same translation as real input (key state, characters, the focus window for keys, the window
//   under the screen point for the mouse), then tells it HC_SKIP, until the hook is removed. While
//   it is installed, real keyboard and mouse input is dropped; Ctrl+Break or Ctrl+Escape removes
//   every journal hook and posts WM_CANCELJOURNAL (hwnd NULL) to the thread's queue.
//
// HC_SYSMODALON/OFF are never sent: this platform has no system-modal boxes. One hook of each
// kind at a time: installing a second of the same kind fails. User-interface thread only.
#pragma once

#include "core/WinTypes.h"

TARVIK_DECLARE_HANDLE(HHOOK);

typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

// One input event of a journal hook.
typedef struct tagEVENTMSG
{
    UINT message; // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_MOUSEMOVE, WM_xBUTTONyyy
    UINT paramL;  // keys: virtual key | scan code << 8; mouse: screen x
    UINT paramH;  // keys: repeat count | 0x8000 extended; mouse: screen y
    DWORD time;   // milliseconds (tick count)
    HWND hwnd;    // the window the message was for (recording); not used by playback
} EVENTMSG, *PEVENTMSG, *LPEVENTMSG;

#define WH_JOURNALRECORD 0
#define WH_JOURNALPLAYBACK 1

#define HC_ACTION 0
#define HC_GETNEXT 1
#define HC_SKIP 2
#define HC_NOREMOVE 3
#define HC_SYSMODALON 4
#define HC_SYSMODALOFF 5

#define WM_CANCELJOURNAL 0x004B

// Installs a journal hook (idHook WH_JOURNALRECORD or WH_JOURNALPLAYBACK; hmod and dwThreadId are
// ignored, the hook always covers the program's windows). NULL for another kind, a null
// procedure, a hook of that kind already installed, or off the user-interface thread.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
// Removes the hook; FALSE when it is not installed. A playback stops before its next event.
BOOL UnhookWindowsHookEx(HHOOK hhk);
// There is no chain of hooks here: the next hook answers 0.
LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);
