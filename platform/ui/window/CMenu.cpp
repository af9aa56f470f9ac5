// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMenu — the handle maps (attached and temporary wrappers) and the members over
// the Win32 menu functions.
#include "ui/CMenu.h"

#include "core/Diagnostics.h"
#include "ui/CWnd.h"
#include "ui/window/MenuModel_p.h"

#include <mutex>
#include <unordered_map>
#include <vector>

// Wraps menu handles in CMenu objects and keeps two process-wide maps from handle to wrapper, so
// that one handle leads back to one object. Creating or loading a menu goes through Attach, which
// makes the CMenu its owner, and the destructor destroys what is still attached. FromHandle gives
// the attached object if there is one, otherwise a temporary wrapper that lives until
// DeleteTempMap. NotifyMenuDestroyed clears the handle in both kinds of wrapper when a menu goes.
// The remaining members pass the held handle on to the Win32 functions.
IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace
{
struct MenuMaps
{
    // Guards the three containers below. It is not recursive, so no function here may call another
    // that locks while holding it.
    std::mutex lock;
    std::unordered_map<HMENU, CMenu*> permanent; // attached CMenu objects, owned by the program
    std::unordered_map<HMENU, CMenu*> temporary; // wrappers made by FromHandle, owned here
    std::vector<CMenu*> orphans;                 // temporary wrappers whose menu was destroyed
};

MenuMaps& Maps()
{
    // Never deleted, so a CMenu with static lifetime can still detach itself while the process
    // exits.
    static MenuMaps* s_pMaps = new MenuMaps; // lives to the end of the process
    return *s_pMaps;
}
} // namespace

namespace tarvik::ui
{
void NotifyMenuDestroyed(HMENU hMenu)
{
    MenuMaps& maps = Maps();
    std::lock_guard<std::mutex> guard(maps.lock);
    auto itPermanent = maps.permanent.find(hMenu);
    if (itPermanent != maps.permanent.end())
    {
        // Destroyed with its parent: the CMenu must not destroy it again.
        itPermanent->second->m_hMenu = nullptr;
        maps.permanent.erase(itPermanent);
    }
    auto itTemporary = maps.temporary.find(hMenu);
    if (itTemporary != maps.temporary.end())
    {
        itTemporary->second->m_hMenu = nullptr;
        // A caller may still hold this pointer, so the wrapper stays allocated with a null handle
        // until DeleteTempMap. With its entry erased, a new menu that gets the same handle value
        // gets a new wrapper.
        maps.orphans.push_back(itTemporary->second);
        maps.temporary.erase(itTemporary);
    }
}
} // namespace tarvik::ui

CMenu::~CMenu()
{
    DestroyMenu();
}

// ---- Creating, loading, attaching ----------------------------------------------------------------------
BOOL CMenu::CreateMenu()
{
    // The handle is tested first, so a CMenu that already holds a menu creates no second one that
    // nobody would own. A failed creation gives null, which Attach refuses.
    return m_hMenu == nullptr && Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return m_hMenu == nullptr && Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    return m_hMenu == nullptr && Attach(::LoadMenu(nullptr, lpszResourceName));
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return LoadMenu(MAKEINTRESOURCE(nIDResource));
}

BOOL CMenu::DestroyMenu()
{
    // Detach comes first: the entry is gone and the lock released before the menu is destroyed, so
    // NotifyMenuDestroyed can take the lock and finds no permanent entry. With nothing held this
    // returns FALSE, so a second call is harmless.
    HMENU hMenu = Detach();
    return hMenu != nullptr && ::DestroyMenu(hMenu);
}

BOOL CMenu::Attach(HMENU hMenu)
{
    ASSERT(m_hMenu == nullptr);
    if (m_hMenu != nullptr || hMenu == nullptr || !::IsMenu(hMenu))
        return FALSE;
    MenuMaps& maps = Maps();
    std::lock_guard<std::mutex> guard(maps.lock);
    // emplace leaves an existing entry alone. On that failure m_hMenu is still null, so this
    // object's destructor won't destroy the other owner's menu.
    auto [it, bInserted] = maps.permanent.emplace(hMenu, this);
    SOFT_ASSERT(bInserted, return FALSE); // another CMenu holds this menu already
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu == nullptr)
        return nullptr;
    MenuMaps& maps = Maps();
    std::lock_guard<std::mutex> guard(maps.lock);
    auto it = maps.permanent.find(hMenu);
    // A temporary wrapper can hold a handle that another CMenu has attached; the comparison keeps
    // that owner's entry in place.
    if (it != maps.permanent.end() && it->second == this)
        maps.permanent.erase(it);
    m_hMenu = nullptr;
    // From here the caller has to destroy the menu.
    return hMenu;
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    if (hMenu == nullptr)
        return nullptr;
    MenuMaps& maps = Maps();
    std::lock_guard<std::mutex> guard(maps.lock);
    auto itPermanent = maps.permanent.find(hMenu);
    if (itPermanent != maps.permanent.end())
        return itPermanent->second;
    // Inserts a null entry for an unknown handle, which the branch below fills through the
    // reference. Later calls with that handle return the same wrapper.
    CMenu*& pTemporary = maps.temporary[hMenu];
    if (pTemporary == nullptr)
    {
        pTemporary = new CMenu;
        pTemporary->m_hMenu = hMenu; // not attached: a temporary wrapper never destroys its menu
    }
    return pTemporary;
}

void PASCAL CMenu::DeleteTempMap()
{
    std::vector<CMenu*> doomed;
    {
        MenuMaps& maps = Maps();
        std::lock_guard<std::mutex> guard(maps.lock);
        for (auto& [hMenu, pMenu] : maps.temporary)
            doomed.push_back(pMenu);
        doomed.insert(doomed.end(), maps.orphans.begin(), maps.orphans.end());
        maps.temporary.clear();
        maps.orphans.clear();
    }
    // Runs after the lock is released. Pointers obtained earlier from FromHandle or GetSubMenu for
    // menus without an attached CMenu dangle after this.
    for (CMenu* pMenu : doomed)
    {
        // Without this the destructor would destroy a menu that the wrapper does not own.
        pMenu->m_hMenu = nullptr;
        delete pMenu;
    }
}

// ---- Editing ---------------------------------------------------------------------------------------------
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    // The Win32 function takes the by-position flag before the item structure, the reverse of this
    // member's order.
    return ::InsertMenuItem(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::SetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

// ---- State -----------------------------------------------------------------------------------------------
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    return ::GetMenuState(m_hMenu, nID, nFlags);
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos)
{
    return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos);
}

UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos)
{
    return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags);
}

// ---- Queries ---------------------------------------------------------------------------------------------
UINT CMenu::GetMenuItemCount() const
{
    // A failure result of -1 becomes the largest UINT, which AfxUpdateMenuCommandUI compares
    // against to notice a destroyed menu.
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    return ::GetMenuItemID(m_hMenu, nPos);
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // The first call has no buffer and only asks for the length. For "Open" it gives 4, the buffer
    // gets 5 characters to fit the terminator, and the resize drops it again.
    int nLength = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    std::string text(static_cast<size_t>(nLength) + 1, '\0');
    nLength = ::GetMenuString(m_hMenu, nIDItem, text.data(), nLength + 1, nFlags);
    text.resize(static_cast<size_t>(nLength));
    rString = std::move(text);
    return nLength;
}

BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::GetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    // An item without a submenu gives null. Otherwise the result may be a temporary wrapper, so
    // don't keep it beyond DeleteTempMap.
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}

// ---- Showing ---------------------------------------------------------------------------------------------
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr,
                            lpRect);
}
