// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewEditAliasDlg, the "Edit view alias" dialog (template
// 30027) of the view form's alias list: the field name and status shown read-only, the alias
// edited (the item editor AOracleViewEditFieldDlg). The caller sets the three texts before DoModal
// and reads them after IDOK, when the status has become "changed" (1585). Modal, on the
// user-interface thread; no database work.
#pragma once

#include "Dialogs/OracleDialogs/AOracleViewEditFieldDlg.h"

class AOracleViewEditAliasDlg : public AOracleViewEditFieldDlg
{
    DECLARE_DYNAMIC(AOracleViewEditAliasDlg)
public:
    enum : UINT
    {
        IDD = 30027,
        IDC_FIELD_NAME = 1489,
        IDC_STATUS = 1490,
        IDC_ALIAS = 1491,
    };

    explicit AOracleViewEditAliasDlg(CWnd* pParent = nullptr);

    CString m_strAlias;
    CString m_strStatus;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    AEdit m_statusEdit;
};
