// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AOracleExplainPlanDlg — the plan table, the explanation, the stored statements
// and the plan tree of the explain-plan window (see AOracleExplainPlanDlg.h).
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"

#include "Dialogs/OracleDialogs/AEditExplainPlanView.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanSql.h"
#include "Services/AMainFrameServices.h"
#include "AMenu/AMenu.h"
#include "Tree/ATreeElement.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Kernel/AOracleConnection.h"
#include "Windows/ViewContainer.h"

#include "core/CCmdUI.h"
#include "core/StringTable.h"
#include "ui/CDocument.h"
#include "ui/DialogDataExchange.h"
#include "ui/WindowMessageMacros.h"

#include <map>

namespace
{
using Sql = AOracleExplainPlanSql;

// Explains SQL statements into an Oracle plan table and shows the stored plans as a list of
// statements and a tree of steps. The first OnUpdate loads the form: the owners, the plan table's
// owner, then the list. ExplainStatement replaces the rows of one statement id, refills the list
// and draws the plan; selecting a list row draws a stored plan. Both end in ShowPlan, which relies
// on the cost flag that an earlier FillPlanTableList has set.
constexpr UINT kTitle = 285;         // "Oracle Explain Plan"
constexpr UINT kDocumentTitle = 448; // "Oracle explain plan : %s - %s"
constexpr UINT kCreated = 283;       // "Table %s.%s for explainplan has been created."
constexpr UINT kCorrupt = 8669;      // "Plantable %s.%s is corrupt or table does not exist. ..."
constexpr UINT kOldTable = 875;      // "... the current PLAN_TABLE %s.%s has no COST or SQLSTATEMENT ..."
constexpr UINT kNotAvailable = 853;  // "n/a"
constexpr UINT kNoStatementId =
    5046; // "Could not save explain plan. Please insert a statement identification."
constexpr UINT kDeleteAllQuestion = 1211;
// The four captions have consecutive ids: column i shows string 876 + i at width kListWidths[i].
// Column 2, "Comment", is string 878 at width 200. OnStatementListChanged reads columns 0 and 2,
// so the order matters there too.
constexpr UINT kFirstListCaption = 876; // "Statement ID", "Statement", "Comment", "Timestamp"
constexpr int kListWidths[] = {150, 400, 200, 150};
constexpr int kListBufferSize = 8192;
constexpr int kShownIdLength = 49;

// The form 900; the controls' help ids.
const DWORD kHelpIds[] = {2010, 901, 2012, 902, 2011, 903, 2013, 904, 2009, 905, 2014, 906, 0, 0};

// No title format and no controller: the form sets its title and runs its statements itself.
const AFormView::FormRow kForm = {.templateId = AOracleExplainPlanDlg::kTemplate, .helpIds = kHelpIds};

// The plan query's cells.
enum PlanCell : int
{
    // Positions in a row of Sql::PlanQuery, which have to follow its column order; the gaps are
    // cells the tree does not show. The cost comes last, so that leaving it out moves no other
    // cell.
    kStatementIdCell = 0,
    kTimestampCell = 1,
    kOperationCell = 3,
    kOptionsCell = 4,
    kObjectOwnerCell = 6,
    kObjectNameCell = 7,
    kObjectTypeCell = 9,
    kIdCell = 12,
    kParentIdCell = 13,
    kCostCell = 16,
};

// One cell, trimmed, so that callers can compare it exactly and test it for empty. A position past
// the end gives an empty text: cell 16 of a 16-cell row, a plan read without its cost, is empty
// and not an error.
CString cell(const AStatementRunner::Row& row, int i)
{
    if (i >= static_cast<int>(row.size()))
        return CString();
    CString text = row[static_cast<size_t>(i)];
    text.Trim();
    return text;
}

void output(const CString& text)
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->ShowOutput(&text);
}

int ask(const CString& text)
{
    return AUtil().AskQuestion(text);
}

// Opens hItem, its following siblings and what lies below them. The loop walks the siblings and
// the recursion goes one level down, so the call depth is that of the plan. A null item, as in an
// empty tree, ends it at once.
void expandAll(CTreeCtrl& tree, HTREEITEM hItem)
{
    for (; hItem != nullptr; hItem = tree.GetNextSiblingItem(hItem))
    {
        if (tree.ItemHasChildren(hItem))
        {
            tree.Expand(hItem, TVE_EXPAND);
            expandAll(tree, tree.GetChildItem(hItem));
        }
    }
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleExplainPlanDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleExplainPlanDlg, AFormView)
ON_COMMAND(AOracleExplainPlanDlg::kExecute, OnExplain)
ON_COMMAND(AOracleExplainPlanDlg::kStartSql, OnExplain)
ON_COMMAND(AOracleExplainPlanDlg::kRunLine, OnNothing)
ON_COMMAND(AOracleExplainPlanDlg::kRefresh, OnRefresh)
ON_COMMAND(AOracleExplainPlanDlg::kPaste, OnPaste)
ON_COMMAND(AOracleExplainPlanDlg::kDeleteEntry, OnNothing)
ON_COMMAND(AOracleExplainPlanDlg::kDeleteAll, OnDeleteAll)
ON_COMMAND(32857, OnNothing)
ON_COMMAND(32970, OnNothing)
ON_UPDATE_COMMAND_UI(32857, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(32970, OnUpdateDisabled)
ON_CBN_SELCHANGE(AOracleExplainPlanDlg::IDC_OWNER, OnOwnerChanged)
ON_EN_KILLFOCUS(AOracleExplainPlanDlg::IDC_PLAN_TABLE, OnPlanTableKillFocus)
ON_NOTIFY(LVN_ITEMCHANGED, AOracleExplainPlanDlg::IDC_STATEMENT_LIST, OnStatementListChanged)
END_MESSAGE_MAP()

AOracleExplainPlanDlg::AOracleExplainPlanDlg() : AFormView(kForm)
{
    // The connection's user is the first guess for the plan table's owner; LoadForm replaces it
    // with the owner it finds.
    if (ATreeElement* pNode = GetTreeElement())
        m_owner = pNode->GetConnectionInfo1();
}

// ---- Without a window ----------------------------------------------------------------------------

CString AOracleExplainPlanDlg::PlanNodeText(const AStatementRunner::Row& row, BOOL bHasCost)
{
    // A full scan of SCOTT.EMP with type TABLE and cost 3 becomes "TABLE ACCESS(FULL) - SCOTT.EMP
    // (TABLE) - Cost=3". The "SELECT STATEMENT" row heads a plan and shows statement id and
    // timestamp instead of an object.
    const CString operation = cell(row, kOperationCell);
    CString cost = bHasCost ? cell(row, kCostCell) : CString();
    // A step without a cost shows "Cost=0"; when the table has no cost column the part is left out
    // altogether.
    if (cost.IsEmpty())
        cost = "0";
    CString text;
    if (operation == "SELECT STATEMENT")
    {
        if (bHasCost)
            text.Format("%s - %s - Cost=%s - %s", cell(row, kStatementIdCell).GetString(),
                        operation.GetString(), cost.GetString(), cell(row, kTimestampCell).GetString());
        else
            text.Format("%s - %s - %s", cell(row, kStatementIdCell).GetString(), operation.GetString(),
                        cell(row, kTimestampCell).GetString());
        return text;
    }
    const CString type = cell(row, kObjectTypeCell);
    const CString typePart = type.IsEmpty() ? CString() : "(" + type + ")";
    CString objectPart;
    // The object part depends on the name alone. A step without one, such as a sort, shows neither
    // owner nor type.
    if (!cell(row, kObjectNameCell).IsEmpty())
        objectPart.Format(" - %s.%s %s", cell(row, kObjectOwnerCell).GetString(),
                          cell(row, kObjectNameCell).GetString(), typePart.GetString());
    const CString costPart = bHasCost ? " - Cost=" + cost : CString();
    const CString options = cell(row, kOptionsCell);
    if (options.IsEmpty())
        text.Format("%s %s%s", operation.GetString(), objectPart.GetString(), costPart.GetString());
    else
        text.Format("%s(%s)%s%s", operation.GetString(), options.GetString(), objectPart.GetString(),
                    costPart.GetString());
    return text;
}

// Chooses the picture by exact text. A table access counts only with the option FULL, so "BY INDEX
// ROWID" gets the general picture, while an index step gets its own whatever its options.
int AOracleExplainPlanDlg::PlanNodeImage(const CString& operation, const CString& options)
{
    if (operation == "NESTED LOOPS")
        return kNestedLoopsImage;
    if (operation == "AND-EQUAL")
        return kAndEqualImage;
    if (operation == "TABLE ACCESS" && options == "FULL")
        return kFullScanImage;
    if (operation == "INDEX")
        return kIndexImage;
    return kOtherImage;
}

// ---- Helpers -------------------------------------------------------------------------------------

BOOL AOracleExplainPlanDlg::runs(const CString& statement)
{
    // Tests a statement by running it and drops the row. The plan table probes build on this: a
    // missing table or column makes the SELECT fail, which gives FALSE and shows no message.
    AStatementRunner runner(GetConnection(), statement, 1);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::Row row;
    return runner.ReadFirstRow(row) == AStatementRunner::kDone;
}

// Commits in a worker; without a connection it does nothing. The lambda takes a copy of the
// pointer, so it does not reach into the form.
void AOracleExplainPlanDlg::commit()
{
    AConnection* pConnection = GetConnection();
    if (pConnection)
        AUtil().RunInWorker([pConnection] { pConnection->Commit(); });
}

// Reports a name for which Sql::QualifiedName or Sql::CreateTableStatement returned an empty text.
// Callers stop after it, because no statement can be built from such a name.
void AOracleExplainPlanDlg::refuseName(const CString& owner, const CString& table)
{
    CString text;
    text.Format("\"%s.%s\" does not name a plan table: owner and table must be identifiers.",
                owner.GetString(), table.GetString());
    output(text);
}

// The combo's selection, or m_owner while nothing is selected or the combo has no window yet.
CString AOracleExplainPlanDlg::selectedOwner()
{
    const CString selected = m_ownerCombo.GetSafeHwnd() ? m_ownerCombo.GetSelectedText(TRUE) : CString();
    return selected.IsEmpty() ? m_owner : selected;
}

CString AOracleExplainPlanDlg::editText(AEdit& edit)
{
    CString text;
    if (edit.GetSafeHwnd())
        edit.GetWindowText(text);
    return text;
}

AEditExplainPlanView* AOracleExplainPlanDlg::editor()
{
    CDocument* pDoc = GetDocument();
    // GetNextView moves pos forward, so it needs a variable of its own. The editor is the
    // document's first view; a view of another class gives nullptr, which callers check for.
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    return pos ? dynamic_cast<AEditExplainPlanView*>(pDoc->GetNextView(pos)) : nullptr;
}

// ---- The plan table ------------------------------------------------------------------------------

CString AOracleExplainPlanDlg::FindPlanTableOwner(const CString& owner, const CString& table)
{
    // Looks in three steps: the given owner's own table, then some owner in all_tables who has one
    // of that name, and at last the given owner again, so that CheckPlanTable can offer to create
    // the table there.
    const CString qualified = Sql::QualifiedName(GetConnection(), owner, table);
    if (!qualified.IsEmpty() && runs("SELECT 1 FROM " + qualified))
    {
        // The user's name as Oracle keeps it, so that the owner list finds it.
        CString upper = owner;
        upper.MakeUpper();
        return upper;
    }
    AStatementRunner runner(GetConnection(),
                            "SELECT owner FROM all_tables WHERE table_name = :1 AND ROWNUM < 2", 1);
    // Bound as it stands and compared exactly, so the name has to be in the dictionary's case,
    // which is upper case for unquoted names.
    runner.AddParameter(table);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) == AStatementRunner::kDone && !row.empty())
        return cell(row, 0);
    CString upper = owner;
    // A plain name is stored in upper case; any other text keeps its case.
    if (Sql::IsPlanTableName(upper))
        upper.MakeUpper();
    return upper;
}

// Tells a plan table from another table of the same name by ten columns that have to exist
// together. Cost and sqlstatement are not among them, so an older plan table still counts as one
// and CreatePlanTable may replace it.
BOOL AOracleExplainPlanDlg::HasPlanColumns(const CString& owner, const CString& table)
{
    const CString qualified = Sql::QualifiedName(GetConnection(), owner, table);
    return !qualified.IsEmpty() &&
           runs("SELECT statement_id, timestamp, remarks, operation, options, object_owner, object_name, "
                "object_type, id, parent_id FROM " +
                qualified + " WHERE ROWNUM < 2");
}

BOOL AOracleExplainPlanDlg::CreatePlanTable(const CString& owner, const CString& table)
{
    // Built before anything is dropped: a name that gives no CREATE statement must not cost the
    // user the old table.
    const CString create = Sql::CreateTableStatement(GetConnection(), owner, table);
    if (create.IsEmpty())
    {
        refuseName(owner, table);
        return FALSE;
    }
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // Only a plan table is dropped: an application table of that name stays, and the CREATE fails.
    if (HasPlanColumns(owner, table))
        AStatementRunner(GetConnection(), Sql::DropTableStatement(GetConnection(), owner, table), 0)
            .Execute();
    // The DROP above is not checked by itself; if the old table is still there, this CREATE fails
    // and its error is shown. Both are DDL, so Oracle also commits work pending on the connection.
    AStatementRunner runner(GetConnection(), create, 0);
    const BOOL bCreated = runner.Execute() == AStatementRunner::kDone;
    if (bCreated)
    {
        CString text;
        text.Format(AfxLoadText(kCreated), owner.GetString(), table.GetString());
        output(text);
    }
    else
        output(runner.GetError());
    util.SetCursor(IDC_ARROW);
    return bCreated;
}

// TRUE when the table can be read, or was created after the user agreed. A refused name, a No or a
// failed CREATE gives FALSE, and FillPlanTableList then leaves the list empty.
BOOL AOracleExplainPlanDlg::CheckPlanTable(const CString& owner, const CString& table)
{
    const CString qualified = Sql::QualifiedName(GetConnection(), owner, table);
    if (qualified.IsEmpty())
    {
        refuseName(owner, table);
        return FALSE;
    }
    if (runs("SELECT 1 FROM " + qualified))
        return TRUE;
    CString question;
    question.Format(AfxLoadText(kCorrupt), owner.GetString(), table.GetString());
    if (ask(question) != IDYES)
        return FALSE;
    return CreatePlanTable(owner, table);
}

void AOracleExplainPlanDlg::CheckPlanTableColumns(const CString& owner, const CString& table)
{
    const CString qualified = Sql::QualifiedName(GetConnection(), owner, table);
    if (qualified.IsEmpty())
        return;
    // Asks for both newer columns at once, so a current table costs one query and no question.
    if (runs("SELECT cost, sqlstatement FROM " + qualified + " WHERE ROWNUM < 2"))
    {
        m_bHasCost = m_bHasSqlStatement = TRUE;
        return;
    }
    CString question;
    question.Format(AfxLoadText(kOldTable), owner.GetString(), table.GetString(), owner.GetString(),
                    table.GetString());
    if (ask(question) == IDYES)
    {
        CreatePlanTable(owner, table);
        m_bHasCost = m_bHasSqlStatement = TRUE;
        return;
    }
    // After a No, later fills skip this check and do not ask again. The two probes below then find
    // out which of the columns exists, since a table can have one without the other.
    m_bUpgradeDeclined = TRUE;
    if (runs("SELECT cost FROM " + qualified + " WHERE ROWNUM < 2"))
        m_bHasCost = TRUE;
    if (runs("SELECT sqlstatement FROM " + qualified + " WHERE ROWNUM < 2"))
        m_bHasSqlStatement = TRUE;
}

void AOracleExplainPlanDlg::FillPlanTableList(const CString& owner, const CString& table)
{
    // List, tree and count are emptied before the checks, so that a refused or missing table does
    // not leave the plans of the previous one on show.
    if (m_statementList.GetSafeHwnd())
        m_statementList.DeleteAllItems();
    if (m_planTree.GetSafeHwnd())
        m_planTree.DeleteAllItems();
    m_nRowCount = 0;
    if (!CheckPlanTable(owner, table))
        return;
    // Comes before the query is built, because the query depends on m_bHasSqlStatement.
    if (!m_bUpgradeDeclined)
        CheckPlanTableColumns(owner, table);
    const CString qualified = Sql::QualifiedName(GetConnection(), owner, table);
    const CString query = Sql::StatementListQuery(qualified, m_bHasSqlStatement, AfxLoadText(kNotAvailable));
    if (m_statementList.GetSafeHwnd())
    {
        m_statementList.SetExtendedStyle(m_statementList.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                                         LVS_EX_TRACKSELECT);
        CHeaderCtrl* pHeader = m_statementList.GetHeaderCtrl();
        // The columns are added once; without this test each refill would add four more.
        if (pHeader == nullptr || pHeader->GetItemCount() == 0)
            for (int i = 0; i < 4; ++i)
                m_statementList.InsertColumn(i, AfxLoadText(kFirstListCaption + static_cast<UINT>(i)),
                                             LVCFMT_LEFT, kListWidths[i]);
    }
    AStatementRunner runner(GetConnection(), query, 4);
    runner.SetColumns(4, kListBufferSize);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    const AStatementRunner::End end = runner.Run(
        [this](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                if (m_statementList.GetSafeHwnd())
                {
                    // m_nRowCount is the insert position as well as the count, so rows keep the
                    // query's order. It also counts when there is no list window.
                    const int iItem = m_statementList.InsertItem(m_nRowCount, "");
                    for (int i = 0; i < 4; ++i)
                        m_statementList.SetItemText(iItem, i, cell(row, i));
                }
                ++m_nRowCount;
            }
            return true;
        });
    // Rows that arrived before a failure stay in the list; the error goes to the output.
    if (end == AStatementRunner::kFailed)
        output(runner.GetError());
}

void AOracleExplainPlanDlg::RefreshPlanTableList()
{
    FillPlanTableList(selectedOwner(), m_planTableName);
}

// ---- Explaining and drawing ----------------------------------------------------------------------

void AOracleExplainPlanDlg::ExplainStatement(const CString& statement)
{
    // The text and the count are kept before the checks, so an attempt that is refused below
    // counts as well.
    m_strStatement = statement;
    ++m_nExplainCount;
    AConnection* pConnection = GetConnection();
    if (pConnection == nullptr)
        return;
    AUtil util;
    util.AddToSqlHistory(statement, pConnection->GetImageIndex());
    const CString statementId = editText(m_statementIdEdit);
    const CString owner = selectedOwner();
    const CString table = editText(m_planTableEdit);
    // The id is the key under which the plan is deleted, stored and found again, so nothing runs
    // without one.
    if (statementId.IsEmpty())
    {
        util.SetCursor(IDC_ARROW);
        util.ShowInformationById(kNoStatementId);
        return;
    }
    const CString qualified = Sql::QualifiedName(pConnection, owner, table);
    if (qualified.IsEmpty())
    {
        refuseName(owner, table);
        return;
    }
    util.SetCursor(IDC_WAIT);
    // EXPLAIN PLAN adds rows and replaces none. Explaining "Q1" twice without this DELETE would
    // leave two plans under "Q1", and the tree would mix their steps. A failed DELETE therefore
    // ends the run.
    AStatementRunner remove(pConnection, "DELETE FROM " + qualified + " WHERE statement_id = :1", 0);
    remove.AddParameter(statementId);
    if (remove.Execute() != AStatementRunner::kDone)
    {
        util.SetCursor(IDC_ARROW);
        util.ShowError(remove.GetError());
        return;
    }
    // The statement is only explained, not executed. It becomes part of the EXPLAIN PLAN text,
    // whereas the id in the statements around it is bound as a parameter.
    AStatementRunner explain(pConnection, Sql::ExplainStatement(qualified, statementId, statement), 0);
    if (explain.Execute() != AStatementRunner::kDone)
    {
        util.SetCursor(IDC_ARROW);
        output(explain.GetError());
        return;
    }
    // An older plan table has no column for the statement's text; the plan is stored all the same.
    // The result of this UPDATE is not looked at, so a failure here does not stop the plan from
    // being shown.
    if (m_bHasSqlStatement)
    {
        AStatementRunner store(pConnection,
                               "UPDATE " + qualified + " SET sqlstatement = :1 WHERE statement_id = :2", 0);
        store.AddParameter(statement);
        store.AddParameter(statementId);
        store.Execute();
        commit();
    }
    // Runs after the explain, because it marks the rows which that has just inserted.
    AStatementRunner remark(pConnection, "UPDATE " + qualified + " SET remarks = :1 WHERE statement_id = :2",
                            0);
    remark.AddParameter(editText(m_commentEdit));
    remark.AddParameter(statementId);
    remark.Execute();
    // The refill comes before ShowPlan: it empties the tree and would wipe out a plan drawn
    // earlier.
    FillPlanTableList(owner, table);
    ShowPlan(statementId);
    // The remarks, and without an sqlstatement column the plan rows too, are still uncommitted up
    // to here.
    commit();
    util.SetCursor(IDC_ARROW);
}

void AOracleExplainPlanDlg::ShowPlan(const CString& statementId)
{
    if (!m_planTree.GetSafeHwnd())
        return;
    m_planTree.DeleteAllItems();
    // Owner and table come from the controls, so the plan is read from the table that is named
    // there at this moment.
    const CString qualified = Sql::QualifiedName(GetConnection(), selectedOwner(), editText(m_planTableEdit));
    if (qualified.IsEmpty())
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // Without the cost column the query has 16 cells, 0 to 15; with it the cost is the 17th, at
    // position 16.
    AStatementRunner runner(GetConnection(), Sql::PlanQuery(qualified, m_bHasCost), m_bHasCost ? 17 : 16);
    runner.AddParameter(statementId);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    // A row's parent is the row its PARENT_ID names; one that names no earlier row goes to the root.
    std::map<CString, HTREEITEM> items;
    const BOOL bHasCost = m_bHasCost;
    runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                // Rows with id and parent (0, none), (1, 0), (2, 1) and (3, 1) give 0 at the root,
                // 1 below it, and 2 and 3 below 1. This needs the query to deliver a parent before
                // its children.
                HTREEITEM hParent = TVI_ROOT;
                const CString parentId = cell(row, kParentIdCell);
                if (!parentId.IsEmpty())
                {
                    auto found = items.find(parentId);
                    if (found != items.end())
                        hParent = found->second;
                }
                const int nImage = PlanNodeImage(cell(row, kOperationCell), cell(row, kOptionsCell));
                HTREEITEM hItem =
                    m_planTree.InsertItem(PlanNodeText(row, bHasCost), nImage, nImage, hParent, TVI_LAST);
                const CString id = cell(row, kIdCell);
                // The first row with an id keeps it; children of a repeated id all go to that
                // first item.
                if (hItem && !id.IsEmpty() && items.find(id) == items.end())
                    items.emplace(id, hItem);
            }
            return true;
        });
    // Expanded after the run, because an item can be opened only once its children are in the
    // tree.
    expandAll(m_planTree, m_planTree.GetChildItem(TVI_ROOT));
    util.SetCursor(IDC_ARROW);
}

// ---- Load ----------------------------------------------------------------------------------------

BOOL AOracleExplainPlanDlg::LoadForm()
{
    // The owner list is filled first, so that the owner found below can be selected in it. If
    // reading the users fails or does not reach its end, the form stays unloaded.
    AStatementRunner users(GetConnection(), AOracleUtil::GetUserSelect(TRUE), 1);
    users.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    const AStatementRunner::End end = users.Run(
        [this](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                m_ownerCombo.AddItem(0, cell(row, 0));
            return true;
        });
    if (end != AStatementRunner::kDone)
        return FALSE;
    m_planTableName = kDefaultTable;
    m_owner = FindPlanTableOwner(m_owner, kDefaultTable);
    if (!m_owner.IsEmpty())
        m_ownerCombo.SelectItem(m_owner);
    // The proposed statement id: the plan table's owner, or "ORACLE" when there is none.
    m_statementIdText = m_owner.IsEmpty() ? CString("ORACLE") : m_owner;
    FillPlanTableList(selectedOwner(), kDefaultTable);
    m_planTableName = kDefaultTable;
    if (auto* pOracle = dynamic_cast<AOracleConnection*>(GetConnection()))
        if (CDocument* pDoc = GetDocument())
        {
            CString title;
            title.Format(AfxLoadText(kDocumentTitle), pOracle->GetConnectString().GetString(),
                         pOracle->GetSchema().GetString());
            pDoc->SetTitle(title);
        }
    return TRUE;
}

void AOracleExplainPlanDlg::OnInitialUpdate()
{
    SetHelpId(900);
    AFormView::OnInitialUpdate();
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(AfxLoadText(kTitle));
    if (m_statementList.GetSafeHwnd())
        m_statementList.SetContextTarget(this, IDC_STATEMENT_LIST);
}

void AOracleExplainPlanDlg::OnUpdate(CView*, LPARAM, CObject*)
{
    // The load runs once, and not before the connection and the controls exist. An update that
    // comes too early leaves m_bLoaded alone, so a later one can still load.
    if (m_bLoaded || GetConnection() == nullptr || !m_ownerCombo.GetSafeHwnd())
        return;
    // Set before LoadForm, which can put questions on the screen: an update arriving meanwhile
    // returns at once. A failed load is not repeated either.
    m_bLoaded = TRUE;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    AMainFrameServices* pFrame = TarvikMainFrame();
    if (CImageList* pImages = pFrame ? pFrame->GetNodeImages(FALSE) : nullptr)
        m_planTree.SetImageList(pImages, TVSIL_NORMAL);
    const BOOL bLoaded = LoadForm();
    util.SetCursor(IDC_ARROW);
    if (!bLoaded)
        return;
    m_statementIdEdit.SetWindowText(m_statementIdText);
    m_planTableEdit.SetWindowText(m_planTableName);
    // Set after the edits have their texts; until then OnPlanTableKillFocus would check an empty
    // table name.
    m_bReady = TRUE;
}

void AOracleExplainPlanDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMMENT, m_commentEdit);
    DDX_Control(pDX, IDC_STATEMENT_ID, m_statementIdEdit);
    DDX_Control(pDX, IDC_PLAN_TABLE, m_planTableEdit);
    DDX_Control(pDX, IDC_OWNER, m_ownerCombo);
    DDX_Control(pDX, IDC_PLAN_TREE, m_planTree);
    DDX_Control(pDX, IDC_STATEMENT_LIST, m_statementList);
}

BOOL AOracleExplainPlanDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Any command that reaches the form enables Execute first and then takes its normal way
    // through the base class.
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->SetExecuteEnabled(TRUE);
    return AFormView::OnCommand(wParam, lParam);
}

void AOracleExplainPlanDlg::InitializeController(CString*, CString*) {}

void AOracleExplainPlanDlg::OnControlContextMenu(int nControlId, int x, int y)
{
    if (nControlId != IDC_STATEMENT_LIST)
        return;
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendItem(881, kRefresh, -1);
    menu.AppendItem(1209, kPaste, -1);
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendItem(874, kDeleteEntry, -1);
    menu.AppendItem(1210, kDeleteAll, -1);
    // The form is the menu's owner, so a choice arrives as a command in its message map. The call
    // returns when the menu has closed, and the menu can be destroyed right after it.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, x, y, this);
    menu.DestroyMenu();
}

// ---- Commands and notifications ------------------------------------------------------------------

void AOracleExplainPlanDlg::OnExplain()
{
    // The statement's text lives in the editor, so the command is passed on there; without an
    // editor nothing happens.
    if (AEditExplainPlanView* pEditor = editor())
        pEditor->OnExplain();
}

void AOracleExplainPlanDlg::OnRefresh()
{
    RefreshPlanTableList();
}

void AOracleExplainPlanDlg::OnPaste()
{
    const int iItem = m_statementList.GetSafeHwnd() ? m_statementList.GetSelectedItem() : -1;
    if (iItem < 0)
        return;
    const CString qualified = Sql::QualifiedName(GetConnection(), selectedOwner(), kDefaultTable);
    if (qualified.IsEmpty())
        return;
    AStatementRunner runner(
        GetConnection(), "SELECT sqlstatement FROM " + qualified + " WHERE statement_id = :1 AND ROWNUM < 2",
        1);
    runner.AddParameter(m_statementList.GetItemText(iItem, 0).Left(kShownIdLength));
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::Row row;
    // A failed query or a missing row leaves the editor's text as it is.
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone || row.empty())
        return;
    AEditExplainPlanView* pEditor = editor();
    if (pEditor == nullptr)
        return;
    CString text = row[0];
    // The line ends are reduced to a single line feed before the text goes to the editor.
    text.Replace("\r\n", "\n");
    pEditor->ReplaceAllText(text);
    // The old cursor and selection may lie beyond the end of the new text, so both go to the
    // start.
    pEditor->SetCursorPos(CPoint(0, 0));
    pEditor->SetSelection(CPoint(0, 0), CPoint(0, 0));
}

void AOracleExplainPlanDlg::OnDeleteAll()
{
    if (AUtil().AskQuestionById(kDeleteAllQuestion) != IDYES)
        return;
    const CString qualified = Sql::QualifiedName(GetConnection(), selectedOwner(), m_planTableName);
    if (qualified.IsEmpty())
    {
        refuseName(selectedOwner(), m_planTableName);
        return;
    }
    // There is no WHERE: the plans of every statement in the table go, including those other users
    // stored there.
    AStatementRunner runner(GetConnection(), "DELETE FROM " + qualified, 0);
    if (runner.Execute() != AStatementRunner::kDone)
    {
        AUtil().ShowError(runner.GetError());
        return;
    }
    // Committed before the refresh, so that the deletion is final when the empty list appears.
    commit();
    RefreshPlanTableList();
}

void AOracleExplainPlanDlg::OnOwnerChanged()
{
    // The list then shows PLAN_TABLE of the owner, and so does the name edit.
    m_planTableName = kDefaultTable;
    m_planTableEdit.SetWindowText(m_planTableName);
    FillPlanTableList(selectedOwner(), kDefaultTable);
}

void AOracleExplainPlanDlg::OnPlanTableKillFocus()
{
    if (!m_bReady)
        return; // the edit loses the focus while the window is made
    // Leaving the edit refills the list even when its text has not changed, and CheckPlanTable can
    // then ask its question.
    FillPlanTableList(selectedOwner(), editText(m_planTableEdit));
}

void AOracleExplainPlanDlg::OnStatementListChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pChange = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Moving the selection sends one change for the row that loses it, with a new state of 0, and
    // one for the row that gains it. The first is skipped, so the plan is not drawn twice.
    if (pChange == nullptr || pChange->uNewState == 0)
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    // Emptied before the selection is read, so that no plan stays on show when no row is selected.
    m_planTree.DeleteAllItems();
    const int iItem = m_statementList.GetSelectedItem();
    if (iItem >= 0)
    {
        const CString statementId = m_statementList.GetItemText(iItem, 0).Left(kShownIdLength);
        // Id and comment go back into the edits, so explaining again replaces this entry under the
        // same id.
        m_statementIdEdit.SetWindowText(statementId);
        m_commentEdit.SetWindowText(m_statementList.GetItemText(iItem, 2).Left(kShownIdLength));
        ShowPlan(statementId);
    }
    util.SetCursor(IDC_ARROW);
}

void AOracleExplainPlanDlg::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
