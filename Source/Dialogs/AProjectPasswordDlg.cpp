// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AProjectPasswordDlg, the password of a private project (see AProjectPasswordDlg.h).
#include "Dialogs/AProjectPasswordDlg.h"

#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(AProjectPasswordDlg, CDialog)

AProjectPasswordDlg::AProjectPasswordDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

AProjectPasswordDlg::~AProjectPasswordDlg() = default;

void AProjectPasswordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kPasswordId, m_strPassword);
}
