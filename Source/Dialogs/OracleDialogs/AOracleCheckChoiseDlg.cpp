// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle dialogs: AOracleCheckChoiseDlg, the kind of a new constraint (see
// AOracleCheckChoiseDlg.h).
#include "Dialogs/OracleDialogs/AOracleCheckChoiseDlg.h"

#include "ui/DialogDataExchange.h"

AOracleCheckChoiseDlg::AOracleCheckChoiseDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

AOracleCheckChoiseDlg::~AOracleCheckChoiseDlg() = default;

void AOracleCheckChoiseDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPrimaryKeyId, m_primaryKey);
    DDX_Control(pDX, kUniqueKeyId, m_uniqueKey);
    DDX_Control(pDX, kForeignKeyId, m_foreignKey);
    DDX_Control(pDX, kCheckId, m_check);
}

BOOL AOracleCheckChoiseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_primaryKey.SetCheck(BST_CHECKED);
    return TRUE;
}
