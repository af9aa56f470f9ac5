// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// End to end through the running program against the stand-in OCI: Alter on a table node of a
// connected root's schema opens the table window on that table; both pages are shown, and a save
// without changes runs nothing but the commit and reports the table as altered. New on the Tables
// folder opens an empty table window, in which a table with two columns and comments is created.
#include "AOracle/ATreeOracleTable.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "OracleTableFormTest.h"

TEST_F(OracleTableFormTest, ATableNodeOpensItsWindowAndASaveWithoutChangesRunsNothing)
{
    // The rows are written before the window opens, since it fills its form and grid from them.
    AddTable("ORDERS", "open orders");
    // AddColumns numbers the columns in list order, so ORDER_ID gets column_id 1 and PLACED 2. The
    // grid rows checked below follow that order.
    AddColumns("ORDERS", {{"ORDER_ID", "NUMBER", "22", "12", "0", "N"},
                          {"PLACED", "DATE", "7", "NULL", "NULL", "Y", "when it came"}});
    AddConstraint("ORDERS", "ORDERS_PK", "P", "", {"ORDER_ID"});
    // Stops here if an insert failed, which would otherwise show up later as a wrong value in the
    // window.
    ASSERT_EQ(dictionary.Errors(), "");
    const CString owner = "SCOTT", name = "ORDERS";
    ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, owner);
    ASSERT_NE(pFolder, nullptr);
    ATreeElement* pNode = Insert(new ATreeOracleTable(&owner, &name), pFolder);
    ASSERT_NE(pNode, nullptr);
    Tree()->SelectItem(pNode->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32844);

    // The window was opened by the tree's command and not by OpenTable, so the test sets both
    // frame members itself. ColumnPage() returns null while pTableFrame is null.
    pTableFrame = dynamic_cast<AOracleTableChildFrame*>(Main()->MDIGetActive());
    ASSERT_NE(pTableFrame, nullptr) << "Alter on the node opens the table window";
    pFrame = pTableFrame;
    AOracleTableDlg* pForm = pTableFrame->GetTableForm();
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(pForm->GetOwnerElement(), pFolder) << "the node's folder";
    EXPECT_EQ(WindowText(pForm->GetDlgItem(AOracleTableDlg::IDC_COMMENT)), "open orders");
    AOracleTableFieldDlg* pPage = ColumnPage();
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(ColumnTexts(pPage, AOracleTableFieldDlg::kNameColumn),
              (std::vector<std::string>{"ORDER_ID", "PLACED"}));
    // Row 0 is the grid's header, so row 1 is ORDER_ID, the column of the ORDERS_PK constraint,
    // and row 2 is PLACED.
    EXPECT_EQ(pPage->GetPrimaryKey(1), "1");
    EXPECT_EQ(pPage->GetComment(2), "when it came");
    // Shows one more page and goes back to the form before saving, so the save below also proves
    // that merely visiting pages does not count as a change.
    ASSERT_TRUE(pTableFrame->SelectTab(2));
    ASSERT_TRUE(pTableFrame->SelectTab(0));

    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    EXPECT_EQ(Statements(), (std::vector<std::string>{"commit"})) << "nothing changed, nothing altered";
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.ORDERS has been altered.");
    // Three rows are the header and the two columns.
    EXPECT_EQ(pPage->GetRowCount(), 3) << "the grid keeps its rows";
}

TEST_F(OracleTableFormTest, ATableWithTwoColumnsAndCommentsIsCreatedFromItsFolder)
{
    const CString owner = "SCOTT";
    ATreeOracleTableRoot* pFolder = AddTableFolder(pRoot, owner);
    ASSERT_NE(pFolder, nullptr);
    Tree()->SelectItem(pFolder->GetTreeItem());
    // Same steps as on a table node, but with the folder selected and the New command, so the form
    // starts without an existing object.
    Main()->SendMessage(WM_COMMAND, 32843);
    pTableFrame = dynamic_cast<AOracleTableChildFrame*>(Main()->MDIGetActive());
    ASSERT_NE(pTableFrame, nullptr) << "New on the folder opens the table window";
    pFrame = pTableFrame;
    AOracleTableDlg* pForm = pTableFrame->GetTableForm();
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    pForm->GetDlgItem(AOracleTableDlg::IDC_TABLE)->SetWindowText("ORDERS");
    pForm->GetDlgItem(AOracleTableDlg::IDC_COMMENT)->SetWindowText("open orders");
    AOracleTableFieldDlg* pPage = ColumnPage();
    ASSERT_NE(pPage, nullptr);
    CGridCtrl* pGrid = pPage->GetGridCtrl();
    using Page = AOracleTableFieldDlg;
    // Grid column and text for the first row. Size 12 gives NUMBER(12), the "1" under not null
    // gives NOT NULL, and the "1" under primary key puts ORDER_ID into the constraint.
    const std::pair<int, const char*> first[] = {
        {Page::kNameColumn, "ORDER_ID"}, {Page::kTypeColumn, "NUMBER"},  {Page::kSizeColumn, "12"},
        {Page::kNotNullColumn, "1"},     {Page::kPrimaryKeyColumn, "1"}, {Page::kCommentColumn, "the key"}};
    for (const auto& [nColumn, pszText] : first)
        pGrid->SetItemText(1, nColumn, pszText);
    // Size, not null and key stay blank here, so the statement has a bare PLACED DATE.
    pGrid->SetItemText(2, Page::kNameColumn, "PLACED");
    pGrid->SetItemText(2, Page::kTypeColumn, "DATE");
    pGrid->SetItemText(2, Page::kCommentColumn, "when it came");

    standIn.ClearRecord();
    Main()->SendMessage(WM_COMMAND, 32851);
    // The order matters: the table has to exist before its comments can be set, and the commit
    // closes the run. The constraint name PK_ORDERS is built from the table name, as no name was
    // entered.
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{
                  "CREATE TABLE SCOTT.ORDERS  ( ORDER_ID NUMBER(12)  NOT NULL ,  PLACED DATE , "
                  "CONSTRAINT PK_ORDERS PRIMARY KEY (ORDER_ID) ) PCTFREE 10 INITRANS 1 MAXTRANS 255",
                  " COMMENT ON TABLE SCOTT.ORDERS IS 'open orders'",
                  " COMMENT ON COLUMN SCOTT.ORDERS.ORDER_ID IS 'the key'",
                  " COMMENT ON COLUMN SCOTT.ORDERS.PLACED IS 'when it came'", "commit"}));
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.ORDERS has been created.");
    // After the create the same window holds an existing table, so it has left the state checked
    // when it opened.
    EXPECT_TRUE(pForm->IsExistingObject());
    // ColumnTexts reads every row below the header, so a blank row left in the grid would appear
    // as an empty string and fail the comparison.
    EXPECT_EQ(ColumnTexts(pPage, Page::kNameColumn), (std::vector<std::string>{"ORDER_ID", "PLACED"}))
        << "the empty rows went";
}
