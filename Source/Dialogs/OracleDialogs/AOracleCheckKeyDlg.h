// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeyDlg, the check constraint form of a table (dialog
// template 30014, first page of AOracleCheckKeyChildFrame): schema, table, constraint name (empty:
// the server names it), "Disable after create" and an exception table; the condition is edited on
// the frame's "Checkcondition" page (AOracleCheckView). Saving adds the constraint with ALTER
// TABLE ... ADD ... CHECK; altering drops it and adds it again, bringing the loaded definition
// back when the new one is refused (AOracleKeyConstraintDlg, the base of the constraint forms). The
// statement texts come from AOracleCheckKeySql; the form is its row and its binding rows with its
// condition. User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleCheckKeySql.h"
#include "Dialogs/OracleDialogs/AOracleKeyConstraintDlg.h"

class AOracleCheckKeyDlg : public AOracleKeyConstraintDlg
{
    DECLARE_DYNCREATE(AOracleCheckKeyDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1613,
        IDC_TABLE = 1614,
        IDC_CONSTRAINT = 1615,
        IDC_DISABLE = 1616,
        IDC_EXCEPTIONS = 1617,
    };

    AOracleCheckKeySql::Values ReadValues();
    // The condition as loaded (empty in create mode).
    const CString& GetLoadedCondition() const { return m_loadedCondition; }
    // The condition the statements use: the condition page's source text once that page exists,
    // else the loaded one.
    CString GetConditionText();

    CString GetCreateSQL(BOOL bFormatted) override;

protected:
    AOracleCheckKeyDlg();

    // The condition as loaded (none in create mode), in either mode.
    void ControlsFilled() override;
    // The ADD of the loaded condition.
    CString LoadedDefinition() override;
    // The typed text: an empty name lets the server name the constraint.
    CString ConstraintName() override;

    DECLARE_MESSAGE_MAP()

private:
    CString m_loadedCondition;
};
