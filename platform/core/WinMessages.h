// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: window message numbers with their Windows values, the structures messages carry
// (MSG, NMHDR, CREATESTRUCT ...), notification codes and message parameter codes (virtual keys,
// mouse flags, scroll, show, size and hit-test codes), and RegisterWindowMessage. Used by the
// message maps, the window layer and the program's handlers. No Qt.
#pragma once

#include "core/WinTypes.h"

// ---- Window messages ----------------------------------------------------------------------------
#define WM_NULL 0x0000
// lParam points to a CREATESTRUCT. On Windows WM_NCCREATE arrives before this one despite its
// higher number, so the numeric order says nothing about the order of delivery.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
// wParam holds a SIZE_ code; lParam packs the new client width in its low word and the height in
// its high word.
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
// Ends the message loop: GetMessage returns 0 for it, so it is not dispatched to a window
// procedure.
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
// A nonzero result tells the caller that the background is done; zero leaves it marked for erasing
// at the next paint.
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019 // the single colour message MFC's ON_WM_CTLCOLOR maps all WM_CTLCOLORxxx to
#define WM_WININICHANGE 0x001A
// Same number under a newer name, so one switch cannot have a case for both.
#define WM_SETTINGCHANGE WM_WININICHANGE
#define WM_DEVMODECHANGE 0x001B
#define WM_ACTIVATEAPP 0x001C
#define WM_FONTCHANGE 0x001D
#define WM_TIMECHANGE 0x001E
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_GETMINMAXINFO 0x0024
#define WM_NEXTDLGCTL 0x0028
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_SETHOTKEY 0x0032
#define WM_GETHOTKEY 0x0033
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
// lParam points to a WINDOWPOS. Here the handler may still edit it and so alter the move; in
// WM_WINDOWPOSCHANGED the change has already happened.
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_COPYDATA 0x004A
// lParam points to an NMHDR, which is often the first member of a larger structure; the `code`
// field tells which one to cast to.
#define WM_NOTIFY 0x004E
#define WM_HELP 0x0053
#define WM_NOTIFYFORMAT 0x0055
#define WM_CONTEXTMENU 0x007B
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_DISPLAYCHANGE 0x007E
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
// The last message a window receives on Windows, hence the usual place to release an object tied
// to the window.
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
// Answered with an HT code. The point in lParam is in screen coordinates, which can be negative on
// a monitor left of or above the primary one.
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
// Each non-client mouse number is its client counterpart minus 0x160: 0x0201 (WM_LBUTTONDOWN)
// becomes 0x00A1. These carry a hit-test code in wParam and screen coordinates in lParam.
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9

// Inclusive bounds for range tests and message filters, not messages of their own; the lower one
// equals WM_KEYDOWN.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
// wParam is a character here, whereas WM_KEYDOWN carries a virtual-key code. TranslateMessage
// produces it from the key message.
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
// The system variants, for keys pressed with Alt, lie 4 above the plain ones: 0x0100 becomes
// 0x0104 and 0x0103 becomes 0x0107.
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0108

#define WM_INITDIALOG 0x0110
// The low word of wParam is the command or control id, the high word the notification code. A menu
// choice has 0 there, the same as BN_CLICKED, so one handler can serve a menu item and a button
// with the same id.
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
// The low word of wParam is an SB_ code. For thumb codes the high word is the position, just 16
// bits wide, so longer ranges need the position read from the scroll bar itself.
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121
// This group runs in the order of the CTLCOLOR_ codes, so the code is the message minus 0x0132:
// WM_CTLCOLORSTATIC, 0x0138, gives 6, CTLCOLOR_STATIC. Keep both lists in step.
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138

// Each button has three numbers in the order down, up, double click, so the next button's message
// is 3 further on: left down 0x0201, right down 0x0204, middle down 0x0207.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
// Unlike the other messages in this range, its lParam is in screen coordinates and must be
// converted before it is compared with client positions.
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSELAST 0x020A

#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_SIZING 0x0214
#define WM_CAPTURECHANGED 0x0215
#define WM_MOVING 0x0216
#define WM_MDICREATE 0x0220
#define WM_MDIDESTROY 0x0221
#define WM_MDIACTIVATE 0x0222
#define WM_MDIRESTORE 0x0223
#define WM_MDINEXT 0x0224
#define WM_MDIMAXIMIZE 0x0225
#define WM_MDITILE 0x0226
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
#define WM_MDIGETACTIVE 0x0229
#define WM_MDISETMENU 0x0230
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
#define WM_DROPFILES 0x0233
#define WM_MDIREFRESHMENU 0x0234
// Both lie outside WM_MOUSEFIRST to WM_MOUSELAST, so a filter on that range misses them. On
// Windows they arrive after a request through TrackMouseEvent.
#define WM_MOUSEHOVER 0x02A1
#define WM_MOUSELEAVE 0x02A3

#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_QUERYNEWPALETTE 0x030F
#define WM_PALETTECHANGED 0x0311
#define WM_HOTKEY 0x0312
#define WM_PRINT 0x0317
#define WM_PRINTCLIENT 0x0318

// Bounds of the block of 32 numbers that holds the private messages defined below.
#define WM_AFXFIRST 0x0360
#define WM_AFXLAST 0x037F
// From here to 0x7FFF the meaning belongs to the window class, so the same number may mean
// different things to two kinds of control.
#define WM_USER 0x0400
// Application messages start here. Reflected notifications occupy the upper part from
// WM_REFLECT_BASE: WM_NOTIFY comes back as 0xBC4E and WM_COMMAND as 0xBD11. Numbers chosen by the
// program should stay below 0xBC00, and registered names begin at 0xC000.
#define WM_APP 0x8000

// ---- MFC's private messages -------------------------------------------------------------------
#define WM_QUERYAFXWNDPROC 0x0360
#define WM_SIZEPARENT 0x0361       // lParam: AFX_SIZEPARENTPARAMS*, layout of frame children
#define WM_SETMESSAGESTRING 0x0362 // wParam: string id, or lParam: text, for the status bar
#define WM_IDLEUPDATECMDUI 0x0363  // wParam: disable-if-no-handler flag
#define WM_INITIALUPDATE 0x0364
#define WM_COMMANDHELP 0x0365
#define WM_HELPHITTEST 0x0366
#define WM_EXITHELPMODE 0x0367
#define WM_RECALCPARENT 0x0368
#define WM_SIZECHILD 0x0369
#define WM_KICKIDLE 0x036A
#define WM_QUERYCENTERWND 0x036B
#define WM_DISABLEMODAL 0x036C
#define WM_FLOATSTATUS 0x036D
#define WM_ACTIVATETOPLEVEL 0x036E
#define WM_SOCKET_NOTIFY 0x0373
#define WM_SOCKET_DEAD 0x0374
#define WM_POPMESSAGESTRING 0x0375

// A control's notification reflected back to the control itself arrives as WM_REFLECT_BASE plus
// the original message (WM_COMMAND or WM_NOTIFY); ON_CONTROL_REFLECT/ON_NOTIFY_REFLECT map these.
#define WM_REFLECT_BASE 0xBC00

// Numbers handed out by RegisterWindowMessage.
#define MAXINTATOM 0xC000

// Returns the message number registered for the name: the same number for the same name
// (compared without regard to ASCII case, as Windows atoms are) for the life of the process, a
// number in 0xC000..0xFFFF. Returns 0 and sets the last error for an empty name or when all
// numbers are taken. Thread-safe.
UINT WINAPI RegisterWindowMessage(LPCTSTR lpString);

// ---- Structures ---------------------------------------------------------------------------------
typedef struct tagMSG
{
    // Null for a message posted to a thread rather than to a window.
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time; // milliseconds since an arbitrary start, as GetTickCount
    POINT pt;   // cursor position in screen coordinates when the message was posted
} MSG, *PMSG, *LPMSG;

// The common head of WM_NOTIFY data. Structures of particular controls must keep it as their first
// member, since receivers read it before they know the full type.
typedef struct tagNMHDR
{
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code; // NM_ or control-specific notification code; negative codes as unsigned
} NMHDR, *LPNMHDR;

// Height comes before width and y before x, the reverse of the CreateWindow arguments, so
// positional initialisation is easy to get wrong.
typedef struct tagCREATESTRUCT
{
    // The caller's own pointer from the last argument of CreateWindowEx, passed through untouched.
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCT, *LPCREATESTRUCT;

// Filled with defaults before WM_GETMINMAXINFO; the handler overwrites the limits it wants
// changed. The track sizes bound dragging, while ptMaxSize and ptMaxPosition apply to the
// maximised window.
typedef struct tagMINMAXINFO
{
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *LPMINMAXINFO;

// Read `flags` first: with SWP_NOMOVE set x and y carry no meaning, and with SWP_NOSIZE the same
// holds for cx and cy.
typedef struct tagWINDOWPOS
{
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags; // SWP_ flags
} WINDOWPOS, *LPWINDOWPOS, *PWINDOWPOS;

typedef struct tagNCCALCSIZE_PARAMS
{
    // When wParam of WM_NCCALCSIZE is TRUE these are, on entry, the new window rectangle, the old
    // window rectangle and the old client rectangle. On return the first must hold the new client
    // rectangle.
    RECT rgrc[3];
    PWINDOWPOS lppos;
} NCCALCSIZE_PARAMS, *LPNCCALCSIZE_PARAMS;

typedef struct tagDRAWITEMSTRUCT
{
    UINT CtlType; // ODT_
    UINT CtlID;
    // For list and combo boxes -1, seen here as 0xFFFFFFFF, means there is no item, so test for it
    // before using the value as an index.
    UINT itemID;
    UINT itemAction; // ODA_
    UINT itemState;  // ODS_
    // For ODT_MENU this is a menu handle carried in a window handle's type.
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
} DRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;

typedef struct tagMEASUREITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    // Width and height are the answer: the handler writes them, while the fields above are input.
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
} MEASUREITEMSTRUCT, *LPMEASUREITEMSTRUCT;

typedef struct tagDELETEITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    // The value the owner attached to the item. This message is the last chance to free what it
    // refers to.
    ULONG_PTR itemData;
} DELETEITEMSTRUCT, *LPDELETEITEMSTRUCT;

// WM_COMPAREITEM: the owner orders two items of a sorted owner-drawn list box or combo box;
// it answers -1, 0 or 1 as item 1 sorts before, with or after item 2.
typedef struct tagCOMPAREITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    HWND hwndItem;
    UINT itemID1;
    ULONG_PTR itemData1;
    UINT itemID2;
    ULONG_PTR itemData2;
    DWORD dwLocaleId;
} COMPAREITEMSTRUCT, *LPCOMPAREITEMSTRUCT;

typedef struct tagHELPINFO
{
    UINT cbSize;
    // Decides how hItemHandle is to be read: as a window or as a menu.
    int iContextType; // HELPINFO_WINDOW or HELPINFO_MENUITEM
    int iCtrlId;
    HANDLE hItemHandle;
    DWORD_PTR dwContextId;
    POINT MousePos;
} HELPINFO, *LPHELPINFO;
#define HELPINFO_WINDOW 0x0001
#define HELPINFO_MENUITEM 0x0002

// ---- Common control notifications (WM_NOTIFY) ---------------------------------------------------
#define NM_FIRST (0U - 0U)
// Codes count down from zero in unsigned arithmetic: 0U - 99U is 0xFFFFFF9D. NM_LAST is therefore
// the numerically smallest code of the block, and a range test has to be written the other way
// round.
#define NM_LAST (0U - 99U)
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define NM_HOVER (NM_FIRST - 13)
#define NM_NCHITTEST (NM_FIRST - 14)
#define NM_KEYDOWN (NM_FIRST - 15)
#define NM_RELEASEDCAPTURE (NM_FIRST - 16)
#define NM_SETCURSOR (NM_FIRST - 17)
#define NM_CHAR (NM_FIRST - 18)
#define NM_TOOLTIPSCREATED (NM_FIRST - 19)
#define NM_LDOWN (NM_FIRST - 20)
#define NM_RDOWN (NM_FIRST - 21)

// First codes of each control's own notifications; the controls define theirs from these.
#define LVN_FIRST (0U - 100U)
// Each control's codes run downwards from its first one, so a block ends just above the next one's
// start: the toolbar's, from -700, has 21 codes before the up-down control's at -721.
#define HDN_FIRST (0U - 300U)
#define TVN_FIRST (0U - 400U)
#define TTN_FIRST (0U - 520U)
#define TCN_FIRST (0U - 550U)
#define CDN_FIRST (0U - 601U)
#define TBN_FIRST (0U - 700U)
#define UDN_FIRST (0U - 721U)
#define MCN_FIRST (0U - 750U)
#define DTN_FIRST (0U - 760U)
#define CBEN_FIRST (0U - 800U)
#define RBN_FIRST (0U - 831U)
#define SBN_FIRST (0U - 880U)

// ---- Control notifications (HIWORD of WM_COMMAND's wParam) ---------------------------------------
#define BN_CLICKED 0
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5
// Older names for the same codes; a switch can name just one of each pair.
#define BN_PUSHED BN_HILITE
#define BN_UNPUSHED BN_UNHILITE
#define BN_DBLCLK BN_DOUBLECLICKED
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7

#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
// Sent before the changed text is drawn, whereas EN_CHANGE follows the drawing, although its
// number is lower.
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

// The code travels in 16 bits, where -1 appears as 0xFFFF. It has to be narrowed to a signed short
// before it compares equal to this.
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

#define LBN_ERRSPACE (-2)
// Codes are meaningful only together with the kind of control: 3 is LBN_SELCANCEL here but
// CBN_SETFOCUS for a combo box.
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// On Windows a static control sends these when it has the SS_NOTIFY style.
#define STN_CLICKED 0
#define STN_DBLCLK 1
#define STN_ENABLE 2
#define STN_DISABLE 3

// ---- Virtual-key codes --------------------------------------------------------------------------
// Letter keys are their upper-case ASCII code ('A'..'Z'), digit keys their ASCII digit ('0'..'9');
// there are no VK_ names for them, as on Windows.
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_XBUTTON1 0x05
#define VK_XBUTTON2 0x06
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
// The Alt key.
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_KANA 0x15
#define VK_ESCAPE 0x1B
#define VK_CONVERT 0x1C
#define VK_NONCONVERT 0x1D
#define VK_SPACE 0x20
// Page Up, with Page Down next as VK_NEXT.
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
// The Print Screen key; VK_PRINT is a different key.
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
#define VK_SLEEP 0x5F
// The digit is the code minus 0x60, so VK_NUMPAD7 gives 7. The 7 of the top row is 0x37 instead,
// so code accepting digits must handle both ranges.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// Function key n is 0x6F + n: F12 is 0x7B and F24 is 0x87.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_F17 0x80
#define VK_F18 0x81
#define VK_F19 0x82
#define VK_F20 0x83
#define VK_F21 0x84
#define VK_F22 0x85
#define VK_F23 0x86
#define VK_F24 0x87
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
// Key messages on Windows carry the sideless VK_SHIFT, VK_CONTROL or VK_MENU; the sided codes
// serve to query the key state.
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_BROWSER_BACK 0xA6
#define VK_BROWSER_FORWARD 0xA7
#define VK_BROWSER_REFRESH 0xA8
#define VK_BROWSER_STOP 0xA9
#define VK_BROWSER_SEARCH 0xAA
#define VK_BROWSER_FAVORITES 0xAB
#define VK_BROWSER_HOME 0xAC
#define VK_VOLUME_MUTE 0xAD
#define VK_VOLUME_DOWN 0xAE
#define VK_VOLUME_UP 0xAF
#define VK_MEDIA_NEXT_TRACK 0xB0
#define VK_MEDIA_PREV_TRACK 0xB1
#define VK_MEDIA_STOP 0xB2
#define VK_MEDIA_PLAY_PAUSE 0xB3
#define VK_OEM_1 0xBA      // ';:' on a US keyboard
// This key and the comma, minus and period keys mean the same on any layout, while the numbered
// OEM codes change with the keyboard.
#define VK_OEM_PLUS 0xBB   // '=+'
#define VK_OEM_COMMA 0xBC  // ',<'
#define VK_OEM_MINUS 0xBD  // '-_'
#define VK_OEM_PERIOD 0xBE // '.>'
#define VK_OEM_2 0xBF      // '/?'
#define VK_OEM_3 0xC0      // '`~'
#define VK_OEM_4 0xDB      // '[{'
#define VK_OEM_5 0xDC      // '\|'
#define VK_OEM_6 0xDD      // ']}'
#define VK_OEM_7 0xDE      // quote
#define VK_OEM_8 0xDF
#define VK_OEM_102 0xE2 // '<>' of 102-key keyboards
// Reported when an input method has taken the key, so it should not be treated as a shortcut.
#define VK_PROCESSKEY 0xE5
#define VK_PACKET 0xE7
#define VK_ATTN 0xF6
#define VK_CRSEL 0xF7
#define VK_EXSEL 0xF8
#define VK_EREOF 0xF9
#define VK_PLAY 0xFA
#define VK_ZOOM 0xFB
#define VK_NONAME 0xFC
#define VK_PA1 0xFD
#define VK_OEM_CLEAR 0xFE

// ---- Mouse message parameters -------------------------------------------------------------------
#define MK_LBUTTON 0x0001
// Bits, not key codes, to be tested with &: a left drag with Ctrl held gives 0x0009. The middle
// button is 0x0010 here but VK_MBUTTON is 0x04.
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
#define MK_XBUTTON1 0x0020
#define MK_XBUTTON2 0x0040
// One notch of the wheel. Fine-grained devices send smaller steps, so handlers should add them up
// until a full 120 is reached.
#define WHEEL_DELTA 120
// The cast to short keeps the direction: a high word of 0xFF88 becomes -120, where the unsigned
// value would be 65416.
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))
#define GET_KEYSTATE_WPARAM(wParam) (LOWORD(wParam))

// WM_MOUSEACTIVATE results.
#define MA_ACTIVATE 1
// The "eat" variants also discard the click that caused the activation.
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

// ---- Scroll codes (WM_HSCROLL/WM_VSCROLL) and scroll bars ---------------------------------------
#define SB_LINEUP 0
// Vertical and horizontal names share their numbers, so the same switch can serve both scroll
// messages.
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
// Sent repeatedly while the thumb is dragged; SB_THUMBPOSITION comes once when it is released.
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8
// These four select a scroll bar and are not scroll codes, though the numbers overlap: SB_HORZ
// equals SB_LINEUP.
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

// ---- Show codes (ShowWindow, WM_SHOWWINDOW) -----------------------------------------------------
#define SW_HIDE 0
// An enumeration, not flags: the values must be compared, not combined.
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#define SW_FORCEMINIMIZE 11
#define SW_MAX 11
// lParam of WM_SHOWWINDOW
#define SW_PARENTCLOSING 1
// Reasons for WM_SHOWWINDOW, not to be passed as show codes: 2 means SW_SHOWMINIMIZED there. An
// lParam of 0 means the call came from ShowWindow.
#define SW_OTHERZOOM 2
#define SW_PARENTOPENING 3
#define SW_OTHERUNZOOM 4
// ScrollWindowEx flags
#define SW_SCROLLCHILDREN 0x0001
#define SW_INVALIDATE 0x0002
#define SW_ERASE 0x0004

// ---- WM_SIZE, WM_ACTIVATE and WM_SYSCOMMAND codes -------------------------------------------------
#define SIZE_RESTORED 0
// The client size that comes with this is 0 by 0, so layout code should not store it as the size
// to go back to.
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4

// Zero, so a test for nonzero covers both ways of becoming active.
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// Mask wParam with 0xFFF0 before comparing, since the low four bits carry extra detail: 0xF012 is
// still SC_MOVE, and 0xF008 is SC_SIZE from the bottom right corner.
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_ARRANGE 0xF110
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130
#define SC_SCREENSAVE 0xF140
#define SC_HOTKEY 0xF150
#define SC_DEFAULT 0xF160
#define SC_CONTEXTHELP 0xF180

// The edge being dragged (WM_SIZING; the low four bits of SC_SIZE from a sizing border).
#define WMSZ_LEFT 1
// Corners are sums of their edges: top 3 plus left 1 is 4, bottom 6 plus right 2 is 8. Adding 9
// gives the hit-test code, so WMSZ_LEFT corresponds to HTLEFT, 10.
#define WMSZ_RIGHT 2
#define WMSZ_TOP 3
#define WMSZ_TOPLEFT 4
#define WMSZ_TOPRIGHT 5
#define WMSZ_BOTTOM 6
#define WMSZ_BOTTOMLEFT 7
#define WMSZ_BOTTOMRIGHT 8

// ---- Hit-test codes (WM_NCHITTEST) ----------------------------------------------------------------
#define HTERROR (-2)
// Lets the hit pass to the window underneath, provided that window belongs to the same thread.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTGROWBOX 4
#define HTSIZE HTGROWBOX
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18
#define HTREDUCE HTMINBUTTON
#define HTZOOM HTMAXBUTTON
// Inclusive bounds of the eight sizing codes, 10 to 17. They depend on these codes staying
// consecutive.
#define HTSIZEFIRST HTLEFT
#define HTSIZELAST HTBOTTOMRIGHT
#define HTOBJECT 19
#define HTCLOSE 20
#define HTHELP 21

// ---- Window positions (WINDOWPOS, SetWindowPos) ---------------------------------------------------
#define SWP_NOSIZE 0x0001
// The SWP_NO bits switch parts off, so flags of 0 mean move, resize, reorder and activate
// together.
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
// Forces WM_NCCALCSIZE even when the size is the same; needed after a style change for the new
// frame to take effect.
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOSENDCHANGING 0x0400
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_NOREPOSITION SWP_NOOWNERZORDER
#define SWP_DEFERERASE 0x2000
#define SWP_ASYNCWINDOWPOS 0x4000

// ---- Owner-drawn items and control colours ----------------------------------------------------------
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4
#define ODT_STATIC 5
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
// State bits can occur together, so test them with &: 0x0011 is a selected item that also has the
// focus.
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010
#define ODS_DEFAULT 0x0020
#define ODS_HOTLIGHT 0x0040
#define ODS_INACTIVE 0x0080
#define ODS_NOACCEL 0x0100
#define ODS_NOFOCUSRECT 0x0200
// The item is drawn in the selection field of the combo box, not in its list.
#define ODS_COMBOBOXEDIT 0x1000

#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
