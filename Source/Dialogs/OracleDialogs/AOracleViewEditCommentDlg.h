// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewEditCommentDlg, the "Edit view comment" dialog (template
// 30028) of the view comments page: the field name shown read-only, its comment edited (the item
// editor AOracleViewEditFieldDlg). The caller sets both texts before DoModal and reads them after
// IDOK. Modal, on the user-interface thread; no database work.
#pragma once

#include "Dialogs/OracleDialogs/AOracleViewEditFieldDlg.h"

class AOracleViewEditCommentDlg : public AOracleViewEditFieldDlg
{
    DECLARE_DYNAMIC(AOracleViewEditCommentDlg)
public:
    enum : UINT
    {
        IDD = 30028,
        IDC_FIELD_NAME = 1677,
        IDC_COMMENT = 1678,
    };

    explicit AOracleViewEditCommentDlg(CWnd* pParent = nullptr);

    CString m_strComment;
};
