// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the menu model behind HMENU handles (items, flags, popups) and its
// handle table. Used by the Win32 menu functions, CMenu and the code that shows menus with Qt.
// No Qt here.
#pragma once

#include "core/WinTypes.h"

#include <mutex>
#include <string>
#include <vector>

namespace tarvik::ui
{
struct MenuData;

struct MenuItemData
{
    UINT nFlags = 0;              // MF_/MFT_/MFS_ type and state bits; MF_POPUP exactly when pSubMenu is set
    UINT nID = 0;                 // command id; 0 for separators and popups (unless set by SetMenuItemInfo)
    std::string strText;          // UTF-8, with "&" mnemonics and an optional TAB before the shortcut text
    MenuData* pSubMenu = nullptr; // the popup the item opens, owned by the item
    ULONG_PTR dwItemData = 0;     // the program's value (MIIM_DATA, owner-draw data)
    HBITMAP hbmpItem = nullptr;   // the picture beside the text (MIIM_BITMAP); the caller keeps it alive
};

struct MenuData
{
    HMENU hMenu = nullptr; // this menu's handle; handles are never reused
    bool bPopup = false;   // made by CreatePopupMenu (or as a popup of a loaded menu)
    std::vector<MenuItemData> items;
};

// Type and state bits an item keeps (MF_POPUP included); everything else in a flags word
// (MF_BYPOSITION, MF_CHANGE ...) is an instruction, not a property.
constexpr UINT kMenuItemStateBits = 0x0001 | 0x0002 | 0x0008 | 0x0080 | 0x1000;
constexpr UINT kMenuItemTypeBits =
    0x0004 | 0x0010 | 0x0020 | 0x0040 | 0x0100 | 0x0200 | 0x0800 | 0x2000 | 0x4000;

// Every access to the model holds this lock. It is recursive so that model functions can call
// each other; nothing that sends a message or runs a hook is called while it is held.
std::recursive_mutex& MenuLock();
// The live menu behind hMenu, or nullptr. Caller holds MenuLock().
MenuData* LookupMenu(HMENU hMenu);
// A new empty menu with a fresh handle. Caller holds MenuLock().
MenuData* NewMenu(bool bPopup);

// Where an item lives.
struct MenuItemRef
{
    MenuData* pMenu = nullptr;
    int nPos = -1;
    MenuItemData& Item() const { return pMenu->items[nPos]; }
};
// Finds the item that uItem names in pMenu: by position (MF_BYPOSITION in uFlags) in pMenu itself,
// or by command, depth first through the popups. Caller holds MenuLock().
bool FindMenuItem(MenuData* pMenu, UINT uItem, UINT uFlags, MenuItemRef& ref);
// The chain of (menu, position) from pMenu down to the first item with command nID: the last
// element is the item itself, the ones before are the popups that lead to it. Empty when there
// is none. Caller holds MenuLock().
std::vector<MenuItemRef> FindMenuPath(MenuData* pMenu, UINT nID);

// Called (without the lock held) after a menu handle is destroyed, so CMenu can forget the
// wrappers it made for it.
void NotifyMenuDestroyed(HMENU hMenu);
} // namespace tarvik::ui
