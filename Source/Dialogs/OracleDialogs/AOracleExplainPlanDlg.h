// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleExplainPlanDlg, the form of the explain-plan window (document template
// 16, dialog template 30051), below the window's editor (AEditExplainPlanView). At its first
// update it lists the users as plan-table owners, finds the owner of a visible PLAN_TABLE, offers
// to create a missing table and to replace an old one without COST or SQLSTATEMENT (a No is kept
// for the window's life), and lists the statements stored in the table. An explanation deletes the
// rows of its statement id, runs EXPLAIN PLAN into the table, stores the statement text and the
// comment with it, lists the table again and draws the plan as a tree with costs; choosing a
// stored statement draws its plan. Owner and table name are taken only when they are
// identifiers, written through the Oracle identifier rule, and a table is dropped only when it has
// the plan-table columns; statement ids, comments and statement texts are bound values (the
// EXPLAIN PLAN's statement id a string literal, which Oracle requires there); the plan table's
// statements come from AOracleExplainPlanSql. Every statement runs through the statement runner on
// the connection of the node the window was opened for.
// User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "DBUtilities/AStatementRunner.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include "core/CString.h"
#include "ui/CTreeCtrl.h"

class AEditExplainPlanView;

class AOracleExplainPlanDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleExplainPlanDlg)
public:
    enum ControlId : int
    {
        IDC_STATEMENT_ID = 2009,
        IDC_COMMENT = 2010,
        IDC_OWNER = 2011,
        IDC_PLAN_TABLE = 2012,
        IDC_STATEMENT_LIST = 2013,
        IDC_PLAN_TREE = 2014,
    };
    enum CommandId : UINT
    {
        kExecute = 32840,
        kStartSql = 32911,
        kRunLine = 32927,
        kRefresh = 32848,
        kPaste = 57637,
        kDeleteEntry = 1131,
        kDeleteAll = 1145,
    };
    static constexpr UINT kTemplate = 30051;
    static constexpr const char* kDefaultTable = "PLAN_TABLE";
    // Plan tree images of the work tree image list.
    enum PlanImage : int
    {
        kOtherImage = 74,
        kNestedLoopsImage = 75,
        kAndEqualImage = 76,
        kFullScanImage = 77,
        kIndexImage = 78,
    };

    // ---- Without a window (the statements are AOracleExplainPlanSql's) ----
    // A plan row's tree text and image (the row in the plan query's column order).
    static CString PlanNodeText(const AStatementRunner::Row& row, BOOL bHasCost);
    static int PlanNodeImage(const CString& operation, const CString& options);

    // ---- The form's operations ----
    BOOL LoadForm();
    void FillPlanTableList(const CString& owner, const CString& table);
    BOOL CheckPlanTable(const CString& owner, const CString& table);
    void CheckPlanTableColumns(const CString& owner, const CString& table);
    BOOL CreatePlanTable(const CString& owner, const CString& table);
    CString FindPlanTableOwner(const CString& owner, const CString& table);
    // Explains the statement into the plan table and draws its plan.
    void ExplainStatement(const CString& statement);
    // What the editor hands over: ExplainStatement.
    void Explain(const CString& statement) { ExplainStatement(statement); }
    void ShowPlan(const CString& statementId);
    void RefreshPlanTableList();
    // Whether the table has the columns every plan table has (so that it may be dropped).
    BOOL HasPlanColumns(const CString& owner, const CString& table);

    // ---- State, for the window and its tests ----
    const CString& GetStatement() const { return m_strStatement; }
    int GetExplainCount() const { return m_nExplainCount; }
    BOOL HasCost() const { return m_bHasCost; }
    BOOL HasSqlStatement() const { return m_bHasSqlStatement; }
    BOOL IsUpgradeDeclined() const { return m_bUpgradeDeclined; }
    int GetRowCount() const { return m_nRowCount; }
    const CString& GetOwner() const { return m_owner; }
    OracleIconListBox& GetOwnerCombo() { return m_ownerCombo; }
    AEdit& GetStatementIdEdit() { return m_statementIdEdit; }
    AEdit& GetCommentEdit() { return m_commentEdit; }
    AEdit& GetPlanTableEdit() { return m_planTableEdit; }
    AListCtrl& GetStatementList() { return m_statementList; }
    CTreeCtrl& GetPlanTree() { return m_planTree; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Nothing: the form has no controller (no query, no cursors, no bindings).
    void InitializeController(CString* pSchema, CString* pName) override;
    void OnControlContextMenu(int nControlId, int x, int y) override;

    afx_msg void OnExplain();
    afx_msg void OnRefresh();
    afx_msg void OnPaste();
    afx_msg void OnDeleteAll();
    afx_msg void OnOwnerChanged();
    afx_msg void OnPlanTableKillFocus();
    afx_msg void OnStatementListChanged(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    AOracleExplainPlanDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnNothing() {}
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    AEditExplainPlanView* editor();
    CString selectedOwner();
    CString editText(AEdit& edit);
    // A name that is refused, said on the output bar.
    void refuseName(const CString& owner, const CString& table);
    BOOL runs(const CString& statement);
    void commit();

    CString m_owner;
    BOOL m_bUpgradeDeclined = FALSE;
    BOOL m_bHasCost = FALSE;
    BOOL m_bHasSqlStatement = FALSE;
    int m_nRowCount = 0;
    AEdit m_commentEdit;
    AEdit m_statementIdEdit;
    AEdit m_planTableEdit;
    OracleIconListBox m_ownerCombo;
    CTreeCtrl m_planTree;
    CString m_planTableName = kDefaultTable;
    CString m_statementIdText;
    AListCtrl m_statementList;
    BOOL m_bLoaded = FALSE;
    BOOL m_bReady = FALSE;  // loaded: the plan table edit's focus changes count
    CString m_strStatement; // the last text explained
    int m_nExplainCount = 0;
};
