// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the update handlers run over a popup as it opens: enable, check, radio and text
// decisions reach the items, items without any handler are disabled, popups are left alone, and
// handlers that grow or shrink the popup do not derail the walk.
#include "ui/CMenuCmdUI.h"

#include "core/CCmdTarget.h"
#include "ui/MenuTestHooks.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const UINT kNone = static_cast<UINT>(-1);

class AMenuTarget : public CCmdTarget
{
public:
    std::string m_log; // ids of the update handlers that ran
    int m_nRecent = 3; // entries the recent list shows
    bool m_bShrink = false;

protected:
    afx_msg void OnUpdateNew(CCmdUI* pCmdUI)
    {
        m_log += "1 ";
        pCmdUI->Enable(FALSE);
    }
    afx_msg void OnUpdateToolbar(CCmdUI* pCmdUI)
    {
        m_log += "2 ";
        pCmdUI->SetCheck(1);
    }
    afx_msg void OnSave() {}
    afx_msg void OnCommand(UINT) {}
    afx_msg void OnUpdateMode(CCmdUI* pCmdUI)
    {
        m_log += "5 ";
        pCmdUI->SetRadio(TRUE);
    }
    afx_msg void OnUpdateUndo(CCmdUI* pCmdUI)
    {
        m_log += "6 ";
        pCmdUI->SetText("&Undo Typing\tCtrl+Z");
    }
    afx_msg void OnUpdateInner(CCmdUI* pCmdUI)
    {
        // Reached through the popup that holds it, with the popup given; Enable changes nothing.
        m_log += pCmdUI->m_pSubMenu != nullptr ? "7(popup) " : "7 ";
        pCmdUI->Enable(FALSE);
    }
    afx_msg void OnUpdateRecent(CCmdUI* pCmdUI)
    {
        // The placeholder of a list, replaced by the entries the way a recent-files list does it:
        // the handler points the walk at the last entry it added.
        m_log += "20 ";
        CMenu* pMenu = pCmdUI->m_pMenu;
        UINT nIndex = pCmdUI->m_nIndex;
        pMenu->DeleteMenu(nIndex, MF_BYPOSITION);
        for (int i = 0; i < m_nRecent; ++i)
        {
            std::string text = "&" + std::to_string(i + 1) + " file";
            pMenu->InsertMenu(nIndex + i, MF_BYPOSITION | MF_STRING, 20 + i, text.c_str());
        }
        pCmdUI->m_nIndex = nIndex + m_nRecent - 1; // wraps below zero for an empty list, as intended
        pCmdUI->m_nIndexMax = pMenu->GetMenuItemCount();
    }
    afx_msg void OnRecent(UINT) {}
    afx_msg void OnUpdateShrinking(CCmdUI* pCmdUI)
    {
        // Takes itself out without telling the walk.
        m_log += "30 ";
        if (m_bShrink)
            pCmdUI->m_pMenu->DeleteMenu(30, MF_BYCOMMAND);
    }
    afx_msg void OnUpdateNext(CCmdUI* pCmdUI)
    {
        m_log += std::to_string(pCmdUI->m_nID) + " ";
        pCmdUI->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AMenuTarget, CCmdTarget)
ON_UPDATE_COMMAND_UI(1, OnUpdateNew)
ON_UPDATE_COMMAND_UI(2, OnUpdateToolbar)
ON_COMMAND(3, OnSave)
ON_COMMAND_RANGE(1, 2, OnCommand)
ON_COMMAND_RANGE(5, 6, OnCommand)
ON_COMMAND_RANGE(30, 32, OnCommand)
ON_UPDATE_COMMAND_UI(5, OnUpdateMode)
ON_UPDATE_COMMAND_UI(6, OnUpdateUndo)
ON_UPDATE_COMMAND_UI(7, OnUpdateInner)
ON_UPDATE_COMMAND_UI(20, OnUpdateRecent)
ON_COMMAND_RANGE(20, 29, OnRecent)
ON_UPDATE_COMMAND_UI(30, OnUpdateShrinking)
ON_UPDATE_COMMAND_UI_RANGE(31, 32, OnUpdateNext)
END_MESSAGE_MAP()

// New(1) Toolbar(2) Save(3) Orphan(4) Mode(5) Undo(6) | Inner popup {Inner(7)} | Recent(20)
// Shrinking(30) Next(31) After(32) 0xF060(system command)
void BuildPopup(CMenu& popup)
{
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 1, "&New");
    popup.AppendMenu(MF_STRING, 2, "&Toolbar");
    popup.AppendMenu(MF_STRING, 3, "&Save");
    popup.AppendMenu(MF_STRING, 4, "Orphan");
    popup.AppendMenu(MF_STRING, 5, "Mode");
    popup.AppendMenu(MF_STRING, 6, "&Undo\tCtrl+Z");
    popup.AppendMenu(MF_SEPARATOR);
    HMENU hInner = ::CreatePopupMenu();
    ::AppendMenu(hInner, MF_STRING, 7, "Inner");
    popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hInner), "Popup");
    popup.AppendMenu(MF_STRING, 20, "(recent)");
    popup.AppendMenu(MF_STRING, 30, "Shrinking");
    popup.AppendMenu(MF_STRING, 31, "Next");
    popup.AppendMenu(MF_STRING, 32, "After");
    popup.AppendMenu(MF_STRING, 0xF060, "Close");
}

TEST(CMenuCmdUITest, HandlersDecideEnableCheckRadioAndText)
{
    CMenu popup;
    BuildPopup(popup);
    AMenuTarget target;
    AfxUpdateMenuCommandUI(&popup, &target);

    EXPECT_EQ(popup.GetMenuState(1, MF_BYCOMMAND), static_cast<UINT>(MF_DISABLED | MF_GRAYED));
    EXPECT_EQ(popup.GetMenuState(2, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(popup.GetMenuState(3, MF_BYCOMMAND), static_cast<UINT>(MF_ENABLED)); // has a command handler
    EXPECT_EQ(popup.GetMenuState(4, MF_BYCOMMAND), static_cast<UINT>(MF_DISABLED | MF_GRAYED)); // has none
    EXPECT_EQ(popup.GetMenuState(5, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MFT_RADIOCHECK));
    CString text;
    popup.GetMenuString(6, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Undo Typing\tCtrl+Z");
    EXPECT_EQ(popup.GetMenuState(7, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED), 0u);    // the popup item
    EXPECT_EQ(popup.GetMenuState(7, MF_BYCOMMAND), static_cast<UINT>(MF_ENABLED));      // its first item
    EXPECT_EQ(popup.GetMenuState(0xF060, MF_BYCOMMAND), static_cast<UINT>(MF_ENABLED)); // system command
}

TEST(CMenuCmdUITest, WalkGoesOnAfterHandlersThatGrowOrShrinkThePopup)
{
    struct Case
    {
        const char* id;
        int nRecent;
        bool bShrink;
    } cases[] = {{"list grows", 3, false}, {"list stays", 1, false}, {"list empties", 0, true}};
    for (const Case& c : cases)
    {
        CMenu popup;
        BuildPopup(popup);
        AMenuTarget target;
        target.m_nRecent = c.nRecent;
        target.m_bShrink = c.bShrink;
        AfxUpdateMenuCommandUI(&popup, &target);
        // Every handler ran once, and the items after the changed ones were still updated.
        EXPECT_EQ(target.m_log, "1 2 5 6 7(popup) 20 30 31 32 ") << c.id;
        EXPECT_EQ(popup.GetMenuState(31, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED)) << c.id;
        EXPECT_EQ(popup.GetMenuState(32, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED)) << c.id;
        for (int i = 0; i < c.nRecent; ++i)
            EXPECT_EQ(popup.GetMenuState(20 + i, MF_BYCOMMAND), static_cast<UINT>(MF_ENABLED)) << c.id << i;
        EXPECT_EQ(popup.GetMenuState(30, MF_BYCOMMAND) == kNone, c.bShrink) << c.id;
    }
}

// A window that answers WM_INITMENUPOPUP the way a frame does: with the update walk over the popup.
class AUpdatingWnd : public CWnd
{
public:
    AMenuTarget m_target;

protected:
    afx_msg void OnInitMenuPopup(CMenu* pPopup, UINT nIndex, BOOL bSysMenu)
    {
        AfxUpdateMenuCommandUI(pPopup, &m_target);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AUpdatingWnd, CWnd)
ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

class CMenuCmdUIWindowTest : public UiTest
{
protected:
    void TearDown() override
    {
        AfxSetTrackPopupMenuHook(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(CMenuCmdUIWindowTest, UpdateHandlersRunBeforeTheTestHookSeesThePopup)
{
    AUpdatingWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                               nullptr, nullptr));
    UINT nStateSeen = 0;
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            nStateSeen = ::GetMenuState(hMenu, 2, MF_BYCOMMAND);
            return 1; // disabled by its handler: cannot be chosen
        });
    CMenu popup;
    BuildPopup(popup);
    EXPECT_EQ(popup.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);
    EXPECT_EQ(nStateSeen, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(owner.m_target.m_log, "1 2 5 6 7(popup) 20 30 31 32 ");
}
} // namespace
