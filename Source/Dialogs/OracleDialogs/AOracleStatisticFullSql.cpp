// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleStatisticFullSql, the statement display dialog (see
// AOracleStatisticFullSql.h).
#include "Dialogs/OracleDialogs/AOracleStatisticFullSql.h"

AOracleStatisticFullSql::AOracleStatisticFullSql(CWnd* pParent) : CDialog(IDD, pParent) {}

AOracleStatisticFullSql::~AOracleStatisticFullSql() = default;

BOOL AOracleStatisticFullSql::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_STATEMENT, m_strStatement);
    return TRUE;
}
