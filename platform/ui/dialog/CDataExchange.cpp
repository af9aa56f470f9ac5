// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDataExchange.
#include "ui/CDataExchange.h"

#include "core/CNotSupportedException.h"
#include "core/Diagnostics.h"
#include "ui/CUserException.h"
#include "ui/CWnd.h"
#include "ui/dialog/DialogState_p.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = nullptr;
    if (m_pDlgWnd)
        m_pDlgWnd->GetDlgItem(nIDC, &hWndCtrl);
    if (!hWndCtrl)
    {
        TRACE("Data exchange: the window has no control %d\n", nIDC);
        AfxThrowNotSupportedException();
    }
    m_idLastControl = static_cast<UINT>(nIDC);
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
        TRACE("Data exchange: a check failed while the controls were being filled\n");
    else if (m_idLastControl != 0 && m_pDlgWnd)
    {
        HWND hWndLast = nullptr;
        m_pDlgWnd->GetDlgItem(static_cast<int>(m_idLastControl), &hWndLast);
        if (hWndLast)
        {
            ::SetFocus(hWndLast);
            if (m_bEditLastControl)
                ::SendMessage(hWndLast, EM_SETSEL, 0, -1);
        }
    }
    AfxThrowUserException();
}
