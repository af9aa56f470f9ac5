// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the journal hooks: a record hook sees the program's keyboard and mouse input as
// EVENTMSGs before dispatch; a playback hook's events are injected as real input would be, real
// input waits meanwhile, and Ctrl+Break ends every journal (the program's answer to the
// WM_CANCELJOURNAL that follows is tested with the macro manager).
#include "ControlTestSupport.h"

#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/WinHook.h"

#include <string>
#include <vector>

namespace
{
constexpr UINT kEditId = 101;

std::vector<EVENTMSG> g_recorded;
LRESULT CALLBACK recordProc(int code, WPARAM, LPARAM lParam)
{
    if (code == HC_ACTION)
        g_recorded.push_back(*reinterpret_cast<const EVENTMSG*>(lParam));
    return 0;
}

// Plays g_script, one event per HC_GETNEXT/HC_SKIP pair, and removes itself at the end.
std::vector<EVENTMSG> g_script;
size_t g_next = 0;
HHOOK g_playHook = nullptr;
int g_skips = 0;
LRESULT CALLBACK playProc(int code, WPARAM, LPARAM lParam)
{
    if (code == HC_GETNEXT)
    {
        *reinterpret_cast<EVENTMSG*>(lParam) = g_script[g_next];
        return 0;
    }
    if (code == HC_SKIP)
    {
        ++g_skips;
        if (++g_next == g_script.size())
        {
            UnhookWindowsHookEx(g_playHook);
            g_playHook = nullptr;
        }
    }
    return 0;
}

EVENTMSG key(UINT message, UINT vk)
{
    return EVENTMSG{message, vk, 1, 0, nullptr};
}

CString textOf(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}
} // namespace

class WinHookTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        g_recorded.clear();
        g_script.clear();
        g_next = 0;
        g_skips = 0;
        ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 210, 34), &parent, kEditId));
        edit.SetFocus();
    }
    void TearDown() override
    {
        if (g_playHook)
            UnhookWindowsHookEx(g_playHook);
        g_playHook = nullptr;
        UiTest::TearDown();
    }
    CControlParentWnd parent;
    CEdit edit;
};

TEST_F(WinHookTest, RecordHookSeesKeysAndMouseOfOurWindowsOnly)
{
    HHOOK hook = SetWindowsHookEx(WH_JOURNALRECORD, recordProc, nullptr, 0);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(SetWindowsHookEx(WH_JOURNALRECORD, recordProc, nullptr, 0), nullptr); // one at a time
    ASSERT_TRUE(AfxTestTypeText(&edit, "aB"));
    ASSERT_TRUE(AfxTestClick(&parent, 40, 60));
    EXPECT_TRUE(UnhookWindowsHookEx(hook));
    EXPECT_FALSE(UnhookWindowsHookEx(hook));
    ASSERT_TRUE(AfxTestTypeText(&edit, "c"));

    std::vector<UINT> messages;
    for (const EVENTMSG& e : g_recorded)
        messages.push_back(e.message);
    // a, Shift+B: no WM_CHAR (TranslateMessage makes it), then the click.
    EXPECT_EQ(messages, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP, WM_KEYUP,
                                           WM_LBUTTONDOWN, WM_LBUTTONUP}));
    ASSERT_EQ(g_recorded.size(), 8u);
    EXPECT_EQ(g_recorded[0].paramL & 0xFF, UINT('A'));
    EXPECT_EQ((g_recorded[0].paramL >> 8) & 0xFF, 0x1Eu); // the scan code of A
    EXPECT_EQ(g_recorded[0].paramH, 1u);
    EXPECT_EQ(g_recorded[0].hwnd, edit.m_hWnd);
    EXPECT_EQ(g_recorded[2].paramL & 0xFF, UINT(VK_SHIFT));
    POINT screen = {40, 60};
    ::ClientToScreen(parent.m_hWnd, &screen);
    EXPECT_EQ(g_recorded[6].paramL, UINT(screen.x));
    EXPECT_EQ(g_recorded[6].paramH, UINT(screen.y));
    EXPECT_EQ(textOf(edit), "aBc");
}

TEST_F(WinHookTest, PlaybackTypesThroughTheKeyTranslationAndHoldsRealInputBack)
{
    g_script = {key(WM_KEYDOWN, VK_SHIFT), key(WM_KEYDOWN, 'H'), key(WM_KEYUP, 'H'),
                key(WM_KEYDOWN, '1'),      key(WM_KEYUP, '1'),   key(WM_KEYUP, VK_SHIFT),
                key(WM_KEYDOWN, 'I'),      key(WM_KEYUP, 'I')};
    g_playHook = SetWindowsHookEx(WH_JOURNALPLAYBACK, playProc, nullptr, 0);
    ASSERT_NE(g_playHook, nullptr);
    // The keyboard is the playback's until it ends.
    ASSERT_TRUE(AfxTestTypeText(&edit, "z"));
    ASSERT_TRUE(AfxPumpTestEventsUntil([] { return g_playHook == nullptr; }, 10000));
    AfxPumpTestEvents(1);
    EXPECT_EQ(textOf(edit), "H!i");
    EXPECT_EQ(g_skips, 8);
    EXPECT_EQ(::GetKeyState(VK_SHIFT) & 0x8000, 0);
}

TEST_F(WinHookTest, PlaybackClickGoesToTheWindowUnderTheScreenPoint)
{
    CButton button;
    ASSERT_TRUE(
        button.Create("Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 50, 110, 80), &parent, 102));
    POINT screen = {50, 65};
    ::ClientToScreen(parent.m_hWnd, &screen);
    g_script = {EVENTMSG{WM_LBUTTONDOWN, UINT(screen.x), UINT(screen.y), 0, nullptr},
                EVENTMSG{WM_LBUTTONUP, UINT(screen.x), UINT(screen.y), 0, nullptr}};
    parent.Watch({WM_COMMAND});
    g_playHook = SetWindowsHookEx(WH_JOURNALPLAYBACK, playProc, nullptr, 0);
    ASSERT_TRUE(AfxPumpTestEventsUntil([] { return g_playHook == nullptr; }, 10000));
    AfxPumpTestEvents(1);
    EXPECT_EQ(parent.CodeCount(102, BN_CLICKED), 1);
}

TEST_F(WinHookTest, CtrlBreakDuringPlaybackEndsEveryJournal)
{
    // A playback that never ends by itself: the same key again and again.
    g_script = {key(WM_KEYDOWN, VK_SPACE)};
    static HHOOK s_hook = nullptr;
    s_hook = SetWindowsHookEx(
        WH_JOURNALPLAYBACK,
        [](int code, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (code == HC_GETNEXT)
                *reinterpret_cast<EVENTMSG*>(lParam) = EVENTMSG{WM_KEYUP, VK_SPACE, 1, 0, nullptr};
            return code == HC_GETNEXT ? 5 : 0; // waits between events
        },
        nullptr, 0);
    ASSERT_NE(s_hook, nullptr);
    HHOOK record = SetWindowsHookEx(WH_JOURNALRECORD, recordProc, nullptr, 0);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Ctrl+Pause"));
    EXPECT_FALSE(UnhookWindowsHookEx(s_hook)); // gone already
    EXPECT_FALSE(UnhookWindowsHookEx(record));
    // Real input reaches the windows again.
    ASSERT_TRUE(AfxTestTypeText(&edit, "ok"));
    EXPECT_EQ(textOf(edit), "ok");
}
