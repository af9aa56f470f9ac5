// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CMainFrame's part in the script hot keys. For now the frame has no scripts
// bound to keys (they come with the hot-key editing and the script commands), so running the
// script of a captured key finds none and does nothing.
#include "CMainFrame.h"

void CMainFrame::RunAdaptorForKey(int) {}

void CMainFrame::OnAdaptorKeys()
{
    m_bAdaptorMode = 1;
    m_bAdaptorSkipKey = 1;
    m_bAdaptorShift = 0;
    m_bAdaptorAlt = 0;
    m_bAdaptorControl = 0;
    m_bAdaptorKeyTaken = 0;
}

void CMainFrame::OnUpdateAdaptorKeys(CCmdUI* pCmdUI)
{
    // Checked while the capture waits for its key; it cannot be armed twice.
    pCmdUI->SetCheck(m_bAdaptorMode ? 1 : 0);
    pCmdUI->Enable(!m_bAdaptorMode);
}
