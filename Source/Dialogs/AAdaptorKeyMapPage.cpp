// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the script key page (see AAdaptorKeyMapPage.h).
#include "Dialogs/AAdaptorKeyMapPage.h"

#include "Dialogs/AAdaptorKeyManager.h"

#include "ui/WindowFunctions.h"

namespace
{
BOOL IsModifierKey(WPARAM vk)
{
    switch (vk)
    {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL IsKeyHeld(int vk)
{
    return ::GetKeyState(vk) < 0;
}
} // namespace

AAdaptorKeyMapPage::AAdaptorKeyMapPage(AAdaptorKeyManager* pManager)
    : CPropertyPage(kTemplate), m_pManager(pManager)
{
}

void AAdaptorKeyMapPage::SetKey(WORD wKey, BOOL bCtrl, BOOL bAlt, BOOL bShift)
{
    m_wKey = wKey;
    m_bCtrl = bCtrl;
    m_bAlt = bAlt;
    m_bShift = bShift;
    if (GetSafeHwnd())
        SetDlgItemText(kKeyField, AAdaptorKeyManager::GetKeyText(bAlt, bCtrl, bShift, wKey));
}

BOOL AAdaptorKeyMapPage::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pField = GetDlgItem(kKeyField);
    if (!pField || pMsg->hwnd != pField->GetSafeHwnd() || pMsg->message < WM_KEYFIRST ||
        pMsg->message > WM_KEYLAST)
        return CPropertyPage::PreTranslateMessage(pMsg);
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)
    {
        const WPARAM vk = pMsg->wParam;
        const BOOL bPlain = !IsKeyHeld(VK_CONTROL) && !IsKeyHeld(VK_MENU);
        if (bPlain && (vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE))
            return CPropertyPage::PreTranslateMessage(pMsg);
        if (!IsModifierKey(vk))
            SetKey(static_cast<WORD>(vk), IsKeyHeld(VK_CONTROL), IsKeyHeld(VK_MENU), IsKeyHeld(VK_SHIFT));
    }
    // Nothing is typed into the field: it only shows the combination.
    return TRUE;
}
