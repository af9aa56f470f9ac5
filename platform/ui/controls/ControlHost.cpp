// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ControlHost, the shared machinery of the standard controls — inner widget,
// input through the message queue and its replay, focus, font, notifications and control
// colours (see ControlHost_p.h).
#include "ui/controls/ControlHost_p.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/gdi/CFont_p.h"
#include "ui/CGdiObject.h"
#include "ui/CWnd.h"
#include "ui/window/KeyMap_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <map>

namespace tarvik::ui
{
namespace
{
// Control -> the window that hears its notifications too (AfxSetNotifyListener).
std::map<HWND, HWND>& notifyListeners()
{
    // Made on first use, so callers need not care about initialisation order. The host's
    // destructor removes its control's entry.
    static std::map<HWND, HWND> listeners;
    return listeners;
}

// The toolkit key of a virtual key that types no character; 0 when it has none.
int qtKeyOf(UINT vk)
{
    switch (vk)
    {
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_INSERT:
        return Qt::Key_Insert;
    default:
        // Zero makes ReplayKey return false without sending an event.
        return 0;
    }
}

bool isMouseMessage(UINT message)
{
    // Relies on the move, left, right and middle button messages having consecutive numbers. The
    // wheel message lies just above the range and so goes to DefWindowProc.
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

// The system colours a control of that colour message gets when nobody sets others.
void defaultColors(UINT message, int& textIndex, int& backIndex)
{
    textIndex = COLOR_WINDOWTEXT;
    // Edits and list boxes get the window colour, the rest the button face; the scroll bar message
    // then replaces that with its own colour.
    backIndex = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE;
    if (message == WM_CTLCOLORSCROLLBAR)
        backIndex = COLOR_SCROLLBAR;
}
} // namespace

// As a QObject child of the window, the host is deleted along with it at the latest.
ControlHost::ControlHost(WindowWidget* window) : QObject(window), m_window(window), m_hwnd(window->hwnd)
{
    // The new host is in the slot before the old one is deleted. The old destructor then finds a
    // pointer that is not its own and leaves it alone.
    delete std::exchange(window->control, this);
    window->installEventFilter(this);
}

ControlHost::~ControlHost()
{
    notifyListeners().erase(m_hwnd);
    // Only a host that still holds the slot clears it; one replaced by a newer host must not wipe
    // out its successor.
    if (m_window && m_window->control == this)
        m_window->control = nullptr;
}

ControlHost* ControlHost::Of(HWND hWnd)
{
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    return w ? w->control : nullptr;
}

UINT ControlHost::Id() const
{
    return static_cast<UINT>(m_window->id);
}

DWORD ControlHost::Style() const
{
    return m_window->style;
}

HWND ControlHost::Parent() const
{
    WindowWidget* parent = m_window->ParentWindow();
    return parent ? parent->hwnd : nullptr;
}

// ---- Inner widget ----------------------------------------------------------------------------------

void ControlHost::SetInner(QWidget* inner)
{
    // deleteLater lets the old widget finish an event it may be in the middle of delivering.
    if (m_inner && m_inner != inner)
        m_inner->deleteLater();
    m_inner = inner;
    if (!inner)
    {
        // Without an inner widget the window takes the keyboard focus itself again.
        m_window->setFocusProxy(nullptr);
        return;
    }
    inner->setParent(m_window);
    // Focus follows WM_LBUTTONDOWN (see Default), never the toolkit's own click handling.
    if (inner->focusPolicy() & Qt::ClickFocus)
        inner->setFocusPolicy(Qt::TabFocus);
    // From here the widget takes on the window's font, focus and event filter and is given its
    // place, all before it is shown.
    inner->setFont(FontOf(m_window->font));
    m_window->setFocusProxy(inner);
    watch(inner);
    Layout();
    // Needed because Qt hides a widget when its parent is changed.
    inner->show();
}

void ControlHost::watch(QWidget* widget)
{
    // findChildren searches the whole subtree, so nested widgets are covered too. Watching a
    // widget twice does no harm, as Qt keeps a given filter only once per object.
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void ControlHost::Layout()
{
    if (m_inner)
        m_inner->setGeometry(m_window->ClientRectInWidget());
}

QFont ControlHost::FontOf(HFONT hFont)
{
    // A handle that yields no font data, such as that of another kind of object, falls back to the
    // application font.
    if (auto data = gdi::findAs<FontData>(hFont, OBJ_FONT))
        return data->font;
    return QApplication::font();
}

// ---- Notifications -----------------------------------------------------------------------------------

LRESULT ControlHost::NotifyCommand(UINT nCode)
{
    const HWND hParent = Parent();
    // Without a parent nobody is told, not even a registered listener.
    if (!hParent)
        return 0;
    const auto it = notifyListeners().find(m_hwnd);
    if (it != notifyListeners().end())
    {
        // Both handles are copied because the listener may destroy this control, or change the
        // map, while it handles the message. After the send only the local hSelf may be used until
        // IsWindow has confirmed that the control is still there.
        const HWND hListener = it->second;
        const HWND hSelf = m_hwnd;
        if (::IsWindow(hListener))
            ::SendMessage(hListener, WM_COMMAND, MAKEWPARAM(Id(), nCode), reinterpret_cast<LPARAM>(hSelf));
        if (!::IsWindow(hSelf))
            return 0;
    }
    // The listener's answer is dropped; the caller gets the parent's.
    return ::SendMessage(hParent, WM_COMMAND, MAKEWPARAM(Id(), nCode), reinterpret_cast<LPARAM>(m_hwnd));
}

LRESULT ControlHost::NotifyParent(NMHDR& hdr)
{
    // Fills in the sender fields, so the caller has only the code and any extra data to set.
    // SendMessage returns after the parent has handled it, so hdr may live on the caller's stack.
    hdr.hwndFrom = m_hwnd;
    hdr.idFrom = Id();
    const HWND hParent = Parent();
    if (!hParent)
        return 0;
    return ::SendMessage(hParent, WM_NOTIFY, Id(), reinterpret_cast<LPARAM>(&hdr));
}

// Asks in a fixed order: the parent window, then the control's own CWnd through OnChildNotify, and
// last the system brush. The first non-zero answer wins.
HBRUSH ControlHost::CtlColor(UINT message, HDC hDC)
{
    int textIndex = 0;
    int backIndex = 0;
    defaultColors(message, textIndex, backIndex);
    if (CDC* dc = CDC::FromHandle(hDC))
    {
        // The system colours go into the DC before anyone is asked, so a handler that sets only
        // one of the two leaves the other at its default.
        dc->SetTextColor(GetSysColor(textIndex));
        dc->SetBkColor(GetSysColor(backIndex));
    }
    const HWND hParent = Parent();
    // A local copy, because the parent's handler may destroy the control; IsWindow is checked on
    // it before the control's own handler is tried.
    const HWND hSelf = m_hwnd;
    LRESULT answer = hParent ? ::SendMessage(hParent, message, reinterpret_cast<WPARAM>(hDC),
                                             reinterpret_cast<LPARAM>(hSelf))
                             : 0;
    if (!answer && ::IsWindow(hSelf))
    {
        // Nobody above took it: the control's own reflected handler may.
        if (CWnd* pWnd = CWnd::FromHandlePermanent(hSelf))
        {
            LRESULT reflected = 0;
            if (pWnd->OnChildNotify(message, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hSelf),
                                    &reflected))
                answer = reflected;
        }
    }
    return answer ? reinterpret_cast<HBRUSH>(answer) : GetSysColorBrush(backIndex);
}

ControlHost::Colors ControlHost::QueryColors(UINT message)
{
    int textIndex = 0;
    int backIndex = 0;
    defaultColors(message, textIndex, backIndex);
    Colors colors{GetSysColor(textIndex), GetSysColor(backIndex), false};
    // A memory DC stands in for a paint DC, so the colours can be asked for outside painting. If
    // it cannot be made, the system colours are returned.
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return colors;
    const HBRUSH brush = CtlColor(message, dc.GetSafeHdc());
    colors.text = dc.GetTextColor();
    colors.background = dc.GetBkColor();
    // A handler's solid brush outranks the background colour it set in the DC. Pattern and hollow
    // brushes have no single colour, so for them the DC's value stays.
    if (brush && brush != GetSysColorBrush(backIndex))
    {
        LOGBRUSH lb = {};
        if (::GetObject(brush, sizeof lb, &lb) && lb.lbStyle == BS_SOLID)
            colors.background = lb.lbColor;
    }
    // Judged by the resulting colours: a handler that answers with the very same system colours
    // does not count as custom.
    colors.custom = colors.text != GetSysColor(textIndex) || colors.background != GetSysColor(backIndex);
    colors.hollow = IsHollow(brush);
    return colors;
}

bool ControlHost::IsHollow(HBRUSH hBrush)
{
    // Compares handles, not contents. The null test keeps a missing brush from passing as a hollow
    // one.
    return hBrush != nullptr && hBrush == static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void ControlHost::FillFromParent(HDC hDC, const RECT& rc)
{
    WindowWidget* parent = m_window->ParentWindow();
    CDC* dc = CDC::FromHandle(hDC);
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    if (!parent || !dc || cx <= 0 || cy <= 0)
        return;
    // Both points go through screen coordinates, which gives the control's rectangle in the
    // parent's own widget coordinates whatever lies between the two.
    const QPoint origin = m_window->mapToGlobal(m_window->ClientOrigin() + QPoint(rc.left, rc.top)) -
                          parent->mapToGlobal(QPoint(0, 0));
    const QImage& beneath = parent->PixelsBeneath();
    if (beneath.isNull())
        return;
    // RGB32 takes four bytes a pixel with no gap between rows, which is the layout CreateBitmap
    // reads for 32 bits. A part 10 wide has rows of 40 bytes.
    QImage part = beneath.copy(QRect(origin, QSize(cx, cy))).convertToFormat(QImage::Format_RGB32);
    const HBITMAP hBitmap = ::CreateBitmap(cx, cy, 1, 32, part.constBits());
    CDC memory;
    if (hBitmap && memory.CreateCompatibleDC(dc))
    {
        const HGDIOBJ hOld = memory.SelectObject(static_cast<HGDIOBJ>(hBitmap));
        dc->BitBlt(rc.left, rc.top, cx, cy, &memory, 0, 0, SRCCOPY);
        // The old bitmap is selected back first, since a bitmap still selected into a DC cannot be
        // deleted.
        memory.SelectObject(hOld);
    }
    if (hBitmap)
        ::DeleteObject(hBitmap);
}

// ---- Input -----------------------------------------------------------------------------------------

bool ControlHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window)
    {
        // For the window itself only the resize matters here, and false lets it handle its events
        // as usual.
        if (event->type() == QEvent::Resize)
            Layout();
        return false;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded)
    {
        // Widgets the inner widget makes later (a viewport, a line edit) are watched as well.
        auto* added = static_cast<QChildEvent*>(event)->child();
        // The child may still be under construction at this point, so it is treated as a plain
        // QWidget and nothing more.
        if (added->isWidgetType())
            watch(static_cast<QWidget*>(added));
        return false;
    }
    // Events sent by the Replay methods must get through to the widget. Without this test they
    // would be turned into messages again and never arrive.
    if (m_replaying > 0)
        return false;
    // Messages are made only between the end of creation and the start of destruction.
    const bool live = m_window->created && !m_window->destroying;
    switch (type)
    {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (live)
            m_window->TranslateKey(static_cast<QKeyEvent*>(event));
        else if (type == QEvent::KeyRelease)
            KeyReleasedUnseen(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::ShortcutOverride:
        // Keys come to the control as WM_KEYDOWN; accelerators are the program's to translate.
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    {
        auto* m = static_cast<QMouseEvent*>(event);
        if (live && watched->isWidgetType())
        {
            // The position is relative to the widget that was hit, so it is converted to the
            // window before translation.
            const QPoint pos = static_cast<QWidget*>(watched)->mapTo(m_window, m->position().toPoint());
            m_window->TranslateMouse(m, pos);
        }
        return true;
    }
    case QEvent::ContextMenu:
        // WM_CONTEXTMENU comes from WM_RBUTTONUP, as for every window.
        return true;
    default:
        return false;
    }
}

void ControlHost::KeyReleasedUnseen(const QKeyEvent* k)
{
    // A key can go down while the window is live and come up when it is not. The release is
    // recorded here, since the key would otherwise still be reported as held.
    const UINT vk = KeyMap::VirtualKey(k->key(), k->modifiers(), k->nativeScanCode());
    // Shift, Control and Alt are cleared under their left-hand code as well as under the general
    // one.
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU)
        KeyMap::SetKeyDown(vk == VK_SHIFT ? VK_LSHIFT : vk == VK_CONTROL ? VK_LCONTROL : VK_LMENU, false);
    if (vk)
        KeyMap::SetKeyDown(vk, false);
}

void ControlHost::ReplayMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_inner)
        return;
    const QPoint client(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const QPoint inWindow = client + m_window->ClientOrigin();
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    if (message != WM_MOUSEMOVE)
    {
        // The messages run down, up, double click for left, right and middle in turn.
        // WM_RBUTTONDOWN is 3 above WM_LBUTTONDOWN: kind 0, which 1, a right press. WM_MBUTTONUP
        // is 7 above: kind 1, which 2.
        const UINT kind = (message - WM_LBUTTONDOWN) % 3; // 0 down, 1 up, 2 double click
        const UINT which = (message - WM_LBUTTONDOWN) / 3;
        button = which == 0 ? Qt::LeftButton : which == 1 ? Qt::RightButton : Qt::MiddleButton;
        type = kind == 0   ? QEvent::MouseButtonPress
               : kind == 1 ? QEvent::MouseButtonRelease
                           : QEvent::MouseButtonDblClick;
    }
    // These are the buttons held after the event, which is what both wParam and Qt mean; a button
    // just released is no longer among them.
    Qt::MouseButtons buttons;
    if (wParam & MK_LBUTTON)
        buttons |= Qt::LeftButton;
    if (wParam & MK_RBUTTON)
        buttons |= Qt::RightButton;
    if (wParam & MK_MBUTTON)
        buttons |= Qt::MiddleButton;
    Qt::KeyboardModifiers modifiers;
    if (wParam & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (wParam & MK_CONTROL)
        modifiers |= Qt::ControlModifier;

    // While a button is held, moves and releases stay with the widget that took the press, even
    // outside its bounds. A new press, or an event with no button held, looks for the widget under
    // the point.
    QWidget* target = m_mouseTarget;
    if (!target || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) ||
        buttons == Qt::NoButton)
    {
        target = m_window->childAt(inWindow);
        // Nothing at the point, or a widget that is not part of the inner one, falls back to the
        // inner widget.
        if (!target || (target != m_inner && !m_inner->isAncestorOf(target)))
            target = m_inner;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        m_mouseTarget = target;
    const QPoint local = target->mapFrom(m_window, inWindow);
    QMouseEvent event(type, QPointF(local), QPointF(m_window->mapToGlobal(inWindow)), button, buttons,
                      modifiers);
    const QPointer<QWidget> guard(target);
    // A counter and not a flag, because handling one replayed event can start another replay.
    ++m_replaying;
    QCoreApplication::sendEvent(target, &event);
    --m_replaying;
    // The drag ends when the last button is up, so the next event looks for its target afresh.
    if (type == QEvent::MouseButtonRelease && buttons == Qt::NoButton)
        m_mouseTarget = nullptr;
}

QWidget* ControlHost::keyTarget() const
{
    if (!m_inner)
        return nullptr;
    QWidget* focus = QApplication::focusWidget();
    // Prefers the part of the inner widget that has the focus. If the focus is elsewhere, the
    // chain of focus proxies leads to the widget that would receive it.
    if (focus && (focus == m_inner || m_inner->isAncestorOf(focus)))
        return focus;
    QWidget* target = m_inner;
    while (target->focusProxy())
        target = target->focusProxy();
    return target;
}

bool ControlHost::ReplayKey(UINT message, WPARAM wParam)
{
    const int key = qtKeyOf(static_cast<UINT>(wParam));
    QWidget* target = keyTarget();
    // False tells the caller that no event was sent, either because the key is not in qtKeyOf or
    // because there is no inner widget.
    if (!key || !target)
        return false;
    const QEvent::Type type = message == WM_KEYUP ? QEvent::KeyRelease : QEvent::KeyPress;
    // The event has no text, as the keys in qtKeyOf type none. Modifiers come from the recorded
    // key state, since the message carries only the key code.
    QKeyEvent event(type, key, KeyMap::HeldModifiers(), QString());
    ++m_replaying;
    QCoreApplication::sendEvent(target, &event);
    --m_replaying;
    return true;
}

void ControlHost::ReplayKeyPress(int qtKey, int modifiers, const QString& text)
{
    QWidget* target = keyTarget();
    if (!target)
        return;
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
    // Handling the press may delete the target, for instance when it closes the window; the
    // release is then left out.
    const QPointer<QWidget> guard(target);
    ++m_replaying;
    QCoreApplication::sendEvent(target, &press);
    if (guard)
        QCoreApplication::sendEvent(target, &release);
    --m_replaying;
}

// Default handling for controls: mouse and navigation keys go back to the inner widget, where the
// toolkit does the actual work. A message that a subclass keeps to itself therefore has no effect
// on the widget.
LRESULT ControlHost::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (isMouseMessage(message))
    {
        // A control takes the focus when its button goes down, as its procedure does on Windows
        // (so a subclass that eats the press keeps the focus where it was).
        if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && m_inner &&
            m_inner->focusPolicy() != Qt::NoFocus && ::GetFocus() != m_hwnd)
            ::SetFocus(m_hwnd);
        // Moving the focus sends messages whose handlers may destroy the window, so it is checked
        // before the replay.
        if (::IsWindow(m_hwnd))
            ReplayMouse(message, wParam, lParam);
        return 0;
    }
    switch (message)
    {
    case WM_KEYDOWN:
    case WM_KEYUP:
        ReplayKey(message, wParam);
        return 0;
    case WM_SETFONT:
    {
        // DefWindowProc goes first, then the inner widget gets the font, and FontChanged runs
        // last, when both are up to date.
        const LRESULT result = ::DefWindowProc(m_hwnd, message, wParam, lParam);
        if (m_inner)
            m_inner->setFont(FontOf(reinterpret_cast<HFONT>(wParam)));
        FontChanged();
        return result;
    }
    case WM_SIZE:
        Layout();
        return 0;
    default:
        return ::DefWindowProc(m_hwnd, message, wParam, lParam);
    }
}
} // namespace tarvik::ui

BOOL AfxSetNotifyListener(HWND hControl, HWND hListener)
{
    if (!::IsWindow(hControl))
        return FALSE;
    // A null listener removes the entry. Setting a second one replaces the first, as there is one
    // listener per control.
    if (hListener)
        tarvik::ui::notifyListeners()[hControl] = hListener;
    else
        tarvik::ui::notifyListeners().erase(hControl);
    return TRUE;
}

HWND AfxGetNotifyListener(HWND hControl)
{
    if (!::IsWindow(hControl))
    {
        // The control is gone (its state object may go a little later).
        tarvik::ui::notifyListeners().erase(hControl);
        return nullptr;
    }
    const auto it = tarvik::ui::notifyListeners().find(hControl);
    // A listener that has since been destroyed is reported as none. Its entry stays, and
    // NotifyCommand makes the same IsWindow test before it sends.
    return it != tarvik::ui::notifyListeners().end() && ::IsWindow(it->second) ? it->second : nullptr;
}
