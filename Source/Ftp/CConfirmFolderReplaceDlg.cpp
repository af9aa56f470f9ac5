// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the folder replace question.
#include "Ftp/CConfirmFolderReplaceDlg.h"

#include "Ftp/CConfirmFileReplaceDlg.h"

IMPLEMENT_DYNAMIC(CConfirmFolderReplaceDlg, CDialog)

BEGIN_MESSAGE_MAP(CConfirmFolderReplaceDlg, CDialog)
ON_BN_CLICKED(IDYES, OnYes)
ON_BN_CLICKED(CConfirmFolderReplaceDlg::kIdYesToAll, OnYesToAll)
ON_BN_CLICKED(IDNO, OnNo)
END_MESSAGE_MAP()

CConfirmFolderReplaceDlg::CConfirmFolderReplaceDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CConfirmFolderReplaceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString text;
    GetDlgItemText(kIdText, text);
    text.Replace("%2", m_strFolderName);
    SetDlgItemText(kIdText, text);
    CConfirmFileReplaceDlg::PrepareButtons(*this, m_nItems);
    return TRUE;
}

void CConfirmFolderReplaceDlg::OnYes()
{
    EndDialog(IDYES);
}

void CConfirmFolderReplaceDlg::OnYesToAll()
{
    EndDialog(kIdYesToAll);
}

void CConfirmFolderReplaceDlg::OnNo()
{
    EndDialog(IDNO);
}
