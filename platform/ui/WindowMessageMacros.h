// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the ON_WM_ message-map entries for window messages, each calling its handler with
// MFC's signature and the parameters decoded from wParam/lParam as MFC decodes them (points in
// client coordinates as CPoint, windows as CWnd* through CWnd::FromHandle, DCs as CDC*).
// Included by CWnd.h; built on AFX_MSG_ENTRY/AFX_MSG_THUNK of core/MessageMap.h.
#pragma once

#include "core/MessageMap.h"
#include "ui/CDC.h"

// Helpers for the thunk bodies below (pThis_, pmf_ and call_ as in core/MessageMap.h).
#define AFX_WM_POINT_ CPoint(GET_X_LPARAM(call_.lParam), GET_Y_LPARAM(call_.lParam))
// The cast takes either parameter, so the same helper reads a window handle from wParam (focus
// messages) or lParam (activation, scrolling). CWnd need only be declared where a message map
// expands this, not here. Some messages pass 0 for "no window", and that null handle goes to
// FromHandle unchanged.
#define AFX_WM_WND_(h) CWnd::FromHandle((HWND)(h))

// void fn()
#define AFX_WM_V_V_(msg, memberFxn)                                                                          \
    AFX_MSG_ENTRY(msg, 0, 0, 0, AFX_MSG_THUNK(void(), memberFxn, (pThis_->*pmf_)(); return TRUE;))
// void fn(UINT nChar, UINT nRepCnt, UINT nFlags): key messages
#define AFX_WM_KEY_(msg, memberFxn)                                                                          \
    AFX_MSG_ENTRY(                                                                                           \
        msg, 0, 0, 0,                                                                                        \
        AFX_MSG_THUNK(void(UINT, UINT, UINT), memberFxn,                                                     \
                      (pThis_->*pmf_)((UINT)call_.wParam, LOWORD(call_.lParam), HIWORD(call_.lParam));       \
                      return TRUE;))
// void fn(UINT nFlags, CPoint point): mouse messages (client coordinates)
#define AFX_WM_MOUSE_(msg, memberFxn)                                                                        \
    AFX_MSG_ENTRY(                                                                                           \
        msg, 0, 0, 0,                                                                                        \
        AFX_MSG_THUNK(void(UINT, CPoint), memberFxn, (pThis_->*pmf_)((UINT)call_.wParam, AFX_WM_POINT_);     \
                      return TRUE;))
// void fn(UINT nHitTest, CPoint point): non-client mouse messages (screen coordinates)
#define AFX_WM_NCMOUSE_(msg, memberFxn) AFX_WM_MOUSE_(msg, memberFxn)

// ---- Life ----------------------------------------------------------------------------------------
#define ON_WM_CREATE()                                                                                       \
    AFX_MSG_ENTRY(WM_CREATE, 0, 0, 0,                                                                        \
                  AFX_MSG_THUNK(int(LPCREATESTRUCT), OnCreate,                                               \
                                call_.lResult = (pThis_->*pmf_)((LPCREATESTRUCT)call_.lParam);               \
                                return TRUE;))
// The handler's BOOL travels back in lResult, while the thunk's own TRUE only says that the
// message was taken. The meaning is the reverse of OnCreate: here FALSE (0) stops the creation,
// whereas OnCreate returns 0 to go on and -1 to stop.
#define ON_WM_NCCREATE()                                                                                     \
    AFX_MSG_ENTRY(WM_NCCREATE, 0, 0, 0,                                                                      \
                  AFX_MSG_THUNK(BOOL(LPCREATESTRUCT), OnNcCreate,                                            \
                                call_.lResult = (pThis_->*pmf_)((LPCREATESTRUCT)call_.lParam);               \
                                return TRUE;))
// Child windows still exist when this arrives, so a handler can still read their state. The thunk
// leaves lResult as it found it, as do all entries built on AFX_WM_V_V_.
#define ON_WM_DESTROY() AFX_WM_V_V_(WM_DESTROY, OnDestroy)
// Normally the last message a window gets, by which time its children are gone. The thunk body
// does not touch pThis_ after the call, which matters if a handler deletes its own object here;
// keep any added step before the call.
#define ON_WM_NCDESTROY() AFX_WM_V_V_(WM_NCDESTROY, OnNcDestroy)
// Windows destroys the window only in its default handling of WM_CLOSE. Once this entry takes the
// message, the window stays open unless the handler destroys it or calls the default, which is how
// a "save changes?" prompt can cancel closing.
#define ON_WM_CLOSE() AFX_WM_V_V_(WM_CLOSE, OnClose)
// The answer goes back through lResult: FALSE objects to the session ending. The lParam flags that
// tell a logoff from a shutdown are not passed on, so the handler cannot see the reason.
#define ON_WM_QUERYENDSESSION()                                                                              \
    AFX_MSG_ENTRY(WM_QUERYENDSESSION, 0, 0, 0,                                                               \
                  AFX_MSG_THUNK(BOOL(), OnQueryEndSession, call_.lResult = (pThis_->*pmf_)(); return TRUE;))
// wParam tells whether the session is really ending. It is FALSE when the earlier query was
// refused, so a handler must test its argument before it shuts anything down.
#define ON_WM_ENDSESSION()                                                                                   \
    AFX_MSG_ENTRY(                                                                                           \
        WM_ENDSESSION, 0, 0, 0,                                                                              \
        AFX_MSG_THUNK(void(BOOL), OnEndSession, (pThis_->*pmf_)((BOOL)call_.wParam); return TRUE;))

// ---- Size and position -----------------------------------------------------------------------------
#define ON_WM_SIZE()                                                                                         \
    AFX_MSG_ENTRY(WM_SIZE, 0, 0, 0,                                                                          \
                  AFX_MSG_THUNK(void(UINT, int, int), OnSize,                                                \
                                (pThis_->*pmf_)((UINT)call_.wParam, (short)LOWORD(call_.lParam),             \
                                                (short)HIWORD(call_.lParam));                                \
                                return TRUE;))
// The rectangle is the live drag rectangle in screen coordinates, and the handler changes the size
// by editing it in place. lResult is set to TRUE after the call because the handler returns void
// and Windows expects TRUE from a window that processes this message.
#define ON_WM_SIZING()                                                                                       \
    AFX_MSG_ENTRY(WM_SIZING, 0, 0, 0,                                                                        \
                  AFX_MSG_THUNK(void(UINT, LPRECT), OnSizing,                                                \
                                (pThis_->*pmf_)((UINT)call_.wParam, (LPRECT)call_.lParam);                   \
                                call_.lResult = TRUE; return TRUE;))
// The casts to short keep negative positions, which occur on a monitor left of or above the
// primary one. A low word of 0xFF9C would be 65436 as an unsigned value; through short it reaches
// the handler as -100.
#define ON_WM_MOVE()                                                                                         \
    AFX_MSG_ENTRY(WM_MOVE, 0, 0, 0,                                                                          \
                  AFX_MSG_THUNK(void(int, int), OnMove,                                                      \
                                (pThis_->*pmf_)((short)LOWORD(call_.lParam), (short)HIWORD(call_.lParam));   \
                                return TRUE;))
// Works like ON_WM_SIZING: edits to the screen rectangle move the window being dragged, and TRUE
// is reported for the void handler. The UINT is the wParam value passed through unchanged.
#define ON_WM_MOVING()                                                                                       \
    AFX_MSG_ENTRY(WM_MOVING, 0, 0, 0,                                                                        \
                  AFX_MSG_THUNK(void(UINT, LPRECT), OnMoving,                                                \
                                (pThis_->*pmf_)((UINT)call_.wParam, (LPRECT)call_.lParam);                   \
                                call_.lResult = TRUE; return TRUE;))
// Windows fills the structure with its defaults before sending, and the handler overwrites only
// the limits it wants to change. The pointer is passed straight through, so the edits reach
// Windows without a copy back. This message can arrive before WM_NCCREATE, so the handler must not
// count on state set up during creation.
#define ON_WM_GETMINMAXINFO()                                                                                \
    AFX_MSG_ENTRY(                                                                                           \
        WM_GETMINMAXINFO, 0, 0, 0,                                                                           \
        AFX_MSG_THUNK(void(MINMAXINFO*), OnGetMinMaxInfo, (pThis_->*pmf_)((MINMAXINFO*)call_.lParam);        \
                      return TRUE;))
// WM_SIZE and WM_MOVE are produced by the default handling of this message. A handler that does
// not pass it on therefore also silences OnSize and OnMove for the same window.
#define ON_WM_WINDOWPOSCHANGED()                                                                             \
    AFX_MSG_ENTRY(                                                                                           \
        WM_WINDOWPOSCHANGED, 0, 0, 0,                                                                        \
        AFX_MSG_THUNK(void(WINDOWPOS*), OnWindowPosChanged, (pThis_->*pmf_)((WINDOWPOS*)call_.lParam);       \
                      return TRUE;))
// Sent before the change takes effect, so edits to the WINDOWPOS alter the coming position, size
// or Z order. Fields covered by flags such as SWP_NOMOVE or SWP_NOSIZE are ignored, and a handler
// should check those flags before relying on x, y, cx or cy.
#define ON_WM_WINDOWPOSCHANGING()                                                                            \
    AFX_MSG_ENTRY(                                                                                           \
        WM_WINDOWPOSCHANGING, 0, 0, 0,                                                                       \
        AFX_MSG_THUNK(void(WINDOWPOS*), OnWindowPosChanging, (pThis_->*pmf_)((WINDOWPOS*)call_.lParam);      \
                      return TRUE;))
// The second argument is 0 when the message comes from a ShowWindow call; other values say that
// the owner or another window caused the change. Not every way of showing a window sends this
// message, so it is no complete record of visibility.
#define ON_WM_SHOWWINDOW()                                                                                   \
    AFX_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0,                                                                    \
                  AFX_MSG_THUNK(void(BOOL, UINT), OnShowWindow,                                              \
                                (pThis_->*pmf_)((BOOL)call_.wParam, (UINT)call_.lParam);                     \
                                return TRUE;))
// lParam points to an NCCALCSIZE_PARAMS only when wParam is TRUE; when it is FALSE it points to a
// single RECT, yet the cast is the same. The handler must test its BOOL first and, on FALSE, touch
// nothing beyond rgrc[0], which occupies the place of that RECT. Since the handler returns void,
// the thunk stores no WVR_ flags in lResult.
#define ON_WM_NCCALCSIZE()                                                                                   \
    AFX_MSG_ENTRY(WM_NCCALCSIZE, 0, 0, 0,                                                                    \
                  AFX_MSG_THUNK(void(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize,                                \
                                (pThis_->*pmf_)((BOOL)call_.wParam, (NCCALCSIZE_PARAMS*)call_.lParam);       \
                                return TRUE;))

// ---- Painting --------------------------------------------------------------------------------------
#define ON_WM_PAINT() AFX_WM_V_V_(WM_PAINT, OnPaint)
// The update region that Windows passes in wParam is not forwarded, so the handler cannot limit
// its drawing to it through its arguments. Taking the message without the default also means that
// the standard frame and caption are not drawn.
#define ON_WM_NCPAINT() AFX_WM_V_V_(WM_NCPAINT, OnNcPaint)
// The DC belongs to the sender and is borrowed for the length of the call, so the handler must not
// release it. A nonzero result says that the background is done; with 0 it stays marked for
// erasing, and BeginPaint reports this in fErase.
#define ON_WM_ERASEBKGND()                                                                                   \
    AFX_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0,                                                                    \
                  AFX_MSG_THUNK(BOOL(CDC*), OnEraseBkgnd,                                                    \
                                call_.lResult = (pThis_->*pmf_)(CDC::FromHandle((HDC)call_.wParam));         \
                                return TRUE;))
// The place to rebuild brushes and pens made from system colours. Windows sends this to top-level
// windows, so child controls learn of it only if the parent passes it on.
#define ON_WM_SYSCOLORCHANGE() AFX_WM_V_V_(WM_SYSCOLORCHANGE, OnSysColorChange)
// lParam may be 0, so the section name can be a null pointer and must be checked before it is
// compared. In the Windows headers WM_SETTINGCHANGE and WM_WININICHANGE are the same number, so
// this entry and ON_WM_WININICHANGE match the same message; a class should use one of them.
#define ON_WM_SETTINGCHANGE()                                                                                \
    AFX_MSG_ENTRY(WM_SETTINGCHANGE, 0, 0, 0,                                                                 \
                  AFX_MSG_THUNK(void(UINT, LPCTSTR), OnSettingChange,                                        \
                                (pThis_->*pmf_)((UINT)call_.wParam, (LPCTSTR)call_.lParam);                  \
                                return TRUE;))
// The older form of the entry above: it passes only the section name and drops wParam, so a
// handler that needs to know which system parameter changed should use ON_WM_SETTINGCHANGE.
#define ON_WM_WININICHANGE()                                                                                 \
    AFX_MSG_ENTRY(                                                                                           \
        WM_WININICHANGE, 0, 0, 0,                                                                            \
        AFX_MSG_THUNK(void(LPCTSTR), OnWinIniChange, (pThis_->*pmf_)((LPCTSTR)call_.lParam); return TRUE;))
// The first argument is the control's identifier, or 0 when a menu item is to be drawn, so it
// cannot tell menu items apart; the structure carries their item ID. TRUE is stored after the call
// because the void handler cannot report that it drew the item.
#define ON_WM_DRAWITEM()                                                                                     \
    AFX_MSG_ENTRY(WM_DRAWITEM, 0, 0, 0,                                                                      \
                  AFX_MSG_THUNK(void(int, LPDRAWITEMSTRUCT), OnDrawItem,                                     \
                                (pThis_->*pmf_)((int)call_.wParam, (LPDRAWITEMSTRUCT)call_.lParam);          \
                                call_.lResult = TRUE; return TRUE;))
// The handler answers by writing itemWidth and itemHeight into the structure, not by a return
// value. For fixed-height list and combo boxes in a dialog this comes before WM_INITDIALOG, so the
// handler cannot use anything prepared there.
#define ON_WM_MEASUREITEM()                                                                                  \
    AFX_MSG_ENTRY(WM_MEASUREITEM, 0, 0, 0,                                                                   \
                  AFX_MSG_THUNK(void(int, LPMEASUREITEMSTRUCT), OnMeasureItem,                               \
                                (pThis_->*pmf_)((int)call_.wParam, (LPMEASUREITEMSTRUCT)call_.lParam);       \
                                call_.lResult = TRUE; return TRUE;))
// The int result is widened to LRESULT with its sign, so -1 (first item sorts before the second)
// stays -1, beside 0 for equal and 1 for after. Unlike its neighbours, this entry must not
// overwrite lResult with TRUE: 1 would claim an order.
#define ON_WM_COMPAREITEM()                                                                                  \
    AFX_MSG_ENTRY(                                                                                           \
        WM_COMPAREITEM, 0, 0, 0,                                                                             \
        AFX_MSG_THUNK(int(int, LPCOMPAREITEMSTRUCT), OnCompareItem,                                          \
                      call_.lResult = (pThis_->*pmf_)((int)call_.wParam, (LPCOMPAREITEMSTRUCT)call_.lParam); \
                      return TRUE;))
// The chance to free data attached to a list or combo box item. It is sent per item, also when the
// whole control is emptied or destroyed, so the handler should free only what the structure's
// itemData refers to.
#define ON_WM_DELETEITEM()                                                                                   \
    AFX_MSG_ENTRY(WM_DELETEITEM, 0, 0, 0,                                                                    \
                  AFX_MSG_THUNK(void(int, LPDELETEITEMSTRUCT), OnDeleteItem,                                 \
                                (pThis_->*pmf_)((int)call_.wParam, (LPDELETEITEMSTRUCT)call_.lParam);        \
                                call_.lResult = TRUE; return TRUE;))

// ---- Control colours ---------------------------------------------------------------------------------
// HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor): all seven WM_CTLCOLORxxx messages, with
// nCtlColor the CTLCOLOR_ kind; the brush paints the control's background.
#define AFX_WM_CTLCOLOR_(msg)                                                                                \
    AFX_MSG_ENTRY(msg, 0, 0, 0,                                                                              \
                  AFX_MSG_THUNK(HBRUSH(CDC*, CWnd*, UINT), OnCtlColor,                                       \
                                call_.lResult = (LRESULT)(pThis_->*pmf_)(CDC::FromHandle((HDC)call_.wParam), \
                                                                         AFX_WM_WND_(call_.lParam),          \
                                                                         (UINT)(msg - WM_CTLCOLORMSGBOX));   \
                                return TRUE;))
// Each entry matches one message number, so seven are needed to lead to the one OnCtlColor. The
// kind is the distance from WM_CTLCOLORMSGBOX: an edit control gives 0x0133 - 0x0132 = 1
// (CTLCOLOR_EDIT), a static control 0x0138 - 0x0132 = 6 (CTLCOLOR_STATIC). The message counts as
// taken even when the handler returns a NULL brush. The brush is not freed here, so the handler's
// class must keep it alive and own it.
#define ON_WM_CTLCOLOR()                                                                                     \
    AFX_WM_CTLCOLOR_(WM_CTLCOLORMSGBOX)                                                                      \
    AFX_WM_CTLCOLOR_(WM_CTLCOLOREDIT)                                                                        \
    AFX_WM_CTLCOLOR_(WM_CTLCOLORLISTBOX)                                                                     \
    AFX_WM_CTLCOLOR_(WM_CTLCOLORBTN)                                                                         \
    AFX_WM_CTLCOLOR_(WM_CTLCOLORDLG)                                                                         \
    AFX_WM_CTLCOLOR_(WM_CTLCOLORSCROLLBAR)                                                                   \
    AFX_WM_CTLCOLOR_(WM_CTLCOLORSTATIC)
// Reflected to the control itself: HBRUSH CtlColor(CDC* pDC, UINT nCtlColor). A NULL brush leaves
// the colours to the parent's default.
#define AFX_WM_CTLCOLOR_REFLECT_(msg)                                                                        \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + msg, 0, 0, 0,                                                            \
                  AFX_MSG_THUNK(HBRUSH(CDC*, UINT), CtlColor,                                                \
                                call_.lResult = (LRESULT)(pThis_->*pmf_)(CDC::FromHandle((HDC)call_.wParam), \
                                                                         (UINT)(msg - WM_CTLCOLORMSGBOX));   \
                                return call_.lResult != 0;))
// The entries listen on WM_REFLECT_BASE + msg, but the kind is still computed from the plain msg,
// so CtlColor sees the same 0 to 6 as OnCtlColor. No CWnd* is passed, as the control is the object
// itself. Here the thunk's return value depends on the brush: a non-null one takes the message, a
// null one lets it go on.
#define ON_WM_CTLCOLOR_REFLECT()                                                                             \
    AFX_WM_CTLCOLOR_REFLECT_(WM_CTLCOLORMSGBOX)                                                              \
    AFX_WM_CTLCOLOR_REFLECT_(WM_CTLCOLOREDIT)                                                                \
    AFX_WM_CTLCOLOR_REFLECT_(WM_CTLCOLORLISTBOX)                                                             \
    AFX_WM_CTLCOLOR_REFLECT_(WM_CTLCOLORBTN)                                                                 \
    AFX_WM_CTLCOLOR_REFLECT_(WM_CTLCOLORDLG)                                                                 \
    AFX_WM_CTLCOLOR_REFLECT_(WM_CTLCOLORSCROLLBAR)                                                           \
    AFX_WM_CTLCOLOR_REFLECT_(WM_CTLCOLORSTATIC)
// Reflected scroll messages of a scroll bar, trackbar or up-down control:
// void HScroll(UINT nSBCode, UINT nPos) and void VScroll(UINT nSBCode, UINT nPos).
#define ON_WM_HSCROLL_REFLECT()                                                                              \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_HSCROLL, 0, 0, 0,                                                     \
                  AFX_MSG_THUNK(void(UINT, UINT), HScroll,                                                   \
                                (pThis_->*pmf_)(LOWORD(call_.wParam), (short)HIWORD(call_.wParam));          \
                                return TRUE;))
// The position passes through short and then widens to UINT, which keeps the sign for a handler
// that casts back. An up-down value of -5 arrives as 0xFFFB, becomes (short)-5, is passed as
// 4294967291, and (int)nPos gives -5 again.
#define ON_WM_VSCROLL_REFLECT()                                                                              \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_VSCROLL, 0, 0, 0,                                                     \
                  AFX_MSG_THUNK(void(UINT, UINT), VScroll,                                                   \
                                (pThis_->*pmf_)(LOWORD(call_.wParam), (short)HIWORD(call_.wParam));          \
                                return TRUE;))

// ---- Timer -------------------------------------------------------------------------------------------
#define ON_WM_TIMER()                                                                                        \
    AFX_MSG_ENTRY(WM_TIMER, 0, 0, 0,                                                                         \
                  AFX_MSG_THUNK(void(UINT), OnTimer, (pThis_->*pmf_)((UINT)call_.wParam); return TRUE;))

// ---- Focus and activation ------------------------------------------------------------------------------
#define ON_WM_SETFOCUS()                                                                                     \
    AFX_MSG_ENTRY(                                                                                           \
        WM_SETFOCUS, 0, 0, 0,                                                                                \
        AFX_MSG_THUNK(void(CWnd*), OnSetFocus, (pThis_->*pmf_)(AFX_WM_WND_(call_.wParam)); return TRUE;))
// wParam names the window that gains the focus, the mirror of OnSetFocus, which gets the one that
// lost it. It can be 0 when no window takes over. The handler must not move the focus or show a
// window, since the change is still under way.
#define ON_WM_KILLFOCUS()                                                                                    \
    AFX_MSG_ENTRY(                                                                                           \
        WM_KILLFOCUS, 0, 0, 0,                                                                               \
        AFX_MSG_THUNK(void(CWnd*), OnKillFocus, (pThis_->*pmf_)(AFX_WM_WND_(call_.wParam)); return TRUE;))
// wParam holds two values: the low word is WA_INACTIVE, WA_ACTIVE or WA_CLICKACTIVE, the high word
// is nonzero when the window is minimized. Test the BOOL against zero rather than comparing it
// with TRUE. The window in lParam is the other party, gaining or losing activation, and may be
// null.
#define ON_WM_ACTIVATE()                                                                                     \
    AFX_MSG_ENTRY(WM_ACTIVATE, 0, 0, 0,                                                                      \
                  AFX_MSG_THUNK(void(UINT, CWnd*, BOOL), OnActivate,                                         \
                                (pThis_->*pmf_)(LOWORD(call_.wParam), AFX_WM_WND_(call_.lParam),             \
                                                (BOOL)HIWORD(call_.wParam));                                 \
                                return TRUE;))
// The DWORD is a thread identifier, not a handle: that of the other application's thread,
// whichever way the activation goes.
#define ON_WM_ACTIVATEAPP()                                                                                  \
    AFX_MSG_ENTRY(WM_ACTIVATEAPP, 0, 0, 0,                                                                   \
                  AFX_MSG_THUNK(void(BOOL, DWORD), OnActivateApp,                                            \
                                (pThis_->*pmf_)((BOOL)call_.wParam, (DWORD)call_.lParam);                    \
                                return TRUE;))
// The result matters only when the argument is FALSE: returning TRUE then lets the caption go
// inactive, and FALSE prevents it. lParam is not forwarded to the handler.
#define ON_WM_NCACTIVATE()                                                                                   \
    AFX_MSG_ENTRY(                                                                                           \
        WM_NCACTIVATE, 0, 0, 0,                                                                              \
        AFX_MSG_THUNK(BOOL(BOOL), OnNcActivate, call_.lResult = (pThis_->*pmf_)((BOOL)call_.wParam);         \
                      return TRUE;))
// wParam is the top-level parent of the clicked window, not the window itself. lParam splits into
// the hit-test code and the mouse message that caused the click. The int result is an MA_ code
// such as MA_ACTIVATE or MA_NOACTIVATE, which decides both the activation and whether the click is
// still delivered.
#define ON_WM_MOUSEACTIVATE()                                                                                \
    AFX_MSG_ENTRY(WM_MOUSEACTIVATE, 0, 0, 0,                                                                 \
                  AFX_MSG_THUNK(int(CWnd*, UINT, UINT), OnMouseActivate,                                     \
                                call_.lResult = (pThis_->*pmf_)(AFX_WM_WND_(call_.wParam),                   \
                                                                LOWORD(call_.lParam), HIWORD(call_.lParam)); \
                                return TRUE;))
// Concerns child windows such as MDI children, when they are activated, moved or resized by the
// user; top-level windows are served by ON_WM_ACTIVATE.
#define ON_WM_CHILDACTIVATE() AFX_WM_V_V_(WM_CHILDACTIVATE, OnChildActivate)
// Arrives after the enabled state has changed, so the handler can react, for example by
// repainting, but cannot refuse.
#define ON_WM_ENABLE()                                                                                       \
    AFX_MSG_ENTRY(WM_ENABLE, 0, 0, 0,                                                                        \
                  AFX_MSG_THUNK(void(BOOL), OnEnable, (pThis_->*pmf_)((BOOL)call_.wParam); return TRUE;))
// Sent when a dialog or message box interrupts the window. The default handling ends scroll bar
// and menu tracking and releases the mouse capture, so a handler that does not call it has to end
// such modes itself.
#define ON_WM_CANCELMODE() AFX_WM_V_V_(WM_CANCELMODE, OnCancelMode)
// The window gaining the capture is in lParam, not in wParam as with the focus messages. It is
// also sent when the window calls ReleaseCapture itself, so clean-up after a drag must bear being
// reached both ways.
#define ON_WM_CAPTURECHANGED()                                                                               \
    AFX_MSG_ENTRY(WM_CAPTURECHANGED, 0, 0, 0,                                                                \
                  AFX_MSG_THUNK(void(CWnd*), OnCaptureChanged, (pThis_->*pmf_)(AFX_WM_WND_(call_.lParam));   \
                                return TRUE;))

// ---- Keyboard ----------------------------------------------------------------------------------------
#define ON_WM_KEYDOWN() AFX_WM_KEY_(WM_KEYDOWN, OnKeyDown)
// lParam is split by words, so its bit 31 becomes bit 15 of nFlags. Releasing A may give lParam
// 0xC01E0001: nRepCnt is 1, nFlags is 0xC01E, the low byte 0x1E is the scan code, and bits 14 and
// 15 say that the key was down and is now released.
#define ON_WM_KEYUP() AFX_WM_KEY_(WM_KEYUP, OnKeyUp)
// nChar is a character code here, not the virtual key that OnKeyDown gets: pressing A without
// Shift gives 0x41 there and 0x61 ('a') here. TranslateMessage produces this message, so a message
// loop that skips that call never triggers the handler.
#define ON_WM_CHAR() AFX_WM_KEY_(WM_CHAR, OnChar)
// Reports an accent key that does not yet make a character. The combined one comes later through
// OnChar, so inserting text here would enter the accent twice.
#define ON_WM_DEADCHAR() AFX_WM_KEY_(WM_DEADCHAR, OnDeadChar)
// Key presses with Alt held, and F10. The default handling turns some of them into commands, such
// as Alt+F4 into closing the window, so a handler should pass on the keys it does not use. Bit 13
// of nFlags (0x2000, bit 29 of lParam) is set while Alt is down.
#define ON_WM_SYSKEYDOWN() AFX_WM_KEY_(WM_SYSKEYDOWN, OnSysKeyDown)
// The default handling of releasing Alt or F10 activates the menu bar; taking this message without
// it leaves the menu unreachable by those keys.
#define ON_WM_SYSKEYUP() AFX_WM_KEY_(WM_SYSKEYUP, OnSysKeyUp)
// The default handling uses this character to find menu mnemonics, so Alt+F opens a File menu only
// if the handler lets that character through.
#define ON_WM_SYSCHAR() AFX_WM_KEY_(WM_SYSCHAR, OnSysChar)
// The Alt counterpart of ON_WM_DEADCHAR, with the same decoding of character, repeat count and
// flags.
#define ON_WM_SYSDEADCHAR() AFX_WM_KEY_(WM_SYSDEADCHAR, OnSysDeadChar)
// The handler returns DLGC_ bits that tell the dialog which keys the control wants, joined with
// OR: DLGC_WANTARROWS (0x0001) with DLGC_WANTCHARS (0x0080) gives 0x0081. The key message that
// Windows may pass in lParam is not handed on.
#define ON_WM_GETDLGCODE()                                                                                   \
    AFX_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0,                                                                    \
                  AFX_MSG_THUNK(UINT(), OnGetDlgCode, call_.lResult = (pThis_->*pmf_)(); return TRUE;))

// ---- Mouse -------------------------------------------------------------------------------------------
#define ON_WM_LBUTTONDOWN() AFX_WM_MOUSE_(WM_LBUTTONDOWN, OnLButtonDown)
// While the mouse is captured the point may lie outside the client area, so it is decoded as
// signed: lParam 0x0014FFF6 gives x = -10, y = 20. The release comes to this window only if the
// cursor is over it or it holds the capture.
#define ON_WM_LBUTTONUP() AFX_WM_MOUSE_(WM_LBUTTONUP, OnLButtonUp)
// Sent only to windows whose class has CS_DBLCLKS. The sequence is down, up, double-click, up: the
// second press comes here instead of OnLButtonDown, so code that counts or pairs presses must
// handle both.
#define ON_WM_LBUTTONDBLCLK() AFX_WM_MOUSE_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM_MOUSE_(WM_RBUTTONDOWN, OnRButtonDown)
// WM_CONTEXTMENU is generated by the default handling of this message. A handler that does not
// call the default therefore also keeps OnContextMenu from being reached by a right click.
#define ON_WM_RBUTTONUP() AFX_WM_MOUSE_(WM_RBUTTONUP, OnRButtonUp)
// As with the left button, this replaces the second button-down message and needs CS_DBLCLKS in
// the window class.
#define ON_WM_RBUTTONDBLCLK() AFX_WM_MOUSE_(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_WM_MOUSE_(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_WM_MOUSE_(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() AFX_WM_MOUSE_(WM_MBUTTONDBLCLK, OnMButtonDblClk)
// Windows merges pending moves, so the points are samples and not a full path; drawing code should
// join them. The message can also come without real movement, so compare with the last point
// before doing costly work. nFlags holds the MK_ bits for buttons and keys held down.
#define ON_WM_MOUSEMOVE() AFX_WM_MOUSE_(WM_MOUSEMOVE, OnMouseMove)
// BOOL fn(UINT nFlags, short zDelta, CPoint pt); pt in screen coordinates
#define ON_WM_MOUSEWHEEL()                                                                                   \
    AFX_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0,                                                                    \
                  AFX_MSG_THUNK(BOOL(UINT, short, CPoint), OnMouseWheel,                                     \
                                call_.lResult = (pThis_->*pmf_)(LOWORD(call_.wParam),                        \
                                                                (short)HIWORD(call_.wParam), AFX_WM_POINT_); \
                                return TRUE;))
// void fn(CWnd* pWnd, CPoint pos); pos in screen coordinates, (-1, -1) from the keyboard
#define ON_WM_CONTEXTMENU()                                                                                  \
    AFX_MSG_ENTRY(WM_CONTEXTMENU, 0, 0, 0,                                                                   \
                  AFX_MSG_THUNK(void(CWnd*, CPoint), OnContextMenu,                                          \
                                (pThis_->*pmf_)(AFX_WM_WND_(call_.wParam), AFX_WM_POINT_);                   \
                                return TRUE;))
// wParam is the window under the cursor, which may be a child, since the message also passes
// through parents. The hit-test code is the plain low word without its sign, so HTERROR (-2)
// arrives as 65534. Returning TRUE ends the processing and keeps the cursor just set; FALSE lets
// it go on, which may replace that cursor.
#define ON_WM_SETCURSOR()                                                                                    \
    AFX_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0,                                                                     \
                  AFX_MSG_THUNK(BOOL(CWnd*, UINT, UINT), OnSetCursor,                                        \
                                call_.lResult = (pThis_->*pmf_)(AFX_WM_WND_(call_.wParam),                   \
                                                                LOWORD(call_.lParam), HIWORD(call_.lParam)); \
                                return TRUE;))
// UINT fn(CPoint point); point in screen coordinates
#define ON_WM_NCHITTEST()                                                                                    \
    AFX_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0,                                                                     \
                  AFX_MSG_THUNK(UINT(CPoint), OnNcHitTest,                                                   \
                                call_.lResult = (LRESULT)(int)(pThis_->*pmf_)(AFX_WM_POINT_);                \
                                return TRUE;))
// The first argument is the hit-test code, for example HTCAPTION (2), and not MK_ flags, although
// the decoding is shared with the client mouse entries. Dragging by the caption and sizing by the
// border start in the default handling, so they stop working if the handler does not call it.
#define ON_WM_NCLBUTTONDOWN() AFX_WM_NCMOUSE_(WM_NCLBUTTONDOWN, OnNcLButtonDown)
// After a caption drag or border sizing this may not follow the button-down message, because the
// system's own move loop consumes the release.
#define ON_WM_NCLBUTTONUP() AFX_WM_NCMOUSE_(WM_NCLBUTTONUP, OnNcLButtonUp)
// Maximizing or restoring by a double-click on the caption is done by the default handling, which
// the handler must call to keep it.
#define ON_WM_NCLBUTTONDBLCLK() AFX_WM_NCMOUSE_(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() AFX_WM_NCMOUSE_(WM_NCRBUTTONDOWN, OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() AFX_WM_NCMOUSE_(WM_NCRBUTTONUP, OnNcRButtonUp)
// Sent only while the cursor is over the frame, caption or another non-client part; the point must
// be converted with ScreenToClient before it is compared with one from OnMouseMove.
#define ON_WM_NCMOUSEMOVE() AFX_WM_NCMOUSE_(WM_NCMOUSEMOVE, OnNcMouseMove)

// ---- Scrolling -----------------------------------------------------------------------------------------
// void fn(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar); pScrollBar NULL for the window's own bars
#define AFX_WM_SCROLL_(msg, memberFxn)                                                                       \
    AFX_MSG_ENTRY(msg, 0, 0, 0,                                                                              \
                  AFX_MSG_THUNK(void(UINT, UINT, CScrollBar*), memberFxn,                                    \
                                (pThis_->*pmf_)(LOWORD(call_.wParam), (short)HIWORD(call_.wParam),           \
                                                (CScrollBar*)AFX_WM_WND_(call_.lParam));                     \
                                return TRUE;))
// The cast to CScrollBar* is unchecked. Trackbars send this message to their parent too, so a
// non-null pointer does not prove that the sender is a scroll bar. nPos has meaning only for the
// thumb codes and carries 16 bits; for larger ranges the handler should ask for the position with
// GetScrollInfo.
#define ON_WM_HSCROLL() AFX_WM_SCROLL_(WM_HSCROLL, OnHScroll)
// Decodes as ON_WM_HSCROLL does. A negative thumb position, such as 0xFFF6 for -10, widens to a
// large UINT, so cast nPos to int before using it in arithmetic.
#define ON_WM_VSCROLL() AFX_WM_SCROLL_(WM_VSCROLL, OnVScroll)

// ---- Menus (the class using them includes ui/CMenu.h) ---------------------------------------------------
// void fn(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
#define ON_WM_INITMENUPOPUP()                                                                                \
    AFX_MSG_ENTRY(WM_INITMENUPOPUP, 0, 0, 0,                                                                 \
                  AFX_MSG_THUNK(void(CMenu*, UINT, BOOL), OnInitMenuPopup,                                   \
                                (pThis_->*pmf_)(CMenu::FromHandle((HMENU)call_.wParam),                      \
                                                LOWORD(call_.lParam), (BOOL)HIWORD(call_.lParam));           \
                                return TRUE;))
// void fn(CMenu* pMenu)
#define ON_WM_INITMENU()                                                                                     \
    AFX_MSG_ENTRY(                                                                                           \
        WM_INITMENU, 0, 0, 0,                                                                                \
        AFX_MSG_THUNK(void(CMenu*), OnInitMenu, (pThis_->*pmf_)(CMenu::FromHandle((HMENU)call_.wParam));     \
                      return TRUE;))

// ---- Commands, menus and the shell
// ---------------------------------------------------------------------------
#define ON_WM_SYSCOMMAND()                                                                                   \
    AFX_MSG_ENTRY(                                                                                           \
        WM_SYSCOMMAND, 0, 0, 0,                                                                              \
        AFX_MSG_THUNK(void(UINT, LPARAM), OnSysCommand, (pThis_->*pmf_)((UINT)call_.wParam, call_.lParam);   \
                      return TRUE;))
// The low word is a command ID, or the item's index if it opens a submenu; the MF_POPUP flag tells
// which. When the menu closes, the flags are 0xFFFF and the handle is null; HIWORD yields 65535,
// so compare with 0xFFFF and not with -1. The menu stays a raw HMENU, so this entry does not need
// ui/CMenu.h.
#define ON_WM_MENUSELECT()                                                                                   \
    AFX_MSG_ENTRY(                                                                                           \
        WM_MENUSELECT, 0, 0, 0,                                                                              \
        AFX_MSG_THUNK(void(UINT, UINT, HMENU), OnMenuSelect,                                                 \
                      (pThis_->*pmf_)(LOWORD(call_.wParam), HIWORD(call_.wParam), (HMENU)call_.lParam);      \
                      return TRUE;))
// The handler gets the raw drop handle and has to release it with DragFinish when it has read the
// file names; the thunk does not do this.
#define ON_WM_DROPFILES()                                                                                    \
    AFX_MSG_ENTRY(                                                                                           \
        WM_DROPFILES, 0, 0, 0,                                                                               \
        AFX_MSG_THUNK(void(HDROP), OnDropFiles, (pThis_->*pmf_)((HDROP)call_.wParam); return TRUE;))
// wParam is handed on whole, so the handler must take the event from its low word. For a child
// with ID 1001 being created it is 0x03E90001: low word 1 is WM_CREATE, high word 0x03E9 is the
// ID. lParam is then the child's handle, but for mouse clicks it holds the cursor position.
#define ON_WM_PARENTNOTIFY()                                                                                 \
    AFX_MSG_ENTRY(                                                                                           \
        WM_PARENTNOTIFY, 0, 0, 0,                                                                            \
        AFX_MSG_THUNK(void(UINT, LPARAM), OnParentNotify, (pThis_->*pmf_)((UINT)call_.wParam, call_.lParam); \
                      return TRUE;))
// The message is WM_HELP, although the entry and its handler are named after the HELPINFO
// structure. That structure is only borrowed for the call, so copy what is needed later. The
// handler's BOOL goes back to the sender in lResult.
#define ON_WM_HELPINFO()                                                                                     \
    AFX_MSG_ENTRY(                                                                                           \
        WM_HELP, 0, 0, 0,                                                                                    \
        AFX_MSG_THUNK(BOOL(HELPINFO*), OnHelpInfo, call_.lResult = (pThis_->*pmf_)((HELPINFO*)call_.lParam); \
                      return TRUE;))
