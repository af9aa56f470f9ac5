// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the shortcut page: a pressed combination becomes the selected command's shortcut, a
// combination in use and the built-in shortcuts are left alone, Cancel puts back what the manager
// held and "Reset all" the remembered defaults.
#include "AccelEditor/CAccelMapPage.h"
#include "AccelEditor/CAcceleratorManager.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CFrameWnd.h"
#include "ui/CPropertySheet.h"
#include "ui/CResourceManager.h"
#include "ui/WinAccel.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

namespace
{
constexpr WORD kNew = 100;
constexpr WORD kOpen = 101;

class CAccelMapPageTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The folder list belongs to a single shared object, so it is emptied before and after
        // each test to keep tests from seeing each other's folders.
        CResourceManager::Instance().RemoveAllFolders();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
        // These two sit in the frame's own table before the manager attaches, which makes Ctrl+N
        // and Ctrl+O built-in shortcuts. F8 is added to a command afterwards and counts as a user
        // shortcut.
        ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'N', kNew}, {FVIRTKEY | FCONTROL, 'O', kOpen}};
        m_frame.m_hAccelTable = CreateAcceleratorTable(entries, 2);
        m_manager.Attach(&m_frame, FALSE);
        m_manager.AddCommandAccel(kNew, "File new");
        m_manager.AddCommandAccel(kOpen, "File open");
        m_manager.CreateEntry(57664, "About");
        m_manager.FindCommand(kOpen)->Add(CAccelsOb(FVIRTKEY, VK_F8));
        // Called after F8 was added, so F8 is part of the remembered defaults and "Reset all"
        // brings it back.
        m_manager.CreateDefaultTable();
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE));
        AfxPumpTestEvents(5);
    }
    void TearDown() override
    {
        // The OK and Cancel tests may already have closed the sheet.
        if (m_sheet.GetSafeHwnd())
            m_sheet.DestroyWindow();
        DestroyAcceleratorTable(m_frame.m_hAccelTable);
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }
    void SelectCommand(const char* pszName)
    {
        CWnd* pList = m_page.GetDlgItem(CAccelMapPage::kCommandList);
        // A start index of -1 searches the whole list from the top. A missing name gives LB_ERR,
        // which is -1, hence the check for 0 or more.
        const int nItem = static_cast<int>(pList->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>(pszName)));
        ASSERT_GE(nItem, 0) << pszName;
        pList->SendMessage(LB_SETCURSEL, nItem);
        // LB_SETCURSEL sends no notification by itself, so the page is told of the new selection
        // by hand.
        m_page.SendMessage(WM_COMMAND, MAKEWPARAM(CAccelMapPage::kCommandList, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(pList->m_hWnd));
    }
    void PressInKeyField(const char* pszKey)
    {
        CWnd* pField = m_page.GetDlgItem(CAccelMapPage::kKeyField);
        pField->SetFocus();
        ASSERT_TRUE(AfxTestKeyPress(pField, pszKey));
        AfxPumpTestEvents(5);
    }
    // Sends the notification straight to the page, so it arrives even when the button is disabled;
    // a test can thus check that the handler itself refuses.
    void Click(UINT nID)
    {
        m_page.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                           reinterpret_cast<LPARAM>(m_page.GetDlgItem(nID)->m_hWnd));
    }
    CString Text(UINT nID)
    {
        CString text;
        m_page.GetDlgItemText(nID, text);
        return text;
    }
    // The command must be known to the manager, because the result of FindCommand is used without
    // a check.
    int AccelCount(WORD wID) { return static_cast<int>(m_manager.FindCommand(wID)->m_Accels.size()); }

    CFrameWnd m_frame;
    // Declared before the page, which takes its address, and therefore destroyed after it; the
    // sheet, declared last, goes first.
    CAcceleratorManager m_manager;
    CAccelMapPage m_page{&m_manager};
    CPropertySheet m_sheet{"Accelerator Editor"};
};
} // namespace

TEST_F(CAccelMapPageTest, PressedCombinationIsAssignedOnceAndOkKeepsIt)
{
    SelectCommand("About");
    PressInKeyField("Ctrl+Shift+F5");
    EXPECT_EQ(Text(CAccelMapPage::kKeyField), "Ctrl+Shift+F5") << "the key is shown, not typed";
    EXPECT_EQ(Text(CAccelMapPage::kKeyOwner), "Not in use");
    Click(CAccelMapPage::kAssign);
    const CCmdAccelOb* pAbout = m_manager.FindCommand(57664);
    ASSERT_EQ(pAbout->m_Accels.size(), 1u);
    // The modifiers are bits of m_cVirt beside FVIRTKEY, while the key itself is in m_wKey.
    EXPECT_EQ(pAbout->m_Accels[0].m_cVirt, FVIRTKEY | FCONTROL | FSHIFT);
    EXPECT_EQ(pAbout->m_Accels[0].m_wKey, VK_F5);
    EXPECT_FALSE(pAbout->m_Accels[0].m_bLocked);

    // A combination another command has is named and not given a second time.
    PressInKeyField("Ctrl+N");
    EXPECT_EQ(Text(CAccelMapPage::kKeyOwner), "Used by: File new");
    EXPECT_FALSE(m_page.GetDlgItem(CAccelMapPage::kAssign)->IsWindowEnabled());
    // The button is disabled, but this click reaches the handler all the same; the count must stay
    // 1.
    Click(CAccelMapPage::kAssign);
    EXPECT_EQ(pAbout->m_Accels.size(), 1u);

    EXPECT_TRUE(m_sheet.PressButton(PSBTN_OK));
    AfxPumpTestEvents(5);
    EXPECT_EQ(m_manager.FindCommand(57664)->m_Accels.size(), 1u);
}

TEST_F(CAccelMapPageTest, OnlyUserShortcutsAreRemovedAndCancelPutsEverythingBack)
{
    SelectCommand("File open");
    CListBox* pAccels = static_cast<CListBox*>(m_page.GetDlgItem(CAccelMapPage::kAccelList));
    ASSERT_EQ(pAccels->GetCount(), 2);
    CString text;
    pAccels->GetText(0, text);
    EXPECT_EQ(text, "Ctrl+O (built-in)");
    struct Case
    {
        int nItem;
        BOOL bRemovable;
    };
    // The order of the cases matters: the loop ends with item 1, the F8 shortcut, selected, and
    // that is the one the Remove click below takes away.
    for (const Case c : {Case{0, FALSE}, Case{1, TRUE}})
    {
        pAccels->SetCurSel(c.nItem);
        m_page.SendMessage(WM_COMMAND, MAKEWPARAM(CAccelMapPage::kAccelList, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(pAccels->m_hWnd));
        EXPECT_EQ(m_page.GetDlgItem(CAccelMapPage::kRemove)->IsWindowEnabled(), c.bRemovable) << c.nItem;
    }
    Click(CAccelMapPage::kRemove);
    EXPECT_EQ(AccelCount(kOpen), 1);
    SelectCommand("File new");
    PressInKeyField("F7");
    Click(CAccelMapPage::kAssign);
    // Ctrl+N and the new F7 make 2. Cancel must undo both edits: "File open" goes from 1 back to 2
    // and "File new" from 2 back to 1.
    EXPECT_EQ(AccelCount(kNew), 2);

    EXPECT_TRUE(m_sheet.PressButton(PSBTN_CANCEL));
    AfxPumpTestEvents(5);
    EXPECT_EQ(AccelCount(kOpen), 2);
    EXPECT_EQ(AccelCount(kNew), 1);
}

TEST_F(CAccelMapPageTest, ResetAllPutsBackTheRememberedShortcuts)
{
    SelectCommand("File new");
    PressInKeyField("F7");
    Click(CAccelMapPage::kAssign);
    // Done on the manager directly and not through the page. It removes F8 and leaves Ctrl+O, so
    // the reset has one shortcut to add here and one, F7, to take away from "File new".
    m_manager.FindCommand(kOpen)->DeleteUserAccels();
    Click(CAccelMapPage::kResetAll);
    EXPECT_EQ(AccelCount(kNew), 1);
    ASSERT_EQ(AccelCount(kOpen), 2);
    // The built-in Ctrl+O keeps index 0, so the restored F8 is at index 1.
    EXPECT_EQ(m_manager.FindCommand(kOpen)->m_Accels[1].m_wKey, VK_F8);
}
