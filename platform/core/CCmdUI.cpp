// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CCmdUI.
#include "core/CCmdUI.h"

#include "core/CCmdTarget.h"

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText) {}

void CCmdUI::ContinueRouting()
{
    m_bContinueRouting = TRUE;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF || pTarget == nullptr)
        return FALSE;

    m_bEnableChanged = FALSE;
    BOOL bHandled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged)
    {
        // No update handler decided: an item whose command somebody handles stays usable.
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        BOOL bHasHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHasHandler);
    }
    return bHandled;
}
