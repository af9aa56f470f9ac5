// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMenu, MFC's wrapper of an HMENU: menu bars, popups and context menus of the
// program's frames and views, loaded from menu resources or built in code. No Qt.
//
// Ownership as in MFC: a CMenu that created, loaded or attached a menu destroys it (with all its
// popups) when it is destroyed, unless Detach() gave the handle away. FromHandle and GetSubMenu
// return temporary wrappers owned by the platform; they stay valid until DeleteTempMap() (the
// window layer calls it when the program is idle) and lose their handle when the menu is
// destroyed. Menus belong to the user-interface thread.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "ui/WinMenu.h"

class CWnd;

class CMenu : public CObject
{
    DECLARE_DYNCREATE(CMenu)
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    ~CMenu() override;

    // ---- Creating, loading, attaching ----
    // Each fails (FALSE) when this CMenu already holds a menu.
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Loads the menu resource (see CResourceScript.h); FALSE when there is no such resource.
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    BOOL LoadMenu(UINT nIDResource);
    // Destroys the menu and its popups; FALSE when this CMenu holds none.
    BOOL DestroyMenu();

    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return GetSafeHmenu(); }
    // The CMenu attached to hMenu, or a temporary one (see the head of this file); nullptr for null.
    static CMenu* PASCAL FromHandle(HMENU hMenu);
    // Frees the temporary wrappers; pointers that FromHandle or GetSubMenu gave become invalid.
    static void PASCAL DeleteTempMap();

    BOOL operator==(const CMenu& menu) const { return m_hMenu == menu.m_hMenu; }
    BOOL operator!=(const CMenu& menu) const { return m_hMenu != menu.m_hMenu; }

    // ---- Editing (flags and results as the Win32 functions in WinMenu.h) ----
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    BOOL SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);

    // ---- State ----
    // Previous state (MF_CHECKED/MF_UNCHECKED), or (UINT)-1 when there is no such item.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    // Previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED), or (UINT)-1 when there is no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE);
    UINT GetDefaultItem(UINT gmdiFlags, BOOL fByPos = FALSE);

    // ---- Queries ----
    UINT GetMenuItemCount() const; // (UINT)-1 without a menu
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    BOOL GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    // A temporary CMenu for the popup at nPos, or nullptr when that item opens none.
    CMenu* GetSubMenu(int nPos) const;

    // ---- Showing ----
    // Shows this popup at the screen point (x, y) for the owner window pWnd (see ::TrackPopupMenu).
    // Returns the chosen id with TPM_RETURNCMD (0 when cancelled); otherwise TRUE, and the owner
    // receives WM_COMMAND for the chosen item.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

private:
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
};
