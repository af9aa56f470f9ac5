// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the filter name restriction dialog.
#include "Dialogs/ABrowseFilterResDlg.h"

ABrowseFilterResDlg::ABrowseFilterResDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

BOOL ABrowseFilterResDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    if (m_wndHint.SubclassDlgItem(kHintId, this))
        m_wndHint.SetTextColor(RGB(255, 0, 0));
    SetDlgItemText(kRestrictionId, m_strRestriction);
    SetHelpContextId(kHelpId);
    return TRUE;
}

void ABrowseFilterResDlg::OnOK()
{
    GetDlgItemText(kRestrictionId, m_strRestriction);
    EndDialog(IDOK);
}
