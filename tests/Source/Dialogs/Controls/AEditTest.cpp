// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AEdit and APropertyListEdit: Delete and Backspace kept from the host's accelerators,
// Ctrl+A both ways, the context menu's items and Delete, and the property-list edit's Enter,
// Escape and refused paste.
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/APropertyListEdit.h"

#include "platform/ui/WindowTestSupport.h"
#include "Source/ProgramResourcesTest.h"

#include "core/AfxRes.h"
#include "ui/MenuTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinAccel.h"
#include "ui/WinClipboard.h"
#include "ui/WinMenu.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A host window whose loop offers key messages to an accelerator table mapping Delete to 32798
// and Backspace to 32799, as the main frame's table does, and records the commands it receives.
class AccelHost : public CRecorderWnd
{
public:
    HACCEL m_hAccel = nullptr;
    BOOL PreTranslateMessage(MSG* pMsg) override { return ::TranslateAccelerator(m_hWnd, m_hAccel, pMsg); }
};

template <class Edit> class EditFixture : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ACCEL entries[] = {{FVIRTKEY, VK_DELETE, ID_AEDIT_DELETE}, {FVIRTKEY, VK_BACK, 32799}};
        host.m_hAccel = CreateAcceleratorTable(entries, 2);
        ASSERT_TRUE(host.CreateTop(300, 120, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(5, 5, 250, 30),
                                &host, 100));
        edit.SetWindowText("abcdef");
        edit.SetFocus();
        host.Watch({WM_COMMAND});
    }
    void TearDown() override
    {
        AfxSetTrackPopupMenuHook({});
        DestroyAcceleratorTable(host.m_hAccel);
        ProgramResourcesTest::TearDown();
    }
    CString Text() const
    {
        CString s;
        edit.GetWindowText(s);
        return s;
    }
    int AcceleratorCommands() const
    {
        int n = 0;
        for (const Received& r : host.received)
            n += (HIWORD(r.wParam) == 1) ? 1 : 0;
        return n;
    }
    AccelHost host;
    Edit edit;
};

using AEditTest = EditFixture<AEdit>;
using APropertyListEditTest = EditFixture<APropertyListEdit>;

class KeyDownOnlyEdit : public AEdit
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override { return CEdit::PreTranslateMessage(pMsg); }
};

// The ids of a popup's items in order (0 for a separator).
std::vector<UINT> MenuIds(HMENU hMenu)
{
    std::vector<UINT> ids;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
        ids.push_back(::GetMenuItemID(hMenu, i));
    return ids;
}
} // namespace

TEST_F(AEditTest, DeleteAndBackspaceGoToTheEditNotToTheAccelerators)
{
    edit.SetSel(2, 2);
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Delete"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(Text(), CString("abdef"));
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Backspace"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(Text(), CString("adef"));
    EXPECT_EQ(AcceleratorCommands(), 0);
}

TEST_F(AEditTest, APlainEditLosesDeleteToTheAccelerators)
{
    // The contrast that shows what AEdit guards against: a CEdit in the same host.
    CEdit plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 40, 250, 65), &host, 101));
    plain.SetWindowText("abcdef");
    plain.SetFocus();
    plain.SetSel(2, 2);
    ASSERT_TRUE(AfxTestKeyPress(&plain, "Delete"));
    AfxPumpTestEvents(5);
    CString s;
    plain.GetWindowText(s);
    EXPECT_EQ(s, CString("abcdef"));
    ASSERT_NE(host.Last(WM_COMMAND), nullptr);
    EXPECT_EQ(LOWORD(host.Last(WM_COMMAND)->wParam), ID_AEDIT_DELETE);
}

TEST_F(AEditTest, CtrlASelectsAllThroughKeyDownAndThroughTheCommand)
{
    edit.SetSel(1, 1);
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Ctrl+A"));
    AfxPumpTestEvents(5);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);

    // Each path on its own: the key-down handler, and the select-all command.
    edit.SetSel(1, 1);
    edit.SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    // An edit whose key-downs skip AEdit's translation reaches only OnKeyDown.
    KeyDownOnlyEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(5, 40, 250, 65), &host, 101));
    other.SetWindowText("ghijkl");
    other.SetFocus();
    other.SetSel(1, 1);
    ASSERT_TRUE(AfxTestKeyPress(&other, "Ctrl+A"));
    AfxPumpTestEvents(5);
    other.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
}

TEST_F(AEditTest, ContextMenuOffersTheEditCommandsAndDeleteEmptiesTheField)
{
    std::vector<UINT> offered;
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND hOwner) -> UINT
        {
            offered = MenuIds(hMenu);
            EXPECT_EQ(hOwner, edit.GetSafeHwnd());
            return ID_AEDIT_DELETE;
        });
    edit.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit.GetSafeHwnd()), MAKELPARAM(20, 20));
    AfxPumpTestEvents(5);
    const std::vector<UINT> expected = {ID_EDIT_UNDO,    0, ID_EDIT_CUT,       ID_EDIT_COPY, ID_EDIT_PASTE,
                                        ID_AEDIT_DELETE, 0, ID_EDIT_SELECT_ALL};
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(Text(), CString(""));
}

TEST_F(APropertyListEditTest, EscapeRestoresTheOpenedValueAndMovesTheFocus)
{
    CWnd target;
    ASSERT_TRUE(
        target.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 40, 100, 60), &host, 102));
    edit.SetOriginal(&target, "opened value");
    edit.SetWindowText("typed over");
    edit.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Escape"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(Text(), CString("opened value"));
    EXPECT_EQ(CWnd::GetFocus(), &target);
}

TEST_F(APropertyListEditTest, EscapeBeforeAnyValueKeepsTheText)
{
    // Without a value given there is nothing to restore: the text must not become 4096 blanks.
    ASSERT_NE(edit.GetOriginal(), nullptr);
    EXPECT_EQ(edit.GetOriginal()->GetLength(), 4096);
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Escape"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(Text(), CString("abcdef"));
}

TEST_F(APropertyListEditTest, EnterBecomesTab)
{
    MSG msg = {edit.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    edit.PreTranslateMessage(&msg);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_TAB));
    MSG click = {edit.GetSafeHwnd(), WM_MOUSEMOVE, 13, 0, 0, {0, 0}};
    edit.PreTranslateMessage(&click);
    EXPECT_EQ(click.wParam, 13u);
}

TEST_F(APropertyListEditTest, PasteIsRefusedByKeyAndByMenu)
{
    ASSERT_TRUE(::OpenClipboard(host.GetSafeHwnd()));
    ::EmptyClipboard();
    ::CloseClipboard();
    edit.SetSel(0, -1);
    edit.Copy();
    edit.SetSel(6, 6);
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Ctrl+V"));
    AfxPumpTestEvents(5);
    EXPECT_EQ(Text(), CString("abcdef"));
    AfxSetTrackPopupMenuHook([](HMENU, UINT, int, int, HWND) -> UINT { return ID_EDIT_PASTE; });
    edit.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit.GetSafeHwnd()), MAKELPARAM(20, 20));
    AfxPumpTestEvents(5);
    EXPECT_EQ(Text(), CString("abcdef"));
    // The same command on a plain AEdit does paste.
    AEdit plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(5, 40, 250, 65), &host, 103));
    plain.SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
    CString pasted;
    plain.GetWindowText(pasted);
    EXPECT_EQ(pasted, CString("abcdef"));
}
