// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of accelerator tables: TranslateAccelerator over key and modifier combinations, tables
// made, copied and destroyed at run time, tables loaded from resource scripts, and the texts of
// key combinations.
#include "ui/WinAccel.h"

#include "ui/CResourceScript.h"

#include "FakeWindowFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
enum Mods
{
    kNone = 0,
    kShift = 1,
    kCtrl = 2,
    kAlt = 4
};

class WinAccelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        tarvik::test::ResetFakeWindowFunctions();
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
    }
    void TearDown() override
    {
        DestroyAcceleratorTable(m_hAccel);
        tarvik::test::ResetFakeWindowFunctions();
    }
    // Translates one message with the modifiers held; returns the command sent, 0 for none, -1
    // when TranslateAccelerator's answer disagrees with what was sent.
    int Translate(UINT message, WPARAM key, int mods, HACCEL hAccel = nullptr)
    {
        tarvik::test::ResetFakeWindowFunctions();
        tarvik::test::SetFakeKeyDown(VK_SHIFT, (mods & kShift) != 0);
        tarvik::test::SetFakeKeyDown(VK_CONTROL, (mods & kCtrl) != 0);
        tarvik::test::SetFakeKeyDown(VK_MENU, (mods & kAlt) != 0);
        MSG msg = {tarvik::test::FakeWindow(), message, key, 0, 0, {0, 0}};
        int nResult =
            TranslateAccelerator(tarvik::test::FakeWindow(), hAccel != nullptr ? hAccel : m_hAccel, &msg);
        const auto& sent = tarvik::test::FakeMessages();
        if (sent.empty())
            return nResult ? -1 : 0;
        if (!nResult || sent.size() != 1 || sent[0].message != WM_COMMAND || sent[0].bPosted ||
            HIWORD(sent[0].wParam) != 1 || sent[0].lParam != 0)
            return -1;
        return LOWORD(sent[0].wParam);
    }

    HACCEL m_hAccel = nullptr;
};

TEST_F(WinAccelTest, KeysMatchOnlyWithTheirExactModifiers)
{
    struct Case
    {
        const char* id;
        UINT message;
        WPARAM key;
        int mods;
        int cmd;
    } cases[] = {
        {"Ctrl+N", WM_KEYDOWN, 'N', kCtrl, 100},
        {"Ctrl+Shift+N", WM_KEYDOWN, 'N', kCtrl | kShift, 101},
        {"N alone", WM_KEYDOWN, 'N', kNone, 0},
        {"Ctrl+Alt+N", WM_KEYDOWN, 'N', kCtrl | kAlt, 0},
        {"Ctrl+N released", WM_KEYUP, 'N', kCtrl, 0},
        {"F5", WM_KEYDOWN, VK_F5, kNone, 102},
        {"Shift+F5", WM_KEYDOWN, VK_F5, kShift, 0},
        {"Alt+Enter", WM_SYSKEYDOWN, VK_RETURN, kAlt, 103},
        {"Enter", WM_KEYDOWN, VK_RETURN, kNone, 0},
        {"Shift+Del (NOINVERT is no modifier)", WM_KEYDOWN, VK_DELETE, kShift, 106},
        {"typed a", WM_CHAR, 'a', kNone, 104},
        {"typed A", WM_CHAR, 'A', kShift, 0},
        {"typed a as key code", WM_KEYDOWN, 'a', kNone, 0},
        {"Alt+a typed", WM_SYSCHAR, 'a', kAlt, 0},
        {"Alt+x typed", WM_SYSCHAR, 'x', kAlt, 105},
        {"x typed", WM_CHAR, 'x', kNone, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Translate(c.message, c.key, c.mods), c.cmd) << c.id;
}

TEST_F(WinAccelTest, NoWindowOrNoTableTranslatesNothing)
{
    MSG msg = {tarvik::test::FakeWindow(), WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
    EXPECT_FALSE(TranslateAccelerator(nullptr, m_hAccel, &msg));
    EXPECT_FALSE(TranslateAccelerator(tarvik::test::FakeWindow(), m_hAccel, nullptr));
    ACCEL entry = {FVIRTKEY, VK_F5, 1};
    HACCEL hGone = CreateAcceleratorTable(&entry, 1);
    ASSERT_TRUE(DestroyAcceleratorTable(hGone));
    EXPECT_FALSE(TranslateAccelerator(tarvik::test::FakeWindow(), hGone, &msg));
    EXPECT_FALSE(DestroyAcceleratorTable(hGone));
    EXPECT_TRUE(tarvik::test::FakeMessages().empty());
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
    EXPECT_EQ(Translate(WM_KEYDOWN, VK_F6, kNone, hEdited), 102);
    EXPECT_EQ(Translate(WM_KEYDOWN, VK_F5, kNone, hEdited), 0);
    EXPECT_EQ(Translate(WM_KEYDOWN, VK_F5, kNone), 102); // the old table is unchanged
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
    EXPECT_EQ(Translate(WM_KEYDOWN, 'N', kCtrl, hLoaded), ID_FILE_NEW);
    EXPECT_EQ(LoadAccelerators(nullptr, MAKEINTRESOURCE(129)), nullptr);

    AfxAddResourceScript("128 ACCELERATORS\nBEGIN\n \"O\", ID_FILE_OPEN, VIRTKEY, CONTROL\nEND\n",
                         "later.rc");
    HACCEL hReloaded = LoadAccelerators(nullptr, MAKEINTRESOURCE(128));
    EXPECT_NE(hReloaded, hLoaded);
    EXPECT_EQ(Translate(WM_KEYDOWN, 'O', kCtrl, hReloaded), ID_FILE_OPEN);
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
