// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: hooks that only tests use, gathered in one header so that a reader sees every way
// a test can steer the window layer: rendering a window into a bitmap, reading and writing PNG
// files, running pending events for a while, driving a modal loop, and synthetic keyboard and
// mouse input that passes through the same translation into window messages as real input.
// Production code never calls these. (The clock and the other core hooks are in core/TestHooks.h.)
#pragma once

#include "core/CString.h"
#include "core/WinTime.h"
#include "ui/WinUser.h"

#include <functional>
#include <vector>

class CBitmap;
class CWnd;

// Makes the calling thread the user-interface thread (and creates the toolkit application) when
// there is none yet; a test fixture's first step. FALSE when another thread already is.
BOOL AfxInitUiForTests();

// ---- Rendering --------------------------------------------------------------------------------------
// Paints what is pending in the window and its children and copies it as it would be shown
// (children and scroll bars included, also when the window is hidden) into bitmap, a new 32-bit
// bitmap of the client area (bClientArea) or of the whole window. FALSE when pWnd has no window.
BOOL AfxRenderWindowToBitmap(CWnd* pWnd, CBitmap& bitmap, BOOL bClientArea = TRUE);

// The same as pixels, for checks without a DC.
struct AFX_RENDERED_WINDOW
{
    int cx = 0;
    int cy = 0;
    std::vector<COLORREF> pixels; // row by row from the top, cx * cy values
    // The pixel at (x, y); CLR_NONE outside the image.
    COLORREF At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < cx && y < cy ? pixels[static_cast<size_t>(y) * cx + x] : CLR_NONE;
    }
    // Number of pixels of exactly colour c in [left, right) x [top, bottom).
    int Count(COLORREF c, int left, int top, int right, int bottom) const;
};
BOOL AfxRenderWindow(CWnd* pWnd, AFX_RENDERED_WINDOW& image, BOOL bClientArea = TRUE);

// ---- Image files ------------------------------------------------------------------------------------
// Reads a PNG file into pixels (alpha dropped); FALSE, with the image left empty, when the file is
// missing or is no readable PNG.
BOOL AfxTestReadPng(LPCTSTR lpszPath, AFX_RENDERED_WINDOW& image);
// Writes the pixels as an opaque PNG file (the folder must exist); FALSE when it cannot be written
// or the image is empty.
BOOL AfxTestWritePng(LPCTSTR lpszPath, const AFX_RENDERED_WINDOW& image);

// ---- Events -----------------------------------------------------------------------------------------
// Runs the user-interface thread's events (input, timers, posted messages, paints, carried
// calls) for dwMilliseconds of real time.
void AfxPumpTestEvents(DWORD dwMilliseconds);
// Runs them until done() returns true or dwTimeoutMs pass; returns done()'s last answer.
BOOL AfxPumpTestEventsUntil(const std::function<bool()>& done, DWORD dwTimeoutMs);

// ---- Modal loops -------------------------------------------------------------------------------------
// Called with the window when CWnd::RunModalLoop starts (dialogs, message boxes built on it),
// before the loop waits for anything; the hook acts on the window (sends it messages, presses
// its buttons) and ends the loop with EndModalLoop, so that no test waits on a window. A hook that
// leaves the loop running lets it run as usual. An empty function removes the hook.
void AfxSetModalLoopHook(std::function<void(CWnd*)> hook);

// ---- Window system requests ---------------------------------------------------------------------------
// Called in place of the window system when a top-level window asks to be sized with the mouse (a
// left press on a sizing border or on a size grip that answers a sizing hit-test code: WM_SYSCOMMAND
// SC_SIZE with an edge). Receives the window and the WMSZ_ edge that follows the mouse. An empty
// function removes the hook.
void AfxSetSystemResizeHook(std::function<void(HWND hWnd, UINT nEdge)> hook);

// ---- Synthetic input ----------------------------------------------------------------------------------
// Presses and releases a key on the window as the keyboard would (on a standard control the
// key goes to its inner widget, where the keyboard's keys arrive). lpszKey names it the way
// menus write shortcuts: "A", "Shift+A", "Ctrl+S", "F5", "Return", "Escape", "Delete", "Left",
// "PgDown", ";", "Num+5" (keypad) ... Letters type lower case unless Shift is given. FALSE for a
// name that is not a key, or when pWnd has no window.
BOOL AfxTestKeyPress(CWnd* pWnd, LPCTSTR lpszKey);
// The same key press put in the toolkit's event queue instead of delivered at once, as real
// input waits until the program next looks at its events (PeekMessage in a long operation).
BOOL AfxTestPostKeyPress(CWnd* pWnd, LPCTSTR lpszKey);
// Types UTF-8 text on the window, one key press per character (letters and digits as their keys,
// other characters as keys that only type them).
BOOL AfxTestTypeText(CWnd* pWnd, LPCTSTR lpszText);
// A mouse event at client point (x, y) of the window, as the mouse would make it: message is one
// of WM_MOUSEMOVE, WM_xBUTTONDOWN, WM_xBUTTONUP, WM_xBUTTONDBLCLK; nFlags the MK_ flags of the
// buttons held and of Shift/Ctrl. The event goes to whatever lies at that point (a child
// window, a scroll bar), as real input does.
BOOL AfxTestMouse(CWnd* pWnd, UINT message, int x, int y, UINT nFlags = 0);
// Left button down and up at a client point.
BOOL AfxTestClick(CWnd* pWnd, int x, int y, UINT nFlags = 0);
// Where a month calendar ("SysMonthCal32") draws a day: its cell in the calendar's client
// coordinates, and whether it is drawn marked (its day state). FALSE when no shown month holds the
// day or pWnd is no month calendar.
BOOL AfxTestMonthCalendarDay(CWnd* pWnd, const SYSTEMTIME& day, RECT* pCell, BOOL* pMarked);
// Where a month calendar draws its Today (MCS_TODAYBUTTON) or None (MCS_NONEBUTTON) button, in
// the calendar's client coordinates; FALSE when it has no such button.
BOOL AfxTestMonthCalendarButton(CWnd* pWnd, DWORD nButton, RECT* pRect);
// A wheel turn of zDelta (120 a notch, positive away from the user) at a client point.
BOOL AfxTestWheel(CWnd* pWnd, int x, int y, short zDelta, UINT nFlags = 0);
