// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the menu kit: menu items of commands given an image from an image list show it framed
// in the kit's look, items of other commands show none, a command given another image keeps its
// picture, the two process-wide style settings change the pictures of menus that exist already,
// items appended with an image keep a copy of it, and pop-up entries give owned sub-menus.
#include "BCMenu/BCMenu.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CBitmap.h"
#include "ui/CImageList.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Builds a small image list of known colours, gives its images to menu commands and compares the
// resulting item bitmaps pixel by pixel. Command images and the two style settings are shared by
// the whole process: a picture set through one BCMenu shows in others, and the fixture puts the
// style back after each test. Items appended with an image of their own stand apart from this,
// since they keep their picture whatever happens to the list or to the command. Where a picture
// must be redrawn rather than replaced, the tests hold on to the bitmap handle and expect the same
// one afterwards.
const int kImage = BCMenu::kImageSize;
const int kPicture = BCMenu::kPictureSize;
const DWORD kWhite = 0x00FFFFFF;

// Reads a picture as kPicture rows of 32-bit pixels. The byte count checks that the bitmap is
// large enough, and the top byte is cleared because it carries no colour and would upset
// comparisons with 0x00RRGGBB values.
std::vector<DWORD> BitsOf(HBITMAP hBitmap)
{
    std::vector<DWORD> bits(kPicture * kPicture);
    EXPECT_EQ(::GetBitmapBits(hBitmap, LONG(bits.size() * 4), bits.data()), LONG(bits.size() * 4));
    for (DWORD& pixel : bits)
        pixel &= 0x00FFFFFF;
    return bits;
}

// A COLORREF keeps red in its lowest byte, a bitmap pixel keeps blue there. RGB(1, 2, 3) is
// 0x00030201 as a COLORREF and becomes 0x00010203 here.
DWORD Pixel(COLORREF colour)
{
    return (DWORD(GetRValue(colour)) << 16) | (DWORD(GetGValue(colour)) << 8) | GetBValue(colour);
}

// Looks the item up by command, which also searches sub-menus. A missing item gives -1, so that it
// can be told from an item without a picture, which gives null.
HBITMAP ItemBitmap(HMENU hMenu, UINT nID)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    if (!::GetMenuItemInfo(hMenu, nID, FALSE, &info))
        return reinterpret_cast<HBITMAP>(-1);
    return info.hbmpItem;
}

// The same by position, needed where several items share one command and a lookup by command could
// not tell them apart.
HBITMAP Bitmap(HMENU hMenu, UINT nPos)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    if (!::GetMenuItemInfo(hMenu, nPos, TRUE, &info))
        return reinterpret_cast<HBITMAP>(-1);
    return info.hbmpItem;
}

// Three test images: a red one with a white (transparent) square in the middle and a dark bottom
// right corner, a plain blue one and a plain green one.
std::vector<DWORD> TestImage(int nImage)
{
    // Indexed by nImage, which must be 0, 1 or 2.
    const DWORD colours[] = {0x00D02020, 0x002058C8, 0x00189830};
    std::vector<DWORD> image(kImage * kImage, colours[nImage]);
    if (nImage == 0)
    {
        for (int y = 6; y < 10; ++y)
            for (int x = 6; x < 10; ++x)
                image[y * kImage + x] = kWhite;
        // The last pixel differs from the red around it, so a picture that loses the image's last
        // row or column, or draws a frame over it, is noticed.
        image[kImage * kImage - 1] = 0x00383840;
    }
    return image;
}

void FillTestImages(CImageList& images)
{
    ASSERT_TRUE(images.Create(kImage, kImage, ILC_MASK | ILC_COLOR8, 10, 10));
    // The three images stand side by side in one bitmap, so a row is 3 * kImage pixels long. Pixel
    // (2, 1) of image 1 lands at 3 * kImage + kImage + 2.
    std::vector<DWORD> strip(size_t(kImage) * 3 * kImage);
    for (int n = 0; n < 3; ++n)
    {
        const std::vector<DWORD> image = TestImage(n);
        for (int y = 0; y < kImage; ++y)
            for (int x = 0; x < kImage; ++x)
                strip[size_t(y) * 3 * kImage + n * kImage + x] = image[y * kImage + x];
    }
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(3 * kImage, kImage, 1, 32, strip.data()));
    // White becomes the transparent colour. Add cuts the strip into images of the list's width and
    // returns the index of the first one, 0 in an empty list.
    ASSERT_EQ(images.Add(&bitmap, RGB(255, 255, 255)), 0);
    ASSERT_EQ(images.GetImageCount(), 3);
}

// The image as an item shows it: on the background, one pixel in from the picture's edge.
void ExpectPictureShows(HBITMAP hPicture, const std::vector<DWORD>& image, DWORD background, const char* id)
{
    ASSERT_NE(hPicture, nullptr) << id;
    // Only the image area is compared; the edge around it depends on the style and is checked in
    // the style test. The first wrong pixel ends the function, so a bad picture gives one message
    // instead of hundreds.
    const std::vector<DWORD> shown = BitsOf(hPicture);
    for (int y = 0; y < kImage; ++y)
        for (int x = 0; x < kImage; ++x)
        {
            const DWORD source = image[y * kImage + x];
            ASSERT_EQ(shown[(y + 1) * kPicture + x + 1], source == kWhite ? background : source)
                << id << " pixel " << x << "," << y;
        }
}

class BCMenuTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Leaves the program's own folder as the only source, so that menu 99 is loaded from
        // there.
        CResourceManager::Instance().RemoveAllFolders();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR));
        FillTestImages(m_images);
    }
    void TearDown() override
    {
        // The style outlives the menus of a test, so the next test would otherwise start with
        // whatever this one chose.
        BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_ORIGINAL);
        BCMenu::SetBitmap3D(TRUE);
        UiTest::TearDown();
        CResourceManager::Instance().RemoveAllFolders();
    }

    CImageList m_images;
};
} // namespace

TEST_F(BCMenuTest, ItemsOfCommandsGivenAnImageShowIt)
{
    // Set before the images are given. Flat XP style makes the band colour the expected background
    // of every picture.
    BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_XP);
    BCMenu::SetBitmap3D(FALSE);
    BCMenu menu;
    ASSERT_TRUE(menu.LoadMenu(99));
    ASSERT_TRUE(menu.SetCommandImage(ID_FILE_NEW, &m_images, 0));
    ASSERT_TRUE(menu.SetCommandImage(ID_EDIT_COPY, &m_images, 1));
    // This command sits in a different popup from the two above, so the image has to reach items
    // throughout the menu tree.
    ASSERT_TRUE(menu.SetCommandImage(32848 /* refresh, in another popup */, &m_images, 2));

    struct Case
    {
        const char* id;
        UINT nCommand;
        int nImage; // -1: no icon
    };
    const Case cases[] = {
        {"first image", ID_FILE_NEW, 0},
        {"second image", ID_EDIT_COPY, 1},
        {"in another popup", 32848, 2},
        {"not given one", ID_FILE_CLOSE, -1},
    };
    const DWORD band = Pixel(BCMenu::GetBandColor());
    for (const Case& c : cases)
    {
        HBITMAP hPicture = ItemBitmap(menu, c.nCommand);
        ASSERT_NE(hPicture, reinterpret_cast<HBITMAP>(-1)) << c.id << ": no such item";
        if (c.nImage < 0)
            EXPECT_EQ(hPicture, nullptr) << c.id;
        else
            ExpectPictureShows(hPicture, TestImage(c.nImage), band, c.id);
    }

    // A menu made after the images are known gets them at once, for appended items as well.
    BCMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    ASSERT_TRUE(popup.AppendODMenu("New", MF_STRING, ID_FILE_NEW));
    ASSERT_TRUE(popup.AppendODMenu(nullptr, MF_SEPARATOR));
    ASSERT_TRUE(popup.AppendODMenu("Close", MF_STRING, ID_FILE_CLOSE));
    EXPECT_EQ(ItemBitmap(popup, ID_FILE_NEW), BCMenu::GetCommandBitmap(ID_FILE_NEW));
    // Without this check the comparison above would also hold if both sides were null.
    EXPECT_NE(ItemBitmap(popup, ID_FILE_NEW), nullptr);
    EXPECT_EQ(ItemBitmap(popup, ID_FILE_CLOSE), nullptr);
}

TEST_F(BCMenuTest, CommandGivenAnotherImageKeepsItsPictureRedrawn)
{
    BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_XP);
    BCMenu::SetBitmap3D(FALSE);
    BCMenu menu;
    ASSERT_TRUE(menu.LoadMenu(99));
    ASSERT_TRUE(menu.SetCommandImage(ID_FILE_OPEN, &m_images, 1));
    // The handle is noted before the second call: the item must go on showing this very bitmap
    // with new contents. Image 0 differs from image 1 in every pixel, so a picture that was not
    // redrawn cannot pass.
    HBITMAP hPicture = ItemBitmap(menu, ID_FILE_OPEN);
    ASSERT_TRUE(menu.SetCommandImage(ID_FILE_OPEN, &m_images, 0));
    EXPECT_EQ(ItemBitmap(menu, ID_FILE_OPEN), hPicture);
    ExpectPictureShows(hPicture, TestImage(0), Pixel(BCMenu::GetBandColor()), "replaced");
}

TEST_F(BCMenuTest, UnusableImagesAreRefused)
{
    BCMenu menu;
    ASSERT_TRUE(menu.LoadMenu(99));
    CImageList large;
    ASSERT_TRUE(large.Create(32, 32, ILC_MASK | ILC_COLOR8, 1, 1));
    // Gives the large list an image at index 0, so that its size is the only reason left to refuse
    // it.
    ASSERT_TRUE(large.SetImageCount(1));
    struct Case
    {
        const char* id;
        UINT nCommand;
        CImageList* pList;
        int nImage;
    };
    // The list holds images 0 to 2, which makes 3 the first index past the end.
    const Case cases[] = {
        {"no list", ID_FILE_SAVE, nullptr, 0},
        {"other size", ID_FILE_SAVE, &large, 0},
        {"past the end", ID_FILE_SAVE, &m_images, 3},
        {"negative", ID_FILE_SAVE, &m_images, -1},
        {"command 0", 0, &m_images, 0},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(menu.SetCommandImage(c.nCommand, c.pList, c.nImage)) << c.id;
    // A refused call must leave no trace on the item.
    EXPECT_EQ(ItemBitmap(menu, ID_FILE_SAVE), nullptr);
    EXPECT_FALSE(menu.LoadMenu(99)) << "a BCMenu holds one menu";
}

// The style is process-wide: switching it redraws the pictures that existing menus show.
TEST_F(BCMenuTest, StyleSettingsChangeThePicturesOfExistingMenus)
{
    BCMenu menu;
    ASSERT_TRUE(menu.LoadMenu(99));
    ASSERT_TRUE(menu.SetCommandImage(ID_FILE_NEW, &m_images, 0));
    HBITMAP hPicture = ItemBitmap(menu, ID_FILE_NEW);
    ASSERT_NE(hPicture, nullptr);
    const std::vector<DWORD> source = TestImage(0);
    // Row 8, column 8 of the picture is image pixel (7, 7) because of the one-pixel edge, and the
    // white square covers 6 to 9 both ways.
    const int nTransparent = 8 * kPicture + 8; // inside the white square
    // The image's last pixel (kImage - 1, kImage - 1), moved by one row and one column into the
    // picture.
    const int nLastImagePixel = kImage * kPicture + kImage;

    struct Case
    {
        const char* id;
        UINT nMode;
        BOOL b3D;
        DWORD background;
    };
    // The fixture leaves the classic raised style behind, so the first two cases change both
    // settings and the third changes the mode alone. Each step therefore needs a redraw.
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
        EXPECT_EQ(shown[nLastImagePixel], source[kImage * kImage - 1]) << c.id << ": the image is whole";
        // Raised pictures have a light first pixel and a dark last one, both outside the image.
        // When flat, the last pixel stays background.
        if (c.b3D)
        {
            EXPECT_EQ(shown[0], Pixel(::GetSysColor(COLOR_BTNHIGHLIGHT))) << c.id << ": lit top left";
            EXPECT_EQ(shown[kPicture * kPicture - 1], Pixel(::GetSysColor(COLOR_BTNSHADOW)))
                << c.id << ": shaded bottom right";
        }
        else
        {
            EXPECT_EQ(shown[kPicture * kPicture - 1], c.background) << c.id << ": flat";
        }
    }
}

TEST_F(BCMenuTest, ItemAppendedWithAnImageKeepsACopyOfItAndNoCommandIcon)
{
    BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_XP);
    BCMenu::SetBitmap3D(FALSE);
    BCMenu kit;
    ASSERT_TRUE(kit.CreatePopupMenu());
    // Set through another menu object, so that a command icon does exist and the empty items below
    // cannot be explained by its absence.
    ASSERT_TRUE(kit.SetCommandImage(ID_FILE_SAVE, &m_images, 2)); // the command's own icon
    BCMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // Three items with one command and different image arguments: a usable image, no list, and
    // index 7 in a list of three. The fourth item has another command but the first item's image,
    // to show that pictures are shared by their pixels and not by command.
    ASSERT_TRUE(menu.AppendODMenu("Save", MF_STRING, ID_FILE_SAVE, &m_images, 0));
    ASSERT_TRUE(menu.AppendODMenu("Save", MF_STRING, ID_FILE_SAVE, nullptr, -1));
    ASSERT_TRUE(menu.AppendODMenu("Save", MF_STRING, ID_FILE_SAVE, &m_images, 7));
    ASSERT_TRUE(menu.AppendODMenu("Again", MF_STRING | MF_CHECKED | MF_GRAYED, 4711, &m_images, 0));
    const HBITMAP hCopy = Bitmap(menu, 0);
    ExpectPictureShows(hCopy, TestImage(0), Pixel(BCMenu::GetBandColor()), "copy");
    EXPECT_EQ(Bitmap(menu, 1), nullptr) << "no list: no picture, not even the command's";
    EXPECT_EQ(Bitmap(menu, 2), nullptr) << "image out of range: no picture";
    EXPECT_EQ(Bitmap(menu, 3), hCopy) << "the same pixels share one picture";
    // The image must not cost the item its checked and grayed state.
    EXPECT_EQ(menu.GetMenuState(3, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED), UINT(MF_CHECKED | MF_GRAYED));

    // Changing the list afterwards does not reach the item, nor does dressing the menu.
    ASSERT_TRUE(m_images.Remove(0));
    // Dressing gives items their commands' icons; the first item has a command with an icon and
    // must still keep its own copy.
    menu.DressItems();
    EXPECT_EQ(Bitmap(menu, 0), hCopy);
    ExpectPictureShows(hCopy, TestImage(0), Pixel(BCMenu::GetBandColor()), "after the change");
}

TEST_F(BCMenuTest, PopupEntryGivesASubMenuOwnedByTheMenuObject)
{
    BCMenu menu;
    EXPECT_EQ(menu.AppendODPopupMenu("Nothing yet"), nullptr) << "no menu handle";
    ASSERT_TRUE(menu.CreatePopupMenu());
    // The returned object belongs to menu. It can be filled at once but must not be used after
    // DestroyMenu below.
    BCMenu* pSub = menu.AppendODPopupMenu("&More");
    ASSERT_NE(pSub, nullptr);
    ASSERT_TRUE(pSub->AppendODMenu("Copy", MF_STRING, ID_EDIT_COPY, &m_images, 1));
    EXPECT_EQ(::GetSubMenu(menu, 0), pSub->GetSafeHmenu());
    CString caption;
    menu.GetMenuString(0, caption, MF_BYPOSITION);
    EXPECT_STREQ(caption, "&More");
    // DestroyMenu frees the sub-menu object with the handles; the menu object can be filled again.
    ASSERT_TRUE(menu.DestroyMenu());
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_NE(menu.AppendODPopupMenu("&More"), nullptr);
}
