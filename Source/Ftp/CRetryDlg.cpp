// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the retry countdown dialog.
#include "Ftp/CRetryDlg.h"

#include "ui/CResourceManager.h"
#include "ui/CStatic.h"
#include "ui/DialogDataExchange.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CRetryDlg, CDialog)

BEGIN_MESSAGE_MAP(CRetryDlg, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRetryDlg::CRetryDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CRetryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdProgress, m_ctlProgress);
}

BOOL CRetryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    if (auto* pIcon = static_cast<CStatic*>(GetDlgItem(kIdIcon)))
        pIcon->SetIcon(::LoadIcon(nullptr, IDI_INFORMATION));
    SetDlgItemText(kIdMessage, m_strMessage);
    ShowSecondsLeft(m_nSeconds);
    m_ctlProgress.SetRange32(0, m_nSeconds);
    m_ctlProgress.SetStep(1);
    SetTimer(kTimerTick, 1000, nullptr);
    return TRUE;
}

void CRetryDlg::ShowSecondsLeft(int nSeconds)
{
    CString text;
    text.Format("FTP Client will retry to connect after %d seconds...", nSeconds);
    SetDlgItemText(kIdCountdown, text);
}

void CRetryDlg::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kTimerTick)
    {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    // Counted here, not read back from the bar: a bar steps round to its start past its end.
    const int nPos = std::min(++m_nTicks, m_nSeconds);
    m_ctlProgress.SetPos(nPos);
    ShowSecondsLeft(m_nSeconds - nPos);
    if (nPos >= m_nSeconds)
    {
        KillTimer(kTimerTick);
        EndDialog(IDOK);
    }
}
