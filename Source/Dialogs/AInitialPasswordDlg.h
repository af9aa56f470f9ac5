// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AInitialPasswordDlg (template 61300), the password the DDL extract run's account
// scripts (Oracle and MySQL users, SAND authorizations) give a new account. The password is typed
// twice; an empty entry takes the remembered one; a blank, a quote, "/" or a control character is
// refused. "Remember" keeps it in the setting DDLInitialPassword (HKEY_LOCAL_MACHINE\Software\
// Tarvik) in the protected form of the secret box, never in the clear; cleared, it removes the
// setting. The password is never logged or shown. Modal; user-interface thread.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"

#include "ui/CEdit.h"

class AInitialPasswordDlg : public ADialog
{
    DECLARE_DYNAMIC(AInitialPasswordDlg)
public:
    enum : UINT
    {
        IDD = 61300,
        kTextId = 1000,
        kPasswordId = 1001,
        kConfirmId = 1002,
        kRememberId = 1003,
        kDifferString = 61302,
        kRefusedString = 61303,
        kNoneRememberedString = 61304,
    };
    static constexpr const char* kKey = "Software\\Tarvik";
    static constexpr const char* kValueName = "DDLInitialPassword";

    explicit AInitialPasswordDlg(CWnd* pParent = nullptr);
    ~AInitialPasswordDlg() override;

    // After IDOK: the password to use (never empty).
    const CString& GetPassword() const { return m_strPassword; }

    // TRUE when the text may serve as an initial password: not empty, no blank, quote ('"`),
    // "/" or control character.
    static BOOL IsAcceptable(const CString& password);
    // The remembered password; empty when none is remembered or its stored form is not ours.
    static CString ReadRemembered();
    // Keeps the password in its protected form; an empty text removes the setting.
    static void Remember(const CString& password);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void Refuse(UINT nTextId);

    CEdit m_password;
    CEdit m_confirm;
    CMacCheckBox m_remember;
    CString m_strPassword;
};
