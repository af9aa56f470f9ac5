// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewEditCommentDlg (see AOracleViewEditCommentDlg.h).
#include "Dialogs/OracleDialogs/AOracleViewEditCommentDlg.h"

IMPLEMENT_DYNAMIC(AOracleViewEditCommentDlg, AOracleViewEditFieldDlg)

AOracleViewEditCommentDlg::AOracleViewEditCommentDlg(CWnd* pParent)
    : AOracleViewEditFieldDlg(IDD, IDC_FIELD_NAME, IDC_COMMENT, m_strComment, pParent)
{
}
