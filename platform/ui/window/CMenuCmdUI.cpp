// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMenuCmdUI and the update walk over a popup.
#include "ui/CMenuCmdUI.h"

#include "core/CCmdTarget.h"

void CMenuCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu == nullptr || m_pSubMenu != nullptr)
        return;
    m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    CCmdUI::Enable(bOn);
}

void CMenuCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu == nullptr || m_pSubMenu != nullptr)
        return;
    m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
}

void CMenuCmdUI::SetRadio(BOOL bOn)
{
    if (m_pMenu == nullptr || m_pSubMenu != nullptr)
        return;
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    if (!m_pMenu->GetMenuItemInfo(m_nIndex, &info, TRUE))
        return;
    info.fType |= MFT_RADIOCHECK;
    info.fState = bOn ? (info.fState | MFS_CHECKED) : (info.fState & ~MFS_CHECKED);
    m_pMenu->SetMenuItemInfo(m_nIndex, &info, TRUE);
}

void CMenuCmdUI::SetText(LPCTSTR lpszText)
{
    if (m_pMenu == nullptr || m_pSubMenu != nullptr)
        return;
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<LPTSTR>(lpszText != nullptr ? lpszText : "");
    m_pMenu->SetMenuItemInfo(m_nIndex, &info, TRUE);
}

void AfxUpdateMenuCommandUI(CMenu* pPopup, CCmdTarget* pTarget, BOOL bAutoMenuEnable)
{
    if (pPopup == nullptr || pPopup->GetSafeHmenu() == nullptr || pTarget == nullptr)
        return;
    const UINT nNoItem = static_cast<UINT>(-1);
    CMenuCmdUI state;
    state.m_pMenu = pPopup;
    state.m_nIndexMax = pPopup->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        state.m_nID = pPopup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue; // separator
        if (state.m_nID == nNoItem)
        {
            state.m_pSubMenu = pPopup->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (state.m_pSubMenu == nullptr)
                continue;
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            if (state.m_nID == 0 || state.m_nID == nNoItem)
                continue; // a popup that starts with a separator or another popup
            state.DoUpdate(pTarget, FALSE);
        }
        else
        {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(pTarget, bAutoMenuEnable && state.m_nID < 0xF000);
        }

        // A handler may have removed items (a list shrank) or added some (a list grew): go on
        // after the last item that still carries the id just updated.
        UINT nCount = pPopup->GetMenuItemCount();
        if (nCount == nNoItem)
            return; // the handler destroyed the menu
        if (nCount < state.m_nIndexMax)
        {
            // Unsigned on purpose: when items before this one went, the index wraps below zero
            // and the loop's increment brings it back to the first item.
            state.m_nIndex -= state.m_nIndexMax - nCount;
            while (state.m_nIndex < nCount &&
                   pPopup->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = nCount;
    }
}
