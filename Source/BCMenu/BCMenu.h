// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell, menu kit: BCMenu, the menu with command icons that the main frame shows as its
// menu bar and AMenu builds its popups on. The icons are 16 x 16 images of an image list that the
// menu's owner hands over command by command; the kit's process-wide drawing style (the XP look or
// the classic look) decides how an icon is framed. Over the platform's menus (MIIM_BITMAP item
// pictures); no Qt.
//
// Icons are kept once for the process: a command has the image it was given last. Every menu item
// of that command, in every BCMenu, shows one shared picture
// per command, and a change of style redraws those pictures in place, so menus built before the
// change show the new look the next time they open. Menus and their pictures belong to the
// user-interface thread.
#pragma once

#include "ui/CMenu.h"

class CImageList;

class BCMenu : public CMenu
{
    DECLARE_DYNAMIC(BCMenu)
public:
    // Drawing modes of SetMenuDrawMode.
    enum : UINT
    {
        BCMENU_DRAWMODE_ORIGINAL = 0, // classic: the icon on the menu colour
        BCMENU_DRAWMODE_XP = 1,       // XP: the icon on the light band of the icon column
    };
    // Width and height of a command image, as the image lists hold them.
    static constexpr int kImageSize = 16;
    // Width and height of the picture an item shows: the image with a one-pixel frame around it,
    // where the raised look draws its edges.
    static constexpr int kPictureSize = kImageSize + 2;

    BCMenu() = default;
    ~BCMenu() override = default;

    // Loads menu resource nIDResource and gives its items the icons known so far. FALSE when
    // this BCMenu holds a menu already or there is no such resource.
    BOOL LoadMenu(UINT nIDResource);
    // Learns image nImage of pImageList (kImageSize square, masked) as the icon of command nID and
    // gives this menu's items of that command the picture. A command given another image later
    // keeps its picture handle, redrawn. FALSE for a null or differently sized list, an image
    // out of range or command 0.
    BOOL SetCommandImage(UINT nID, CImageList* pImageList, int nImage);
    // Appends a command item (or a separator, MF_SEPARATOR) with the command's icon when there is
    // one; nFlags as AppendMenu's.
    BOOL AppendODMenu(LPCTSTR lpszText, UINT nFlags = MF_STRING, UINT_PTR nID = 0);
    // Gives every item of this menu and its submenus the icon of its command.
    void DressItems();

    // The picture the items of command nID show; null for a command without an image.
    static HBITMAP GetCommandBitmap(UINT nID);
    static BOOL HasCommandImage(UINT nID) { return GetCommandBitmap(nID) != nullptr; }

    // ---- The process-wide drawing style ----
    // The XP mode puts each icon flat on the light band of the icon column; the original mode
    // puts it on the menu colour. The 3D setting raises the icon as a button (a light edge at
    // the top left, a shadow at the bottom right). Both redraw the existing pictures at once.
    static void SetMenuDrawMode(UINT nMode);
    static UINT GetMenuDrawMode();
    static void SetBitmap3D(BOOL b3D);
    static BOOL GetBitmap3D();
    // Colour of the XP icon band.
    static COLORREF GetBandColor();

private:
    static void DressMenu(HMENU hMenu);
};
