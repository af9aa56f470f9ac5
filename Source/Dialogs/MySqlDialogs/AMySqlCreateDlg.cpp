// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlCreateDlg — the name of a new MySQL database (see AMySqlCreateDlg.h).
#include "Dialogs/MySqlDialogs/AMySqlCreateDlg.h"

AMySqlCreateDlg::AMySqlCreateDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void AMySqlCreateDlg::OnOK()
{
    if (CWnd* pEdit = GetDlgItem(kNameId))
        pEdit->GetWindowText(m_strDatabaseName);
    EndDialog(IDOK);
}
