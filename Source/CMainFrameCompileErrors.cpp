// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's hand-over of the compile-error lines that statement
// threads collected while the output bar was hidden (see CMainFrame.h).
#include "CMainFrame.h"

BOOL CMainFrame::TakePendingCompileErrors(CStringArray& lines)
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    if (!m_bCollectLines || m_arrPendingMessages.GetSize() == 0)
        return FALSE;
    lines.RemoveAll();
    for (int i = 0; i < m_arrPendingMessages.GetSize(); ++i)
        lines.Add(m_arrPendingMessages[i]);
    m_arrPendingMessages.RemoveAll();
    m_arrPendingDetails1.RemoveAll();
    m_arrPendingDetails2.RemoveAll();
    m_bCollectLines = FALSE;
    return TRUE;
}
