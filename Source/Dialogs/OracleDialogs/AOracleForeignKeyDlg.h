// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleForeignKeyDlg, the foreign key form of a table (dialog
// template 8759, first page of AOracleForeignKeyChildFrame): the key form's schema, table,
// constraint, key columns, "Disable after create" and exception table, and a second list pair for
// the referenced schema, table and columns with "On delete cascade". Saving adds the constraint
// with ALTER TABLE ... ADD CONSTRAINT ... FOREIGN KEY ... REFERENCES; altering drops it and adds it
// again, bringing the loaded definition back when the new one is refused (the checks and the
// restore are the constraint forms' base, AOracleKeyConstraintDlg). The statement texts come from
// AOracleForeignKeySql; the form is its row and its binding rows with its referenced table and
// columns. User-interface thread only.
#pragma once

#include "Dialogs/OracleDialogs/AOracleForeignKeySql.h"
#include "Dialogs/OracleDialogs/AOracleKeyConstraintDlg.h"

class AOracleForeignKeyDlg : public AOracleKeyConstraintDlg
{
    DECLARE_DYNCREATE(AOracleForeignKeyDlg)
public:
    // The key's controls are those of the primary key form (AOracleKeyConstraintDlg::KeyControlId).
    enum ControlId
    {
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

    CString GetCreateSQL(BOOL bFormatted) override;

protected:
    AOracleForeignKeyDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnRefSchemaChanged();
    afx_msg void OnRefTableChanged();
    DECLARE_MESSAGE_MAP()

private:
    OracleIconListBox m_refSchemaCombo;
    OracleIconListBox m_refTableCombo;
    AListBox m_refAvailableList;
    AListBox m_refColumnsList;
    CMacCheckBox m_cascadeCheck;
};
