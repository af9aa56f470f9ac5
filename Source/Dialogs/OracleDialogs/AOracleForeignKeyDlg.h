// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeyDlg, the foreign key form of a table (dialog
// template 8759, first page of AOracleForeignKeyChildFrame): the key form's schema, table,
// constraint, key columns, "Disable after create" and exception table, and a second list pair for
// the referenced schema, table and columns with "On delete cascade". Saving adds the constraint
// with ALTER TABLE ... ADD CONSTRAINT ... FOREIGN KEY ... REFERENCES; altering drops it and adds it
// again, bringing the loaded definition back when the new one is refused (the checks and the
// restore are the primary key form's). The statement texts come from AOracleForeignKeySql; the
// form is its row and its binding rows with its load, its checks and its two column lists.
// User-interface thread only.
#pragma once

#include "AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/AListBox.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleForeignKeySql.h"

#include <vector>

class AOracleForeignKeyDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleForeignKeyDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1566,
        IDC_TABLE = 1567,
        IDC_CONSTRAINT = 1012,
        IDC_DISABLE = 1394,
        IDC_AVAILABLE = 1088,
        IDC_ADD = 1568,
        IDC_ADD_ALL = 1569,
        IDC_REMOVE = 1570,
        IDC_REMOVE_ALL = 1571,
        IDC_COLUMNS = 1087,
        IDC_EXCEPTIONS = 280,
        IDC_REF_SCHEMA = 1573,
        IDC_REF_TABLE = 1572,
        IDC_REF_AVAILABLE = 1090,
        IDC_REF_ADD = 1574,
        IDC_REF_ADD_ALL = 1575,
        IDC_REF_REMOVE = 1576,
        IDC_REF_REMOVE_ALL = 1577,
        IDC_REF_COLUMNS = 1091,
        IDC_CASCADE = 279,
    };

    AOracleForeignKeySql::Values ReadValues();
    // The ADD text of the definition the last load found (empty in create mode).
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
    AOracleForeignKeyDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTableChanged();
    afx_msg void OnRefSchemaChanged();
    afx_msg void OnRefTableChanged();
    afx_msg void OnDisableClicked();
    afx_msg void OnAdd();
    afx_msg void OnAddAll();
    afx_msg void OnRemove();
    afx_msg void OnRemoveAll();
    afx_msg void OnRefAdd();
    afx_msg void OnRefAddAll();
    afx_msg void OnRefRemove();
    afx_msg void OnRefRemoveAll();
    DECLARE_MESSAGE_MAP()

private:
    int checkBeforeSaving();
    static void readList(AListBox& list, std::vector<CString>& out);

    OracleIconListBox m_schemaCombo;
    OracleIconListBox m_tableCombo;
    OracleIconListBox m_constraintCombo;
    OracleIconListBox m_refSchemaCombo;
    OracleIconListBox m_refTableCombo;
    AListBox m_availableList;
    AListBox m_columnsList;
    AListBox m_refAvailableList;
    AListBox m_refColumnsList;
    AEdit m_exceptionEdit;
    CMacCheckBox m_disableCheck;
    CMacCheckBox m_cascadeCheck;
    CString m_loadedAdd;
};
