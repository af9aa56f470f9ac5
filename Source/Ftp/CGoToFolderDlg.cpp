// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the Go To Folder dialog.
#include "Ftp/CGoToFolderDlg.h"

#include "ui/WindowFunctions.h"

IMPLEMENT_DYNAMIC(CGoToFolderDlg, CDialog)

CGoToFolderDlg::CGoToFolderDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CGoToFolderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_comboFolder.SubclassDlgItem(kIdFolder, this))
        m_comboFolder.LoadHistory("GoToFolder");
    return TRUE;
}

void CGoToFolderDlg::OnOK()
{
    Accept(::GetKeyState(VK_SHIFT) < 0);
}

void CGoToFolderDlg::Accept(BOOL bShift)
{
    if (m_comboFolder.GetSafeHwnd())
    {
        if (bShift)
        {
            m_comboFolder.ClearHistory();
            m_comboFolder.SetWindowText("");
        }
        else
        {
            m_comboFolder.AddToHistory();
        }
        m_comboFolder.GetWindowText(m_strFolder);
    }
    EndDialog(IDOK);
}
