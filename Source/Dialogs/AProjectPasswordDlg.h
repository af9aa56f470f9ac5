// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AProjectPasswordDlg (template 5363 "Enter password for private project"), the
// modal dialog in which the user types the password of a private project that is opened on
// another machine than the one that saved it. The project reader (AWorkBarDlg::OpenProject) runs
// it and reads the text after OK; Cancel leaves it empty. The text is hidden while typed. Help id
// 39100, the password field 39101. User-interface thread.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"

class AProjectPasswordDlg : public ADialog
{
    DECLARE_DYNAMIC(AProjectPasswordDlg)
public:
    enum : UINT
    {
        IDD = 5363,
        kHelpId = 39100,
        kPasswordId = 1489,
    };

    explicit AProjectPasswordDlg(CWnd* pParent = nullptr);
    ~AProjectPasswordDlg() override;

    // The text entered, a copy; empty before OK.
    CString GetPassword() const { return m_strPassword; }

    const DWORD* GetHelpIDs() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    AEdit m_password;
    CMacButton m_ok;
    CMacButton m_cancel;
    CString m_strPassword;
};
