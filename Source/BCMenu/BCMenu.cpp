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
#include <tuple>
#include <vector>

IMPLEMENT_DYNAMIC(BCMenu, CMenu)

namespace
{
const DWORD kTransparent = 0x00FFFFFF; // white, as B, G, R bytes of a 32-bit pixel

// One picture the kit keeps: the image's pixels and the framed picture made of them.
struct Picture
{
    int cx = BCMenu::kImageSize; // size of the image; the picture is 2 pixels wider and higher
    int cy = BCMenu::kImageSize;
    std::vector<DWORD> source;  // cx x cy pixels, 0x00RRGGBB, white transparent
    HBITMAP hPicture = nullptr; // the picture the items show, redrawn on every style change
};

struct Style
{
    UINT nDrawMode = BCMenu::BCMENU_DRAWMODE_ORIGINAL; // the kit's own look until start-up chooses
    BOOL b3D = TRUE;
};

// Kept for the whole run on purpose: the pictures are shared by every menu of the process and
// menus may outlive any one owner (a template's shared menu outlives the main frame).
std::map<UINT, Picture>& Images()
{
    static auto* pImages = new std::map<UINT, Picture>;
    return *pImages;
}

// The pictures of items appended with an image of their own, by size and pixels. Their number is
// bounded by the distinct images the program's lists hold.
std::map<std::tuple<int, int, std::vector<DWORD>>, Picture>& ItemPictures()
{
    static auto* pPictures = new std::map<std::tuple<int, int, std::vector<DWORD>>, Picture>;
    return *pPictures;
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

// The picture of one image in the current style. An image without a visible pixel gets no
// raised frame either, so that it shows nothing.
std::vector<DWORD> Compose(const Picture& image)
{
    const Style& style = CurrentStyle();
    const DWORD background = Pixel(style.nDrawMode == BCMenu::BCMENU_DRAWMODE_XP ? BCMenu::GetBandColor()
                                                                                 : ::GetSysColor(COLOR_MENU));
    const int w = image.cx + 2;
    const int h = image.cy + 2;
    std::vector<DWORD> bits(size_t(w * h), background);
    bool bVisible = false;
    for (int y = 0; y < image.cy; ++y)
        for (int x = 0; x < image.cx; ++x)
        {
            const DWORD pixel = image.source[size_t(y * image.cx + x)] & 0x00FFFFFF;
            if (pixel != kTransparent)
            {
                bits[size_t((y + 1) * w + x + 1)] = pixel;
                bVisible = true;
            }
        }
    if (style.b3D && bVisible)
    {
        const DWORD light = Pixel(::GetSysColor(COLOR_BTNHIGHLIGHT));
        const DWORD shadow = Pixel(::GetSysColor(COLOR_BTNSHADOW));
        for (int x = 0; x < w; ++x)
        {
            bits[size_t(x)] = light;                // top row
            bits[size_t((h - 1) * w + x)] = shadow; // bottom row
        }
        for (int y = 0; y < h; ++y)
        {
            bits[size_t(y * w)] = light;          // left column
            bits[size_t(y * w + w - 1)] = shadow; // right column
        }
    }
    return bits;
}

void Redraw(Picture& image)
{
    const std::vector<DWORD> bits = Compose(image);
    if (image.hPicture == nullptr)
        image.hPicture = ::CreateBitmap(image.cx + 2, image.cy + 2, 1, 32, bits.data());
    else
        ::SetBitmapBits(image.hPicture, LONG(bits.size() * sizeof(DWORD)), bits.data());
}

void RedrawAll()
{
    for (auto& [nID, image] : Images())
        Redraw(image);
    for (auto& [key, image] : ItemPictures())
        Redraw(image);
}

// The pixels of image nImage of the list (white where it is transparent); false for a null list
// or an image out of range.
bool ReadImage(CImageList* pImageList, int nImage, Picture& image)
{
    if (pImageList == nullptr || nImage < 0 || nImage >= pImageList->GetImageCount() ||
        !pImageList->GetIconSize(&image.cx, &image.cy) || image.cx <= 0 || image.cy <= 0)
        return false;
    // Drawn over white, so that the masked pixels come out in the kit's transparent colour.
    CDC dc;
    CBitmap bitmap;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateBitmap(image.cx, image.cy, 1, 32, nullptr))
        return false;
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, image.cx, image.cy, RGB(255, 255, 255));
    const BOOL bDrawn = pImageList->Draw(&dc, nImage, CPoint(0, 0), ILD_TRANSPARENT);
    dc.SelectObject(pOld);
    if (!bDrawn)
        return false;
    image.source.assign(size_t(image.cx * image.cy), kTransparent);
    bitmap.GetBitmapBits(DWORD(image.source.size() * sizeof(DWORD)), image.source.data());
    for (DWORD& pixel : image.source)
        pixel &= 0x00FFFFFF;
    return true;
}

void SetItemPicture(HMENU hMenu, UINT nPos, HBITMAP hPicture)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    info.hbmpItem = hPicture;
    ::SetMenuItemInfo(hMenu, nPos, TRUE, &info);
}
} // namespace

BOOL BCMenu::LoadMenu(UINT nIDResource)
{
    if (!CMenu::LoadMenu(nIDResource))
        return FALSE;
    DressItems();
    return TRUE;
}

BCMenu::~BCMenu()
{
    DeleteSubMenus();
    delete m_pImageList;
    m_pImageList = nullptr;
}

void BCMenu::DeleteSubMenus()
{
    // Their handles belong to the entries of this menu and go with it.
    for (BCMenu* pSub : m_subMenus)
    {
        pSub->Detach();
        delete pSub;
    }
    m_subMenus.clear();
}

BOOL BCMenu::DestroyMenu()
{
    DeleteSubMenus();
    return CMenu::DestroyMenu();
}

BOOL BCMenu::SetCommandImage(UINT nID, CImageList* pImageList, int nImage)
{
    int cx = 0;
    int cy = 0;
    if (nID == 0 || pImageList == nullptr || !pImageList->GetIconSize(&cx, &cy) || cx != kImageSize ||
        cy != kImageSize)
        return FALSE;
    Picture read;
    if (!ReadImage(pImageList, nImage, read))
        return FALSE;
    Picture& image = Images()[nID];
    image.source = std::move(read.source);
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
            SetItemPicture(m_hMenu, GetMenuItemCount() - 1, hPicture);
    }
    else if (nFlags & MF_POPUP)
        DressMenu(reinterpret_cast<HMENU>(nID));
    return TRUE;
}

BOOL BCMenu::AppendODMenu(LPCTSTR lpszText, UINT nFlags, UINT_PTR nID, CImageList* pImageList, int nImage)
{
    if (!AppendMenu(nFlags, nID, lpszText))
        return FALSE;
    Picture read;
    if ((nFlags & (MF_SEPARATOR | MF_POPUP)) != 0 || !ReadImage(pImageList, nImage, read))
        return TRUE;
    Picture& picture = ItemPictures()[{read.cx, read.cy, read.source}];
    if (picture.hPicture == nullptr)
    {
        picture = std::move(read);
        Redraw(picture);
    }
    SetItemPicture(m_hMenu, GetMenuItemCount() - 1, picture.hPicture);
    return TRUE;
}

BCMenu* BCMenu::AppendODPopupMenu(LPCTSTR lpszText)
{
    if (m_hMenu == nullptr)
        return nullptr;
    BCMenu* pSub = NewSubMenu();
    if (!pSub->CreatePopupMenu() ||
        !AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(pSub->GetSafeHmenu()), lpszText))
    {
        delete pSub;
        return nullptr;
    }
    m_subMenus.push_back(pSub);
    return pSub;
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
        // An item with a picture of its own (appended with an image) keeps it.
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_BITMAP;
        if (::GetMenuItemInfo(hMenu, UINT(i), TRUE, &info) && info.hbmpItem != nullptr &&
            info.hbmpItem != hPicture)
            continue;
        SetItemPicture(hMenu, UINT(i), hPicture);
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
