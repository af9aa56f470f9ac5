// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell, menu kit: BCMenu's command images, their pictures in the two looks, and the
// items that show them.
#include "BCMenu/BCMenu.h"

#include "core/Diagnostics.h"
#include "ui/CBitmap.h"
#include "ui/CResourceScript.h"
#include "ui/SystemMetrics.h"

#include <map>
#include <vector>

IMPLEMENT_DYNAMIC(BCMenu, CMenu)

namespace
{
const DWORD kTransparent = 0x00FFFFFF; // white, as B, G, R bytes of a 32-bit pixel
const int kPixels = BCMenu::kImageSize * BCMenu::kImageSize;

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
    std::vector<DWORD> bits(kPixels);
    for (int i = 0; i < kPixels; ++i)
        bits[i] = (source[i] & 0x00FFFFFF) == kTransparent ? background : (source[i] & 0x00FFFFFF);
    if (style.b3D)
    {
        const int n = BCMenu::kImageSize;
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
        image.hPicture = ::CreateBitmap(BCMenu::kImageSize, BCMenu::kImageSize, 1, 32, bits.data());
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

BOOL BCMenu::LoadToolbar(UINT nToolBar, UINT nBitmap)
{
    CResourceScript::ToolBar toolBar;
    if (!AfxFindToolBarResource(MAKEINTRESOURCE(nToolBar), toolBar))
        return FALSE;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nBitmap))
        return FALSE;
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    if (info.bmBitsPixel != 32 || info.bmHeight < kImageSize)
        return FALSE;
    std::vector<DWORD> bits(size_t(info.bmWidth) * size_t(info.bmHeight));
    bitmap.GetBitmapBits(DWORD(bits.size() * sizeof(DWORD)), bits.data());
    const int nImages = info.bmWidth / kImageSize;
    int nImage = 0;
    for (UINT nID : toolBar.items)
    {
        if (nID == 0)
            continue; // a separator takes no image
        if (nImage >= nImages)
            break;
        CommandImage& image = Images()[nID];
        if (image.source.empty())
        {
            image.source.resize(kPixels);
            for (int y = 0; y < kImageSize; ++y)
                for (int x = 0; x < kImageSize; ++x)
                    image.source[y * kImageSize + x] =
                        bits[size_t(y) * info.bmWidth + nImage * kImageSize + x];
            Redraw(image);
        }
        ++nImage;
    }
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
