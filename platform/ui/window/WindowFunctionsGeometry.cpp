// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the handle-based window functions for geometry, painting and DCs, timers, scroll
// bars, the caret, the cursor and dropped files (see WindowFunctions.h).
#include "ui/WindowFunctions.h"

#include "core/WinTime.h"
#include "ui/CDC.h"
#include "ui/gdi/CRgn_p.h"
#include "ui/window/Caret_p.h"
#include "ui/resource/IconData_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/gdi/WindowDC_p.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimerEvent>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

using tarvik::ui::UiThread;
using tarvik::ui::WindowDC;
using tarvik::ui::WindowWidget;

namespace
{
// Falls back to a fixed 1024 by 768 rectangle at the origin when the toolkit reports no primary
// screen, so callers get a rectangle that is not empty in either case.
QRect screenRect()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry();
    return QRect(0, 0, 1024, 768);
}

// RECT leaves out its right and bottom edges, while the two corner points given to QRect are both
// inside it, hence the minus one. RECT{10, 20, 110, 70} becomes the corners (10, 20) and (109,
// 69), which is 100 wide and 50 high.
QRect toQRect(const RECT& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The inverse of toQRect. The far edges are computed as left plus width and top plus height,
// because QRect::right() and bottom() are one less than the exclusive edges a RECT needs.
RECT toRECT(const QRect& r)
{
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A handle that is not a known region gives an empty region, the same result as a valid region
// that is empty; a caller that must tell the two apart has to look up the handle itself, as
// GetUpdateRgn does.
QRegion regionOf(HRGN hRgn)
{
    auto data = tarvik::ui::gdi::findAs<RgnData>(hRgn, OBJ_REGION);
    return data ? data->region : QRegion();
}

// The null test comes first so that a null handle does not count as the desktop. Callers that
// treat null as the screen, such as GetDCEx, test for it separately.
bool isDesktop(HWND hWnd)
{
    return hWnd && hWnd == GetDesktopWindow();
}

// Timers without a window: WM_TIMER with a null hwnd in the user-interface thread's queue.
class ThreadTimers : public QObject
{
public:
    // The id passed in is kept only if a timer with that id is running, and that timer is then
    // replaced. Otherwise a new id is taken from m_nextId: with no timers running, set(5, ...)
    // returns 0x7F00 and not 5, so callers must keep the returned value for KillTimer.
    UINT_PTR set(UINT_PTR id, UINT elapse, TIMERPROC proc)
    {
        if (id == 0 || !m_timers.count(id))
            id = m_nextId++;
        else
            killTimer(m_timers[id].qtId);
        // The interval is clamped to 10 ms at the low end, and to 0x7FFFFFFF at the high end
        // because startTimer takes a signed int. An elapse of 0 therefore becomes 10, and a UINT
        // above the signed limit does not turn negative.
        const int qtId = startTimer(static_cast<int>(std::max<UINT>(std::min<UINT>(elapse, 0x7FFFFFFF), 10)));
        if (qtId == 0)
        {
            // When a running timer was being replaced, its toolkit timer is already stopped here,
            // so its entry must go too; otherwise the map would hold a qtId that no longer belongs
            // to it.
            m_timers.erase(id);
            return 0;
        }
        m_timers[id] = Timer{qtId, proc};
        return id;
    }
    BOOL kill(UINT_PTR id)
    {
        auto it = m_timers.find(id);
        if (it == m_timers.end())
            return FALSE;
        killTimer(it->second.qtId);
        m_timers.erase(it);
        // A tick may already be waiting in the queue when the timer is stopped. Removing it keeps
        // a WM_TIMER, with its callback pointer, from arriving after kill has returned TRUE.
        UiThread::Queue().RemoveIf([id](const MSG& m)
                                   { return !m.hwnd && m.message == WM_TIMER && m.wParam == id; });
        return TRUE;
    }

protected:
    // Turns a toolkit timer tick into a WM_TIMER message. The map is keyed by the Win32-style id,
    // so the toolkit's id has to be found by a linear search.
    void timerEvent(QTimerEvent* e) override
    {
        for (const auto& [id, timer] : m_timers)
        {
            if (timer.qtId != e->timerId())
                continue;
            // A plain copy of the id, because C++17 does not allow a lambda to capture a
            // structured binding.
            const UINT_PTR nID = id;
            // At most one WM_TIMER per id waits in the queue. If the receiver is busy for ten
            // intervals, it finds one message afterwards and not ten.
            if (!UiThread::Queue().Contains([nID](const MSG& m)
                                            { return !m.hwnd && m.message == WM_TIMER && m.wParam == nID; }))
                UiThread::Deliver(
                    MSG{nullptr, WM_TIMER, id, reinterpret_cast<LPARAM>(timer.proc), GetTickCount(), {0, 0}});
            // Leaves the loop straight after the delivery, since code run because of the message
            // may set or kill timers, and going on could use an iterator into a changed map.
            return;
        }
    }

private:
    struct Timer
    {
        // The id returned by startTimer, needed by killTimer; it is separate from the map key that
        // callers see.
        int qtId;
        TIMERPROC proc;
    };
    std::map<UINT_PTR, Timer> m_timers;
    // Counts up and is not reset, so an id freed by kill is not handed out again until the counter
    // wraps.
    UINT_PTR m_nextId = 0x7F00;
};

// Created on first use and not destroyed, so no destructor runs at program exit. Qt starts and
// stops an object's timers only from the thread the object lives in, so the first call has to come
// from the user-interface thread; SetTimer and KillTimer pass through TARVIK_ON_UI_THREAD first.
ThreadTimers& threadTimers()
{
    static auto* timers = new ThreadTimers;
    return *timers;
}

// Screen DCs (GetDC(NULL)): memory DCs for measuring, freed by ReleaseDC.
std::set<CDC*>& screenDCs()
{
    // The set owns its CDCs: GetDCEx adds them and ReleaseDC deletes them. A screen DC that is not
    // released stays allocated until the process ends.
    static auto* set = new std::set<CDC*>;
    return *set;
}

// The handle last passed to SetCursor, whether or not a window was under the pointer to show it;
// GetCursor returns this value.
HCURSOR g_cursor = nullptr;

// Shifts the child windows by (dx, dy) in the parent's client coordinates. With a scroll
// rectangle, only children that touch it move, and they move whole; with null, all live children
// move.
void moveChildren(WindowWidget* w, int dx, int dy, const QRect* scroll)
{
    // Walks a copy of the list, because moving a child can run code that creates, destroys or
    // reorders children. A handle that has died meanwhile is skipped by the lookup below.
    for (HWND h : std::vector<HWND>(w->children))
    {
        WindowWidget* c = WindowWidget::FromHandle(h);
        if (!c)
            continue;
        const QRect r = c->WindowRect();
        if (scroll && !scroll->intersects(r))
            continue;
        c->SetWindowRect(r.translated(dx, dy));
        c->SyncGeometry();
    }
}
} // namespace

// ---- Geometry ----------------------------------------------------------------------------------

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    if (!lpRect)
        return FALSE;
    TARVIK_ON_UI_THREAD(GetClientRect(hWnd, lpRect));
    if (isDesktop(hWnd))
    {
        const QRect s = screenRect();
        *lpRect = RECT{0, 0, s.width(), s.height()};
        return TRUE;
    }
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    const QSize size = w->ClientSize();
    *lpRect = RECT{0, 0, size.width(), size.height()};
    return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    if (!lpRect)
        return FALSE;
    TARVIK_ON_UI_THREAD(GetWindowRect(hWnd, lpRect));
    if (isDesktop(hWnd))
    {
        *lpRect = toRECT(screenRect());
        return TRUE;
    }
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    // An MDI child's window rectangle includes the caption and border of its sub-window.
    const QWidget* outer = w->outerFrame ? w->outerFrame.data() : static_cast<QWidget*>(w);
    // A child's own position is relative to its parent, so its corner is mapped to the screen. For
    // a top-level window, frameGeometry is already in screen coordinates and includes the
    // desktop's frame.
    const QRect r =
        w->IsChildWindow() ? QRect(outer->mapToGlobal(QPoint()), outer->size()) : w->frameGeometry();
    *lpRect = toRECT(r);
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint)
{
    // The null insert-after handle equals HWND_TOP, so SWP_NOZORDER is needed: without it each
    // move would also bring the window to the front.
    return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

namespace
{
// Keeps two orders in step: the toolkit's stacking and the parent's children list, whose front is
// the topmost child. ChildWindowFromPointEx relies on that list order for its hit test.
void applyZOrder(WindowWidget* w, HWND hWndInsertAfter)
{
    std::vector<HWND>* list = nullptr;
    if (WindowWidget* parent = w->ParentWindow())
        list = &parent->children;
    if (hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST)
    {
        if (!w->IsChildWindow())
        {
            const bool top = hWndInsertAfter == HWND_TOPMOST;
            // Visibility is read before setWindowFlag because Qt hides a widget when its window
            // flags change. Without the show() below, a visible window would vanish on becoming
            // topmost.
            const bool visible = w->isVisible();
            w->setWindowFlag(Qt::WindowStaysOnTopHint, top);
            w->exStyle = top ? (w->exStyle | WS_EX_TOPMOST) : (w->exStyle & ~WS_EX_TOPMOST);
            if (visible)
                w->show();
        }
        w->raise();
        return;
    }
    // HWND_TOP and HWND_BOTTOM are markers and not windows, so they are not looked up. Any other
    // handle that names no live window leaves this null and is treated below like HWND_BOTTOM.
    WindowWidget* after = hWndInsertAfter == HWND_TOP || hWndInsertAfter == HWND_BOTTOM
                              ? nullptr
                              : WindowWidget::FromHandle(hWndInsertAfter);
    // The window is taken out before it is put back, so it cannot be listed twice. Moving C after
    // A in {A, B, C} gives {A, B} here and {A, C, B} at the end.
    if (list)
        list->erase(std::remove(list->begin(), list->end(), w->hwnd), list->end());
    if (hWndInsertAfter == HWND_TOP)
    {
        w->raise();
        if (list)
            list->insert(list->begin(), w->hwnd);
    }
    else if (hWndInsertAfter == HWND_BOTTOM || !after)
    {
        w->lower();
        if (list)
            list->push_back(w->hwnd);
    }
    else
    {
        // "After" in z-order is below: stacked under that sibling, listed after it.
        w->stackUnder(after);
        if (list)
        {
            auto it = std::find(list->begin(), list->end(), hWndInsertAfter);
            // If the other window is not in this parent's list, the handle goes to the end, so the
            // child is not lost from the list.
            list->insert(it == list->end() ? list->end() : std::next(it), w->hwnd);
        }
    }
}
} // namespace

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags)
{
    TARVIK_ON_UI_THREAD(SetWindowPos(hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    const QRect current = w->WindowRect();
    // The message handler receives a pointer to this structure and may change position, size,
    // order or flags. From here on the code must read pos and not the original arguments, or those
    // changes would be ignored.
    WINDOWPOS pos = {hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags};
    if (!(uFlags & SWP_NOSENDCHANGING))
    {
        w->Send(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        // The handler may have destroyed the window, in which case w dangles. The handle is
        // checked before w is used again.
        if (!WindowWidget::IsHandle(hWnd))
            return FALSE;
    }
    const QPoint topLeft = (pos.flags & SWP_NOMOVE) ? current.topLeft() : QPoint(pos.x, pos.y);
    const QSize size = (pos.flags & SWP_NOSIZE) ? current.size() : QSize(pos.cx, pos.cy);
    // SetWindowRect is skipped when nothing changes. SWP_NOMOVE and SWP_NOSIZE each take their
    // half from the current rectangle, so with both flags set the comparison is equal.
    if (QRect(topLeft, size) != current)
        w->SetWindowRect(QRect(topLeft, size));
    if (!(pos.flags & SWP_NOZORDER))
        applyZOrder(w, pos.hwndInsertAfter);
    if (pos.flags & SWP_FRAMECHANGED)
    {
        // A changed frame style alters the room left for the client area, so the frame is marked
        // for repainting and the scroll bars are laid out again before the geometry is
        // synchronised.
        w->frameDirty = true;
        w->LayoutScrollBars();
        w->Show(w->rect());
    }
    w->SyncGeometry(pos.flags & SWP_FRAMECHANGED);
    // The handle is tested again before each ShowWindow because the steps above can run window
    // code that destroys the window. SWP_NOACTIVATE selects SW_SHOWNA, which shows the window
    // without activating it.
    if ((pos.flags & SWP_SHOWWINDOW) && WindowWidget::IsHandle(hWnd))
        ShowWindow(hWnd, (pos.flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if ((pos.flags & SWP_HIDEWINDOW) && WindowWidget::IsHandle(hWnd))
        ShowWindow(hWnd, SW_HIDE);
    return TRUE;
}

BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl)
{
    if (!lpwndpl)
        return FALSE;
    TARVIK_ON_UI_THREAD(GetWindowPlacement(hWnd, lpwndpl));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    lpwndpl->flags = 0;
    lpwndpl->ptMinPosition = POINT{-1, -1};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    if (w->IsChildWindow())
    {
        // An MDI child shows its state through its outer frame.
        const bool bMinimized = w->outerFrame && w->outerFrame->isMinimized();
        const bool bMaximized = w->outerFrame && w->outerFrame->isMaximized();
        // WS_VISIBLE is tested first, so a hidden child reports SW_HIDE even when its outer frame
        // is minimized or maximized.
        lpwndpl->showCmd = !(w->style & WS_VISIBLE) ? SW_HIDE
                           : bMinimized             ? SW_SHOWMINIMIZED
                           : bMaximized             ? SW_SHOWMAXIMIZED
                                                    : SW_SHOWNORMAL;
        lpwndpl->rcNormalPosition = toRECT(w->WindowRect());
        return TRUE;
    }
    lpwndpl->showCmd = w->isMaximized()   ? SW_SHOWMAXIMIZED
                       : w->isMinimized() ? SW_SHOWMINIMIZED
                                          : SW_SHOWNORMAL;
    // The restored rectangle with the desktop's frame around it.
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    // normalGeometry is the rectangle the window returns to, and is needed only while it is
    // maximized or minimized. Like geometry() it leaves out the frame.
    const QRect normal = (w->isMaximized() || w->isMinimized()) ? w->normalGeometry() : inner;
    // The differences between frame and inner are the frame's margins. With the frame's corner at
    // (100, 100) and the inner one at (108, 131), a normal corner of (200, 200) is reported as
    // (192, 169).
    lpwndpl->rcNormalPosition =
        toRECT(normal.adjusted(frame.left() - inner.left(), frame.top() - inner.top(),
                               frame.right() - inner.right(), frame.bottom() - inner.bottom()));
    return TRUE;
}

BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl)
{
    if (!lpwndpl)
        return FALSE;
    TARVIK_ON_UI_THREAD(SetWindowPlacement(hWnd, lpwndpl));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    // A maximized or minimized top-level window is restored first, so that the new rectangle is
    // applied to a window in its normal state.
    if (!w->IsChildWindow() && (w->isMaximized() || w->isMinimized()))
        w->showNormal();
    // False only when a hidden window is given SW_HIDE, where there is nothing to do. A visible
    // window given SW_HIDE still goes through ShowWindow, which hides it.
    const bool show = lpwndpl->showCmd != SW_HIDE || (w->style & WS_VISIBLE);
    // A hidden top-level window gets the desktop's frame only when it is shown: show it first, so
    // that the rectangle, which includes the frame, comes out as given (and as GetWindowPlacement
    // reports it later) instead of growing by the frame at every restore.
    const bool showFirst = show && !w->IsChildWindow() && !(w->style & WS_VISIBLE) &&
                           lpwndpl->showCmd != SW_SHOWMINIMIZED && lpwndpl->showCmd != SW_SHOWMAXIMIZED &&
                           lpwndpl->showCmd != SW_MINIMIZE && lpwndpl->showCmd != SW_SHOWMINNOACTIVE;
    if (showFirst)
        ShowWindow(hWnd, static_cast<int>(lpwndpl->showCmd));
    w->SetWindowRect(toQRect(lpwndpl->rcNormalPosition));
    w->SyncGeometry();
    // Covers the remaining cases, where the rectangle has to be in place before the state changes:
    // a window about to be maximized or minimized gets its normal rectangle first.
    if (show && !showFirst)
        ShowWindow(hWnd, static_cast<int>(lpwndpl->showCmd));
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint)
{
    if (!lpPoint)
        return FALSE;
    // The desktop's client origin is the screen origin, so the point is already right and stays
    // unchanged.
    if (isDesktop(hWnd))
        return TRUE;
    TARVIK_ON_UI_THREAD(ClientToScreen(hWnd, lpPoint));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    const QPoint p = w->ClientToScreen(QPoint(lpPoint->x, lpPoint->y));
    *lpPoint = POINT{p.x(), p.y()};
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint)
{
    if (!lpPoint)
        return FALSE;
    if (isDesktop(hWnd))
        return TRUE;
    TARVIK_ON_UI_THREAD(ScreenToClient(hWnd, lpPoint));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    const QPoint p = w->ScreenToClient(QPoint(lpPoint->x, lpPoint->y));
    *lpPoint = POINT{p.x(), p.y()};
    return TRUE;
}

int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints)
{
    TARVIK_ON_UI_THREAD(MapWindowPoints(hWndFrom, hWndTo, lpPoints, cPoints));
    // Each window's client origin is converted to screen coordinates, and a null handle leaves (0,
    // 0), meaning the screen. With origins (100, 50) and (30, 20) the offset is (70, 30), and the
    // point (5, 5) becomes (75, 35).
    POINT from = {0, 0};
    POINT to = {0, 0};
    if (hWndFrom && !ClientToScreen(hWndFrom, &from))
        return 0;
    if (hWndTo && !ClientToScreen(hWndTo, &to))
        return 0;
    const int dx = from.x - to.x;
    const int dy = from.y - to.y;
    for (UINT i = 0; lpPoints && i < cPoints; ++i)
    {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    // Packs the offset with dx in the low word and dy in the high word. Zero is returned on
    // failure too, so it does not by itself tell a failed call from two windows with the same
    // origin.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

HWND WindowFromPoint(POINT Point)
{
    TARVIK_ON_UI_THREAD(WindowFromPoint(Point));
    WindowWidget* w = WindowWidget::WindowOf(QApplication::widgetAt(QPoint(Point.x, Point.y)));
    // Disabled windows are passed over for the window they are in.
    while (w && (w->style & WS_DISABLED) && w->IsChildWindow())
        w = w->ParentWindow();
    // The climb above stops at a top-level window; if that one is disabled too, the result is null
    // and not a disabled handle.
    return w && !(w->style & WS_DISABLED) ? w->hwnd : nullptr;
}

// Point is in the parent's client coordinates, as are the children's rectangles. A point outside
// the client area gives null; one inside it that hits no accepted child gives the parent itself.
HWND ChildWindowFromPointEx(HWND hWndParent, POINT Point, UINT uFlags)
{
    TARVIK_ON_UI_THREAD(ChildWindowFromPointEx(hWndParent, Point, uFlags));
    WindowWidget* w = WindowWidget::FromHandle(hWndParent);
    if (!w || !QRect(QPoint(), w->ClientSize()).contains(QPoint(Point.x, Point.y)))
        return nullptr;
    // The list runs from top to bottom in z-order, so the first child that contains the point and
    // passes the filters is the uppermost one. Only direct children are examined.
    for (HWND h : w->children)
    {
        WindowWidget* c = WindowWidget::FromHandle(h);
        if (!c || !c->WindowRect().contains(QPoint(Point.x, Point.y)))
            continue;
        if ((uFlags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE))
            continue;
        if ((uFlags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED))
            continue;
        if ((uFlags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT))
            continue;
        return h;
    }
    return hWndParent;
}

HWND ChildWindowFromPoint(HWND hWndParent, POINT Point)
{
    return ChildWindowFromPointEx(hWndParent, Point, CWP_ALL);
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    if (!lpPoint)
        return FALSE;
    TARVIK_ON_UI_THREAD(GetCursorPos(lpPoint));
    const QPoint p = QCursor::pos();
    *lpPoint = POINT{p.x(), p.y()};
    return TRUE;
}

BOOL SetCursorPos(int X, int Y)
{
    TARVIK_ON_UI_THREAD(SetCursorPos(X, Y));
    QCursor::setPos(X, Y);
    return TRUE;
}

// ---- Painting ------------------------------------------------------------------------------------

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase)
{
    TARVIK_ON_UI_THREAD(InvalidateRect(hWnd, lpRect, bErase));
    if (!hWnd)
    {
        // A null handle means every top-level window. RDW_ALLCHILDREN is needed here because
        // redrawTree does not go below the first window without it.
        for (WindowWidget* top : WindowWidget::TopLevelWindows())
            RedrawWindow(top->hwnd, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ALLCHILDREN | (bErase ? RDW_ERASE : 0));
        return TRUE;
    }
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->Invalidate(lpRect ? QRegion(toQRect(*lpRect)) : QRegion(QRect(QPoint(), w->ClientSize())),
                  bErase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, LPCRECT lpRect)
{
    TARVIK_ON_UI_THREAD(ValidateRect(hWnd, lpRect));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->Validate(lpRect ? QRegion(toQRect(*lpRect)) : QRegion(QRect(QPoint(), w->ClientSize())));
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(UpdateWindow(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    // A window that is not visible keeps its invalid region for later, and the call still reports
    // success.
    if (w->isVisible())
        w->PaintPending();
    return TRUE;
}

namespace
{
void redrawTree(WindowWidget* w, const QRegion& region, UINT flags, bool top)
{
    // The handle is copied while w is known to be alive. Painting the children can run code that
    // destroys this window, and the test before PaintPending must not read the handle through w.
    const HWND self = w->hwnd;
    if (flags & RDW_INVALIDATE)
        w->Invalidate(region, (flags & RDW_ERASE) != 0);
    if (flags & RDW_VALIDATE)
        w->Validate(region);
    if ((flags & RDW_FRAME) && (flags & RDW_INVALIDATE))
    {
        w->frameDirty = true;
        w->Show(w->rect());
    }
    // The first window passes the redraw on only when RDW_ALLCHILDREN is set; deeper levels go on
    // unless RDW_NOCHILDREN is set. Children get their whole client area, not the part under the
    // caller's region, and with RDW_UPDATENOW they paint before their parent.
    if (top ? (flags & RDW_ALLCHILDREN) : !(flags & RDW_NOCHILDREN))
    {
        for (HWND h : std::vector<HWND>(w->children))
        {
            if (WindowWidget* c = WindowWidget::FromHandle(h))
                redrawTree(c, QRegion(QRect(QPoint(), c->ClientSize())), flags, false);
        }
    }
    if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) && WindowWidget::IsHandle(self) && w->isVisible())
        w->PaintPending();
}
} // namespace

BOOL RedrawWindow(HWND hWnd, LPCRECT lprcUpdate, HRGN hrgnUpdate, UINT flags)
{
    TARVIK_ON_UI_THREAD(RedrawWindow(hWnd, lprcUpdate, hrgnUpdate, flags));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    QRegion region = QRect(QPoint(), w->ClientSize());
    // The region wins when both a region and a rectangle are given; with neither, the whole client
    // area is used.
    if (hrgnUpdate)
        region = regionOf(hrgnUpdate);
    else if (lprcUpdate)
        region = QRegion(toQRect(*lprcUpdate));
    redrawTree(w, region, flags, true);
    return TRUE;
}

BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL)
{
    TARVIK_ON_UI_THREAD(GetUpdateRect(hWnd, lpRect, FALSE));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    const QRect box = w->invalid.boundingRect();
    if (lpRect)
        *lpRect = box.isEmpty() ? RECT{0, 0, 0, 0} : toRECT(box);
    return box.isEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL)
{
    TARVIK_ON_UI_THREAD(GetUpdateRgn(hWnd, hRgn, FALSE));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    auto data = tarvik::ui::gdi::findAs<RgnData>(hRgn, OBJ_REGION);
    if (!w || !data)
        return ERROR;
    // Copies the pending region into the caller's existing region object and leaves the window's
    // own region untouched, so asking does not validate anything.
    data->region = w->invalid;
    return RgnData::kindOf(data->region);
}

int ScrollWindowEx(HWND hWnd, int dx, int dy, LPCRECT prcScroll, LPCRECT prcClip, HRGN hrgnUpdate,
                   LPRECT prcUpdate, UINT flags)
{
    TARVIK_ON_UI_THREAD(ScrollWindowEx(hWnd, dx, dy, prcScroll, prcClip, hrgnUpdate, prcUpdate, flags));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return ERROR;
    const QRect client(QPoint(), w->ClientSize());
    const QRect scroll = prcScroll ? toQRect(*prcScroll) : client;
    const QRect clip = prcClip ? toQRect(*prcClip) : client;
    // The pixels are moved first and the uncovered area comes back as a region. That one result
    // serves the invalidation, the caller's region, the caller's rectangle and the return value.
    const QRegion exposed = w->ScrollPixels(dx, dy, scroll, clip);
    if (flags & SW_SCROLLCHILDREN)
        moveChildren(w, dx, dy, prcScroll ? &scroll : nullptr);
    if (flags & SW_INVALIDATE)
        w->Invalidate(exposed, (flags & SW_ERASE) != 0);
    if (hrgnUpdate)
    {
        if (auto data = tarvik::ui::gdi::findAs<RgnData>(hrgnUpdate, OBJ_REGION))
            data->region = exposed;
    }
    if (prcUpdate)
        *prcUpdate = exposed.isEmpty() ? RECT{0, 0, 0, 0} : toRECT(exposed.boundingRect());
    return RgnData::kindOf(exposed);
}

BOOL ScrollWindow(HWND hWnd, int XAmount, int YAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    // Child windows move along only when no scroll rectangle is given, that is, when the whole
    // client area scrolls.
    return ScrollWindowEx(hWnd, XAmount, YAmount, lpRect, lpClipRect, nullptr, nullptr,
                          SW_INVALIDATE | SW_ERASE | (lpRect ? 0 : SW_SCROLLCHILDREN)) != ERROR;
}

// ---- DCs -----------------------------------------------------------------------------------------

HDC GetDC(HWND hWnd)
{
    return GetDCEx(hWnd, nullptr, 0);
}

HDC GetWindowDC(HWND hWnd)
{
    return GetDCEx(hWnd, nullptr, DCX_WINDOW);
}

HDC GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags)
{
    TARVIK_ON_UI_THREAD(GetDCEx(hWnd, hrgnClip, flags));
    if (!hWnd || isDesktop(hWnd))
    {
        // The screen: a memory DC, enough for measuring text and making compatible objects.
        auto* dc = new CDC;
        dc->CreateCompatibleDC(nullptr);
        screenDCs().insert(dc);
        return dc->m_hDC;
    }
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return nullptr;
    QRegion clip;
    // The region counts only together with DCX_INTERSECTRGN; without that flag the clip stays
    // empty and hrgnClip has no effect.
    if (hrgnClip && (flags & DCX_INTERSECTRGN))
        clip = regionOf(hrgnClip);
    // The window's image is taken at the DC's first drawing call: a DC that only measures text
    // leaves the window as it was.
    return WindowDC::Open(w, (flags & DCX_WINDOW) != 0, clip, true);
}

int ReleaseDC(HWND hWnd, HDC hDC)
{
    TARVIK_ON_UI_THREAD(ReleaseDC(hWnd, hDC));
    // Window DCs are tried first, then the screen DCs. The lookup uses hDC alone, so hWnd does not
    // decide which DC is released.
    if (WindowDC::Close(hDC))
        return 1;
    for (CDC* dc : screenDCs())
    {
        if (dc->m_hDC == hDC)
        {
            // Erasing invalidates the loop's iterator, so the function must return from here and
            // not go on with the loop.
            screenDCs().erase(dc);
            delete dc;
            return 1;
        }
    }
    return 0;
}

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    if (!lpPaint)
        return nullptr;
    TARVIK_ON_UI_THREAD(BeginPaint(hWnd, lpPaint));
    *lpPaint = PAINTSTRUCT{};
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return nullptr;
    const QRegion region = w->invalid & QRect(QPoint(), w->ClientSize());
    // The invalid region is taken over and cleared before any painting starts. An InvalidateRect
    // made while painting, even from WM_ERASEBKGND below, then collects for the next paint.
    w->invalid = QRegion();
    w->paintValidated = true;
    const bool erase = w->eraseNeeded;
    w->eraseNeeded = false;
    // Nothing to paint: a clip outside the image, so that drawing touches nothing.
    const QRegion clip = region.isEmpty() ? QRegion(QRect(-2, -2, 1, 1)) : region;
    HDC hDC = WindowDC::Open(w, false, clip);
    if (!hDC)
        return nullptr;
    lpPaint->hdc = hDC;
    lpPaint->rcPaint = region.isEmpty() ? RECT{0, 0, 0, 0} : toRECT(region.boundingRect());
    // A zero answer to WM_ERASEBKGND means the background was not erased, so fErase becomes TRUE
    // and the caller has to do it. With an empty region the message is not sent.
    if (erase && !region.isEmpty())
        lpPaint->fErase = w->Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0) ? FALSE : TRUE;
    return hDC;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* lpPaint)
{
    if (!lpPaint)
        return FALSE;
    TARVIK_ON_UI_THREAD(EndPaint(nullptr, lpPaint));
    // Only hdc is read, so the caller must pass back the structure that BeginPaint filled in, with
    // that member unchanged.
    return WindowDC::Close(lpPaint->hdc);
}

HWND WindowFromDC(HDC hDC)
{
    TARVIK_ON_UI_THREAD(WindowFromDC(hDC));
    return WindowDC::WindowOf(hDC);
}

// ---- Caret ---------------------------------------------------------------------------------------

BOOL CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight)
{
    TARVIK_ON_UI_THREAD(CreateCaret(hWnd, hBitmap, nWidth, nHeight));
    // The caret functions in this section hold no state of their own; they forward to the Caret
    // class after TARVIK_ON_UI_THREAD.
    return tarvik::ui::Caret::Create(hWnd, hBitmap, nWidth, nHeight);
}

BOOL DestroyCaret()
{
    TARVIK_ON_UI_THREAD(DestroyCaret());
    return tarvik::ui::Caret::Destroy();
}

BOOL ShowCaret(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(ShowCaret(hWnd));
    return tarvik::ui::Caret::Show(hWnd);
}

BOOL HideCaret(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(HideCaret(hWnd));
    return tarvik::ui::Caret::Hide(hWnd);
}

BOOL SetCaretPos(int X, int Y)
{
    TARVIK_ON_UI_THREAD(SetCaretPos(X, Y));
    return tarvik::ui::Caret::SetPos(X, Y);
}

BOOL GetCaretPos(LPPOINT lpPoint)
{
    TARVIK_ON_UI_THREAD(GetCaretPos(lpPoint));
    return tarvik::ui::Caret::GetPos(lpPoint);
}

UINT GetCaretBlinkTime()
{
    TARVIK_ON_UI_THREAD(GetCaretBlinkTime());
    return tarvik::ui::Caret::GetBlinkTime();
}

BOOL SetCaretBlinkTime(UINT uMSeconds)
{
    TARVIK_ON_UI_THREAD(SetCaretBlinkTime(uMSeconds));
    return tarvik::ui::Caret::SetBlinkTime(uMSeconds);
}

// ---- Cursor --------------------------------------------------------------------------------------

HCURSOR SetCursor(HCURSOR hCursor)
{
    TARVIK_ON_UI_THREAD(SetCursor(hCursor));
    const HCURSOR old = g_cursor;
    g_cursor = hCursor;
    // The window that has captured the mouse gets the cursor even when the pointer is over another
    // one; without a capture it is the enabled window under the pointer.
    HWND target = WindowWidget::CaptureHandle();
    if (!target)
        target = WindowFromPoint(POINT{QCursor::pos().x(), QCursor::pos().y()});
    WindowWidget* w = WindowWidget::FromHandle(target);
    if (!w)
        return old;
    // Windows ask for their cursor on every mouse move; only a change reaches the toolkit.
    static HWND s_shownOn = nullptr;
    static HCURSOR s_shown = nullptr;
    if (s_shownOn == target && s_shown == hCursor)
        return old;
    s_shownOn = target;
    s_shown = hCursor;
    // A handle with no icon data, null included, shows a blank cursor, so SetCursor(nullptr) hides
    // the pointer over that window.
    if (std::shared_ptr<IconData> data = IconData::find(hCursor))
        w->setCursor(data->toCursor());
    else
        w->setCursor(Qt::BlankCursor);
    return old;
}

HCURSOR GetCursor()
{
    TARVIK_ON_UI_THREAD(GetCursor());
    return g_cursor;
}

// ---- Timers --------------------------------------------------------------------------------------

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    // A timer may be requested before there is a user-interface thread, seen here as a thread id
    // of 0. Ensure is called first so that the call below has a thread to go to.
    if (!UiThread::IsUiThread() && UiThread::ThreadId() == 0)
        UiThread::Ensure();
    TARVIK_ON_UI_THREAD(SetTimer(hWnd, nIDEvent, uElapse, lpTimerFunc));
    if (!hWnd)
        return threadTimers().set(nIDEvent, uElapse, lpTimerFunc);
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    return w ? w->SetTimer(nIDEvent, uElapse, lpTimerFunc) : 0;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    TARVIK_ON_UI_THREAD(KillTimer(hWnd, uIDEvent));
    if (!hWnd)
        return threadTimers().kill(uIDEvent);
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    return w ? w->KillTimer(uIDEvent) : FALSE;
}

// ---- Scroll bars ---------------------------------------------------------------------------------

int SetScrollInfo(HWND hWnd, int nBar, LPCSCROLLINFO lpsi, BOOL bRedraw)
{
    if (!lpsi)
        return 0;
    TARVIK_ON_UI_THREAD(SetScrollInfo(hWnd, nBar, lpsi, bRedraw));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    return w ? w->SetScrollInfo(nBar, *lpsi, bRedraw != FALSE) : 0;
}

BOOL GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi)
{
    if (!lpsi)
        return FALSE;
    TARVIK_ON_UI_THREAD(GetScrollInfo(hWnd, nBar, lpsi));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    return w && w->GetScrollInfo(nBar, *lpsi) ? TRUE : FALSE;
}

int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw)
{
    // The old position is fetched before the new one is set, because it is the return value. A
    // failed query counts as position 0.
    SCROLLINFO old = {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(hWnd, nBar, &old))
        old.nPos = 0;
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(hWnd, nBar, &si, bRedraw);
    return old.nPos;
}

int GetScrollPos(HWND hWnd, int nBar)
{
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hWnd, nBar, &si) ? si.nPos : 0;
}

BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    // SetScrollInfo returns an int that does not signal success, so the result depends on the
    // handle being valid. The mask is SIF_RANGE only, so the zeros for page and position are not
    // meant as new values.
    return WindowWidget::IsHandle(hWnd) ? (SetScrollInfo(hWnd, nBar, &si, bRedraw), TRUE) : FALSE;
}

BOOL GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos)
{
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
    const BOOL ok = GetScrollInfo(hWnd, nBar, &si);
    // Both outputs are optional, and on failure they are set to 0 and not left uninitialised.
    if (lpMinPos)
        *lpMinPos = ok ? si.nMin : 0;
    if (lpMaxPos)
        *lpMaxPos = ok ? si.nMax : 0;
    return ok;
}

BOOL ShowScrollBar(HWND hWnd, int wBar, BOOL bShow)
{
    TARVIK_ON_UI_THREAD(ShowScrollBar(hWnd, wBar, bShow));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->ShowScrollBar(wBar, bShow != FALSE);
    return TRUE;
}

BOOL EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows)
{
    TARVIK_ON_UI_THREAD(EnableScrollBar(hWnd, wSBflags, wArrows));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->EnableScrollBar(static_cast<int>(wSBflags), wArrows);
    return TRUE;
}

// ---- Dropped files -------------------------------------------------------------------------------

void DragAcceptFiles(HWND hWnd, BOOL fAccept)
{
    TARVIK_ON_UI_THREAD(DragAcceptFiles(hWnd, fAccept));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return;
    // The extended style bit is updated first, so that the window's style already holds the new
    // setting when UpdateAcceptDrops runs.
    w->exStyle = fAccept ? (w->exStyle | WS_EX_ACCEPTFILES) : (w->exStyle & ~WS_EX_ACCEPTFILES);
    w->UpdateAcceptDrops();
}

// DragQueryFile, DragQueryPoint and DragFinish read the dropped-files block: ShellDrop.cpp.
