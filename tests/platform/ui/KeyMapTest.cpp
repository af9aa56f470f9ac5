// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of keyboard input as windows see it: virtual-key codes, scan codes and flags of typed
// keys, the characters WM_CHAR carries (Unicode code points), key state, and a long operation
// finding a key press with PeekMessage.
#include "WindowTestSupport.h"

#include <string>

namespace
{
// One typed key and what the window must receive for it. The key-up message and the kind of
// character message are not listed, as the test derives them from the key-down message.
struct KeyCase
{
    const char* key; // as AfxTestKeyPress names it
    UINT message;    // WM_KEYDOWN or WM_SYSKEYDOWN
    UINT vk;
    // Expected in bits 16 to 23 of lParam; the extended flag is bit 24.
    UINT scan;
    bool extended;
    UINT ch; // WM_CHAR / WM_SYSCHAR code point, 0 for none
};

// Some rows matter as pairs. Return and Num+Enter share virtual key and scan code and differ only
// in the extended flag, as do the arrow keys from those of the number pad. ';' and ':' are one key
// with two characters, and '!' reports the key '1'. Ctrl+C gives the control character 'C' - 0x40
// = 3. F10 and keys pressed with Alt come as system keys.
const KeyCase kKeys[] = {
    {"A", WM_KEYDOWN, 'A', 0x1E, false, 'a'},
    {"Shift+A", WM_KEYDOWN, 'A', 0x1E, false, 'A'},
    {"Z", WM_KEYDOWN, 'Z', 0x2C, false, 'z'},
    {"0", WM_KEYDOWN, '0', 0x0B, false, '0'},
    {"7", WM_KEYDOWN, '7', 0x08, false, '7'},
    {"F1", WM_KEYDOWN, VK_F1, 0x3B, false, 0},
    {"F9", WM_KEYDOWN, VK_F9, 0x43, false, 0},
    {"F12", WM_KEYDOWN, VK_F12, 0x58, false, 0},
    {"F10", WM_SYSKEYDOWN, VK_F10, 0x44, false, 0},
    {"Left", WM_KEYDOWN, VK_LEFT, 0x4B, true, 0},
    {"Up", WM_KEYDOWN, VK_UP, 0x48, true, 0},
    {"Right", WM_KEYDOWN, VK_RIGHT, 0x4D, true, 0},
    {"Down", WM_KEYDOWN, VK_DOWN, 0x50, true, 0},
    {"PgUp", WM_KEYDOWN, VK_PRIOR, 0x49, true, 0},
    {"PgDown", WM_KEYDOWN, VK_NEXT, 0x51, true, 0},
    {"Home", WM_KEYDOWN, VK_HOME, 0x47, true, 0},
    {"End", WM_KEYDOWN, VK_END, 0x4F, true, 0},
    {"Ins", WM_KEYDOWN, VK_INSERT, 0x52, true, 0},
    {"Del", WM_KEYDOWN, VK_DELETE, 0x53, true, 0},
    {"Return", WM_KEYDOWN, VK_RETURN, 0x1C, false, '\r'},
    {"Num+Enter", WM_KEYDOWN, VK_RETURN, 0x1C, true, '\r'},
    {"Esc", WM_KEYDOWN, VK_ESCAPE, 0x01, false, 0x1B},
    {"Tab", WM_KEYDOWN, VK_TAB, 0x0F, false, '\t'},
    {"Backspace", WM_KEYDOWN, VK_BACK, 0x0E, false, '\b'},
    {"Space", WM_KEYDOWN, VK_SPACE, 0x39, false, ' '},
    {";", WM_KEYDOWN, VK_OEM_1, 0x27, false, ';'},
    {":", WM_KEYDOWN, VK_OEM_1, 0x27, false, ':'},
    {"=", WM_KEYDOWN, VK_OEM_PLUS, 0x0D, false, '='},
    {",", WM_KEYDOWN, VK_OEM_COMMA, 0x33, false, ','},
    {"-", WM_KEYDOWN, VK_OEM_MINUS, 0x0C, false, '-'},
    {".", WM_KEYDOWN, VK_OEM_PERIOD, 0x34, false, '.'},
    {"/", WM_KEYDOWN, VK_OEM_2, 0x35, false, '/'},
    {"`", WM_KEYDOWN, VK_OEM_3, 0x29, false, '`'},
    {"[", WM_KEYDOWN, VK_OEM_4, 0x1A, false, '['},
    {"\\", WM_KEYDOWN, VK_OEM_5, 0x2B, false, '\\'},
    {"]", WM_KEYDOWN, VK_OEM_6, 0x1B, false, ']'},
    {"'", WM_KEYDOWN, VK_OEM_7, 0x28, false, '\''},
    {"!", WM_KEYDOWN, '1', 0x02, false, '!'},
    {"Num+5", WM_KEYDOWN, VK_NUMPAD5, 0x4C, false, '5'},
    {"Num+*", WM_KEYDOWN, VK_MULTIPLY, 0x37, false, '*'},
    {"Num+/", WM_KEYDOWN, VK_DIVIDE, 0x35, true, '/'},
    {"Ctrl+C", WM_KEYDOWN, 'C', 0x2E, false, 3},
    {"Alt+F", WM_SYSKEYDOWN, 'F', 0x21, false, 'f'},
};

// Notes the state of Shift and Ctrl at the moment a key arrives, which a test cannot ask for later
// because the keys are up again by then.
class CKeyWnd : public CRecorderWnd
{
public:
    SHORT shiftStateAtKeyDown = 0;
    SHORT controlStateAtKeyDown = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The key-down messages of Shift and Ctrl themselves are left out, so the stored values
        // belong to the key pressed with them. System keys are not covered and leave the values as
        // they were.
        if (message == WM_KEYDOWN && wParam != VK_SHIFT && wParam != VK_CONTROL)
        {
            shiftStateAtKeyDown = GetKeyState(VK_SHIFT);
            controlStateAtKeyDown = GetKeyState(VK_CONTROL);
        }
        // The base class does the recording, so each message must be passed on whether or not the
        // state was noted.
        return CRecorderWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

class KeyMapTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(wnd.CreateTop(100, 50, WS_OVERLAPPED | WS_VISIBLE));
        // The tests compare exact message counts, so the list is kept to key and character
        // messages.
        wnd.Watch({WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR});
    }
    // The messages of the key itself (those of Shift, Ctrl and Alt left out).
    std::vector<Received> keyMessages() const
    {
        std::vector<Received> result;
        for (const Received& r : wnd.received)
        {
            // The message has to be checked along with the value, because a character can have the
            // number of a modifier key: Ctrl+P is character 0x10, which equals VK_SHIFT.
            const bool modifier = (r.message == WM_KEYDOWN || r.message == WM_KEYUP ||
                                   r.message == WM_SYSKEYDOWN || r.message == WM_SYSKEYUP) &&
                                  (r.wParam == VK_SHIFT || r.wParam == VK_CONTROL || r.wParam == VK_MENU);
            if (!modifier)
                result.push_back(r);
        }
        return result;
    }
    CKeyWnd wnd;
};

TEST_F(KeyMapTest, TypedKeysGiveWindowsVirtualKeysScanCodesAndCharacters)
{
    for (const KeyCase& c : kKeys)
    {
        SCOPED_TRACE(c.key);
        // Each row is judged by its own messages, so those of the row before are dropped.
        wnd.received.clear();
        ASSERT_TRUE(AfxTestKeyPress(&wnd, c.key));
        const std::vector<Received> got = keyMessages();
        const UINT charMessage = c.message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
        const UINT upMessage = c.message == WM_SYSKEYDOWN ? WM_SYSKEYUP : WM_KEYUP;
        // A key with a character gives down, character, up; one without gives only down and up.
        // The assertion also protects the indexing below.
        ASSERT_EQ(got.size(), c.ch ? 3u : 2u);
        EXPECT_EQ(got[0].message, c.message);
        EXPECT_EQ(got[0].wParam, c.vk);
        // All the fields of a key message lie in the low 32 bits of lParam. For "A" going down
        // they are 0x001E0001: count 1, scan code 0x1E, not extended. For "Left" they are
        // 0x014B0001, with bit 24 set.
        const DWORD down = static_cast<DWORD>(got[0].lParam);
        EXPECT_EQ(down & 0xFFFF, 1u) << "repeat count";
        EXPECT_EQ((down >> 16) & 0xFF, c.scan);
        EXPECT_EQ(((down >> 24) & 1) != 0, c.extended);
        // Bit 30 tells whether the key was down before and bit 31 whether it is being released. A
        // first press has both clear, and a release has both set, so the shifted value is 0 here
        // and 3 at the end.
        EXPECT_EQ((down >> 30) & 3, 0u) << "a new press: up before, going down";
        if (c.ch)
        {
            EXPECT_EQ(got[1].message, charMessage);
            EXPECT_EQ(got[1].wParam, c.ch);
        }
        // The key-up message is taken from the back because its index is 1 or 2, depending on
        // whether there was a character.
        EXPECT_EQ(got.back().message, upMessage);
        EXPECT_EQ(got.back().wParam, c.vk);
        EXPECT_EQ((static_cast<DWORD>(got.back().lParam) >> 30) & 3, 3u) << "down before, going up";
    }
}

TEST_F(KeyMapTest, CharactersBeyondAsciiArriveAsUnicodeCodePoints)
{
    ASSERT_TRUE(AfxTestTypeText(&wnd, "aä€😀ß"));
    std::vector<WPARAM> chars;
    for (const Received& r : wnd.received)
    {
        if (r.message == WM_CHAR)
            chars.push_back(r.wParam);
    }
    // Each character is one message with its full code point. The emoji lies above 0xFFFF and
    // still comes as a single 0x1F600, not as two surrogates.
    EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 0xE4, 0x20AC, 0x1F600, 0xDF}));
    // 'ä' and 'ß' have keys of their own on a German keyboard; '€' types without a key code.
    const Received* keyDown = nullptr;
    // The text contains no apostrophe, so a key-down of VK_OEM_7 can only come from a letter typed
    // with a key of its own.
    for (const Received& r : wnd.received)
    {
        if (r.message == WM_KEYDOWN && r.wParam == VK_OEM_7)
            keyDown = &r;
    }
    EXPECT_NE(keyDown, nullptr);
}

TEST_F(KeyMapTest, ModifierStateIsKnownWhileTheKeyIsHandled)
{
    ASSERT_TRUE(AfxTestKeyPress(&wnd, "Ctrl+Shift+K"));
    // GetKeyState sets the high bit of a SHORT for a key that is down, so down reads as negative
    // and up as zero or more.
    EXPECT_LT(wnd.shiftStateAtKeyDown, 0) << "high bit: down";
    EXPECT_LT(wnd.controlStateAtKeyDown, 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "released afterwards";
    EXPECT_GE(GetAsyncKeyState(VK_CONTROL), 0);
    // The modifiers arrive as keys of their own, before and after the key.
    const std::vector<UINT> messages = wnd.Messages();
    // Three keys, each pressed and released, make at least six messages; a character message may
    // add to them.
    ASSERT_GE(messages.size(), 6u);
    // Ctrl is the first key down and the last one up, so the presses are nested: Shift and K lie
    // in between.
    EXPECT_EQ(wnd.received.front().wParam, static_cast<WPARAM>(VK_CONTROL));
    EXPECT_EQ(wnd.received.back().wParam, static_cast<WPARAM>(VK_CONTROL));
}

TEST_F(KeyMapTest, PeekMessageFindsAnEscapeTypedDuringALongOperation)
{
    wnd.Watch({WM_KEYDOWN, WM_USER + 5});
    // Posted ahead of the key, this message is first in line, so the loop below finds the key only
    // if its filter passes over what does not match.
    ASSERT_TRUE(wnd.PostMessage(WM_USER + 5));
    // The key is posted, not delivered at once, so that it still waits in the queue when the loop
    // looks for it.
    ASSERT_TRUE(AfxTestPostKeyPress(&wnd, "Esc"));
    bool cancelled = false;
    MSG msg;
    // Nothing is dispatched in this loop, and PM_REMOVE takes each key message out of the queue,
    // so the window cannot receive it later. The loop ends when no message in the key range is
    // left.
    while (PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
    {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
            cancelled = true;
    }
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(wnd.Count(WM_KEYDOWN), 0) << "the operation took the key; the window never saw it";
    EXPECT_EQ(wnd.Count(WM_USER + 5), 0) << "other messages wait while the operation runs";
    // Running the normal message loop now delivers the message that waited. There is no time
    // limit, so the call depends on that message arriving.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return wnd.Count(WM_USER + 5) == 1; }, INFINITE))
        << "and are handled once it is over";
    // The three mappings agree with the key table above: Esc has scan code 0x01, scan code 0x1E is
    // 'A', and VK_OEM_2 types '/'.
    EXPECT_EQ(MapVirtualKey(VK_ESCAPE, MAPVK_VK_TO_VSC), 0x01u);
    EXPECT_EQ(MapVirtualKey(0x1E, MAPVK_VSC_TO_VK), static_cast<UINT>('A'));
    EXPECT_EQ(MapVirtualKey(VK_OEM_2, MAPVK_VK_TO_CHAR), static_cast<UINT>('/'));
}
