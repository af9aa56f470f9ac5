// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlIndexDlg, the "Indexdata" page of the MySQL index form (document template 52,
// dialog 30018) in AMySqlIndexChildFrame. In create mode the user picks database and table, the
// kind (primary key, unique, non-unique, full-text), a name and the indexed columns in their
// order; Save sends one ALTER TABLE ... ADD. In alter mode database, table, name and kind are
// read-only and only the column list changes; Save sends one ALTER TABLE that drops the index and
// adds it again, so a refused column list leaves the old index in place. The catalogue is read by
// column name (SHOW INDEX's Key_name, Non_unique, Column_name, Index_type) through the statement
// runner, the connection held; names keep the server's spelling and are quoted only where they
// need it. The statement texts come from AMySqlIndexSql, which needs no window (the tests call
// it). User-interface thread only.
#pragma once

#include "Dialogs/MySqlDialogs/AMySqlFormView.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/MySqlDialogs/AMySqlIndexSql.h"

#include "core/CStringArray.h"

#include <functional>
#include <vector>

class AMySqlIndexDlg : public AMySqlFormView
{
    DECLARE_DYNCREATE(AMySqlIndexDlg)
public:
    // The controls of dialog 30018.
    enum ControlId : int
    {
        IDC_INDEX = 1631,
        IDC_TABLE = 1632,
        IDC_TABLE_COLUMNS = 1633,
        IDC_INDEX_COLUMNS = 1634,
        IDC_MOVE_SELECTED = 1635,
        IDC_MOVE_ALL = 1636,
        IDC_MOVE_SELECTED_BACK = 1637,
        IDC_MOVE_ALL_BACK = 1638,
        IDC_PRIMARY = 1639,
        IDC_UNIQUE = 1640,
        IDC_NON_UNIQUE = 1641,
        IDC_FULLTEXT = 1090,
        IDC_DATABASE = 1642,
    };
    // The kinds of index (kPrimary, kUnique, kNonUnique, kFulltext).
    using enum AMySqlIndexSql::Kind;
    using Kind = AMySqlIndexSql::Kind;

    // ---- The form as it stands ----
    Kind GetKind();
    CString GetDatabaseText();
    CString GetTableText();
    CString GetIndexText();
    // The indexed columns list, in its order; the table columns list.
    std::vector<CString> GetIndexColumns();
    std::vector<CString> GetTableColumns();

    // ---- The statements (AFormView) ----
    CString GetCreateSQL(BOOL bFormatted) override;
    // The one statement that drops and adds the index; no extra statements.
    CString GetAlterSQL(BOOL bFormatted) override;

    // ---- The form's operations (AFormView) ----
    // The SELECT of the form's database and table (not the names given), help and syntax; no
    // cursors, no bindings: the page reads the catalogue itself.
    void InitializeController(CString* pSchema, CString* pName) override;
    // The base, then the catalogue lists; "Primary " checked, the name disabled.
    BOOL EnableControls(CString* pSchema, CString* pName) override;
    // The index read: its table, kind and columns; database, table, name and kind read-only.
    BOOL LoadData(CString* pSchema, CString* pName) override;
    // Alter mode on the index the index combo names (the given database, else the form's).
    void ReloadObject(CString* pSchema, CString* pName) override;
    // Messages 854-859 with "Index" and " index".
    void ReportResult(int nStatus) override;
    // Through the statement runner, the connection held; the server's text on the output bar.
    BOOL ExecuteStatement(CString sql) override;

    // ---- Catalogue (through the statement runner) ----
    void FillDatabases();
    // The "<none>" entry and the database's tables (again whenever the database changed).
    void FillTables(const CString& database);
    // The indexes of the table, each once.
    void FillIndexes(const CString& database, const CString& table);
    // The table's columns; those of the form's index go to the indexed list in index order.
    void FillColumnLists();
    // Checks the radio button of the form's index on that table; FALSE when it was not found.
    BOOL SelectIndexKind(const CString& table);

protected:
    AMySqlIndexDlg();

    // The form's table from the node, then the base's.
    void OnInitialUpdate() override;
    void SubclassControls() override;

    afx_msg void OnMoveSelected();
    afx_msg void OnMoveAll();
    afx_msg void OnMoveSelectedBack();
    afx_msg void OnMoveAllBack();
    afx_msg void OnPrimary();
    afx_msg void OnOtherKind();
    afx_msg void OnDatabaseSelChange();
    afx_msg void OnTableSelChange();
    afx_msg void OnIndexSelChange();
    DECLARE_MESSAGE_MAP()

private:
    void setKind(Kind kind);
    void enableKinds(BOOL bEnable);
    // Reads a statement through the runner by column names; FALSE (the text in error) on failure.
    BOOL read(const CString& statement, const std::vector<CString>& names,
              const std::function<bool(const std::vector<CString>&)>& sink);
    // SHOW INDEX of the table in the form's database by column name.
    BOOL readIndexRows(const CString& database, const CString& table,
                       const std::function<bool(const std::vector<CString>&)>& sink);

    OracleIconListBox m_databaseCombo;
    OracleIconListBox m_tableCombo;
    OracleIconListBox m_indexCombo;
    CString m_table;          // the table the form works on (the element's, then the combo's)
    CString m_tablesDatabase; // the database whose tables the table combo lists
};
