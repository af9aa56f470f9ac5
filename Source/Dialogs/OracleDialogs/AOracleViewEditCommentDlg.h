// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewEditCommentDlg, the "Edit view comment" dialog (template
// 30028) of the view comments page: the field name shown read-only, its comment edited. The
// caller sets both texts before DoModal and reads them after IDOK. Modal, on the user-interface
// thread; no database work.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"

class AOracleViewEditCommentDlg : public ADialog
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

    CString m_strFieldName;
    CString m_strComment;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    AEdit m_fieldNameEdit, m_commentEdit;
};
