// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's popup menu: where an item's caption comes from, the states it starts
// with, and the command icon it shares with the menu kit.
#include "AMenu/AMenu.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CImageList.h"
#include "ui/CResourceManager.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using AMenuTest = ProgramResourcesTest;

CString Caption(const AMenu& menu, int nPos)
{
    CString text;
    menu.GetMenuString(UINT(nPos), text, MF_BYPOSITION);
    return text;
}
} // namespace

TEST_F(AMenuTest, CaptionComesFromTheStringTheTableOrTheCommandPrompt)
{
    AMenu menu; // AppendCommand makes the popup itself
    struct Case
    {
        const char* id;
        UINT nCommand;
        UINT nString;
        const char* expected; // nullptr: nothing is appended
    };
    const Case cases[] = {
        {"given string", 32911, 886, "&Execute statement"},
        {"given string wins over the table", ID_EDIT_COPY, 8685, "Open into browser"},
        {"table", ID_EDIT_COPY, 0, "Copy\tCtrl+C"},
        {"table: delete", 32798, 0, "Delete\tDel"},
        {"prompt: the part after the line break", 8828, 0, "Delete line"},
        {"missing string falls back to the command's own caption", ID_EDIT_PASTE, 99999, "Paste\tCtrl+V"},
        {"nothing known: no item", 47111, 0, nullptr},
    };
    std::vector<const Case*> appended;
    for (const Case& c : cases)
    {
        EXPECT_EQ(menu.AppendCommand(c.nCommand, c.nString), c.expected != nullptr) << c.id;
        if (c.expected)
            appended.push_back(&c);
    }
    ASSERT_EQ(menu.GetMenuItemCount(), UINT(appended.size()));
    for (int i = 0; i < int(appended.size()); ++i)
    {
        EXPECT_STREQ(Caption(menu, i), appended[i]->expected) << appended[i]->id;
        EXPECT_EQ(menu.GetMenuItemID(i), appended[i]->nCommand) << appended[i]->id;
    }
}

TEST_F(AMenuTest, ItemsStartCheckedGrayedOrNeedingAConnectionAsAsked)
{
    AMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(menu.AppendCommand(8903, 0, TRUE, TRUE));
    ASSERT_TRUE(menu.AppendCommand(8822, 0, FALSE, FALSE, TRUE));
    ASSERT_TRUE(menu.AppendCommand(ID_EDIT_CUT));
    EXPECT_TRUE(menu.GetMenuState(8903, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(menu.GetMenuState(8903, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(menu.NeedsConnection(8903));
    EXPECT_TRUE(menu.GetMenuState(8822, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(menu.NeedsConnection(8822));
    EXPECT_EQ(menu.GetMenuState(ID_EDIT_CUT, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED), 0u);
}

TEST_F(AMenuTest, ItemsOfCommandsWithAnImageShareTheKitsIcon)
{
    CImageList images;
    ASSERT_TRUE(images.Create(BCMenu::kImageSize, BCMenu::kImageSize, ILC_MASK | ILC_COLOR8, 1, 1));
    ASSERT_TRUE(images.SetImageCount(1));
    BCMenu kit;
    ASSERT_TRUE(kit.CreatePopupMenu());
    ASSERT_TRUE(kit.SetCommandImage(ID_EDIT_CUT, &images, 0));
    AMenu menu;
    ASSERT_TRUE(menu.AppendCommand(ID_EDIT_CUT));
    ASSERT_TRUE(menu.AppendCommand(8826));
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    ASSERT_TRUE(menu.GetMenuItemInfo(ID_EDIT_CUT, &info));
    EXPECT_NE(info.hbmpItem, nullptr);
    EXPECT_EQ(info.hbmpItem, BCMenu::GetCommandBitmap(ID_EDIT_CUT));
    ASSERT_TRUE(menu.GetMenuItemInfo(8826, &info));
    EXPECT_EQ(info.hbmpItem, nullptr) << "8826 was given no image";
}
