// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the statement editor of a DBA statistic's tab page (see ADBAManageSQL.h).
#include "Dialogs/ADBAManageSQL.h"

IMPLEMENT_DYNAMIC(ADBAManageSQL, ADialog)

BEGIN_MESSAGE_MAP(ADBAManageSQL, ADialog)
ON_BN_CLICKED(ADBAManageSQL::kValidateId, OnValidate)
END_MESSAGE_MAP()

ADBAManageSQL::ADBAManageSQL(CWnd* pParent) : ADialog(IDD, pParent) {}

BOOL ADBAManageSQL::OnInitDialog()
{
    ADialog::OnInitDialog();
    SetDlgItemText(kStatementId, m_strStatement);
    return TRUE;
}

void ADBAManageSQL::OnOK()
{
    GetDlgItemText(kStatementId, m_strStatement);
    ADialog::OnOK();
}
