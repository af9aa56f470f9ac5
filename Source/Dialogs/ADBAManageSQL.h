// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ADBAManageSQL (template 5283), the modal "Dependend SQL statement" editor of one
// statement of a DBA statistic's tab page (AAddDBAPageDlg). OK takes the edit's text; Cancel
// leaves the statement as it was. "&Validate SQL" has no action: the dialog has no connection of
// its own. Made on its caller's stack; user-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

class ADBAManageSQL : public ADialog
{
    DECLARE_DYNAMIC(ADBAManageSQL)
public:
    enum : UINT
    {
        IDD = 5283,
        kStatementId = 1489,
        kValidateId = 3,
    };

    explicit ADBAManageSQL(CWnd* pParent = nullptr);

    // The text the edit shows when the dialog opens; after OK the text the user left in it.
    void SetStatement(const CString& statement) { m_strStatement = statement; }
    const CString& GetStatement() const { return m_strStatement; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnValidate() {}
    DECLARE_MESSAGE_MAP()

private:
    CString m_strStatement;
};
