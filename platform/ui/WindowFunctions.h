// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the Win32 window functions that take a window handle rather than a CWnd, for
// code that holds an HWND (menus, message boxes, worker threads). Safe to call from any thread:
// a call made off the user-interface thread is carried to it (SendMessage waits, PostMessage
// queues).
#pragma once

#include "core/WinMessages.h"
#include "core/WinTypes.h"

// Sends a message to the window and returns the handler's result; 0 when hWnd is not a window.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues a message for the window; FALSE when hWnd is not a window.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues a message for a thread's own queue (the user-interface thread or a CWinThread with one).
BOOL PostThreadMessage(DWORD idThread, UINT message, WPARAM wParam, LPARAM lParam);
// TRUE while hWnd names a window that exists.
BOOL IsWindow(HWND hWnd);
// Key state as Windows reports it: high bit set while the key is down; low bit is the toggle state.
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int vKey);
