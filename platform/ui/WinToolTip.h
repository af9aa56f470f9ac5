// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the tool-tip control ("tooltips_class32") with its Windows values — styles, the
// tool record, messages and notifications. Included from ui/CommCtrl.h; used by CToolTipCtrl, the
// tab control and the program's buttons. Texts are UTF-8. No Qt.
#pragma once

#include "ui/WinCustomDraw.h"

#define TOOLTIPS_CLASS "tooltips_class32"
#define TOOLTIPS_CLASSA TOOLTIPS_CLASS

// ---- Styles ---------------------------------------------------------------------------------------
#define TTS_ALWAYSTIP 0x01 // tips also while the owner is not active
#define TTS_NOPREFIX 0x02
#define TTS_NOANIMATE 0x10
#define TTS_NOFADE 0x20
#define TTS_BALLOON 0x40
#define TTS_CLOSE 0x80

// ---- The tool record ----------------------------------------------------------------------------------
#define TTF_IDISHWND 0x0001 // uId is a window handle: the tool is that window's client area
#define TTF_CENTERTIP 0x0002
#define TTF_RTLREADING 0x0004
#define TTF_SUBCLASS 0x0010
#define TTF_TRACK 0x0020
#define TTF_ABSOLUTE 0x0080
#define TTF_TRANSPARENT 0x0100
#define TTF_PARSELINKS 0x1000
#define TTF_DI_SETITEM 0x8000 // in TTN_GETDISPINFO: keep the text given from now on

typedef struct tagTOOLINFO
{
    UINT cbSize;
    UINT uFlags;     // TTF_
    HWND hwnd;       // the window holding the tool (the tool's window's parent with TTF_IDISHWND)
    UINT_PTR uId;    // the tool's id, or its window with TTF_IDISHWND
    RECT rect;       // the tool's area in hwnd's client coordinates
    HINSTANCE hinst; // with a resource id in lpszText: the text is that string
    LPSTR lpszText;  // UTF-8, a string id (MAKEINTRESOURCE), or LPSTR_TEXTCALLBACK
    LPARAM lParam;
    void* lpReserved;
} TOOLINFO, *LPTOOLINFO, TTTOOLINFO, *PTOOLINFO, TOOLINFOA;

typedef struct tagTTHITTESTINFO
{
    HWND hwnd;
    POINT pt; // client coordinates of hwnd
    TOOLINFO ti;
} TTHITTESTINFO, *LPTTHITTESTINFO;

// ---- Messages -----------------------------------------------------------------------------------------
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_ADDTOOL (WM_USER + 4)
#define TTM_DELTOOL (WM_USER + 5)
#define TTM_NEWTOOLRECT (WM_USER + 6)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLINFO (WM_USER + 8)
#define TTM_SETTOOLINFO (WM_USER + 9)
#define TTM_HITTEST (WM_USER + 10)
#define TTM_GETTEXT (WM_USER + 11)
#define TTM_UPDATETIPTEXT (WM_USER + 12)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_ENUMTOOLS (WM_USER + 14)
#define TTM_GETCURRENTTOOL (WM_USER + 15)
#define TTM_WINDOWFROMPOINT (WM_USER + 16)
#define TTM_TRACKACTIVATE (WM_USER + 17)
#define TTM_TRACKPOSITION (WM_USER + 18)
#define TTM_SETTIPBKCOLOR (WM_USER + 19)
#define TTM_SETTIPTEXTCOLOR (WM_USER + 20)
#define TTM_GETDELAYTIME (WM_USER + 21)
#define TTM_GETTIPBKCOLOR (WM_USER + 22)
#define TTM_GETTIPTEXTCOLOR (WM_USER + 23)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_GETMAXTIPWIDTH (WM_USER + 25)
#define TTM_SETMARGIN (WM_USER + 26)
#define TTM_GETMARGIN (WM_USER + 27)
#define TTM_POP (WM_USER + 28)
#define TTM_UPDATE (WM_USER + 29)
#define TTM_POPUP (WM_USER + 34)
#define TTM_ADDTOOLA TTM_ADDTOOL
#define TTM_UPDATETIPTEXTA TTM_UPDATETIPTEXT

// TTM_SETDELAYTIME / TTM_GETDELAYTIME.
#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

// ---- Notifications (WM_NOTIFY to the tool's window) -------------------------------------------------
// The text of a callback tool: the receiver sets lpszText (its own text, or szText filled, or a
// string id with hinst) and may set TTF_DI_SETITEM in uFlags. hdr.idFrom is the tool's uId.
#define TTN_GETDISPINFO (TTN_FIRST - 0)
#define TTN_GETDISPINFOA TTN_GETDISPINFO
#define TTN_NEEDTEXT TTN_GETDISPINFO
#define TTN_NEEDTEXTA TTN_GETDISPINFO
#define TTN_SHOW (TTN_FIRST - 1)
#define TTN_POP (TTN_FIRST - 2)

typedef struct tagNMTTDISPINFO
{
    NMHDR hdr;
    LPSTR lpszText;
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
} NMTTDISPINFO, *LPNMTTDISPINFO, TOOLTIPTEXT, *LPTOOLTIPTEXT, TOOLTIPTEXTA, NMTTDISPINFOA;

// ---- Tip windows a program draws itself -------------------------------------------------------------
// How long a tool tip stays up while the mouse rests on its tool, in milliseconds (the default of
// TTDT_AUTOPOP).
#define AFX_TOOLTIP_AUTOPOP_TIME 5000u

// Makes the shown popup hWndTip go as the platform's tool tips go: it is hidden (ShowWindow SW_HIDE,
// so it hears WM_SHOWWINDOW FALSE) as soon as the mouse leaves the window rectangle of hWndArea (the
// window whose hover showed it), a mouse button, the wheel or a key is pressed anywhere in the
// program, the keyboard focus moves to a window, another top-level window is shown or moves, or
// nAutoPopTime milliseconds have passed.
// The watch ends when the tip is hidden by anyone or destroyed, or hWndArea goes; a second call for
// the same tip replaces the first. FALSE, watching nothing, when either window does not exist or the
// tip is not shown. User-interface thread.
BOOL AfxTrackTipWindow(HWND hWndTip, HWND hWndArea, UINT nAutoPopTime = AFX_TOOLTIP_AUTOPOP_TIME);
// TRUE while the tip that hWndTip showed for hWndArea went because its time was up and the mouse
// has not left hWndArea since: as a tool tip does, it comes back only after the mouse went away.
// User-interface thread.
BOOL AfxIsTipWindowExpired(HWND hWndTip, HWND hWndArea);
