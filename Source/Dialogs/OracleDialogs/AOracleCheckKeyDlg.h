// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckKeyDlg, the check constraint form of a table (dialog
// template 30014, first page of AOracleCheckKeyChildFrame): schema, table, constraint name (empty:
// the server names it), "Disable after create" and an exception table; the condition is edited on
// the frame's "Checkcondition" page (AOracleCheckView). Saving adds the constraint with ALTER
// TABLE ... ADD ... CHECK; altering drops it and adds it again, bringing the loaded definition
// back when the new one is refused. The statement texts are built by static functions that need
// no window. User-interface thread only.
#pragma once

#include "AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"

class AConnection;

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

    // What the controls and the condition page hold.
    struct Values
    {
        CString schema, table, constraint, condition, exceptionTable;
        BOOL disable = FALSE;
    };

    // The form's SELECT for owner and constraint name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // ALTER TABLE schema.table ADD [CONSTRAINT name] CHECK ( condition ) with DISABLE or
    // EXCEPTIONS INTO; every CR LF of the condition becomes one line feed, or the given line end
    // (the Show DDL page's, whose lines end so).
    static CString BuildAddSQL(AConnection* pConnection, const Values& values, const CString& separator,
                               const CString& conditionLineEnd = "\n");

    Values ReadValues();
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
    void InitializeController(CString* pSchema, CString* pName) override;
    void ReloadObject(CString* pSchema, CString* pName) override;
    void ReportResult(int nStatus) override;
    const DWORD* GetHelpIDs() override;
    int BeforeApplyCreate() override;
    int BeforeApplyAlter() override;
    int NextStatementFailed(BOOL bAlter, int nIndex) override;
    void OnInitialUpdate() override;

protected:
    AOracleCheckKeyDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSchemaChanged();
    afx_msg void OnConstraintChanged();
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
    int m_nConditionBinding = 3; // the binding of search_condition, 0-based in AddBinding order
    CString m_loadedAdd;
};
