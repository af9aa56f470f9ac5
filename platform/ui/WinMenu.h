// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the Win32 menu functions over HMENU handles (CreateMenu, AppendMenu, CheckMenuItem,
// TrackPopupMenu ...), their flags (MF_, MFT_, MFS_, MIIM_, TPM_) and MENUITEMINFO. CMenu wraps
// these; the window layer turns a menu into its menu bar. No Qt.
//
// A menu is a model of its own, independent of anything on screen: it can be built, loaded,
// edited and queried before (and without) being shown. Menus belong to the user-interface
// thread; the functions check their handles, so a destroyed or foreign handle fails cleanly.
//
// Items are addressed MF_BYCOMMAND (the default: the first item with that id, searched depth
// first through the submenus as well) or MF_BYPOSITION (zero-based, in this menu only).
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

// ---- Item flags of AppendMenu/InsertMenu/ModifyMenu and results of GetMenuState --------------------
#define MF_INSERT 0x00000000
#define MF_CHANGE 0x00000080
#define MF_APPEND 0x00000100
#define MF_DELETE 0x00000200
#define MF_REMOVE 0x00001000
#define MF_BYCOMMAND 0x00000000
#define MF_BYPOSITION 0x00000400
#define MF_SEPARATOR 0x00000800
#define MF_ENABLED 0x00000000
#define MF_GRAYED 0x00000001
#define MF_DISABLED 0x00000002
#define MF_UNCHECKED 0x00000000
#define MF_CHECKED 0x00000008
#define MF_USECHECKBITMAPS 0x00000200
#define MF_STRING 0x00000000
#define MF_BITMAP 0x00000004
#define MF_OWNERDRAW 0x00000100
#define MF_POPUP 0x00000010
#define MF_MENUBARBREAK 0x00000020
#define MF_MENUBREAK 0x00000040
#define MF_UNHILITE 0x00000000
#define MF_HILITE 0x00000080
#define MF_DEFAULT 0x00001000
#define MF_SYSMENU 0x00002000
#define MF_HELP 0x00004000
#define MF_RIGHTJUSTIFY 0x00004000
#define MF_MOUSESELECT 0x00008000

// ---- MENUITEMINFO types, states and masks --------------------------------------------------------
#define MFT_STRING MF_STRING
#define MFT_BITMAP MF_BITMAP
#define MFT_MENUBARBREAK MF_MENUBARBREAK
#define MFT_MENUBREAK MF_MENUBREAK
#define MFT_OWNERDRAW MF_OWNERDRAW
#define MFT_RADIOCHECK 0x00000200
#define MFT_SEPARATOR MF_SEPARATOR
#define MFT_RIGHTORDER 0x00002000
#define MFT_RIGHTJUSTIFY MF_RIGHTJUSTIFY

#define MFS_GRAYED 0x00000003
#define MFS_DISABLED MFS_GRAYED
#define MFS_CHECKED MF_CHECKED
#define MFS_HILITE MF_HILITE
#define MFS_ENABLED MF_ENABLED
#define MFS_UNCHECKED MF_UNCHECKED
#define MFS_UNHILITE MF_UNHILITE
#define MFS_DEFAULT MF_DEFAULT

#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

// GetMenuDefaultItem flags.
#define GMDI_USEDISABLED 0x0001
#define GMDI_GOINTOPOPUPS 0x0002

// ---- TrackPopupMenu flags ---------------------------------------------------------------------------
#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
#define TPM_TOPALIGN 0x0000
#define TPM_VCENTERALIGN 0x0010
#define TPM_BOTTOMALIGN 0x0020
#define TPM_HORIZONTAL 0x0000
#define TPM_VERTICAL 0x0040
#define TPM_NONOTIFY 0x0080
#define TPM_RETURNCMD 0x0100
#define TPM_RECURSE 0x0001
#define TPM_HORPOSANIMATION 0x0400
#define TPM_HORNEGANIMATION 0x0800
#define TPM_VERPOSANIMATION 0x1000
#define TPM_VERNEGANIMATION 0x2000
#define TPM_NOANIMATION 0x4000

typedef struct tagMENUITEMINFO
{
    UINT cbSize;
    UINT fMask;          // MIIM_ bits: which of the fields below are read or written
    UINT fType;          // MFT_ bits (MIIM_FTYPE, MIIM_TYPE)
    UINT fState;         // MFS_ bits (MIIM_STATE)
    UINT wID;            // command id (MIIM_ID)
    HMENU hSubMenu;      // the popup the item opens, or null (MIIM_SUBMENU)
    HBITMAP hbmpChecked; // kept for source compatibility; menus draw no check-mark bitmaps
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData; // the caller's value (MIIM_DATA)
    LPTSTR dwTypeData;    // text buffer (MIIM_STRING, MIIM_TYPE with MFT_STRING)
    UINT cch;             // buffer size in bytes on input; text length in bytes on output
    HBITMAP hbmpItem;     // picture shown in the item's icon column (MIIM_BITMAP); the menu does not
                          // own it: it shows nothing once the bitmap is deleted
} MENUITEMINFO, *LPMENUITEMINFO;
typedef const MENUITEMINFO* LPCMENUITEMINFO;

// ---- Creating and destroying ----------------------------------------------------------------------
// A menu bar (items side by side) and a popup (items below each other); empty. Null only when the
// handle table is exhausted.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and every popup it holds. FALSE for a handle that is not a menu.
BOOL DestroyMenu(HMENU hMenu);
BOOL IsMenu(HMENU hMenu);
// A new menu made from menu resource lpMenuName (a MAKEINTRESOURCE id or a name) of the resource
// scripts (see CResourceScript.h); the caller owns it. Null and ERROR_RESOURCE_NAME_NOT_FOUND
// when there is no such menu. hInstance is ignored: resources are the program's own.
HMENU LoadMenu(HINSTANCE hInstance, LPCTSTR lpMenuName);

// ---- Editing --------------------------------------------------------------------------------------
// uFlags: MF_STRING, MF_SEPARATOR or MF_POPUP (uIDNewItem is then the popup's HMENU, which the menu
// takes over), with MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_MENUBREAK, MF_MENUBARBREAK, MF_DEFAULT,
// MF_RIGHTJUSTIFY. lpNewItem is the text: "&" marks the mnemonic ("&&" is one ampersand), and
// text after a TAB is the shortcut shown right-aligned. FALSE for a bad handle, a missing item,
// or a popup that is not a menu, or one that would contain itself.
BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem);
// Inserts before the item uPosition names; MF_BYPOSITION with -1 (or the item count) appends.
// MF_BYCOMMAND inserts into whichever submenu holds that item.
BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem);
// Replaces the item (text, id, flags, popup). The popup the item opened before is destroyed
// unless it is also the new one.
BOOL ModifyMenu(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCTSTR lpNewItem);
// Takes the item out; a popup it opened stays alive (the caller owns it now).
BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
// Takes the item out and destroys the popup it opened.
BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags);

// ---- State ----------------------------------------------------------------------------------------
// uCheck: MF_CHECKED or MF_UNCHECKED with MF_BYCOMMAND/MF_BYPOSITION. Returns the previous state
// (MF_CHECKED or MF_UNCHECKED), or (DWORD)-1 when there is no such item.
DWORD CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck);
// Checks item idCheck with a radio mark and clears the marks of the other items idFirst..idLast
// (ids with MF_BYCOMMAND, positions with MF_BYPOSITION; the items must lie in one menu). FALSE
// when idCheck is not found.
BOOL CheckMenuRadioItem(HMENU hMenu, UINT idFirst, UINT idLast, UINT idCheck, UINT uFlags);
// uEnable: MF_ENABLED, MF_GRAYED or MF_DISABLED with MF_BYCOMMAND/MF_BYPOSITION. Returns the
// previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED or both), or -1 when there is no such item.
BOOL EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable);
// The item's MF_ flags (state and type); for an item that opens a popup, the low byte holds the
// flags and the high byte the popup's item count. (UINT)-1 when there is no such item.
UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags);
// Makes uItem the menu's one default item (shown bold); (UINT)-1 clears it. FALSE when not found.
BOOL SetMenuDefaultItem(HMENU hMenu, UINT uItem, UINT fByPos);
// The default item's id (or position with fByPos), (UINT)-1 when none. A disabled default counts
// only with GMDI_USEDISABLED; GMDI_GOINTOPOPUPS follows a default popup to its own default.
UINT GetMenuDefaultItem(HMENU hMenu, UINT fByPos, UINT gmdiFlags);

// ---- Queries --------------------------------------------------------------------------------------
// -1 for a bad handle.
int GetMenuItemCount(HMENU hMenu);
// The id of the item at nPos: 0 for a separator, (UINT)-1 for a popup or a bad position.
UINT GetMenuItemID(HMENU hMenu, int nPos);
// The popup that the item at nPos opens, or null.
HMENU GetSubMenu(HMENU hMenu, int nPos);
// Copies the item's text (cut to nMaxCount - 1 bytes at a character boundary) and returns its
// length in bytes; with a null lpString returns the full length. 0 when there is no such item.
int GetMenuString(HMENU hMenu, UINT uIDItem, LPTSTR lpString, int nMaxCount, UINT uFlag);
// Reads or writes the fields that fMask names. With MIIM_STRING and a null dwTypeData only cch
// (the text length) is filled. FALSE when there is no such item.
BOOL GetMenuItemInfo(HMENU hMenu, UINT uItem, BOOL fByPosition, LPMENUITEMINFO lpmii);
BOOL SetMenuItemInfo(HMENU hMenu, UINT uItem, BOOL fByPosition, LPCMENUITEMINFO lpmii);
// Inserts an item described by lpmii before uItem.
BOOL InsertMenuItem(HMENU hMenu, UINT uItem, BOOL fByPosition, LPCMENUITEMINFO lpmii);

// ---- The menu of a window ----------------------------------------------------------------------------
// Gives the top-level window hWnd the menu bar hMenu (null removes it) and shows it at the top of
// the window, above the client area. The previous menu is not destroyed; the window's menu at the
// time the window is destroyed is destroyed with it. Popups of the bar send the window
// WM_INITMENUPOPUP as they open, and a chosen command posts WM_COMMAND to it. FALSE for a child
// window, a handle that is not a window, or an hMenu that is not a menu. Any thread.
BOOL SetMenu(HWND hWnd, HMENU hMenu);
// The window's menu; null for none or a child window.
HMENU GetMenu(HWND hWnd);
// Shows the window's menu bar again after its items changed. FALSE when hWnd is not a window.
BOOL DrawMenuBar(HWND hWnd);

// ---- Showing a popup --------------------------------------------------------------------------------
// Shows popup hMenu at the screen point (x, y), aligned as uFlags says, and lets the user choose.
// Unless TPM_NONOTIFY, hWnd first receives WM_INITMENUPOPUP (wParam the popup, lParam 0), and each
// submenu gets its own WM_INITMENUPOPUP as it opens, so update handlers run. A disabled item
// cannot be chosen. With TPM_RETURNCMD returns the chosen id (0 when cancelled); otherwise posts
// WM_COMMAND(id) to hWnd when an item was chosen and returns TRUE. FALSE for a bad menu handle.
// A test hook (MenuTestHooks.h) picks the item instead of showing the menu; on the offscreen
// platform without a hook the menu is cancelled at once, so nothing ever waits for a user.
BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect);
