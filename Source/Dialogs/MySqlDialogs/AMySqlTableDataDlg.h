// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlTableDataDlg, the "Tabledata" page of the MySQL table form (document template
// 51, dialog 30016) and the owner of its statements. In create mode it builds CREATE TABLE from
// its options and the column grid's rows; in alter mode it shows the table's options read-only
// (SHOW TABLE STATUS, read by column name) and builds one ALTER TABLE of the changed columns and
// key. Every catalogue read and statement goes through the statement runner on a worker, with the
// connection held, so a silent server leaves the window painted and Escape breaks the run off.
// The engines offered are the server's (SHOW ENGINES). The form is its row and its binding rows
// (the catalogue read by the page itself: the controller has no cursors) with its own load, reload
// and report. User-interface thread only.
#pragma once

#include "Dialogs/MySqlDialogs/AMySqlFormView.h"
#include "Dialogs/Controls/ASpinCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/MySqlDialogs/AMySqlTableSql.h"

#include "core/CStringArray.h"

class AMySqlTableChildFrame;

class AMySqlTableDataDlg : public AMySqlFormView
{
    DECLARE_DYNCREATE(AMySqlTableDataDlg)
public:
    enum : UINT
    {
        IDD = 30016,
        kTitleId = 1323, // "Table :  [%s.%s] / MySQL Database %s - %s"
        kObjectElementType = 301,
        kTableTypeText = 902, // "Table"
        kHelpContext = 500,
        kMySqlSyntax = 4,
    };
    // The controls of dialog 30016.
    enum ControlId : int
    {
        IDC_TABLE = 1620,
        IDC_TABLE_TYPE = 1621,
        IDC_ROW_FORMAT = 1622,
        IDC_AUTO_INCREMENT = 1489,
        IDC_AUTO_INCREMENT_SPIN = 1623,
        IDC_AVG_ROW_LENGTH = 1490,
        IDC_AVG_ROW_LENGTH_SPIN = 1624,
        IDC_COMMENT = 1012,
        IDC_PACK_KEYS = 1625,
        IDC_RAID_TYPE = 1626,
        IDC_INSERT_METHOD = 1627,
        IDC_CHECKSUM = 1394,
        IDC_DELAY_KEY_WRITE = 1395,
        IDC_MAX_ROWS = 280,
        IDC_MIN_ROWS = 281,
        IDC_PASSWORD = 282,
        IDC_RAID_CHUNKS = 283,
        IDC_RAID_CHUNK_SIZE = 284,
        IDC_DATA_DIRECTORY = 285,
        IDC_INDEX_DIRECTORY = 286,
        IDC_UNION = 1628,
    };

    // ---- The statements (AFormView) ----
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    // The key is declared inside CREATE TABLE and the alter is one statement: no extra ones (the
    // base's GetNextCreateSQL and GetNextAlterSQL).
    // The options as the controls hold them.
    AMySqlTableSql::TableOptions ReadOptions();
    // The table combo's text.
    CString GetTableText();

    // ---- The form's operations (AFormView) ----
    // The server's engines read (once), then the base.
    void InitializeController(CString* pSchema, CString* pName) override;
    // The status row by column name, the options read-only, then the grid read again.
    BOOL LoadData(CString* pSchema, CString* pName) override;
    // The base, then the database's tables in the table combo.
    BOOL EnableControls(CString* pSchema, CString* pName) override;
    // Alter mode on the table the combo names (the given database, else the form's).
    void ReloadObject(CString* pSchema, CString* pName) override;
    // Messages 854-859 with "Table" and " database.table".
    void ReportResult(int nStatus) override;
    // Through the statement runner, the connection held; the server's text on the output bar.
    BOOL ExecuteStatement(CString sql) override;
    // The grid's rows validated first (when the grid exists), then the base.
    void SaveObject() override;

    AMySqlTableChildFrame* GetTableFrame() const;
    // The engines the table-type combo offers (the server's, read once).
    const CStringArray& GetEngines() const { return m_engines; }

protected:
    AMySqlTableDataDlg();

    // The controls subclassed and the page handed to its frame, then the base's.
    void OnInitialUpdate() override;
    void SubclassControls() override;

    afx_msg void OnTableSelChange();
    DECLARE_MESSAGE_MAP()

private:
    void readEngines();
    void fillTableList();
    void clearEmptyChoices();
    // Reads a statement through the runner by column names; FALSE (the text in error) on failure.
    BOOL read(const CString& statement, const std::vector<CString>& names,
              const std::function<bool(const std::vector<CString>&)>& sink, CString& error);

    OracleIconListBox m_tableCombo;
    CMacCheckBox m_checksum;
    CMacCheckBox m_delayKeyWrite;
    ASpinCtrl m_autoIncrementSpin;
    ASpinCtrl m_avgRowLengthSpin;
    CStringArray m_engines;
    BOOL m_bEnginesRead = FALSE;
};
