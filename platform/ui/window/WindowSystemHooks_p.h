// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the places where other parts of the window layer plug into the default
// window procedure. A keyboard-menu handler replaces what Alt+letter and F10 do (WM_SYSCOMMAND
// SC_KEYMENU; without one they open the menu of the top-level window's bar with that mnemonic,
// F10 the first); the system colours tell the windows when they change.
#pragma once

#include "core/WinTypes.h"

namespace tarvik::ui
{
// hWndTop: the top-level window; ch: the character typed with Alt, 0 for F10.
typedef void (*KeyMenuHandler)(HWND hWndTop, UINT ch);
// Installs the handler (nullptr removes it); returns the one before.
KeyMenuHandler SetKeyMenuHandler(KeyMenuHandler handler);
KeyMenuHandler GetKeyMenuHandler();

// Sends WM_SYSCOLORCHANGE to every top-level window (SetSysColors). Any thread.
void BroadcastSysColorChange();
// Gives the desktop colour (COLOR_BACKGROUND) and the application workspace (COLOR_APPWORKSPACE)
// the toolkit palette's mid and dark shades, where the program has not set them itself, so that
// MDI client areas read as on the desktop the program runs on. When the user-interface thread
// starts.
void TakeDesktopColorsFromPalette();

// Context-help mode (WM_SYSCOMMAND SC_CONTEXTHELP): the next left click inside hWndTop (the
// window itself or one of its descendants) is not delivered; the window clicked gets WM_HELP
// instead (HELPINFO_WINDOW with its control id and the screen point). Any other button ends the
// mode without help. User-interface thread.
void ArmContextHelp(HWND hWndTop);
// The window that armed the mode, null when it is off.
HWND ContextHelpOwner();
// Ends the mode.
void DisarmContextHelp();
} // namespace tarvik::ui
