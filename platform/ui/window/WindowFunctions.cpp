// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the handle-based window functions — messages and the message queue, classes,
// creation, window state and relations (see WindowFunctions.h). Geometry, painting, timers,
// scroll bars and the rest are in WindowFunctionsGeometry.cpp.
#include "ui/WindowFunctions.h"

#include "core/CThreadMessageQueue.h"
#include "core/WinTime.h"
#include "ui/CRgn.h"
#include "ui/gdi/CRgn_p.h"
#include "ui/window/KeyMap_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowClassRegistry_p.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <unistd.h>

using tarvik::ui::CallOnUiThread;
using tarvik::ui::UiThread;
using tarvik::ui::WindowWidget;

namespace
{
thread_local MSG t_lastTaken = {}; // the last message taken from this thread's queue

// The messages GetMessage/PeekMessage take for an hWnd filter.
CThreadMessageQueue::Filter windowFilter(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (hWnd == reinterpret_cast<HWND>(-1))
        return [](const MSG& m) { return m.hwnd == nullptr; };
    return [hWnd](const MSG& m) { return m.hwnd == hWnd || (m.hwnd && ::IsChild(hWnd, m.hwnd)); };
}

bool badWindowFilter(HWND hWnd)
{
    return hWnd && hWnd != reinterpret_cast<HWND>(-1) && !IsWindow(hWnd);
}

// The character an unshifted key types (for key-downs the keyboard did not make).
char32_t derivedChar(const MSG& msg)
{
    const UINT vk = static_cast<UINT>(msg.wParam);
    const UINT c = tarvik::ui::KeyMap::UnshiftedChar(vk);
    if (vk >= 'A' && vk <= 'Z')
    {
        if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0)
            return vk - 'A' + 1;
        const bool upper = (GetKeyState(VK_SHIFT) < 0) != ((GetKeyState(VK_CAPITAL) & 1) != 0);
        return upper ? vk : vk - 'A' + 'a';
    }
    return c;
}

// The sibling list a window is in: its parent's children, or the top-level windows.
std::vector<HWND> siblingsOf(WindowWidget* w)
{
    if (WindowWidget* parent = w->ParentWindow())
        return parent->children;
    std::vector<HWND> result;
    for (WindowWidget* top : WindowWidget::TopLevelWindows())
        result.push_back(top->hwnd);
    return result;
}

BOOL enumChildren(HWND hWnd, WNDENUMPROC proc, LPARAM lParam)
{
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return TRUE;
    const std::vector<HWND> children = w->children;
    for (HWND child : children)
    {
        if (!IsWindow(child))
            continue;
        if (!proc(child, lParam) || !enumChildren(child, proc, lParam))
            return FALSE;
    }
    return TRUE;
}
} // namespace

// ---- Messages ----------------------------------------------------------------------------------

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hWnd == HWND_BROADCAST)
    {
        TARVIK_ON_UI_THREAD(SendMessage(hWnd, message, wParam, lParam));
        for (WindowWidget* top : WindowWidget::TopLevelWindows())
            top->Send(message, wParam, lParam);
        return 0;
    }
    if (!UiThread::IsUiThread())
    {
        if (!WindowWidget::IsHandle(hWnd))
            return 0;
        return CallOnUiThread([&] { return SendMessage(hWnd, message, wParam, lParam); });
    }
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    return w ? w->Send(message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg = {hWnd, message, wParam, lParam, GetTickCount(), {0, 0}};
    if (!hWnd)
    {
        CThreadMessageQueue::ForCurrentThread()->Post(msg);
        return TRUE;
    }
    if (hWnd == HWND_BROADCAST)
    {
        TARVIK_ON_UI_THREAD(PostMessage(hWnd, message, wParam, lParam));
        for (WindowWidget* top : WindowWidget::TopLevelWindows())
            PostMessage(top->hwnd, message, wParam, lParam);
        return TRUE;
    }
    std::shared_ptr<CThreadMessageQueue> queue = CThreadMessageQueue::Find(UiThread::ThreadId());
    if (!WindowWidget::IsHandle(hWnd) || !queue)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    queue->Post(msg);
    return TRUE;
}

BOOL PostThreadMessage(DWORD idThread, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<CThreadMessageQueue> queue = CThreadMessageQueue::Find(idThread);
    if (!queue)
    {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    queue->Post(MSG{nullptr, message, wParam, lParam, GetTickCount(), {0, 0}});
    return TRUE;
}

void PostQuitMessage(int nExitCode)
{
    CThreadMessageQueue::ForCurrentThread()->PostQuit(nExitCode);
}

BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    if (!lpMsg || badWindowFilter(hWnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return -1;
    }
    const CThreadMessageQueue::Filter filter = windowFilter(hWnd);
    if (UiThread::IsUiThread())
    {
        while (!UiThread::Queue().Peek(lpMsg, wMsgFilterMin, wMsgFilterMax, filter, TRUE))
            UiThread::ProcessEvents(true);
    }
    else
    {
        std::shared_ptr<CThreadMessageQueue> queue = CThreadMessageQueue::ForCurrentThread();
        while (!queue->Peek(lpMsg, wMsgFilterMin, wMsgFilterMax, filter, TRUE))
            queue->Wait(INFINITE);
    }
    t_lastTaken = *lpMsg;
    return lpMsg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    if (!lpMsg || badWindowFilter(hWnd))
        return FALSE;
    const CThreadMessageQueue::Filter filter = windowFilter(hWnd);
    const BOOL bRemove = (wRemoveMsg & PM_REMOVE) ? TRUE : FALSE;
    BOOL found;
    if (UiThread::IsUiThread())
    {
        UiThread::ProcessEvents(false);
        found = UiThread::Queue().Peek(lpMsg, wMsgFilterMin, wMsgFilterMax, filter, bRemove);
    }
    else
        found = CThreadMessageQueue::ForCurrentThread()->Peek(lpMsg, wMsgFilterMin, wMsgFilterMax, filter,
                                                              bRemove);
    if (found && bRemove)
        t_lastTaken = *lpMsg;
    return found;
}

BOOL WaitMessage()
{
    if (UiThread::IsUiThread())
    {
        MSG msg;
        while (!UiThread::Queue().Peek(&msg, 0, 0, nullptr, FALSE))
            UiThread::ProcessEvents(true);
        return TRUE;
    }
    return CThreadMessageQueue::ForCurrentThread()->Wait(INFINITE);
}

BOOL TranslateMessage(const MSG* lpMsg)
{
    if (!lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    std::u32string chars;
    if (!tarvik::ui::KeyMap::TakeChars(*lpMsg, chars))
    {
        if (char32_t c = derivedChar(*lpMsg))
            chars.push_back(c);
    }
    if (chars.empty())
        return FALSE;
    std::vector<MSG> messages;
    const UINT charMessage = lpMsg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    for (char32_t c : chars)
        messages.push_back(MSG{lpMsg->hwnd, charMessage, c, lpMsg->lParam, lpMsg->time, lpMsg->pt});
    CThreadMessageQueue& queue =
        UiThread::IsUiThread() ? UiThread::Queue() : *CThreadMessageQueue::ForCurrentThread();
    queue.PostNext(messages.data(), static_cast<int>(messages.size()));
    return TRUE;
}

LRESULT DispatchMessage(const MSG* lpMsg)
{
    if (!lpMsg)
        return 0;
    t_lastTaken = *lpMsg;
    if (lpMsg->message == WM_TIMER && lpMsg->lParam != 0)
    {
        // A timer with its own procedure calls it instead of the window procedure.
        auto proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
        if (!lpMsg->hwnd || IsWindow(lpMsg->hwnd))
            proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
        return 0;
    }
    if (!lpMsg->hwnd)
        return 0;
    return SendMessage(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

LONG GetMessageTime()
{
    return static_cast<LONG>(t_lastTaken.time);
}

DWORD GetMessagePos()
{
    return static_cast<DWORD>(MAKELONG(t_lastTaken.pt.x, t_lastTaken.pt.y));
}

LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam)
                         : DefWindowProc(hWnd, Msg, wParam, lParam);
}

// ---- Classes and creation ----------------------------------------------------------------------

ATOM RegisterClass(const WNDCLASS* lpWndClass)
{
    if (!lpWndClass)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return tarvik::ui::WindowClassRegistry::Register(*lpWndClass);
}

BOOL UnregisterClass(LPCTSTR lpClassName, HINSTANCE)
{
    return tarvik::ui::WindowClassRegistry::Unregister(lpClassName);
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR lpClassName, LPWNDCLASS lpWndClass)
{
    const tarvik::ui::WindowClassInfo* info = tarvik::ui::WindowClassRegistry::Find(lpClassName);
    if (!info || !lpWndClass)
    {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    *lpWndClass = WNDCLASS{};
    lpWndClass->style = info->style;
    lpWndClass->lpfnWndProc = info->wndProc ? info->wndProc : DefWindowProc;
    lpWndClass->hCursor = info->cursor;
    lpWndClass->hbrBackground = info->background;
    lpWndClass->hIcon = info->icon;
    lpWndClass->lpszClassName = info->name;
    return TRUE;
}

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount)
{
    TARVIK_ON_UI_THREAD(GetClassName(hWnd, lpClassName, nMaxCount));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w || !lpClassName || nMaxCount <= 0)
        return 0;
    const int n = std::min(w->wndClass->name.GetLength(), nMaxCount - 1);
    std::memcpy(lpClassName, w->wndClass->name.GetString(), static_cast<size_t>(n));
    lpClassName[n] = 0;
    return n;
}

HWND CreateWindowEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int X, int Y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                    LPVOID lpParam)
{
    if (!UiThread::IsUiThread())
    {
        // The first window of the process makes its thread the user-interface thread.
        if (UiThread::ThreadId() != 0 || !UiThread::Ensure())
            return CallOnUiThread(
                [&]
                {
                    return CreateWindowEx(dwExStyle, lpClassName, lpWindowName, dwStyle, X, Y, nWidth,
                                          nHeight, hWndParent, hMenu, hInstance, lpParam);
                });
    }
    CREATESTRUCT cs = {
        lpParam,      hInstance,   hMenu,    hWndParent, nHeight, nWidth, Y, X, static_cast<LONG>(dwStyle),
        lpWindowName, lpClassName, dwExStyle};
    return WindowWidget::Create(cs, nullptr);
}

BOOL DestroyWindow(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(DestroyWindow(hWnd));
    return WindowWidget::Destroy(hWnd);
}

// ---- State -------------------------------------------------------------------------------------

BOOL IsWindow(HWND hWnd)
{
    return hWnd == GetDesktopWindow() || WindowWidget::IsHandle(hWnd);
}

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    TARVIK_ON_UI_THREAD(IsChild(hWndParent, hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    for (WindowWidget* p = w ? w->ParentWindow() : nullptr; p; p = p->ParentWindow())
    {
        if (p->hwnd == hWndParent)
            return TRUE;
    }
    return FALSE;
}

BOOL IsWindowVisible(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(IsWindowVisible(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    for (; w; w = w->ParentWindow())
    {
        if (!(w->style & WS_VISIBLE))
            return FALSE;
    }
    return TRUE;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(IsWindowEnabled(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    return w && !(w->style & WS_DISABLED);
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    TARVIK_ON_UI_THREAD(EnableWindow(hWnd, bEnable));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (wasDisabled == !bEnable)
        return wasDisabled;
    if (bEnable)
        w->style &= ~WS_DISABLED;
    else
    {
        w->style |= WS_DISABLED;
        // A disabled window keeps neither the focus nor the mouse.
        const HWND focus = WindowWidget::FocusHandle();
        if (focus && (focus == hWnd || IsChild(hWnd, focus)))
            WindowWidget::SetFocusHandle(nullptr);
        if (WindowWidget::CaptureHandle() == hWnd)
            WindowWidget::SetCaptureHandle(nullptr);
    }
    w->setEnabled(bEnable != FALSE);
    w->Send(WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    TARVIK_ON_UI_THREAD(ShowWindow(hWnd, nCmdShow));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    if (nCmdShow == SW_HIDE)
    {
        if (!wasVisible)
            return FALSE;
        w->Send(WM_SHOWWINDOW, FALSE, 0);
        if (!WindowWidget::IsHandle(hWnd))
            return TRUE;
        w->style &= ~WS_VISIBLE;
        if (w->outerFrame)
            w->outerFrame->hide();
        const HWND focus = WindowWidget::FocusHandle();
        if (focus && (focus == hWnd || IsChild(hWnd, focus)))
            WindowWidget::SetFocusHandle(w->IsChildWindow() && w->ParentWindow() ? w->ParentWindow()->hwnd
                                                                                 : nullptr);
        w->hide();
        return TRUE;
    }
    if (!wasVisible)
    {
        w->Send(WM_SHOWWINDOW, TRUE, 0);
        if (!WindowWidget::IsHandle(hWnd))
            return FALSE;
    }
    w->style |= WS_VISIBLE;
    const bool noActivate = nCmdShow == SW_SHOWNA || nCmdShow == SW_SHOWNOACTIVATE ||
                            nCmdShow == SW_SHOWMINNOACTIVE || w->IsChildWindow();
    w->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    if (w->IsChildWindow() && !w->outerFrame)
        w->show();
    else
    {
        // An MDI child shows, maximizes and restores through the sub-window around it.
        QWidget* frame = w->outerFrame ? w->outerFrame.data() : static_cast<QWidget*>(w);
        if (frame != w)
            w->show();
        switch (nCmdShow)
        {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
        case SW_FORCEMINIMIZE:
            frame->showMinimized();
            break;
        case SW_SHOWMAXIMIZED:
            frame->showMaximized();
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            frame->showNormal();
            break;
        default:
            frame->show();
            break;
        }
    }
    w->SyncGeometry();
    return wasVisible;
}

BOOL IsIconic(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(IsIconic(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (w && w->outerFrame)
        return w->outerFrame->isMinimized();
    return w && !w->IsChildWindow() && w->isMinimized();
}

BOOL IsZoomed(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(IsZoomed(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (w && w->outerFrame)
        return w->outerFrame->isMaximized();
    return w && !w->IsChildWindow() && w->isMaximized();
}

LONG GetWindowLong(HWND hWnd, int nIndex)
{
    return static_cast<LONG>(GetWindowLongPtr(hWnd, nIndex));
}

LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong)
{
    return static_cast<LONG>(SetWindowLongPtr(hWnd, nIndex, dwNewLong));
}

LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex)
{
    TARVIK_ON_UI_THREAD(GetWindowLongPtr(hWnd, nIndex));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return 0;
    switch (nIndex)
    {
    case GWL_STYLE:
        return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_ID:
        return static_cast<LONG_PTR>(w->id);
    case GWLP_USERDATA:
        return w->userData;
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->wndProc ? w->wndProc : DefWindowProc);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(w->IsChildWindow() && w->ParentWindow() ? w->ParentWindow()->hwnd
                                                                                  : w->owner);
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    TARVIK_ON_UI_THREAD(SetWindowLongPtr(hWnd, nIndex, dwNewLong));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return 0;
    LONG_PTR old = GetWindowLongPtr(hWnd, nIndex);
    switch (nIndex)
    {
    case GWL_STYLE:
    {
        const DWORD style = static_cast<DWORD>(dwNewLong);
        const DWORD keep = WS_VISIBLE | WS_CHILD;
        w->style = (style & ~keep) | (w->style & keep);
        w->setEnabled(!(style & WS_DISABLED));
        // The frame (border, scroll bars) follows at the next SetWindowPos(SWP_FRAMECHANGED).
        w->hscroll.shown = (style & WS_HSCROLL) != 0;
        w->vscroll.shown = (style & WS_VSCROLL) != 0;
        w->frameDirty = true;
        break;
    }
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(dwNewLong);
        w->UpdateAcceptDrops();
        w->frameDirty = true;
        break;
    case GWLP_ID:
        w->id = static_cast<UINT_PTR>(dwNewLong);
        break;
    case GWLP_USERDATA:
        w->userData = dwNewLong;
        break;
    case GWLP_WNDPROC:
        w->wndProc = reinterpret_cast<WNDPROC>(dwNewLong);
        break;
    case GWLP_HWNDPARENT:
        if (!w->IsChildWindow())
            w->owner = reinterpret_cast<HWND>(dwNewLong);
        break;
    default:
        old = 0;
        break;
    }
    return old;
}

ULONG_PTR GetClassLongPtr(HWND hWnd, int nIndex)
{
    TARVIK_ON_UI_THREAD(GetClassLongPtr(hWnd, nIndex));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return 0;
    switch (nIndex)
    {
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(w->wndClass->cursor);
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(w->wndClass->background);
    case GCLP_HICON:
        return reinterpret_cast<ULONG_PTR>(w->wndClass->icon);
    case GCL_STYLE:
        return w->wndClass->style;
    default:
        return 0;
    }
}

DWORD GetClassLong(HWND hWnd, int nIndex)
{
    return static_cast<DWORD>(GetClassLongPtr(hWnd, nIndex));
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount)
{
    if (!lpString || nMaxCount <= 0)
        return 0;
    lpString[0] = 0;
    return static_cast<int>(
        SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

int GetWindowTextLength(HWND hWnd)
{
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString)
{
    if (!IsWindow(hWnd))
        return FALSE;
    return SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString ? lpString : "")) ? TRUE
                                                                                                : FALSE;
}

DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId)
{
    if (!WindowWidget::IsHandle(hWnd))
        return 0;
    if (lpdwProcessId)
        *lpdwProcessId = static_cast<DWORD>(::getpid());
    return UiThread::ThreadId();
}

// ---- Relations ---------------------------------------------------------------------------------

HWND GetParent(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(GetParent(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return nullptr;
    if (w->IsChildWindow())
        return w->ParentWindow() ? w->ParentWindow()->hwnd : nullptr;
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND SetParent(HWND hWndChild, HWND hWndNewParent)
{
    TARVIK_ON_UI_THREAD(SetParent(hWndChild, hWndNewParent));
    WindowWidget* w = WindowWidget::FromHandle(hWndChild);
    WindowWidget* newParent = WindowWidget::FromHandle(hWndNewParent);
    if (!w || !w->IsChildWindow() || !newParent || newParent == w || IsChild(hWndChild, hWndNewParent))
        return nullptr;
    WindowWidget* old = w->ParentWindow();
    if (old == newParent)
        return hWndNewParent;
    const QRect rect = w->WindowRect();
    if (old)
        old->children.erase(std::remove(old->children.begin(), old->children.end(), hWndChild),
                            old->children.end());
    newParent->children.push_back(hWndChild);
    w->setParent(newParent);
    w->SetWindowRect(rect);
    w->setVisible((w->style & WS_VISIBLE) != 0);
    w->SyncGeometry();
    return old ? old->hwnd : nullptr;
}

HWND GetAncestor(HWND hWnd, UINT gaFlags)
{
    TARVIK_ON_UI_THREAD(GetAncestor(hWnd, gaFlags));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return nullptr;
    if (gaFlags == GA_PARENT)
        return w->IsChildWindow() && w->ParentWindow() ? w->ParentWindow()->hwnd : nullptr;
    WindowWidget* root = w;
    while (root->IsChildWindow() && root->ParentWindow())
        root = root->ParentWindow();
    if (gaFlags == GA_ROOTOWNER)
    {
        while (WindowWidget* owner = WindowWidget::FromHandle(root->owner))
            root = owner;
    }
    return root->hwnd;
}

HWND GetWindow(HWND hWnd, UINT uCmd)
{
    TARVIK_ON_UI_THREAD(GetWindow(hWnd, uCmd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return nullptr;
    switch (uCmd)
    {
    case GW_CHILD:
        return w->children.empty() ? nullptr : w->children.front();
    case GW_OWNER:
        return w->IsChildWindow() ? nullptr : w->owner;
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV:
    {
        const std::vector<HWND> siblings = siblingsOf(w);
        auto it = std::find(siblings.begin(), siblings.end(), hWnd);
        if (siblings.empty() || it == siblings.end())
            return nullptr;
        if (uCmd == GW_HWNDFIRST)
            return siblings.front();
        if (uCmd == GW_HWNDLAST)
            return siblings.back();
        if (uCmd == GW_HWNDNEXT)
            return std::next(it) == siblings.end() ? nullptr : *std::next(it);
        return it == siblings.begin() ? nullptr : *std::prev(it);
    }
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd)
{
    if (!hWnd)
    {
        TARVIK_ON_UI_THREAD(GetTopWindow(hWnd));
        std::vector<WindowWidget*> tops = WindowWidget::TopLevelWindows();
        return tops.empty() ? nullptr : tops.front()->hwnd;
    }
    return GetWindow(hWnd, GW_CHILD);
}

HWND GetNextWindow(HWND hWnd, UINT wCmd)
{
    return GetWindow(hWnd, wCmd);
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    TARVIK_ON_UI_THREAD(GetDlgItem(hDlg, nIDDlgItem));
    WindowWidget* w = WindowWidget::FromHandle(hDlg);
    return w ? w->ChildWithId(nIDDlgItem) : nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(GetDlgCtrlID(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    return w && w->IsChildWindow() ? static_cast<int>(w->id) : 0;
}

HWND GetDesktopWindow()
{
    // A handle of its own that stands for the screen (GetWindowRect, MapWindowPoints).
    return reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x10010));
}

BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    TARVIK_ON_UI_THREAD(EnumChildWindows(hWndParent, lpEnumFunc, lParam));
    if (!lpEnumFunc)
        return FALSE;
    if (!hWndParent)
        return EnumWindows(lpEnumFunc, lParam);
    enumChildren(hWndParent, lpEnumFunc, lParam);
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    TARVIK_ON_UI_THREAD(EnumWindows(lpEnumFunc, lParam));
    if (!lpEnumFunc)
        return FALSE;
    for (WindowWidget* top : WindowWidget::TopLevelWindows())
    {
        if (!lpEnumFunc(top->hwnd, lParam))
            break;
    }
    return TRUE;
}

// ---- Focus, activation, capture ------------------------------------------------------------------

HWND GetFocus()
{
    TARVIK_ON_UI_THREAD(GetFocus());
    return WindowWidget::FocusHandle();
}

HWND SetFocus(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(SetFocus(hWnd));
    if (hWnd && !WindowWidget::IsHandle(hWnd))
        return nullptr;
    return WindowWidget::SetFocusHandle(hWnd);
}

HWND GetActiveWindow()
{
    TARVIK_ON_UI_THREAD(GetActiveWindow());
    WindowWidget* w = WindowWidget::WindowOf(QApplication::activeWindow());
    return w ? GetAncestor(w->hwnd, GA_ROOT) : nullptr;
}

HWND SetActiveWindow(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(SetActiveWindow(hWnd));
    const HWND old = GetActiveWindow();
    WindowWidget* w = WindowWidget::FromHandle(GetAncestor(hWnd, GA_ROOT));
    if (!w)
        return nullptr;
    w->activateWindow();
    return old;
}

HWND GetForegroundWindow()
{
    return GetActiveWindow();
}

BOOL SetForegroundWindow(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(SetForegroundWindow(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(GetAncestor(hWnd, GA_ROOT));
    if (!w)
        return FALSE;
    w->raise();
    w->activateWindow();
    return TRUE;
}

BOOL BringWindowToTop(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(BringWindowToTop(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->raise();
    if (!w->IsChildWindow())
        w->activateWindow();
    return TRUE;
}

HWND GetCapture()
{
    TARVIK_ON_UI_THREAD(GetCapture());
    return WindowWidget::CaptureHandle();
}

HWND SetCapture(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(SetCapture(hWnd));
    if (!WindowWidget::IsHandle(hWnd))
        return nullptr;
    return WindowWidget::SetCaptureHandle(hWnd);
}

BOOL ReleaseCapture()
{
    TARVIK_ON_UI_THREAD(ReleaseCapture());
    WindowWidget::SetCaptureHandle(nullptr);
    return TRUE;
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack)
{
    if (!lpEventTrack)
        return FALSE;
    TARVIK_ON_UI_THREAD(TrackMouseEvent(lpEventTrack));
    WindowWidget* w = WindowWidget::FromHandle(lpEventTrack->hwndTrack);
    if (!w)
        return FALSE;
    const DWORD flags = lpEventTrack->dwFlags;
    if (flags & TME_CANCEL)
    {
        if (flags & TME_LEAVE)
            w->trackLeave = false;
        if (flags & TME_HOVER)
            w->StopHover();
        return TRUE;
    }
    // A mouse that is not over the window has already left it (and does not hover).
    const bool inside = w->MouseInside();
    if (flags & TME_HOVER)
    {
        if (inside)
            w->StartHover(lpEventTrack->dwHoverTime);
        else
            w->StopHover();
    }
    if (flags & TME_LEAVE)
    {
        w->trackLeave = inside;
        if (!inside)
            w->Post(WM_MOUSELEAVE, 0, 0);
    }
    return TRUE;
}

// ---- Keyboard ------------------------------------------------------------------------------------

SHORT GetKeyState(int nVirtKey)
{
    return tarvik::ui::KeyMap::State(static_cast<UINT>(nVirtKey));
}

SHORT GetAsyncKeyState(int vKey)
{
    return static_cast<SHORT>(tarvik::ui::KeyMap::State(static_cast<UINT>(vKey)) & 0x8000);
}

UINT MapVirtualKey(UINT uCode, UINT uMapType)
{
    using tarvik::ui::KeyMap;
    switch (uMapType)
    {
    case MAPVK_VK_TO_VSC:
        return KeyMap::ScanCode(uCode, false, nullptr);
    case MAPVK_VSC_TO_VK:
    case MAPVK_VSC_TO_VK_EX:
        return KeyMap::VirtualKeyFromScanCode(uCode);
    case MAPVK_VK_TO_CHAR:
        return KeyMap::UnshiftedChar(uCode);
    default:
        return 0;
    }
}

int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw)
{
    TARVIK_ON_UI_THREAD(SetWindowRgn(hWnd, hRgn, bRedraw));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return 0;
    if (hRgn)
    {
        if (auto data = tarvik::ui::gdi::findAs<RgnData>(hRgn, OBJ_REGION))
            w->setMask(data->region);
        ::DeleteObject(hRgn);
    }
    else
        w->clearMask();
    if (bRedraw)
        w->update();
    return 1;
}
