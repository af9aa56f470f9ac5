// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: menus on screen. Turns the menu model (HMENU) into a QMenuBar or QMenu,
// refreshes a popup from the model each time it opens (after the owner's WM_INITMENUPOPUP, so
// update handlers and code that edits popups are seen), and reports the chosen command. The
// window layer calls these for its menu bar (SetMenu, DrawMenuBar); TrackPopupMenu for popups.
#pragma once

#include "core/WinTypes.h"

#include <functional>
#include <string>

class QMenu;
class QMenuBar;
class QString;
class QWidget;

namespace tarvik::ui
{
struct MenuCallbacks
{
    // A popup is about to open: nIndex is its position in the menu that holds it. The window
    // sends WM_INITMENUPOPUP(hPopup, MAKELPARAM(nIndex, FALSE)) to itself here. May be empty.
    std::function<void(HMENU hPopup, UINT nIndex)> initPopup;
    // The user chose the command nID. The window posts WM_COMMAND(nID) to itself here.
    std::function<void(UINT nID)> command;
};

// Makes pBar show the items of menu hMenu, replacing what it showed: popups as menus of the bar,
// commands as actions of the bar. Call again after the model changed (DrawMenuBar). A null or
// destroyed hMenu leaves the bar empty.
void FillMenuBar(QMenuBar* pBar, HMENU hMenu, const MenuCallbacks& callbacks);
// What a fill of menu hMenu shows, its popups' items included (flags, ids, texts, submenus and
// bitmaps), as one string: two equal signatures make equal bars.
std::string MenuTreeSignature(HMENU hMenu);
// Fills pMenu with the items of popup hMenu, replacing what it held; its submenus fill
// themselves again each time they open, after callbacks.initPopup. Until a submenu first opens
// its items show no pictures (those of popups that never open are never made).
void FillPopupMenu(QMenu* pMenu, HMENU hMenu, const MenuCallbacks& callbacks);
// The text Qt shows for a menu item written the Windows way ("&" mnemonics, TAB before the
// shortcut text, which Qt shows right-aligned as Windows does).
QString MenuItemText(const std::string& text);
// Makes the top-level window hWnd show its menu (the HMENU the window layer keeps for it) as a
// QMenuBar at its top, rebuilt from the model; removes the bar when the window has no menu. The
// window layer calls it when a window is made with a menu; SetMenu and DrawMenuBar call it.
// User-interface thread.
void RefreshWindowMenuBar(HWND hWnd);
// Shows popup hMenu at the screen point (x, y), placed as the TPM_ alignment flags say, and waits
// (in a nested event loop) until the user chooses or cancels. Returns the chosen id, 0 when
// cancelled. Only callbacks.initPopup is used (for submenus; the popup itself is not notified).
UINT ExecPopupMenu(HMENU hMenu, UINT nFlags, int x, int y, const MenuCallbacks& callbacks, QWidget* pParent);
} // namespace tarvik::ui
