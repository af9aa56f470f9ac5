// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the explain-plan window in the started program against the stand-in OCI, whose
// scripted EXPLAIN PLAN inserts plan rows: a PLAN_TABLE of another user visible through
// all_tables is selected and listed with exactly four columns after two refreshes; an explanation
// from an SQL editor's selection (command 32854) stores the statement and a comment holding
// quotes intact through bound values and draws the plan texts and images with costs; an old plan
// table answered No shows "n/a" and plans without costs and is not asked about again; a missing
// table is created after question 8669; an empty statement id gives 5046; a typed name that is no
// identifier, or a table without the plan-table columns, is never dropped.
#include "AOracle/OracleTreeTest.h"

#include "Dialogs/OracleDialogs/AEditExplainPlanView.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"

#include "ui/CMultiDocTemplate.h"
#include "ui/UiTestHooks.h"

#include <string>
#include <vector>

namespace
{
using Dlg = AOracleExplainPlanDlg;

// Drives the explain-plan window from the menu command to the drawn tree, with SQLite tables in
// the place of Oracle's and scripted answers for statements SQLite cannot run. MakePlanTable and
// ScriptPlan prepare table and answers, and both must run before the window opens, since opening
// it already looks for a plan table and may ask a question. ListRows, Plan and Sent then turn the
// list, the tree and the recorded statements into string vectors that are compared whole. The
// recorded boxes and statements pile up during a test, so a step that counts them clears them
// first.
constexpr const char* kPlanColumns =
    "statement_id, timestamp, remarks, operation, options, object_node, object_owner, object_name, "
    "object_instance, object_type, optimizer, search_columns, id, parent_id, position, other";

class AOracleExplainPlanDlgTest : public OracleTreeTest
{
protected:
    void SetUp() override
    {
        OracleTreeTest::SetUp();
        // A failed ASSERT in the base SetUp leaves that function alone, so without this check the
        // lines below would run on a half-started program.
        if (HasFatalFailure())
            return;
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << FirstBox();
        // An attached in-memory database serves as a schema: SQLite reads SCOTT.EMP as table EMP
        // of database SCOTT, so owner-qualified names work unchanged.
        Sql("ATTACH DATABASE ':memory:' AS SCOTT");
        Sql("ATTACH DATABASE ':memory:' AS OPS");
        Sql("INSERT INTO sys.all_users(username) VALUES('SCOTT'), ('OPS'), ('HR')");
        Sql("CREATE TABLE SCOTT.EMP(empno, ename)");
        Sql("INSERT INTO SCOTT.EMP VALUES(7839, 'KING')");
    }
    void TearDown() override
    {
        // The hook set by Answer captures this fixture, so it is removed before the fixture goes
        // away.
        AfxSetMessageBoxHook({});
        OracleTreeTest::TearDown();
    }
    // A plan table of the owner, with COST and SQLSTATEMENT when bNew.
    void MakePlanTable(const char* pszOwner, bool bNew)
    {
        // Both kinds of table share the sixteen columns of kPlanColumns; a new one adds four, two
        // of which, cost and sqlstatement, the window looks for.
        Sql(CString("CREATE TABLE ") + pszOwner + ".PLAN_TABLE(" + kPlanColumns +
            (bNew ? ", cost, cardinality, bytes, sqlstatement)" : ")"));
        // A table created in SQLite does not appear in all_tables by itself; this row makes it
        // visible to a search through the dictionary.
        Sql(CString("INSERT INTO sys.all_tables(owner, table_name) VALUES('") + pszOwner +
            "', 'PLAN_TABLE')");
    }
    // The script: DELETE and UPDATE run on SQLite, EXPLAIN PLAN of statement id pszId into the
    // owner's table inserts a plan; with more lines after.
    void ScriptPlan(const char* pszOwner, const char* pszIdText, bool bCost, const char* pszMore = "")
    {
        // The id goes into SQL literals and into the EXPLAIN PLAN pattern, so its quotes are
        // doubled: Q'1 becomes Q''1. pszId points into this string, which must therefore stay
        // unchanged until the script is built.
        CString id = pszIdText;
        id.Replace("'", "''");
        const char* pszId = id.GetString();
        CString table = CString(pszOwner) + ".PLAN_TABLE";
        CString cost = bCost ? ", cost" : "";
        // Gives ", 3" for a table with costs and nothing for one without, so the number of values
        // matches the column list in both cases.
        auto c = [bCost](const char* pszValue) { return bCost ? CString(", ") + pszValue : CString(); };
        CString insert;
        // Four rows: 0 is the statement, 1 hangs below 0, 2 below 1, and 3 names the parent 99,
        // which does not exist. The last one tests that a step without a parent is still drawn;
        // its NULL cost tests the display of a missing cost.
        insert.Format(
            "sql INSERT INTO %s(statement_id, timestamp, operation, options, object_owner, object_name, "
            "object_type, id, parent_id%s) VALUES"
            "('%s', '2026-12-28 10:00:00', 'SELECT STATEMENT', NULL, NULL, NULL, NULL, 0, NULL%s),"
            "('%s', '2026-12-28 10:00:00', 'TABLE ACCESS', 'BY INDEX ROWID', 'SCOTT', 'EMP', NULL, 1, "
            "0%s),"
            "('%s', '2026-12-28 10:00:00', 'INDEX', 'UNIQUE SCAN', 'SCOTT', 'PK_EMP', 'UNIQUE', 2, 1%s),"
            "('%s', '2026-12-28 10:00:00', 'NESTED LOOPS', NULL, NULL, NULL, NULL, 3, 99%s)\n",
            table.GetString(), cost.GetString(), pszId, c("3").GetString(), pszId, c("2").GetString(), pszId,
            c("1").GetString(), pszId, c("NULL").GetString());
        // The EXPLAIN PLAN pattern holds the id and the table literally and leaves just the
        // explained statement open, so an explanation under another id or into another table does
        // not get this plan.
        Script((CString("statement DELETE FROM *\nrun\nstatement UPDATE *\nrun\n") +
                "statement EXPLAIN PLAN SET STATEMENT_ID = '" + pszId + "' INTO " + table + " FOR *\n" +
                insert + pszMore)
                   .GetString());
    }
    // The window command 32854 opens on the root.
    Dlg* Open()
    {
        // The tree's selection is set first because the command is meant to work on the connection
        // root. The frame is kept in pFrame for later use; the result is null when the active
        // window is no explain-plan frame.
        Tree()->SelectItem(pRoot->GetTreeItem());
        Main()->SendMessage(WM_COMMAND, 32854);
        AfxPumpTestEvents(1);
        pFrame = dynamic_cast<AOracleExplainPlanChildFrame*>(Main()->MDIGetActive());
        return pFrame ? dynamic_cast<Dlg*>(pFrame->GetSplitter().GetPane(1, 0)) : nullptr;
    }
    AEditExplainPlanView* Editor() const
    {
        return pFrame ? dynamic_cast<AEditExplainPlanView*>(pFrame->GetSplitter().GetPane(0, 0)) : nullptr;
    }
    void Answer(int nAnswer)
    {
        // Each call replaces the former hook, so the newest answer applies to all later boxes,
        // while the texts collected in boxes stay until a test clears them.
        AfxSetMessageBoxHook(
            [this, nAnswer](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                boxes.emplace_back(lpszText);
                return nAnswer;
            });
    }
    static std::vector<std::string> ListRows(Dlg* pForm)
    {
        // One string per row with the four columns joined by bars, so an empty comment shows as
        // two bars in a row.
        std::vector<std::string> rows;
        AListCtrl& list = pForm->GetStatementList();
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.push_back(std::string(list.GetItemText(i, 0)) + "|" + list.GetItemText(i, 1).GetString() +
                           "|" + list.GetItemText(i, 2).GetString() + "|" +
                           list.GetItemText(i, 3).GetString());
        return rows;
    }
    // The tree as indented lines "text [image]".
    static void TreeLines(CTreeCtrl& tree, HTREEITEM hItem, int nDepth, std::vector<std::string>& lines)
    {
        // Siblings are walked in the loop and children by recursion, so a parent comes directly
        // before its subtree. Two spaces per level make the nesting comparable as text: an item at
        // depth 2 starts with four spaces. A null item adds nothing.
        for (; hItem; hItem = tree.GetNextSiblingItem(hItem))
        {
            int nImage = -1, nSelected = -1;
            tree.GetItemImage(hItem, nImage, nSelected);
            lines.push_back(std::string(static_cast<size_t>(nDepth) * 2, ' ') +
                            tree.GetItemText(hItem).GetString() + " [" + std::to_string(nImage) + "]");
            TreeLines(tree, tree.GetChildItem(hItem), nDepth + 1, lines);
        }
    }
    static std::vector<std::string> Plan(Dlg* pForm)
    {
        std::vector<std::string> lines;
        TreeLines(pForm->GetPlanTree(), pForm->GetPlanTree().GetChildItem(TVI_ROOT), 0, lines);
        return lines;
    }
    std::vector<std::string> Sent(const char* pszPart) const
    {
        std::vector<std::string> sent;
        // Picks by plain substring and keeps the order of sending; the search starts at the last
        // ClearRecord.
        for (const CString& text : standIn.Statements())
            if (text.Find(pszPart) >= 0)
                sent.emplace_back(text.GetString());
        return sent;
    }

    ATreeOracleRoot* pRoot = nullptr;
    AOracleExplainPlanChildFrame* pFrame = nullptr;
};
} // namespace

// The plan table's statements are AOracleExplainPlanSql's (tests/Source/Dialogs/OracleDialogs).
TEST(AOracleExplainPlanTextTest, PlanTextsAndImagesAreBuiltFromTheRow)
{
    // STATEMENT_ID, timestamp, REMARKS, OPERATION, OPTIONS, OBJECT_NODE, OBJECT_OWNER, OBJECT_NAME,
    // OBJECT_INSTANCE, OBJECT_TYPE, OPTIMIZER, SEARCH_COLUMNS, ID, PARENT_ID, POSITION, OTHER, COST
    auto row = [](const char* op, const char* options, const char* owner, const char* name, const char* type,
                  const char* cost)
    {
        // ID is 1 and PARENT_ID is 0 in every row built here, so the heading form expected for
        // SELECT STATEMENT below cannot depend on the row's id.
        return AStatementRunner::Row{
            "Q1", "28.12.2026 10:00:00", "", op, options, "", owner, name, "", type, "", "", "1", "0", "", "",
            cost};
    };
    // Empty options leave a blank where the bracketed options would stand, hence the two spaces
    // after INDEX.
    EXPECT_EQ(Dlg::PlanNodeText(row("INDEX", "", "SCOTT", "PK_EMP", "UNIQUE", "1"), TRUE),
              "INDEX  - SCOTT.PK_EMP (UNIQUE) - Cost=1");
    EXPECT_EQ(Dlg::PlanNodeText(row("INDEX", "", "SCOTT", "PK_EMP", "UNIQUE", "1"), FALSE),
              "INDEX  - SCOTT.PK_EMP (UNIQUE)");
    // An empty object type likewise leaves a blank after the name, and an empty cost reads as 0
    // when the table has costs.
    EXPECT_EQ(Dlg::PlanNodeText(row("TABLE ACCESS", "FULL", "SCOTT", "EMP", "", ""), TRUE),
              "TABLE ACCESS(FULL) - SCOTT.EMP  - Cost=0");
    EXPECT_EQ(Dlg::PlanNodeText(row("SELECT STATEMENT", "", "", "", "", "7"), TRUE),
              "Q1 - SELECT STATEMENT - Cost=7 - 28.12.2026 10:00:00");
    EXPECT_EQ(Dlg::PlanNodeText(row("SELECT STATEMENT", "", "", "", "", "7"), FALSE),
              "Q1 - SELECT STATEMENT - 28.12.2026 10:00:00");
    EXPECT_EQ(Dlg::PlanNodeText(row("SORT", "ORDER BY", "", "", "", ""), FALSE), "SORT(ORDER BY)");
    // The options matter as well as the operation: a full table access has its own image, access
    // by row id does not. Operations without an image of their own, such as HASH JOIN, get 74.
    const struct
    {
        const char* op;
        const char* options;
        int image;
    } images[] = {{"NESTED LOOPS", "", 75},     {"AND-EQUAL", "", 76},
                  {"TABLE ACCESS", "FULL", 77}, {"TABLE ACCESS", "BY ROWID", 74},
                  {"INDEX", "RANGE SCAN", 78},  {"SELECT STATEMENT", "", 74},
                  {"HASH JOIN", "", 74}};
    for (const auto& c : images)
        EXPECT_EQ(Dlg::PlanNodeImage(c.op, c.options), c.image) << c.op << " " << c.options;
}

TEST_F(AOracleExplainPlanDlgTest, AnEditorsSelectionIsExplainedIntoAnotherUsersPlanTableAndDrawn)
{
    // Only OPS gets a plan table, so the window has to find it through the dictionary and not in
    // the schema of the connected user.
    MakePlanTable("OPS", true);
    Sql("INSERT INTO OPS.PLAN_TABLE(statement_id, timestamp, remarks, operation, id, sqlstatement) VALUES"
        "('OLD', '2026-12-27 09:00:00', 'before', 'SELECT STATEMENT', 0, 'SELECT 1 FROM dual')");
    // The id has to be the one the form proposes at the start, here the owner's name, or the
    // scripted EXPLAIN PLAN would not match.
    ScriptPlan("OPS", "OPS", true);

    // An SQL editor on the root with a statement selected.
    Tree()->SelectItem(pRoot->GetTreeItem());
    CDocument* pDoc = m_pApp->GetSqlEditorTemplate()->OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    POSITION pos = pDoc->GetFirstViewPosition();
    auto* pSql = dynamic_cast<CSampleView*>(pDoc->GetNextView(pos));
    ASSERT_NE(pSql, nullptr);
    const CString statement = "SELECT * FROM emp WHERE ename = 'KING'";
    pSql->ReplaceAllText(statement + "\nSELECT 2 FROM dual");
    pSql->SetSelection(CPoint(0, 0), CPoint(statement.GetLength(), 0));
    // Sent directly and not through Open, which would select the tree root again; here the text
    // has to come from the editor.
    Main()->SendMessage(WM_COMMAND, 32854);
    AfxPumpTestEvents(1);
    pFrame = dynamic_cast<AOracleExplainPlanChildFrame*>(Main()->MDIGetActive());
    ASSERT_NE(pFrame, nullptr) << FirstBox();
    auto* pForm = dynamic_cast<Dlg*>(pFrame->GetSplitter().GetPane(1, 0));
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    EXPECT_EQ(pForm->GetConnection(), pRoot->GetConnection());
    EXPECT_EQ(pForm->GetOwnerCombo().GetSelectedText(TRUE), "OPS");
    EXPECT_EQ(pForm->GetStatement(), statement) << "the selection only";
    // Opening the window with a selection explains it at once, and exactly once.
    EXPECT_EQ(pForm->GetExplainCount(), 1);

    // Stored with the statement id the form started with, the plan drawn.
    EXPECT_EQ(standIn.Query("SELECT DISTINCT sqlstatement FROM OPS.PLAN_TABLE WHERE statement_id = 'OPS'"),
              (std::vector<CString>{statement}));
    // Rows 0, 1 and 2 nest by their parent ids, while row 3 with the unknown parent 99 stands at
    // the top level.
    EXPECT_EQ(Plan(pForm), (std::vector<std::string>{
                               "OPS - SELECT STATEMENT - Cost=3 - 28.12.2026 10:00:00 [74]",
                               "  TABLE ACCESS(BY INDEX ROWID) - SCOTT.EMP  - Cost=2 [74]",
                               "    INDEX(UNIQUE SCAN) - SCOTT.PK_EMP (UNIQUE) - Cost=1 [78]",
                               "NESTED LOOPS  - Cost=0 [75]",
                           }));
    // The four plan rows of OPS make one line, since the list has one entry per statement id.
    EXPECT_EQ(ListRows(pForm), (std::vector<std::string>{
                                   "OPS|" + std::string(statement) + "||28.12.2026 10:00:00",
                                   "OLD|SELECT 1 FROM dual|before|27.12.2026 09:00:00",
                               }));

    // A comment and a statement with quotes, again under another id: bound, stored intact.
    ScriptPlan("OPS", "Q'1", true);
    pForm->GetStatementIdEdit().SetWindowText("Q'1");
    pForm->GetCommentEdit().SetWindowText("it's the 'KING' query");
    standIn.ClearRecord();
    pForm->ExplainStatement(statement);
    EXPECT_EQ(standIn.Query("SELECT DISTINCT remarks || '|' || sqlstatement FROM OPS.PLAN_TABLE WHERE "
                            "statement_id = 'Q''1'"),
              (std::vector<CString>{"it's the 'KING' query|" + statement}));
    // The id is a literal in EXPLAIN PLAN, so its quote must arrive doubled; UPDATE and DELETE
    // below carry it as a bound value and show placeholders.
    EXPECT_EQ(Sent("EXPLAIN PLAN"),
              (std::vector<std::string>{"EXPLAIN PLAN SET STATEMENT_ID = 'Q''1' INTO OPS.PLAN_TABLE FOR " +
                                        std::string(statement)}));
    EXPECT_EQ(Sent("UPDATE"),
              (std::vector<std::string>{"UPDATE OPS.PLAN_TABLE SET sqlstatement = :1 WHERE statement_id = :2",
                                        "UPDATE OPS.PLAN_TABLE SET remarks = :1 WHERE statement_id = :2"}));
    EXPECT_EQ(Sent("DELETE"),
              (std::vector<std::string>{"DELETE FROM OPS.PLAN_TABLE WHERE statement_id = :1"}));

    // Choosing a stored statement shows its id, comment and plan; two refreshes keep four columns.
    AListCtrl& list = pForm->GetStatementList();
    // A refresh that added its columns again without removing the old ones would leave more than
    // four here.
    for (int i = 0; i < 2; ++i)
        pForm->SendMessage(WM_COMMAND, Dlg::kRefresh);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 4);
    ASSERT_EQ(list.GetItemCount(), 3);
    int iOld = -1;
    for (int i = 0; i < list.GetItemCount(); ++i)
        iOld = list.GetItemText(i, 0) == "OLD" ? i : iOld;
    // Stops the test before an index of -1 could reach SetItemState.
    ASSERT_GE(iOld, 0);
    // No events are pumped before the checks below, so the form has to react to the selection
    // change at once.
    list.SetItemState(iOld, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    CString shown;
    pForm->GetCommentEdit().GetWindowText(shown);
    EXPECT_EQ(shown, "before");
    EXPECT_EQ(Plan(pForm),
              (std::vector<std::string>{"OLD - SELECT STATEMENT - Cost=0 - 27.12.2026 09:00:00 [74]"}));
}

TEST_F(AOracleExplainPlanDlgTest, AnOldPlanTableAnsweredNoShowsNaAndNoCostsAndIsNotAskedAgain)
{
    MakePlanTable("SCOTT", false);
    // Without the cost column, as the INSERT would otherwise name a column this table lacks.
    ScriptPlan("SCOTT", "SCOTT", false);
    // Must come before Open, because the upgrade question appears while the window opens.
    Answer(IDNO);
    Dlg* pForm = Open();
    ASSERT_NE(pForm, nullptr) << FirstBox();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("the current PLAN_TABLE SCOTT.PLAN_TABLE has no COST or SQLSTATEMENT entry"),
              std::string::npos)
        << boxes[0];
    EXPECT_TRUE(pForm->IsUpgradeDeclined());
    EXPECT_FALSE(pForm->HasCost());
    EXPECT_FALSE(pForm->HasSqlStatement());
    EXPECT_TRUE(Sent("DROP").empty());

    CString id;
    pForm->GetStatementIdEdit().GetWindowText(id);
    EXPECT_EQ(id, "SCOTT");
    // The hook would still answer No; the unchanged count of one box shows that the refusal is
    // remembered by the form.
    pForm->ExplainStatement("SELECT * FROM emp");
    EXPECT_EQ(boxes.size(), 1u) << "not asked again";
    EXPECT_EQ(ListRows(pForm), (std::vector<std::string>{"SCOTT|n/a||28.12.2026 10:00:00"}));
    EXPECT_EQ(Plan(pForm), (std::vector<std::string>{"SCOTT - SELECT STATEMENT - 28.12.2026 10:00:00 [74]",
                                                     "  TABLE ACCESS(BY INDEX ROWID) - SCOTT.EMP  [74]",
                                                     "    INDEX(UNIQUE SCAN) - SCOTT.PK_EMP (UNIQUE) [78]",
                                                     "NESTED LOOPS  [75]"}));
    // With no sqlstatement column the UPDATE that stores the text must be left out, which is also
    // why the list shows n/a.
    EXPECT_TRUE(Sent("SET sqlstatement").empty());

    // An empty statement id: 5046, nothing runs.
    pForm->GetStatementIdEdit().SetWindowText("");
    standIn.ClearRecord();
    boxes.clear();
    Answer(IDOK);
    pForm->ExplainStatement("SELECT * FROM emp");
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "Could not save explain plan. Please insert a statement identification."}));
    // The id is checked before anything is sent, so not even the DELETE of older rows runs.
    EXPECT_TRUE(standIn.Statements().empty());
}

TEST_F(AOracleExplainPlanDlgTest, AMissingTableIsCreatedAndNoOtherTableIsEverDropped)
{
    // Oracle's CREATE TABLE is matched by its beginning and replaced by one with untyped columns
    // that SQLite accepts. Creating SCOTT.EMP fails with 955, as Oracle does for a name already in
    // use.
    Script(
        "statement CREATE TABLE SCOTT.PLAN_TABLE ( statement_id*\n"
        "sql CREATE TABLE SCOTT.PLAN_TABLE(statement_id, timestamp, remarks, operation, options, "
        "object_node, "
        "object_owner, object_name, object_instance, object_type, optimizer, search_columns, id, parent_id, "
        "position, other, cost, cardinality, bytes, other_tag, partition_start, partition_stop, "
        "partition_id, "
        "distribution, sqlstatement)\n"
        "statement CREATE TABLE SCOTT.EMP*\nerror 955 ORA-00955: name is already used by an existing "
        "object\n");
    Answer(IDYES);
    Dlg* pForm = Open();
    ASSERT_NE(pForm, nullptr) << FirstBox();
    // Further boxes are allowed here; only the first one is compared.
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "Plantable SCOTT.PLAN_TABLE is corrupt or table does not exist. Would you like to create a "
              "new plantable ?");
    EXPECT_NE(Output().Find("Table SCOTT.PLAN_TABLE for explainplan has been created."), -1) << Output();
    EXPECT_TRUE(Sent("DROP").empty()) << "nothing of that name to drop";
    EXPECT_TRUE(pForm->HasCost());
    EXPECT_EQ(pForm->GetStatementList().GetHeaderCtrl()->GetItemCount(), 4);

    // A typed name that is no identifier: refused, nothing runs on it.
    standIn.ClearRecord();
    boxes.clear();
    pForm->GetPlanTableEdit().SetWindowText("EMP; DROP TABLE EMP");
    // Setting the text does not move the focus, so the notification of leaving the field is sent
    // by hand: control id in the low word, EN_KILLFOCUS in the high word, the control's handle as
    // the other parameter.
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_PLAN_TABLE, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(pForm->GetPlanTableEdit().GetSafeHwnd()));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    // The part EMP occurs in both halves of the typed text, so this catches a statement on either
    // of them.
    EXPECT_TRUE(Sent("EMP").empty());
    EXPECT_NE(Output().Find("does not name a plan table"), -1) << Output();

    // An application table without the plan columns: the upgrade is offered (it names the table),
    // but the table is never dropped; its CREATE fails and its rows stay.
    pForm = nullptr;
    Dlg* pNext = Open();
    ASSERT_NE(pNext, nullptr);
    // Opening the second window sends statements of its own; they are cleared so that the checks
    // below see just the change of table.
    standIn.ClearRecord();
    boxes.clear();
    pNext->GetPlanTableEdit().SetWindowText("EMP");
    pNext->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_PLAN_TABLE, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(pNext->GetPlanTableEdit().GetSafeHwnd()));
    // The hook still answers Yes, so the user has agreed to a new table, and even then no DROP may
    // be sent.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("SCOTT.EMP"), std::string::npos) << boxes[0];
    EXPECT_TRUE(Sent("DROP").empty());
    // The row inserted in SetUp is still there after the failed CREATE.
    EXPECT_EQ(standIn.Query("SELECT ename FROM SCOTT.EMP"), (std::vector<CString>{"KING"}));
    EXPECT_NE(Output().Find("ORA-00955"), -1) << Output();
}
