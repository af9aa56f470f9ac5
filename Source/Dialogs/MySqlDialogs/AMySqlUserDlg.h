// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUserDlg, the "Userdata" page of the MySQL user form (document template 36,
// dialog 8619) in AMySqlUserChildFrame: one account (user at host), its password, its thirteen
// global privileges (those ON *.*) and its grant option. The hosts offered are "localhost", "%"
// and the user's own rows of mysql.user; privileges are read from mysql.user by column name, the
// stored password never (an empty password edit leaves the password as it is; a typed one must be
// confirmed, else the save is refused with 885 and nothing is sent). An account that does not
// exist is made with CREATE USER and then granted; an existing one loses its global privileges and
// grant option (REVOKE ... ON *.*, so its database and table privileges stay), then gets the GRANT
// and, with a typed password, SET PASSWORD. Values are escaped literals; the "Show DDL" page shows
// a password as asterisks. Every read and statement goes through the statement runner, the
// connection held. The statement texts come from AMySqlUserSql, which needs no window; the form's
// row names its template, texts, help and SELECT (no cursors: the page reads mysql.user itself).
// User-interface thread only.
#pragma once

#include "Dialogs/MySqlDialogs/AMySqlFormView.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/MySqlDialogs/AMySqlUserSql.h"

#include "ui/CComboBox.h"

#include <functional>
#include <vector>

class AMySqlUserDlg : public AMySqlFormView
{
    DECLARE_DYNCREATE(AMySqlUserDlg)
public:
    enum ControlId : int
    {
        IDC_USER = 1358,
        IDC_HOST = 1093,
        IDC_PASSWORD = 280,
        IDC_CONFIRMATION = 281,
        IDC_ALL_PRIVILEGES = 279,
        IDC_GRANT_OPTION = 1359,
    };
    // ---- The form as it stands ----
    AMySqlUserSql::Values ReadValues();
    // The host: the selected item's text, else the typed one.
    CString GetHostText();
    CString GetUserText();
    // Whether user@host has a row in mysql.user; FALSE with the server's text when it could not
    // be read.
    BOOL AccountExists(const CString& user, const CString& host, BOOL& bExists);

    // ---- The statements (AFormView) ----
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetNextCreateSQL(int nIndex, BOOL bFormatted) override;
    // An unconfirmed password: 885 on the output bar, the save refused.
    int BeforeApplyCreate() override;
    int BeforeApplyAlter() override;

    // ---- The form's operations (AFormView) ----
    // The users in the user combo, the hosts, the privileges of the chosen host.
    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    // Alter mode on the user the combo names.
    void ReloadObject(CString* pSchema, CString* pName) override;
    // Messages 854-859 with "User" and " user.user".
    void ReportResult(int nStatus) override;
    BOOL ExecuteStatement(CString sql) override;

    // "localhost", "%" and the user's hosts of mysql.user; host chosen (or typed when the list has
    // no such line).
    void FillHostList(const CString& host);
    // The privileges of user@host checked as mysql.user holds them (none for a new host).
    void LoadPrivileges();
    void EnablePrivilegeControls();

protected:
    AMySqlUserDlg();

    void SubclassControls() override;

    afx_msg void OnPasswordChange();
    afx_msg void OnHostEdited();
    afx_msg void OnHostSelChange();
    afx_msg void OnUserSelChange();
    afx_msg void OnAllPrivileges();
    DECLARE_MESSAGE_MAP()

private:
    void enablePrivilegeBoxes(BOOL bEnable);
    BOOL read(const CString& statement, const std::vector<CString>& names,
              const std::function<bool(const std::vector<CString>&)>& sink, CString& error);
    // The statements of a save as the form stands (the account's existence read once per call).
    std::vector<CString> statements(BOOL bMask);
    CString statementAt(size_t nIndex, BOOL bFormatted);
    int refuseUnconfirmed(int nStatus);

    OracleIconListBox m_userCombo;
    CComboBox m_hostCombo;
    std::vector<CString> m_shown;    // the statements of the last main call, masked
    std::vector<CString> m_executed; // the same, as they are sent
    CString m_loadedHost;            // the host whose privileges the boxes show
};
