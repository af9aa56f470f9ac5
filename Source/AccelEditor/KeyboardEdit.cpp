// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: the key-capture edit (see KeyboardEdit.h).
#include "AccelEditor/KeyboardEdit.h"

#include "AccelEditor/CAccelsOb.h"

#include "ui/WinAccel.h"
#include "ui/WindowFunctions.h"

void KeyboardEdit::SetCombination(WORD wKey, BOOL bCtrl, BOOL bAlt, BOOL bShift)
{
    m_wKey = wKey;
    m_bCtrl = bCtrl;
    m_bAlt = bAlt;
    m_bShift = bShift;
    ShowCombination();
}

void KeyboardEdit::ShowCombination()
{
    if (!GetSafeHwnd())
        return;
    CString text;
    if (m_wKey != 0)
    {
        const BYTE fVirt = static_cast<BYTE>(FVIRTKEY | (m_bAlt ? FALT : 0) | (m_bCtrl ? FCONTROL : 0) |
                                             (m_bShift ? FSHIFT : 0));
        text = CAccelsOb(fVirt, m_wKey).GetString();
    }
    else
    {
        // Modifiers held so far, as the combination will begin.
        if (m_bCtrl)
            text += "Ctrl+";
        if (m_bAlt)
            text += "Alt+";
        if (m_bShift)
            text += "Shift+";
    }
    SetWindowText(text);
}

BOOL KeyboardEdit::TakeKeyMessage(UINT message, WPARAM vk)
{
    const BOOL bDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (!bDown && message != WM_KEYUP && message != WM_SYSKEYUP)
        return FALSE;
    if (bDown && m_wKey != 0)
    {
        m_wKey = 0;
        m_bCtrl = m_bAlt = m_bShift = FALSE;
    }
    if (m_wKey == 0)
    {
        switch (vk)
        {
        case VK_SHIFT:
        case VK_LSHIFT:
        case VK_RSHIFT:
            m_bShift = bDown;
            break;
        case VK_CONTROL:
        case VK_LCONTROL:
        case VK_RCONTROL:
            m_bCtrl = bDown;
            break;
        case VK_MENU:
        case VK_LMENU:
        case VK_RMENU:
            m_bAlt = bDown;
            break;
        default:
            if (bDown)
                m_wKey = static_cast<WORD>(vk);
            break;
        }
    }
    ShowCombination();
    return TRUE;
}

BOOL KeyboardEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == GetSafeHwnd() && TakeKeyMessage(pMsg->message, pMsg->wParam))
        return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}
