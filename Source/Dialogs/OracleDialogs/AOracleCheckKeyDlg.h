// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeyDlg, the check constraint form of a table (dialog
// template 30014, first page of AOracleCheckKeyChildFrame): schema, table, constraint name (empty:
// the server names it), "Disable after create" and an exception table; the condition is edited on
// the frame's "Checkcondition" page (AOracleCheckView). Saving adds the constraint with ALTER
// TABLE ... ADD ... CHECK; altering drops it and adds it again, bringing the loaded definition
// back when the new one is refused. The statement texts come from AOracleCheckKeySql; the form is
// its row and its binding rows with its load, its checks and its restore. User-interface thread
// only.
#pragma once

#include "AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleCheckKeySql.h"

class AOracleCheckKeyDlg : public AFormView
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
    const CString& GetLoadedDefinition() const { return m_loadedAdd; }

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetNextAlterSQL(int nIndex, BOOL bFormatted) override;
    int BeforeApplyCreate() override;
    int BeforeApplyAlter() override;
    int NextStatementFailed(BOOL bAlter, int nIndex) override;

protected:
    AOracleCheckKeyDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnDisableClicked();
    DECLARE_MESSAGE_MAP()

private:
    void takeLoadedCondition();

    OracleIconListBox m_schemaCombo;
    OracleIconListBox m_tableCombo;
    OracleIconListBox m_constraintCombo;
    AEdit m_exceptionEdit;
    CMacCheckBox m_disableCheck;
    CString m_loadedCondition;
    CString m_loadedAdd;
};
