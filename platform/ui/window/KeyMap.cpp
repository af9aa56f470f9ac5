// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: KeyMap, toolkit keys to virtual-key and scan codes, and the key-state table (see
// KeyMap_p.h).
#include "ui/window/KeyMap_p.h"

#include "core/WinMessages.h"

#include <QGuiApplication>

#include <atomic>
#include <deque>
#include <unordered_map>

namespace tarvik::ui
{
namespace
{
std::atomic<quint8> g_keys[256]; // 0x80 down, 0x01 toggled

const std::unordered_map<int, UINT>& qtKeyTable()
{
    static const std::unordered_map<int, UINT> table = {
        {Qt::Key_Escape, VK_ESCAPE},
        {Qt::Key_Tab, VK_TAB},
        {Qt::Key_Backtab, VK_TAB},
        {Qt::Key_Backspace, VK_BACK},
        {Qt::Key_Return, VK_RETURN},
        {Qt::Key_Enter, VK_RETURN},
        {Qt::Key_Insert, VK_INSERT},
        {Qt::Key_Delete, VK_DELETE},
        {Qt::Key_Pause, VK_PAUSE},
        {Qt::Key_Print, VK_SNAPSHOT},
        {Qt::Key_SysReq, VK_SNAPSHOT},
        {Qt::Key_Clear, VK_CLEAR},
        {Qt::Key_Home, VK_HOME},
        {Qt::Key_End, VK_END},
        {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP},
        {Qt::Key_Right, VK_RIGHT},
        {Qt::Key_Down, VK_DOWN},
        {Qt::Key_PageUp, VK_PRIOR},
        {Qt::Key_PageDown, VK_NEXT},
        {Qt::Key_Shift, VK_SHIFT},
        {Qt::Key_Control, VK_CONTROL},
        {Qt::Key_Meta, VK_LWIN},
        {Qt::Key_Super_L, VK_LWIN},
        {Qt::Key_Super_R, VK_RWIN},
        {Qt::Key_Alt, VK_MENU},
        {Qt::Key_AltGr, VK_MENU},
        {Qt::Key_CapsLock, VK_CAPITAL},
        {Qt::Key_NumLock, VK_NUMLOCK},
        {Qt::Key_ScrollLock, VK_SCROLL},
        {Qt::Key_Menu, VK_APPS},
        {Qt::Key_Help, VK_HELP},
        {Qt::Key_Space, VK_SPACE},
        {Qt::Key_Select, VK_SELECT},
        {Qt::Key_Execute, VK_EXECUTE},
        {Qt::Key_Sleep, VK_SLEEP},
        {Qt::Key_Back, VK_BROWSER_BACK},
        {Qt::Key_Forward, VK_BROWSER_FORWARD},
        {Qt::Key_Refresh, VK_BROWSER_REFRESH},
        {Qt::Key_Stop, VK_BROWSER_STOP},
        {Qt::Key_Search, VK_BROWSER_SEARCH},
        {Qt::Key_Favorites, VK_BROWSER_FAVORITES},
        {Qt::Key_HomePage, VK_BROWSER_HOME},
        {Qt::Key_VolumeMute, VK_VOLUME_MUTE},
        {Qt::Key_VolumeDown, VK_VOLUME_DOWN},
        {Qt::Key_VolumeUp, VK_VOLUME_UP},
        {Qt::Key_MediaNext, VK_MEDIA_NEXT_TRACK},
        {Qt::Key_MediaPrevious, VK_MEDIA_PREV_TRACK},
        {Qt::Key_MediaStop, VK_MEDIA_STOP},
        {Qt::Key_MediaPlay, VK_MEDIA_PLAY_PAUSE},
        {Qt::Key_MediaTogglePlayPause, VK_MEDIA_PLAY_PAUSE},
        // Punctuation of a US keyboard, unshifted and shifted.
        {Qt::Key_Semicolon, VK_OEM_1},
        {Qt::Key_Colon, VK_OEM_1},
        {Qt::Key_Equal, VK_OEM_PLUS},
        {Qt::Key_Plus, VK_OEM_PLUS},
        {Qt::Key_Comma, VK_OEM_COMMA},
        {Qt::Key_Less, VK_OEM_COMMA},
        {Qt::Key_Minus, VK_OEM_MINUS},
        {Qt::Key_Underscore, VK_OEM_MINUS},
        {Qt::Key_Period, VK_OEM_PERIOD},
        {Qt::Key_Greater, VK_OEM_PERIOD},
        {Qt::Key_Slash, VK_OEM_2},
        {Qt::Key_Question, VK_OEM_2},
        {Qt::Key_QuoteLeft, VK_OEM_3},
        {Qt::Key_AsciiTilde, VK_OEM_3},
        {Qt::Key_BracketLeft, VK_OEM_4},
        {Qt::Key_BraceLeft, VK_OEM_4},
        {Qt::Key_Backslash, VK_OEM_5},
        {Qt::Key_Bar, VK_OEM_5},
        {Qt::Key_BracketRight, VK_OEM_6},
        {Qt::Key_BraceRight, VK_OEM_6},
        {Qt::Key_Apostrophe, VK_OEM_7},
        {Qt::Key_QuoteDbl, VK_OEM_7},
        // Shifted digits type their digit key.
        {Qt::Key_Exclam, '1'},
        {Qt::Key_At, '2'},
        {Qt::Key_NumberSign, '3'},
        {Qt::Key_Dollar, '4'},
        {Qt::Key_Percent, '5'},
        {Qt::Key_AsciiCircum, '6'},
        {Qt::Key_Ampersand, '7'},
        {Qt::Key_Asterisk, '8'},
        {Qt::Key_ParenLeft, '9'},
        {Qt::Key_ParenRight, '0'},
        // Letters of a German keyboard that have no US key.
        {Qt::Key_Udiaeresis, VK_OEM_1},
        {Qt::Key_Odiaeresis, VK_OEM_3},
        {Qt::Key_Adiaeresis, VK_OEM_7},
        {Qt::Key_ssharp, VK_OEM_4},
        {Qt::Key_Dead_Circumflex, VK_OEM_5},
        {Qt::Key_Dead_Acute, VK_OEM_6},
        {Qt::Key_Dead_Grave, VK_OEM_6},
    };
    return table;
}

// Keys of the keypad with their codes (the toolkit tells keypad keys by a modifier).
UINT keypadKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VK_NUMPAD0 + (qtKey - Qt::Key_0);
    switch (qtKey)
    {
    case Qt::Key_Asterisk:
        return VK_MULTIPLY;
    case Qt::Key_Plus:
        return VK_ADD;
    case Qt::Key_Minus:
        return VK_SUBTRACT;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return VK_DECIMAL;
    case Qt::Key_Slash:
        return VK_DIVIDE;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return VK_RETURN;
    default:
        return 0;
    }
}

// The US key at an X11 key code (evdev code + 8), for keys of other scripts.
UINT keyAtX11Code(quint32 code)
{
    static const char kRows[][16] = {
        // evdev 2..13, 16..27, 30..41, 44..53 with what a US keyboard prints there
        "1234567890-=", "QWERTYUIOP[]", "ASDFGHJKL;'`", "ZXCVBNM,./"};
    static const int kFirst[] = {2, 16, 30, 44};
    if (code < 8)
        return 0;
    const int evdev = static_cast<int>(code) - 8;
    for (int row = 0; row < 4; ++row)
    {
        const int column = evdev - kFirst[row];
        if (column < 0 || column >= static_cast<int>(std::char_traits<char>::length(kRows[row])))
            continue;
        const char c = kRows[row][column];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return static_cast<UINT>(c);
        switch (c)
        {
        case '-':
            return VK_OEM_MINUS;
        case '=':
            return VK_OEM_PLUS;
        case '[':
            return VK_OEM_4;
        case ']':
            return VK_OEM_6;
        case ';':
            return VK_OEM_1;
        case '\'':
            return VK_OEM_7;
        case '`':
            return VK_OEM_3;
        case ',':
            return VK_OEM_COMMA;
        case '.':
            return VK_OEM_PERIOD;
        case '/':
            return VK_OEM_2;
        default:
            return 0;
        }
    }
    return evdev == 43 ? VK_OEM_5 : 0;
}

struct ScanEntry
{
    UINT vk;
    UINT scan;
    bool extended;
};

const ScanEntry kScanCodes[] = {
    {VK_ESCAPE, 0x01, false},   {'1', 0x02, false},          {'2', 0x03, false},
    {'3', 0x04, false},         {'4', 0x05, false},          {'5', 0x06, false},
    {'6', 0x07, false},         {'7', 0x08, false},          {'8', 0x09, false},
    {'9', 0x0A, false},         {'0', 0x0B, false},          {VK_OEM_MINUS, 0x0C, false},
    {VK_OEM_PLUS, 0x0D, false}, {VK_BACK, 0x0E, false},      {VK_TAB, 0x0F, false},
    {'Q', 0x10, false},         {'W', 0x11, false},          {'E', 0x12, false},
    {'R', 0x13, false},         {'T', 0x14, false},          {'Y', 0x15, false},
    {'U', 0x16, false},         {'I', 0x17, false},          {'O', 0x18, false},
    {'P', 0x19, false},         {VK_OEM_4, 0x1A, false},     {VK_OEM_6, 0x1B, false},
    {VK_RETURN, 0x1C, false},   {VK_CONTROL, 0x1D, false},   {VK_LCONTROL, 0x1D, false},
    {'A', 0x1E, false},         {'S', 0x1F, false},          {'D', 0x20, false},
    {'F', 0x21, false},         {'G', 0x22, false},          {'H', 0x23, false},
    {'J', 0x24, false},         {'K', 0x25, false},          {'L', 0x26, false},
    {VK_OEM_1, 0x27, false},    {VK_OEM_7, 0x28, false},     {VK_OEM_3, 0x29, false},
    {VK_SHIFT, 0x2A, false},    {VK_LSHIFT, 0x2A, false},    {VK_OEM_5, 0x2B, false},
    {'Z', 0x2C, false},         {'X', 0x2D, false},          {'C', 0x2E, false},
    {'V', 0x2F, false},         {'B', 0x30, false},          {'N', 0x31, false},
    {'M', 0x32, false},         {VK_OEM_COMMA, 0x33, false}, {VK_OEM_PERIOD, 0x34, false},
    {VK_OEM_2, 0x35, false},    {VK_RSHIFT, 0x36, false},    {VK_MULTIPLY, 0x37, false},
    {VK_MENU, 0x38, false},     {VK_LMENU, 0x38, false},     {VK_SPACE, 0x39, false},
    {VK_CAPITAL, 0x3A, false},  {VK_F1, 0x3B, false},        {VK_F2, 0x3C, false},
    {VK_F3, 0x3D, false},       {VK_F4, 0x3E, false},        {VK_F5, 0x3F, false},
    {VK_F6, 0x40, false},       {VK_F7, 0x41, false},        {VK_F8, 0x42, false},
    {VK_F9, 0x43, false},       {VK_F10, 0x44, false},       {VK_NUMLOCK, 0x45, true},
    {VK_SCROLL, 0x46, false},   {VK_NUMPAD7, 0x47, false},   {VK_NUMPAD8, 0x48, false},
    {VK_NUMPAD9, 0x49, false},  {VK_SUBTRACT, 0x4A, false},  {VK_NUMPAD4, 0x4B, false},
    {VK_NUMPAD5, 0x4C, false},  {VK_NUMPAD6, 0x4D, false},   {VK_ADD, 0x4E, false},
    {VK_NUMPAD1, 0x4F, false},  {VK_NUMPAD2, 0x50, false},   {VK_NUMPAD3, 0x51, false},
    {VK_NUMPAD0, 0x52, false},  {VK_DECIMAL, 0x53, false},   {VK_OEM_102, 0x56, false},
    {VK_F11, 0x57, false},      {VK_F12, 0x58, false},       {VK_F13, 0x64, false},
    {VK_F14, 0x65, false},      {VK_F15, 0x66, false},       {VK_F16, 0x67, false},
    {VK_F17, 0x68, false},      {VK_F18, 0x69, false},       {VK_F19, 0x6A, false},
    {VK_F20, 0x6B, false},      {VK_F21, 0x6C, false},       {VK_F22, 0x6D, false},
    {VK_F23, 0x6E, false},      {VK_F24, 0x76, false},       {VK_HOME, 0x47, true},
    {VK_UP, 0x48, true},        {VK_PRIOR, 0x49, true},      {VK_LEFT, 0x4B, true},
    {VK_RIGHT, 0x4D, true},     {VK_END, 0x4F, true},        {VK_DOWN, 0x50, true},
    {VK_NEXT, 0x51, true},      {VK_INSERT, 0x52, true},     {VK_DELETE, 0x53, true},
    {VK_DIVIDE, 0x35, true},    {VK_LWIN, 0x5B, true},       {VK_RWIN, 0x5C, true},
    {VK_APPS, 0x5D, true},      {VK_RCONTROL, 0x1D, true},   {VK_RMENU, 0x38, true},
    {VK_SNAPSHOT, 0x37, true},  {VK_PAUSE, 0x45, false},     {VK_CLEAR, 0x4C, false},
};

struct TypedChars
{
    MSG keyDown;
    std::u32string chars;
};
std::deque<TypedChars> g_typed; // the latest key-downs with their characters

bool isX11()
{
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    return x11;
}
} // namespace

UINT KeyMap::VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    if (modifiers & Qt::KeypadModifier)
    {
        if (UINT vk = keypadKey(qtKey))
            return vk;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<UINT>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<UINT>('0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<UINT>(VK_F1 + (qtKey - Qt::Key_F1));
    // Ctrl+Pause is the Break key, as on Windows.
    if (qtKey == Qt::Key_Cancel || (qtKey == Qt::Key_Pause && (modifiers & Qt::ControlModifier)))
        return VK_CANCEL;
    const auto& table = qtKeyTable();
    auto it = table.find(qtKey);
    if (it != table.end())
        return it->second;
    // A letter of another script: the key's place on the keyboard decides, as on Windows.
    if (nativeScanCode != 0 && isX11())
        return keyAtX11Code(nativeScanCode);
    return 0;
}

UINT KeyMap::ScanCode(UINT vk, bool bKeypad, bool* pExtended)
{
    bool extended = false;
    UINT scan = 0;
    for (const ScanEntry& entry : kScanCodes)
    {
        if (entry.vk == vk)
        {
            scan = entry.scan;
            extended = entry.extended;
            break;
        }
    }
    // The keypad's own Enter is an extended key; its Home/End/arrows (without Num Lock) are not.
    if (bKeypad)
        extended = vk == VK_RETURN || vk == VK_DIVIDE;
    if (pExtended)
        *pExtended = extended;
    return scan;
}

UINT KeyMap::VirtualKeyFromScanCode(UINT scan)
{
    for (const ScanEntry& entry : kScanCodes)
    {
        if (entry.scan == scan && !entry.extended)
            return entry.vk;
    }
    return 0;
}

UINT KeyMap::UnshiftedChar(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return '0' + (vk - VK_NUMPAD0);
    switch (vk)
    {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return '\r';
    case VK_BACK:
        return '\b';
    case VK_TAB:
        return '\t';
    case VK_ESCAPE:
        return 0x1B;
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_DECIMAL:
        return '.';
    case VK_DIVIDE:
        return '/';
    case VK_OEM_1:
        return ';';
    case VK_OEM_PLUS:
        return '=';
    case VK_OEM_COMMA:
        return ',';
    case VK_OEM_MINUS:
        return '-';
    case VK_OEM_PERIOD:
        return '.';
    case VK_OEM_2:
        return '/';
    case VK_OEM_3:
        return '`';
    case VK_OEM_4:
        return '[';
    case VK_OEM_5:
        return '\\';
    case VK_OEM_6:
        return ']';
    case VK_OEM_7:
        return '\'';
    default:
        return 0;
    }
}

void KeyMap::SetKeyDown(UINT vk, bool bDown)
{
    if (vk == 0 || vk > 255)
        return;
    quint8 state = g_keys[vk].load(std::memory_order_relaxed);
    if (bDown)
    {
        // A key toggles when it goes down (Caps Lock, Num Lock ... and every other key alike).
        if (!(state & 0x80))
            state ^= 0x01;
        state |= 0x80;
    }
    else
        state &= ~0x80;
    g_keys[vk].store(state, std::memory_order_relaxed);
}

bool KeyMap::IsKeyDown(UINT vk)
{
    return vk > 0 && vk <= 255 && (g_keys[vk].load(std::memory_order_relaxed) & 0x80) != 0;
}

SHORT KeyMap::State(UINT vk)
{
    if (vk == 0 || vk > 255)
        return 0;
    const quint8 state = g_keys[vk].load(std::memory_order_relaxed);
    return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

void KeyMap::SyncModifiers(Qt::KeyboardModifiers modifiers)
{
    auto sync = [](UINT generic, UINT left, bool down)
    {
        if (IsKeyDown(generic) != down)
        {
            SetKeyDown(generic, down);
            SetKeyDown(left, down);
        }
    };
    sync(VK_SHIFT, VK_LSHIFT, modifiers & Qt::ShiftModifier);
    sync(VK_CONTROL, VK_LCONTROL, modifiers & Qt::ControlModifier);
    sync(VK_MENU, VK_LMENU, modifiers & Qt::AltModifier);
}

Qt::MouseButtons KeyMap::ButtonsOfKeyFlags(DWORD keyFlags)
{
    Qt::MouseButtons buttons;
    if (keyFlags & MK_LBUTTON)
        buttons |= Qt::LeftButton;
    if (keyFlags & MK_RBUTTON)
        buttons |= Qt::RightButton;
    if (keyFlags & MK_MBUTTON)
        buttons |= Qt::MiddleButton;
    return buttons;
}

Qt::KeyboardModifiers KeyMap::ModifiersOfKeyFlags(DWORD keyFlags)
{
    Qt::KeyboardModifiers modifiers;
    if (keyFlags & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (keyFlags & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    return modifiers;
}

Qt::KeyboardModifiers KeyMap::HeldModifiers()
{
    Qt::KeyboardModifiers modifiers;
    if (IsKeyDown(VK_SHIFT))
        modifiers |= Qt::ShiftModifier;
    if (IsKeyDown(VK_CONTROL))
        modifiers |= Qt::ControlModifier;
    if (IsKeyDown(VK_MENU))
        modifiers |= Qt::AltModifier;
    return modifiers;
}

Qt::MouseButtons KeyMap::HeldButtons()
{
    Qt::MouseButtons buttons;
    if (IsKeyDown(VK_LBUTTON))
        buttons |= Qt::LeftButton;
    if (IsKeyDown(VK_RBUTTON))
        buttons |= Qt::RightButton;
    if (IsKeyDown(VK_MBUTTON))
        buttons |= Qt::MiddleButton;
    return buttons;
}

void KeyMap::SyncButtons(Qt::MouseButtons buttons)
{
    auto sync = [](UINT vk, bool down)
    {
        if (IsKeyDown(vk) != down)
            SetKeyDown(vk, down);
    };
    sync(VK_LBUTTON, buttons & Qt::LeftButton);
    sync(VK_RBUTTON, buttons & Qt::RightButton);
    sync(VK_MBUTTON, buttons & Qt::MiddleButton);
    sync(VK_XBUTTON1, buttons & Qt::XButton1);
    sync(VK_XBUTTON2, buttons & Qt::XButton2);
}
void KeyMap::RememberChars(const MSG& keyDown, const std::u32string& chars)
{
    g_typed.push_back({keyDown, chars});
    // A program that never translates its key-downs must not make this grow.
    while (g_typed.size() > 32)
        g_typed.pop_front();
}

bool KeyMap::TakeChars(const MSG& keyDown, std::u32string& chars)
{
    for (auto it = g_typed.rbegin(); it != g_typed.rend(); ++it)
    {
        const MSG& m = it->keyDown;
        if (m.hwnd == keyDown.hwnd && m.message == keyDown.message && m.wParam == keyDown.wParam &&
            m.lParam == keyDown.lParam && m.time == keyDown.time)
        {
            chars = it->chars;
            g_typed.erase(std::next(it).base());
            return true;
        }
    }
    return false;
}
} // namespace tarvik::ui
