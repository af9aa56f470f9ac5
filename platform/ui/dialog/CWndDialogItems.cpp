// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the CWnd members for dialog items and data exchange — check boxes and radio
// buttons by id, the tab and group order, IsDialogMessage and UpdateData.
#include "ui/CWnd.h"

#include "core/Diagnostics.h"
#include "ui/CDataExchange.h"
#include "ui/CUserException.h"
#include "ui/dialog/DialogState_p.h"
#include "ui/MessageBox.h"

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID)
    {
        if (::IsDlgButtonChecked(m_hWnd, nID))
            return nID;
    }
    return 0;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, GetSafeHwnd(pWndCtl), bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, GetSafeHwnd(pWndCtl), bPrevious));
}

BOOL CWnd::IsDialogMessage(LPMSG lpMsg)
{
    return ::IsDialogMessage(m_hWnd, lpMsg);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    HWND& hLockout = tarvik::ui::NotifyLockoutWindow();
    const HWND hOldLockout = hLockout;
    hLockout = m_hWnd;
    BOOL bOK = FALSE;
    try
    {
        DoDataExchange(&dx);
        bOK = TRUE;
    }
    catch (CUserException* e)
    {
        e->Delete(); // the check that failed has told the user already
    }
    catch (CException* e)
    {
        TCHAR text[512] = "";
        e->GetErrorMessage(text, sizeof text);
        TRACE("Data exchange failed: %s\n", text);
        e->Delete();
        AfxMessageBox("An unexpected error occurred while moving the data of the window.", MB_ICONSTOP);
    }
    hLockout = hOldLockout;
    return bOK;
}
