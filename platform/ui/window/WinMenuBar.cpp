// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the menu bar of a top-level window — SetMenu, GetMenu, DrawMenuBar and the
// QMenuBar that shows the window's menu model.
#include "ui/WinMenu.h"

#include "ui/window/CMenu_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/WindowFunctions.h"
#include "ui/window/WindowWidget_p.h"

#include <QByteArray>
#include <QMenuBar>
#include <QMetaObject>
#include <QVariant>

#include <string>

namespace
{
const char* const kMenuBarName = "tarvikMenuBar";
const char* const kRedrawPendingProperty = "tarvikMenuBarRedrawPending";
const char* const kSignatureProperty = "tarvikMenuSignature"; // of the menu tree the bar shows

QMenuBar* MenuBarOf(tarvik::ui::WindowWidget* w)
{
    return w->findChild<QMenuBar*>(QLatin1String(kMenuBarName), Qt::FindDirectChildrenOnly);
}
} // namespace

namespace tarvik::ui
{
void RefreshWindowMenuBar(HWND hWnd)
{
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (w == nullptr || w->IsChildWindow())
        return;
    QMenuBar* pBar = MenuBarOf(w);
    if (w->menu == nullptr || !::IsMenu(w->menu))
    {
        w->menu = nullptr;
        if (pBar != nullptr)
        {
            // Later: this may run inside a signal of the bar's own popups.
            w->SetMenuBarWidget(nullptr);
            pBar->setObjectName(QString());
            pBar->hide();
            pBar->deleteLater();
        }
        return;
    }
    // A bar that already shows this very menu tree is left as it is: windows that open, close or
    // change their caption redraw the bar many times over with nothing changed.
    const std::string signature = MenuTreeSignature(w->menu);
    if (pBar != nullptr &&
        pBar->property(kSignatureProperty).toByteArray() ==
            QByteArray::fromStdString(std::to_string(reinterpret_cast<uintptr_t>(w->menu)) + signature))
        return;
    if (pBar == nullptr)
    {
        pBar = new QMenuBar(w);
        pBar->setObjectName(QLatin1String(kMenuBarName));
        // The bar belongs to this window, not to the desktop's global menu.
        pBar->setNativeMenuBar(false);
    }
    MenuCallbacks callbacks;
    callbacks.initPopup = [hWnd](HMENU hPopup, UINT nIndex)
    { ::SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(nIndex, FALSE)); };
    callbacks.command = [hWnd](UINT nID) { ::PostMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, 0), 0); };
    FillMenuBar(pBar, w->menu, callbacks);
    pBar->setProperty(
        kSignatureProperty,
        QByteArray::fromStdString(std::to_string(reinterpret_cast<uintptr_t>(w->menu)) + signature));
    w->SetMenuBarWidget(pBar);
}
} // namespace tarvik::ui

BOOL SetMenu(HWND hWnd, HMENU hMenu)
{
    TARVIK_ON_UI_THREAD(SetMenu(hWnd, hMenu));
    tarvik::ui::WindowWidget* w = tarvik::ui::WindowWidget::FromHandle(hWnd);
    if (w == nullptr || w->IsChildWindow() || (hMenu != nullptr && !IsMenu(hMenu)))
        return FALSE;
    w->menu = hMenu;
    tarvik::ui::RefreshWindowMenuBar(hWnd);
    return TRUE;
}

HMENU GetMenu(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(GetMenu(hWnd));
    tarvik::ui::WindowWidget* w = tarvik::ui::WindowWidget::FromHandle(hWnd);
    if (w == nullptr || w->IsChildWindow() || !IsMenu(w->menu))
        return nullptr;
    return w->menu;
}

BOOL DrawMenuBar(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(DrawMenuBar(hWnd));
    tarvik::ui::WindowWidget* w = tarvik::ui::WindowWidget::FromHandle(hWnd);
    if (w == nullptr)
        return FALSE;
    // The bar is rebuilt once the program is back in its event loop: the redraws of one burst
    // (a window opening redraws the bar as it is made, activated and captioned) make one.
    if (w->property(kRedrawPendingProperty).toBool())
        return TRUE;
    w->setProperty(kRedrawPendingProperty, true);
    QMetaObject::invokeMethod(
        w,
        [w, hWnd]
        {
            w->setProperty(kRedrawPendingProperty, false);
            tarvik::ui::RefreshWindowMenuBar(hWnd);
        },
        Qt::QueuedConnection);
    return TRUE;
}
