// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewEditAliasDlg (see AOracleViewEditAliasDlg.h).
#include "Dialogs/OracleDialogs/AOracleViewEditAliasDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
// Adds a status text to the editor it derives from: the status is shown when the dialog opens and
// replaced on OK, while the base class carries the field name and the alias both ways.
constexpr UINT kChanged = 1585; // "changed"
} // namespace

IMPLEMENT_DYNAMIC(AOracleViewEditAliasDlg, AOracleViewEditFieldDlg)

AOracleViewEditAliasDlg::AOracleViewEditAliasDlg(CWnd* pParent)
    : AOracleViewEditFieldDlg(IDD, IDC_FIELD_NAME, IDC_ALIAS, m_strAlias, pParent)
{
}

void AOracleViewEditAliasDlg::DoDataExchange(CDataExchange* pDX)
{
    AOracleViewEditFieldDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATUS, m_statusEdit);
}

BOOL AOracleViewEditAliasDlg::OnInitDialog()
{
    AOracleViewEditFieldDlg::OnInitDialog();
    // Comes after the base call, whose data exchange attaches m_statusEdit to its control.
    m_statusEdit.SetWindowText(m_strStatus);
    return TRUE;
}

void AOracleViewEditAliasDlg::OnOK()
{
    // OK alone sets the status, without comparing the alias with its old text.
    m_strStatus.LoadString(kChanged);
    AOracleViewEditFieldDlg::OnOK();
}
