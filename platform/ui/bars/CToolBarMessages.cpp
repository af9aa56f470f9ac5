// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CToolBar's answers to the TB_ messages of the toolbar control (CToolBarCtrl):
// button states, the button list, sizes, image lists and extended styles.
#include "ui/CToolBar.h"

#include "core/Diagnostics.h"

#include <algorithm>

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= TB_ENABLEBUTTON && message <= TB_GETEXTENDEDSTYLE)
    {
        LRESULT lResult = 0;
        if (OnButtonMessage(message, wParam, lParam, &lResult) ||
            OnControlMessage(message, wParam, lParam, &lResult))
            return lResult;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

BOOL CToolBar::SetButtonFlag(int nID, BYTE fsFlag, BOOL bOn)
{
    const int nIndex = CommandToIndex(static_cast<UINT>(nID));
    if (nIndex < 0)
        return FALSE;
    const UINT nStyle = GetButtonStyle(nIndex);
    // GetButtonStyle reports "not enabled"; the flag here is the plain TBSTATE_ bit.
    BYTE fsState = static_cast<BYTE>(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    fsState = bOn ? static_cast<BYTE>(fsState | fsFlag) : static_cast<BYTE>(fsState & ~fsFlag);
    SetButtonStyle(nIndex, MAKELONG(LOWORD(nStyle), fsState ^ TBSTATE_ENABLED));
    return TRUE;
}

BOOL CToolBar::OnButtonMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const int nID = static_cast<int>(wParam);
    const int nIndex = CommandToIndex(static_cast<UINT>(nID));
    const BOOL bOn = LOWORD(lParam) != 0;
    auto stateOf = [&](BYTE fsFlag) -> LRESULT
    { return nIndex >= 0 && (m_buttons[nIndex].tb.fsState & fsFlag) ? TRUE : FALSE; };
    switch (message)
    {
    case TB_ENABLEBUTTON:
        *pResult = SetButtonFlag(nID, TBSTATE_ENABLED, bOn);
        return TRUE;
    case TB_CHECKBUTTON:
        *pResult = SetButtonFlag(nID, TBSTATE_CHECKED, bOn);
        return TRUE;
    case TB_PRESSBUTTON:
        *pResult = SetButtonFlag(nID, TBSTATE_PRESSED, bOn);
        return TRUE;
    case TB_HIDEBUTTON:
        *pResult = SetButtonFlag(nID, TBSTATE_HIDDEN, bOn);
        return TRUE;
    case TB_INDETERMINATE:
        *pResult = SetButtonFlag(nID, TBSTATE_INDETERMINATE, bOn);
        return TRUE;
    case TB_ISBUTTONENABLED:
        *pResult = stateOf(TBSTATE_ENABLED);
        return TRUE;
    case TB_ISBUTTONCHECKED:
        *pResult = stateOf(TBSTATE_CHECKED);
        return TRUE;
    case TB_ISBUTTONPRESSED:
        *pResult = stateOf(TBSTATE_PRESSED);
        return TRUE;
    case TB_ISBUTTONHIDDEN:
        *pResult = stateOf(TBSTATE_HIDDEN);
        return TRUE;
    case TB_SETSTATE:
        if (nIndex < 0)
            *pResult = FALSE;
        else
        {
            SetButtonStyle(nIndex, MAKELONG(m_buttons[nIndex].tb.fsStyle, LOWORD(lParam) ^ TBSTATE_ENABLED));
            *pResult = TRUE;
        }
        return TRUE;
    case TB_GETSTATE:
        *pResult = nIndex >= 0 ? m_buttons[nIndex].tb.fsState : -1;
        return TRUE;
    case TB_COMMANDTOINDEX:
        *pResult = nIndex;
        return TRUE;
    case TB_GETRECT:
        if (nIndex < 0 || !lParam)
            *pResult = FALSE;
        else
        {
            GetItemRect(nIndex, reinterpret_cast<LPRECT>(lParam));
            *pResult = TRUE;
        }
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CToolBar::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const int nIndex = static_cast<int>(wParam);
    const bool bValid = nIndex >= 0 && nIndex < static_cast<int>(m_buttons.size());
    auto swapList = [&](HIMAGELIST& hTarget)
    {
        *pResult = reinterpret_cast<LRESULT>(hTarget);
        hTarget = reinterpret_cast<HIMAGELIST>(lParam);
        Invalidate();
    };
    switch (message)
    {
    case TB_ADDBUTTONS:
    case TB_INSERTBUTTON:
    {
        const auto* pButtons = reinterpret_cast<const TBBUTTON*>(lParam);
        const int nCount = message == TB_ADDBUTTONS ? nIndex : 1;
        const size_t nAt =
            message == TB_ADDBUTTONS
                ? m_buttons.size()
                : static_cast<size_t>(std::clamp<int>(nIndex, 0, static_cast<int>(m_buttons.size())));
        *pResult = pButtons && nCount >= 0;
        for (int i = 0; pButtons && i < nCount; ++i)
        {
            Button button;
            button.tb = pButtons[i];
            m_buttons.insert(m_buttons.begin() + static_cast<long>(nAt) + i, button);
        }
        m_nCount = static_cast<int>(m_buttons.size());
        InvalidateLayout();
        return TRUE;
    }
    case TB_DELETEBUTTON:
        *pResult = bValid;
        if (bValid)
        {
            m_buttons.erase(m_buttons.begin() + nIndex);
            m_nCount = static_cast<int>(m_buttons.size());
            m_nHot = m_nPressed = -1;
            InvalidateLayout();
        }
        return TRUE;
    case TB_GETBUTTON:
        *pResult = bValid && lParam;
        if (bValid && lParam)
            *reinterpret_cast<TBBUTTON*>(lParam) = m_buttons[nIndex].tb;
        return TRUE;
    case TB_BUTTONCOUNT:
        *pResult = static_cast<LRESULT>(m_buttons.size());
        return TRUE;
    case TB_GETITEMRECT:
        *pResult = bValid && lParam;
        if (bValid && lParam)
            GetItemRect(nIndex, reinterpret_cast<LPRECT>(lParam));
        return TRUE;
    case TB_BUTTONSTRUCTSIZE:
    case TB_AUTOSIZE:
        return TRUE;
    case TB_SETBUTTONSIZE:
        SetSizes(CSize(LOWORD(lParam), HIWORD(lParam)), m_sizeImage);
        *pResult = TRUE;
        return TRUE;
    case TB_SETBITMAPSIZE:
        SetSizes(m_sizeButton, CSize(LOWORD(lParam), HIWORD(lParam)));
        *pResult = TRUE;
        return TRUE;
    case TB_GETBUTTONSIZE:
        *pResult = MAKELONG(m_sizeButton.cx, m_sizeButton.cy);
        return TRUE;
    case TB_SETIMAGELIST:
        swapList(m_hImageList);
        return TRUE;
    case TB_GETIMAGELIST:
        *pResult = reinterpret_cast<LRESULT>(m_hImageList);
        return TRUE;
    case TB_SETHOTIMAGELIST:
        swapList(m_hHotImageList);
        return TRUE;
    case TB_GETHOTIMAGELIST:
        *pResult = reinterpret_cast<LRESULT>(m_hHotImageList);
        return TRUE;
    case TB_SETDISABLEDIMAGELIST:
        swapList(m_hDisabledImageList);
        return TRUE;
    case TB_GETDISABLEDIMAGELIST:
        *pResult = reinterpret_cast<LRESULT>(m_hDisabledImageList);
        return TRUE;
    case TB_SETEXTENDEDSTYLE:
        *pResult = static_cast<LRESULT>(m_dwExStyle);
        m_dwExStyle = static_cast<DWORD>(lParam);
        InvalidateLayout();
        return TRUE;
    case TB_GETEXTENDEDSTYLE:
        *pResult = static_cast<LRESULT>(m_dwExStyle);
        return TRUE;
    default:
        return FALSE;
    }
}
