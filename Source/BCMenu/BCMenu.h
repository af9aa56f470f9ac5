// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell, menu kit: BCMenu, the menu with item pictures that the main frame shows as its
// menu bar and AMenu builds its popups on. Items get their pictures in two ways: by command (16 x 16
// images of an image list that the menu's owner hands over command by command: the main menu) or
// one item at a time, with a copy of one image of an image list (AppendODMenu with a list: AMenu).
// The kit's process-wide drawing style (the XP look or the classic look) decides how a picture is
// framed. Over the platform's menus: an item's picture is its MIIM_BITMAP, drawn in the picture
// column beside the text, which also shows the check mark and the grayed state; no Qt.
//
// Pictures are kept once for the process: a command has the image it was given last, and every
// item of that command shows one shared picture; an item appended with an image shows the picture
// of that image's pixels, shared by every item with the same pixels. A change of style redraws
// the pictures in place, so menus built before the change show the new look the next time they
// open. Keeping them for the process also lets an item outlive the menu object that made it (a
// popup handed to another menu with Detach). Menus and their pictures belong to the
// user-interface thread.
#pragma once

#include "ui/CMenu.h"

#include <vector>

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
    // Deletes the image list (m_pImageList) and the sub-menu objects that AppendODPopupMenu made;
    // the menu handle goes as CMenu's does.
    ~BCMenu() override;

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
    // Appends a command item whose picture is a copy of image nImage of pImageList: later changes
    // of the list do not reach the item. A null list or an image out of range gives an item with
    // no picture at all (not even the command's icon). The picture has the list's image size.
    BOOL AppendODMenu(LPCTSTR lpszText, UINT nFlags, UINT_PTR nID, CImageList* pImageList, int nImage);
    // Appends a pop-up entry with the caption and returns its new, empty sub-menu, made by
    // NewSubMenu. The sub-menu object belongs to this one: it lives until this menu object is
    // destroyed or DestroyMenu is called; its handle belongs to the entry. Null when this object
    // holds no menu.
    BCMenu* AppendODPopupMenu(LPCTSTR lpszText);
    // Destroys the menu and its popups as CMenu's does, and deletes the sub-menu objects that
    // AppendODPopupMenu made. The image list stays.
    BOOL DestroyMenu();
    // Gives every item of this menu and its submenus that has no picture of its own the icon of its
    // command.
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

    // The menu object's image list (see m_pImageList); null while it has none.
    CImageList* GetImageList() const { return m_pImageList; }

protected:
    // A new sub-menu object for AppendODPopupMenu; a derived menu makes its own kind.
    virtual BCMenu* NewSubMenu() const { return new BCMenu; }

    // An image list the derived menu keeps for its items: null after construction, owned by this
    // object and deleted by the destructor (a derived destructor may delete it first and clear the
    // pointer). Every sub-menu object has one of its own.
    CImageList* m_pImageList = nullptr;

private:
    void DeleteSubMenus();
    // Gives every item of hMenu and its submenus that has no picture yet the icon of its command.
    static void DressMenu(HMENU hMenu);

    std::vector<BCMenu*> m_subMenus; // made by AppendODPopupMenu, owned
};
