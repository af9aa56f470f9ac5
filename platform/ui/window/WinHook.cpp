// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the journal hooks (WinHook.h) and Journal (Journal_p.h): recording input messages
// as EVENTMSGs before they are dispatched, and a playback driver that injects EVENTMSGs through
// the same translation as the keyboard and the mouse.
#include "ui/WinHook.h"

#include "ui/window/Journal_p.h"

#include "core/WinTime.h"
#include "ui/WindowFunctions.h"
#include "ui/window/KeyMap_p.h"
#include "ui/window/UiThread_p.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <set>
#include <string>

namespace tarvik::ui
{
namespace
{
struct HookSlot
{
    HOOKPROC proc = nullptr;
    HHOOK__ tag = {}; // its address is the hook's handle
};

HookSlot g_record;
HookSlot g_playback;
bool g_injecting = false;        // the playback is delivering an event: input, not to be dropped
std::set<UINT> g_heldByPlayback; // keys the playback pressed and has not released
unsigned g_playGeneration = 0;   // a new playback, or its end, makes older steps stale

bool isKeyMessage(UINT m)
{
    return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP;
}

bool isMouseMessage(UINT m)
{
    return m >= WM_MOUSEMOVE && m <= WM_MBUTTONDBLCLK;
}

bool isNcMouseMessage(UINT m)
{
    return m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK;
}

EVENTMSG eventOf(const MSG& msg)
{
    EVENTMSG em = {};
    em.message = msg.message;
    em.time = msg.time;
    em.hwnd = msg.hwnd;
    if (isKeyMessage(msg.message))
    {
        const DWORD bits = static_cast<DWORD>(msg.lParam);
        em.paramL = static_cast<UINT>(msg.wParam & 0xFF) | (((bits >> 16) & 0xFF) << 8);
        em.paramH = 1 | ((bits & (1u << 24)) ? 0x8000u : 0u);
        return em;
    }
    POINT pt = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    if (isNcMouseMessage(msg.message))
        em.message = msg.message - WM_NCMOUSEMOVE + WM_MOUSEMOVE; // the point is on the screen already
    else
        ::ClientToScreen(msg.hwnd, &pt);
    em.paramL = static_cast<UINT>(pt.x);
    em.paramH = static_cast<UINT>(pt.y);
    return em;
}

// The character a key types on a US keyboard with the current Shift and Caps Lock state; 0 for
// none. Ctrl and Alt combinations are left to TranslateMessage, as with the keyboard.
char32_t typedChar(UINT vk)
{
    const bool shift = KeyMap::IsKeyDown(VK_SHIFT);
    if (vk >= 'A' && vk <= 'Z')
    {
        const bool upper = shift != ((KeyMap::State(VK_CAPITAL) & 1) != 0);
        return upper ? vk : vk - 'A' + 'a';
    }
    if (vk >= '0' && vk <= '9')
        return shift ? U")!@#$%^&*("[vk - '0'] : vk;
    struct Oem
    {
        UINT vk;
        char plain, shifted;
    };
    static const Oem kOem[] = {{VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},   {VK_OEM_COMMA, ',', '<'},
                               {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
                               {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},
                               {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'}};
    for (const Oem& o : kOem)
    {
        if (o.vk == vk)
            return static_cast<char32_t>(shift ? o.shifted : o.plain);
    }
    if (vk == VK_ESCAPE)
        return 0x1B;
    return KeyMap::UnshiftedChar(vk);
}

void injectKey(const EVENTMSG& em)
{
    const UINT vk = em.paramL & 0xFF;
    const bool press = em.message == WM_KEYDOWN || em.message == WM_SYSKEYDOWN;
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU)
        KeyMap::SetKeyDown(vk == VK_SHIFT ? VK_LSHIFT : vk == VK_CONTROL ? VK_LCONTROL : VK_LMENU, press);
    const bool wasDown = KeyMap::IsKeyDown(vk);
    KeyMap::SetKeyDown(vk, press);
    if (press)
        g_heldByPlayback.insert(vk);
    else
        g_heldByPlayback.erase(vk);

    bool extended = (em.paramH & 0x8000) != 0;
    UINT scan = (em.paramL >> 8) & 0xFF;
    if (scan == 0)
        scan = KeyMap::ScanCode(vk, false, &extended);
    const bool alt = KeyMap::IsKeyDown(VK_MENU);
    DWORD bits = 1 | ((scan & 0xFF) << 16);
    if (extended)
        bits |= 1u << 24;
    if (alt && !KeyMap::IsKeyDown(VK_CONTROL))
        bits |= 1u << 29;
    if (!press || wasDown)
        bits |= 1u << 30;
    if (!press)
        bits |= 1u << 31;

    HWND target = ::GetFocus();
    if (!target)
        target = ::GetActiveWindow();
    if (!target)
        return; // no window of ours has the keyboard: the key goes elsewhere
    const QPoint cursor = QCursor::pos();
    MSG msg = {target, em.message, vk, static_cast<LPARAM>(bits), GetTickCount(), {cursor.x(), cursor.y()}};
    if (press && em.message == WM_KEYDOWN && !KeyMap::IsKeyDown(VK_CONTROL) && !alt)
    {
        if (const char32_t c = typedChar(vk))
            KeyMap::RememberChars(msg, std::u32string(1, c));
    }
    UiThread::Deliver(msg);
}

void injectMouse(const EVENTMSG& em)
{
    const QPoint global(static_cast<int>(em.paramL), static_cast<int>(em.paramH));
    Qt::MouseButton button = Qt::NoButton;
    UINT kind = 0; // 0 down, 1 up, 2 double click
    if (em.message != WM_MOUSEMOVE)
    {
        const UINT index = (em.message - WM_LBUTTONDOWN) / 3;
        kind = (em.message - WM_LBUTTONDOWN) % 3;
        button = index == 0 ? Qt::LeftButton : index == 1 ? Qt::RightButton : Qt::MiddleButton;
    }
    Qt::MouseButtons buttons = KeyMap::HeldButtons();
    if (button != Qt::NoButton)
    {
        if (kind == 1)
            buttons &= ~Qt::MouseButtons(button);
        else
            buttons |= button;
    }
    const Qt::KeyboardModifiers modifiers = KeyMap::HeldModifiers();
    QWidget* target = QApplication::widgetAt(global);
    if (!target)
        return; // not over a window of ours
    const QEvent::Type type = button == Qt::NoButton ? QEvent::MouseMove
                              : kind == 0            ? QEvent::MouseButtonPress
                              : kind == 1            ? QEvent::MouseButtonRelease
                                                     : QEvent::MouseButtonDblClick;
    QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, buttons,
                      modifiers);
    QCoreApplication::sendEvent(target, &event);
}

void inject(const EVENTMSG& em)
{
    g_injecting = true;
    if (isKeyMessage(em.message))
        injectKey(em);
    else if (isMouseMessage(em.message))
        injectMouse(em);
    g_injecting = false;
}

void playbackStep();

// A macro recorded up to Ctrl+Break ends with Ctrl held: what the playback left pressed is
// released when it ends, so that no key stays down for the program.
void releaseHeldKeys()
{
    for (UINT vk : g_heldByPlayback)
    {
        KeyMap::SetKeyDown(vk, false);
        if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU)
            KeyMap::SetKeyDown(vk == VK_SHIFT ? VK_LSHIFT : vk == VK_CONTROL ? VK_LCONTROL : VK_LMENU, false);
    }
    g_heldByPlayback.clear();
}

void schedulePlaybackStep(int ms)
{
    const unsigned generation = g_playGeneration;
    QTimer::singleShot(std::max(ms, 0), UiThread::Dispatcher(),
                       [generation]
                       {
                           if (generation == g_playGeneration && g_playback.proc)
                               playbackStep();
                       });
}

// One event of the playback: asked for, waited for, told as taken, then injected. The next step
// is scheduled before the injection, so that an event that opens a modal loop does not hold the
// playback up: the loop's own event processing carries it on.
void playbackStep()
{
    const unsigned generation = g_playGeneration;
    EVENTMSG em = {};
    const LRESULT wait = g_playback.proc(HC_GETNEXT, 0, reinterpret_cast<LPARAM>(&em));
    if (generation != g_playGeneration || !g_playback.proc)
        return;
    if (wait > 0)
    {
        schedulePlaybackStep(static_cast<int>(wait));
        return;
    }
    g_playback.proc(HC_SKIP, 0, 0);
    const bool more = generation == g_playGeneration && g_playback.proc;
    if (more)
        schedulePlaybackStep(0);
    inject(em);
    if (!more && !g_playback.proc)
        releaseHeldKeys();
}

void cancelJournal()
{
    g_record.proc = nullptr;
    g_playback.proc = nullptr;
    ++g_playGeneration;
    releaseHeldKeys();
    UiThread::Queue().Post(MSG{nullptr, WM_CANCELJOURNAL, 0, 0, GetTickCount(), {0, 0}});
}
} // namespace

bool Journal::Active()
{
    return g_record.proc || g_playback.proc;
}

bool Journal::Filter(const MSG& msg)
{
    const UINT m = msg.message;
    if (!isKeyMessage(m) && !isMouseMessage(m) && !isNcMouseMessage(m))
        return true;
    if (g_playback.proc && !g_injecting)
    {
        // The keyboard and the mouse are the playback's; the escape keys end every journal.
        const UINT vk = static_cast<UINT>(msg.wParam);
        if (m == WM_KEYDOWN && (vk == VK_CANCEL || (vk == VK_ESCAPE && KeyMap::IsKeyDown(VK_CONTROL))))
            cancelJournal();
        return false;
    }
    if (HOOKPROC proc = g_record.proc)
    {
        EVENTMSG em = eventOf(msg);
        proc(HC_ACTION, 0, reinterpret_cast<LPARAM>(&em));
    }
    return true;
}
} // namespace tarvik::ui

using tarvik::ui::g_injecting;
using tarvik::ui::g_playback;
using tarvik::ui::g_record;

HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD)
{
    using namespace tarvik::ui;
    if (!lpfn || !UiThread::IsUiThread())
        return nullptr;
    HookSlot* slot = idHook == WH_JOURNALRECORD     ? &g_record
                     : idHook == WH_JOURNALPLAYBACK ? &g_playback
                                                    : nullptr;
    if (!slot || slot->proc)
        return nullptr;
    slot->proc = lpfn;
    if (slot == &g_playback)
    {
        ++g_playGeneration;
        schedulePlaybackStep(0);
    }
    return &slot->tag;
}

BOOL UnhookWindowsHookEx(HHOOK hhk)
{
    using namespace tarvik::ui;
    for (HookSlot* slot : {&g_record, &g_playback})
    {
        if (hhk == &slot->tag && slot->proc)
        {
            slot->proc = nullptr;
            if (slot == &g_playback)
            {
                ++g_playGeneration;
                if (!g_injecting)
                    releaseHeldKeys();
            }
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT CallNextHookEx(HHOOK, int, WPARAM, LPARAM)
{
    return 0;
}
