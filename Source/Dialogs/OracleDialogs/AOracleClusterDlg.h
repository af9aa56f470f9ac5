// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleClusterDlg, the "Clusterdata" page of the Oracle cluster
// window (dialog template 8608, first page of AOracleClusterChildFrame): schema and name, index or
// hash cluster, single table, tablespace, the physical attributes, size, parallel degree, cache,
// the hash keys and the hash expression of one cluster. In alter mode it loads the cluster from
// all_clusters through its ADialogController and its hash expression through the statement
// runner; it writes CREATE CLUSTER with the key columns of the "Columns" page
// (AOracleClusterGridView) and ALTER CLUSTER with the attributes an existing cluster can change.
// The texts come from AOracleClusterSql; the form is its row and its binding rows (choosing a
// cluster loads it) with its own load of the hash expression. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASpinCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleClusterSql.h"

class AOracleClusterDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleClusterDlg)
public:
    enum ControlId : int
    {
        IDC_SCHEMA = 1180,
        IDC_CLUSTER = 1181,
        IDC_INDEX = 281,
        IDC_SINGLE_TABLE = 279,
        IDC_TABLESPACE = 1182,
        IDC_PCT_FREE = 1183,
        IDC_PCT_FREE_SPIN = 1188,
        IDC_PCT_USED = 1192,
        IDC_PCT_USED_SPIN = 1193,
        IDC_KEY_SIZE = 282, // "Size :" (IDC_SIZE names a system cursor)
        IDC_KEY_SIZE_SPIN = 1178,
        IDC_INITRANS = 1184,
        IDC_INITRANS_SPIN = 1189,
        IDC_MAXTRANS = 1185,
        IDC_MAXTRANS_SPIN = 1190,
        IDC_HASHKEYS = 283,
        IDC_HASHKEYS_SPIN = 1191,
        IDC_CACHE = 1008,
        IDC_NO_PARALLEL = 1186,
        IDC_DEGREE = 1187,
        IDC_DEGREE_SPIN = 1194,
        IDC_HASH_IS = 1179,
    };

    AOracleClusterSql::Values ReadValues();
    // The key column list of the "Columns" page, trimmed; empty while the page was never shown.
    CString GetKeyColumns();
    // The cluster's hash expression through the statement runner; empty when it has none or the
    // query fails (traced only).
    CString GetHashExpression(const CString& schema, const CString& cluster);
    // Enables the degree edit exactly when "No parallel" is unchecked.
    void UpdateParallelControls();

    // ---- The form's operations (AFormView) ----
    // The parallel rule once the controls are filled.
    void ControlsFilled() override { UpdateParallelControls(); }
    // The base and the hash expression shown read-only.
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetAlterSQL(BOOL bFormatted) override;

protected:
    AOracleClusterDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnNoParallelClicked();
    // "Index" and "Single Table" exclude each other.
    afx_msg void OnIndexClicked();
    afx_msg void OnSingleTableClicked();
    DECLARE_MESSAGE_MAP()

private:
    OracleIconListBox m_schemaCombo, m_clusterCombo, m_tablespaceCombo;
    AEdit m_pctFreeEdit, m_pctUsedEdit, m_sizeEdit, m_iniTransEdit, m_maxTransEdit, m_hashKeysEdit,
        m_degreeEdit, m_hashIsEdit;
    ASpinCtrl m_pctFreeSpin, m_pctUsedSpin, m_sizeSpin, m_iniTransSpin, m_maxTransSpin, m_hashKeysSpin;
    CMacCheckBox m_indexCheck, m_singleTableCheck, m_cacheCheck, m_noParallelCheck;
};
