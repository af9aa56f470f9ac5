// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle cluster window against the stand-in OCI: its three pages and toolbars, the
// create-mode defaults, the switches that exclude each other and the parallel rule; the CREATE and
// ALTER examples and the size, hash keys and parallel pieces; an existing cluster loaded with its
// degree, hash expression (read-only) and key columns (a read-only grid whose add and drop are
// disabled); choosing an existing cluster loads it; the key grid's ten rows, its column list, adds,
// drops and renumbering, its menu and help; a failing CREATE's result line.
#include "OracleFormTest.h"

#include "Frames/AChildFrm.h"
#include "GridCtrl/AGridCell.h"
#include "GridCtrl/AGridItem.h"
#include "GridCtrl/CGridCtrl.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"
#include "Dialogs/OracleDialogs/AOracleClusterSql.h"
#include "Source/WorkBarTestSupport.h"

#include "ui/CDocument.h"
#include "ui/MenuTestHooks.h"

namespace
{
using Dlg = AOracleClusterDlg;
using Grid = AOracleClusterGridView;
using Sql = AOracleClusterSql;

class AOracleClusterDlgTest : public OracleFormTest
{
protected:
    // Passing bAlter TRUE loads the cluster called name, so its dictionary rows have to be
    // inserted before this call; FALSE opens the form in create mode. Open also leaves the new
    // frame in pFrame, which Columns() relies on.
    Dlg* OpenCluster(BOOL bAlter, const CString& name = CString())
    {
        return Open<Dlg>(&CTarvikApp::OpenOracleClusterTemplate, bAlter, name);
    }
    // The "Columns" page, its tab chosen once (and the form's page chosen again).
    Grid* Columns()
    {
        // pFrame is the frame of the form opened last, so OpenCluster has to come first. A frame
        // without tabs or a tab that cannot be chosen gives a null grid, which is why callers
        // assert the result before using it.
        auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
        if (!pTabs || !pTabs->SelectTab(1))
            return nullptr;
        // Going back to the form's page does not lose the grid: GetTabView(1) still finds the view
        // once tab 1 has been shown. Before that first showing the form writes an empty key list,
        // as the CREATE example checks.
        pTabs->SelectTab(0);
        return dynamic_cast<Grid*>(pTabs->GetTabView(1));
    }
    static std::vector<std::string> ColumnTexts(Grid* pGrid, int nColumn)
    {
        std::vector<std::string> texts;
        // Row 0 holds the column headers, so reading starts at 1 and the result has one entry
        // fewer than GetRowCount(): a new grid of 11 rows gives ten texts.
        for (int nRow = 1; nRow < pGrid->GetRowCount(); ++nRow)
            texts.emplace_back(pGrid->GetCellText(nRow, nColumn).GetString());
        return texts;
    }
    static void SetRow(Grid* pGrid, int nRow, const char* pszName, const char* pszType,
                       const char* pszLength = "", const char* pszScale = "")
    {
        // The texts go straight into the grid control, without opening a cell editor. All four
        // cells are overwritten, so leaving out pszLength or pszScale blanks what the row held
        // there. nRow counts from 1 and has to be an existing row.
        CGridCtrl* pCtrl = pGrid->GetGridCtrl();
        pCtrl->SetItemText(nRow, Grid::kNameColumn, pszName);
        pCtrl->SetItemText(nRow, Grid::kTypeColumn, pszType);
        pCtrl->SetItemText(nRow, Grid::kLengthColumn, pszLength);
        pCtrl->SetItemText(nRow, Grid::kScaleColumn, pszScale);
    }
    static void SelectRows(Grid* pGrid, const std::vector<int>& rows)
    {
        CGridCtrl* pCtrl = pGrid->GetGridCtrl();
        // The range of -1 values drops the earlier selection; without it a second call would add
        // to the rows chosen before. The loop then sets the selected bit in each cell of a row and
        // keeps the cell's other state bits by OR-ing.
        pCtrl->SetSelectedRange(-1, -1, -1, -1);
        for (int nRow : rows)
            for (int nColumn = 0; nColumn < pCtrl->GetColumnCount(); ++nColumn)
                pCtrl->SetItemState(nRow, nColumn, pCtrl->GetItemState(nRow, nColumn) | GVIS_SELECTED);
    }
    // nId has to be a control of pForm, since the window returned by GetDlgItem is used at once.
    static BOOL Enabled(CWnd* pForm, int nId) { return pForm->GetDlgItem(nId)->IsWindowEnabled(); }
    static BOOL CommandEnabled(CWnd* pTarget, UINT nId)
    {
        // The state is asked for the way a toolbar or menu does it, through the target's update
        // handler. TRUE as the second argument disables a command that has no handler, so a TRUE
        // result means that the target really takes the command.
        CStateCmdUI state(nId);
        state.DoUpdate(pTarget, TRUE);
        return state.m_bEnabled;
    }
    // SCOTT.C_HASH: a hash cluster of degree DEFAULT with its expression and two key columns.
    void AddHashCluster()
    {
        // The cache flag and the degree are padded with leading blanks on purpose: the form has to
        // strip them before it can check Cache and show "DEFAULT" in the degree box.
        Sql("INSERT INTO sys.all_clusters(owner, cluster_name, tablespace_name, pct_free, pct_used, key_size,"
            " ini_trans, max_trans, hashkeys, cache, single_table, degree, cluster_type) VALUES ('SCOTT', "
            "'C_HASH',"
            " 'USERS', 10, 40, 1024, 2, 255, 1000, '    Y', 'N', '   DEFAULT', 'HASH')");
        // The hash expression sits in a dictionary view of its own and is read by a separate
        // query, so a test can make that query fail while the cluster's other options still load.
        Sql("INSERT INTO sys.all_cluster_hash_expressions(owner, cluster_name, hash_expression) VALUES"
            " ('SCOTT', 'C_HASH', 'MOD(ID, 101)')");
        // The key columns are stored like table columns under the cluster's name. The NULL scale
        // of CODE must turn into an empty cell, while the 0 of ID is shown as "0".
        Sql("INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length,"
            " data_precision, data_scale, nullable, column_id) VALUES ('SCOTT', 'C_HASH', 'ID', 'NUMBER', "
            "22, 10, 0,"
            " 'N', 1), ('SCOTT', 'C_HASH', 'CODE', 'VARCHAR2', 5, NULL, NULL, 'Y', 2)");
        // A fatal assertion in a helper leaves just the helper, not the calling test; the test is
        // still marked as failed and the message shows the dictionary's error text.
        ASSERT_EQ(dictionary.Errors(), "");
    }
};
} // namespace

TEST_F(AOracleClusterDlgTest, ANewWindowHasThreePagesItsToolbarsAndTheCreateDefaults)
{
    Dlg* pForm = OpenCluster(FALSE);
    ASSERT_NE(pForm, nullptr);
    auto* pClusterFrame = dynamic_cast<AOracleClusterChildFrame*>(pFrame);
    ASSERT_NE(pClusterFrame, nullptr);
    CTabCtrl& strip = pClusterFrame->GetTabStrip();
    ASSERT_EQ(strip.GetItemCount(), 3);
    const char* labels[] = {"Clusterdata", "Columns", "Show DDL"};
    for (int nTab = 0; nTab < 3; ++nTab)
    {
        char szText[80] = "";
        TCITEM item = {};
        // With TCIF_TEXT set, GetItem copies the label into the buffer given here, cut to
        // cchTextMax. Buffer and item are made anew for each tab, so a label cannot be left over
        // from the tab before.
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof szText;
        ASSERT_TRUE(strip.GetItem(nTab, &item));
        EXPECT_STREQ(szText, labels[nTab]);
    }
    for (int nBar : {AChildFrm::kMainBar, AChildFrm::kContextHelpBar, AChildFrm::kPlusMinusBar})
        EXPECT_TRUE(pClusterFrame->IsToolBarCreated(nBar)) << "toolbar " << nBar;
    // The title puts schema, dot and cluster name in the brackets; with no name yet the dot ends
    // it. Once C_HASH is chosen the same place reads [SCOTT.C_HASH].
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Cluster : [SCOTT.] / Oracle Database ORCL - SCOTT");
    EXPECT_EQ(pForm->GetHelpId(), 1000);

    auto* pSchema = dynamic_cast<OracleIconListBox*>(pForm->GetDlgItem(Dlg::IDC_SCHEMA));
    ASSERT_NE(pSchema, nullptr);
    EXPECT_EQ(CString(pSchema->GetSelectedText(TRUE)), "SCOTT");
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_SCHEMA));
    auto* pTablespace = dynamic_cast<OracleIconListBox*>(pForm->GetDlgItem(Dlg::IDC_TABLESPACE));
    ASSERT_NE(pTablespace, nullptr);
    EXPECT_EQ(CString(pTablespace->GetSelectedText(TRUE)), "<none>");
    // The four filled boxes are what a CREATE writes when nothing is typed: PCTFREE 10, PCTUSED
    // 40, INITRANS 2 and MAXTRANS 255. Key size and hash keys start empty, which keeps SIZE and
    // HASHKEYS out of the text.
    const std::pair<int, const char*> texts[] = {{Dlg::IDC_CLUSTER, ""},     {Dlg::IDC_PCT_FREE, "10"},
                                                 {Dlg::IDC_PCT_USED, "40"},  {Dlg::IDC_INITRANS, "2"},
                                                 {Dlg::IDC_MAXTRANS, "255"}, {Dlg::IDC_KEY_SIZE, ""},
                                                 {Dlg::IDC_HASHKEYS, ""}};
    for (const auto& [nId, pszText] : texts)
        EXPECT_EQ(WindowText(pForm->GetDlgItem(nId)), pszText) << "control " << nId;
    for (int nId : {Dlg::IDC_INDEX, Dlg::IDC_SINGLE_TABLE, Dlg::IDC_CACHE})
        EXPECT_FALSE(IsChecked(pForm->GetDlgItem(nId))) << "switch " << nId;
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_NO_PARALLEL)));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_DEGREE));
    // These are the controls that an existing cluster locks, so their being open marks create
    // mode. The schema list is not among them, as it was found disabled above.
    for (int nId : {Dlg::IDC_CLUSTER, Dlg::IDC_INDEX, Dlg::IDC_TABLESPACE, Dlg::IDC_HASHKEYS,
                    Dlg::IDC_SINGLE_TABLE, Dlg::IDC_HASH_IS})
        EXPECT_TRUE(Enabled(pForm, nId)) << "control " << nId;
}

TEST_F(AOracleClusterDlgTest, TheSwitchesExcludeEachOtherAndNoParallelRulesTheDegree)
{
    Dlg* pForm = OpenCluster(FALSE);
    ASSERT_NE(pForm, nullptr);
    // Each click builds on the state left by the one before, so the steps cannot be reordered.
    // Click toggles the switch, and the form's handler then adjusts the other one.
    Click(pForm, Dlg::IDC_INDEX);
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_INDEX)));
    Click(pForm, Dlg::IDC_SINGLE_TABLE);
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_SINGLE_TABLE)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_INDEX))) << "Single Table unchecks Index";
    // Single Table has just unchecked Index, so this click checks Index again rather than clearing
    // it.
    Click(pForm, Dlg::IDC_INDEX);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_SINGLE_TABLE))) << "Index unchecks Single Table";
    // Index is on here and gets switched off. The two do not behave like a radio pair: both may be
    // off at once, which leaves INDEX and SINGLE TABLE out of the statement.
    Click(pForm, Dlg::IDC_INDEX);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_INDEX)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_SINGLE_TABLE))) << "unchecking changes nothing else";
    // No Parallel is checked in a new window, so the first click clears it and opens the degree
    // box.
    Click(pForm, Dlg::IDC_NO_PARALLEL);
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_DEGREE));
    // The keyword keeps its trailing blank although the degree is empty, and the blanks around
    // NOCACHE follow, hence three in a row. The two leading blanks matter to the search as well:
    // they keep it from matching inside NOPARALLEL.
    EXPECT_NE(pForm->GetCreateSQL(FALSE).Find("  PARALLEL   NOCACHE"), -1)
        << "no degree: nothing after PARALLEL";
    Click(pForm, Dlg::IDC_NO_PARALLEL);
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_DEGREE));
}

TEST_F(AOracleClusterDlgTest, TheCreateExampleComesFromTheFormAndItsKeyGrid)
{
    // The user is added before the window opens so that the schema list has APP when Choose looks
    // for it.
    dictionary.AddUser("APP");
    Dlg* pForm = OpenCluster(FALSE);
    ASSERT_NE(pForm, nullptr);
    Choose(pForm, Dlg::IDC_SCHEMA, "APP");
    pForm->GetDlgItem(Dlg::IDC_CLUSTER)->SetWindowText("EMP_DEPT");
    Click(pForm, Dlg::IDC_INDEX);
    EXPECT_EQ(pForm->GetCreateSQL(FALSE),
              "CREATE CLUSTER APP.EMP_DEPT   ()  INDEX  PCTFREE 10  PCTUSED 40  INITRANS 2 "
              " MAXTRANS 255   NOPARALLEL  NOCACHE  ")
        << "before the Columns page was shown the key list is empty";
    Grid* pGrid = Columns();
    ASSERT_NE(pGrid, nullptr);
    // The blanks around the name are there to be trimmed: the statement has to read "(DEPTNO
    // NUMBER(2))".
    SetRow(pGrid, 1, " DEPTNO ", "NUMBER", "2");
    EXPECT_EQ(pForm->GetCreateSQL(FALSE),
              "CREATE CLUSTER APP.EMP_DEPT   (DEPTNO NUMBER(2))  INDEX  PCTFREE 10  PCTUSED 40 "
              " INITRANS 2  MAXTRANS 255   NOPARALLEL  NOCACHE  ");
    // A cluster takes one statement; the next call, with index 1, answers with the end marker that
    // stops whoever collects the statements.
    EXPECT_EQ(pForm->GetNextCreateSQL(1, FALSE), NOMORESTATEMENTS);
    // The formatted text has the same pieces with sep where the one-line text has a separating
    // blank. Each option also brings its own leading blank. The three blanks between MAXTRANS 255
    // and NOPARALLEL are thus two separators and that one blank, which is why sep stands there
    // twice.
    const CString sep = AUtil().GetLineEnd() + "\t\t";
    EXPECT_EQ(pForm->GetCreateSQL(TRUE), "CREATE CLUSTER APP.EMP_DEPT  " + sep + "(DEPTNO NUMBER(2))" + sep +
                                             " INDEX" + sep + " PCTFREE 10" + sep + " PCTUSED 40" + sep +
                                             " INITRANS 2" + sep + " MAXTRANS 255" + sep + sep +
                                             " NOPARALLEL" + sep + " NOCACHE" + sep + " ");
    // ShowDDL gets the index of the "Show DDL" tab, the third of the strip. The statement itself
    // has two blanks after the cluster name, the shown line has one.
    const std::vector<std::string> lines = ShowDDL(2);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "CREATE CLUSTER APP.EMP_DEPT ") << "pairs of blanks shown as one";
}

// The builders are called with filled records and no window. The connection is still needed, as
// names are quoted through it.
TEST_F(AOracleClusterDlgTest, TheStatementsWriteTheirPiecesByTheRules)
{
    Sql::Values hash;
    hash.schema = "APP";
    hash.name = "C_HASH";
    // The record takes the key list ready made, in the form the grid's GetColumnList() returns;
    // the builder just puts the parentheses around it.
    hash.keyColumns = "ID NUMBER(10)";
    hash.tablespace = "USERS";
    hash.size = "1024";
    hash.pctFree = "10";
    hash.pctUsed = "40";
    hash.iniTrans = "2";
    hash.maxTrans = "255";
    hash.hashKeys = "1000";
    hash.degree = "4";
    // CREATE puts SIZE at the very end, after NOCACHE, and so differs from the order of the boxes.
    // HASHKEYS stands between MAXTRANS and the parallel piece.
    EXPECT_EQ(
        Sql::BuildCreateSQL(pConnection, hash, " ", " "),
        "CREATE CLUSTER APP.C_HASH   (ID NUMBER(10))  TABLESPACE USERS  PCTFREE 10  PCTUSED 40  INITRANS 2  "
        "MAXTRANS 255   HASHKEYS 1000  PARALLEL 4  NOCACHE  SIZE 1024");
    // ALTER leaves out the key columns, TABLESPACE and HASHKEYS although the record holds all
    // three.
    EXPECT_EQ(
        Sql::BuildAlterSQL(pConnection, hash, " "),
        "ALTER CLUSTER APP.C_HASH  PCTFREE 10  PCTUSED 40  INITRANS 2  MAXTRANS 255   PARALLEL 4  NOCACHE  ")
        << "a hash cluster gets no SIZE";
    // The copy keeps 1000 hash keys and degree 4. The index switch is still enough for ALTER to
    // write SIZE 512, and noParallel wins over the degree, so the text says NOPARALLEL and not
    // PARALLEL 4.
    Sql::Values index = hash;
    index.name = "EMP_DEPT";
    index.index = TRUE;
    index.size = "512";
    index.noParallel = TRUE;
    index.cache = TRUE;
    EXPECT_EQ(Sql::BuildAlterSQL(pConnection, index, " "),
              "ALTER CLUSTER APP.EMP_DEPT  PCTFREE 10  PCTUSED 40  INITRANS 2  MAXTRANS 255   NOPARALLEL  "
              "CACHE  SIZE 512");

    // A case replaces four fields of the hash record. The text present has to occur in the CREATE
    // statement and the text absent must not, so a clause that is left out is proved by the second
    // search.
    struct Case
    {
        const char* id;
        const char* size;
        const char* hashKeys;
        const char* degree;
        const char* tablespace;
        const char* present;
        const char* absent;
    };
    // A size or hash key count of "0" counts as not given, just like an empty one. The tablespace
    // my space is quoted because of its blank and lower case letters, while USERS above is written
    // plain.
    const Case cases[] = {
        {"size 0", "0", "", "4", "<none>", " PARALLEL 4", "SIZE"},
        {"no size", "", "", "4", "<none>", " NOCACHE  ", "SIZE"},
        {"hash keys 0", "", "0", "4", "<none>", " MAXTRANS 255 ", "HASHKEYS"},
        {"no degree", "", "", "", "<none>", "  PARALLEL   NOCACHE", "PARALLEL 4"},
        {"tablespace <none>", "", "", "", "<none>", "(ID NUMBER(10))  PCTFREE", "TABLESPACE"},
        {"a quoted tablespace", "", "", "", "my space", " TABLESPACE \"my space\"  PCTFREE", "<none>"},
    };
    for (const Case& c : cases)
    {
        // Starting from a fresh copy keeps one case's changes out of the next.
        Sql::Values v = hash;
        v.size = c.size;
        v.hashKeys = c.hashKeys;
        v.degree = c.degree;
        v.tablespace = c.tablespace;
        const CString sql = Sql::BuildCreateSQL(pConnection, v, " ", " ");
        EXPECT_NE(sql.Find(c.present), -1) << c.id << ": " << sql;
        EXPECT_EQ(sql.Find(c.absent), -1) << c.id << ": " << sql;
    }
    // The search text also fixes the order of the three pieces: SINGLE TABLE, HASHKEYS, HASH IS.
    // The hash expression is written as typed, without quotes.
    Sql::Values single = hash;
    single.singleTable = TRUE;
    single.hashIs = "MOD(ID, 101)";
    EXPECT_NE(Sql::BuildCreateSQL(pConnection, single, " ", " ")
                  .Find("   SINGLE TABLE  HASHKEYS 1000  HASH IS MOD(ID, 101)"),
              -1);
}

TEST_F(AOracleClusterDlgTest, AnExistingClusterLoadsItsOptionsHashExpressionAndKeyColumnsReadOnly)
{
    // The rows have to exist before the window opens, since opening in alter mode reads them.
    AddHashCluster();
    Dlg* pForm = OpenCluster(TRUE, "C_HASH");
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_CLUSTER)), "C_HASH");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_KEY_SIZE)), "1024");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_HASHKEYS)), "1000");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_HASH_IS)), "MOD(ID, 101)");
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_INDEX)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_CACHE)));
    // The dictionary's degree decides the switch: DEFAULT is a degree to the form, so No Parallel
    // is unchecked and the degree box is open and filled.
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_NO_PARALLEL))) << "degree DEFAULT";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_DEGREE)), "DEFAULT");
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_DEGREE));
    // What CREATE alone can set is locked for an existing cluster.
    for (int nId : {Dlg::IDC_SCHEMA, Dlg::IDC_CLUSTER, Dlg::IDC_INDEX, Dlg::IDC_TABLESPACE, Dlg::IDC_HASHKEYS,
                    Dlg::IDC_SINGLE_TABLE, Dlg::IDC_HASH_IS})
        EXPECT_FALSE(Enabled(pForm, nId)) << "control " << nId;
    // Together with the degree box these are the options that ALTER CLUSTER can write. A control
    // added to the form belongs in one of the two loops.
    for (int nId : {Dlg::IDC_PCT_FREE, Dlg::IDC_PCT_USED, Dlg::IDC_KEY_SIZE, Dlg::IDC_INITRANS,
                    Dlg::IDC_MAXTRANS, Dlg::IDC_CACHE, Dlg::IDC_NO_PARALLEL})
        EXPECT_TRUE(Enabled(pForm, nId)) << "control " << nId;
    // The key size box shows 1024, yet no SIZE appears, because a hash cluster gets none in ALTER.
    // The degree is written as the word DEFAULT.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER CLUSTER SCOTT.C_HASH  PCTFREE 10  PCTUSED 40  INITRANS 2  "
                                         "MAXTRANS 255   PARALLEL DEFAULT  CACHE  ");
    EXPECT_EQ(pForm->GetNextAlterSQL(1, FALSE), NOMORESTATEMENTS);

    Grid* pGrid = Columns();
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(ColumnTexts(pGrid, Grid::kNameColumn), (std::vector<std::string>{"ID", "CODE"}));
    EXPECT_EQ(ColumnTexts(pGrid, Grid::kTypeColumn), (std::vector<std::string>{"NUMBER", "VARCHAR2"}));
    EXPECT_EQ(ColumnTexts(pGrid, Grid::kLengthColumn), (std::vector<std::string>{"22", "5"}));
    EXPECT_EQ(ColumnTexts(pGrid, Grid::kScaleColumn), (std::vector<std::string>{"0", ""}));
    EXPECT_EQ(ColumnTexts(pGrid, Grid::kNumberColumn), (std::vector<std::string>{"1", "2"}));
    // The counter includes the header row: two key columns give 3.
    EXPECT_EQ(pGrid->GetRowCounter(), 3);
    EXPECT_FALSE(pGrid->GetGridCtrl()->IsEditable()) << "read-only";
    EXPECT_EQ(pGrid->GetGridCtrl()->GetItemBkColour(1, Grid::kNameColumn), Grid::kLoadedRowColour);
    EXPECT_FALSE(CommandEnabled(pGrid, 32921));
    EXPECT_FALSE(CommandEnabled(pGrid, 32922));
    EXPECT_TRUE(CommandEnabled(pGrid, 32851));
    // The messages are sent directly, past the disabled menu and toolbar entries, so the handlers
    // themselves have to refuse. A row is selected before the drop command; without a selection
    // the unchanged row count would prove nothing.
    pGrid->SendMessage(WM_COMMAND, 32921);
    SelectRows(pGrid, {1});
    pGrid->SendMessage(WM_COMMAND, 32922);
    EXPECT_EQ(pGrid->GetRowCount(), 3) << "neither add nor drop changes an existing cluster's key";
}

TEST_F(AOracleClusterDlgTest, AFailingHashExpressionQueryLeavesItEmpty)
{
    AddHashCluster();
    // The script is set before the window opens because the query runs while the cluster loads.
    // Its pattern covers just the query that starts with SELECT hash_expression, so the others are
    // answered from the dictionary.
    Script("query SELECT hash_expression*\nerror 942 ORA-00942: table or view does not exist\n");
    Dlg* pForm = OpenCluster(TRUE, "C_HASH");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_HASH_IS)), "");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_HASHKEYS)), "1000") << "the rest loaded";
}

TEST_F(AOracleClusterDlgTest, ChoosingAnExistingClusterLoadsIt)
{
    AddHashCluster();
    Dlg* pForm = OpenCluster(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_CLUSTER)), (std::vector<std::string>{"C_HASH"}));
    // Picking a name from the list turns the create form into the form of that existing cluster:
    // options loaded, name box locked and title changed, as if it had been opened by name.
    Choose(pForm, Dlg::IDC_CLUSTER, "C_HASH");
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_HASHKEYS)), "1000");
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_CLUSTER));
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Cluster : [SCOTT.C_HASH] / Oracle Database ORCL - SCOTT");
}

TEST_F(AOracleClusterDlgTest, TheKeyGridBuildsItsListAddsDropsAndRenumbers)
{
    Dlg* pForm = OpenCluster(FALSE);
    ASSERT_NE(pForm, nullptr);
    Grid* pGrid = Columns();
    ASSERT_NE(pGrid, nullptr);
    CGridCtrl* pCtrl = pGrid->GetGridCtrl();
    // Ten empty rows for key columns and the header row make 11.
    ASSERT_EQ(pGrid->GetRowCount(), 11);
    EXPECT_EQ(pCtrl->GetColumnCount(), 6);
    EXPECT_EQ(pCtrl->GetFixedColumnCount(), 2);
    EXPECT_TRUE(pCtrl->IsEditable());
    EXPECT_EQ(pGrid->GetRowCounter(), 11);
    EXPECT_EQ(pGrid->GetHelpId(), 1000);
    // The first header is blank because that column holds an image; with the row number it makes
    // up the two fixed columns.
    const std::vector<std::string> headers = {"", "Row", "Name", "Type", "Len", "Scale"};
    for (int nColumn = 0; nColumn < 6; ++nColumn)
        EXPECT_EQ(pGrid->GetCellText(0, nColumn), headers[static_cast<size_t>(nColumn)].c_str());
    EXPECT_EQ(ColumnTexts(pGrid, Grid::kNumberColumn),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_TRUE(CommandEnabled(pGrid, 32921));
    // Rows without a name add nothing to the list, so the ten empty rows give an empty text.
    EXPECT_EQ(pGrid->GetColumnList(), "");

    // An empty first row, then named rows; a scale without a length.
    SetRow(pGrid, 2, "DEPTNO", "NUMBER", "2");
    SetRow(pGrid, 3, "CODE", "VARCHAR2", "10");
    SetRow(pGrid, 4, "AMOUNT", "NUMBER", "", "2");
    SetRow(pGrid, 5, "HIRED", "DATE");
    // The empty row 1 and the empty rows after HIRED leave no stray separators. A type with
    // neither length nor scale, such as DATE, gets no parentheses.
    EXPECT_EQ(pGrid->GetColumnList(),
              "DEPTNO NUMBER(2) , CODE VARCHAR2(10) , AMOUNT NUMBER(,2) , HIRED DATE");

    // The rows are given out of order, and removing one shifts those below it: with row 2 gone,
    // AMOUNT moves from 4 to 3 and HIRED into 4. The list checked below shows that AMOUNT went and
    // HIRED stayed.
    SelectRows(pGrid, {4, 2});
    pGrid->SendMessage(WM_COMMAND, 32922);
    EXPECT_EQ(pGrid->GetRowCount(), 9);
    EXPECT_EQ(pGrid->GetRowCounter(), 9);
    EXPECT_EQ(pGrid->GetColumnList(), "CODE VARCHAR2(10) , HIRED DATE") << "exactly the selected rows went";
    // The remaining rows are renumbered without gaps, so the numbers always match the row
    // positions that the messages and the tests use.
    EXPECT_EQ(ColumnTexts(pGrid, Grid::kNumberColumn),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));

    // The new row goes to the end and takes the counter's value as its number: 9 after the drop.
    // The counter then moves on to 10, equal to the row count with the header.
    pGrid->SendMessage(WM_COMMAND, 32921);
    ASSERT_EQ(pGrid->GetRowCount(), 10);
    EXPECT_EQ(pGrid->GetCellText(9, Grid::kNumberColumn), "9");
    EXPECT_EQ(pCtrl->GetItemImage(9, Grid::kMarkColumn), 1) << "an added row shows the blank image";
    // Row and column have to be set before GetItem, as they choose the cell to read. The type cell
    // of an added row needs the same drop-down list of types as the first rows.
    AGridItem item;
    item.row = 9;
    item.col = Grid::kTypeColumn;
    item.mask = GVIF_TEXT;
    ASSERT_TRUE(pCtrl->GetItem(&item));
    EXPECT_EQ(item.nEditorKind, GVET_LIST);
    EXPECT_EQ(item.valueList.GetSize(), 11) << "the connection's data types";
    EXPECT_EQ(pGrid->GetRowCounter(), 10);

    std::vector<std::string> lines;
    // The hook stands in for the popup's own loop, which would wait for a user. It notes the
    // entries and returns 0, meaning that no command was chosen.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            lines = WorkBarTest::MenuLines(hMenu);
            return 0;
        });
    pGrid->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pGrid->GetSafeHwnd()), MAKELPARAM(10, 10));
    // The hook holds lines by reference, so it is removed before that variable goes out of scope
    // and before another test opens a menu.
    AfxSetTrackPopupMenuHook({});
    ASSERT_EQ(lines.size(), 4u);
    // Each noted line starts with the five-digit command id, so the checks do not depend on the
    // rest of the line.
    EXPECT_EQ(lines[0].substr(0, 5), "57635");
    EXPECT_EQ(lines[3].substr(0, 5), "32798");
}

TEST_F(AOracleClusterDlgTest, AFailingCreateIsReportedAndTheFormStaysInCreateMode)
{
    Dlg* pForm = OpenCluster(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_CLUSTER)->SetWindowText("C1");
    // The failure is scripted after the window has loaded and matches the CREATE CLUSTER statement
    // that Save sends.
    Script("statement CREATE CLUSTER*\nerror 955 ORA-00955: name is already used by an existing object\n");
    Save();
    const std::vector<std::string> lines = OutputLines();
    // Two lines are needed below; with fewer, size() - 2 would wrap round, as the size is
    // unsigned.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find("ORA-00955"), std::string::npos);
    EXPECT_EQ(lines.back(), "Cluster SCOTT.C1 has not been created.");
    // The form must not take the cluster as existing after a failure; otherwise the name would be
    // locked and the next save would send an ALTER.
    EXPECT_FALSE(pForm->IsExistingObject());
}
