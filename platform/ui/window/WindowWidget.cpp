// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: WindowWidget — handles, creation and destruction, geometry, focus, capture and
// activation of windows (see WindowWidget_p.h). Input is in WindowWidgetInput.cpp, painting in
// WindowWidgetPaint.cpp, scroll bars in WindowWidgetScroll.cpp.
#include "ui/window/WindowWidget_p.h"

#include "core/CWinThread.h"
#include "core/Diagnostics.h"
#include "ui/window/CMenu_p.h"
#include "ui/controls/ControlHost_p.h"
#include "ui/CWnd.h"
#include "ui/SystemMetrics.h"
#include "ui/WinMenu.h"
#include "ui/window/UiThread_p.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace tarvik::ui
{
namespace
{
// ---- Handle table ----
std::mutex g_handleLock;
std::unordered_map<HWND, WindowWidget*> g_handles;
// How many handles were forgotten so far; changed under g_handleLock only.
std::atomic<unsigned long long> g_forgottenHandles{0};
ULONG_PTR g_nextHandle = 0x40000; // handles are multiples of 4 from here, never reused
                                  // (the desktop has one of its own below)

std::vector<HWND> g_topLevels; // user-interface thread: windows without a parent, in creation order
HWND g_focus = nullptr;
HWND g_capture = nullptr;
int g_defaultPlacement = 0; // cascades CW_USEDEFAULT windows

HWND newHandle(WindowWidget* w)
{
    std::lock_guard<std::mutex> guard(g_handleLock);
    g_nextHandle += 4;
    HWND h = reinterpret_cast<HWND>(g_nextHandle);
    g_handles[h] = w;
    return h;
}

void forgetHandle(HWND h)
{
    std::lock_guard<std::mutex> guard(g_handleLock);
    if (g_handles.erase(h))
        g_forgottenHandles.fetch_add(1, std::memory_order_release);
}

// The last handles this thread found and their widgets, with the count of forgotten handles at
// the time. Handles are never reused, so an entry holds until any handle is forgotten: found
// again without the lock, a window is what the table held when the count was read (a handle
// forgotten by another thread meanwhile is as if forgotten just after the lookup).
struct FoundHandles
{
    static constexpr int kSize = 4;
    HWND handle[kSize] = {};
    WindowWidget* widget[kSize] = {};
    unsigned long long forgotten = 0;
    int next = 0;
};
// Read by every handle lookup (several a message): initial-exec, one load instead of a call.
[[gnu::tls_model("initial-exec")]] thread_local FoundHandles t_found;

void removeFrom(std::vector<HWND>& list, HWND h)
{
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
}

Qt::WindowFlags topLevelFlags(DWORD style, DWORD exStyle)
{
    Qt::WindowFlags flags = Qt::Window;
    if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION)
        flags = Qt::Tool | Qt::FramelessWindowHint;
    else if (exStyle & WS_EX_TOOLWINDOW)
        flags = Qt::Tool;
    else if (exStyle & WS_EX_DLGMODALFRAME || ((style & WS_DLGFRAME) && !(style & WS_THICKFRAME)))
        flags = Qt::Dialog;
    if (exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    if (flags & Qt::Window && !(flags & Qt::FramelessWindowHint))
    {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

// A widget rectangle for a position and size given as Windows ints: each kept within what a widget
// can have, so no value (CW_USEDEFAULT included) overflows the rectangle's right or bottom edge.
QRect boundedRect(long long x, long long y, long long cx, long long cy)
{
    const auto position = [](long long v)
    { return static_cast<int>(std::clamp<long long>(v, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)); };
    const auto extent = [](long long v)
    { return static_cast<int>(std::clamp<long long>(v, 0, QWIDGETSIZE_MAX)); };
    return QRect(position(x), position(y), extent(cx), extent(cy));
}

// The position and size a top-level window gets for CW_USEDEFAULT.
QRect defaultTopLevelRect(const CREATESTRUCT& cs)
{
    QRect screen(0, 0, 1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen = s->availableGeometry();
    const int step = 26 * (g_defaultPlacement++ % 8);
    int x = cs.x == CW_USEDEFAULT ? screen.x() + 40 + step : cs.x;
    int y = (cs.x == CW_USEDEFAULT || cs.y == CW_USEDEFAULT) ? screen.y() + 40 + step : cs.y;
    int cx = cs.cx == CW_USEDEFAULT ? screen.width() * 3 / 4 : cs.cx;
    int cy = (cs.cx == CW_USEDEFAULT || cs.cy == CW_USEDEFAULT) ? screen.height() * 3 / 4 : cs.cy;
    return boundedRect(x, y, cx, cy);
}

void sendParentNotify(WindowWidget* w, UINT event)
{
    if (!w->IsChildWindow() || (w->exStyle & WS_EX_NOPARENTNOTIFY))
        return;
    if (WindowWidget* parent = w->ParentWindow())
        parent->Send(WM_PARENTNOTIFY, MAKEWPARAM(event, w->id), reinterpret_cast<LPARAM>(w->hwnd));
}

// A new hidden widget for the window cs describes, placed, titled and entered in its sibling list.
WindowWidget* makeWidget(const CREATESTRUCT& cs, const WindowClassInfo* cls, WindowWidget* parent)
{
    const bool child = (cs.style & WS_CHILD) != 0;
    // A top-level window is a toolkit window; its owner becomes its toolkit parent, so it stays
    // above the owner and goes with it.
    const DWORD style = static_cast<DWORD>(cs.style);
    auto* w = new WindowWidget(cls, style, cs.dwExStyle, parent,
                               child ? Qt::WindowFlags() : topLevelFlags(style, cs.dwExStyle));
    if (child)
    {
        w->id = reinterpret_cast<UINT_PTR>(cs.hMenu);
        parent->children.push_back(w->hwnd);
        const QPoint origin = parent->ClientOrigin();
        w->setGeometry(boundedRect(static_cast<long long>(origin.x()) + cs.x,
                                   static_cast<long long>(origin.y()) + cs.y, cs.cx, cs.cy));
    }
    else
    {
        w->owner = parent ? parent->hwnd : nullptr;
        w->menu = cs.hMenu;
        g_topLevels.push_back(w->hwnd);
        const bool bDefault = cs.x == CW_USEDEFAULT || cs.cx == CW_USEDEFAULT || cs.y == CW_USEDEFAULT ||
                              cs.cy == CW_USEDEFAULT;
        w->setGeometry(bDefault ? defaultTopLevelRect(cs) : boundedRect(cs.x, cs.y, cs.cx, cs.cy));
    }
    w->text = cs.lpszName ? cs.lpszName : "";
    if (!child)
        w->setWindowTitle(
            QString::fromUtf8(w->text.GetString()).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    w->setEnabled(!(cs.style & WS_DISABLED));
    w->hide();
    return w;
}
} // namespace

// WM_DESTROY to w, then its children in turn (each with its own children), then WM_NCDESTROY
// to w: the order Windows keeps, so that children still exist in the parent's OnDestroy.
void WindowWidget::DestroyTree(WindowWidget* w)
{
    w->destroying = true;
    w->KillAllTimers();
    w->Send(WM_DESTROY);
    const std::vector<HWND> children = w->children;
    for (HWND child : children)
    {
        if (WindowWidget* c = WindowWidget::FromHandle(child))
            DestroyTree(c);
    }
    w->Send(WM_NCDESTROY);
    // The menu of a top-level window goes with it.
    if (!w->IsChildWindow() && w->menu)
        ::DestroyMenu(std::exchange(w->menu, nullptr));
    if (CWnd* pWnd = w->pWnd)
    {
        // The handler did not reach CWnd::OnNcDestroy: detach as it would have.
        w->pWnd = nullptr;
        pWnd->m_hWnd = nullptr;
        pWnd->d = nullptr;
        pWnd->PostNcDestroy();
    }
    forgetHandle(w->hwnd);
    if (WindowWidget* parent = w->ParentWindow())
        removeFrom(parent->children, w->hwnd);
    removeFrom(g_topLevels, w->hwnd);
}

WindowWidget::WindowWidget(const WindowClassInfo* cls, DWORD dwStyle, DWORD dwExStyle, QWidget* qtParent,
                           Qt::WindowFlags flags)
    : QWidget(qtParent, flags), wndClass(cls), wndProc(cls->wndProc), style(dwStyle), exStyle(dwExStyle)
{
    hwnd = newHandle(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops((dwExStyle & WS_EX_ACCEPTFILES) != 0);
    // A window made with WS_EX_TRANSPARENT lets what lies beneath show where it paints nothing,
    // as such a window does on Windows, which paints it after the windows under it.
    if (dwExStyle & WS_EX_TRANSPARENT)
    {
        m_seeThrough = true;
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // A window made with WS_HSCROLL/WS_VSCROLL shows its bars (range 0..100) from the start.
    hscroll.shown = (dwStyle & WS_HSCROLL) != 0;
    vscroll.shown = (dwStyle & WS_VSCROLL) != 0;
}

WindowWidget::~WindowWidget()
{
    // A control's state goes while the window is still whole (it looks at the window when it goes).
    delete std::exchange(control, nullptr);
    // Normally gone already (Destroy); a widget deleted by the toolkit (application end) goes here.
    forgetHandle(hwnd);
    if (pWnd)
    {
        pWnd->m_hWnd = nullptr;
        pWnd->d = nullptr;
    }
}

WindowWidget* WindowWidget::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    FoundHandles& found = t_found;
    if (found.forgotten == g_forgottenHandles.load(std::memory_order_acquire))
    {
        for (int i = 0; i < FoundHandles::kSize; ++i)
            if (found.handle[i] == hWnd)
                return found.widget[i];
    }
    std::lock_guard<std::mutex> guard(g_handleLock);
    auto it = g_handles.find(hWnd);
    if (it == g_handles.end())
        return nullptr;
    const unsigned long long forgotten = g_forgottenHandles.load(std::memory_order_relaxed);
    if (found.forgotten != forgotten)
    {
        found = FoundHandles();
        found.forgotten = forgotten;
    }
    found.handle[found.next] = hWnd;
    found.widget[found.next] = it->second;
    found.next = (found.next + 1) % FoundHandles::kSize;
    return it->second;
}

HWND WindowWidget::ChildWithId(int nID) const
{
    std::lock_guard<std::mutex> guard(g_handleLock);
    for (HWND h : children)
    {
        auto it = g_handles.find(h);
        if (it != g_handles.end() && static_cast<int>(it->second->id) == nID)
            return h;
    }
    return nullptr;
}

bool WindowWidget::IsHandle(HWND hWnd)
{
    return FromHandle(hWnd) != nullptr;
}

WindowWidget* WindowWidget::WindowOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
    {
        // Asked for every parent lookup (each notification to a parent): a window is told by its
        // type alone, without the cast's search through the toolkit's classes.
        auto* window = typeid(*w) == typeid(WindowWidget) ? static_cast<WindowWidget*>(w)
                                                          : dynamic_cast<WindowWidget*>(w);
        if (window)
            return window->destroying ? nullptr : window;
    }
    return nullptr;
}

std::vector<WindowWidget*> WindowWidget::TopLevelWindows()
{
    std::vector<WindowWidget*> result;
    for (HWND h : g_topLevels)
    {
        if (WindowWidget* w = FromHandle(h))
            result.push_back(w);
    }
    return result;
}

WindowWidget* WindowWidget::ParentWindow() const
{
    return IsChildWindow() ? WindowOf(parentWidget()) : nullptr;
}

LRESULT WindowWidget::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window of a CWnd goes to the object straight away: AfxWndProc would look this window
    // up again only to find the same object.
    if (wndProc == AfxWndProc && pWnd)
        return AfxCallWndProc(pWnd, hwnd, message, wParam, lParam);
    return wndProc ? wndProc(hwnd, message, wParam, lParam) : ::DefWindowProc(hwnd, message, wParam, lParam);
}

// ---- Creation and destruction ---------------------------------------------------------------------

HWND WindowWidget::Create(CREATESTRUCT& cs, CWnd* pWnd)
{
    const WindowClassInfo* cls = WindowClassRegistry::Find(cs.lpszClass ? cs.lpszClass : "AfxWnd");
    if (!cls)
    {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    WindowWidget* parent = FromHandle(cs.hwndParent);
    const bool child = (cs.style & WS_CHILD) != 0;
    // A top-level window is owned by the top-level window of the one it names, as on Windows.
    while (!child && parent && parent->IsChildWindow() && parent->ParentWindow())
        parent = parent->ParentWindow();
    if ((child && !parent) || (cs.hwndParent && !parent))
    {
        SetLastError(child ? ERROR_TLW_WITH_WSCHILD : ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    WindowWidget* w = makeWidget(cs, cls, parent);
    const HWND hWnd = w->hwnd;
    // A top-level window made with a menu has its menu bar before WM_CREATE, as on Windows.
    if (!child && cs.hMenu)
        RefreshWindowMenuBar(hWnd);
    if (pWnd && !pWnd->attachTo(hWnd, true))
    {
        Destroy(hWnd);
        return nullptr;
    }
    if (!child)
    {
        MINMAXINFO mmi = {};
        w->Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    }
    if (!w->Send(WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
        w->Send(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
    {
        // Creation refused: the window goes again (WM_DESTROY, WM_NCDESTROY), as on Windows.
        if (IsHandle(hWnd))
            Destroy(hWnd);
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (!IsHandle(hWnd))
        return nullptr;
    w->created = true;
    w->LayoutScrollBars();
    w->SyncGeometry();
    sendParentNotify(w, WM_CREATE);
    if (IsHandle(hWnd) && (w->style & WS_VISIBLE))
    {
        w->style &= ~WS_VISIBLE;
        ::ShowWindow(hWnd, (cs.style & WS_MAXIMIZE)   ? SW_SHOWMAXIMIZED
                           : (cs.style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                                                      : SW_SHOW);
    }
    return IsHandle(hWnd) ? hWnd : nullptr;
}

BOOL WindowWidget::Destroy(HWND hWnd)
{
    WindowWidget* w = FromHandle(hWnd);
    if (!w)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (w->destroying)
        return TRUE;
    w->destroying = true;
    // Owned windows go first, as on Windows.
    for (HWND h : std::vector<HWND>(g_topLevels))
    {
        WindowWidget* owned = FromHandle(h);
        if (owned && owned->owner == hWnd)
            Destroy(h);
    }
    if (g_capture && (g_capture == hWnd || ::IsChild(hWnd, g_capture)))
        SetCaptureHandle(nullptr);
    if (g_focus && (g_focus == hWnd || ::IsChild(hWnd, g_focus)))
        SetFocusHandle(nullptr);
    sendParentNotify(w, WM_DESTROY);
    w->hide();
    if (w->outerFrame)
    {
        w->outerFrame->hide();
        w->outerFrame->deleteLater();
    }
    DestroyTree(w);
    // The toolkit widget goes once the current event is over (this may be inside one of its
    // handlers); its children go with it.
    w->deleteLater();
    return TRUE;
}

// ---- Geometry ----------------------------------------------------------------------------------

QMargins WindowWidget::NonClientMargins() const
{
    int border = 0;
    if (IsChildWindow())
    {
        if (style & WS_THICKFRAME)
            border += 4;
        else if (style & WS_DLGFRAME)
            border += 3;
        else if (style & WS_BORDER)
            border += 1;
    }
    if (exStyle & WS_EX_CLIENTEDGE)
        border += 2;
    if (exStyle & WS_EX_STATICEDGE)
        border += 1;
    return QMargins(border, border + (IsChildWindow() ? 0 : nonClientTop), border, border);
}

QRect WindowWidget::ClientRectInWidget() const
{
    QRect r = rect().marginsRemoved(NonClientMargins());
    if (vscroll.shown)
        r.setRight(r.right() - GetSystemMetrics(SM_CXVSCROLL));
    if (hscroll.shown)
        r.setBottom(r.bottom() - GetSystemMetrics(SM_CYHSCROLL));
    if (r.width() < 0)
        r.setWidth(0);
    if (r.height() < 0)
        r.setHeight(0);
    return r;
}

void WindowWidget::SetMenuBarWidget(QWidget* bar)
{
    const QPoint before = ClientOrigin();
    m_menuBar = bar;
    nonClientTop = bar ? bar->sizeHint().height() : 0;
    if (bar)
    {
        bar->setParent(this);
        // The bar paints all of its strip; saying so lets a frame that its children fill keep
        // no image (see CoveredByChildren).
        bar->setAutoFillBackground(true);
        bar->setGeometry(0, 0, width(), nonClientTop);
        bar->show();
    }
    const QPoint delta = ClientOrigin() - before;
    if (!delta.isNull())
    {
        for (HWND h : children)
        {
            if (WindowWidget* c = FromHandle(h))
                c->move(c->pos() + delta);
        }
    }
    frameDirty = true;
    LayoutScrollBars();
    SyncGeometry(SWP_FRAMECHANGED);
}

QRect WindowWidget::WindowRect() const
{
    // The MDI area's sub-windows are placed in the client area of the MDI client.
    if (outerFrame)
        return outerFrame->geometry();
    if (IsChildWindow())
    {
        const WindowWidget* parent = ParentWindow();
        const QPoint origin = parent ? parent->ClientOrigin() : QPoint();
        return QRect(geometry().topLeft() - origin, size());
    }
    return frameGeometry();
}

void WindowWidget::SetWindowRect(const QRect& rect)
{
    if (outerFrame)
    {
        outerFrame->setGeometry(
            QRect(rect.topLeft(), QSize(std::max(rect.width(), 0), std::max(rect.height(), 0))));
        return;
    }
    if (IsChildWindow())
    {
        const WindowWidget* parent = ParentWindow();
        const QPoint origin = parent ? parent->ClientOrigin() : QPoint();
        setGeometry(
            QRect(rect.topLeft() + origin, QSize(std::max(rect.width(), 0), std::max(rect.height(), 0))));
        return;
    }
    // The rectangle includes the desktop's frame; the toolkit wants the inside.
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const int left = inner.left() - frame.left();
    const int top = inner.top() - frame.top();
    const int right = frame.right() - inner.right();
    const int bottom = frame.bottom() - inner.bottom();
    QSize size(std::max(rect.width() - left - right, 0), std::max(rect.height() - top - bottom, 0));
    MINMAXINFO mmi = {};
    Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    if (mmi.ptMinTrackSize.x > 0 || mmi.ptMinTrackSize.y > 0)
    {
        const QSize minimum(std::max<int>(mmi.ptMinTrackSize.x - left - right, 0),
                            std::max<int>(mmi.ptMinTrackSize.y - top - bottom, 0));
        setMinimumSize(minimum);
        size = size.expandedTo(minimum);
    }
    else
    {
        // No minimum tracking size (any more): a limit set earlier no longer holds.
        setMinimumSize(0, 0);
    }
    if (mmi.ptMaxTrackSize.x > 0 && mmi.ptMaxTrackSize.y > 0)
    {
        const QSize maximum(mmi.ptMaxTrackSize.x - left - right, mmi.ptMaxTrackSize.y - top - bottom);
        setMaximumSize(maximum);
        size = size.boundedTo(maximum);
    }
    setGeometry(QRect(QPoint(rect.left() + left, rect.top() + top), size));
}

void WindowWidget::SyncGeometry(UINT extraFlags)
{
    if (!created || destroying)
        return;
    // What the window hears of is its client area: where it is and how big.
    const QRect windowRect = WindowRect();
    const QPoint clientPos =
        IsChildWindow() ? windowRect.topLeft() + ClientOrigin() : mapToGlobal(ClientOrigin());
    const QSize clientSize = ClientSize();
    UINT flags = extraFlags | SWP_NOZORDER | SWP_NOACTIVATE;
    if (m_geometryKnown && clientPos == m_lastClientPos)
        flags |= SWP_NOMOVE;
    if (m_geometryKnown && clientSize == m_lastClientSize)
        flags |= SWP_NOSIZE;
    if ((flags & SWP_NOMOVE) && (flags & SWP_NOSIZE) && !(extraFlags & SWP_FRAMECHANGED))
        return;
    if (!(flags & SWP_NOSIZE))
    {
        Invalidate(QRegion(QRect(QPoint(), clientSize)), true);
        frameDirty = true;
    }
    m_geometryKnown = true;
    m_lastClientPos = clientPos;
    m_lastClientSize = clientSize;
    WINDOWPOS pos = {hwnd, nullptr, windowRect.x(), windowRect.y(), windowRect.width(), windowRect.height(),
                     flags};
    Send(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

QPoint WindowWidget::ScreenToClient(const QPoint& screen) const
{
    return mapFromGlobal(screen) - ClientOrigin();
}

QPoint WindowWidget::ClientToScreen(const QPoint& client) const
{
    return mapToGlobal(client + ClientOrigin());
}

void WindowWidget::resizeEvent(QResizeEvent*)
{
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), nonClientTop);
    LayoutScrollBars();
    SyncGeometry();
    queueCoverCheck();
    queueParentCoverCheck();
}

void WindowWidget::moveEvent(QMoveEvent*)
{
    SyncGeometry();
    queueParentCoverCheck();
}

void WindowWidget::closeEvent(QCloseEvent* e)
{
    // The window decides (WM_CLOSE through SC_CLOSE); the toolkit never closes it by itself.
    e->ignore();
    if (!destroying)
        Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void WindowWidget::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !IsChildWindow() && !destroying && created)
    {
        const bool active = isActiveWindow();
        WindowWidget* other = active ? nullptr : WindowOf(QApplication::activeWindow());
        const HWND hOther = other ? other->hwnd : nullptr;
        Send(WM_NCACTIVATE, active ? TRUE : FALSE, 0);
        if (IsHandle(hwnd))
            Send(WM_ACTIVATE, MAKEWPARAM(active ? WA_ACTIVE : WA_INACTIVE, isMinimized() ? 1 : 0),
                 reinterpret_cast<LPARAM>(hOther));
    }
    else if (e->type() == QEvent::WindowStateChange && !destroying)
        SyncGeometry(SWP_FRAMECHANGED);
    QWidget::changeEvent(e);
}

// ---- Focus and capture -----------------------------------------------------------------------------

void WindowWidget::InstallApplicationHooks()
{
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget*, QWidget* now)
                     {
                         WindowWidget* w = WindowOf(now);
                         const HWND h = w ? w->hwnd : nullptr;
                         if (h != g_focus)
                             SetFocusHandle(h);
                     });
}

HWND WindowWidget::FocusHandle()
{
    if (g_focus && !IsHandle(g_focus))
        g_focus = nullptr;
    return g_focus;
}

HWND WindowWidget::SetFocusHandle(HWND hWnd)
{
    const HWND old = FocusHandle();
    if (old == hWnd)
        return old;
    g_focus = hWnd;
    if (WindowWidget* o = FromHandle(old))
        o->Send(WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    // The old window's handler may have moved the focus on; only the latest move counts.
    if (g_focus != hWnd)
        return old;
    if (WindowWidget* n = FromHandle(hWnd))
    {
        QWidget* top = n->window();
        if (top && !top->isActiveWindow() && top->isVisible())
            top->activateWindow();
        n->setFocus(Qt::OtherFocusReason);
        n->Send(WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
    return old;
}

HWND WindowWidget::CaptureHandle()
{
    if (g_capture && !IsHandle(g_capture))
        g_capture = nullptr;
    return g_capture;
}

HWND WindowWidget::SetCaptureHandle(HWND hWnd)
{
    const HWND old = CaptureHandle();
    if (old == hWnd)
        return old;
    g_capture = hWnd;
    if (WindowWidget* o = FromHandle(old))
        o->Send(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return old;
}
} // namespace tarvik::ui
