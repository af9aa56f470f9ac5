// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the menu kit: menu items of toolbar commands show their button images, items of other
// commands show none, and the two process-wide style settings change the pictures of menus that
// exist already.
#include "BCMenu/BCMenu.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CBitmap.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const int kSize = BCMenu::kImageSize;

std::vector<DWORD> BitsOf(HBITMAP hBitmap)
{
    std::vector<DWORD> bits(kSize * kSize);
    EXPECT_EQ(::GetBitmapBits(hBitmap, LONG(bits.size() * 4), bits.data()), LONG(bits.size() * 4));
    for (DWORD& pixel : bits)
        pixel &= 0x00FFFFFF;
    return bits;
}

// Image nImage of a toolbar bitmap, as 0x00RRGGBB pixels.
std::vector<DWORD> ButtonImage(UINT nBitmap, int nImage)
{
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(nBitmap));
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    std::vector<DWORD> all(size_t(info.bmWidth) * info.bmHeight);
    bitmap.GetBitmapBits(DWORD(all.size() * 4), all.data());
    std::vector<DWORD> image(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image[y * kSize + x] = all[size_t(y) * info.bmWidth + nImage * kSize + x] & 0x00FFFFFF;
    return image;
}

DWORD Pixel(COLORREF colour)
{
    return (DWORD(GetRValue(colour)) << 16) | (DWORD(GetGValue(colour)) << 8) | GetBValue(colour);
}

HBITMAP ItemBitmap(HMENU hMenu, UINT nID)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    if (!::GetMenuItemInfo(hMenu, nID, FALSE, &info))
        return reinterpret_cast<HBITMAP>(-1);
    return info.hbmpItem;
}

class BCMenuTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        CResourceManager::Instance().RemoveAllFolders();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
    }
    void TearDown() override
    {
        BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_ORIGINAL);
        BCMenu::SetBitmap3D(TRUE);
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }
};
} // namespace

TEST_F(BCMenuTest, ItemsOfToolbarCommandsShowTheirButtonImages)
{
    BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_XP);
    BCMenu::SetBitmap3D(FALSE);
    BCMenu menu;
    ASSERT_TRUE(menu.LoadMenu(99));
    ASSERT_TRUE(menu.LoadToolbar(99, 352));
    ASSERT_TRUE(menu.LoadToolbar(277, 358));

    struct Case
    {
        const char* id;
        UINT nCommand;
        UINT nBitmap; // 0: no icon
        int nImage;   // the button's place among the toolbar's buttons, separators not counted
    };
    const Case cases[] = {
        {"first button", ID_FILE_NEW, 352, 0},
        {"after a separator", 8720 /* IDC_NEW_PROJECT */, 352, 4},
        {"in another popup, from another toolbar", 32848 /* IDC_REFRESH */, 358, 4},
        {"no button", ID_FILE_CLOSE, 0, 0},
    };
    const DWORD band = Pixel(BCMenu::GetBandColor());
    for (const Case& c : cases)
    {
        HBITMAP hPicture = ItemBitmap(menu, c.nCommand);
        ASSERT_NE(hPicture, reinterpret_cast<HBITMAP>(-1)) << c.id << ": no such item";
        if (c.nBitmap == 0)
        {
            EXPECT_EQ(hPicture, nullptr) << c.id;
            continue;
        }
        ASSERT_NE(hPicture, nullptr) << c.id;
        const std::vector<DWORD> source = ButtonImage(c.nBitmap, c.nImage);
        const std::vector<DWORD> shown = BitsOf(hPicture);
        for (int i = 0; i < kSize * kSize; ++i)
        {
            // White is the toolbar's transparent colour: the band shows through.
            const DWORD expected = source[i] == 0x00FFFFFF ? band : source[i];
            ASSERT_EQ(shown[i], expected) << c.id << " pixel " << i;
        }
    }

    // A menu made after the images are known gets them at once, for appended items as well.
    BCMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    ASSERT_TRUE(popup.AppendODMenu("Open", MF_STRING, ID_FILE_OPEN));
    ASSERT_TRUE(popup.AppendODMenu(nullptr, MF_SEPARATOR));
    ASSERT_TRUE(popup.AppendODMenu("Close", MF_STRING, ID_FILE_CLOSE));
    EXPECT_EQ(ItemBitmap(popup, ID_FILE_OPEN), BCMenu::GetCommandBitmap(ID_FILE_OPEN));
    EXPECT_NE(ItemBitmap(popup, ID_FILE_OPEN), nullptr);
    EXPECT_EQ(ItemBitmap(popup, ID_FILE_CLOSE), nullptr);
}

TEST_F(BCMenuTest, MissingToolbarOrBitmapLoadsNoImages)
{
    BCMenu menu;
    ASSERT_TRUE(menu.LoadMenu(99));
    EXPECT_FALSE(menu.LoadToolbar(12345, 352));
    EXPECT_FALSE(menu.LoadToolbar(99, 12345));
    EXPECT_FALSE(menu.LoadMenu(99)) << "a BCMenu holds one menu";
}

// The style is process-wide: switching it redraws the pictures that existing menus show.
TEST_F(BCMenuTest, StyleSettingsChangeThePicturesOfExistingMenus)
{
    BCMenu menu;
    ASSERT_TRUE(menu.LoadMenu(99));
    ASSERT_TRUE(menu.LoadToolbar(99, 352));
    HBITMAP hPicture = ItemBitmap(menu, ID_FILE_NEW);
    ASSERT_NE(hPicture, nullptr);
    const std::vector<DWORD> source = ButtonImage(352, 0);
    int nTransparent = -1; // an inner pixel where the background shows
    for (int y = 1; y < kSize - 1 && nTransparent < 0; ++y)
        for (int x = 1; x < kSize - 1 && nTransparent < 0; ++x)
            if (source[y * kSize + x] == 0x00FFFFFF)
                nTransparent = y * kSize + x;
    ASSERT_GE(nTransparent, 0) << "the first button image has no transparent inner pixel";

    struct Case
    {
        const char* id;
        UINT nMode;
        BOOL b3D;
        DWORD background;
    };
    const Case cases[] = {
        {"XP, flat", BCMenu::BCMENU_DRAWMODE_XP, FALSE, Pixel(BCMenu::GetBandColor())},
        {"classic, raised", BCMenu::BCMENU_DRAWMODE_ORIGINAL, TRUE, Pixel(::GetSysColor(COLOR_MENU))},
        {"XP, raised", BCMenu::BCMENU_DRAWMODE_XP, TRUE, Pixel(BCMenu::GetBandColor())},
    };
    for (const Case& c : cases)
    {
        BCMenu::SetMenuDrawMode(c.nMode);
        BCMenu::SetBitmap3D(c.b3D);
        EXPECT_EQ(BCMenu::GetMenuDrawMode(), c.nMode) << c.id;
        EXPECT_EQ(ItemBitmap(menu, ID_FILE_NEW), hPicture) << c.id << ": the same picture, redrawn";
        const std::vector<DWORD> shown = BitsOf(hPicture);
        EXPECT_EQ(shown[nTransparent], c.background) << c.id;
        if (c.b3D)
        {
            EXPECT_EQ(shown[0], Pixel(::GetSysColor(COLOR_BTNHIGHLIGHT))) << c.id << ": lit top left";
            EXPECT_EQ(shown[kSize * kSize - 1], Pixel(::GetSysColor(COLOR_BTNSHADOW)))
                << c.id << ": shaded bottom right";
        }
        else
        {
            const DWORD corner =
                source[kSize * kSize - 1] == 0x00FFFFFF ? c.background : source[kSize * kSize - 1];
            EXPECT_EQ(shown[kSize * kSize - 1], corner) << c.id << ": flat";
        }
    }
}
