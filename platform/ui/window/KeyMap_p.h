// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: KeyMap, the translation of toolkit keys to Windows virtual-key codes and
// scan codes, and the key-state table behind GetKeyState/GetAsyncKeyState. Used by the window
// widget's input translation, MapVirtualKey and the test hooks.
//
// Codes follow a US keyboard: letters are 'A'..'Z', digit keys '0'..'9' (also when shifted to
// '!' .. ')'), punctuation the VK_OEM_ codes of their US key, keypad keys VK_NUMPAD0.. and
// VK_ADD..VK_DIVIDE. Keys whose character has no US key (German umlauts) get the VK_OEM_ code of
// their place on a German keyboard; keys of other scripts fall back to the physical key when the
// window system reports it (X11 key codes). A key without a code still types its characters.
#pragma once

#include "core/WinMessages.h"

#include <QtCore/qnamespace.h>

#include <string>

namespace tarvik::ui
{
class KeyMap
{
public:
    // The virtual-key code of a toolkit key (Qt::Key) with its modifiers; nativeScanCode is the
    // window system's key code (0 when unknown). 0 when the key has no code.
    static UINT VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);
    // Set-1 scan code of a virtual key (US layout), 0 when it has none; *pExtended tells whether
    // the key is one of the extended (E0) keys. bKeypad: the key came from the keypad.
    static UINT ScanCode(UINT vk, bool bKeypad, bool* pExtended);
    // The virtual key of a set-1 scan code (not extended), 0 when none.
    static UINT VirtualKeyFromScanCode(UINT scan);
    // The character of the unshifted key (letters upper case, as MapVirtualKey gives), 0 if none.
    static UINT UnshiftedChar(UINT vk);

    // ---- Key state (any thread) ----
    static void SetKeyDown(UINT vk, bool bDown);
    static bool IsKeyDown(UINT vk);
    // GetKeyState's answer: 0x8000 while down, bit 0 the toggle state.
    static SHORT State(UINT vk);
    // Brings Shift, Ctrl and Alt (and their left forms) in line with the modifiers an input
    // event reports.
    static void SyncModifiers(Qt::KeyboardModifiers modifiers);
    // Brings the mouse-button keys in line with the buttons an input event reports.
    static void SyncButtons(Qt::MouseButtons buttons);
    // The toolkit's buttons and Shift/Ctrl modifiers of MK_ key-state flags.
    static Qt::MouseButtons ButtonsOfKeyFlags(DWORD keyFlags);
    static Qt::KeyboardModifiers ModifiersOfKeyFlags(DWORD keyFlags);
    // The toolkit's Shift/Ctrl/Alt modifiers and mouse buttons of the keys held down now.
    static Qt::KeyboardModifiers HeldModifiers();
    static Qt::MouseButtons HeldButtons();

    // ---- Characters of key presses (user-interface thread) ----
    // Remembers the characters a key-down message typed, for TranslateMessage.
    static void RememberChars(const MSG& keyDown, const std::u32string& chars);
    // The characters remembered for that key-down (matched by window, message, parameters and
    // time); false when it is not one the keyboard made.
    static bool TakeChars(const MSG& keyDown, std::u32string& chars);
};
} // namespace tarvik::ui
