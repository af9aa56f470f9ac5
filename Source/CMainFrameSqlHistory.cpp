// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's side of the SQL history: command 8751, which creates the
// one modeless SQL history window on first use and shows it, and the carrier that runs another
// thread's history addition on the user-interface thread.
#include "CMainFrame.h"

#include "SqlEditor/ASQLHistorie.h"

#include "ui/CMenuCmdUI.h"

#include <functional>

void CMainFrame::ForgetSqlHistoryDialog(ASQLHistorie* pDlg)
{
    if (m_pSqlHistoryDlg == pDlg)
        m_pSqlHistoryDlg = nullptr;
}

void CMainFrame::ShowSqlHistory()
{
    if (!m_pSqlHistoryDlg)
    {
        auto* pDlg = new ASQLHistorie(this);
        m_pSqlHistoryDlg = pDlg;
        if (!pDlg->Create())
        {
            // A window that came and went has deleted itself and cleared the pointer; one that
            // never came had no final message.
            if (m_pSqlHistoryDlg == pDlg)
            {
                m_pSqlHistoryDlg = nullptr;
                delete pDlg;
            }
            return;
        }
    }
    m_pSqlHistoryDlg->ShowWindow(SW_SHOW);
}

void CMainFrame::OnSqlHistory()
{
    ShowSqlHistory();
}

void CMainFrame::OnUpdateSqlHistory(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

LRESULT CMainFrame::OnRunOnFrameThread(WPARAM, LPARAM lParam)
{
    if (const auto* pStep = reinterpret_cast<const std::function<void()>*>(lParam))
        (*pStep)();
    return 1;
}
