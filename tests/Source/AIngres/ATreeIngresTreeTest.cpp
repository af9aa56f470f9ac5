// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Ingres tree in the started program, against the stand-in OpenAPI library named by
// the setting IngresLibraryPath over the catalogue of IngresCatalogue.h (tables, indexes,
// constraints and integrities of the same names under two owners, "$ingres" objects, a table named
// with a quote): the root's five folders in order, their counts and lists with the system images,
// column labels, a table's three folders, the constraint order and count, key and index columns of
// their own owner in key order, the drops with their owner.name statements and output lines (a
// refused one keeping the node, a clone sending nothing, the kinds not dropped), the drop of
// selected objects from the menu for several nodes, a failed constraint statement keeping nothing,
// the count rules, menus and focus, a project read without a statement, and the tree opened with
// the keyboard from the connect command on.
#include "AIngres/AIngresLoginDlg.h"
#include "AIngres/ATreeIngresFolders.h"
#include "AIngres/ATreeIngresRoot.h"
#include "AIngres/ATreeIngresTableFolders.h"
#include "IngresCatalogue.h"
#include "IngresLoginTest.h"
#include "Source/WorkTreeReaders.h"

#include "CMainFrame.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AOutputBar.h"

#include "ui/CListBox.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Lines_t = std::vector<std::string>;

class ATreeIngresTreeTest : public WorkTreeReaders<IngresLoginTest>
{
protected:
    void SetUp() override
    {
        WorkTreeReaders<IngresLoginTest>::SetUp();
        if (HasFatalFailure())
            return;
        CString error;
        ASSERT_TRUE(FillIngresCatalogue(standIn, &error)) << error;
        ASSERT_TRUE(standIn.LoadScript(kIngresCatalogueScript, &error)) << error;
    }
    // Connect to Ingres (33009), OK as ann on DEMODB; the root expanded unless bExpand is false.
    ATreeElement* ConnectRoot(bool bExpand = true)
    {
        ATreeElement* pRoot =
            RunConnectCommand(33009,
                              [&](CWnd* pWnd)
                              {
                                  auto* pLogin = dynamic_cast<AIngresLoginDlg*>(pWnd);
                                  if (pLogin == nullptr)
                                      return;
                                  pLogin->SetDlgItemText(AIngresLoginDlg::kIdUser, "ann");
                                  pLogin->SetDlgItemText(AIngresLoginDlg::kIdPassword, "pw");
                                  pLogin->SetDlgItemText(AIngresLoginDlg::kIdConnectString, "DEMODB");
                                  Click(pLogin, IDOK);
                              });
        if (pRoot && bExpand)
            Expand(pRoot);
        return pRoot;
    }
    // The statements sent since the record was cleared.
    Lines_t Sent() const
    {
        Lines_t sent;
        for (const CString& statement : standIn.Statements())
            sent.emplace_back(statement.GetString());
        return sent;
    }
    std::string Output() { return static_cast<LPCTSTR>(Main()->GetOutputBar()->GetMessageText()); }
    // The table of that owner in the root's Tables folder.
    ATreeElement* Table(ATreeElement* pRoot, const char* pszName, const char* pszOwner)
    {
        for (ATreeElement* pTable : Children(Find(pRoot, "Tables")))
            if (pTable->GetObjectName() == pszName && pTable->GetSchema() == pszOwner)
                return pTable;
        return nullptr;
    }
};
} // namespace

TEST_F(ATreeIngresTreeTest, TheRootsFiveFoldersCountAndListTheirRowsWithSystemImages)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_EQ(Labels(pRoot),
              (Lines_t{"Tables [6]", "Indexes [3]", "Views [2]", "Procedures [3]", "Synonyms [2]"}));
    EXPECT_EQ(Images(pRoot), (std::vector<int>{207, 211, 209, 213, 224}));
    EXPECT_EQ(Children(pRoot)[0]->GetElementType(), 901);
    EXPECT_TRUE(Children(pRoot)[0]->IsRootElement());
    // Same-named tables of two owners are two nodes; "$ingres" objects show their second image.
    ATreeElement* pTables = Open(pRoot, "Tables");
    EXPECT_EQ(Labels(pTables), (Lines_t{"customer", "empty_t", "iirelation", "o'dd", "orders", "orders"}));
    EXPECT_EQ(Images(pTables), (std::vector<int>{207, 207, 208, 207, 207, 207}));
    ATreeElement* pOrders = Table(pRoot, "orders", "bob");
    ASSERT_NE(pOrders, nullptr);
    EXPECT_EQ(pOrders->GetStoredStringParameter(0), "DEMODB");
    EXPECT_EQ(pOrders->GetStoredStringParameter(2), "bob");
    EXPECT_EQ(pOrders->GetElementType(), 902);
    EXPECT_EQ(pOrders->GetMultiSelectCommands(), 1);
    EXPECT_TRUE(pOrders->HasDummyElement());
    // Browse data reads owner and name, each through Ingres's identifier rules.
    EXPECT_STREQ(
        AUtil().BuildBrowseSelect(pOrders->GetConnection(), pOrders->GetSchema(), pOrders->GetObjectName()),
        "SELECT * FROM bob.orders");
    ATreeElement* pSystem = Children(pTables)[2];
    EXPECT_STREQ(
        AUtil().BuildBrowseSelect(pSystem->GetConnection(), pSystem->GetSchema(), pSystem->GetObjectName()),
        "SELECT * FROM \"$ingres\".iirelation");
    EXPECT_EQ(Labels(Open(pRoot, "Indexes")), (Lines_t{"iirel_idx", "ix_orders", "ix_orders"}));
    EXPECT_EQ(Images(Find(pRoot, "Indexes")), (std::vector<int>{212, 211, 211}));
    EXPECT_EQ(Labels(Open(pRoot, "Views")), (Lines_t{"iitables_v", "v_orders"}));
    EXPECT_EQ(Images(Find(pRoot, "Views")), (std::vector<int>{210, 209}));
    // Procedures are listed once each (DISTINCT); the count counts the catalogue's rows.
    EXPECT_EQ(Labels(Open(pRoot, "Procedures")), (Lines_t{"p_bill", "p_sys"}));
    EXPECT_EQ(Images(Find(pRoot, "Procedures")), (std::vector<int>{213, 214}));
    // Two synonyms of one name and two owners: two children, counted 2.
    ATreeElement* pSynonyms = Open(pRoot, "Synonyms");
    EXPECT_EQ(Labels(pSynonyms), (Lines_t{"s_ord", "s_ord"}));
    EXPECT_EQ(Images(pSynonyms), (std::vector<int>{224, 225}));
    EXPECT_EQ(Children(pSynonyms)[1]->GetSchema(), "$ingres");
    // While nodes report their children, leaves have no button; an index has one.
    for (const char* pszFolder : {"Views", "Procedures", "Synonyms"})
        for (ATreeElement* pLeaf : Children(Find(pRoot, pszFolder)))
            EXPECT_FALSE(pLeaf->HasDummyElement()) << pszFolder;
    EXPECT_TRUE(Children(Find(pRoot, "Indexes"))[1]->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeIngresTreeTest, ATableOpensItsColumnsConstraintsAndIndexesOfItsOwnOwner)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Open(pRoot, "Tables");
    ATreeElement* pOrders = Table(pRoot, "orders", "ann");
    ASSERT_NE(pOrders, nullptr);
    standIn.ClearRecord();
    Expand(pOrders);
    EXPECT_EQ(Labels(pOrders), (Lines_t{"Columns [3]", "Constraints [6]", "Index [1]"}));
    EXPECT_EQ(Images(pOrders), (std::vector<int>{215, 216, 211}));
    // The table itself sends nothing; its folders count with its owner.
    EXPECT_EQ(
        Sent(),
        (Lines_t{
            "SELECT COUNT(1) FROM   iicolumns WHERE  table_name = 'orders' AND    table_owner = 'ann'",
            "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = 'orders' AND    constraint_type = "
            "'P' AND    schema_name = 'ann'",
            "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = 'orders' AND constraint_type = 'U' "
            "AND    schema_name = 'ann'",
            "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = 'orders' AND constraint_type = 'R' "
            "AND    schema_name = 'ann'",
            "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = 'orders' AND constraint_type = 'C' "
            "AND    schema_name = 'ann'",
            "SELECT COUNT(1) FROM   iiintegrities WHERE  table_name = 'orders' AND    table_owner = 'ann'",
            "SELECT COUNT(1) FROM   iiindexes WHERE  base_name = 'orders' AND    base_owner = 'ann'"}));
    // Column labels by their definition; a nullable one ends with a blank.
    ATreeElement* pColumns = Open(pOrders, "Columns");
    EXPECT_EQ(Labels(pColumns),
              (Lines_t{"id integer(4) NOT NULL", "note varchar(40) ", "code char(8) NOT NULL"}));
    EXPECT_EQ(Children(pColumns)[0]->GetObjectName(), "id");
    EXPECT_EQ(Children(pColumns)[0]->GetElementType(), 914);
    // The constraints in their order: primary, unique, foreign, the checks by name, the integrity.
    ATreeElement* pConstraints = Open(pOrders, "Constraints");
    EXPECT_EQ(Labels(pConstraints),
              (Lines_t{"pk_orders", "uq_orders", "fk_orders", "ck_a", "ck_b", "Integrity 7"}));
    EXPECT_EQ(Images(pConstraints), (std::vector<int>{222, 223, 220, 217, 217, 221}));
    std::vector<int> types;
    for (ATreeElement* pConstraint : Children(pConstraints))
        types.push_back(pConstraint->GetElementType());
    EXPECT_EQ(types, (std::vector<int>{924, 925, 922, 919, 919, 923}));
    // Key nodes list their own owner's columns in key order; checks and integrities are leaves.
    ATreeElement* pPrimary = Open(pConstraints, "pk_orders");
    EXPECT_EQ(Labels(pPrimary), (Lines_t{"id", "code"}));
    EXPECT_EQ(Children(pPrimary)[0]->GetStoredStringParameter(2), "");
    EXPECT_EQ(Images(pPrimary), (std::vector<int>{215, 215}));
    EXPECT_EQ(Labels(Open(pConstraints, "fk_orders")), (Lines_t{"code"}));
    EXPECT_FALSE(Find(pConstraints, "ck_a")->HasDummyElement());
    // The index folder and the index's own columns.
    ATreeElement* pIndex = Open(Open(pOrders, "Index"), "ix_orders");
    ASSERT_NE(pIndex, nullptr);
    EXPECT_EQ(pIndex->GetSchema(), "ann");
    EXPECT_EQ(Labels(pIndex), (Lines_t{"id", "code"}));
    EXPECT_EQ(Children(pIndex)[0]->GetStoredStringParameter(2), "ann");

    // The other owner's table of the same name lists its own.
    ATreeElement* pBob = Table(pRoot, "orders", "bob");
    Expand(pBob);
    EXPECT_EQ(Labels(Open(pBob, "Columns")), (Lines_t{"other integer(4) "}));
    EXPECT_EQ(Labels(Open(pBob, "Constraints")), (Lines_t{"pk_orders"}));
    EXPECT_EQ(Labels(Open(Find(pBob, "Constraints"), "pk_orders")), (Lines_t{"other"}));
    EXPECT_EQ(Labels(Open(Open(pBob, "Index"), "ix_orders")), (Lines_t{"other"}));
    ATreeElement* pBobIndexes = Open(pRoot, "Indexes");
    EXPECT_EQ(Labels(Open(pBobIndexes, "ix_orders")).size(), 2u) << "the first ix_orders is ann's";

    // A table named with a quote lists its columns, constraints and indexes.
    ATreeElement* pOdd = Table(pRoot, "o'dd", "ann");
    Expand(pOdd);
    EXPECT_EQ(Labels(pOdd), (Lines_t{"Columns [1]", "Constraints [1]", "Index [1]"}));
    EXPECT_EQ(Labels(Open(pOdd, "Columns")), (Lines_t{"q integer(4) NOT NULL"}));
    EXPECT_EQ(Labels(Open(pOdd, "Constraints")), (Lines_t{"ck_odd"}));
    EXPECT_EQ(Labels(Open(pOdd, "Index")), (Lines_t{"ix_odd"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeIngresTreeTest, DropsSendOwnerAndNameAndWriteTheirLines)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    for (const char* pszFolder : {"Tables", "Indexes", "Views", "Procedures", "Synonyms"})
        Open(pRoot, pszFolder);
    ATreeElement* pTables = Find(pRoot, "Tables");
    ATreeElement* pOrders = Table(pRoot, "orders", "bob");
    Expand(pOrders);
    ATreeElement* pConstraints = Open(pOrders, "Constraints");
    ATreeElement* pColumns = Open(pOrders, "Columns");
    standIn.ClearRecord();
    EXPECT_TRUE(Drop(Table(pRoot, "customer", "ann")));
    EXPECT_EQ(Find(pTables, "customer"), nullptr);
    EXPECT_NE(Output().find("Table ann.customer has been dropped"), std::string::npos) << Output();
    EXPECT_TRUE(Drop(Children(Find(pRoot, "Indexes"))[0]));
    EXPECT_NE(Output().find("Index $ingres.iirel_idx has been dropped"), std::string::npos) << Output();
    EXPECT_TRUE(Drop(Find(Find(pRoot, "Procedures"), "p_bill")));
    EXPECT_NE(Output().find("Procedure ann.p_bill has been dropped"), std::string::npos) << Output();
    EXPECT_EQ(Sent(), (Lines_t{"DROP TABLE ann.customer", "DROP INDEX \"$ingres\".iirel_idx",
                               "DROP PROCEDURE ann.p_bill"}));
    // A drop the server refuses: its text once in a box and in the output bar; the node stays.
    ATreeElement* pViews = Find(pRoot, "Views");
    boxes.clear();
    EXPECT_FALSE(Drop(Find(pViews, "v_orders")));
    EXPECT_NE(Find(pViews, "v_orders"), nullptr);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_NE(Output().find("view is in use"), std::string::npos) << Output();
    // A clone removed from the project sends nothing and leaves the table.
    ATreeElement* pClone = pOrders->Clone(WorkBar()->GetProjectElement(), pOrders->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    standIn.ClearRecord();
    EXPECT_TRUE(Drop(pClone));
    // Kinds the program does not drop write their line and stay.
    ATreeElement* pSynonym = Children(Find(pRoot, "Synonyms"))[0];
    EXPECT_FALSE(Drop(pSynonym));
    EXPECT_NE(Output().find("s_ord has not been dropped"), std::string::npos) << Output();
    ATreeElement* pKey = Find(pConstraints, "pk_orders");
    ASSERT_NE(pKey, nullptr);
    EXPECT_FALSE(Drop(pKey));
    EXPECT_FALSE(Drop(Children(pColumns)[0]));
    EXPECT_NE(Find(pConstraints, "pk_orders"), nullptr);
    EXPECT_TRUE(Sent().empty());
    // Tables, indexes, views and procedures take part in a multiple selection's drop; the others not.
    EXPECT_EQ(Find(pViews, "v_orders")->GetMultiSelectCommands(), 1);
    EXPECT_EQ(pOrders->GetMultiSelectCommands(), 1);
    EXPECT_EQ(pSynonym->GetMultiSelectCommands(), 0);
    EXPECT_EQ(pKey->GetMultiSelectCommands(), 0);
    EXPECT_EQ(pRoot->GetMultiSelectCommands(), 516);
}

// With several tables selected the menu for several nodes showed "&Drop objects" grey and nothing
// could be dropped: no Ingres node enables Drop object on focus, though each droppable one
// carries the drop bit. A selection whose nodes all carry it drops them from that menu.
TEST_F(ATreeIngresTreeTest, SelectedObjectsDropFromTheMenuForSeveralNodes)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    for (const char* pszFolder : {"Tables", "Indexes", "Procedures", "Synonyms"})
        Open(pRoot, pszFolder);
    ATreeElement* pCustomer = Table(pRoot, "customer", "ann");
    ATreeElement* pIndex = Find(Find(pRoot, "Indexes"), "iirel_idx");
    ATreeElement* pProcedure = Find(Find(pRoot, "Procedures"), "p_bill");
    ATreeElement* pSynonym = Children(Find(pRoot, "Synonyms"))[0];
    ASSERT_TRUE(pCustomer && pIndex && pProcedure);
    // The confirmation of the nodes to drop, kept whole.
    int nConfirmed = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pDialog)
        {
            if (auto* pList = static_cast<CListBox*>(pDialog->GetDlgItem(1087)))
                nConfirmed = pList->GetCount();
            pDialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
    const auto menuOfSelection = [&](std::initializer_list<ATreeElement*> others, UINT nChoose)
    {
        Tree()->ClearSelection();
        Focus(pCustomer);
        for (ATreeElement* pOther : others)
            Tree()->SetItemState(pOther->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
        Lines_t menu;
        RightClick(pCustomer,
                   [&](HMENU hMenu) -> UINT
                   {
                       menu = WorkBarTest::MenuLines(hMenu);
                       return nChoose;
                   });
        return Entry(menu, 32845);
    };
    // A kind without the bit in the selection keeps the entry grey.
    EXPECT_EQ(menuOfSelection({pSynonym}, 0), "32845 &Drop objects\tAlt+d (grayed)");
    standIn.ClearRecord();
    EXPECT_EQ(menuOfSelection({pIndex, pProcedure}, 32845), "32845 &Drop objects\tAlt+d");
    AfxSetModalLoopHook({});
    EXPECT_EQ(nConfirmed, 3);
    EXPECT_EQ(Sent(), (Lines_t{"DROP TABLE ann.customer", "DROP INDEX \"$ingres\".iirel_idx",
                               "DROP PROCEDURE ann.p_bill"}));
    for (ATreeElement* pDropped : {pCustomer, pIndex, pProcedure})
        EXPECT_EQ(WorkBar()->FindElement(pDropped), nullptr);
    EXPECT_NE(Output().find("Procedure ann.p_bill has been dropped"), std::string::npos) << Output();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeIngresTreeTest, AFailingConstraintStatementKeepsNothingOfTheListing)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Open(pRoot, "Tables");
    ATreeElement* pOrders = Table(pRoot, "orders", "ann");
    Expand(pOrders);
    ATreeElement* pConstraints = Find(pOrders, "Constraints");
    ASSERT_NE(pConstraints, nullptr);
    CString error;
    ASSERT_TRUE(
        standIn.LoadScript(CString(kIngresCatalogueScript) +
                               "\nfail query constraint_type = 'C' AND    schema_name | 2117 no checks here",
                           &error))
        << error;
    Expand(pConstraints);
    EXPECT_EQ(boxes, (Lines_t{"Ingres error 2117 - no checks here"}));
    EXPECT_TRUE(Children(pConstraints).empty()) << "the keys listed before the failure went too";
    EXPECT_FALSE(pConstraints->GetChildrenLoaded());
    // The next expansion lists each constraint once.
    ASSERT_TRUE(standIn.LoadScript(kIngresCatalogueScript, &error)) << error;
    pConstraints->RefreshNode();
    EXPECT_EQ(Labels(pConstraints),
              (Lines_t{"pk_orders", "uq_orders", "fk_orders", "ck_a", "ck_b", "Integrity 7"}));
}

TEST_F(ATreeIngresTreeTest, CountRules)
{
    // A failing count shows the server's text and counts 0: no button, no count.
    CString error;
    ASSERT_TRUE(standIn.LoadScript(CString(kIngresCatalogueScript) +
                                       "\nfail query COUNT(1)  FROM   iiprocedures | 9 no procedures",
                                   &error))
        << error;
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_EQ(boxes, (Lines_t{"Ingres error 9 - no procedures"}));
    ATreeElement* pProcedures = Find(pRoot, "Procedures");
    EXPECT_EQ(Label(pProcedures), "Procedures");
    EXPECT_FALSE(pProcedures->HasDummyElement());
    // An empty folder has neither.
    Open(pRoot, "Tables");
    ATreeElement* pEmpty = Table(pRoot, "empty_t", "ann");
    Expand(pEmpty);
    EXPECT_EQ(Labels(pEmpty), (Lines_t{"Columns", "Constraints", "Index"}));
    for (ATreeElement* pFolder : Children(pEmpty))
        EXPECT_FALSE(pFolder->HasDummyElement()) << Label(pFolder);
    // With CheckChild off nothing is counted: every folder and leaf gets a button.
    Settings().m_sCheckChild = "0";
    standIn.ClearRecord();
    pRoot->RefreshNode();
    EXPECT_EQ(Labels(pRoot), (Lines_t{"Tables", "Indexes", "Views", "Procedures", "Synonyms"}));
    for (ATreeElement* pFolder : Children(pRoot))
        EXPECT_TRUE(pFolder->HasDummyElement()) << Label(pFolder);
    EXPECT_TRUE(Sent().empty());
    ATreeElement* pViews = Open(pRoot, "Views");
    EXPECT_TRUE(Children(pViews)[0]->HasDummyElement());
    Expand(Children(pViews)[0]);
    EXPECT_TRUE(ChildTexts(Children(pViews)[0]).empty()) << "a leaf's expand takes its button";
}

TEST_F(ATreeIngresTreeTest, MenusAndFocus)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    const Lines_t rootMenu = MenuHead(RightClickMenu(pRoot));
    ASSERT_GE(rootMenu.size(), 4u);
    EXPECT_EQ(Lines_t(rootMenu.end() - 3, rootMenu.end()),
              (Lines_t{"32848 Refresh current node\tF5", "-", "32852 &Disconnect database"}));
    Focus(pRoot);
    EXPECT_EQ(Flags({32848, 32852, 32847, 32925}),
              (Lines_t{"32848 on", "32852 on", "32847 off", "32925 off"}));
    ATreeElement* pTables = Open(pRoot, "Tables");
    const Lines_t folderMenu = MenuHead(RightClickMenu(pTables));
    EXPECT_EQ(folderMenu.back(), "32848 Refresh current node\tF5");
    ATreeElement* pOrders = Table(pRoot, "orders", "ann");
    const Lines_t tableMenu = MenuHead(RightClickMenu(pOrders));
    EXPECT_EQ(tableMenu.back(), "32837 &Browse data\tF3");
    Focus(pOrders);
    EXPECT_EQ(Flags({32837, 32848, 32845}), (Lines_t{"32837 on", "32848 on", "32845 off"}));
    ATreeElement* pIndex = Children(Open(pRoot, "Indexes"))[1];
    EXPECT_EQ(MenuHead(RightClickMenu(pIndex)).back(), "-");
    Focus(pIndex);
    EXPECT_EQ(Flags({32837, 32848}), (Lines_t{"32837 off", "32848 on"}));

    // A reference node of a project file: the family's menu only; Debugger and Profiler on focus.
    const CString schema("DEMODB"), name("fk_orders"), first("orders"), second("customer");
    auto* pMade = new ATreeIngresTableConstraintReference(&schema, &name, &first, &second);
    pMade->SetName("fk_orders -> customer");
    auto* pReference = Insert(pMade, pOrders);
    ASSERT_NE(pReference, nullptr);
    EXPECT_EQ(pReference->GetObjectName(), "fk_orders -> customer");
    EXPECT_EQ(pReference->GetElementType(), 920);
    EXPECT_TRUE(pReference->HasDummyElement());
    EXPECT_EQ(MenuHead(RightClickMenu(pReference)).back(), "32848 Refresh current node\tF5");
    Focus(pReference);
    EXPECT_EQ(Flags({32910, 32909, 32837}), (Lines_t{"32910 on", "32909 on", "32837 off"}));
}

TEST_F(ATreeIngresTreeTest, AProjectReopensWithoutAStatement)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Open(pRoot, "Tables");
    ATreeElement* pOrders = Table(pRoot, "orders", "bob");
    Expand(pOrders);
    const Lines_t columns = Labels(Open(pOrders, "Columns"));
    ASSERT_EQ(columns.size(), 1u);
    const std::string project = SaveAndRestart("ingres-tree-project");
    ASSERT_FALSE(project.empty());
    standIn.ClearRecord();
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();
    EXPECT_EQ(standIn.Calls("IIapi_connect").size(), 1u);
    EXPECT_TRUE(Sent().empty());
    ATreeElement* pReopened =
        WorkBar()->GetElement(Tree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem()));
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(Label(pReopened), "Ingres Database : DEMODB - ANN");
    ATreeElement* pTables = Find(pReopened, "Tables");
    ASSERT_NE(pTables, nullptr);
    EXPECT_FALSE(pTables->IsRootElement()) << "a folder the project re-creates is no folder node";
    ATreeElement* pBob = nullptr;
    for (ATreeElement* pTable : Children(pTables))
        if (pTable->GetSchema() == "bob")
            pBob = pTable;
    ASSERT_NE(pBob, nullptr);
    // The project keeps the label without its last blank; F5 on the folder reads the catalogue
    // again with the owner the project kept.
    ATreeElement* pColumns = Find(pBob, "Columns");
    EXPECT_EQ(Labels(pColumns), Lines_t{"other integer(4)"});
    EXPECT_EQ(pColumns->GetSchema(), "bob");
    Tree()->SelectItem(pColumns->GetTreeItem());
    pColumns->RefreshNode();
    EXPECT_EQ(Labels(pColumns), columns);
}

TEST_F(ATreeIngresTreeTest, TheTreeOpensWithTheKeyboardFromTheConnectCommand)
{
    ATreeElement* pRoot = ConnectRoot(false);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    AWorkTree* pTree = Tree();
    pTree->SetFocus();
    pTree->SelectItem(pRoot->GetTreeItem());
    ASSERT_NO_FATAL_FAILURE(OpenWithKeyboard({"Tables", "customer", "Columns"}));
    ASSERT_TRUE(AfxTestKeyPress(pTree, "Right"));
    EXPECT_EQ(Labels(WorkBar()->GetElement(pTree->GetSelectedItem())), (Lines_t{"name varchar(30) "}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
