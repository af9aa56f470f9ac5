// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration: ASizeOracleDlg, the tablespace size dialog (see ASizeOracleDlg.h).
#include "ASizeOracleDlg.h"

#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(ASizeOracleDlg, ADialog)

ASizeOracleDlg::ASizeOracleDlg(CWnd* pParent)
    : ADialog(IDD, pParent), m_strTitle("Tablespaces (Highwater Mark)")
{
}

ASizeOracleDlg::~ASizeOracleDlg() = default;

void ASizeOracleDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDCANCEL, m_cancel);
}

BOOL ASizeOracleDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    SetWindowText(m_strTitle);
    return TRUE;
}
