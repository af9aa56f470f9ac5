// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AProjectPasswordDlg, the password of a private project (see AProjectPasswordDlg.h).
#include "Dialogs/AProjectPasswordDlg.h"

#include "ui/DialogDataExchange.h"

namespace
{
constexpr DWORD kHelpIds[] = {AProjectPasswordDlg::kPasswordId, 39101, 0, 0};
} // namespace

IMPLEMENT_DYNAMIC(AProjectPasswordDlg, ADialog)

AProjectPasswordDlg::AProjectPasswordDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

AProjectPasswordDlg::~AProjectPasswordDlg() = default;

const DWORD* AProjectPasswordDlg::GetHelpIDs()
{
    return kHelpIds;
}

void AProjectPasswordDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPasswordId, m_password);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDCANCEL, m_cancel);
    DDX_Text(pDX, kPasswordId, m_strPassword);
}
