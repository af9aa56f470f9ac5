// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: the project properties dialog.
#include "Dialogs/AProjectPropertiesDlg.h"

#include "ATreeProject.h"

#include "ui/WinControls.h"

IMPLEMENT_DYNAMIC(AProjectPropertiesDlg, CDialog)

AProjectPropertiesDlg::AProjectPropertiesDlg(ATreeProject* pProject)
    : CDialog(IDD, nullptr), m_pProject(pProject)
{
}

BOOL AProjectPropertiesDlg::Create(CWnd* pParent)
{
    return CDialog::Create(IDD, pParent);
}

BOOL AProjectPropertiesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const BOOL bPrivate = m_pProject && m_pProject->IsPrivate() == 1;
    CheckRadioButton(kPublicId, kPrivateId, bPrivate ? kPrivateId : kPublicId);
    const CString strPassword = m_pProject ? m_pProject->GetPassword() : CString();
    CheckDlgButton(kUsePasswordId, strPassword.IsEmpty() ? BST_UNCHECKED : BST_CHECKED);
    SetDlgItemText(kPasswordId, strPassword);
    SetDlgItemText(kConfirmationId, strPassword);
    return TRUE;
}

void AProjectPropertiesDlg::OnOK()
{
    if (m_pProject)
    {
        m_pProject->SetPrivate(GetCheckedRadioButton(kPublicId, kPrivateId) == kPrivateId ? 1 : 0);
        CString strPassword;
        if (IsDlgButtonChecked(kUsePasswordId) == BST_CHECKED)
            GetDlgItemText(kPasswordId, strPassword);
        m_pProject->SetPassword(strPassword);
    }
    ShowWindow(SW_HIDE);
}

void AProjectPropertiesDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void AProjectPropertiesDlg::PostNcDestroy()
{
    if (m_pProject)
        m_pProject->ForgetPropertiesDialog();
    delete this;
}
