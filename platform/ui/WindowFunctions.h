// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the Win32 window functions that take a window handle rather than a CWnd, for
// code that holds an HWND (menus, message boxes, worker threads, kits written against Win32),
// and the message-queue functions. Safe to call from any thread: a call made off the
// user-interface thread is carried to it and waits for the result (SendMessage and every
// function that reads or changes a window); PostMessage and PostThreadMessage queue.
//
// Handles: every window has an HWND that is never handed out again after the window is
// destroyed, so a stale handle fails (IsWindow FALSE, functions return 0/FALSE) instead of
// reaching another window. Coordinates are pixels; child windows are placed relative to their
// parent's client area, top-level windows in screen coordinates, as on Windows.
#pragma once

#include "ui/WinUser.h"

// ---- Messages ------------------------------------------------------------------------------------
// Sends a message to the window and returns the handler's result; 0 when hWnd is not a window.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues a message for the window (its thread is always the user-interface thread); FALSE when
// hWnd is not a window. A null hWnd posts a thread message to the calling thread.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues a message for a thread's own queue (the user-interface thread or a thread that has
// one: every CWinThread, and any thread that called GetMessage or PeekMessage). FALSE with
// ERROR_INVALID_THREAD_ID when the thread has no queue.
BOOL PostThreadMessage(DWORD idThread, UINT message, WPARAM wParam, LPARAM lParam);
// Asks the calling thread's message loop to end with nExitCode (WM_QUIT, returned once no
// other message is waiting).
void PostQuitMessage(int nExitCode);

// The calling thread's queue. On the user-interface thread these also run the toolkit's
// pending events (input, paints, carried calls), which is how a long operation notices a key
// press: PeekMessage(&msg, NULL, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE). hWnd filters to messages
// of that window and its children ((HWND)-1: thread messages only); nMin..nMax (both 0: all)
// filters by number; WM_QUIT is always taken once nothing else matches.
// GetMessage waits; it returns FALSE for WM_QUIT, -1 when hWnd is not a window, else TRUE.
BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Waits until a message is in the calling thread's queue.
BOOL WaitMessage();
// For a WM_KEYDOWN/WM_SYSKEYDOWN from the keyboard: queues the WM_CHAR/WM_SYSCHAR messages of
// the characters the key typed, to be taken next. TRUE when it queued any.
//
// WM_CHAR carries one Unicode code point in wParam (not a UTF-16 unit and not a code-page byte):
// 'a' is 0x61, 'ä' 0xE4, '€' 0x20AC, and a character outside the basic plane arrives as one
// message with its full code point. The program converts it to UTF-8 where it stores text.
BOOL TranslateMessage(const MSG* lpMsg);
// Calls the window procedure of lpMsg->hwnd (or the TIMERPROC of a WM_TIMER that has one) and
// returns its result; thread messages (hwnd NULL) are not dispatched.
LRESULT DispatchMessage(const MSG* lpMsg);
// Time and cursor position (screen, x in LOWORD) of the message last taken from the queue.
LONG GetMessageTime();
DWORD GetMessagePos();
// Default processing of a message (what a window does with messages it does not handle).
LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

// ---- Classes and creation ------------------------------------------------------------------------
// Registers a window class by name (ASCII case does not matter). Returns a non-zero atom, 0 when
// the name is taken (ERROR_CLASS_ALREADY_EXISTS) or missing.
ATOM RegisterClass(const WNDCLASS* lpWndClass);
BOOL UnregisterClass(LPCTSTR lpClassName, HINSTANCE hInstance);
BOOL GetClassInfo(HINSTANCE hInstance, LPCTSTR lpClassName, LPWNDCLASS lpWndClass);
int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount);
// Creates a window of a registered class (see CWnd::CreateEx for what is sent during creation).
// NULL when the class is unknown, the parent is not a window or WM_CREATE refused.
HWND CreateWindowEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int X, int Y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                    LPVOID lpParam);
// Destroys the window, its children and the windows it owns (WM_DESTROY to the window, then its
// children; WM_NCDESTROY to the children, then the window).
BOOL DestroyWindow(HWND hWnd);

// ---- State ---------------------------------------------------------------------------------------
// TRUE while hWnd names a window that exists.
BOOL IsWindow(HWND hWnd);
BOOL IsChild(HWND hWndParent, HWND hWnd);
// Visible when the window and all its parents have WS_VISIBLE.
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
// Returns TRUE when the window was disabled before.
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
// Returns TRUE when the window was visible before.
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL IsIconic(HWND hWnd);
BOOL IsZoomed(HWND hWnd);
LONG GetWindowLong(HWND hWnd, int nIndex);
LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong);
LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex);
LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
ULONG_PTR GetClassLongPtr(HWND hWnd, int nIndex);
DWORD GetClassLong(HWND hWnd, int nIndex);
int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);
int GetWindowTextLength(HWND hWnd);
BOOL SetWindowText(HWND hWnd, LPCTSTR lpString);
// The user-interface thread's id for every window (all windows live on it).
DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId);

// ---- Relations -----------------------------------------------------------------------------------
// The parent of a child window, the owner of a popup, NULL otherwise.
HWND GetParent(HWND hWnd);
// Returns the previous parent; NULL on failure.
HWND SetParent(HWND hWndChild, HWND hWndNewParent);
HWND GetAncestor(HWND hWnd, UINT gaFlags);
// Siblings are ordered as they were created (the first created comes first), moved by
// SetWindowPos's insert-after; top-level windows likewise.
HWND GetWindow(HWND hWnd, UINT uCmd);
HWND GetTopWindow(HWND hWnd);
HWND GetNextWindow(HWND hWnd, UINT wCmd);
HWND GetDlgItem(HWND hDlg, int nIDDlgItem);
int GetDlgCtrlID(HWND hWnd);
HWND GetDesktopWindow();
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
// Calls lpEnumFunc for every descendant (depth first, in sibling order) until it returns FALSE.
BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);
BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);

// ---- Focus, activation, capture ------------------------------------------------------------------
// The window with the keyboard focus (NULL when none of ours has it). SetFocus returns the one
// that had it; it sends WM_KILLFOCUS to it and WM_SETFOCUS to the new one.
HWND GetFocus();
HWND SetFocus(HWND hWnd);
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hWnd);
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hWnd);
BOOL BringWindowToTop(HWND hWnd);
// Mouse capture: all mouse messages go to the window until ReleaseCapture; the window that
// loses the capture gets WM_CAPTURECHANGED.
HWND GetCapture();
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
// Asks for WM_MOUSELEAVE when the mouse leaves the window (TME_LEAVE) and for one WM_MOUSEHOVER when
// it has rested over the window for dwHoverTime milliseconds (TME_HOVER; HOVER_DEFAULT 400 ms).
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack);

// ---- Geometry ------------------------------------------------------------------------------------
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags);
BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl);
BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl);
BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint);
// Converts points from the client coordinates of hWndFrom to those of hWndTo (NULL: the
// screen). Returns the offset, x in LOWORD and y in HIWORD.
int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints);
// The visible, enabled window under a screen point; NULL when none of ours is there.
HWND WindowFromPoint(POINT Point);
// The child of hWndParent at a point of its client area (hWndParent itself when no child is
// there, NULL when the point is outside).
HWND ChildWindowFromPoint(HWND hWndParent, POINT Point);
HWND ChildWindowFromPointEx(HWND hWndParent, POINT Point, UINT uFlags);
BOOL GetCursorPos(LPPOINT lpPoint);
BOOL SetCursorPos(int X, int Y);

// ---- Painting ------------------------------------------------------------------------------------
BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase);
BOOL ValidateRect(HWND hWnd, LPCRECT lpRect);
// Sends WM_PAINT now when the window has something to paint.
BOOL UpdateWindow(HWND hWnd);
BOOL RedrawWindow(HWND hWnd, LPCRECT lprcUpdate, HRGN hrgnUpdate, UINT flags);
// The bounding box of the update region; FALSE when it is empty.
BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
// Copies the update region (client coordinates) into hRgn; returns its kind (NULLREGION ...).
int GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
// Moves the client area's pixels by (dx, dy) within lprcScroll (NULL: the client area), clipped
// to lprcClip, and invalidates what was uncovered (SW_INVALIDATE/SW_ERASE); SW_SCROLLCHILDREN
// (and ScrollWindow with no rectangle) moves the child windows along.
int ScrollWindowEx(HWND hWnd, int dx, int dy, LPCRECT prcScroll, LPCRECT prcClip, HRGN hrgnUpdate,
                   LPRECT prcUpdate, UINT flags);
BOOL ScrollWindow(HWND hWnd, int XAmount, int YAmount, LPCRECT lpRect, LPCRECT lpClipRect);

// The DC of a window's client area (GetDC) or whole window (GetWindowDC) outside a paint
// message; it draws into the window's backing image, which the next paint shows. A window of
// size 0 gets one too, which measures text as any DC does and draws nothing. ReleaseDC gives it
// back (1), 0 for a DC that is not a window's.
HDC GetDC(HWND hWnd);
HDC GetWindowDC(HWND hWnd);
HDC GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags);
int ReleaseDC(HWND hWnd, HDC hDC);
// For WM_PAINT: validates the update region and returns a DC clipped to it; WM_ERASEBKGND is
// sent first when the region was invalidated with erasing (lpPaint->fErase tells whether the
// window still has to paint the background). EndPaint shows the result.
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
// The window a DC draws into; NULL for memory and printer DCs.
HWND WindowFromDC(HDC hDC);

// ---- Caret ---------------------------------------------------------------------------------------
// One caret per user-interface thread, drawn inverted over the window and blinking.
BOOL CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hWnd);
BOOL HideCaret(HWND hWnd);
BOOL SetCaretPos(int X, int Y);
BOOL GetCaretPos(LPPOINT lpPoint);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT uMSeconds);

// ---- Cursor --------------------------------------------------------------------------------------
// Shows hCursor over the window the mouse is over (or that has the capture) until the next
// WM_SETCURSOR sets another. Returns the previous cursor.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();

// ---- Timers --------------------------------------------------------------------------------------
// Starts or restarts timer nIDEvent of the window: WM_TIMER (or lpTimerFunc) every uElapse ms
// (at least 10). Returns nIDEvent; for hWnd NULL a new id. 0 on failure.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);

// ---- Scroll bars ---------------------------------------------------------------------------------
// The standard scroll bars of windows with WS_HSCROLL/WS_VSCROLL (nBar SB_HORZ, SB_VERT). A bar
// whose page covers the whole range is hidden (unless SIF_DISABLENOSCROLL); a bar that appears
// or goes changes the client area, which sends WM_SIZE.
int SetScrollInfo(HWND hWnd, int nBar, LPCSCROLLINFO lpsi, BOOL bRedraw);
BOOL GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi);
int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);
int GetScrollPos(HWND hWnd, int nBar);
BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw);
BOOL GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos);
BOOL ShowScrollBar(HWND hWnd, int wBar, BOOL bShow);
BOOL EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows);

// ---- Keyboard ------------------------------------------------------------------------------------
// Key state as Windows reports it: high bit set while the key is down; low bit is the toggle state.
// Tracked from the keyboard and mouse input the program's windows receive.
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int vKey);
// Virtual-key code to scan code and back (US layout), and to its unshifted character.
UINT MapVirtualKey(UINT uCode, UINT uMapType);

// ---- Dropped files -------------------------------------------------------------------------------
// WS_EX_ACCEPTFILES windows receive WM_DROPFILES with an HDROP when files are dropped on them.
// An HDROP is a global memory block in the shell's file-list layout (ShellDrop_p.h), the same as
// CF_HDROP data of the clipboard and of drags; a malformed block reads as no files.
void DragAcceptFiles(HWND hWnd, BOOL fAccept);
// iFile 0xFFFFFFFF: the number of files. Otherwise copies the path (UTF-8) and returns its
// length in bytes without the terminating zero; lpszFile NULL returns the length only.
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch);
// Where the files were dropped, client coordinates; TRUE when inside the client area.
BOOL DragQueryPoint(HDROP hDrop, LPPOINT lppt);
void DragFinish(HDROP hDrop);
