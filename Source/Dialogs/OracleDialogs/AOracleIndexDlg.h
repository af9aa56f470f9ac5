// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleIndexDlg, the property form of one Oracle index (dialog
// template 8607, first page of AOracleIndexChildFrame). In alter mode it loads the index from
// sys.all_indexes through its ADialogController (uniqueness, direction and, for a function-based
// index, the column expressions in column order) and builds ALTER INDEX with every non-empty
// transaction and storage value; in create mode it builds CREATE INDEX on a table's columns (names
// or expressions written in AOracleIndexFuncDlg) or on a cluster. The statement texts come from
// AOracleIndexSql; the form is its row and its binding rows with its own load, its target choices
// and its column lists. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/AListBox.h"
#include "Dialogs/Controls/ASpinCtrl.h"
#include "Dialogs/Controls/ListBox/AOracleIndexListBox.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleIndexSql.h"

#include <vector>

class AOracleIndexDlg : public AFormView, public AOracleIndexListOwner
{
    DECLARE_DYNCREATE(AOracleIndexDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1151,
        IDC_INDEX = 1165,
        IDC_TABLE_SCHEMA = 1172,
        IDC_TABLE = 1150,
        IDC_CLUSTER = 1153,
        IDC_TABLE_COLUMNS = 1087,
        IDC_INDEXED_COLUMNS = 1152,
        IDC_ADD = 1000,
        IDC_ADD_ALL = 1001,
        IDC_REMOVE = 1002,
        IDC_REMOVE_ALL = 1004,
        IDC_UNIQUE = 1090,
        IDC_NON_UNIQUE = 1091,
        IDC_BITMAP = 1092,
        IDC_ASCENDING = 1166,
        IDC_DESCENDING = 1167,
        IDC_COMPRESS = 279,
        IDC_PREFIX_LENGTH = 1213,
        IDC_TABLESPACE = 278,
        IDC_PCT_FREE = 1498,
        IDC_INI_TRANS = 1012,
        IDC_MAX_TRANS = 280,
        IDC_BUFFER_POOL = 1175,
        IDC_INITIAL = 282,
        IDC_INITIAL_UNIT = 1619,
        IDC_NEXT = 283,
        IDC_NEXT_UNIT = 1578,
        IDC_MIN_EXTENTS = 1161,
        IDC_MAX_EXTENTS = 1163,
        IDC_UNLIMITED = 1222,
        IDC_PCT_INCREASE = 1159,
        IDC_FREELISTS = 1168,
        IDC_FREELIST_GROUPS = 1169,
    };
    enum SpinId
    {
        IDC_PCT_FREE_SPIN = 1154,
        IDC_INI_TRANS_SPIN = 1155,
        IDC_MAX_TRANS_SPIN = 1156,
        IDC_INITIAL_SPIN = 1157,
        IDC_NEXT_SPIN = 1158,
        IDC_MIN_EXTENTS_SPIN = 1162,
        IDC_MAX_EXTENTS_SPIN = 1164,
        IDC_PCT_INCREASE_SPIN = 1160,
        IDC_FREELISTS_SPIN = 1170,
        IDC_FREELIST_GROUPS_SPIN = 1171,
    };

    // The indexed-columns list after an expression load: each expression replaces the entry at
    // its 1-based column position; one at a position the list lacks is appended.
    static std::vector<CString> PlaceExpressions(std::vector<CString> columns,
                                                 const std::vector<std::pair<int, CString>>& expressions);
    // Whether a table column leaves the table-columns list: some indexed entry begins with it,
    // without regard to case.
    static BOOL IsUsedColumn(const CString& column, const std::vector<CString>& indexed);

    AOracleIndexSql::Values ReadValues();

    // The column list's delete and the column dialog's OK: the table columns again, less those
    // the indexed columns use.
    void RefreshTableColumns() override;
    // Target choices as the combo boxes' handlers run them.
    void SelectTable();
    void SelectCluster();
    void ResetTarget();
    // 1213 is read-only unless "Compress" is checked.
    void UpdatePrefixLengthEdit();
    // The column dialog on the selected table column (appending) or indexed column (in place).
    void AddColumnExpression();
    void EditIndexedColumn();

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;

protected:
    AOracleIndexDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnUniqueClicked();
    afx_msg void OnNonUniqueClicked();
    afx_msg void OnBitmapClicked();
    afx_msg void OnAscendingClicked();
    afx_msg void OnDescendingClicked();
    afx_msg void OnCompressClicked();
    afx_msg void OnUnlimitedClicked();
    afx_msg void OnIndexChanged();
    DECLARE_MESSAGE_MAP()

private:
    // TRUE when the dictionary gives ASC for the first column of the index (trace-only errors).
    BOOL IsAscendingIndex(const CString& schema, const CString& index);
    // The expressions of a function-based index into the indexed-columns list, in column order.
    void LoadColumnExpressions(const CString& schema, const CString& index);
    void RemoveUsedColumns();
    void EditColumn(AListBox& list, BOOL bInPlace);
    void SetUniqueness(int nCheckedId);
    void fillFixedChoices();

    OracleIconListBox m_schemaCombo, m_indexCombo, m_tableSchemaCombo, m_tableCombo, m_clusterCombo;
    OracleIconListBox m_tablespaceCombo;
    AListBox m_tableColumns;
    AOracleIndexListBox m_indexedColumns;
    CMacButton m_addButton, m_addAllButton, m_removeButton, m_removeAllButton;
    CMacRadioButton m_uniqueRadio, m_nonUniqueRadio, m_bitmapRadio, m_ascendingRadio, m_descendingRadio;
    CMacCheckBox m_compressCheck, m_unlimitedCheck;
    AEdit m_prefixLengthEdit, m_pctFreeEdit, m_iniTransEdit, m_maxTransEdit, m_initialEdit, m_nextEdit;
    AEdit m_minExtentsEdit, m_maxExtentsEdit, m_pctIncreaseEdit, m_freelistsEdit, m_freelistGroupsEdit;
    ASpinCtrl m_pctFreeSpin, m_iniTransSpin, m_maxTransSpin, m_initialSpin, m_nextSpin, m_minExtentsSpin;
    ASpinCtrl m_maxExtentsSpin, m_pctIncreaseSpin, m_freelistsSpin, m_freelistGroupsSpin;
    AComboBox m_bufferPoolCombo, m_initialUnitCombo, m_nextUnitCombo;
};
