// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the menu model behind HMENU handles and the Win32 menu functions over it.
#include "ui/WinMenu.h"
#include "core/Utf8.h"

#include "core/WinError.h"
#include "ui/CResourceScript.h"
#include "ui/WinGdi.h"
#include "ui/window/MenuModel_p.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace tarvik::ui
{
namespace
{
// Implements menus as trees of MenuData kept in a table that maps handle numbers to them. The
// Win32 functions take MenuLock, resolve a handle with LookupMenu and an item with FindMenuItem,
// and then read or change the item found; the helpers expect the lock to be held already. A popup
// is an ordinary menu that an item points to, and checks before linking keep a menu from
// containing itself, on which the recursive walks rely. Destroying works in two steps: the tree
// leaves the table and is freed under the lock, then its handles are announced with the lock
// released.
struct MenuTable
{
    std::unordered_map<UINT_PTR, MenuData*> live;
    UINT_PTR nNextHandle = 0x1000;
};

// Not locked in itself: callers hold MenuLock while they use the table.
MenuTable& Table()
{
    static MenuTable* s_pTable = new MenuTable; // lives to the end of the process
    return *s_pTable;
}

// Searches depth first and looks inside a popup before testing the popup's own item, so the first
// match in that order wins when an id occurs twice. ref may therefore name a nested menu rather
// than pMenu; it is written only on success.
bool FindByCommand(MenuData* pMenu, UINT nID, MenuItemRef& ref)
{
    for (int i = 0; i < static_cast<int>(pMenu->items.size()); ++i)
    {
        MenuItemData& item = pMenu->items[i];
        if (item.pSubMenu != nullptr && FindByCommand(item.pSubMenu, nID, ref))
            return true;
        // Separators usually carry id 0 and must not answer a search for command 0.
        if (item.nID == nID && (item.nFlags & MF_SEPARATOR) == 0)
        {
            ref = {pMenu, i};
            return true;
        }
    }
    return false;
}

// Like FindByCommand, but records the way down: path ends up holding the item to open at each
// level and finally the command itself. A popup's own id is not matched here, only those of plain
// items.
bool FindPath(MenuData* pMenu, UINT nID, std::vector<MenuItemRef>& path)
{
    for (int i = 0; i < static_cast<int>(pMenu->items.size()); ++i)
    {
        MenuItemData& item = pMenu->items[i];
        path.push_back({pMenu, i});
        if (item.pSubMenu != nullptr && FindPath(item.pSubMenu, nID, path))
            return true;
        if (item.pSubMenu == nullptr && item.nID == nID && (item.nFlags & MF_SEPARATOR) == 0)
            return true;
        // Nothing was found below this item, so its step is taken back; after a failed search path
        // is as it was on entry.
        path.pop_back();
    }
    return false;
}

// True when pOther is pMenu or lies anywhere below it. Asked before a popup is linked: if the
// popup already contains the future parent, the link would close a loop and this and the other
// recursive walks would never end.
bool Contains(const MenuData* pMenu, const MenuData* pOther)
{
    if (pMenu == pOther)
        return true;
    for (const MenuItemData& item : pMenu->items)
        if (item.pSubMenu != nullptr && Contains(item.pSubMenu, pOther))
            return true;
    return false;
}

void CollectTree(MenuData* pMenu, std::vector<MenuData*>& tree)
{
    // Several items may open the same popup. Listing it once keeps DestroyTree from deleting it
    // twice.
    if (std::find(tree.begin(), tree.end(), pMenu) != tree.end())
        return;
    tree.push_back(pMenu);
    for (MenuItemData& item : pMenu->items)
        if (item.pSubMenu != nullptr)
            CollectTree(item.pSubMenu, tree);
}

// Destroys pMenu and its popups; returns their handles. An item elsewhere that still opened one
// of them is removed, so no menu is ever left pointing at a destroyed popup.
std::vector<HMENU> DestroyTree(MenuData* pMenu)
{
    std::vector<MenuData*> tree;
    CollectTree(pMenu, tree);
    std::vector<HMENU> handles;
    MenuTable& table = Table();
    for (MenuData* p : tree)
    {
        // The whole tree leaves the table first, so the loop below visits only menus that survive
        // and lookups no longer find the destroyed ones.
        table.live.erase(reinterpret_cast<UINT_PTR>(p->hMenu));
        handles.push_back(p->hMenu);
    }
    for (auto& [handle, pLive] : table.live)
    {
        auto& items = pLive->items;
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&](const MenuItemData& item) {
                                       // Compares the pointer only and removes the entire item,
                                       // not just its link to the popup. Positions in the
                                       // surviving menu can therefore shift.
                                       return item.pSubMenu != nullptr &&
                                              std::find(tree.begin(), tree.end(), item.pSubMenu) !=
                                                  tree.end();
                                   }),
                    items.end());
    }
    // Freed last, after the links from other menus are gone.
    for (MenuData* p : tree)
        delete p;
    return handles;
}

// Call it with MenuLock released, as the callers here do, so that whatever reacts to the news does
// not run under the lock. The handles are plain numbers by now: LookupMenu no longer resolves
// them. An empty list does nothing.
void NotifyDestroyed(const std::vector<HMENU>& handles)
{
    for (HMENU h : handles)
        NotifyMenuDestroyed(h);
}

// Fills item from the MF_ flags, id and text of AppendMenu/InsertMenu/ModifyMenu. Returns false
// when MF_POPUP names no menu or a menu that would then contain itself.
bool MakeItem(MenuData* pParent, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem, MenuItemData& item)
{
    // 0x0200 is MF_USECHECKBITMAPS here, not the radio-mark type it means in MENUITEMINFO.
    item.nFlags = uFlags & (kMenuItemStateBits | kMenuItemTypeBits) & ~MFT_RADIOCHECK;
    // Every other field is reset, so a modified item keeps nothing of its earlier id, text, data
    // or bitmap.
    item.nID = 0;
    item.pSubMenu = nullptr;
    item.strText.clear();
    item.dwItemData = 0;
    item.hbmpItem = nullptr;
    if (uFlags & MF_POPUP)
    {
        // With MF_POPUP the id argument is really a menu handle. On failure item is left half
        // filled, which is harmless because callers pass a local one and throw it away.
        MenuData* pSub = LookupMenu(reinterpret_cast<HMENU>(uIDNewItem));
        if (pSub == nullptr || Contains(pSub, pParent))
            return false;
        item.pSubMenu = pSub;
        // A menu made by CreateMenu becomes a popup as soon as an item opens it.
        pSub->bPopup = true;
    }
    else if ((uFlags & MF_SEPARATOR) == 0)
        item.nID = static_cast<UINT>(uIDNewItem);

    // For an owner-drawn item the text argument is the program's own value. It is stored as it is
    // and must not be read as a string, since it need not point to one.
    if (uFlags & MF_OWNERDRAW)
        item.dwItemData = reinterpret_cast<ULONG_PTR>(lpNewItem);
    else if ((uFlags & (MF_SEPARATOR | MF_BITMAP)) == 0 && lpNewItem != nullptr)
        item.strText = lpNewItem;
    return true;
}

// One default item per menu: setting it on one clears it on the others.
void MakeOnlyDefault(MenuData* pMenu, int nPos)
{
    // With nPos = -1 no index is spared, so the whole menu loses its default; SetMenuDefaultItem
    // uses this.
    for (int i = 0; i < static_cast<int>(pMenu->items.size()); ++i)
        if (i != nPos)
            pMenu->items[i].nFlags &= ~MF_DEFAULT;
}

// Shared by AppendMenu and InsertMenu. The item is built completely before the list is touched, so
// a refused popup leaves the menu unchanged.
bool InsertAt(MenuData* pMenu, int nPos, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    MenuItemData item;
    if (!MakeItem(pMenu, uFlags, uIDNewItem, lpNewItem, item))
        return false;
    nPos = std::clamp(nPos, 0, static_cast<int>(pMenu->items.size()));
    pMenu->items.insert(pMenu->items.begin() + nPos, std::move(item));
    // Done after the insertion, when nPos is the new item's index and the later items have moved
    // up by one.
    if (uFlags & MF_DEFAULT)
        MakeOnlyDefault(pMenu, nPos);
    return true;
}

// MF_POPUP is left out because the MENUITEMINFO functions express it through hSubMenu instead.
UINT ItemType(const MenuItemData& item)
{
    return item.nFlags & kMenuItemTypeBits & ~MF_POPUP;
}

UINT ItemState(const MenuItemData& item)
{
    return item.nFlags & kMenuItemStateBits;
}

// Copies text into a caller's buffer of nMax bytes, cut at a character boundary; returns the
// bytes copied.
int CopyText(const std::string& text, LPTSTR lpBuffer, int nMax)
{
    return AfxUtf8CopyOut(text.data(), static_cast<int>(text.size()), lpBuffer, nMax);
}
} // namespace

// Recursive because some functions call each other while holding it: GetMenuDefaultItem calls
// itself for a popup and locks again. The mutex is never destroyed, so it can still be taken while
// the process is ending.
std::recursive_mutex& MenuLock()
{
    static std::recursive_mutex* s_pLock = new std::recursive_mutex;
    return *s_pLock;
}

// Returns null for an unknown, destroyed or null handle. The pointer is good only while MenuLock
// is held, as another thread could destroy the menu afterwards.
MenuData* LookupMenu(HMENU hMenu)
{
    MenuTable& table = Table();
    auto it = table.live.find(reinterpret_cast<UINT_PTR>(hMenu));
    return it != table.live.end() ? it->second : nullptr;
}

// Creates an empty menu owned by the table; DestroyTree deletes it. Handles grow by 4 (0x1000,
// 0x1004, ...) and are not reused, so an old handle never names a newer menu. The caller holds
// MenuLock.
MenuData* NewMenu(bool bPopup)
{
    MenuTable& table = Table();
    auto* pMenu = new MenuData;
    pMenu->bPopup = bPopup;
    pMenu->hMenu = reinterpret_cast<HMENU>(table.nNextHandle);
    table.nNextHandle += 4;
    table.live.emplace(reinterpret_cast<UINT_PTR>(pMenu->hMenu), pMenu);
    return pMenu;
}

// Accepts a null menu, so callers can pass the result of LookupMenu unchecked. By position it
// stays in pMenu; by command it also searches the popups, so callers must go on with ref.pMenu and
// not with the menu they passed.
bool FindMenuItem(MenuData* pMenu, UINT uItem, UINT uFlags, MenuItemRef& ref)
{
    if (pMenu == nullptr)
        return false;
    if (uFlags & MF_BYPOSITION)
    {
        if (uItem >= pMenu->items.size())
            return false;
        ref = {pMenu, static_cast<int>(uItem)};
        return true;
    }
    return FindByCommand(pMenu, uItem, ref);
}

// Gives the items from pMenu down to the command nID, outermost first, or an empty list when there
// is no such command or no menu.
std::vector<MenuItemRef> FindMenuPath(MenuData* pMenu, UINT nID)
{
    std::vector<MenuItemRef> path;
    if (pMenu == nullptr || !FindPath(pMenu, nID, path))
        path.clear();
    return path;
}
} // namespace tarvik::ui

using namespace tarvik::ui;

// ---- Creating and destroying ------------------------------------------------------------------------
HMENU CreateMenu()
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    return NewMenu(false)->hMenu;
}

HMENU CreatePopupMenu()
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    return NewMenu(true)->hMenu;
}

// Destroys the menu with its popups. If the menu is itself a popup opened by an item elsewhere,
// that item disappears too.
BOOL DestroyMenu(HMENU hMenu)
{
    std::vector<HMENU> destroyed;
    {
        std::lock_guard<std::recursive_mutex> lock(MenuLock());
        MenuData* pMenu = LookupMenu(hMenu);
        if (pMenu == nullptr)
        {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        destroyed = DestroyTree(pMenu);
    }
    // Outside the block on purpose: the lock has been released here.
    NotifyDestroyed(destroyed);
    return TRUE;
}

BOOL IsMenu(HMENU hMenu)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    return LookupMenu(hMenu) != nullptr;
}

// ---- Editing -----------------------------------------------------------------------------------------
BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuData* pMenu = LookupMenu(hMenu);
    if (pMenu == nullptr)
        return FALSE;
    // The end position equals the current count, which is a valid place to insert.
    return InsertAt(pMenu, static_cast<int>(pMenu->items.size()), uFlags, uIDNewItem, lpNewItem);
}

BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuData* pMenu = LookupMenu(hMenu);
    if (pMenu == nullptr)
        return FALSE;
    if (uFlags & MF_BYPOSITION)
    {
        // Compared as unsigned before the cast. In a menu of 5 items, position (UINT)-1 becomes 5
        // and appends; cast directly it would be -1, which InsertAt would clamp to 0 and put in
        // front.
        int nPos = uPosition >= pMenu->items.size() ? static_cast<int>(pMenu->items.size())
                                                    : static_cast<int>(uPosition);
        return InsertAt(pMenu, nPos, uFlags, uIDNewItem, lpNewItem);
    }
    MenuItemRef ref;
    if (!FindMenuItem(pMenu, uPosition, MF_BYCOMMAND, ref))
        return FALSE;
    // The new item goes before the one found, in that item's own menu, which may be a popup of
    // hMenu.
    return InsertAt(ref.pMenu, ref.nPos, uFlags, uIDNewItem, lpNewItem);
}

// Replaces the item as a whole: flags, id, text and popup all come from the arguments, and what is
// not given is cleared. To change single fields, use SetMenuItemInfo.
BOOL ModifyMenu(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem)
{
    std::vector<HMENU> destroyed;
    {
        std::lock_guard<std::recursive_mutex> lock(MenuLock());
        MenuItemRef ref;
        if (!FindMenuItem(LookupMenu(hMnu), uPosition, uFlags, ref))
            return FALSE;
        MenuData* pOld = ref.Item().pSubMenu;
        // Check the new popup before the old one is let go: it must not contain this menu.
        ref.Item().pSubMenu = nullptr;
        MenuItemData item;
        if (!MakeItem(ref.pMenu, uFlags, uIDNewItem, lpNewItem, item))
        {
            // The refused change is undone by putting the old popup back, so the item is as
            // before.
            ref.Item().pSubMenu = pOld;
            return FALSE;
        }
        ref.Item() = std::move(item);
        if (uFlags & MF_DEFAULT)
            MakeOnlyDefault(ref.pMenu, ref.nPos);
        // A popup that is no longer opened by this item is destroyed with its tree. Passing the
        // same popup handle again keeps it.
        if (pOld != nullptr && pOld != ref.Item().pSubMenu)
            destroyed = DestroyTree(pOld);
    }
    NotifyDestroyed(destroyed);
    return TRUE;
}

// Takes the item out but leaves its popup alive under its own handle; whoever keeps that handle
// has to destroy it. DeleteMenu is the variant that destroys the popup as well.
BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    if (!FindMenuItem(LookupMenu(hMenu), uPosition, uFlags, ref))
        return FALSE;
    ref.pMenu->items.erase(ref.pMenu->items.begin() + ref.nPos);
    return TRUE;
}

BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    std::vector<HMENU> destroyed;
    {
        std::lock_guard<std::recursive_mutex> lock(MenuLock());
        MenuItemRef ref;
        if (!FindMenuItem(LookupMenu(hMenu), uPosition, uFlags, ref))
            return FALSE;
        MenuData* pSub = ref.Item().pSubMenu;
        // Erased before the popup is destroyed. DestroyTree removes items that open the popup, so
        // in the reverse order this item would already be gone and nPos would hit the one after
        // it.
        ref.pMenu->items.erase(ref.pMenu->items.begin() + ref.nPos);
        if (pSub != nullptr)
            destroyed = DestroyTree(pSub);
    }
    NotifyDestroyed(destroyed);
    return TRUE;
}

// ---- State ---------------------------------------------------------------------------------------------
DWORD CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    // uCheck carries two things at once: MF_BYPOSITION or MF_BYCOMMAND for the search, and
    // MF_CHECKED for the new state. A missing item gives -1, which cannot be mistaken for a
    // previous state of 0 or MF_CHECKED.
    if (!FindMenuItem(LookupMenu(hMenu), uIDCheckItem, uCheck, ref))
        return static_cast<DWORD>(-1);
    UINT& nFlags = ref.Item().nFlags;
    DWORD nPrevious = nFlags & MF_CHECKED;
    nFlags = (uCheck & MF_CHECKED) ? (nFlags | MF_CHECKED) : (nFlags & ~MF_CHECKED);
    return nPrevious;
}

BOOL CheckMenuRadioItem(HMENU hMenu, UINT idFirst, UINT idLast, UINT idCheck, UINT uFlags)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    // The item to check also decides which menu is worked on. The loop below covers that one list
    // and does not enter popups.
    if (!FindMenuItem(LookupMenu(hMenu), idCheck, uFlags, ref))
        return FALSE;
    bool bByPos = (uFlags & MF_BYPOSITION) != 0;
    for (int i = 0; i < static_cast<int>(ref.pMenu->items.size()); ++i)
    {
        MenuItemData& item = ref.pMenu->items[i];
        // The range is compared with positions or ids, as the flags say. With ids 100 to 102 and
        // idCheck 101, the item 101 gets the mark while 100 and 102 lose theirs; an item with id
        // 200 keeps its state.
        UINT nKey = bByPos ? static_cast<UINT>(i) : item.nID;
        if (i == ref.nPos)
            item.nFlags |= MF_CHECKED | MFT_RADIOCHECK;
        else if (nKey >= idFirst && nKey <= idLast && (item.nFlags & MF_SEPARATOR) == 0)
            item.nFlags &= ~MF_CHECKED;
    }
    return TRUE;
}

BOOL EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    // BOOL carries -1 for a missing item here, because 0 already means that the item was enabled
    // before.
    if (!FindMenuItem(LookupMenu(hMenu), uIDEnableItem, uEnable, ref))
        return -1;
    UINT& nFlags = ref.Item().nFlags;
    BOOL nPrevious = static_cast<BOOL>(nFlags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together. MF_ENABLED is 0, so passing it clears them and enables the
    // item.
    nFlags = (nFlags & ~(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    return nPrevious;
}

UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    if (!FindMenuItem(LookupMenu(hMenu), uId, uFlags, ref))
        return static_cast<UINT>(-1);
    const MenuItemData& item = ref.Item();
    // For a popup the item count is packed above the low byte: a plain popup of 3 items gives
    // MF_POPUP (0x10) | 3 << 8 = 0x310. Flags above the low byte are masked off so that they do
    // not mix with the count.
    if (item.pSubMenu != nullptr)
        return (item.nFlags & 0xFF) | (static_cast<UINT>(item.pSubMenu->items.size()) << 8);
    return item.nFlags;
}

BOOL SetMenuDefaultItem(HMENU hMenu, UINT uItem, UINT fByPos)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuData* pMenu = LookupMenu(hMenu);
    if (pMenu == nullptr)
        return FALSE;
    // An item number of -1 asks for no default at all. It affects this menu only; popups keep
    // theirs.
    if (uItem == static_cast<UINT>(-1))
    {
        MakeOnlyDefault(pMenu, -1);
        return TRUE;
    }
    MenuItemRef ref;
    if (!FindMenuItem(pMenu, uItem, fByPos ? MF_BYPOSITION : MF_BYCOMMAND, ref))
        return FALSE;
    ref.Item().nFlags |= MF_DEFAULT;
    // ref.pMenu may be a popup when the item was found by command. The default is then unique
    // within that popup, and hMenu's own default stays.
    MakeOnlyDefault(ref.pMenu, ref.nPos);
    return TRUE;
}

// Finds the default item and returns its position or id, or -1 when there is none. With
// GMDI_GOINTOPOPUPS it follows default popups downwards, so a returned position can count within
// an inner menu rather than hMenu.
UINT GetMenuDefaultItem(HMENU hMenu, UINT fByPos, UINT gmdiFlags)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuData* pMenu = LookupMenu(hMenu);
    if (pMenu == nullptr)
        return static_cast<UINT>(-1);
    for (int i = 0; i < static_cast<int>(pMenu->items.size()); ++i)
    {
        const MenuItemData& item = pMenu->items[i];
        if ((item.nFlags & MF_DEFAULT) == 0)
            continue;
        // A disabled default counts as no default unless the caller asks for it. The search stops
        // here, since a menu has at most one.
        if ((item.nFlags & (MF_GRAYED | MF_DISABLED)) && !(gmdiFlags & GMDI_USEDISABLED))
            return static_cast<UINT>(-1);
        if (item.pSubMenu != nullptr && (gmdiFlags & GMDI_GOINTOPOPUPS))
        {
            // When the popup has no usable default, the popup's own item is the answer below: its
            // position, or -1 by command because popups are not reported by id.
            UINT nInner = GetMenuDefaultItem(item.pSubMenu->hMenu, fByPos, gmdiFlags);
            if (nInner != static_cast<UINT>(-1))
                return nInner;
        }
        return fByPos ? static_cast<UINT>(i) : (item.pSubMenu != nullptr ? static_cast<UINT>(-1) : item.nID);
    }
    return static_cast<UINT>(-1);
}

// ---- Queries -------------------------------------------------------------------------------------------
int GetMenuItemCount(HMENU hMenu)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuData* pMenu = LookupMenu(hMenu);
    // -1 tells an invalid handle from an empty menu, which gives 0.
    return pMenu != nullptr ? static_cast<int>(pMenu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU hMenu, int nPos)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    if (nPos < 0 || !FindMenuItem(LookupMenu(hMenu), static_cast<UINT>(nPos), MF_BYPOSITION, ref))
        return static_cast<UINT>(-1);
    const MenuItemData& item = ref.Item();
    // A popup item is reported as -1, the same as a missing one; GetSubMenu tells the two apart
    // when it returns a handle.
    return item.pSubMenu != nullptr ? static_cast<UINT>(-1) : item.nID;
}

// Null stands for a bad handle, a position out of range and an item that opens no popup alike. The
// popup stays owned by the menu table; nothing is created here.
HMENU GetSubMenu(HMENU hMenu, int nPos)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    if (nPos < 0 || !FindMenuItem(LookupMenu(hMenu), static_cast<UINT>(nPos), MF_BYPOSITION, ref))
        return nullptr;
    MenuData* pSub = ref.Item().pSubMenu;
    return pSub != nullptr ? pSub->hMenu : nullptr;
}

int GetMenuString(HMENU hMenu, UINT uIDItem, LPTSTR lpString, int nMaxCount, UINT uFlag)
{
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    if (!FindMenuItem(LookupMenu(hMenu), uIDItem, uFlag, ref))
    {
        // The buffer is emptied on failure, so a caller that ignores the result does not read old
        // contents.
        if (lpString != nullptr && nMaxCount > 0)
            lpString[0] = 0;
        return 0;
    }
    const std::string& text = ref.Item().strText;
    // Without a buffer the result is the text's length in bytes, not counting a terminator.
    if (lpString == nullptr)
        return static_cast<int>(text.size());
    return CopyText(text, lpString, nMaxCount);
}

// Fills only the fields that fMask names; the others keep what the caller had in them.
BOOL GetMenuItemInfo(HMENU hMenu, UINT uItem, BOOL fByPosition, LPMENUITEMINFO lpmii)
{
    if (lpmii == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    if (!FindMenuItem(LookupMenu(hMenu), uItem, fByPosition ? MF_BYPOSITION : MF_BYCOMMAND, ref))
        return FALSE;
    const MenuItemData& item = ref.Item();
    if (lpmii->fMask & (MIIM_FTYPE | MIIM_TYPE))
        lpmii->fType = ItemType(item);
    if (lpmii->fMask & MIIM_STATE)
        lpmii->fState = ItemState(item);
    if (lpmii->fMask & MIIM_ID)
        lpmii->wID = item.nID;
    if (lpmii->fMask & MIIM_SUBMENU)
        lpmii->hSubMenu = item.pSubMenu != nullptr ? item.pSubMenu->hMenu : nullptr;
    if (lpmii->fMask & MIIM_DATA)
        lpmii->dwItemData = item.dwItemData;
    if (lpmii->fMask & MIIM_BITMAP)
        lpmii->hbmpItem = item.hbmpItem;
    // MIIM_TYPE is the older request that covers type and text together. It yields text only for
    // plain text items, while MIIM_STRING asks for it whatever the type.
    bool bWantsText =
        (lpmii->fMask & MIIM_STRING) ||
        ((lpmii->fMask & MIIM_TYPE) && (item.nFlags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) == 0);
    // cch works both ways: with a buffer it brings in the size and takes back the bytes copied,
    // without one it receives the length needed.
    if (bWantsText)
    {
        if (lpmii->dwTypeData == nullptr)
            lpmii->cch = static_cast<UINT>(item.strText.size());
        else
            lpmii->cch =
                static_cast<UINT>(CopyText(item.strText, lpmii->dwTypeData, static_cast<int>(lpmii->cch)));
    }
    return TRUE;
}

namespace
{
// Applies the fields of lpmii that its mask names to item. False when MIIM_SUBMENU names a
// menu that is not one or that would contain pParent.
bool ApplyItemInfo(MenuData* pParent, MenuItemData& item, LPCMENUITEMINFO lpmii)
{
    // Comes first because it is the step that can fail. A null hSubMenu is allowed and detaches
    // the popup.
    if (lpmii->fMask & MIIM_SUBMENU)
    {
        MenuData* pSub = nullptr;
        if (lpmii->hSubMenu != nullptr)
        {
            pSub = LookupMenu(lpmii->hSubMenu);
            if (pSub == nullptr || Contains(pSub, pParent))
                return false;
            pSub->bPopup = true;
        }
        item.pSubMenu = pSub;
    }
    if (lpmii->fMask & (MIIM_FTYPE | MIIM_TYPE))
        item.nFlags =
            (item.nFlags & ~(kMenuItemTypeBits & ~MF_POPUP)) | (lpmii->fType & kMenuItemTypeBits & ~MF_POPUP);
    if (lpmii->fMask & MIIM_STATE)
        item.nFlags = (item.nFlags & ~kMenuItemStateBits) | (lpmii->fState & kMenuItemStateBits);
    // MF_POPUP follows from whether there is a popup, never from the caller's fType, so flag and
    // pointer cannot disagree.
    item.nFlags = item.pSubMenu != nullptr ? (item.nFlags | MF_POPUP) : (item.nFlags & ~MF_POPUP);
    if (lpmii->fMask & MIIM_ID)
        item.nID = lpmii->wID;
    if (lpmii->fMask & MIIM_DATA)
        item.dwItemData = lpmii->dwItemData;
    if (lpmii->fMask & MIIM_BITMAP)
        item.hbmpItem = lpmii->hbmpItem;
    bool bSetsText =
        (lpmii->fMask & MIIM_STRING) ||
        ((lpmii->fMask & MIIM_TYPE) && (lpmii->fType & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) == 0);
    // A null text pointer sets an empty text rather than keeping the old one; to keep it, leave
    // the text bits out of the mask.
    if (bSetsText)
        item.strText = lpmii->dwTypeData != nullptr ? lpmii->dwTypeData : "";
    return true;
}
} // namespace

// Changes the fields named in the mask and keeps the rest. Unlike ModifyMenu it does not destroy a
// popup that is replaced or detached; that one stays alive under its own handle.
BOOL SetMenuItemInfo(HMENU hMenu, UINT uItem, BOOL fByPosition, LPCMENUITEMINFO lpmii)
{
    if (lpmii == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuItemRef ref;
    if (!FindMenuItem(LookupMenu(hMenu), uItem, fByPosition ? MF_BYPOSITION : MF_BYCOMMAND, ref))
        return FALSE;
    // Works on a copy that is stored back only when every field was accepted, so a refused popup
    // leaves the menu as it was.
    MenuItemData item = ref.Item();
    if (!ApplyItemInfo(ref.pMenu, item, lpmii))
        return FALSE;
    ref.Item() = std::move(item);
    if (ref.Item().nFlags & MF_DEFAULT)
        MakeOnlyDefault(ref.pMenu, ref.nPos);
    return TRUE;
}

BOOL InsertMenuItem(HMENU hMenu, UINT uItem, BOOL fByPosition, LPCMENUITEMINFO lpmii)
{
    if (lpmii == nullptr)
        return FALSE;
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuData* pMenu = LookupMenu(hMenu);
    if (pMenu == nullptr)
        return FALSE;
    MenuItemRef ref{pMenu, static_cast<int>(pMenu->items.size())};
    // By position, a number past the end appends: position 10 in a menu of 4 items becomes 4. By
    // command, ref is overwritten with the place of the item found, and the new one goes before
    // it, perhaps inside a popup.
    if (fByPosition)
        ref.nPos = std::min(uItem, static_cast<UINT>(pMenu->items.size()));
    else if (!FindMenuItem(pMenu, uItem, MF_BYCOMMAND, ref))
        return FALSE;
    // Starts from a blank item, so fields not named in the mask keep their defaults.
    MenuItemData item;
    if (!ApplyItemInfo(ref.pMenu, item, lpmii))
        return FALSE;
    ref.pMenu->items.insert(ref.pMenu->items.begin() + ref.nPos, std::move(item));
    if (ref.Item().nFlags & MF_DEFAULT)
        MakeOnlyDefault(ref.pMenu, ref.nPos);
    return TRUE;
}

// ---- Loading ------------------------------------------------------------------------------------------
namespace
{
// Builds pMenu's items from a resource and calls itself for each popup, which gets a handle of its
// own. The caller holds MenuLock, since NewMenu changes the table.
void FillFromResource(MenuData* pMenu, const std::vector<CResourceScript::MenuItem>& items)
{
    for (const CResourceScript::MenuItem& resource : items)
    {
        MenuItemData item;
        item.nFlags = resource.nFlags & (kMenuItemStateBits | kMenuItemTypeBits);
        item.strText = resource.strText.str();
        if (resource.nFlags & MF_POPUP)
        {
            item.pSubMenu = NewMenu(true);
            FillFromResource(item.pSubMenu, resource.children);
        }
        else if ((resource.nFlags & MF_SEPARATOR) == 0)
            item.nID = resource.nID;
        pMenu->items.push_back(std::move(item));
        // Runs after the item was appended, so its index is the count minus one. If a resource
        // marks several defaults, the last one stays.
        if (resource.nFlags & MF_DEFAULT)
            MakeOnlyDefault(pMenu, static_cast<int>(pMenu->items.size()) - 1);
    }
}
} // namespace

// Builds a new, independent menu on every call, unlike LoadAccelerators, which shares its tables.
// The caller owns the result, and DestroyMenu ends it together with its popups.
HMENU LoadMenu(HINSTANCE hInstance, LPCTSTR lpMenuName)
{
    CResourceScript::Menu resource;
    if (!AfxFindMenuResource(lpMenuName, resource))
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // Taken only after the resource was found, so the search does not hold up other menu calls;
    // from here the new tree is filled before another thread can look it up.
    std::lock_guard<std::recursive_mutex> lock(MenuLock());
    MenuData* pMenu = NewMenu(false);
    FillFromResource(pMenu, resource.items);
    return pMenu->hMenu;
}
