// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: TrackPopupMenu — the owner's notifications, the test hook, and showing the popup;
// rendering a popup into a bitmap for screenshot tools.
#include "ui/WinMenu.h"

#include "core/Diagnostics.h"
#include "core/WinError.h"
#include "ui/window/CMenu_p.h"
#include "ui/window/MenuModel_p.h"
#include "ui/MenuTestHooks.h"
#include "ui/app/QtEnvironment_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/WindowFunctions.h"
#include "ui/window/WindowWidget_p.h"
#include "ui/CBitmap.h"
#include "ui/gdi/CBitmap_p.h"

#include <QMenu>
#include <QPixmap>

#include <mutex>

#ifndef ERROR_INVALID_MENU_HANDLE
#define ERROR_INVALID_MENU_HANDLE 1401L
#endif

namespace
{
std::mutex g_hookLock;
AFX_TRACKPOPUPMENU_HOOK g_hook;

AFX_TRACKPOPUPMENU_HOOK CurrentHook()
{
    std::lock_guard<std::mutex> guard(g_hookLock);
    return g_hook;
}

// Follows the id the hook chose from hMenu down to its item, giving each popup on the way its
// WM_INITMENUPOPUP first, as opening it would. Returns the id, or 0 when the item (or a popup
// on the way) is missing or disabled by then.
UINT ChooseThroughHook(HMENU hMenu, UINT nID, HWND hWnd, bool bNotify)
{
    using namespace tarvik::ui;
    HMENU hCurrent = hMenu;
    for (;;)
    {
        HMENU hSub = nullptr;
        UINT nIndex = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(MenuLock());
            std::vector<MenuItemRef> path = FindMenuPath(LookupMenu(hCurrent), nID);
            if (path.empty() || (path[0].Item().nFlags & (MF_GRAYED | MF_DISABLED)))
                return 0;
            if (path.size() == 1)
                return nID;
            hSub = path[0].Item().pSubMenu->hMenu;
            nIndex = static_cast<UINT>(path[0].nPos);
        }
        if (bNotify)
            SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hSub), MAKELPARAM(nIndex, FALSE));
        hCurrent = hSub;
    }
}
} // namespace

AFX_TRACKPOPUPMENU_HOOK AfxSetTrackPopupMenuHook(AFX_TRACKPOPUPMENU_HOOK hook)
{
    std::lock_guard<std::mutex> guard(g_hookLock);
    std::swap(g_hook, hook);
    return hook;
}

BOOL AfxRenderPopupMenuToBitmap(HMENU hMenu, CBitmap& bitmap)
{
    return tarvik::ui::CallOnUiThread(
        [&]() -> BOOL
        {
            if (!IsMenu(hMenu))
                return FALSE;
            QMenu menu;
            tarvik::ui::FillPopupMenu(&menu, hMenu, tarvik::ui::MenuCallbacks{});
            menu.ensurePolished();
            menu.resize(menu.sizeHint());
            std::shared_ptr<BitmapData> data = BitmapData::fromImage(menu.grab().toImage());
            if (!data)
                return FALSE;
            bitmap.DeleteObject();
            return bitmap.Attach(tarvik::ui::gdi::registerObject(std::move(data)));
        });
}

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect)
{
    // Menus are shown by the user-interface thread; a worker's call is carried there.
    TARVIK_ON_UI_THREAD(TrackPopupMenu(hMenu, uFlags, x, y, nReserved, hWnd, prcRect));
    if (!IsMenu(hMenu))
    {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }

    bool bNotify = (uFlags & TPM_NONOTIFY) == 0 && hWnd != nullptr;
    if (bNotify)
        SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), MAKELPARAM(0, FALSE));

    UINT nChosen = 0;
    if (AFX_TRACKPOPUPMENU_HOOK hook = CurrentHook())
    {
        UINT nPicked = hook(hMenu, uFlags, x, y, hWnd);
        nChosen = nPicked != 0 ? ChooseThroughHook(hMenu, nPicked, hWnd, bNotify) : 0;
    }
    else if (tarvik::ui::IsHeadlessPlatform())
        TRACE("TrackPopupMenu: nobody can see a menu here and no test hook answers it; cancelled\n");
    else
    {
        tarvik::ui::UiThread::Ensure();
        tarvik::ui::MenuCallbacks callbacks;
        if (bNotify)
        {
            callbacks.initPopup = [hWnd](HMENU hPopup, UINT nIndex) {
                SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup),
                            MAKELPARAM(nIndex, FALSE));
            };
        }
        nChosen = tarvik::ui::ExecPopupMenu(hMenu, uFlags, x, y, callbacks,
                                            tarvik::ui::WindowWidget::FromHandle(hWnd));
    }

    if (uFlags & TPM_RETURNCMD)
        return static_cast<BOOL>(nChosen);
    // A menu posts its command: the handler runs after TrackPopupMenu has returned.
    if (nChosen != 0 && hWnd != nullptr)
        PostMessage(hWnd, WM_COMMAND, MAKEWPARAM(nChosen, 0), 0);
    return TRUE;
}
