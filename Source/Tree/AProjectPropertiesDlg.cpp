// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: the project properties dialog (see AProjectPropertiesDlg.h).
#include "Tree/AProjectPropertiesDlg.h"

#include "Tree/ATreeProject.h"
#include "DBUtilities/Base/AUtilBase.h"

#include "ui/DialogDataExchange.h"
#include "ui/WinControls.h"

// Shows and stores a project node's type and password through a modeless window that is hidden
// rather than closed, so one object serves repeated showings. Values come in through
// FillFromProject, from OnInitDialog and again at later showings, and go back only in OnOK. In
// between, both change handlers lead to UpdateControls, which derives the state of the password
// controls from the type and the box. The node pointer may become null while the window lives, so
// each use of it is preceded by a test.
IMPLEMENT_DYNAMIC(AProjectPropertiesDlg, ADialog)

namespace
{
// Pairs of control id and help id, ended by a pair of zeros; type combo 1093, for example, maps to
// 39001. A new control's pair belongs before the zeros.
constexpr DWORD kHelpIds[] = {AProjectPropertiesDlg::kTypeId,
                              39001,
                              AProjectPropertiesDlg::kUsePasswordId,
                              39002,
                              AProjectPropertiesDlg::kPasswordId,
                              39003,
                              AProjectPropertiesDlg::kConfirmationId,
                              39004,
                              0,
                              0};
} // namespace

BEGIN_MESSAGE_MAP(AProjectPropertiesDlg, ADialog)
ON_WM_SHOWWINDOW()
ON_WM_ACTIVATE()
ON_CBN_SELCHANGE(AProjectPropertiesDlg::kTypeId, OnTypeChange)
ON_BN_CLICKED(AProjectPropertiesDlg::kUsePasswordId, OnUsePassword)
END_MESSAGE_MAP()

AProjectPropertiesDlg::AProjectPropertiesDlg(CWnd* pParent, ATreeProject* pProject)
    : ADialog(IDD, pParent), m_pProject(pProject), m_pOwner(pParent)
{
    SetHelpContextId(kHelpId);
    EnableTitleIcons(TRUE);
}

BOOL AProjectPropertiesDlg::Create()
{
    return ADialog::Create(IDD, m_pOwner);
}

const DWORD* AProjectPropertiesDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AProjectPropertiesDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTypeId, m_type);
    DDX_Control(pDX, kUsePasswordId, m_usePassword);
    DDX_Control(pDX, kPasswordId, m_password);
    DDX_Control(pDX, kConfirmationId, m_confirmation);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDCANCEL, m_cancel);
}

// The base call comes first because it runs the data exchange that attaches the control members
// used below. The order of the two strings matters too: FillFromProject selects by index, 0 for
// public and 1 for private.
BOOL AProjectPropertiesDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    m_type.ResetContent();
    m_type.AddString(kPublicText);
    m_type.AddString(kPrivateText);
    FillFromProject();
    RestoreWindowPlacement();
    // Set last, so that a show message arriving earlier does not make OnShowWindow fill controls
    // that are not ready.
    m_bInitialised = TRUE;
    return TRUE;
}

void AProjectPropertiesDlg::FillFromProject()
{
    // Only the value 1 counts as private; any other value, or no node, selects the public item.
    m_type.SetCurSel(m_pProject && m_pProject->IsPrivate() == 1 ? 1 : 0);
    // A stored password is never shown: the box tells there is one, the fields stay empty.
    m_usePassword.SetCheck(m_pProject && m_pProject->HasPassword() ? BST_CHECKED : BST_UNCHECKED);
    m_password.SetWindowText("");
    m_confirmation.SetWindowText("");
    // Must follow the settings above, since it reads the type and the box to enable the fields.
    UpdateControls();
}

// Compares the item's text, not its index. Without a selection the text stays empty and the answer
// is FALSE, so the project is treated as public.
BOOL AProjectPropertiesDlg::IsPrivateChosen() const
{
    const int nIndex = m_type.GetCurSel();
    CString text;
    if (nIndex >= 0)
        m_type.GetItemText(nIndex, text);
    return text == kPrivateText;
}

void AProjectPropertiesDlg::UpdateControls()
{
    if (!IsPrivateChosen())
    {
        // Switching from private to public and back therefore leaves the box cleared, even if the
        // node has a password; ticking it again with empty fields keeps that password on OK.
        m_usePassword.SetCheck(BST_UNCHECKED);
        m_usePassword.EnableWindow(FALSE);
        m_password.EnableWindow(FALSE);
        m_confirmation.EnableWindow(FALSE);
        m_password.SetWindowText("");
        m_confirmation.SetWindowText("");
        return;
    }
    const BOOL bUse = m_usePassword.GetCheck() == BST_CHECKED;
    m_usePassword.EnableWindow(TRUE);
    m_password.EnableWindow(bUse);
    m_confirmation.EnableWindow(bUse);
    if (!bUse)
    {
        m_password.SetWindowText("");
        m_confirmation.SetWindowText("");
    }
}

void AProjectPropertiesDlg::OnTypeChange()
{
    UpdateControls();
}

void AProjectPropertiesDlg::OnUsePassword()
{
    UpdateControls();
}

void AProjectPropertiesDlg::Inform(UINT nMessage)
{
    m_bInforming = TRUE;
    AUtilBase().ShowInformationById(nMessage);
    m_bInforming = FALSE;
}

void AProjectPropertiesDlg::OnOK()
{
    // Both refusals return before the first setter is called. Once the node has been forgotten, OK
    // only hides the window.
    if (m_pProject)
    {
        const BOOL bPrivate = IsPrivateChosen();
        const BOOL bUsePassword = bPrivate && m_usePassword.GetCheck() == BST_CHECKED;
        if (bUsePassword)
        {
            CString strPassword, strConfirmation;
            m_password.GetText(strPassword);
            m_confirmation.GetText(strConfirmation);
            // A typing error in a password nobody can read back would lock the owner out.
            if (strPassword != strConfirmation)
            {
                Inform(kNotConfirmedMessage);
                return;
            }
            if (strPassword.IsEmpty() && !m_pProject->HasPassword())
            {
                Inform(kEmptyMessage);
                return;
            }
            // Both fields empty keep the stored password (the node knows only its hash).
            if (!strPassword.IsEmpty())
                m_pProject->SetPassword(strPassword);
        }
        else
            m_pProject->SetPassword(CString());
        m_pProject->SetPrivate(bPrivate ? 1 : 0);
    }
    // Hides instead of calling the base OnOK, because ending a dialog that way is meant for modal
    // ones and the window is to be shown again.
    ShowWindow(SW_HIDE);
}

void AProjectPropertiesDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void AProjectPropertiesDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    ADialog::OnShowWindow(bShow, nStatus);
    // Each showing starts from the node, not from what was typed last.
    if (bShow && m_bInitialised)
        FillFromProject();
}

void AProjectPropertiesDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    // An information box of the dialog's own takes the activation: the dialog stays up under it.
    if (m_bInforming)
        return;
    ADialog::OnActivate(nState, pWndOther, bMinimized);
}

// The node drops its pointer before the object goes. The delete must stay last, as no member may
// be touched after it, and it requires the dialog to have been made with new.
void AProjectPropertiesDlg::PostNcDestroy()
{
    if (m_pProject)
        m_pProject->ForgetPropertiesDialog();
    ADialog::PostNcDestroy();
    delete this;
}
