// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAddDBAStatisticDlg (template 5280), the modeless "Create new DBA statistic" of a
// DBA toolbox window, on the window's connection: a title, a main statement that "Validate SQL
// statement" runs once, and the key columns. OK and Cancel hide it, so it keeps its contents for
// the next showing; the toolbox window destroys it, and it deletes itself then. The statistic's
// tab pages and storing it are not built yet ("Add new tab" and "Delete tab" stay disabled).
// User-interface thread; the validation runs through the statement runner's worker.
#pragma once

#include "ui/CDialog.h"

class AConnection;

class AAddDBAStatisticDlg : public CDialog
{
    DECLARE_DYNAMIC(AAddDBAStatisticDlg)
public:
    enum : UINT
    {
        IDD = 5280,
        kTitleId = 280,
        kStatementId = 1489,
        kKeyColumnsId = 1012,
        kValidateId = 3,
        kTabsId = 1006,
        kAddTabId = 1631,
        kDeleteTabId = 1632,
    };

    // Made with new by the toolbox window, which is the parent.
    explicit AAddDBAStatisticDlg(CWnd* pParent);
    // Before Create: the connection the statement is validated on (not owned).
    void SetConnection(AConnection* pConnection) { m_pConnection = pConnection; }
    BOOL Create(CWnd* pParent);

    // Runs the main statement once: message 1608 for an empty one, the server's error when it
    // fails, message 1607 when it ran. TRUE when it ran.
    BOOL ValidateStatement();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg void OnValidate();
    DECLARE_MESSAGE_MAP()

private:
    AConnection* m_pConnection = nullptr;
};
