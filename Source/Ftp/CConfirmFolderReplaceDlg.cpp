// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the folder replace question.
#include "Ftp/CConfirmFolderReplaceDlg.h"

IMPLEMENT_DYNAMIC(CConfirmFolderReplaceDlg, AReplaceQuestionDlg)

CConfirmFolderReplaceDlg::CConfirmFolderReplaceDlg(CWnd* pParent) : AReplaceQuestionDlg(IDD, pParent) {}

BOOL CConfirmFolderReplaceDlg::OnInitDialog()
{
    AReplaceQuestionDlg::OnInitDialog();
    CString text;
    GetDlgItemText(kIdText, text);
    text.Replace("%2", m_strFolderName);
    SetDlgItemText(kIdText, text);
    PrepareButtons();
    return TRUE;
}
