// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, for tests: the hook that answers TrackPopupMenu instead of a user, so that tests
// of context menus never show a menu or wait for one, and the rendering of a popup menu into a
// bitmap for screenshot tools. Only tests and those tools use them.
#pragma once

#include "core/WinTypes.h"

#include <functional>

class CBitmap;

// Called by TrackPopupMenu on the user-interface thread after the owner has had
// WM_INITMENUPOPUP for the popup (so its state is up to date), in place of showing it. Receives
// the popup, the TPM_ flags, the point and the owner; returns the command id to choose, or 0 to
// cancel. A chosen id is looked up in the popup and its submenus: the submenus on the way get
// their WM_INITMENUPOPUP, and an id that is missing, disabled or grayed afterwards counts as a
// cancel, as a user could not have chosen it.
typedef std::function<UINT(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner)> AFX_TRACKPOPUPMENU_HOOK;

// Installs the hook (an empty function removes it) and returns the one installed before.
AFX_TRACKPOPUPMENU_HOOK AfxSetTrackPopupMenuHook(AFX_TRACKPOPUPMENU_HOOK hook);

// Renders the popup hMenu as TrackPopupMenu shows it (captions, shortcut texts, item pictures,
// check marks, grayed entries; its submenus closed) into bitmap, which it replaces. No owner gets
// WM_INITMENUPOPUP. FALSE for a menu that does not exist.
BOOL AfxRenderPopupMenuToBitmap(HMENU hMenu, CBitmap& bitmap);
