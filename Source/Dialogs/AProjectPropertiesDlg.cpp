// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: the project properties dialog.
#include "Dialogs/AProjectPropertiesDlg.h"

#include "ATreeProject.h"
#include "DBUtilities/AUtilBase.h"

#include "ui/WinControls.h"

IMPLEMENT_DYNAMIC(AProjectPropertiesDlg, CDialog)

namespace
{
constexpr UINT kNotConfirmedMessage = 1921; // "The password is not confirmed correctly."
} // namespace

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
    // A project read from a file knows only its password's hash: the box stays ticked and
    // empty fields keep that password.
    CheckDlgButton(kUsePasswordId, m_pProject && m_pProject->HasPassword() ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(kPasswordId, strPassword);
    SetDlgItemText(kConfirmationId, strPassword);
    return TRUE;
}

void AProjectPropertiesDlg::OnOK()
{
    if (m_pProject)
    {
        CString strPassword;
        const BOOL bUsePassword = IsDlgButtonChecked(kUsePasswordId) == BST_CHECKED;
        if (bUsePassword)
        {
            // A typing error in a password nobody can read back would lock the owner out.
            CString strConfirmation;
            GetDlgItemText(kPasswordId, strPassword);
            GetDlgItemText(kConfirmationId, strConfirmation);
            if (strPassword != strConfirmation)
            {
                AUtilBase().ShowInformationById(kNotConfirmedMessage);
                return;
            }
        }
        m_pProject->SetPrivate(GetCheckedRadioButton(kPublicId, kPrivateId) == kPrivateId ? 1 : 0);
        if (!(bUsePassword && strPassword.IsEmpty() && m_pProject->GetPassword().IsEmpty() &&
              m_pProject->HasPassword()))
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
