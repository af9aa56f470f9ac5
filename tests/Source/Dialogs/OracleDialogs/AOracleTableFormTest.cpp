// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle table window against the stand-in OCI: the frame's three tabs with context
// help and a Show DDL page before the grid exists; the create-mode defaults and the control-state
// rules; the grid's ten new rows, adding, dropping and renumbering, its menu and printing; the
// alter load of the column kinds (precision, DATE, VARCHAR2, nullable, primary key, unique, two
// check constraints on one column) with its boundary and baseline, and a failing column query;
// the load rules (unlimited extents, "Default" extents, the disabled switches, a clustered
// table); the baseline after an ALTER without errors; the grid after a saved create, and the note
// when a table was created without its grid page.
#include "OracleTableFormTest.h"

#include <fstream>

#include "Source/WorkBarTestSupport.h"
#include "support/TestSupport.h"
#include "ui/CDocument.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MenuTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

namespace
{
using Dlg = AOracleTableDlg;
using Page = AOracleTableFieldDlg;
using Def = AOracleTableDefinition;

// Builds on the shared fixture of the Oracle table window and adds one sample table. The tests
// that load EMP address its columns by grid row, and row 0 is the header, so the order given here
// counts: ID is row 1, AMOUNT 2, N 3, HIRED 4, NAME 5 and CODE 6. Lists in the definition record
// start at 0, so CODE is index 5 there.
class AOracleTableFormTest : public OracleTableFormTest
{
protected:
    // EMP: the column kinds of a loaded table; CODE carries two check constraints.
    void AddEmp(const char* pszMaxExtents = "121")
    {
        // The three flags are read back by the alter load test as logging on, monitoring off and
        // cache on. The cache value is "N" and not the word "NO", and the load counts anything but
        // "NO" as cached. A caller passes another maximum of extents to get the unlimited case.
        AddTable("EMP", "people", "YES", "NO", "N", pszMaxExtents);
        // Each entry holds name, type, length, precision, scale, nullable, then an optional
        // comment and default. The length of 22 on the NUMBER columns and of 7 on the DATE column
        // must not turn up in the grid: a NUMBER shows its precision as size, a DATE shows none,
        // and a VARCHAR2 shows its length.
        AddColumns("EMP", {{"ID", "NUMBER", "22", "10", "0", "N", "the key"},
                           {"AMOUNT", "NUMBER", "22", "10", "2", "Y"},
                           {"N", "NUMBER", "22", "NULL", "NULL", "Y"},
                           {"HIRED", "DATE", "7", "NULL", "NULL", "Y", nullptr, "SYSDATE"},
                           {"NAME", "VARCHAR2", "30", "NULL", "NULL", "N", "full name"},
                           {"CODE", "VARCHAR2", "5", "NULL", "NULL", "Y"}});
        // The kinds are P for the primary key, U for unique and C for a check. CODE stays nullable
        // in its column entry although a check says IS NOT NULL, which lets the load test prove
        // that the Not Null cell follows the nullable flag and not the text of a condition.
        AddConstraint("EMP", "EMP_PK", "P", "", {"ID"});
        AddConstraint("EMP", "EMP_NAME_UK", "U", "", {"NAME"});
        AddConstraint("EMP", "EMP_CODE_C1", "C", "CODE IS NOT NULL", {"CODE"});
        AddConstraint("EMP", "EMP_CODE_C2", "C", "LENGTH(CODE) = 5", {"CODE"});
        // A fatal assertion returns from this helper alone. The calling test goes on after it, so
        // a dictionary error is reported here first and may be followed by failures of the test
        // itself.
        ASSERT_EQ(dictionary.Errors(), "");
    }
};
} // namespace

// Checks that the grid page is made late. The form exists at once and registers with the frame,
// while the page of the second tab stays null until that tab is chosen, so code that asks the
// frame for the column page must cope with null.
TEST_F(AOracleTableFormTest, ANewWindowHasThreeTabsContextHelpAndShowsDDLBeforeTheGrid)
{
    Dlg* pForm = OpenTable(FALSE);
    ASSERT_NE(pForm, nullptr);
    ASSERT_NE(pTableFrame, nullptr);
    EXPECT_TRUE(pTableFrame->GetExStyle() & WS_EX_CONTEXTHELP);
    CTabCtrl& strip = pTableFrame->GetTabStrip();
    ASSERT_EQ(strip.GetItemCount(), 3);
    const char* labels[] = {"Tabledata", "Columndefinition", "Show DDL"};
    for (int nTab = 0; nTab < 3; ++nTab)
    {
        // The buffer is fresh and empty on each pass, so a label that is not delivered compares as
        // empty and not as the label of the tab before. The control copies at most cchTextMax
        // characters into it.
        char szText[80] = "";
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof szText;
        ASSERT_TRUE(strip.GetItem(nTab, &item));
        EXPECT_STREQ(szText, labels[nTab]);
    }
    EXPECT_EQ(pTableFrame->GetTableForm(), pForm) << "the form registers itself";
    EXPECT_EQ(pTableFrame->GetColumnPage(), nullptr) << "the grid exists only once its tab was chosen";
    // Goes straight to the third tab and skips the second one. The null check that follows shows
    // that composing the DDL does not create the grid as a side effect.
    ASSERT_TRUE(pTableFrame->SelectTab(2));
    EXPECT_NE(pTableFrame->GetTabView(2), nullptr) << "Show DDL works without a grid page";
    EXPECT_EQ(pTableFrame->GetColumnPage(), nullptr);
    // No table name has been entered yet, so the title ends the owner with a bare dot. With a
    // loaded table the same place reads SCOTT.EMP.
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Table : [SCOTT.] / Oracle Database ORCL - SCOTT");
}

// Pins what the form shows before the user touches it. A create statement is composed from these
// controls, so a changed default here is a change for each new table that keeps it.
TEST_F(AOracleTableFormTest, CreateModeStartsAsAStandardTableWithItsDefaults)
{
    Dlg* pForm = OpenTable(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(OracleIconListBoxText(pForm, Dlg::IDC_SCHEMA), "SCOTT");
    EXPECT_EQ(OracleIconListBoxText(pForm, Dlg::IDC_TABLESPACE), "<none>");
    // Expected texts of the edit fields. PCT_USED starts empty while PCT_FREE starts at 10, and
    // the storage fields hold the word "Default" in place of a number, so code reading them cannot
    // assume digits.
    const std::pair<int, const char*> texts[] = {{Dlg::IDC_PCT_FREE, "10"},
                                                 {Dlg::IDC_PCT_USED, ""},
                                                 {Dlg::IDC_INITRANS, "1"},
                                                 {Dlg::IDC_MAXTRANS, "255"},
                                                 {Dlg::IDC_INITIAL_EXTENT, "Default"},
                                                 {Dlg::IDC_NEXT_EXTENT, "Default"},
                                                 {Dlg::IDC_MIN_EXTENTS, "Default"},
                                                 {Dlg::IDC_MAX_EXTENTS, "Default"},
                                                 {Dlg::IDC_PCT_INCREASE, "Default"},
                                                 {Dlg::IDC_FREELISTS, "Default"},
                                                 {Dlg::IDC_FREELIST_GROUPS, "Default"},
                                                 {Dlg::IDC_DEGREE, "Default"},
                                                 {Dlg::IDC_INSTANCES, "Default"}};
    for (const auto& [nId, pszText] : texts)
        EXPECT_EQ(WindowText(pForm->GetDlgItem(nId)), pszText) << "control " << nId;
    EXPECT_EQ(Selected(pForm, Dlg::IDC_INITIAL_UNIT), "KB");
    EXPECT_EQ(Selected(pForm, Dlg::IDC_NEXT_UNIT), "KB");
    EXPECT_EQ(Selected(pForm, Dlg::IDC_LOGGING), "Default");
    EXPECT_EQ(Selected(pForm, Dlg::IDC_BUFFER_POOL), "DEFAULT");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_STANDARD)));
    // The other table types are shown but cannot be chosen, which is why the next test has to set
    // their radios by message.
    for (int nId :
         {Dlg::IDC_CLUSTERED, Dlg::IDC_INDEX_ORGANIZED, Dlg::IDC_ADVANCED_QUEUING, Dlg::IDC_GLOBAL_TEMPORARY})
        EXPECT_FALSE(Enabled(pForm, nId)) << "type " << nId;
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_STANDARD));
    for (int nId : {Dlg::IDC_MONITORING, Dlg::IDC_CACHE, Dlg::IDC_PARALLEL, Dlg::IDC_UNLIMITED})
        EXPECT_FALSE(IsChecked(pForm->GetDlgItem(nId))) << "switch " << nId;
    // The control-state rules: nothing of another table type is enabled.
    for (int nId :
         {Dlg::IDC_DEGREE, Dlg::IDC_INSTANCES, Dlg::IDC_THRESHOLD, Dlg::IDC_KEY_COMPRESSION,
          Dlg::IDC_OVERFLOW, Dlg::IDC_OVERFLOW_TABLESPACE, Dlg::IDC_DELETE_ROWS, Dlg::IDC_PRESERVE_ROWS,
          Dlg::IDC_CLUSTER, Dlg::IDC_CLUSTER_SCHEMA, Dlg::IDC_CLUSTER_COLUMNS})
        EXPECT_FALSE(Enabled(pForm, nId)) << "control " << nId;
    // The extents limit is free because the unlimited switch starts unchecked; the two belong
    // together.
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_MAX_EXTENTS));
}

// Checks the rules that tie controls to switches and table types, in both directions for the two
// check boxes. One click turns a box on and the next turns it off, so a rule that enabled a
// control but forgot to disable it again would fail on the second click.
TEST_F(AOracleTableFormTest, ParallelAndUnlimitedSwitchTheirControls)
{
    Dlg* pForm = OpenTable(FALSE);
    ASSERT_NE(pForm, nullptr);
    Click(pForm, Dlg::IDC_PARALLEL);
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_DEGREE));
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_INSTANCES));
    Click(pForm, Dlg::IDC_PARALLEL);
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_DEGREE));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_INSTANCES));
    Click(pForm, Dlg::IDC_UNLIMITED);
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_MAX_EXTENTS));
    // Unlimited locks the edit field alone. The spin beside it is left as it was, so the two must
    // not be treated as one control in this rule.
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_MAX_EXTENTS_SPIN)) << "its spin keeps its state";
    Click(pForm, Dlg::IDC_UNLIMITED);
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_MAX_EXTENTS));
    // The table-type rules, with the radios the way a click leaves them.
    pForm->GetDlgItem(Dlg::IDC_INDEX_ORGANIZED)->SendMessage(BM_SETCHECK, BST_CHECKED);
    // BM_SETCHECK changes the mark without sending the parent a BN_CLICKED, so no handler runs and
    // the rules have to be applied by this call. Without it the controls would still be in their
    // state from the opening.
    pForm->UpdateControlStates();
    for (int nId :
         {Dlg::IDC_THRESHOLD, Dlg::IDC_THRESHOLD_SPIN, Dlg::IDC_KEY_COLUMNS, Dlg::IDC_KEY_COLUMNS_SPIN,
          Dlg::IDC_KEY_COMPRESSION, Dlg::IDC_OVERFLOW_TABLESPACE, Dlg::IDC_OVERFLOW})
        EXPECT_TRUE(Enabled(pForm, nId)) << "index-organized " << nId;
    pForm->GetDlgItem(Dlg::IDC_GLOBAL_TEMPORARY)->SendMessage(BM_SETCHECK, BST_CHECKED);
    // Both radios are set before a single update, and the controls of both types are then expected
    // to be enabled. The rules therefore look at each radio by itself and do not first settle on
    // one chosen type.
    pForm->GetDlgItem(Dlg::IDC_CLUSTERED)->SendMessage(BM_SETCHECK, BST_CHECKED);
    pForm->UpdateControlStates();
    for (int nId : {Dlg::IDC_DELETE_ROWS, Dlg::IDC_PRESERVE_ROWS, Dlg::IDC_CLUSTER, Dlg::IDC_CLUSTER_SCHEMA,
                    Dlg::IDC_CLUSTER_COLUMNS})
        EXPECT_TRUE(Enabled(pForm, nId)) << "temporary or clustered " << nId;
}

// Follows the rows of a new table through adding and dropping. No row comes from the server here,
// so a drop deletes rows at once, unlike the marking of loaded rows in the alter test.
TEST_F(AOracleTableFormTest, TheGridOfANewTableHasTenNewRowsThatDropRemovesAndRenumbers)
{
    Dlg* pForm = OpenTable(FALSE);
    ASSERT_NE(pForm, nullptr);
    Page* pPage = ColumnPage();
    ASSERT_NE(pPage, nullptr);
    CGridCtrl* pGrid = pPage->GetGridCtrl();
    // The header counts as a row: ten new rows and row 0 make 11. The next row to fill is 11 as
    // well, the first index after the last row, and the two numbers have to stay equal when rows
    // come and go.
    ASSERT_EQ(pPage->GetRowCount(), 11);
    EXPECT_EQ(pGrid->GetColumnCount(), 13);
    EXPECT_EQ(pGrid->GetFixedColumnCount(), 2);
    EXPECT_EQ(pPage->GetNextRow(), 11);
    EXPECT_EQ(pPage->GetLoadedRowCount(), 0);
    // The helper leaves the header out, so ten texts stand for eleven rows.
    EXPECT_EQ(ColumnTexts(pPage, Page::kNumberColumn),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(pPage->GetCellText(0, Page::kNameColumn), "Name");
    EXPECT_EQ(pPage->GetCellText(0, Page::kCommentColumn), "Comment");
    for (int nRow = 1; nRow <= 10; ++nRow)
    {
        // A negative image index means that the cell has no image at all. Loaded rows, and the row
        // added by command below, carry the kUnmarked image instead, so a test for "not marked"
        // has to accept both.
        EXPECT_LT(pGrid->GetItemImage(nRow, Page::kMarkColumn), 0) << "row " << nRow << " unmarked";
        EXPECT_EQ(pGrid->GetItemBkColour(nRow, Page::kNameColumn), CLR_DEFAULT) << "row " << nRow << " white";
        EXPECT_EQ(pPage->GetNotNull(nRow), "N");
        EXPECT_EQ(pPage->GetPrimaryKey(nRow), "0");
    }
    // The accessors' one string: the second call replaces what the first returned.
    const CString& first = pPage->GetCellText(1, Page::kNumberColumn);
    // The accessors return a reference to one shared string. The text fetched for row 1 reads "1"
    // until this call, then "2". Callers that need a value beyond the next accessor call must copy
    // it into a CString of their own.
    pPage->GetCellText(2, Page::kNumberColumn);
    EXPECT_EQ(first, "2");
    // Row 11 is one past the last row. The accessors answer with an empty text there, even
    // GetNotNull, which gives "N" for an existing row that is not set.
    EXPECT_EQ(pPage->GetColumnName(11), "") << "beyond the rows";
    EXPECT_EQ(pPage->GetNotNull(11), "");
    // The cell holds "1" or "0" as a check mark, while GetNotNull translates it to "Y" or "N".
    // GetPrimaryKey keeps the digit, so the two accessors must not be compared with the same
    // literals.
    pGrid->SetItemText(1, Page::kNotNullColumn, "1");
    EXPECT_EQ(pPage->GetNotNull(1), "Y");

    // A name in row 4 makes the shift visible. When rows 2 and 3 are gone it has to be found in
    // row 2, which would not show with empty rows.
    pGrid->SetItemText(4, Page::kNameColumn, "FOURTH");
    SelectRows(pPage, {2, 3});
    pPage->DropSelectedRows();
    // Eleven rows less two are 9 with the header, and the next row moves back to 9 too. The
    // numbers are written anew as 1 to 8, without the gap that the dropped rows would leave.
    EXPECT_EQ(pPage->GetRowCount(), 9);
    EXPECT_EQ(pPage->GetNextRow(), 9);
    EXPECT_EQ(pPage->GetColumnName(2), "FOURTH");
    EXPECT_EQ(ColumnTexts(pPage, Page::kNumberColumn),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));

    // Goes through the message map and not through AddRow, so the command's routing is tested as
    // well. The new row takes index 9, the former next row, and gets the number 9.
    pPage->SendMessage(WM_COMMAND, 32921);
    ASSERT_EQ(pPage->GetRowCount(), 10);
    EXPECT_EQ(pPage->GetCellText(9, Page::kNumberColumn), "9");
    EXPECT_EQ(pGrid->GetItemImage(9, Page::kMarkColumn), Page::kUnmarked);
    EXPECT_EQ(pPage->GetNextRow(), 10);
}

// Loads EMP and checks grid and definition record side by side, then what dropping, adding and
// renaming do to a table that exists. The steps build on each other: the added row and the rename
// rely on the boundary and the baseline left by the load.
TEST_F(AOracleTableFormTest, AnExistingTableLoadsOneRowPerColumnWithItsKinds)
{
    AddEmp();
    Dlg* pForm = OpenTable(TRUE, "EMP");
    ASSERT_NE(pForm, nullptr);
    Page* pPage = ColumnPage();
    ASSERT_NE(pPage, nullptr);
    CGridCtrl* pGrid = pPage->GetGridCtrl();
    EXPECT_EQ(ColumnTexts(pPage, Page::kNameColumn),
              (std::vector<std::string>{"ID", "AMOUNT", "N", "HIRED", "NAME", "CODE"}))
        << "CODE once, although two check constraints name it";
    EXPECT_EQ(ColumnTexts(pPage, Page::kTypeColumn),
              (std::vector<std::string>{"NUMBER", "NUMBER", "NUMBER", "DATE", "VARCHAR2", "VARCHAR2"}));
    // ID has length 22 and precision 10 and shows 10. N has no precision and stays empty; it does
    // not fall back to its length.
    EXPECT_EQ(ColumnTexts(pPage, Page::kSizeColumn),
              (std::vector<std::string>{"10", "10", "", "", "30", "5"}));
    EXPECT_EQ(ColumnTexts(pPage, Page::kScaleColumn), (std::vector<std::string>{"0", "2", "", "", "", ""}));
    // Row 6 is "0" although one of CODE's checks demands NOT NULL, since the cell is taken from
    // the column's nullable flag.
    EXPECT_EQ(ColumnTexts(pPage, Page::kNotNullColumn),
              (std::vector<std::string>{"1", "0", "0", "0", "1", "0"}));
    // A column outside the primary key has an empty cell here, while the unique and reference
    // columns hold "0" for the same answer. Comparing all of them with "0" would miss this one.
    EXPECT_EQ(ColumnTexts(pPage, Page::kPrimaryKeyColumn),
              (std::vector<std::string>{"1", "", "", "", "", ""}));
    EXPECT_EQ(ColumnTexts(pPage, Page::kUniqueColumn),
              (std::vector<std::string>{"0", "0", "0", "0", "1", "0"}));
    EXPECT_EQ(ColumnTexts(pPage, Page::kRefColumn), (std::vector<std::string>(6, "0")));
    EXPECT_EQ(pPage->GetDefault(4), "SYSDATE");
    EXPECT_EQ(pPage->GetComment(1), "the key");
    EXPECT_EQ(pPage->GetComment(5), "full name");
    // Copied on purpose: the accessors share one string, and this text is still needed for the
    // comparison with the baseline further down.
    const CString condition = pPage->GetConstraint(6);
    // Several checks on one column are joined with AND into a single text. Both orders are
    // accepted, so the test does not depend on the order in which the server returns the
    // constraints.
    EXPECT_TRUE(condition == "CODE IS NOT NULL AND LENGTH(CODE) = 5" ||
                condition == "LENGTH(CODE) = 5 AND CODE IS NOT NULL")
        << condition;
    for (int nRow = 1; nRow <= 6; ++nRow)
    {
        EXPECT_EQ(pGrid->GetItemImage(nRow, Page::kMarkColumn), Page::kUnmarked) << "row " << nRow;
        EXPECT_EQ(pGrid->GetItemBkColour(nRow, Page::kNameColumn), Page::kLoadedRowColour) << "row " << nRow;
    }
    // The count includes the header: six loaded rows give 7. Rows below this index exist on the
    // server, and rows from it onward are new, which is what decides between marking and removing
    // in a drop.
    EXPECT_EQ(pPage->GetLoadedRowCount(), 7) << "the boundary is after the last loaded row";
    EXPECT_EQ(pPage->GetNextRow(), 7);
    // The definition record: the loaded rows are the current and the baseline columns.
    const Def& record = pForm->GetDefinition();
    // The record keeps "Y" and "N" where the grid holds "1" and "0", so the values are translated
    // on the way. Names and sizes are stored as shown, and can be compared directly.
    EXPECT_EQ(Texts(record.GetColumns(Def::kNotNulls)),
              (std::vector<std::string>{"Y", "N", "N", "N", "Y", "N"}));
    EXPECT_EQ(Texts(record.GetBaselineColumns(Def::kNames)), ColumnTexts(pPage, Page::kNameColumn));
    EXPECT_EQ(Texts(record.GetBaselineColumns(Def::kSizes)), ColumnTexts(pPage, Page::kSizeColumn));
    // Index 5 of the record is grid row 6, as the record has no header entry.
    EXPECT_EQ(record.GetBaselineColumns(Def::kConstraints)[5], condition);

    // Dropping loaded rows only marks them; a second drop takes the mark off again.
    SelectRows(pPage, {2, 3});
    pPage->SendMessage(WM_COMMAND, 32922);
    EXPECT_EQ(pPage->GetRowCount(), 7);
    EXPECT_EQ(pGrid->GetItemImage(2, Page::kMarkColumn), Page::kMarked);
    EXPECT_EQ(pGrid->GetItemImage(3, Page::kMarkColumn), Page::kMarked);
    // Row 3 alone is selected this time, so its mark is toggled off. Row 2 is not touched by the
    // second drop.
    SelectRows(pPage, {3});
    pPage->DropSelectedRows();
    EXPECT_EQ(pGrid->GetItemImage(3, Page::kMarkColumn), Page::kUnmarked);
    // A row added after the load is new: a drop removes it.
    pPage->AddRow();
    ASSERT_EQ(pPage->GetRowCount(), 8);
    // The added row has index 7, equal to the boundary, and so it is the first one that counts as
    // new. It is deleted and the grid is back at 7 rows.
    SelectRows(pPage, {7});
    pPage->DropSelectedRows();
    EXPECT_EQ(pPage->GetRowCount(), 7);
    // The grid's rows become the current lists when the statement is composed.
    pGrid->SetItemText(2, Page::kNameColumn, "TOTAL");
    pPage->StoreRowsInDefinition();
    // Editing a cell does not reach the record until the rows are stored. Then the current name
    // TOTAL differs from the baseline name AMOUNT. The argument is a grid row number counted from
    // 1: row 2 is changed and row 1, ID, is not.
    EXPECT_TRUE(record.IsColumnNameChanged(2));
    EXPECT_FALSE(record.IsColumnNameChanged(1));
}

// Needs more columns than one block holds: 70 columns are a full block of 64 and a rest of 6.
TEST_F(AOracleTableFormTest, RowsShownBlockByBlockKeepAColumnsConditionsAcrossTheBlocksEdge)
{
    // The grid fills as the rows arrive, 64 at a time: the 64th column's second check condition
    // comes with the next block and still lands in its one row.
    AddTable("WIDE", "wide");
    std::vector<std::string> names;
    // Counting from 101 gives C101 to C170, each with three digits, so the order by name and by
    // position is the same. The 64th column is C164. The list is complete before c_str() is taken
    // from it below, because a growing vector can move its strings and invalidate such pointers.
    for (int i = 1; i <= 70; ++i)
        names.push_back("C" + std::to_string(100 + i));
    std::vector<Column> columns;
    for (const std::string& name : names)
        columns.push_back({name.c_str(), "NUMBER", "22", "NULL", "NULL", "Y"});
    AddColumns("WIDE", columns);
    AddConstraint("WIDE", "WIDE_C1", "C", "C164 > 0", {"C164"});
    AddConstraint("WIDE", "WIDE_C2", "C", "C164 < 9", {"C164"});
    // The unique column is the very last one, in the second block, so flags are checked behind the
    // block's edge as well.
    AddConstraint("WIDE", "WIDE_U", "U", "", {"C170"});
    Dlg* pForm = OpenTable(TRUE, "WIDE");
    ASSERT_NE(pForm, nullptr);
    Page* pPage = ColumnPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(ColumnTexts(pPage, Page::kNameColumn), names);
    const CString condition = pPage->GetConstraint(64);
    EXPECT_TRUE(condition == "C164 > 0 AND C164 < 9" || condition == "C164 < 9 AND C164 > 0") << condition;
    // Row 65 is the first column of the second block. The condition that arrives with that block
    // belongs to row 64 and must not end up here.
    EXPECT_EQ(pPage->GetConstraint(65), "");
    EXPECT_EQ(pPage->GetCellText(70, Page::kUniqueColumn), "1");
    EXPECT_EQ(pPage->GetCellText(69, Page::kUniqueColumn), "0");
    EXPECT_EQ(pPage->GetLoadedRowCount(), 71);
    EXPECT_EQ(pForm->GetDefinition().GetBaselineColumns(Def::kConstraints)[63], condition);
    // C164 comes twice from the query because of its two checks, yet the record holds 70 names and
    // not 71.
    EXPECT_EQ(pForm->GetDefinition().GetColumns(Def::kNames).GetSize(), 70);
}

// The window itself opens without trouble, because the columns are not read until the grid page is
// made. The error therefore appears on choosing the tab.
TEST_F(AOracleTableFormTest, AFailingColumnQueryShowsTheServersErrorAndLeavesTheHeaderOnly)
{
    AddEmp();
    Script("query SELECT tc.column_name*\nerror 942 ORA-00942: table or view does not exist\n");
    Dlg* pForm = OpenTable(TRUE, "EMP");
    ASSERT_NE(pForm, nullptr);
    // Forgets boxes from the opening, so that the count below covers the column page alone. The
    // hook answers each box with OK, as nobody is there to close it, and is taken off right after
    // the page is made.
    AfxClearMessageBoxRecords();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    Page* pPage = ColumnPage();
    AfxSetMessageBoxHook(nullptr);
    ASSERT_NE(pPage, nullptr);
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u) << "one box";
    EXPECT_NE(boxes[0].strText.Find("ORA-00942"), -1) << boxes[0].strText;
    EXPECT_EQ(pPage->GetRowCount(), 1);
    EXPECT_EQ(pPage->GetNextRow(), 1);
    EXPECT_EQ(pForm->GetDefinition().GetColumns(Def::kNames).GetSize(), 0);
    // After a failed query no baseline is taken. An empty baseline that counted as taken would be
    // something else: a table known to have no columns.
    EXPECT_FALSE(pForm->GetDefinition().IsBaselineColumnsTaken());
}

// Checks the values shown for an existing table, which controls are locked, and that the record
// already holds the same values without a separate capture.
TEST_F(AOracleTableFormTest, TheAlterLoadShowsTheTablesOptionsByItsRules)
{
    // This maximum is the value the load treats as unlimited: the box is checked, the edit field
    // is emptied and locked, and the number itself is shown nowhere.
    AddEmp("2147483645");
    Dlg* pForm = OpenTable(TRUE, "EMP");
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_COMMENT)), "people");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_PCT_FREE)), "10");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_PCT_USED)), "40");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)), "") << "unlimited";
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_UNLIMITED)));
    EXPECT_FALSE(Enabled(pForm, Dlg::IDC_MAX_EXTENTS));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_INITIAL_EXTENT)), "Default")
        << "whatever the dictionary holds";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_NEXT_EXTENT)), "Default");
    EXPECT_EQ(Selected(pForm, Dlg::IDC_NEXT_UNIT), "KB");
    EXPECT_EQ(Selected(pForm, Dlg::IDC_LOGGING), "Logging");
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_MONITORING))) << "monitoring NO";
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_CACHE))) << "any cache value but NO";
    // These cannot be changed on an existing table in this window. The maximum of extents is
    // missing from the list since its lock comes from the unlimited switch; the clustered table
    // below, with a maximum of 121, has it enabled.
    for (int nId : {Dlg::IDC_MONITORING,
                    Dlg::IDC_CACHE,
                    Dlg::IDC_PARALLEL,
                    Dlg::IDC_INITIAL_UNIT,
                    Dlg::IDC_NEXT_UNIT,
                    Dlg::IDC_SCHEMA,
                    Dlg::IDC_TABLE,
                    Dlg::IDC_TABLESPACE,
                    Dlg::IDC_INITIAL_EXTENT,
                    Dlg::IDC_NEXT_EXTENT,
                    Dlg::IDC_PCT_INCREASE,
                    Dlg::IDC_MIN_EXTENTS,
                    Dlg::IDC_FREELISTS,
                    Dlg::IDC_FREELIST_GROUPS,
                    Dlg::IDC_BUFFER_POOL,
                    Dlg::IDC_STANDARD,
                    Dlg::IDC_CLUSTERED,
                    Dlg::IDC_INDEX_ORGANIZED,
                    Dlg::IDC_ADVANCED_QUEUING,
                    Dlg::IDC_GLOBAL_TEMPORARY})
        EXPECT_FALSE(Enabled(pForm, nId)) << "control " << nId;
    for (int nId : {Dlg::IDC_COMMENT, Dlg::IDC_PCT_FREE, Dlg::IDC_PCT_USED, Dlg::IDC_INITRANS,
                    Dlg::IDC_MAXTRANS, Dlg::IDC_UNLIMITED, Dlg::IDC_LOGGING})
        EXPECT_TRUE(Enabled(pForm, nId)) << "control " << nId;
    // The record's current options hold what the form shows.
    const Def& record = pForm->GetDefinition();
    EXPECT_EQ(record.GetOption(Def::kComment), "people");
    EXPECT_EQ(record.GetOption(Def::kLogging), "Logging");
    // The record keeps a check box as "1", and unit and logging as the text of the selected entry.
    EXPECT_EQ(record.GetOption(Def::kUnlimited), "1");
    EXPECT_EQ(record.GetOption(Def::kNextUnit), "KB");
    EXPECT_EQ(record.GetOption(Def::kBufferPool), "DEFAULT");
    EXPECT_EQ(pForm->GetDocument()->GetTitle(), "Table : [SCOTT.EMP] / Oracle Database ORCL - SCOTT");
}

// Checks the extra locks of a table that lives in a cluster, on top of those of the alter mode.
TEST_F(AOracleTableFormTest, AClusteredTableShowsItsClusterAndLocksTheClustersSettings)
{
    Sql("INSERT INTO sys.all_clusters(owner, cluster_name) VALUES ('SCOTT', 'DEPT_CLU')");
    // The flags are the opposite of EMP's for logging and monitoring, so both outcomes of these
    // two are covered by the two tables. The last two arguments name the cluster's owner and the
    // cluster.
    AddTable("DEPT", "", "NO", "YES", "Y", "121", "SCOTT", "DEPT_CLU");
    AddColumns("DEPT", {{"DEPTNO", "NUMBER", "22", "2", "0", "N"}});
    Dlg* pForm = OpenTable(TRUE, "DEPT");
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_CLUSTERED)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_STANDARD)));
    EXPECT_EQ(OracleIconListBoxText(pForm, Dlg::IDC_CLUSTER_SCHEMA), "SCOTT");
    EXPECT_EQ(OracleIconListBoxText(pForm, Dlg::IDC_CLUSTER), "DEPT_CLU");
    EXPECT_EQ(Selected(pForm, Dlg::IDC_LOGGING), "NoLogging");
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_MONITORING)));
    for (int nId : {Dlg::IDC_CLUSTER, Dlg::IDC_CLUSTER_SCHEMA, Dlg::IDC_CLUSTER_COLUMNS})
        EXPECT_TRUE(Enabled(pForm, nId)) << "control " << nId;
    for (int nId :
         {Dlg::IDC_PCT_FREE, Dlg::IDC_PCT_FREE_SPIN, Dlg::IDC_PCT_USED, Dlg::IDC_PCT_USED_SPIN,
          Dlg::IDC_LOGGING, Dlg::IDC_INITRANS, Dlg::IDC_INITRANS_SPIN, Dlg::IDC_MAXTRANS,
          Dlg::IDC_MAXTRANS_SPIN, Dlg::IDC_NEXT_EXTENT, Dlg::IDC_NEXT_EXTENT_SPIN, Dlg::IDC_NEXT_UNIT,
          Dlg::IDC_UNLIMITED, Dlg::IDC_PCT_INCREASE, Dlg::IDC_PCT_INCREASE_SPIN, Dlg::IDC_FREELISTS,
          Dlg::IDC_FREELISTS_SPIN, Dlg::IDC_FREELIST_GROUPS, Dlg::IDC_FREELIST_GROUPS_SPIN})
        EXPECT_FALSE(Enabled(pForm, nId)) << "control " << nId;
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_COMMENT));
    // The maximum of extents stays open although the unlimited switch next to it is locked, so the
    // two are not handled as a pair for a clustered table.
    EXPECT_TRUE(Enabled(pForm, Dlg::IDC_MAX_EXTENTS));
}

// Drives the baseline directly, without sending an ALTER: the results are reported by hand. A
// change is the difference between the current options and the baseline, so moving the baseline
// too early would lose it from the next statement.
TEST_F(AOracleTableFormTest, AnAlterWithoutErrorsMakesTheAppliedValuesTheBaseline)
{
    AddEmp();
    Dlg* pForm = OpenTable(TRUE, "EMP");
    ASSERT_NE(pForm, nullptr);
    // A reference to the form's own record and not a copy; otherwise the later checks would not
    // see what ReportResult does to it.
    Def& record = pForm->GetDefinition();
    record.KeepBaselineOptions(); // the first composition after the load
    pForm->GetDlgItem(Dlg::IDC_PCT_FREE)->SetWindowText("20");
    // Setting the text changes the control alone. The capture carries the 20 into the current
    // options, while the baseline still has the loaded 10.
    pForm->CaptureOptions();
    EXPECT_TRUE(record.IsPctFreeChanged());
    // A second call must not replace a baseline that exists. If it did, 20 would be compared with
    // 20 and the change would vanish before it was applied.
    record.KeepBaselineOptions();
    EXPECT_TRUE(record.IsPctFreeChanged()) << "the baseline stays until an ALTER succeeded";
    pForm->ReportResult(AFormView::STATUS_NOT_ALTERED);
    EXPECT_TRUE(record.IsPctFreeChanged()) << "a failed ALTER keeps the baseline";
    // Now 20 becomes the baseline too, so the same change would not be sent again.
    pForm->ReportResult(AFormView::STATUS_ALTERED);
    EXPECT_FALSE(record.IsPctFreeChanged());
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.EMP has been altered.");
}

// The grid is turned from a new table's into an existing one's in the same window, without opening
// it again.
TEST_F(AOracleTableFormTest, AfterASavedCreateEmptyRowsGoAndTheOthersCountAsLoaded)
{
    AddTable("T1", "");
    AddColumns("T1", {{"A", "NUMBER", "22", "NULL", "NULL", "Y"}, {"B", "DATE", "7", "NULL", "NULL", "Y"}});
    Dlg* pForm = OpenTable(FALSE);
    ASSERT_NE(pForm, nullptr);
    Page* pPage = ColumnPage();
    ASSERT_NE(pPage, nullptr);
    CGridCtrl* pGrid = pPage->GetGridCtrl();
    pForm->GetDlgItem(Dlg::IDC_TABLE)->SetWindowText("T1");
    // Names go into rows 2 and 5 so that there are gaps before, between and after them. Row 7
    // holds blanks, which count as no name.
    pGrid->SetItemText(2, Page::kNameColumn, "A");
    pGrid->SetItemText(5, Page::kNameColumn, "B");
    pGrid->SetItemText(7, Page::kNameColumn, "   ");
    Save();
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.T1 has been created.");
    EXPECT_TRUE(pForm->IsExistingObject());
    // Ten rows shrink to A and B, and with the header that makes 3. The boundary moves from 0 to
    // 3, so both rows lie below it and count as loaded.
    ASSERT_EQ(pPage->GetRowCount(), 3);
    EXPECT_EQ(ColumnTexts(pPage, Page::kNameColumn), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ColumnTexts(pPage, Page::kNumberColumn), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(pPage->GetLoadedRowCount(), 3);
    for (int nRow = 1; nRow <= 2; ++nRow)
        EXPECT_EQ(pGrid->GetItemBkColour(nRow, Page::kCommentColumn), Page::kLoadedRowColour)
            << "row " << nRow;
    EXPECT_EQ(Texts(pForm->GetDefinition().GetBaselineColumns(Def::kNames)),
              (std::vector<std::string>{"A", "B"}))
        << "the rows as created are the baseline";
    // Saved rows are existing columns now: a drop marks them.
    pGrid->SetItemImage(1, Page::kMarkColumn, Page::kUnmarked);
    SelectRows(pPage, {1});
    pPage->DropSelectedRows();
    // The count stays at 3: the same drop would have deleted this row before the save.
    EXPECT_EQ(pPage->GetRowCount(), 3);
    EXPECT_EQ(pGrid->GetItemImage(1, Page::kMarkColumn), Page::kMarked);
}

// The grid tab is never chosen here, so there is no page whose rows could be taken, and the user
// is told so in one box.
TEST_F(AOracleTableFormTest, ATableCreatedWithoutItsGridPageAsksForTheColumns)
{
    AddTable("T2", "");
    Dlg* pForm = OpenTable(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_TABLE)->SetWindowText("T2");
    AfxClearMessageBoxRecords();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    Save();
    AfxSetMessageBoxHook(nullptr);
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "Please define your columns for creating the table.");
    EXPECT_EQ(boxes[0].strTitle, "TarvikSQL Information");
}

// Checks the context menu and the printing without showing a real menu or dialog.
TEST_F(AOracleTableFormTest, TheGridsMenuOffersTheEditAndRowCommandsAndItPrintsItsRows)
{
    Dlg* pForm = OpenTable(FALSE);
    ASSERT_NE(pForm, nullptr);
    Page* pPage = ColumnPage();
    ASSERT_NE(pPage, nullptr);
    std::vector<std::string> lines;
    HWND hOwner = nullptr;
    // The hook stands in for the menu on screen: it notes the entries and the owner window, and
    // its return value plays the user's choice. It refers to local variables of this test, so it
    // has to be removed before they go out of scope.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND hWnd) -> UINT
        {
            lines = WorkBarTest::MenuLines(hMenu);
            hOwner = hWnd;
            return 8769;
        });
    pPage->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pPage->GetSafeHwnd()), MAKELPARAM(10, 10));
    AfxSetTrackPopupMenuHook({});
    ASSERT_EQ(lines.size(), 7u);
    // The separator at index 4 divides four edit commands from the two for rows. Each line starts
    // with the command's id, which is what the comparisons below cut out.
    EXPECT_EQ(lines[4], "-");
    EXPECT_EQ(lines[0].substr(0, 5), "57635");
    EXPECT_EQ(lines[5].substr(0, 4), "8769");
    EXPECT_EQ(lines[6].substr(0, 5), "32922");
    EXPECT_EQ(hOwner, pPage->GetSafeHwnd());
    pPage->SendMessage(WM_COMMAND, 8769);
    // Eleven rows and the one added by the command sent here are 12. The choice returned by the
    // hook has not added a row of its own by then.
    EXPECT_EQ(pPage->GetRowCount(), 12) << "New entry adds a row";

    const std::string file = tarvik::test::MakeTempFolder("oracle-table-grid-print") + "/grid.pdf";
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    answer.strOutputFile = file.c_str();
    // The answer must be queued before the print command, which takes it in place of showing the
    // dialog.
    AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, answer);
    pPage->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    std::ifstream pdf(file, std::ios::binary);
    // Starts as four zero bytes. If no file was written, the read leaves them as they are and the
    // comparison fails.
    std::string head(4, '\0');
    pdf.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
}
