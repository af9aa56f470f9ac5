// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleDatabaseLinkDlg, the property form of one Oracle database
// link (dialog template 8609, first page of AOracleDatabaseLinkChildFrame). An existing link is
// shown read-only (links are not altered) from the dictionary tables sys.link$ and sys.user$,
// never with a stored password; a new one is created with CREATE [SHARED] [PUBLIC] DATABASE LINK
// from four check boxes and five edits (AOracleDatabaseLinkSql). The formatted text, which the
// "Show DDL" page shows, masks every password as "<EnterPassword>"; only the one-line text that
// runs carries them, and it is written nowhere else. Before saving, the shared and authenticated
// clauses are checked together and a password that cannot be written is refused. The form is its
// row and its binding rows, with its own load, save and connect options. User-interface thread
// only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkSql.h"

class AOracleDatabaseLinkDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleDatabaseLinkDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1197,
        IDC_LINK = 1196,
        IDC_SHARED = 1203,
        IDC_PUBLIC = 1195,
        IDC_CURRENT_USER = 1394,
        IDC_SESSION_LOGIN = 1204,
        IDC_USER = 1198,
        IDC_PASSWORD = 1199,
        IDC_AUTH_USER = 1201,
        IDC_AUTH_PASSWORD = 1202,
        IDC_CONNECT_STRING = 1200,
    };

    // The message id of the first rule the values break, 0 when none: 864, 865, 896 (the shared
    // and authenticated clauses, in this order), then 1919 for a password holding a double quote.
    // pnFocus: the control to go to.
    static UINT CheckValues(const AOracleDatabaseLinkSql::Values& values, int* pnFocus);
    // What the controls hold, with the session's user and password when "Use current session
    // User/Password" is checked.
    AOracleDatabaseLinkSql::Values ReadValues();
    // Each broken rule writes its message to the output bar and moves the focus; FALSE then.
    BOOL Validate();

    // The base, then a loaded CURRENT_USER becomes the check box.
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    // Validate, a public link's owner PUBLIC, then the base.
    void SaveObject() override;

protected:
    AOracleDatabaseLinkDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnCurrentUserClicked();
    afx_msg void OnSessionLoginClicked();
    DECLARE_MESSAGE_MAP()

private:
    // The remote user and password edits enabled exactly while the clicked box is clear.
    void OnConnectOptionChanged(CMacCheckBox& clicked);

    OracleIconListBox m_schemaCombo, m_linkCombo;
    CMacCheckBox m_sharedCheck, m_publicCheck, m_currentUserCheck, m_sessionLoginCheck;
    AEdit m_userEdit, m_passwordEdit, m_authUserEdit, m_authPasswordEdit, m_connectStringEdit;
};
