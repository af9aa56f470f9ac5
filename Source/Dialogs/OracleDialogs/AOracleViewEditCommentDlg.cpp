// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewEditCommentDlg (see AOracleViewEditCommentDlg.h).
#include "Dialogs/OracleDialogs/AOracleViewEditCommentDlg.h"

#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(AOracleViewEditCommentDlg, ADialog)

AOracleViewEditCommentDlg::AOracleViewEditCommentDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

void AOracleViewEditCommentDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIELD_NAME, m_fieldNameEdit);
    DDX_Control(pDX, IDC_COMMENT, m_commentEdit);
}

BOOL AOracleViewEditCommentDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    m_commentEdit.SetWindowText(m_strComment);
    m_fieldNameEdit.SetWindowText(m_strFieldName);
    return TRUE;
}

void AOracleViewEditCommentDlg::OnOK()
{
    m_fieldNameEdit.GetText(m_strFieldName);
    m_commentEdit.GetText(m_strComment);
    ADialog::OnOK();
}
