// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableDlg, the "Tabledata" page of the Oracle table window
// (dialog template 345, first page of AOracleTableChildFrame): owner, name, comment, tablespace,
// logging, monitoring, cache, parallel degree, the physical attributes, the storage values and
// the cluster of one table. In alter mode it loads the table from sys.all_tables through its
// ADialogController and keeps what it showed in its table definition record, against which the
// ALTER text finds the changes; in create mode it starts from the defaults of a standard table.
// The column grid (AOracleTableFieldDlg) is the window's second page; after a save the form tidies
// it (empty new rows go, the others count as loaded). The form writes CREATE TABLE with its column
// list and the comments, and ALTER TABLE with the column, attribute, storage and logging changes,
// the changed comments and the drop of the marked columns (AOracleTableDlgSave.cpp, with the texts
// from AOracleTableSql). User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/AListBox.h"
#include "Dialogs/Controls/ASpinCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleTableDefinition.h"
#include "Dialogs/OracleDialogs/AOracleTableSql.h"

#include <vector>

class AConnection;
class AOracleTableChildFrame;
class AOracleTableFieldDlg;

class AOracleTableDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleTableDlg)
public:
    enum ControlId : int
    {
        IDC_SCHEMA = 1224,
        IDC_TABLE = 1225,
        IDC_STANDARD = 1090,
        IDC_INDEX_ORGANIZED = 1091,
        IDC_ADVANCED_QUEUING = 1092,
        IDC_GLOBAL_TEMPORARY = 1093,
        IDC_CLUSTERED = 1094,
        IDC_COMMENT = 1011,
        IDC_TABLESPACE = 1227,
        IDC_LOGGING = 1252,
        IDC_MONITORING = 1395,
        IDC_CACHE = 1396,
        IDC_PARALLEL = 1394,
        IDC_PCT_FREE = 1228,
        IDC_PCT_FREE_SPIN = 1231,
        IDC_INITRANS = 1232,
        IDC_INITRANS_SPIN = 1233,
        IDC_DEGREE = 1489,
        IDC_PCT_USED = 1229,
        IDC_PCT_USED_SPIN = 1236,
        IDC_MAXTRANS = 1234,
        IDC_MAXTRANS_SPIN = 1235,
        IDC_INSTANCES = 1012,
        IDC_INITIAL_EXTENT = 1237,
        IDC_INITIAL_EXTENT_SPIN = 1238,
        IDC_INITIAL_UNIT = 1255,
        IDC_NEXT_EXTENT = 1243,
        IDC_NEXT_EXTENT_SPIN = 1245,
        IDC_NEXT_UNIT = 1256,
        IDC_PCT_INCREASE = 1241,
        IDC_PCT_INCREASE_SPIN = 1242,
        IDC_MIN_EXTENTS = 1239,
        IDC_MIN_EXTENTS_SPIN = 1240,
        IDC_MAX_EXTENTS = 1244,
        IDC_MAX_EXTENTS_SPIN = 1246,
        IDC_FREELISTS = 1247,
        IDC_FREELISTS_SPIN = 1248,
        IDC_BUFFER_POOL = 1230,
        IDC_UNLIMITED = 1249,
        IDC_FREELIST_GROUPS = 1250,
        IDC_FREELIST_GROUPS_SPIN = 1251,
        IDC_THRESHOLD = 1257,
        IDC_THRESHOLD_SPIN = 1258,
        IDC_KEY_COMPRESSION = 279,
        IDC_KEY_COLUMNS = 1259,
        IDC_KEY_COLUMNS_SPIN = 1260,
        IDC_OVERFLOW = 281,
        IDC_OVERFLOW_TABLESPACE = 1261,
        IDC_DELETE_ROWS = 1956,
        IDC_PRESERVE_ROWS = 1957,
        IDC_CLUSTER_SCHEMA = 1165,
        IDC_CLUSTER = 1226,
        IDC_CLUSTER_COLUMNS = 1958,
    };
    static constexpr const char* kUnlimitedExtents = "2147483645"; // max_extents of UNLIMITED

    AOracleTableDefinition& GetDefinition() { return m_definition; }
    AOracleTableChildFrame* GetTableFrame() const;
    // The window's column grid; null until its tab was first chosen.
    AOracleTableFieldDlg* GetColumnPage() const;

    // ---- The form's operations (AFormView) ----
    // The base, the units and logging reset, the create defaults, the control-state rules; the
    // other table types are disabled.
    BOOL EnableControls(CString* pSchema, CString* pName) override;
    // The base, the units and logging reset, the loaded options, the control-state rules, and the
    // definition record's current options.
    BOOL LoadData(CString* pSchema, CString* pName) override;
    // The table the schema and table combos name (when both are given, as the form's row says),
    // then the column grid tidied.
    void ReloadObject(CString* pSchema, CString* pName) override;
    // After an ALTER without errors the applied values become the record's baseline; then the
    // base's result line (854-859 with "Table" and " schema.table").
    void ReportResult(int nStatus) override;

    // ---- The statements (AOracleTableDlgSave.cpp) ----
    CString GetCreateSQL(BOOL bFormatted) override;
    // 1: the table comment; 2 to the grid's row count: row index - 1's column comment; then
    // "NOMORESTATEMENTS".
    CString GetNextCreateSQL(int nIndex, BOOL bFormatted) override;
    // The record's baseline taken once, the options and the grid's rows captured, then the text.
    CString GetAlterSQL(BOOL bFormatted) override;
    // 1: the changed table comment; 2 to the grid's row count: row index - 1's changed column
    // comment; then the drop of the marked columns; then "NOMORESTATEMENTS".
    CString GetNextAlterSQL(int nIndex, BOOL bFormatted) override;
    // The column list of the grid page; empty while the page does not exist.
    CString GetColumnListClause(BOOL bFormatted);
    // Appends the ADD and MODIFY clauses (one existence query per named, unmarked row, on the
    // statement runner); TRUE when it appended one. Without a page or a connection, or when a
    // query fails (its error shown), nothing is appended and the result is FALSE.
    BOOL AppendColumnChanges(CString& schema, CString& table, CString& text, BOOL bFormatted);
    // A loaded column whose name was changed in the grid stops the save before any statement,
    // with the information 61460; -1 otherwise.
    int BeforeApplyAlter() override;
    // Notes a failing drop of the marked columns, which then stay; -1.
    int NextStatementFailed(BOOL bAlter, int nIndex) override;
    // The grid rows marked for dropping (a loaded row whose mark cell shows the red cross).
    std::vector<int> GetMarkedRows();

    // ---- Its own steps ----
    // "Default" with unit "KB" for the initial and next extent, logging "Default", "Standard".
    void ResetStorageUnitsAndLogging();
    void SetCreateDefaults();
    // The logging, monitoring, cache, max extents and cluster values of the load.
    void LoadTableOptions();
    // Enables the controls that depend on Parallel, "unlimited Max extents" and the table type;
    // an existing table's type cannot change.
    void UpdateControlStates();
    // The record's current options take what the controls show (a combo box without a selected
    // item keeps its text).
    void CaptureOptions();
    // After a save: empty rows of the grid go, the others turn grey and count as loaded. Without a
    // grid, after a create, note 1847. bCreated: the save created the table.
    void RefreshColumnPage(BOOL bCreated);

protected:
    AOracleTableDlg();

    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnStateClicked();
    DECLARE_MESSAGE_MAP()

private:
    void enable(int nControlId, BOOL bEnable);
    static void selectText(AComboBox& combo, const char* pszText);
    static void fillUnits(AComboBox& combo);
    // The text of a control of the form (empty while it does not exist).

    OracleIconListBox m_schemaCombo, m_tableCombo, m_tablespaceCombo, m_clusterSchemaCombo, m_clusterCombo;
    AComboBox m_loggingCombo, m_initialUnitCombo, m_nextUnitCombo, m_bufferPoolCombo, m_overflowCombo;
    AEdit m_commentEdit, m_pctFreeEdit, m_iniTransEdit, m_degreeEdit, m_pctUsedEdit, m_maxTransEdit,
        m_instancesEdit, m_initialExtentEdit, m_nextExtentEdit, m_pctIncreaseEdit, m_minExtentsEdit,
        m_maxExtentsEdit, m_freelistsEdit, m_freelistGroupsEdit, m_thresholdEdit, m_keyColumnsEdit;
    ASpinCtrl m_pctFreeSpin, m_iniTransSpin, m_pctUsedSpin, m_maxTransSpin, m_initialExtentSpin,
        m_nextExtentSpin, m_pctIncreaseSpin, m_minExtentsSpin, m_maxExtentsSpin, m_freelistsSpin,
        m_freelistGroupsSpin, m_thresholdSpin, m_keyColumnsSpin;
    CMacCheckBox m_monitoringCheck, m_cacheCheck, m_parallelCheck, m_unlimitedCheck, m_keyCompressionCheck,
        m_overflowCheck;
    CMacRadioButton m_standardRadio, m_indexOrganizedRadio, m_queuingRadio, m_temporaryRadio,
        m_clusteredRadio, m_deleteRowsRadio, m_preserveRowsRadio;
    AListBox m_clusterColumnsList;
    AOracleTableDefinition m_definition;
    // The save under way: the marked rows its drop statement names; emptied when the drop fails.
    std::vector<int> m_droppedRows;

    // The statements' own steps (AOracleTableDlgSave.cpp).
    AOracleTableSql::CreateOptions readCreateOptions();
    std::vector<AOracleTableSql::GridRow> readGridRows();
    // The loaded name of grid row nRow (its baseline entry), empty for a row added since.
    CString loadedName(int nRow) const;
    BOOL isRenamed(int nRow);
    // After a save whose drop statement ran: those rows leave the grid and the record.
    void removeDroppedRows();
};
