// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the clipboard functions (OpenClipboard ... EnumClipboardFormats), the standard
// clipboard formats and registered ones. The data is the desktop's clipboard, so text copied
// here pastes in other programs and the other way round. Users: edit views, the grid, the work
// bar, COleDataSource/COleDataObject. No Qt.
//
// Formats and their bytes. Data goes in and out as global memory blocks (core/WinMemory.h):
//   CF_TEXT, CF_OEMTEXT  UTF-8 text with a terminating zero byte (the desktop's plain text)
//   CF_UNICODETEXT       the same text as WCHARs with a terminating zero WCHAR
//   CF_HDROP             a file list (DragQueryFile), the desktop's list of file URLs
//   any other format     its bytes exactly as given, under a private type of this program
// The text formats stand for each other: putting one offers all three.
#pragma once

#include "core/WinTypes.h"

typedef UINT CLIPFORMAT;

#ifndef ERROR_CLIPBOARD_NOT_OPEN
#define ERROR_CLIPBOARD_NOT_OPEN 1418L
#endif

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_SYLK 4
#define CF_DIF 5
#define CF_TIFF 6
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_PALETTE 9
#define CF_PENDATA 10
#define CF_RIFF 11
#define CF_WAVE 12
#define CF_UNICODETEXT 13
#define CF_ENHMETAFILE 14
#define CF_HDROP 15
#define CF_LOCALE 16
#define CF_OWNERDISPLAY 0x0080
#define CF_PRIVATEFIRST 0x0200
#define CF_PRIVATELAST 0x02FF
#define CF_GDIOBJFIRST 0x0300
#define CF_GDIOBJLAST 0x03FF

// Opens the clipboard for this process (hWndNewOwner may be null). FALSE with
// ERROR_ACCESS_DENIED while it is open (by any window of the process); one open at a time.
BOOL OpenClipboard(HWND hWndNewOwner);
// FALSE when it was not open.
BOOL CloseClipboard();
// Clears the clipboard (here and on the desktop) and makes the opener its owner; FALSE (with
// ERROR_CLIPBOARD_NOT_OPEN) when the clipboard is not open.
BOOL EmptyClipboard();
// Puts a block in the given format; the clipboard takes the block over (the caller must neither
// use nor free it afterwards) and returns it. NULL when the clipboard is not open, hMem is not a
// block, or hMem is NULL (rendering on request is not offered).
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
// The clipboard's data as a block the clipboard owns: valid until the clipboard is emptied or
// the same format is read again; the caller does not free it. NULL when the clipboard is not
// open or has no such data.
HANDLE GetClipboardData(UINT uFormat);
// Whether the clipboard offers the format now (the clipboard need not be open).
BOOL IsClipboardFormatAvailable(UINT format);
// The formats offered, in turn: 0 starts, each call gives the one after `format`, 0 ends. The
// clipboard must be open (else 0 with ERROR_CLIPBOARD_NOT_OPEN).
UINT EnumClipboardFormats(UINT format);
int CountClipboardFormats();
// The number of a named format: the same number for the same name (letter case ignored) for the
// life of the process, from 0xC000 up; 0 for an empty name.
UINT RegisterClipboardFormat(LPCTSTR lpszFormat);
// The name of a registered format, copied into lpszFormatName (cchMaxCount with the zero); the
// length copied, 0 for a standard or unknown format.
int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount);
// The window that opened the clipboard, and the one that owns what is on it (NULL when another
// program put it there).
HWND GetOpenClipboardWindow();
HWND GetClipboardOwner();
