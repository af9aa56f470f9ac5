// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewEditAliasDlg (see AOracleViewEditAliasDlg.h).
#include "Dialogs/OracleDialogs/AOracleViewEditAliasDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kChanged = 1585; // "changed"
} // namespace

IMPLEMENT_DYNAMIC(AOracleViewEditAliasDlg, ADialog)

AOracleViewEditAliasDlg::AOracleViewEditAliasDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

void AOracleViewEditAliasDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIELD_NAME, m_fieldNameEdit);
    DDX_Control(pDX, IDC_STATUS, m_statusEdit);
    DDX_Control(pDX, IDC_ALIAS, m_aliasEdit);
}

BOOL AOracleViewEditAliasDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    m_aliasEdit.SetWindowText(m_strAlias);
    m_statusEdit.SetWindowText(m_strStatus);
    m_fieldNameEdit.SetWindowText(m_strFieldName);
    return TRUE;
}

void AOracleViewEditAliasDlg::OnOK()
{
    m_strStatus.LoadString(kChanged);
    m_fieldNameEdit.GetText(m_strFieldName);
    m_aliasEdit.GetText(m_strAlias);
    ADialog::OnOK();
}
