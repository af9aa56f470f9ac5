// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of accelerator tables: TranslateAccelerator over key and modifier combinations pressed on a
// window whose loop offers its messages to the table, tables
// made, copied and destroyed at run time, tables loaded from resource scripts, and the texts of
// key combinations.
#include "ui/WinAccel.h"

#include "ui/CResourceScript.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A window whose message loop offers every message to its accelerator table, as a frame does in
// PreTranslateMessage, and that records the commands it receives.
class AAccelWnd : public CRecorderWnd
{
public:
    HACCEL m_hAccel = nullptr;
    BOOL PreTranslateMessage(MSG* pMsg) override { return ::TranslateAccelerator(m_hWnd, m_hAccel, pMsg); }
};

class WinAccelTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ACCEL entries[] = {
            {FVIRTKEY | FCONTROL, 'N', 100},
            {FVIRTKEY | FCONTROL | FSHIFT, 'N', 101},
            {FVIRTKEY, VK_F5, 102},
            {FVIRTKEY | FALT, VK_RETURN, 103},
            {0, 'a', 104},
            {FALT, 'x', 105},
            {FVIRTKEY | FSHIFT | FNOINVERT, VK_DELETE, 106},
        };
        m_hAccel = CreateAcceleratorTable(entries, static_cast<int>(std::size(entries)));
        ASSERT_NE(m_hAccel, nullptr);
        ASSERT_TRUE(m_wnd.CreateTop(200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        m_wnd.m_hAccel = m_hAccel;
    }
    void TearDown() override
    {
        DestroyAcceleratorTable(m_hAccel);
        UiTest::TearDown();
    }
    // Presses the key combination on the window and returns the command it received, 0 for none,
    // -1 for anything but exactly one accelerator command.
    int Press(const char* key, HACCEL hAccel = nullptr)
    {
        m_wnd.m_hAccel = hAccel != nullptr ? hAccel : m_hAccel;
        m_wnd.Watch({WM_COMMAND});
        EXPECT_TRUE(AfxTestKeyPress(&m_wnd, key)) << key;
        AfxPumpTestEvents(5);
        if (m_wnd.received.empty())
            return 0;
        const Received& command = m_wnd.received[0];
        if (m_wnd.received.size() != 1 || HIWORD(command.wParam) != 1 || command.lParam != 0)
            return -1;
        return LOWORD(command.wParam);
    }

    HACCEL m_hAccel = nullptr;
    AAccelWnd m_wnd;
};

TEST_F(WinAccelTest, KeysMatchOnlyWithTheirExactModifiers)
{
    struct Case
    {
        const char* key;
        int cmd;
    } cases[] = {
        {"Ctrl+N", 100}, {"Ctrl+Shift+N", 101}, {"N", 0},      {"Ctrl+Alt+N", 0},  {"F5", 102},
        {"Shift+F5", 0}, {"Alt+Return", 103},   {"Return", 0}, {"Shift+Del", 106}, // NOINVERT is no modifier
        {"A", 104},                                                                // typed 'a'
        {"Shift+A", 0},                                                            // typed 'A'
        {"Alt+A", 0},    {"Alt+X", 105},        {"X", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Press(c.key), c.cmd) << c.key;
}

TEST_F(WinAccelTest, NoWindowOrNoTableTranslatesNothing)
{
    MSG msg = {m_wnd.GetSafeHwnd(), WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
    EXPECT_FALSE(TranslateAccelerator(nullptr, m_hAccel, &msg));
    EXPECT_FALSE(TranslateAccelerator(m_wnd.GetSafeHwnd(), m_hAccel, nullptr));
    ACCEL entry = {FVIRTKEY, VK_F5, 1};
    HACCEL hGone = CreateAcceleratorTable(&entry, 1);
    ASSERT_TRUE(DestroyAcceleratorTable(hGone));
    EXPECT_FALSE(TranslateAccelerator(m_wnd.GetSafeHwnd(), hGone, &msg));
    EXPECT_FALSE(DestroyAcceleratorTable(hGone));
}

TEST_F(WinAccelTest, UserEditedTableReplacesTheOldOne)
{
    // How a shortcut editor works: copy the entries, change one, make a table of them.
    int nCount = CopyAcceleratorTable(m_hAccel, nullptr, 0);
    ASSERT_EQ(nCount, 7);
    std::vector<ACCEL> entries(nCount);
    ASSERT_EQ(CopyAcceleratorTable(m_hAccel, entries.data(), nCount), nCount);
    entries[2].key = VK_F6; // F5 -> F6 for command 102
    HACCEL hEdited = CreateAcceleratorTable(entries.data(), nCount);
    ASSERT_NE(hEdited, nullptr);
    EXPECT_EQ(Press("F6", hEdited), 102);
    EXPECT_EQ(Press("F5", hEdited), 0);
    EXPECT_EQ(Press("F5"), 102); // the old table is unchanged
    EXPECT_TRUE(DestroyAcceleratorTable(hEdited));

    ACCEL two[2] = {};
    EXPECT_EQ(CopyAcceleratorTable(m_hAccel, two, 2), 2);
    EXPECT_EQ(two[1].cmd, 101);
    EXPECT_EQ(CopyAcceleratorTable(hEdited, two, 2), 0);
    EXPECT_EQ(CreateAcceleratorTable(two, 0), nullptr);
    EXPECT_EQ(CreateAcceleratorTable(nullptr, 2), nullptr);
}

TEST_F(WinAccelTest, LoadedTablesAreSharedAndFollowTheScripts)
{
    AfxRemoveAllResourceScripts();
    AfxAddResourceScript("128 ACCELERATORS\nBEGIN\n \"N\", ID_FILE_NEW, VIRTKEY, CONTROL\nEND\n", "keys.rc");
    HACCEL hLoaded = LoadAccelerators(nullptr, MAKEINTRESOURCE(128));
    ASSERT_NE(hLoaded, nullptr);
    EXPECT_EQ(LoadAccelerators(nullptr, MAKEINTRESOURCE(128)), hLoaded);
    EXPECT_TRUE(DestroyAcceleratorTable(hLoaded)); // shared: stays usable
    EXPECT_EQ(Press("Ctrl+N", hLoaded), ID_FILE_NEW);
    EXPECT_EQ(LoadAccelerators(nullptr, MAKEINTRESOURCE(129)), nullptr);

    AfxAddResourceScript("128 ACCELERATORS\nBEGIN\n \"O\", ID_FILE_OPEN, VIRTKEY, CONTROL\nEND\n",
                         "later.rc");
    HACCEL hReloaded = LoadAccelerators(nullptr, MAKEINTRESOURCE(128));
    EXPECT_NE(hReloaded, hLoaded);
    EXPECT_EQ(Press("Ctrl+O", hReloaded), ID_FILE_OPEN);
    AfxRemoveAllResourceScripts();
}

TEST(AcceleratorTextTest, CombinationsReadAsMenusShowThemAndBack)
{
    struct Case
    {
        BYTE fVirt;
        WORD key;
        const char* text;
    } cases[] = {
        {FVIRTKEY | FCONTROL, 'N', "Ctrl+N"},
        {FVIRTKEY | FCONTROL | FSHIFT, VK_F9, "Ctrl+Shift+F9"},
        {FVIRTKEY | FALT | FSHIFT | FCONTROL, 'Z', "Ctrl+Shift+Alt+Z"},
        {FVIRTKEY | FALT, VK_RETURN, "Alt+Enter"},
        {FVIRTKEY | FSHIFT, VK_DELETE, "Shift+Del"},
        {FVIRTKEY | FCONTROL, VK_INSERT, "Ctrl+Ins"},
        {FVIRTKEY, VK_F12, "F12"},
        {FVIRTKEY | FCONTROL, VK_ADD, "Ctrl+Num +"},
        {FVIRTKEY | FCONTROL, VK_NUMPAD7, "Ctrl+Num 7"},
        {FVIRTKEY | FCONTROL, VK_PRIOR, "Ctrl+PgUp"},
        {FVIRTKEY | FCONTROL, VK_OEM_PLUS, "Ctrl+="},
        {FVIRTKEY | FALT, VK_BACK, "Alt+Backspace"},
        {FVIRTKEY, VK_ESCAPE, "Esc"},
        {FVIRTKEY | FCONTROL, '5', "Ctrl+5"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(AfxGetAcceleratorText(c.fVirt, c.key), c.text);
        BYTE fVirt = 0;
        WORD key = 0;
        ASSERT_TRUE(AfxParseAcceleratorText(c.text, &fVirt, &key)) << c.text;
        EXPECT_EQ(fVirt, c.fVirt) << c.text;
        EXPECT_EQ(key, c.key) << c.text;
    }
    // Character entries.
    EXPECT_EQ(AfxGetAcceleratorText(0, 26), "Ctrl+Z");
    EXPECT_EQ(AfxGetAcceleratorText(0, 'a'), "a");
    EXPECT_EQ(AfxGetAcceleratorText(FALT, 'x'), "Alt+x");
    EXPECT_EQ(AfxGetAcceleratorText(FVIRTKEY | FSHIFT, 0xE9), "Shift+0xE9");
}

TEST(AcceleratorTextTest, OtherSpellingsAreReadAndNonsenseIsRefused)
{
    struct Case
    {
        const char* text;
        BOOL bRead;
        BYTE fVirt;
        WORD key;
    } cases[] = {
        {" ctrl + shift + f9 ", TRUE, FVIRTKEY | FCONTROL | FSHIFT, VK_F9},
        {"Control+Escape", TRUE, FVIRTKEY | FCONTROL, VK_ESCAPE},
        {"Alt+Return", TRUE, FVIRTKEY | FALT, VK_RETURN},
        {"Ctrl+Page Down", TRUE, FVIRTKEY | FCONTROL, VK_NEXT},
        {"shift+delete", TRUE, FVIRTKEY | FSHIFT, VK_DELETE},
        {"a", TRUE, FVIRTKEY, 'A'},
        {"Ctrl+", FALSE, 0, 0},
        {"Hyper+X", FALSE, 0, 0},
        {"F25", FALSE, 0, 0},
        {"", FALSE, 0, 0},
    };
    for (const Case& c : cases)
    {
        BYTE fVirt = 0;
        WORD key = 0;
        EXPECT_EQ(AfxParseAcceleratorText(c.text, &fVirt, &key), c.bRead) << c.text;
        if (c.bRead)
        {
            EXPECT_EQ(fVirt, c.fVirt) << c.text;
            EXPECT_EQ(key, c.key) << c.text;
        }
    }
}
} // namespace
