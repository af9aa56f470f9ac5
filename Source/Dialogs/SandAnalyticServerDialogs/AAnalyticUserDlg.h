// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticUserDlg, the form of one SAND Analytic Server authorization
// (dialog template 30058, the page "Authorizationdata" of AAnalyticUserChildFrame). In create mode
// it builds CREATE AUTHORIZATION with the password and, when one is chosen, the default schema; in
// alter mode it loads the authorization (its name, creation time, default schema and creator; no
// password is ever read) and builds ALTER AUTHORIZATION with only the clauses that apply: a new
// password, a default schema other than the one loaded. Names go through the identifier rule of
// AAnalyticUtil::QuoteName. A save checks the password first: it must equal its confirmation,
// must not be empty for a new authorization and may hold letters, digits and underscores only, so
// that it stays one word of the statement; otherwise an information box and nothing is sent. The
// statement shown (Show DDL) carries "********" for the password; the executed one runs on the
// statement runner's worker, and a server's text that repeats it reaches the output bar masked.
// Choosing an existing name loads it (the form's row). The texts come from AAnalyticUserSql. Help
// 41000, syntax 29. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserSql.h"

class AAnalyticUserDlg : public AFormView
{
    DECLARE_DYNCREATE(AAnalyticUserDlg)
public:
    enum ControlId
    {
        IDC_USER = 2046,
        IDC_PASSWORD = 2043,
        IDC_CONFIRM = 2044,
        IDC_DEFAULT_SCHEMA = 2049,
        IDC_CREATED = 2045,
        IDC_CREATOR = 2048,
    };
    // The information box of a password that holds other characters (the program's own text).
    static constexpr UINT kPasswordCharacters = 61475;

    // The controls' values and the default schema as loaded.
    AAnalyticUserSql::Values ReadValues();

    // The framework's; no default schema was loaded.
    BOOL EnableControls(CString* pSchema, CString* pName) override;
    // The framework's; both password fields emptied, the default schema shown kept as loaded.
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    // The statement on the connection through the statement runner; a failure's text goes to the
    // output bar with any password in it masked.
    BOOL ExecuteStatement(CString sql) override;
    // Confirmation 1953, empty password of a new authorization 1954, other characters 61475:
    // each an information box, nothing sent; otherwise the framework's save.
    void SaveObject() override;

protected:
    AAnalyticUserDlg();
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString Password();
    CString DefaultSchema();

    OracleIconListBox m_userCombo;
    OracleIconListBox m_schemaCombo;
    AEdit m_password;
    AEdit m_confirm;
    AEdit m_created;
    AEdit m_creator;
    CString m_loadedSchema; // the default schema as loaded; empty in create mode
};
