// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: MdiClient, the window class "MDIClient" that holds the MDI child
// frames. Its window hosts a QMdiArea; each child window sits in a QMdiSubWindow that draws its
// caption and border. It answers the WM_MDI messages (create, destroy, activate, next, maximize,
// restore, tile, cascade, set menu) and keeps the Window menu's list of children. Used by
// CMDIFrameWnd and CMDIChildWnd; a program may subclass the window and pass messages on.
#pragma once

#include "core/WinTypes.h"

#include <vector>

class CWnd;

namespace tarvik::ui
{
class MdiClient
{
public:
    // Registers the class "MDIClient" (once).
    static void Register();
    // The CWnd that the window made by the next WM_MDICREATE on this thread attaches to
    // (nullptr: none) and the extended style the window gets besides WS_EX_MDICHILD (the one its
    // PreCreateWindow set); CMDIChildWnd::Create sets them just before it sends the message.
    static void SetCreatingWindow(CWnd* pWnd, DWORD dwExStyle = 0);
    // The children of an MDI client in creation order.
    static std::vector<HWND> Children(HWND hClient);
    // Shows the child's new caption on its sub-window and in the Window menu.
    static void SyncTitle(HWND hChild);
    // The child that the Window menu's item nID stands for; nullptr when none.
    static HWND ChildFromMenuId(HWND hClient, UINT nID);

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
} // namespace tarvik::ui
