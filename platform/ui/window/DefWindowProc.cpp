// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: DefWindowProc, what a window does with the messages its procedure leaves: text and
// font, painting and erasing with the class brush, the frame, hit testing and cursors, moving
// WM_CONTEXTMENU, WM_MOUSEWHEEL and WM_SETCURSOR up to the parent, the system commands (a press on
// a sizing border or grip hands the sizing to the window system), and WM_SIZE/WM_MOVE from
// WM_WINDOWPOSCHANGED.
#include "ui/WindowFunctions.h"
#include "core/Utf8.h"

#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CResourceManager.h"
#include "ui/resource/IconData_p.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"
#include "ui/window/WindowSystemHooks_p.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <functional>

using tarvik::ui::WindowWidget;

namespace tarvik::ui
{
namespace
{
KeyMenuHandler g_keyMenuHandler = nullptr;
HWND g_contextHelpOwner = nullptr;
} // namespace

void ArmContextHelp(HWND hWndTop)
{
    g_contextHelpOwner = hWndTop;
}

HWND ContextHelpOwner()
{
    if (g_contextHelpOwner && !::IsWindow(g_contextHelpOwner))
        g_contextHelpOwner = nullptr;
    return g_contextHelpOwner;
}

void DisarmContextHelp()
{
    g_contextHelpOwner = nullptr;
}

KeyMenuHandler SetKeyMenuHandler(KeyMenuHandler handler)
{
    KeyMenuHandler old = g_keyMenuHandler;
    g_keyMenuHandler = handler;
    return old;
}

KeyMenuHandler GetKeyMenuHandler()
{
    return g_keyMenuHandler;
}

void BroadcastSysColorChange()
{
    if (UiThread::ThreadId() != 0)
        ::SendMessage(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0);
}
} // namespace tarvik::ui

namespace
{
// Stands in for the window system's sizing in tests (AfxSetSystemResizeHook).
std::function<void(HWND, UINT)> g_systemResizeHook;

// The brush a class names: a brush handle, or a system colour index plus one.
HBRUSH classBrush(const WindowWidget* w)
{
    HBRUSH brush = w->wndClass->background;
    const ULONG_PTR value = reinterpret_cast<ULONG_PTR>(brush);
    if (value != 0 && value <= 31)
        return GetSysColorBrush(static_cast<int>(value) - 1);
    return brush;
}

LRESULT eraseBackground(WindowWidget* w, HDC hDC)
{
    HBRUSH brush = classBrush(w);
    CDC* dc = CDC::FromHandle(hDC);
    if (!brush || !dc)
        return FALSE;
    RECT client = {0, 0, w->ClientSize().width(), w->ClientSize().height()};
    dc->FillRect(&client, CBrush::FromHandle(brush));
    return TRUE;
}

LRESULT hitTest(WindowWidget* w, LPARAM lParam)
{
    const QPoint pos = w->mapFromGlobal(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    if (!w->rect().contains(pos))
        return HTNOWHERE;
    const QRect client = w->ClientRectInWidget();
    if (client.contains(pos))
        return HTCLIENT;
    if (!w->IsChildWindow() && pos.y() < w->nonClientTop)
        return HTMENU;
    const bool right = pos.x() > client.right();
    const bool below = pos.y() > client.bottom();
    const QRect inner = w->rect().marginsRemoved(w->NonClientMargins());
    if (inner.contains(pos))
    {
        if (right && below)
            return HTSIZE;
        return right ? HTVSCROLL : HTHSCROLL;
    }
    if (w->IsChildWindow() && (w->style & WS_THICKFRAME))
    {
        const bool left = pos.x() < inner.left();
        const bool top = pos.y() < inner.top();
        const bool r = pos.x() > inner.right();
        const bool b = pos.y() > inner.bottom();
        if (top)
            return left ? HTTOPLEFT : r ? HTTOPRIGHT : HTTOP;
        if (b)
            return left ? HTBOTTOMLEFT : r ? HTBOTTOMRIGHT : HTBOTTOM;
        return left ? HTLEFT : HTRIGHT;
    }
    return HTBORDER;
}

LRESULT setCursor(WindowWidget* w, WPARAM wParam, LPARAM lParam)
{
    // The parent has the first say, as on Windows.
    if (WindowWidget* parent = w->ParentWindow())
    {
        if (parent->Send(WM_SETCURSOR, wParam, lParam))
            return TRUE;
    }
    const short hit = static_cast<short>(LOWORD(lParam));
    LPCTSTR shape = IDC_ARROW;
    switch (hit)
    {
    case HTCLIENT:
        if (HCURSOR cursor = w->wndClass->cursor)
        {
            SetCursor(cursor);
            return TRUE;
        }
        break;
    case HTLEFT:
    case HTRIGHT:
        shape = IDC_SIZEWE;
        break;
    case HTTOP:
    case HTBOTTOM:
        shape = IDC_SIZENS;
        break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        shape = IDC_SIZENWSE;
        break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        shape = IDC_SIZENESW;
        break;
    default:
        break;
    }
    SetCursor(AfxLoadStandardCursor(shape));
    return FALSE;
}

LRESULT getText(WindowWidget* w, WPARAM wParam, LPARAM lParam)
{
    auto* buffer = reinterpret_cast<LPTSTR>(lParam);
    const int cb = static_cast<int>(std::min<WPARAM>(wParam, INT_MAX));
    return AfxUtf8CopyOut(w->text, w->text.GetLength(), buffer, cb);
}

LRESULT setText(WindowWidget* w, LPARAM lParam)
{
    w->text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
    if (!w->IsChildWindow())
    {
        // The toolkit reads "[*]" as its modified mark; doubled it stands for itself.
        w->setWindowTitle(
            QString::fromUtf8(w->text.GetString()).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    }
    return TRUE;
}

LRESULT setIcon(WindowWidget* w, WPARAM wParam, LPARAM lParam)
{
    HICON& slot = wParam ? w->iconBig : w->iconSmall;
    const HICON old = slot;
    slot = reinterpret_cast<HICON>(lParam);
    if (!w->IsChildWindow())
    {
        const HICON shown = w->iconBig ? w->iconBig : w->iconSmall;
        std::shared_ptr<IconData> data = IconData::find(shown);
        w->setWindowIcon(data && !data->image.isNull() ? QIcon(QPixmap::fromImage(data->image)) : QIcon());
    }
    return reinterpret_cast<LRESULT>(old);
}

// Alt+letter (ch) opens the menu of the window's bar whose mnemonic it is; F10 (ch 0) the first.
void openMenuBar(WindowWidget* w, UINT ch)
{
    auto* bar = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar || !bar->isVisible())
        return;
    const QString key =
        ch ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1).toLower() : QString();
    for (QAction* action : bar->actions())
    {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        if (ch == 0)
        {
            bar->setActiveAction(action);
            return;
        }
        const QString text = action->text();
        for (int i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
             i = text.indexOf(QLatin1Char('&'), i + 2))
        {
            if (text[i + 1] == QLatin1Char('&'))
                continue; // "&&" stands for itself
            if (QString(text[i + 1]).toLower() == key)
            {
                bar->setActiveAction(action);
                return;
            }
            break;
        }
    }
}

// SC_SIZE with the edge nEdge (WMSZ_): the window system sizes the top-level window while the
// button is held. A child window, a maximized one or a request without an edge (the keyboard's
// Size) is left as it is.
void startSystemResize(WindowWidget* w, UINT nEdge)
{
    if (w->IsChildWindow() || nEdge < WMSZ_LEFT || nEdge > WMSZ_BOTTOMRIGHT || IsZoomed(w->hwnd))
        return;
    if (g_systemResizeHook)
    {
        g_systemResizeHook(w->hwnd, nEdge);
        return;
    }
    static const Qt::Edges edges[] = {
        Qt::LeftEdge,
        Qt::RightEdge,
        Qt::TopEdge,
        Qt::TopEdge | Qt::LeftEdge,
        Qt::TopEdge | Qt::RightEdge,
        Qt::BottomEdge,
        Qt::BottomEdge | Qt::LeftEdge,
        Qt::BottomEdge | Qt::RightEdge,
    };
    if (QWindow* window = w->window()->windowHandle())
        window->startSystemResize(edges[nEdge - WMSZ_LEFT]);
}

LRESULT sysCommand(WindowWidget* w, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = w->hwnd;
    switch (wParam & 0xFFF0)
    {
    case SC_SIZE:
        startSystemResize(w, static_cast<UINT>(wParam & 0x000F));
        break;
    case SC_CLOSE:
        if (!(w->wndClass->style & CS_NOCLOSE))
            w->Send(WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        ShowWindow(hWnd, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(hWnd, SW_MAXIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(hWnd, SW_RESTORE);
        break;
    case SC_CONTEXTHELP:
        tarvik::ui::ArmContextHelp(hWnd);
        break;
    case SC_KEYMENU:
        if (tarvik::ui::KeyMenuHandler handler = tarvik::ui::GetKeyMenuHandler())
            handler(hWnd, static_cast<UINT>(lParam));
        else if (!w->IsChildWindow())
            openMenuBar(w, static_cast<UINT>(lParam));
        break;
    default:
        break;
    }
    return 0;
}

LRESULT windowPosChanged(WindowWidget* w, LPARAM lParam)
{
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    if (!pos)
        return 0;
    const HWND hWnd = w->hwnd;
    if (!(pos->flags & SWP_NOSIZE))
    {
        const QSize size = w->ClientSize();
        const WPARAM type = w->IsChildWindow() ? SIZE_RESTORED
                            : w->isMinimized() ? SIZE_MINIMIZED
                            : w->isMaximized() ? SIZE_MAXIMIZED
                                               : SIZE_RESTORED;
        w->Send(WM_SIZE, type, MAKELPARAM(size.width(), size.height()));
    }
    if (!(pos->flags & SWP_NOMOVE) && WindowWidget::IsHandle(hWnd))
    {
        // WM_MOVE gives the client area's origin: in the parent's client area, or on the screen.
        const QPoint origin = w->IsChildWindow() ? w->WindowRect().topLeft() + w->ClientOrigin()
                                                 : w->mapToGlobal(w->ClientOrigin());
        w->Send(WM_MOVE, 0, MAKELPARAM(origin.x(), origin.y()));
    }
    return 0;
}

HWND topLevelOf(WindowWidget* w)
{
    return GetAncestor(w->hwnd, GA_ROOT);
}

// Messages a child window passes to its parent when it does not handle them.
LRESULT toParent(WindowWidget* w, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowWidget* parent = w->ParentWindow();
    return parent ? parent->Send(message, wParam, lParam) : 0;
}

LRESULT keyMessage(WindowWidget* w, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LPARAM keyboardMenu = MAKELPARAM(-1, -1);
    if (message == WM_KEYUP && wParam == VK_APPS)
        return w->Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w->hwnd), keyboardMenu);
    if (message == WM_SYSKEYDOWN && wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0)
        return w->Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w->hwnd), keyboardMenu);
    if (message == WM_SYSKEYDOWN && wParam == VK_F4 && (lParam & (1 << 29)))
        return SendMessage(topLevelOf(w), WM_SYSCOMMAND, SC_CLOSE, 0);
    if (message == WM_SYSKEYUP && wParam == VK_F10)
        return SendMessage(topLevelOf(w), WM_SYSCOMMAND, SC_KEYMENU, 0);
    if (message == WM_SYSCHAR && wParam != ' ')
        return SendMessage(topLevelOf(w), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
    return 0;
}
} // namespace

LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    TARVIK_ON_UI_THREAD(DefWindowProc(hWnd, Msg, wParam, lParam));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return 0;
    switch (Msg)
    {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SETTEXT:
        return setText(w, lParam);
    case WM_GETTEXT:
        return getText(w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return w->text.GetLength();
    case WM_SETFONT:
        w->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            w->Invalidate(QRegion(QRect(QPoint(), w->ClientSize())), true);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(w->font);
    case WM_SETICON:
        return setIcon(w, wParam, lParam);
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam ? w->iconBig : w->iconSmall);
    case WM_SETREDRAW:
        w->redraw = wParam != 0;
        if (w->redraw)
            w->Show(w->rect());
        return 0;
    case WM_PAINT:
    {
        PAINTSTRUCT ps;
        if (BeginPaint(hWnd, &ps))
            EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_NCPAINT:
        w->DrawFrame();
        return 0;
    case WM_ERASEBKGND:
        return eraseBackground(w, reinterpret_cast<HDC>(wParam));
    case WM_NCHITTEST:
        return hitTest(w, lParam);
    case WM_NCLBUTTONDOWN:
        // A press on a sizing border or grip sizes the window from that edge.
        if (wParam >= HTSIZEFIRST && wParam <= HTSIZELAST)
            return w->Send(WM_SYSCOMMAND, SC_SIZE + (wParam - HTSIZEFIRST + WMSZ_LEFT), lParam);
        return 0;
    case WM_SETCURSOR:
        return setCursor(w, wParam, lParam);
    case WM_MOUSEACTIVATE:
        if (LRESULT result = toParent(w, Msg, wParam, lParam))
            return result;
        return MA_ACTIVATE;
    case WM_RBUTTONUP:
    {
        // The right button's release asks for the context menu, at the screen point.
        const QPoint screen = w->ClientToScreen(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return w->Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(screen.x(), screen.y()));
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_HELP:
        return toParent(w, Msg, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return keyMessage(w, Msg, wParam, lParam);
    case WM_SYSCOMMAND:
        return sysCommand(w, wParam, lParam);
    case WM_WINDOWPOSCHANGED:
        return windowPosChanged(w, lParam);
    case WM_ACTIVATE:
        // An activated window takes the focus unless one of its children has it.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
        {
            const HWND focus = GetFocus();
            if (!focus || (focus != hWnd && !IsChild(hWnd, focus)))
                SetFocus(hWnd);
        }
        return 0;
    case WM_NCACTIVATE:
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_CANCELMODE:
        if (GetCapture() == hWnd)
            ReleaseCapture();
        return 0;
    case WM_DROPFILES:
        // Nobody took the files: free what the drop made.
        DragFinish(reinterpret_cast<HDROP>(wParam));
        return 0;
    default:
        return 0;
    }
}

void AfxSetSystemResizeHook(std::function<void(HWND hWnd, UINT nEdge)> hook)
{
    g_systemResizeHook = std::move(hook);
}
