// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's pop-up menu: the command table's captions and pictures, the caller's
// caption, the entry states, the needs-connection query, the fallback for commands outside the
// table, the command pictures themselves and the sub-menus with pictures of their own.
#include "AMenu/AMenu.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/CResourceManager.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using AMenuTest = ProgramResourcesTest;

// Looks up by position, not by command id, because tests append the same id several times (32828
// fills five entries in one menu) and an id lookup could not tell those entries apart.
CString Caption(const AMenu& menu, UINT nPos)
{
    CString text;
    menu.GetMenuString(nPos, text, MF_BYPOSITION);
    return text;
}

// The handle still belongs to the menu, so callers compare or read it and never delete it. Null
// means the entry has no picture. A failed query is reported and gives null too, since info starts
// zeroed.
HBITMAP Picture(HMENU hMenu, UINT nPos)
{
    MENUITEMINFO info = {};
    // GetMenuItemInfo refuses a structure whose cbSize is not set, and it fills only the fields
    // named in fMask.
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    EXPECT_TRUE(::GetMenuItemInfo(hMenu, nPos, TRUE, &info)) << nPos;
    return info.hbmpItem;
}

// Reads the text from the string resources, so expected captions follow them. An id without a
// string gives an empty text, which the table test relies on to detect one.
CString String(UINT nId)
{
    CString text;
    text.LoadString(nId);
    return text;
}

// The pixels of a picture, without the alpha byte.
std::vector<DWORD> Pixels(HBITMAP hBitmap)
{
    BITMAP bm = {};
    ::GetObject(hBitmap, sizeof(bm), &bm);
    // One DWORD per pixel, so the picture has to be 32 bits deep; a 16 x 15 picture takes 240
    // entries, or 960 bytes.
    std::vector<DWORD> bits(size_t(bm.bmWidth * bm.bmHeight));
    ::GetBitmapBits(hBitmap, LONG(bits.size() * sizeof(DWORD)), bits.data());
    // The top byte is cleared so that equal colours compare equal whatever their alpha: 0xFF102030
    // and 0x00102030 both become 0x00102030.
    for (DWORD& pixel : bits)
        pixel &= 0x00FFFFFF;
    return bits;
}
// The pixels of image nImage of the list drawn over white.
std::set<DWORD> Colours(CImageList& images, int nImage)
{
    int cx = 0;
    int cy = 0;
    images.GetIconSize(&cx, &cy);
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateBitmap(cx, cy, 1, 32, nullptr));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // The bitmap was created without initial bits, so it has to be filled before drawing.
    // Transparent pixels of the image then read as white instead of leftover memory.
    dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
    images.Draw(&dc, nImage, CPoint(0, 0), ILD_TRANSPARENT);
    // The bitmap has to leave the device context before its bits are read and before it is
    // destroyed, which happens ahead of dc because it was declared later.
    dc.SelectObject(pOld);
    std::vector<DWORD> bits(size_t(cx * cy));
    bitmap.GetBitmapBits(DWORD(bits.size() * sizeof(DWORD)), bits.data());
    // A set drops position and count, so two images with the same colours arranged differently
    // give the same result. Pixels is the helper for exact comparison.
    std::set<DWORD> colours;
    for (DWORD pixel : bits)
        colours.insert(pixel & 0x00FFFFFF);
    return colours;
}
} // namespace

TEST_F(AMenuTest, TableEntryGivesCaptionAndPictureAndTheCallersStringOnlyReplacesTheCaption)
{
    AMenu menu; // the first entry makes the popup
    menu.AppendCommand(32828);
    menu.AppendCommand(32828, 538);
    menu.AppendCommand(32828, 886);
    menu.AppendCommand(0, 32828, 12, FALSE, FALSE, FALSE); // the second form ignores image 12
    menu.AppendItem(0, 32828, 6);                          // image 6 (icon 434) itself
    // The counterexample for the handle checks below: another image has to give another handle,
    // otherwise the equality in the loop would prove nothing.
    menu.AppendItem(0, 32840, 12);
    ASSERT_EQ(menu.GetMenuItemCount(), 6u);
    EXPECT_STREQ(Caption(menu, 0), "Copy text of TreeElement");
    EXPECT_STREQ(Caption(menu, 1), String(538)) << "string 538 whatever it holds (empty without one)";
    EXPECT_STREQ(Caption(menu, 2), "&Execute statement");
    EXPECT_STREQ(Caption(menu, 3), "Copy text of TreeElement");
    const HBITMAP hImage6 = Picture(menu, 4);
    ASSERT_NE(hImage6, nullptr);
    // Compares handles, not pixels: within one menu, entries with the same image share one bitmap,
    // whether the image came from the table or from the caller.
    for (UINT i = 0; i < 4; ++i)
    {
        EXPECT_EQ(menu.GetMenuItemID(int(i)), 32828u) << i;
        EXPECT_EQ(Picture(menu, i), hImage6) << "entry " << i << " shows image 6";
    }
    EXPECT_NE(Picture(menu, 5), hImage6);
}

TEST_F(AMenuTest, NoImageGivesNoPictureAndImageZeroAnEmptyOne)
{
    AMenu menu;
    menu.AppendCommand(32877); // "none", no image
    menu.AppendCommand(32895); // "&Kill process", image 0
    menu.AppendCommand(297);   // next window, image 29
    menu.AppendCommand(298);   // previous window, image 30
    ASSERT_EQ(menu.GetMenuItemCount(), 4u);
    EXPECT_STREQ(Caption(menu, 0), "none");
    EXPECT_EQ(Picture(menu, 0), nullptr);
    EXPECT_STREQ(Caption(menu, 1), "&Kill process");
    const HBITMAP hEmpty = Picture(menu, 1);
    ASSERT_NE(hEmpty, nullptr) << "image 0 is a picture, unlike no image";
    const std::vector<DWORD> empty = Pixels(hEmpty);
    EXPECT_EQ(std::set<DWORD>(empty.begin(), empty.end()).size(), 1u) << "one colour: nothing shows";
    EXPECT_STREQ(Caption(menu, 2), "Ne&xt Window");
    EXPECT_STREQ(Caption(menu, 3), "P&revious Window");
    ASSERT_NE(Picture(menu, 2), nullptr);
    ASSERT_NE(Picture(menu, 3), nullptr);
    // Compares pixels because two different handles could still show the same drawing.
    EXPECT_NE(Pixels(Picture(menu, 2)), Pixels(Picture(menu, 3)));
}

TEST_F(AMenuTest, CheckedAndGrayedReachTheEntryTogetherOrAlone)
{
    AMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // The last three arguments are needs-connection, checked and grayed. The three entries cover
    // both flags, grayed alone and checked alone.
    menu.AppendCommand(8903, 0, FALSE, TRUE, TRUE);
    menu.AppendCommand(8822, 0, FALSE, FALSE, TRUE);
    menu.AppendCommand(57634, 0, FALSE, TRUE, FALSE);
    menu.AppendCommand(57635, 0, TRUE); // no work bar, so no current node: nothing changes
    // GetMenuState returns other flags as well, so the mask leaves just the two under test.
    const UINT kBoth = MF_CHECKED | MF_GRAYED;
    EXPECT_EQ(menu.GetMenuState(8903, MF_BYCOMMAND) & kBoth, kBoth);
    EXPECT_EQ(menu.GetMenuState(8822, MF_BYCOMMAND) & kBoth, UINT(MF_GRAYED));
    EXPECT_EQ(menu.GetMenuState(57634, MF_BYCOMMAND) & kBoth, UINT(MF_CHECKED));
    EXPECT_EQ(menu.GetMenuState(57635, MF_BYCOMMAND) & kBoth, 0u);
}

TEST_F(AMenuTest, NeedsConnectionAsksTheInstalledQueryAndWithoutOneGraysNothing)
{
    // The work bar's query is in place as soon as the program is loaded (AMenuNeedsConnectionTest
    // drives it with a real work tree); here a stand-in answers.
    static BOOL s_bNoConnection = FALSE;
    // The query belongs to the class, not to a menu object, so the previous one is kept for
    // putting back at the end. The lambda can read s_bNoConnection without a capture because the
    // variable is static.
    const AMenu::NO_CONNECTION_QUERY installed = AMenu::SetNoConnectionQuery([] { return s_bNoConnection; });
    ASSERT_NE(installed, nullptr);
    for (const BOOL bNoConnection : {FALSE, TRUE})
    {
        s_bNoConnection = bNoConnection;
        // A fresh menu for each answer, because the query is consulted when an entry is appended;
        // changing the answer later would not alter an existing entry.
        AMenu menu;
        menu.AppendCommand(32837, 0, TRUE);
        menu.AppendCommand(32828, 0, FALSE);
        EXPECT_EQ((menu.GetMenuState(32837, MF_BYCOMMAND) & MF_GRAYED) != 0, bNoConnection != FALSE);
        EXPECT_EQ(menu.GetMenuState(32828, MF_BYCOMMAND) & MF_GRAYED, 0u);
    }
    AMenu::SetNoConnectionQuery(nullptr);
    AMenu menu;
    menu.AppendCommand(32837, 0, TRUE);
    EXPECT_EQ(menu.GetMenuState(32837, MF_BYCOMMAND) & MF_GRAYED, 0u);
    // Without this, later tests in the same process would run with no query installed.
    AMenu::SetNoConnectionQuery(installed);
}

TEST_F(AMenuTest, CommandOutsideTheTableKeepsTheCallersCaptionOrItsPromptWithoutAPicture)
{
    // Windows append commands of their own that the table does not know; their entries stay.
    ASSERT_EQ(AMenu::FindCommand(47111), nullptr);
    ASSERT_EQ(AMenu::FindCommand(8737), nullptr);
    AMenu menu;
    menu.AppendCommand(47111, 886, FALSE, TRUE);
    menu.AppendCommand(8737);  // a prompt string ("...\nshort text") of its own
    menu.AppendCommand(47112); // nothing known: nothing appended
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_STREQ(Caption(menu, 0), "&Execute statement");
    EXPECT_TRUE(menu.GetMenuState(47111, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(Picture(menu, 0), nullptr);
    CString prompt = String(8737);
    ASSERT_FALSE(prompt.IsEmpty()) << "the case needs a command with a prompt";
    // Keeps the part after the line break: "Long text\nShort" gives "Short". Without a break Find
    // returns -1, so Mid(0) keeps the whole prompt.
    prompt = prompt.Mid(prompt.Find('\n') + 1);
    EXPECT_STREQ(Caption(menu, 1), prompt);
    EXPECT_EQ(Picture(menu, 1), nullptr);
}

TEST_F(AMenuTest, EveryTableEntryHasACaptionAndAValidPicture)
{
    int nCount = 0;
    const AMenu::CommandEntry* pTable = AMenu::GetCommandTable(&nCount);
    // Pins the size of the table, so adding or removing a command means changing this number too.
    ASSERT_EQ(nCount, 227);
    std::set<UINT> commands;
    AMenu menu;
    for (int i = 0; i < nCount; ++i)
    {
        const AMenu::CommandEntry& entry = pTable[i];
        // insert reports false in second when the id is already in the set, which is how a
        // duplicate row shows up.
        EXPECT_TRUE(commands.insert(entry.nCommandId).second) << "twice: " << entry.nCommandId;
        EXPECT_FALSE(String(entry.nStringId).IsEmpty()) << entry.nCommandId << ": string " << entry.nStringId;
        // -1 stands for no image, while 0 is a real one, so the picture check below tests for >=
        // 0.
        EXPECT_GE(entry.nImage, -1) << entry.nCommandId;
        EXPECT_LT(entry.nImage, AMenu::kImageCount) << entry.nCommandId;
        menu.AppendCommand(entry.nCommandId);
        // Stops at the first row that appends nothing; otherwise row i would no longer sit at
        // position i and the picture check would read the wrong entry.
        ASSERT_EQ(menu.GetMenuItemCount(), UINT(i + 1)) << entry.nCommandId;
        EXPECT_EQ(Picture(menu, UINT(i)) != nullptr, entry.nImage >= 0) << entry.nCommandId;
    }
    // Commands sharing a caption share the picture too.
    for (const auto& group : std::vector<std::vector<UINT>>{
             {1124, 1126}, {1186, 1193, 32853}, {1194, 32857, 57603}, {32952, 57602}, {8770, 32922}})
        for (UINT nId : group)
        {
            // Each member is compared with the first of its group. FindCommand's result is used
            // unchecked, so the ids listed here have to be in the table.
            EXPECT_EQ(AMenu::FindCommand(nId)->nStringId, AMenu::FindCommand(group[0])->nStringId) << nId;
            EXPECT_EQ(AMenu::FindCommand(nId)->nImage, AMenu::FindCommand(group[0])->nImage) << nId;
        }
}

TEST_F(AMenuTest, PicturesAre97IconsOf16x15AndOnlyTheFirstIsEmpty)
{
    AMenu menu;
    EXPECT_EQ(menu.GetImageList(), nullptr) << "nothing before the first entry";
    menu.LoadImages();
    CImageList* pImages = menu.GetImageList();
    ASSERT_NE(pImages, nullptr);
    int cx = 0;
    int cy = 0;
    ASSERT_TRUE(pImages->GetIconSize(&cx, &cy));
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 15);
    ASSERT_EQ(pImages->GetImageCount(), 97);
    menu.LoadImages();
    EXPECT_EQ(menu.GetImageList(), pImages) << "built once per menu object";

    int nIcons = 0;
    const UINT* pIcons = AMenu::GetImageIcons(&nIcons);
    ASSERT_EQ(nIcons, 97);
    std::set<std::vector<DWORD>> seen;
    int nFitted = 0;
    for (int i = 0; i < nIcons; ++i)
    {
        EXPECT_NE(::AfxLoadIcon(pIcons[i]), nullptr) << "icon " << pIcons[i];
        // Image i goes to position i under id 100 + i, so image 5 is entry 5 with id 105.
        menu.AppendItem(0, 100 + UINT(i), i);
        const std::vector<DWORD> pixels = Pixels(Picture(menu, UINT(i)));
        const size_t nColours = std::set<DWORD>(pixels.begin(), pixels.end()).size();
        if (i == 0)
            EXPECT_EQ(nColours, 1u) << "image 0 (icon 417) is fully transparent";
        else
            EXPECT_GT(nColours, 2u) << "image " << i << " (icon " << pIcons[i] << ") shows something";
        // Whole pixel vectors go into the set, so an image fails only if it matches an earlier one
        // pixel for pixel.
        EXPECT_TRUE(seen.insert(pixels).second) << "image " << i << " (icon " << pIcons[i] << ") repeats one";
        // The main menu's 16 x 16 icons lose a row instead of being scaled: no blended colour.
        SIZE size = {};
        ASSERT_TRUE(::AfxGetIconSize(::AfxLoadIcon(pIcons[i]), &size));
        if (size.cy != 16)
            continue;
        ++nFitted;
        CImageList icon;
        ASSERT_TRUE(icon.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1));
        ASSERT_EQ(icon.Add(::AfxLoadIcon(pIcons[i])), 0);
        const std::set<DWORD> original = Colours(icon, 0);
        // The check runs one way only. The dropped row may have held a colour that the list no
        // longer shows, but a colour missing from the original icon would mean blending.
        for (DWORD colour : Colours(*pImages, i))
            EXPECT_TRUE(original.count(colour)) << "icon " << pIcons[i] << " colour " << std::hex << colour;
    }
    // Also keeps the comparison above from passing unnoticed with no icon of that size reaching
    // it.
    EXPECT_EQ(nFitted, 51) << "the icons shared with the main menu";
}

TEST_F(AMenuTest, SubMenuBuildsPicturesOfItsOwnAndGoesWithItsMenu)
{
    AMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // Takes position 0, which puts the sub-menu at position 1, where GetSubMenu looks for it
    // below.
    menu.AppendCommand(57634);
    AMenu* pSub = menu.AppendODPopupMenu("Case");
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pSub->GetImageList(), nullptr);
    pSub->AppendCommand(8726);
    pSub->AppendCommand(0, 8727, 3, FALSE, FALSE, TRUE);
    ASSERT_NE(pSub->GetImageList(), nullptr);
    EXPECT_NE(pSub->GetImageList(), menu.GetImageList());
    // The raw handle is saved because the check after DestroyMenu has to ask about the list
    // without going through pSub.
    const HIMAGELIST hSubImages = pSub->GetImageList()->GetSafeHandle();
    ASSERT_EQ(::ImageList_GetImageCount(hSubImages), AMenu::kImageCount);
    // Every menu object's list holds the same pictures (built once, shared until one changes).
    AMenu other;
    other.LoadImages();
    for (int i = 0; i < AMenu::kImageCount; ++i)
        EXPECT_EQ(Colours(*pSub->GetImageList(), i), Colours(*other.GetImageList(), i)) << "picture " << i;
    // Recorded before the menu is destroyed, to show afterwards that the other menu's list kept
    // its contents and not just its count.
    const std::set<DWORD> lowerCase = Colours(*other.GetImageList(), 74);
    EXPECT_GT(lowerCase.size(), 1u);
    ASSERT_EQ(::GetSubMenu(menu, 1), pSub->GetSafeHmenu());
    EXPECT_STREQ(Caption(*pSub, 0), "&Lower case\tCtrl+Alt+L");
    EXPECT_NE(Picture(*pSub, 0), nullptr);
    EXPECT_TRUE(pSub->GetMenuState(8727, MF_BYCOMMAND) & MF_GRAYED);

    menu.DestroyMenu();
    EXPECT_EQ(::ImageList_GetImageCount(hSubImages), 0) << "the sub-menu's pictures went with it";
    ASSERT_EQ(other.GetImageList()->GetImageCount(), AMenu::kImageCount) << "another menu keeps its own";
    EXPECT_EQ(Colours(*other.GetImageList(), 74), lowerCase);
    EXPECT_NE(menu.GetImageList(), nullptr) << "the menu object keeps its own across DestroyMenu";
}
