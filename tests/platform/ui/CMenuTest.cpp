// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of menus: building and querying, state by position and by command (which searches the
// submenus), editing, ownership of popups and handles, menus loaded from resource scripts, and
// TrackPopupMenu answered by the test hook, and the menu bar of a window.
#include "ui/CMenu.h"
#include "ui/CResourceManager.h"
#include "ui/CResourceScript.h"
#include "ui/WinAccel.h"
#include "ui/MenuTestHooks.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace
{
// Builds small menus by hand or from resource text, then checks what each call returns and what it
// leaves behind in the menu tree. Items are found either by position in one menu or by command id
// through its submenus, and a menu owns the popups hung into it, which is what the ownership tests
// probe. The popup tests add an owner window that records messages and a hook that stands in for
// the user's choice. That hook, the resource scripts and the resource folders outlive a single
// test, so the tests that set them also clear them. kNone is the all-ones value that stands for
// "no such item" in the results.
const UINT kNone = static_cast<UINT>(-1);

// File popup: New(1), separator, Recent popup { One(11), Two(12) }, Exit(2).
class CMenuTest : public testing::Test
{
protected:
    // Recent is filled first because its handle must exist before File can take it as a popup
    // item.
    void SetUp() override
    {
        ASSERT_TRUE(m_recent.CreatePopupMenu());
        m_recent.AppendMenu(MF_STRING, 11, "One");
        m_recent.AppendMenu(MF_STRING, 12, "Two");
        ASSERT_TRUE(m_file.CreatePopupMenu());
        m_file.AppendMenu(MF_STRING, 1, "&New\tCtrl+N");
        m_file.AppendMenu(MF_SEPARATOR);
        // Detach empties m_recent and leaves File as the only owner of the popup. Tests reach it
        // again through GetSubMenu(2), since New, the separator and Recent take positions 0, 1 and
        // 2.
        ASSERT_TRUE(m_file.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(m_recent.Detach()), "&Recent"));
        m_file.AppendMenu(MF_STRING, 2, "E&xit");
    }

    // Root of the tree; destroying it takes the Recent popup along.
    CMenu m_file;
    // Holds a menu only while SetUp runs and is empty in the tests.
    CMenu m_recent;
};

TEST_F(CMenuTest, ItemsAreQueriedByPosition)
{
    // The two items inside Recent are not counted, only the four of File itself.
    EXPECT_EQ(m_file.GetMenuItemCount(), 4u);
    EXPECT_EQ(m_file.GetMenuItemID(0), 1u);
    EXPECT_EQ(m_file.GetMenuItemID(1), 0u);    // separator
    EXPECT_EQ(m_file.GetMenuItemID(2), kNone); // popup
    EXPECT_EQ(m_file.GetMenuItemID(9), kNone);
    CString text;
    // The result is the text length: "&New" gives 4, the tab 1 and "Ctrl+N" 6, so 11. The
    // ampersand counts as well.
    EXPECT_EQ(m_file.GetMenuString(0, text, MF_BYPOSITION), 11);
    EXPECT_EQ(text, "&New\tCtrl+N");
    EXPECT_EQ(m_file.GetMenuString(12, text, MF_BYCOMMAND), 3);
    EXPECT_EQ(text, "Two");
    // A failed lookup returns 0 and also empties the string, which still held "Two" from the call
    // before.
    EXPECT_EQ(m_file.GetMenuString(99, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, "");

    CMenu* pRecent = m_file.GetSubMenu(2);
    ASSERT_NE(pRecent, nullptr);
    EXPECT_EQ(pRecent->GetMenuItemCount(), 2u);
    EXPECT_EQ(m_file.GetSubMenu(0), nullptr);
    // For a popup the state packs the flags into the low byte and the number of its items into the
    // next one, here 2 << 8 for One and Two.
    EXPECT_EQ(m_file.GetMenuState(2, MF_BYPOSITION), MF_POPUP | (2u << 8));
}

TEST_F(CMenuTest, TextCopiedIntoASmallBufferIsCutAtACharacterBoundary)
{
    m_file.ModifyMenu(0, MF_BYPOSITION | MF_STRING, 1, "\xC3\xA4\xC3\xB6"); // two 2-byte characters
    // Four bytes leave room for three and the terminator. The first character takes two, the
    // second would need bytes three and four, so it is dropped whole and the result is 2.
    char buffer[4];
    EXPECT_EQ(m_file.GetMenuString(0, buffer, sizeof(buffer), MF_BYPOSITION), 2);
    EXPECT_STREQ(buffer, "\xC3\xA4");
    // Without a buffer the call reports the full length in bytes, 4, so a caller can size its
    // buffer first.
    EXPECT_EQ(::GetMenuString(m_file, 0, nullptr, 0, MF_BYPOSITION), 4);
}

TEST_F(CMenuTest, ByCommandFindsItemsInSubmenusAndReturnsThePreviousState)
{
    // The return value is the state before the call. The first call therefore reports unchecked
    // although it sets the mark, and only the second one reports checked.
    EXPECT_EQ(m_file.CheckMenuItem(12, MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
    EXPECT_EQ(m_file.CheckMenuItem(12, MF_CHECKED), static_cast<UINT>(MF_CHECKED));
    // Reads the item by position inside Recent, to show that the mark landed on the item in the
    // submenu and not somewhere in File.
    EXPECT_EQ(m_file.GetSubMenu(2)->GetMenuState(1, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED));

    EXPECT_EQ(m_file.EnableMenuItem(11, MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    // MF_GRAYED and MF_DISABLED are kept as separate bits: this call returns only the gray bit set
    // before it, the next one returns both.
    EXPECT_EQ(m_file.EnableMenuItem(11, MF_DISABLED | MF_GRAYED), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(m_file.EnableMenuItem(11, MF_ENABLED), static_cast<UINT>(MF_DISABLED | MF_GRAYED));
    EXPECT_EQ(m_file.GetMenuState(11, MF_BYCOMMAND), static_cast<UINT>(MF_ENABLED));

    // By position means this menu only: position 1 of File is the separator, not "Two".
    EXPECT_EQ(m_file.EnableMenuItem(3, MF_BYPOSITION | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    EXPECT_EQ(m_file.GetMenuState(2, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    // File has positions 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(m_file.EnableMenuItem(4, MF_BYPOSITION | MF_GRAYED), kNone);
    EXPECT_EQ(m_file.CheckMenuItem(99, MF_CHECKED), kNone);
    EXPECT_EQ(m_file.GetMenuState(99, MF_BYCOMMAND), kNone);
}

TEST_F(CMenuTest, InsertingAndModifyingFollowPositionOrCommand)
{
    // By command the item goes into the submenu that holds the command, before it.
    ASSERT_TRUE(m_file.InsertMenu(12, MF_BYCOMMAND | MF_STRING, 13, "One and a half"));
    // Recent now holds 11, 13, 12, which puts the new item at index 1.
    CMenu* pRecent = m_file.GetSubMenu(2);
    EXPECT_EQ(pRecent->GetMenuItemID(1), 13u);
    // -1 by position appends.
    ASSERT_TRUE(m_file.InsertMenu(kNone, MF_BYPOSITION | MF_STRING | MF_CHECKED, 3, "Last"));
    // File still had four items, as the insertion before went into Recent, so the appended one
    // gets index 4.
    EXPECT_EQ(m_file.GetMenuItemID(4), 3u);
    EXPECT_EQ(m_file.GetMenuState(3, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    // An unknown command makes the insertion fail; it does not fall back to appending.
    EXPECT_FALSE(m_file.InsertMenu(99, MF_BYCOMMAND | MF_STRING, 4, "nowhere"));

    // Modifying replaces id, text and state together, so the item is afterwards found under 5 and
    // no longer under 1.
    ASSERT_TRUE(m_file.ModifyMenu(1, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 5, "&Open"));
    EXPECT_EQ(m_file.GetMenuItemID(0), 5u);
    EXPECT_EQ(m_file.GetMenuState(5, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(m_file.GetMenuState(1, MF_BYCOMMAND), kNone);
}

TEST_F(CMenuTest, ReplacedOrDeletedPopupsAreDestroyedRemovedOnesStay)
{
    // The raw handle is kept so that IsMenu can still be asked about the popup once it has left
    // File.
    HMENU hRecent = ::GetSubMenu(m_file, 2);
    ASSERT_TRUE(m_file.RemoveMenu(2, MF_BYPOSITION));
    EXPECT_TRUE(::IsMenu(hRecent)); // the caller owns it now
    EXPECT_EQ(m_file.GetMenuItemCount(), 3u);

    // Hanging the popup in again hands it back to File, which is why the replacement that follows
    // destroys it.
    ASSERT_TRUE(
        m_file.InsertMenu(1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(hRecent), "&Recent"));
    ASSERT_TRUE(m_file.ModifyMenu(1, MF_BYPOSITION | MF_STRING, 7, "Plain"));
    EXPECT_FALSE(::IsMenu(hRecent));

    HMENU hOther = ::CreatePopupMenu();
    ASSERT_TRUE(m_file.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hOther), "Other"));
    // New, Plain, the separator and Exit fill positions 0 to 3, so the popup just appended sits at
    // 4.
    ASSERT_TRUE(m_file.DeleteMenu(4, MF_BYPOSITION));
    EXPECT_FALSE(::IsMenu(hOther));
    EXPECT_EQ(m_file.GetMenuItemCount(), 4u);
}

TEST_F(CMenuTest, AMenuCannotContainItself)
{
    HMENU hRecent = ::GetSubMenu(m_file, 2);
    // File already holds Recent, so putting File into Recent would close a loop over two levels.
    // The next call tries the direct loop.
    EXPECT_FALSE(::AppendMenu(hRecent, MF_POPUP, reinterpret_cast<UINT_PTR>(m_file.GetSafeHmenu()), "loop"));
    EXPECT_FALSE(m_file.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(m_file.GetSafeHmenu()), "self"));
    // A popup item needs the handle of an existing menu; any other number is refused, and the
    // count below shows that no half-made item stays behind.
    EXPECT_FALSE(m_file.AppendMenu(MF_POPUP, 12345, "not a menu"));
    EXPECT_EQ(m_file.GetMenuItemCount(), 4u);
}

TEST_F(CMenuTest, DestroyingASubmenuTakesItOutOfItsParent)
{
    HMENU hRecent = ::GetSubMenu(m_file, 2);
    ASSERT_TRUE(::DestroyMenu(hRecent));
    // The item that opened the submenu goes with it, so Exit moves up from position 3 to 2.
    EXPECT_EQ(m_file.GetMenuItemCount(), 3u);
    EXPECT_EQ(m_file.GetMenuItemID(2), 2u);
    EXPECT_FALSE(::DestroyMenu(hRecent)); // a handle is never reused
    // The global function reports a dead handle as a signed -1, where the CMenu method gives the
    // unsigned kNone.
    EXPECT_EQ(::GetMenuItemCount(hRecent), -1);
}

TEST_F(CMenuTest, RadioCheckMarksOneItemOfTheRange)
{
    m_file.CheckMenuItem(2, MF_CHECKED); // outside the range: stays checked
    ASSERT_TRUE(m_file.CheckMenuRadioItem(11, 12, 12, MF_BYCOMMAND));
    // The second call has to move the mark from 12 to 11. Both lie in Recent, so the range is
    // searched for below File too.
    ASSERT_TRUE(m_file.CheckMenuRadioItem(11, 12, 11, MF_BYCOMMAND));
    CMenu* pRecent = m_file.GetSubMenu(2);
    EXPECT_EQ(pRecent->GetMenuState(0, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED | MFT_RADIOCHECK));
    // Only the check bit is tested for the item that lost the mark; its radio type is left open.
    EXPECT_EQ(pRecent->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, 0u);
    EXPECT_EQ(m_file.GetMenuState(2, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));

    // By position the range is all of File, and item 3 is Exit. It was plainly checked before and
    // now gains the radio type.
    ASSERT_TRUE(m_file.CheckMenuRadioItem(0, 3, 3, MF_BYPOSITION));
    EXPECT_EQ(m_file.GetMenuState(2, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MFT_RADIOCHECK));
    // The item to mark must be found; 99 is neither in the range nor in the menu.
    EXPECT_FALSE(m_file.CheckMenuRadioItem(11, 12, 99, MF_BYCOMMAND));
}

TEST_F(CMenuTest, OneDefaultItemPerMenu)
{
    ASSERT_TRUE(m_file.SetDefaultItem(1));
    // TRUE means by position, and position 3 is Exit with id 2. The mark moves there from New, as
    // a menu has one default at most.
    ASSERT_TRUE(m_file.SetDefaultItem(3, TRUE));
    EXPECT_EQ(m_file.GetDefaultItem(0), 2u);
    // The same item as above, given as a position instead of an id.
    EXPECT_EQ(m_file.GetDefaultItem(0, TRUE), 3u);
    EXPECT_EQ(m_file.GetMenuState(1, MF_BYCOMMAND) & MF_DEFAULT, 0u);
    m_file.EnableMenuItem(2, MF_GRAYED);
    // A grayed default is passed over unless GMDI_USEDISABLED asks for it, though the mark itself
    // stays on the item.
    EXPECT_EQ(m_file.GetDefaultItem(0), kNone);
    EXPECT_EQ(m_file.GetDefaultItem(GMDI_USEDISABLED), 2u);
    // kNone as the item clears the default.
    ASSERT_TRUE(m_file.SetDefaultItem(kNone));
    EXPECT_EQ(m_file.GetDefaultItem(GMDI_USEDISABLED), kNone);
    EXPECT_FALSE(m_file.SetDefaultItem(99));
}

TEST_F(CMenuTest, ItemInfoReadsAndWritesTheFieldsOfTheMask)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_SUBMENU;
    ASSERT_TRUE(m_file.GetMenuItemInfo(2, &info, TRUE));
    EXPECT_EQ(info.cch, 7u); // no buffer: the length
    EXPECT_EQ(info.hSubMenu, ::GetSubMenu(m_file, 2));
    char buffer[16];
    info.dwTypeData = buffer;
    // cch is the buffer size on input and the length on output. The first call left 7 in it, too
    // little for seven characters and the terminator, so it must be set again.
    info.cch = sizeof(buffer);
    ASSERT_TRUE(m_file.GetMenuItemInfo(2, &info, TRUE));
    EXPECT_STREQ(buffer, "&Recent");

    MENUITEMINFO change = {};
    change.cbSize = sizeof(change);
    // Neither the id nor the text is in the mask, so the item is still found under command 1
    // afterwards.
    change.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_DATA;
    change.fType = MFT_RADIOCHECK;
    change.fState = MFS_CHECKED | MFS_GRAYED;
    change.dwItemData = 42;
    // Without the by-position argument the 1 is a command id and names New, not the separator at
    // position 1.
    ASSERT_TRUE(m_file.SetMenuItemInfo(1, &change));
    EXPECT_EQ(m_file.GetMenuState(1, MF_BYCOMMAND),
              static_cast<UINT>(MFT_RADIOCHECK | MF_CHECKED | MFS_GRAYED));
    MENUITEMINFO data = {};
    data.fMask = MIIM_DATA;
    ASSERT_TRUE(m_file.GetMenuItemInfo(1, &data));
    EXPECT_EQ(data.dwItemData, 42u);
}

TEST(CMenuOwnershipTest, AttachedMenusDieWithTheirCMenuUnlessDetached)
{
    HMENU hKept = nullptr;
    HMENU hGone = nullptr;
    // Made outside the block and never wrapped in a CMenu, so only its parent's end can destroy
    // it.
    HMENU hGoneChild = ::CreatePopupMenu();
    {
        CMenu kept;
        CMenu gone;
        ASSERT_TRUE(kept.CreateMenu());
        ASSERT_TRUE(gone.CreatePopupMenu());
        EXPECT_FALSE(gone.CreatePopupMenu()); // already holds one
        gone.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hGoneChild), "child");
        // For a handle held by a CMenu, FromHandle returns that very object and makes no temporary
        // one.
        EXPECT_EQ(CMenu::FromHandle(gone.GetSafeHmenu()), &gone);
        // After Detach the destructor of kept has nothing to destroy, so the test must destroy
        // hKept itself at the end.
        hKept = kept.Detach();
        hGone = gone.GetSafeHmenu();
    }
    EXPECT_TRUE(::IsMenu(hKept));
    EXPECT_FALSE(::IsMenu(hGone));
    EXPECT_FALSE(::IsMenu(hGoneChild));
    EXPECT_TRUE(::DestroyMenu(hKept));
}

TEST(CMenuOwnershipTest, TemporaryWrappersLoseTheirHandleWhenTheMenuGoes)
{
    HMENU hMenu = ::CreatePopupMenu();
    CMenu* pTemporary = CMenu::FromHandle(hMenu);
    ASSERT_NE(pTemporary, nullptr);
    // Asking again for the same handle gives the same temporary wrapper.
    EXPECT_EQ(CMenu::FromHandle(hMenu), pTemporary);
    EXPECT_EQ(pTemporary->GetSafeHmenu(), hMenu);
    ::DestroyMenu(hMenu);
    // Destroying the menu through the plain function clears the handle in the wrapper too, so
    // calls on it fail quietly instead of reaching a dead menu.
    EXPECT_EQ(pTemporary->GetSafeHmenu(), nullptr);
    EXPECT_EQ(pTemporary->GetMenuItemCount(), kNone);
    // Deletes the temporary wrappers; pTemporary must not be used after this.
    CMenu::DeleteTempMap();
    EXPECT_EQ(CMenu::FromHandle(nullptr), nullptr);

    // A CMenu attached to a popup that its parent destroys does not destroy it a second time.
    CMenu parent;
    parent.CreateMenu();
    CMenu child;
    child.CreatePopupMenu();
    // No Detach here: child still holds the handle while parent owns the popup, so both could try
    // to destroy it.
    parent.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(child.GetSafeHmenu()), "child");
    parent.DestroyMenu();
    EXPECT_EQ(child.GetSafeHmenu(), nullptr);
}

TEST(CMenuLoadTest, LoadedMenuHasTheResourceShapeAndStates)
{
    // Scripts are registered for the whole process, so earlier ones are dropped first and cannot
    // answer for menu 128.
    AfxRemoveAllResourceScripts();
    // The text defines only IDR_MAIN. ID_FILE_NEW and the other command names are not defined in
    // it, yet the loaded items must carry the values of the C++ constants.
    AfxAddResourceScript(
        "#define IDR_MAIN 128\n"
        "IDR_MAIN MENU\nBEGIN\n"
        " POPUP \"&File\"\n BEGIN\n  MENUITEM \"&New\\tCtrl+N\", ID_FILE_NEW, DEFAULT\n"
        "  MENUITEM SEPARATOR\n  POPUP \"Recent\", GRAYED\n  BEGIN\n   MENUITEM \"(empty)\", "
        "ID_FILE_MRU_FILE1, GRAYED\n  END\n END\n"
        " POPUP \"&View\"\n BEGIN\n  MENUITEM \"&Toolbar\", ID_VIEW_TOOLBAR, CHECKED\n END\n"
        "END\n",
        "main.rc");
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    CMenu* pFile = menu.GetSubMenu(0);
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(pFile->GetMenuItemCount(), 3u);
    EXPECT_EQ(pFile->GetMenuItemID(0), static_cast<UINT>(ID_FILE_NEW));
    EXPECT_EQ(pFile->GetDefaultItem(0), static_cast<UINT>(ID_FILE_NEW));
    // The mask cuts off the item count that a popup's state carries above the low byte, here 1 <<
    // 8 for "(empty)".
    EXPECT_EQ(pFile->GetMenuState(2, MF_BYPOSITION) & 0xFF, static_cast<UINT>(MF_POPUP | MF_GRAYED));
    EXPECT_EQ(menu.GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(menu.GetMenuState(ID_VIEW_TOOLBAR, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));

    // Each load is a menu of its own.
    CMenu second;
    ASSERT_TRUE(second.LoadMenu(128));
    // Unchecking in the second menu must leave the first one checked, which would fail if both
    // loads shared one menu.
    second.CheckMenuItem(ID_VIEW_TOOLBAR, MF_UNCHECKED);
    EXPECT_EQ(menu.GetMenuState(ID_VIEW_TOOLBAR, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));

    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(129));
    EXPECT_EQ(missing.GetSafeHmenu(), nullptr);
    AfxRemoveAllResourceScripts();
}

TEST(CMenuLoadTest, ResourceFoldersCarryTheirScripts)
{
    // The same folder on disk and compiled in as a Qt resource.
    for (const char* folder : {TARVIK_TEST_DATA_DIR "/ui/resources", ":/uitest"})
    {
        // Dropped in each round, so that the second folder cannot pass on the resources of the
        // first.
        CResourceManager::Instance().RemoveAllFolders();
        ASSERT_TRUE(AfxAddResourceFolder(folder)) << folder;
        EXPECT_TRUE(AfxGetResourceScriptErrors().empty()) << folder;
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(400)) << folder;
        CString text;
        menu.GetMenuString(32800, text, MF_BYCOMMAND);
        EXPECT_EQ(text, "&Run\tF5") << folder;
        HACCEL hAccel = LoadAccelerators(nullptr, MAKEINTRESOURCE(400));
        ASSERT_NE(hAccel, nullptr) << folder;
        // A null destination with size 0 copies nothing and returns the number of entries.
        EXPECT_EQ(CopyAcceleratorTable(hAccel, nullptr, 0), 2) << folder;
    }
    CResourceManager::Instance().RemoveAllFolders();
    CMenu gone;
    // Once the folders are gone the menu cannot be loaded any more, so no earlier result is
    // reused.
    EXPECT_FALSE(gone.LoadMenu(400));
}

// ---- TrackPopupMenu ---------------------------------------------------------------------------------
// The owner of the popups: records WM_INITMENUPOPUP and WM_COMMAND and lets a test act on
// WM_INITMENUPOPUP the way update handlers do.
class AMenuOwnerWnd : public CRecorderWnd
{
public:
    // Called with the popup and its index while the menu opens, before a choice counts; left
    // empty, opening a popup changes nothing.
    std::function<void(CMenu*, UINT)> onInitPopup;

protected:
    afx_msg void OnInitMenuPopup(CMenu* pPopup, UINT nIndex, BOOL bSysMenu)
    {
        if (onInitPopup)
            onInitPopup(pPopup, nIndex);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AMenuOwnerWnd, CRecorderWnd)
ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

class TrackPopupMenuTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_owner.CreateTop(200, 150));
        // Received() prints anything that is not WM_INITMENUPOPUP as a command, so it relies on
        // only these two messages being recorded.
        m_owner.Watch({WM_INITMENUPOPUP, WM_COMMAND});
        m_recent.CreatePopupMenu();
        m_recent.AppendMenu(MF_STRING, 11, "One");
        m_recent.AppendMenu(MF_STRING, 12, "Two");
        m_file.CreatePopupMenu();
        m_file.AppendMenu(MF_STRING, 1, "&New");
        m_file.AppendMenu(MF_SEPARATOR);
        // Recent gets position 2, which is the index seen in "INIT(recent,2)".
        m_file.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(m_recent.Detach()), "&Recent");
    }
    void TearDown() override
    {
        // The hooks capture locals of the test by reference, so one left in place would reach into
        // a finished test.
        AfxSetTrackPopupMenuHook(nullptr);
        UiTest::TearDown();
    }
    // What the owner received, as "INIT(file,0) INIT(recent,2) CMD(12) ".
    std::string Received() const
    {
        std::string out;
        // The leading :: is needed because inside this class the plain name means the method.
        for (const ::Received& message : m_owner.received)
        {
            if (message.message == WM_INITMENUPOPUP)
            {
                HMENU hPopup = reinterpret_cast<HMENU>(message.wParam);
                // There are only two popups, so whatever is not File is printed as "recent". The
                // low word of lParam is the popup's index in its parent.
                out += std::string("INIT(") + (hPopup == m_file.GetSafeHmenu() ? "file" : "recent") + "," +
                       std::to_string(LOWORD(message.lParam)) + ") ";
            }
            else
                out += "CMD(" + std::to_string(LOWORD(message.wParam)) + "," +
                       std::to_string(HIWORD(message.wParam)) + ") ";
        }
        return out;
    }
    // Runs events until the owner got its WM_COMMAND (or a second passed).
    void PumpUntilCommand()
    {
        AfxPumpTestEventsUntil([this] { return m_owner.Count(WM_COMMAND) > 0; }, INFINITE);
    }

    AMenuOwnerWnd m_owner;
    CMenu m_file;
    CMenu m_recent;
};

TEST_F(TrackPopupMenuTest, ReturnCmdGivesTheItemTheHookChose)
{
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT nFlags, int x, int y, HWND hWnd) -> UINT
        {
            EXPECT_EQ(hMenu, m_file.GetSafeHmenu());
            EXPECT_EQ(x, 10);
            EXPECT_EQ(y, 20);
            EXPECT_EQ(hWnd, m_owner.GetSafeHwnd());
            EXPECT_TRUE(nFlags & TPM_RIGHTBUTTON);
            return 1;
        });
    // With TPM_RETURNCMD the result is the chosen id itself, not a success flag.
    EXPECT_EQ(m_file.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, 10, 20, &m_owner), 1);
    // Gives a posted WM_COMMAND the chance to arrive, so that the log below proves none was sent.
    AfxPumpTestEvents(1);
    EXPECT_EQ(Received(), "INIT(file,0) ");
}

TEST_F(TrackPopupMenuTest, ChosenCommandIsPostedAfterTheSubmenuOpened)
{
    // Item 12 lies in Recent, so choosing it must first open that submenu and send its
    // WM_INITMENUPOPUP, as the expected order shows.
    AfxSetTrackPopupMenuHook([](HMENU, UINT, int, int, HWND) -> UINT { return 12; });
    EXPECT_TRUE(m_file.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &m_owner));
    EXPECT_EQ(m_owner.Count(WM_COMMAND), 0); // posted: it runs after TrackPopupMenu returned
    PumpUntilCommand();
    EXPECT_EQ(Received(), "INIT(file,0) INIT(recent,2) CMD(12,0) ");
}

TEST_F(TrackPopupMenuTest, DisabledOrMissingItemsCannotBeChosen)
{
    // The owner's update handlers gray "Two" as its submenu opens.
    m_owner.onInitPopup = [](CMenu* pPopup, UINT) { pPopup->EnableMenuItem(12, MF_GRAYED); };
    // Captured by reference, so each assignment below changes what the hook answers next.
    UINT nPick = 12;
    AfxSetTrackPopupMenuHook([&](HMENU, UINT, int, int, HWND) { return nPick; });
    EXPECT_EQ(m_file.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 0);
    nPick = 99;
    EXPECT_EQ(m_file.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 0);
    nPick = 0; // cancelled
    // Without TPM_RETURNCMD the result tells whether the menu could be shown, so a cancelled menu
    // still gives TRUE.
    EXPECT_TRUE(m_file.TrackPopupMenu(0, 0, 0, &m_owner));
    m_file.EnableMenuItem(2, MF_BYPOSITION | MF_GRAYED); // the Recent popup itself
    nPick = 11;
    // Item 11 is itself enabled, but it can only be reached through the grayed Recent popup, so
    // the choice is refused.
    EXPECT_EQ(m_file.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 0);
    AfxPumpTestEvents(1);
    EXPECT_EQ(m_owner.Count(WM_COMMAND), 0);
}

TEST_F(TrackPopupMenuTest, NoNotifySendsNoInitButStillReturnsTheChoice)
{
    AfxSetTrackPopupMenuHook([](HMENU, UINT, int, int, HWND) -> UINT { return 11; });
    // TPM_NONOTIFY also silences the message for the submenu that holds 11.
    EXPECT_EQ(m_file.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, &m_owner), 11);
    EXPECT_EQ(Received(), "");
}

TEST_F(TrackPopupMenuTest, WithoutAHookNothingWaitsOnTheOffscreenPlatform)
{
    EXPECT_EQ(m_file.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &m_owner), 0);
    EXPECT_TRUE(m_file.TrackPopupMenu(0, 0, 0, &m_owner));
    AfxPumpTestEvents(1);
    // One message for each of the two calls, both for File; Recent is not opened as nothing was
    // chosen.
    EXPECT_EQ(Received(), "INIT(file,0) INIT(file,0) ");
    // A handle that names no menu makes the call fail before anything is shown.
    EXPECT_FALSE(::TrackPopupMenu(reinterpret_cast<HMENU>(0x7), TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr));
}

TEST_F(TrackPopupMenuTest, WorkerThreadPopupIsShownByTheUserInterfaceThread)
{
    DWORD nHookThread = 0;
    AfxSetTrackPopupMenuHook(
        [&](HMENU, UINT, int, int, HWND) -> UINT
        {
            nHookThread = GetCurrentThreadId();
            return 1;
        });
    // -1 marks "not finished". It is atomic because the worker writes it while this thread polls
    // it.
    std::atomic<int> nResult{-1};
    // Both handles are read here, so the worker uses plain handles and does not touch the CMenu
    // and window objects.
    HMENU hFile = m_file.GetSafeHmenu();
    HWND hOwner = m_owner.GetSafeHwnd();
    std::thread worker([&] { nResult = ::TrackPopupMenu(hFile, TPM_RETURNCMD, 0, 0, 0, hOwner, nullptr); });
    // This thread has to run events while the worker waits, since the popup is shown here. Joining
    // first would leave both threads waiting for each other.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return nResult != -1; }, INFINITE));
    worker.join();
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(nHookThread, GetCurrentThreadId());
}

// ---- The menu bar of a window -------------------------------------------------------------------------
class MenuBarTest : public UiTest
{
};

TEST_F(MenuBarTest, MenuBarTakesTheTopOfTheWindowAndGoesWithIt)
{
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreateTop(300, 200));
    // Client area without a menu, the measure for the two comparisons below.
    CRect before;
    frame.GetClientRect(&before);
    EXPECT_EQ(frame.GetMenu(), nullptr);

    CMenu bar;
    bar.CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, 1, "&New");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ASSERT_TRUE(frame.SetMenu(&bar));
    EXPECT_EQ(frame.GetMenu(), &bar);
    CRect after;
    frame.GetClientRect(&after);
    // The bar takes its height from the client area and leaves the width alone.
    EXPECT_LT(after.Height(), before.Height());
    EXPECT_EQ(after.Width(), before.Width());

    // Changing a bar that is already shown does not redraw it by itself, hence the DrawMenuBar
    // after it.
    bar.AppendMenu(MF_STRING, 9, "&Help");
    frame.DrawMenuBar();

    // Taken away, the menu stays the program's; destroyed with the window otherwise.
    ASSERT_TRUE(frame.SetMenu(nullptr));
    frame.GetClientRect(&after);
    EXPECT_EQ(after.Height(), before.Height());
    EXPECT_TRUE(::IsMenu(bar.GetSafeHmenu()));
    ASSERT_TRUE(frame.SetMenu(&bar));
    // Kept because bar loses its handle when the window goes.
    HMENU hBar = bar.GetSafeHmenu();
    frame.DestroyWindow();
    EXPECT_FALSE(::IsMenu(hBar));
    EXPECT_EQ(bar.GetSafeHmenu(), nullptr); // the CMenu knows, and will not destroy it again

    CRecorderWnd child;
    CRecorderWnd top;
    ASSERT_TRUE(top.CreateTop(100, 100));
    ASSERT_TRUE(child.CreateChild(&top, CRect(0, 0, 10, 10), 5));
    // No window accepts this menu, so the test still owns it and destroys it at the end.
    HMENU hOther = ::CreateMenu();
    // A child window cannot have a menu bar; in its creation call the menu argument is a control
    // id instead.
    EXPECT_FALSE(::SetMenu(child.GetSafeHwnd(), hOther));
    EXPECT_FALSE(::SetMenu(top.GetSafeHwnd(), reinterpret_cast<HMENU>(0x9)));
    ::DestroyMenu(hOther);
}

TEST_F(MenuBarTest, WindowMadeWithAMenuShowsItFromTheStart)
{
    // A plain handle with no CMenu around it, so its end below can only come from the window.
    HMENU hBar = ::CreateMenu();
    ::AppendMenu(hBar, MF_STRING, 1, "&Go");
    HWND hWnd = ::CreateWindowEx(0, AfxRegisterWndClass(0), "Menu", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150,
                                 nullptr, hBar, nullptr, nullptr);
    ASSERT_NE(hWnd, nullptr);
    EXPECT_EQ(::GetMenu(hWnd), hBar);
    ::DestroyWindow(hWnd);
    // The window took over the menu at creation, just as with SetMenu, and destroys it with
    // itself.
    EXPECT_FALSE(::IsMenu(hBar));
}
} // namespace
