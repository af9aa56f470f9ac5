// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell, menu kit: BCMenu's command images, their pictures in the two looks, and the
// items that show them.
#include "BCMenu/BCMenu.h"

#include "core/Diagnostics.h"
#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"

#include <map>
#include <vector>

IMPLEMENT_DYNAMIC(BCMenu, CMenu)

namespace
{
const DWORD kTransparent = 0x00FFFFFF; // white, as B, G, R bytes of a 32-bit pixel
const int kImagePixels = BCMenu::kImageSize * BCMenu::kImageSize;
const int kPixels = BCMenu::kPictureSize * BCMenu::kPictureSize;

struct CommandImage
{
    std::vector<DWORD> source;  // kImageSize x kImageSize pixels, 0x00RRGGBB, white transparent
    HBITMAP hPicture = nullptr; // the picture the items show, redrawn on every style change
};

struct Style
{
    UINT nDrawMode = BCMenu::BCMENU_DRAWMODE_ORIGINAL; // the kit's own look until start-up chooses
    BOOL b3D = TRUE;
};

// Kept for the whole run on purpose: the pictures are shared by every menu of the process and
// menus may outlive any one owner (a template's shared menu outlives the main frame).
std::map<UINT, CommandImage>& Images()
{
    static auto* pImages = new std::map<UINT, CommandImage>;
    return *pImages;
}

Style& CurrentStyle()
{
    static Style style;
    return style;
}

DWORD Pixel(COLORREF colour)
{
    return (DWORD(GetRValue(colour)) << 16) | (DWORD(GetGValue(colour)) << 8) | GetBValue(colour);
}

// The picture of one image in the current style.
std::vector<DWORD> Compose(const std::vector<DWORD>& source)
{
    const Style& style = CurrentStyle();
    const DWORD background = Pixel(style.nDrawMode == BCMenu::BCMENU_DRAWMODE_XP ? BCMenu::GetBandColor()
                                                                                 : ::GetSysColor(COLOR_MENU));
    const int n = BCMenu::kPictureSize;
    std::vector<DWORD> bits(kPixels, background);
    for (int y = 0; y < BCMenu::kImageSize; ++y)
        for (int x = 0; x < BCMenu::kImageSize; ++x)
        {
            const DWORD pixel = source[y * BCMenu::kImageSize + x] & 0x00FFFFFF;
            if (pixel != kTransparent)
                bits[(y + 1) * n + x + 1] = pixel;
        }
    if (style.b3D)
    {
        const DWORD light = Pixel(::GetSysColor(COLOR_BTNHIGHLIGHT));
        const DWORD shadow = Pixel(::GetSysColor(COLOR_BTNSHADOW));
        for (int i = 0; i < n; ++i)
        {
            bits[i] = light;                // top row
            bits[i * n] = light;            // left column
            bits[(n - 1) * n + i] = shadow; // bottom row
            bits[i * n + n - 1] = shadow;   // right column
        }
    }
    return bits;
}

void Redraw(CommandImage& image)
{
    const std::vector<DWORD> bits = Compose(image.source);
    if (image.hPicture == nullptr)
        image.hPicture = ::CreateBitmap(BCMenu::kPictureSize, BCMenu::kPictureSize, 1, 32, bits.data());
    else
        ::SetBitmapBits(image.hPicture, LONG(bits.size() * sizeof(DWORD)), bits.data());
}

void RedrawAll()
{
    for (auto& [nID, image] : Images())
        Redraw(image);
}
} // namespace

BOOL BCMenu::LoadMenu(UINT nIDResource)
{
    if (!CMenu::LoadMenu(nIDResource))
        return FALSE;
    DressItems();
    return TRUE;
}

BOOL BCMenu::SetCommandImage(UINT nID, CImageList* pImageList, int nImage)
{
    int cx = 0;
    int cy = 0;
    if (nID == 0 || pImageList == nullptr || !pImageList->GetIconSize(&cx, &cy) || cx != kImageSize ||
        cy != kImageSize || nImage < 0 || nImage >= pImageList->GetImageCount())
        return FALSE;
    // Drawn over white, so that the masked pixels come out in the kit's transparent colour.
    CDC dc;
    CBitmap bitmap;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateBitmap(kImageSize, kImageSize, 1, 32, nullptr))
        return FALSE;
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, kImageSize, kImageSize, RGB(255, 255, 255));
    const BOOL bDrawn = pImageList->Draw(&dc, nImage, CPoint(0, 0), ILD_TRANSPARENT);
    dc.SelectObject(pOld);
    if (!bDrawn)
        return FALSE;
    CommandImage& image = Images()[nID];
    image.source.assign(kImagePixels, kTransparent);
    bitmap.GetBitmapBits(DWORD(image.source.size() * sizeof(DWORD)), image.source.data());
    Redraw(image);
    DressItems();
    return TRUE;
}

BOOL BCMenu::AppendODMenu(LPCTSTR lpszText, UINT nFlags, UINT_PTR nID)
{
    if (!AppendMenu(nFlags, nID, lpszText))
        return FALSE;
    if ((nFlags & (MF_SEPARATOR | MF_POPUP)) == 0)
    {
        if (HBITMAP hPicture = GetCommandBitmap(UINT(nID)))
        {
            MENUITEMINFO info = {};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_BITMAP;
            info.hbmpItem = hPicture;
            ::SetMenuItemInfo(m_hMenu, GetMenuItemCount() - 1, TRUE, &info);
        }
    }
    else if (nFlags & MF_POPUP)
        DressMenu(reinterpret_cast<HMENU>(nID));
    return TRUE;
}

void BCMenu::DressItems()
{
    DressMenu(m_hMenu);
}

void BCMenu::DressMenu(HMENU hMenu)
{
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i)
    {
        if (HMENU hSub = ::GetSubMenu(hMenu, i))
        {
            DressMenu(hSub);
            continue;
        }
        const UINT nID = ::GetMenuItemID(hMenu, i);
        HBITMAP hPicture = nID != 0 ? GetCommandBitmap(nID) : nullptr;
        if (hPicture == nullptr)
            continue;
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_BITMAP;
        info.hbmpItem = hPicture;
        ::SetMenuItemInfo(hMenu, UINT(i), TRUE, &info);
    }
}

HBITMAP BCMenu::GetCommandBitmap(UINT nID)
{
    const auto it = Images().find(nID);
    return it != Images().end() ? it->second.hPicture : nullptr;
}

void BCMenu::SetMenuDrawMode(UINT nMode)
{
    CurrentStyle().nDrawMode = nMode == BCMENU_DRAWMODE_XP ? BCMENU_DRAWMODE_XP : BCMENU_DRAWMODE_ORIGINAL;
    RedrawAll();
}

UINT BCMenu::GetMenuDrawMode()
{
    return CurrentStyle().nDrawMode;
}

void BCMenu::SetBitmap3D(BOOL b3D)
{
    CurrentStyle().b3D = b3D ? TRUE : FALSE;
    RedrawAll();
}

BOOL BCMenu::GetBitmap3D()
{
    return CurrentStyle().b3D;
}

COLORREF BCMenu::GetBandColor()
{
    return RGB(236, 233, 216);
}
