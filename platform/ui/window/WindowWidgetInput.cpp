// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: WindowWidget — toolkit input events to window messages (keys, characters, mouse
// buttons and moves, the wheel, dropped files, timers). See WindowWidget_p.h.
#include "ui/window/WindowWidget_p.h"

#include "ui/controls/ControlHost_p.h"

#include "core/WinTime.h"
#include "ui/window/KeyMap_p.h"
#include "ui/shell/ShellDrop_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowSystemHooks_p.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>

namespace tarvik::ui
{
namespace
{
bool isInputEvent(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

// The characters a key press types, as WM_CHAR code points; empty for keys that type none on
// Windows (Delete, the arrows, function keys).
std::u32string typedChars(const QKeyEvent* k, UINT vk, bool ctrl, bool alt)
{
    if (vk == VK_DELETE)
        return {};
    // Ctrl+letter types the control character, whatever the toolkit reports.
    if (ctrl && !alt && vk >= 'A' && vk <= 'Z')
        return std::u32string(1, static_cast<char32_t>(vk - 'A' + 1));
    std::u32string chars;
    for (char32_t c : k->text().toStdU32String())
    {
        const bool control = c < 0x20 || c == 0x7F;
        if (control && c != '\r' && c != '\n' && c != '\b' && c != '\t' && c != 0x1B)
            continue;
        chars.push_back(c == '\n' ? U'\r' : c);
    }
    return chars;
}

POINT cursorPoint()
{
    const QPoint p = QCursor::pos();
    return POINT{p.x(), p.y()};
}
} // namespace

void WindowWidget::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg = {hwnd, message, wParam, lParam, GetTickCount(), cursorPoint()};
    UiThread::Deliver(msg);
}

WPARAM WindowWidget::MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (buttons & Qt::XButton1)
        flags |= MK_XBUTTON1;
    if (buttons & Qt::XButton2)
        flags |= MK_XBUTTON2;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

namespace
{
// A top-level window's tracking sizes (WM_GETMINMAXINFO) become the toolkit's limits when it is
// shown, so that the desktop keeps the user's sizing within them. Showing never enlarges the
// window: a window the program made smaller than its minimum keeps its size (as on Windows,
// where the limits only hold for the user's sizing), and that size is then its limit.
void applyTrackingLimits(WindowWidget* w)
{
    if (w->IsChildWindow() || w->outerFrame || w->destroying)
        return;
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    const int dx = (inner.left() - frame.left()) + (frame.right() - inner.right());
    const int dy = (inner.top() - frame.top()) + (frame.bottom() - inner.bottom());
    MINMAXINFO mmi = {};
    w->Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    if (mmi.ptMinTrackSize.x > 0 || mmi.ptMinTrackSize.y > 0)
        w->setMinimumSize(std::min(std::max<int>(mmi.ptMinTrackSize.x - dx, 0), inner.width()),
                          std::min(std::max<int>(mmi.ptMinTrackSize.y - dy, 0), inner.height()));
    else
        w->setMinimumSize(0, 0);
    if (mmi.ptMaxTrackSize.x > 0 && mmi.ptMaxTrackSize.y > 0)
        w->setMaximumSize(std::max<int>(mmi.ptMaxTrackSize.x - dx, 1),
                          std::max<int>(mmi.ptMaxTrackSize.y - dy, 1));
}
} // namespace

bool WindowWidget::event(QEvent* e)
{
    const QEvent::Type type = e->type();
    // An event replayed into a control's inner widget that the widget leaves comes up here;
    // it was the control's message already and must not become one again.
    if (destroying || !created || (control && control->Replaying()))
    {
        if (type == QEvent::KeyRelease && (destroying || !created))
            ControlHost::KeyReleasedUnseen(static_cast<QKeyEvent*>(e));
        if (isInputEvent(type))
            return true;
        return QWidget::event(e);
    }
    switch (type)
    {
    case QEvent::Show:
        applyTrackingLimits(this);
        return QWidget::event(e);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        TranslateKey(static_cast<QKeyEvent*>(e));
        return true;
    case QEvent::ShortcutOverride:
        // Keys come to the window as WM_KEYDOWN; accelerators are the program's to translate
        // (PreTranslateMessage), not the toolkit's.
        e->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    {
        auto* m = static_cast<QMouseEvent*>(e);
        TranslateMouse(m, m->position().toPoint());
    }
        return true;
    case QEvent::ContextMenu:
        // WM_CONTEXTMENU comes from WM_RBUTTONUP and the menu key, as on Windows.
        e->accept();
        return true;
    case QEvent::Leave:
        StopHover();
        if (trackLeave)
        {
            trackLeave = false;
            Post(WM_MOUSELEAVE, 0, 0);
        }
        m_lastMove = QPoint(-1, -1);
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void WindowWidget::TranslateKey(QKeyEvent* k)
{
    const bool press = k->type() == QEvent::KeyPress;
    const Qt::KeyboardModifiers modifiers = k->modifiers();
    const UINT vk = KeyMap::VirtualKey(k->key(), modifiers, k->nativeScanCode());
    if (vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU)
        KeyMap::SyncModifiers(modifiers);
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU)
        KeyMap::SetKeyDown(vk == VK_SHIFT ? VK_LSHIFT : vk == VK_CONTROL ? VK_LCONTROL : VK_LMENU, press);
    const bool wasDown = KeyMap::IsKeyDown(vk);
    KeyMap::SetKeyDown(vk, press);

    const bool ctrl = (modifiers & Qt::ControlModifier) || (vk == VK_CONTROL && press);
    const bool alt = (modifiers & Qt::AltModifier) || (vk == VK_MENU && press);
    // Alt without Ctrl (Ctrl+Alt is AltGr on Windows), and F10, make the system key messages.
    const bool sys = (alt && !ctrl) || vk == VK_F10;
    const UINT message = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);

    bool extended = false;
    const UINT scan = KeyMap::ScanCode(vk, (modifiers & Qt::KeypadModifier) != 0, &extended);
    DWORD bits = 1 | ((scan & 0xFF) << 16);
    if (extended)
        bits |= 1u << 24;
    if (alt && !ctrl)
        bits |= 1u << 29;
    if (!press || wasDown || k->isAutoRepeat())
        bits |= 1u << 30;
    if (!press)
        bits |= 1u << 31;

    const std::u32string chars = press ? typedChars(k, vk, ctrl, alt) : std::u32string();
    if (vk == 0)
    {
        // A key without a code (a character of another script) still types its characters.
        for (char32_t c : chars)
            Post(sys ? WM_SYSCHAR : WM_CHAR, c, 1 | (1u << 30));
        return;
    }
    MSG msg = {hwnd, message, vk, static_cast<LPARAM>(bits), GetTickCount(), cursorPoint()};
    if (!chars.empty())
        KeyMap::RememberChars(msg, chars);
    UiThread::Deliver(msg);
}

void WindowWidget::inputMethodEvent(QInputMethodEvent* e)
{
    // Composed characters (dead keys, input methods) arrive without a key press.
    for (char32_t c : e->commitString().toStdU32String())
        Post(WM_CHAR, c, 1);
    e->accept();
}

QVariant WindowWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return true;
    if (query == Qt::ImCursorRectangle)
        return QRect(ClientOrigin(), QSize(1, fontMetrics().height()));
    return QWidget::inputMethodQuery(query);
}

void WindowWidget::TranslateMouse(QMouseEvent* m, const QPoint& widgetPos)
{
    KeyMap::SyncButtons(m->buttons());
    KeyMap::SyncModifiers(m->modifiers());
    UINT message = WM_MOUSEMOVE;
    const bool dbl = m->type() == QEvent::MouseButtonDblClick;
    if (m->type() != QEvent::MouseMove)
    {
        const bool down = m->type() != QEvent::MouseButtonRelease;
        UINT base;
        switch (m->button())
        {
        case Qt::LeftButton:
            base = WM_LBUTTONDOWN;
            break;
        case Qt::RightButton:
            base = WM_RBUTTONDOWN;
            break;
        case Qt::MiddleButton:
            base = WM_MBUTTONDOWN;
            break;
        default:
            return;
        }
        // DOWN, UP and DBLCLK follow each other for every button.
        message = !down ? base + 1 : (dbl && (wndClass->style & CS_DBLCLKS)) ? base + 2 : base;
    }
    DeliverMouse(message, widgetPos, m->buttons(), m->modifiers(), m->globalPosition().toPoint());
}

void WindowWidget::DeliverMouse(UINT message, const QPoint& widgetPos, Qt::MouseButtons buttons,
                                Qt::KeyboardModifiers modifiers, const QPoint& globalPos)
{
    WindowWidget* target = this;
    QPoint pos = widgetPos;
    const HWND capture = CaptureHandle();
    if (!capture && PassedThrough(message, buttons, modifiers, globalPos))
        return;
    if (capture && capture != hwnd)
    {
        if (WindowWidget* c = FromHandle(capture))
        {
            target = c;
            pos = c->mapFromGlobal(globalPos);
        }
    }
    const HWND hTarget = target->hwnd;
    const QRect client = target->ClientRectInWidget();
    const LPARAM screen = MAKELPARAM(globalPos.x(), globalPos.y());
    if (!client.contains(pos) && capture != hTarget)
    {
        target->DeliverNonClient(message, screen);
        return;
    }
    const QPoint c = pos - client.topLeft();
    if (message == WM_MOUSEMOVE)
    {
        if (!target->NoteMove(c, capture, screen))
            return;
    }
    else if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN)
    {
        if (target->PressTaken(message, capture, globalPos))
            return;
    }
    if (IsHandle(hTarget))
    {
        // The message's position (GetMessagePos) is where the button went down, not where the
        // cursor is when the message is taken.
        MSG msg = {hTarget,
                   message,
                   MouseKeyFlags(buttons, modifiers),
                   MAKELPARAM(c.x(), c.y()),
                   GetTickCount(),
                   POINT{globalPos.x(), globalPos.y()}};
        UiThread::Deliver(msg);
    }
}

bool WindowWidget::PassedThrough(UINT message, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                 const QPoint& globalPos)
{
    // A control that may be see-through (a static without SS_NOTIFY, a group box) passes the
    // mouse to its parent when it answers WM_NCHITTEST with HTTRANSPARENT, as on Windows.
    if (!control || !control->MayBeTransparent() || !IsChildWindow())
        return false;
    const HWND self = hwnd;
    LRESULT hit = 0;
    {
        UiThread::DispatchScope scope;
        hit = Send(WM_NCHITTEST, 0, MAKELPARAM(globalPos.x(), globalPos.y()));
    }
    WindowWidget* parent = IsHandle(self) ? ParentWindow() : nullptr;
    if (hit == HTTRANSPARENT && parent)
    {
        parent->DeliverMouse(message, parent->mapFromGlobal(globalPos), buttons, modifiers, globalPos);
        return true;
    }
    return !IsHandle(self);
}

void WindowWidget::DeliverNonClient(UINT message, LPARAM screen)
{
    // The border: non-client messages with the hit-test code, in screen coordinates.
    const HWND self = hwnd;
    const UINT hit = static_cast<UINT>(Send(WM_NCHITTEST, 0, screen));
    if (message == WM_MOUSEMOVE && hit != HTNOWHERE && IsHandle(self))
        Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(self), MAKELPARAM(hit, message));
    if (IsHandle(self))
        Post(message - WM_MOUSEMOVE + WM_NCMOUSEMOVE, hit, screen);
}

bool WindowWidget::NoteMove(const QPoint& c, HWND capture, LPARAM screen)
{
    if (c == m_lastMove)
        return false; // the toolkit repeats moves that Windows does not
    m_lastMove = c;
    if (trackHover)
        StartHover(m_hoverTime);
    if (!capture)
    {
        const HWND self = hwnd;
        UiThread::DispatchScope scope;
        const UINT hit = static_cast<UINT>(Send(WM_NCHITTEST, 0, screen));
        if (IsHandle(self))
            Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(self), MAKELPARAM(hit, WM_MOUSEMOVE));
    }
    return true;
}

bool WindowWidget::PressTaken(UINT message, HWND capture, const QPoint& globalPos)
{
    const HWND self = hwnd;
    if (const HWND helpOwner = ContextHelpOwner())
    {
        // Context-help mode: the click asks for help on what it hits instead of acting.
        DisarmContextHelp();
        if (message == WM_LBUTTONDOWN && (self == helpOwner || ::IsChild(helpOwner, self)))
        {
            HELPINFO info = {};
            info.cbSize = sizeof(HELPINFO);
            info.iContextType = HELPINFO_WINDOW;
            info.iCtrlId = IsChildWindow() ? ::GetDlgCtrlID(self) : 0;
            info.hItemHandle = self;
            info.MousePos = POINT{globalPos.x(), globalPos.y()};
            UiThread::DispatchScope scope;
            Send(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        }
        return true;
    }
    if (MouseActivate(message))
        return true;
    if (message != WM_LBUTTONDOWN || capture || !IsHandle(self))
        return false;
    // A press the window answers with a sizing code (a size grip it draws in its client area) is
    // a press on its frame, as on Windows.
    const LPARAM screen = MAKELPARAM(globalPos.x(), globalPos.y());
    LRESULT hit = 0;
    {
        UiThread::DispatchScope scope;
        hit = Send(WM_NCHITTEST, 0, screen);
    }
    if (hit < HTSIZEFIRST || hit > HTSIZELAST || !IsHandle(self))
        return false;
    MSG msg = {self,   WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit),
               screen, GetTickCount(),   POINT{globalPos.x(), globalPos.y()}};
    UiThread::Deliver(msg);
    return true;
}

bool WindowWidget::MouseActivate(UINT message)
{
    UiThread::DispatchScope scope;
    WindowWidget* top = WindowOf(window());
    const LRESULT result = Send(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top ? top->hwnd : hwnd),
                                MAKELPARAM(HTCLIENT, message));
    if ((result == MA_ACTIVATE || result == MA_ACTIVATEANDEAT) && IsHandle(hwnd) &&
        !window()->isActiveWindow())
        window()->activateWindow();
    return result == MA_ACTIVATEANDEAT || result == MA_NOACTIVATEANDEAT;
}

void WindowWidget::wheelEvent(QWheelEvent* e)
{
    KeyMap::SyncButtons(e->buttons());
    KeyMap::SyncModifiers(e->modifiers());
    const int delta = e->angleDelta().y();
    if (delta == 0)
        return;
    const QPoint global = e->globalPosition().toPoint();
    const WPARAM flags = MouseKeyFlags(e->buttons(), e->modifiers());
    Post(WM_MOUSEWHEEL, MAKEWPARAM(flags, static_cast<short>(delta)), MAKELPARAM(global.x(), global.y()));
    e->accept();
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* e)
{
    if ((exStyle & WS_EX_ACCEPTFILES) && e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void WindowWidget::dropEvent(QDropEvent* e)
{
    if (!(exStyle & WS_EX_ACCEPTFILES))
        return;
    std::vector<CString> files;
    for (const QUrl& url : e->mimeData()->urls())
    {
        if (url.isLocalFile())
            files.emplace_back(url.toLocalFile().toUtf8().constData());
    }
    if (files.empty())
        return;
    const QPoint pos = e->position().toPoint();
    const QPoint c = pos - ClientOrigin();
    HGLOBAL drop = MakeDropFilesBlock(files, POINT{c.x(), c.y()}, !ClientRectInWidget().contains(pos));
    if (!drop)
        return;
    e->acceptProposedAction();
    // The handler owns the HDROP from here and frees it with DragFinish.
    Post(WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
}

// ---- Timers --------------------------------------------------------------------------------------

UINT_PTR WindowWidget::SetTimer(UINT_PTR nID, UINT elapse, TIMERPROC proc)
{
    auto it = m_timers.find(nID);
    if (it != m_timers.end())
        killTimer(it->second.qtId);
    // Windows never fires a timer more often than every 10 ms.
    const int qtId = startTimer(static_cast<int>(std::max<UINT>(std::min<UINT>(elapse, 0x7FFFFFFF), 10)));
    if (qtId == 0)
    {
        m_timers.erase(nID);
        return 0;
    }
    m_timers[nID] = Timer{qtId, proc};
    return nID;
}

BOOL WindowWidget::KillTimer(UINT_PTR nID)
{
    auto it = m_timers.find(nID);
    if (it == m_timers.end())
        return FALSE;
    killTimer(it->second.qtId);
    m_timers.erase(it);
    // A WM_TIMER still waiting in the queue goes too, as on Windows.
    const HWND h = hwnd;
    UiThread::Queue().RemoveIf([h, nID](const MSG& m)
                               { return m.hwnd == h && m.message == WM_TIMER && m.wParam == nID; });
    return TRUE;
}

void WindowWidget::KillAllTimers()
{
    while (!m_timers.empty())
        KillTimer(m_timers.begin()->first);
}

void WindowWidget::StartHover(UINT nMilliseconds)
{
    StopHover();
    trackHover = true;
    m_hoverTime = nMilliseconds == HOVER_DEFAULT ? 400 : nMilliseconds;
    m_hoverTimer = startTimer(static_cast<int>(std::max<UINT>(m_hoverTime, 1)));
}

void WindowWidget::StopHover()
{
    if (m_hoverTimer)
        killTimer(m_hoverTimer);
    m_hoverTimer = 0;
    trackHover = false;
}

void WindowWidget::timerEvent(QTimerEvent* e)
{
    if (destroying)
        return;
    if (m_hoverTimer && e->timerId() == m_hoverTimer)
    {
        // Hover is reported once per request, where the mouse rests.
        const QPoint at = m_lastMove;
        StopHover();
        if (MouseInside())
            Post(WM_MOUSEHOVER,
                 MouseKeyFlags(QApplication::mouseButtons(), QApplication::keyboardModifiers()),
                 MAKELPARAM(std::max(at.x(), 0), std::max(at.y(), 0)));
        return;
    }
    for (const auto& [nID, timer] : m_timers)
    {
        if (timer.qtId != e->timerId())
            continue;
        // Timer messages do not pile up: one waits in the queue at most.
        const HWND h = hwnd;
        const UINT_PTR id = nID;
        if (!UiThread::Queue().Contains([h, id](const MSG& m)
                                        { return m.hwnd == h && m.message == WM_TIMER && m.wParam == id; }))
            Post(WM_TIMER, nID, reinterpret_cast<LPARAM>(timer.proc));
        return;
    }
    QWidget::timerEvent(e);
}
} // namespace tarvik::ui
