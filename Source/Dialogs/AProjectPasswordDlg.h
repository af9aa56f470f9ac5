// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AProjectPasswordDlg (template 5363 "Enter password for private project"), the
// modal dialog in which the user types the password of a private project that is opened on
// another machine than the one that saved it. The project reader (AWorkBarDlg::OpenProject) runs
// it and reads the text after OK. The text is hidden while typed. User-interface thread.
#pragma once

#include "ui/CDialog.h"

class AProjectPasswordDlg : public CDialog
{
    DECLARE_DYNAMIC(AProjectPasswordDlg)
public:
    enum : UINT
    {
        IDD = 5363,
        kPasswordId = 1489,
    };

    explicit AProjectPasswordDlg(CWnd* pParent = nullptr);
    ~AProjectPasswordDlg() override;

    // The text entered, a copy; empty before OK.
    CString GetPassword() const { return m_strPassword; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_strPassword;
};
