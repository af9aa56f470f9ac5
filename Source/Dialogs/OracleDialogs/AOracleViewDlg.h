// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewDlg, the "Viewdata" page of the view window (dialog
// template 8612, page 0 of AOracleViewDlgFrame). It loads a view from sys.all_views through its
// ADialogController, keeps the view's query without its WITH clause, fills the alias list from
// the query's columns (described, never run) or the object type's attributes, and builds every
// statement of the window: CREATE OR REPLACE VIEW (create and alter alike) with the Source page's
// text when that page exists, then, once the Comments page exists, COMMENT ON TABLE and one
// COMMENT ON COLUMN per row of that page. The statement texts come from AOracleViewSql, which
// needs no window. The form is its row, its binding rows and the alias list; choosing a schema
// lists its views, choosing a view loads it. Catalogue queries run through AStatementRunner.
// User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleViewDataClass.h"
#include "Dialogs/OracleDialogs/AOracleViewSql.h"

#include <memory>
#include <vector>

class AConnection;

class AOracleViewDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleViewDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1276,
        IDC_VIEW = 1277,
        IDC_OBJECT_VIEW = 1394,
        IDC_TYPE_OWNER = 1143,
        IDC_TYPE_NAME = 1144,
        IDC_ALIASES = 1669,
        IDC_AUTO_ADD = 1631,
        IDC_CLEAR = 1426,
        IDC_EDIT = 1427,
        IDC_FORCE = 279,
        IDC_WITH = 281,
        IDC_READ_ONLY = 1090,
        IDC_CHECK_OPTION = 1091,
        IDC_CONSTRAINT_NAME = 1671,
    };
    enum : UINT
    {
        kRefreshListCommand = 1155,
        kAlterItemCommand = 1157,
    };
    // The alias list's columns (AListCtrl) and its images.
    enum AliasColumn
    {
        kIconColumn = 0,
        kFieldColumn = 1,
        kAliasColumn = 2,
        kStatusColumn = 3,
        kUpdatableColumn = 4,
        kInsertableColumn = 5,
        kDeletableColumn = 6,
    };
    static constexpr int kRowImage = 18;
    static constexpr int kCheckedImage = 200;
    static constexpr int kUncheckedImage = 201;
    // The most rows of the alias list.
    static constexpr int kMaxRows = 1024;
    // The bits of GetUpdatableFlags.
    enum : int
    {
        kUpdatable = 1,
        kInsertable = 2,
        kDeletable = 4,
    };

    // The attribute names of an object type as the dictionary lists them; FALSE when the query
    // failed (its error goes to the trace).
    static BOOL ReadTypeAttributes(AConnection* pConnection, const CString& owner, const CString& type,
                                   std::vector<CString>& names);
    // The result column names of the query, described on the connection without running it;
    // FALSE for an empty text, a text that cannot be described and one that gives no columns.
    static BOOL DescribeQuery(AConnection* pConnection, CString text, std::vector<CString>& names);

    // The selected (or typed) texts of the schema, view, type owner and type name boxes, and
    // whether "Object view" is checked.
    CString GetSchemaText() { return m_schemaCombo.GetSelectedText(FALSE); }
    CString GetViewText() { return m_viewCombo.GetSelectedText(FALSE); }
    CString GetTypeOwnerText() { return m_typeOwnerCombo.GetSelectedText(FALSE); }
    CString GetTypeNameText() { return m_typeNameCombo.GetSelectedText(FALSE); }
    BOOL IsObjectView() const;

    // The controls' values; the query is the Source page's text while that page exists.
    AOracleViewSql::Values ReadValues();
    // The view's query without its WITH clause, as loaded or as the Source page last handed over.
    const CString& GetQueryText() const { return m_strQuery; }
    void SetQueryText(const CString& text) { m_strQuery = text; }
    int GetAliasRowCount() const { return static_cast<int>(m_rows.size()); }
    AOracleViewDataClass* GetAliasRow(int nRow) const;
    AListCtrl& GetAliasList() { return m_aliasList; }

    // The view's constraint (read only "O" or check option "V", named only for "V"); FALSE when
    // it has none or the query failed.
    BOOL ReadViewConstraint(CString& type, CString& name);
    // kUpdatable, kInsertable and kDeletable of the view's column as the server reports them; 0
    // when it reports nothing.
    int GetUpdatableFlags(const CString& column);
    void UpdateControlStates();
    void UpdateConstraintNameEdit();
    // The list shows the alias rows again.
    void FillAliasList();

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetNextCreateSQL(int nIndex, BOOL bFormatted) override;
    // The alias list: from the object type's attributes with "Object view", else from the
    // described query (or, without one, the view's stored text) with the aliases of the view's
    // columns. 1 when filled, 0 when the text could not be described or a query failed.
    int FillCustomControl(BOOL bAlterMode, AControlBinding* pBinding) override;
    void OnControlContextMenu(int nControlId, int x, int y) override;
    void OnInitialUpdate() override;

    afx_msg void OnAutoAdd();
    afx_msg void OnClearAliases();
    afx_msg void OnEditAlias();
    afx_msg void OnRefreshList();

protected:
    AOracleViewDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTypeOwnerChanged();
    afx_msg void OnReadOnly();
    DECLARE_MESSAGE_MAP()

private:
    AControlBinding* aliasBinding() const;
    void addRow(const CString& fieldName);
    BOOL fillFromTypeAttributes();
    BOOL fillFromQuery();

    OracleIconListBox m_schemaCombo, m_viewCombo, m_typeOwnerCombo, m_typeNameCombo;
    CMacCheckBox m_objectViewCheck, m_forceCheck, m_withCheck;
    CMacRadioButton m_readOnlyRadio, m_checkOptionRadio;
    CMacButton m_autoAddButton, m_clearButton, m_editButton;
    AEdit m_constraintNameEdit;
    AListCtrl m_aliasList;
    std::vector<std::unique_ptr<AOracleViewDataClass>> m_rows; // at most kMaxRows
    CString m_strQuery;
    BOOL m_bLoading = FALSE; // the base load runs: its fill of the list is left to LoadData
};
