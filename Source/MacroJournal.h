// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the macro recorder's journal, used by the macro manager dialog
// (CHookManagerDlg). One process-wide list of recorded input events, the journal-record and
// journal-playback hook procedures with their start and stop functions, and the macro file.
// User-interface thread only; the list and the hook state are unguarded.
//
// Macro file (*.rev): no header and no trailer, a sequence of 16-byte records, every field an
// unsigned 32-bit little-endian number:
//
//   offset 0   message   window message of the event (256 key down, 257 key up, 512 mouse move ...)
//   offset 4   paramL    keys: virtual key in the low byte, scan code in the next; mouse: screen x
//   offset 8   paramH    keys: repeat count, 0x8000 for an extended key; mouse: screen y
//   offset 12  time      milliseconds; events recorded here carry 0
//
// The window handle is not stored (a loaded event gets 0). Reading stops at the first short
// record: a partial record at the end is ignored, an empty file gives no events.
//
// The hooks report to their notification window with WM_MACROSTATUS (wParam a status code,
// lParam its datum): 1 an event was recorded (the new MacroEvent; posted), 101 a playback began
// (the first event's time), 102 an event was played (0), 103 an event was handed over for the
// first time (its message), 104 the playback waits (milliseconds), -101 the playback ended and
// -1 the recording ended (both sent, lParam the reason: 1 done, -1 and -2 as below, else error).
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <cstdio>

#define WM_MACROSTATUS (WM_USER + 1234) // 2258

// One recorded event: the fields of EVENTMSG in their order, then the link.
struct MacroEvent
{
    UINT message;
    UINT paramL;
    UINT paramH;
    DWORD time;
    HWND hwnd;
    MacroEvent* pNext;
};

// Journal functions: 0 done, -1 refused.
// Refused while a recording or a playback runs. Frees the event list and records from now on,
// reporting to hWnd. bKeyboardOnly: mouse events are not recorded.
int StartJournalRecord(HWND hWnd, BOOL bKeyboardOnly);
// Refused when no recording runs. The events stay; with a non-zero reason sends
// WM_MACROSTATUS (-1, reason) to the notification window.
int StopJournalRecord(int nReason);
// Refused while a playback runs. bConsume: each event played is freed.
int StartJournalPlayback(HWND hWnd, BOOL bConsume);
// Refused when no playback runs. Frees the list when consuming; with a non-zero reason sends
// WM_MACROSTATUS (-101, reason).
int StopJournalPlayback(int nReason);
// Frees every event.
void FreeMacroEvents();
// The name of a window message ("WM_KEYDOWN"), "UNKNOWN" when it is not in the table.
LPCTSTR GetMessageName(UINT nMessage);

// The hook procedures (installed by the start functions).
LRESULT CALLBACK JournalRecordProc(int nCode, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK JournalPlaybackProc(int nCode, WPARAM wParam, LPARAM lParam);

// State, for the dialog.
BOOL IsJournalRecording();
BOOL IsJournalPlaying();
// The first event; null when the list is empty.
MacroEvent* GetMacroEvents();
int CountMacroEvents();

// ---- Macro files ----
enum : int
{
    kMacroFileDone = 0,
    kMacroFileNoMemory = -2,
    kMacroFileReadError = -3,
    kMacroFileCannotCreate = -4,
    kMacroFileWriteError = -5,
};
// Reads records from the open file and appends one event per record (window handle 0) to the
// list; nCount gets the number read. kMacroFileNoMemory or kMacroFileReadError on failure, with
// the events read so far left in the list.
int ReadMacroEvents(FILE* pFile, int& nCount);
// Writes one record per event, in list order, to a new file that replaces lpszPath only when
// complete; the file is readable by its owner only (mode 0600).
int WriteMacroFile(LPCTSTR lpszPath);
// The diagnostic text of a recorded event: "Recording: WM_KEYDOWN A\n" ...
CString DescribeRecordedEvent(const MacroEvent* pEvent);
