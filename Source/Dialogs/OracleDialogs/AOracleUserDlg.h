// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleUserDlg, the property form of one Oracle database user
// (dialog template 8617, first page of AOracleUserChildFrame). In create mode it builds CREATE
// USER with the identification, tablespaces, profile, expiry, account lock and quotas, then one
// GRANT per chosen privilege and role; in alter mode it loads the user from sys.dba_users and
// builds ALTER USER, then one GRANT or REVOKE for each privilege and role listed now or at the
// load. The identification clause is written only when the user typed a password or chose
// another mode than the one loaded; the Show DDL page shows "<EnterPassword>" in place of a
// password. User names are quoted by the identifier rule in every statement. The statement texts
// come from AOracleUserSql; the form is its row and its binding rows with the mode, lock and quota
// rules. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleUserSql.h"

#include <vector>

class AOracleUserDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleUserDlg)
public:
    enum ControlId
    {
        IDC_USER = 1504,
        IDC_MODIFIED = 1012,
        IDC_DEFAULT_TABLESPACE = 1013,
        IDC_TEMP_TABLESPACE = 1014,
        IDC_PROFILE = 1095,
        IDC_EXPIRE = 1008,
        IDC_EXPIRY_TIME = 283,
        IDC_BY_PASSWORD = 1090,
        IDC_EXTERNALLY = 1091,
        IDC_PASSWORD = 280,
        IDC_LOCK = 1353,
        IDC_UNLOCK = 1354,
        IDC_LOCK_TIME = 282,
        IDC_PRIVILEGES = 1088,
        IDC_GRANTED_PRIVILEGES = 1087,
        IDC_PRIVILEGE_ADD = 1349,
        IDC_PRIVILEGE_ADD_ALL = 1350,
        IDC_PRIVILEGE_REMOVE = 1351,
        IDC_PRIVILEGE_REMOVE_ALL = 1352,
        IDC_ROLES = 1089,
        IDC_GRANTED_ROLES = 1092,
        IDC_ROLE_ADD = 1003,
        IDC_ROLE_ADD_ALL = 1005,
        IDC_ROLE_REMOVE = 1006,
        IDC_ROLE_REMOVE_ALL = 1007,
        IDC_TABLESPACES = 1093,
        IDC_QUOTAS = 1094,
        IDC_QUOTA_ADD = 1004,
        IDC_QUOTA_ADD_ALL = 1009,
        IDC_QUOTA_REMOVE = 1010,
        IDC_QUOTA_REMOVE_ALL = 1015,
        IDC_QUOTA_AMOUNT = 1355,
        IDC_QUOTA_UNLIMITED = 279,
        IDC_ASSIGN_SPACE = 1000,
    };

    AOracleUserSql::Values ReadValues();
    const AOracleUserSql::Loaded& GetLoaded() const { return m_loaded; }

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetNextAlterSQL(int nIndex, BOOL bFormatted) override;
    CString GetNextCreateSQL(int nIndex, BOOL bFormatted) override;
    // A password with a double quote cannot be written: the save stops with message 1920.
    void SaveObject() override;

protected:
    AOracleUserDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnByPassword();
    afx_msg void OnExternally();
    afx_msg void OnQuotasFocus();
    afx_msg void OnQuotasLostFocus();
    afx_msg void OnUnlimitedClicked();
    afx_msg void OnAssignSpace();
    DECLARE_MESSAGE_MAP()

private:
    CString nextStatement(BOOL bAlter);
    void setMode(BOOL bByPassword);
    void enableQuotaControls(BOOL bFocus);

    OracleIconListBox m_userCombo;
    OracleIconListBox m_defaultCombo, m_tempCombo, m_profileCombo;
    CMacRadioButton m_byPassword, m_externally, m_lock, m_unlock;
    CMacCheckBox m_expire, m_unlimited;
    AOracleUserSql::Loaded m_loaded;
    std::vector<CString> m_sequence; // the extra statements of the last main statement
    size_t m_nNext = 0;              // the next of them
    BOOL m_bSequenceFresh = FALSE;   // built anew at the next call
};
