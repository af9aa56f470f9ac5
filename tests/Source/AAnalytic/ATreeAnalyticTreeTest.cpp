// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SAND Analytic Server tree in the started program against the simulated Nucleus
// server answering the catalogue of NucleusSimCatalogue: the root's label and its two folders,
// each folder's count and listing (tables of types B and S, views of R and U, domains by name, a
// schema with a quote), column labels by type with their domains (the server's own left out),
// the keys and their own columns, the drops with their commit and messages (a refused one, a
// clone's, names that need quotes), Refresh's commit, the extracts in the server's order, menus,
// focus and the forms, a project read without a statement, the walk with the keyboard, the
// user and grant leaves, the grants folders made or received by the login user, and the
// dependency folders with their object look-up.
#include "AAnalytic/AAnalyticLoginDlg.h"
#include "AAnalytic/ATreeAnalyticFolders.h"
#include "AAnalytic/ATreeAnalyticObjectFolders.h"
#include "AAnalytic/ATreeAnalyticSchemaFolders.h"
#include "NucleusSimCatalogue.h"
#include "SandTreeTest.h"

#include "CTarvikAppTestHooks.h"
#include "DDLGenerator/AExtractList.h"
#include "DDLGenerator/ADDLGenerator.h"

#include "ui/UiTestHooks.h"

#include <mutex>
#include <string>
#include <vector>

namespace
{
using Lines_t = std::vector<std::string>;
using Catalogue = NucleusSimCatalogue;

class ATreeAnalyticTreeTest : public SandTreeTest
{
protected:
    void PrepareServer() override
    {
        SandLoginTest::PrepareServer();
        Catalogue catalogue;
        for (const char* pszSchema : {"SALES", "HR", "O'NEIL", "EMPTY"})
            catalogue.AddSchema(pszSchema);
        catalogue.AddAuthorization("DBA");
        catalogue.AddAuthorization("CLERK");
        const int nMoney = catalogue.AddDomain("SALES", "MONEY");
        const int nOwn = catalogue.AddDomain("SALES", "_FLAG");
        catalogue.AddDomain("HR", "CODE");
        for (auto [pszTable, pszType] :
             {std::pair{"ORDERS", "B"}, {"ITEMS", "S"}, {"V_ORDERS", "R"}, {"V_BIG", "U"}, {"SCRATCH", "X"}})
            catalogue.AddTable("SALES", pszTable, pszType);
        for (const char* pszTable : {"ORDERS", "V_ORDERS"})
        {
            catalogue.AddColumn("SALES", pszTable, {"ID", "INTEGER", 4, 0, 0});
            catalogue.AddColumn("SALES", pszTable, {"NAME", "VARCHAR", 30, 0, 0});
            catalogue.AddColumn("SALES", pszTable, {"PRICE", "DECIMAL", 10, 2, nMoney});
            catalogue.AddColumn("SALES", pszTable, {"FLAG", "CHAR", 1, 0, nOwn});
            catalogue.AddColumn("SALES", pszTable, {"RATE", "DOUBLE PRECISION", 8, 0, 0});
        }
        catalogue.AddConstraint("SALES", "ORDERS", "PK_ORDERS", "PK", {"ID"});
        catalogue.AddConstraint("SALES", "ORDERS", "UK_NAME", "UK", {"NAME"});
        catalogue.AddConstraint("SALES", "ORDERS", "UK_PRICE", "UK", {"PRICE", "NAME"});
        catalogue.AddConstraint("SALES", "ORDERS", "CK_RATE", "CK", {"RATE"});
        catalogue.AddTable("O'NEIL", "T'1", "B");
        catalogue.AddColumn("O'NEIL", "T'1", {"A", "INTEGER", 4, 0, 0});
        catalogue.AddConstraint("O'NEIL", "T'1", "P'K", "PK", {"A"});
        // Grants: on schemas (one of HR made by the grantor SALES), on a table with every
        // privilege code and another grantor, on a column, a domain and the quoted names.
        const Catalogue::Grant grants[] = {
            {"SCHEMA", "SALES", "", "", "SALES", "CLERK", "G", "N"},
            {"SCHEMA", "HR", "", "", "SALES", "DBA", "S", "Y"},
            {"TABLE", "SALES", "ORDERS", "", "SALES", "CLERK", "S", "N"},
            {"TABLE", "SALES", "ORDERS", "", "DBA", "CLERK", "I", "Y"},
            {"TABLE", "SALES", "ORDERS", "", "SALES", "HR", "D", "N"},
            {"TABLE", "SALES", "ORDERS", "", "SALES", "CLERK", "U", "N"},
            {"TABLE", "SALES", "ORDERS", "", "SALES", "CLERK", "X", "N"},
            {"COLUMN", "SALES", "ORDERS", "PRICE", "SALES", "CLERK", "U", "Y"},
            {"DOMAIN", "SALES", "MONEY", "", "SALES", "CLERK", "G", "N"},
            {"SCHEMA", "O'NEIL", "", "", "O'NEIL", "CLERK", "G", "N"},
            {"TABLE", "O'NEIL", "T'1", "", "O'NEIL", "CLERK", "S", "N"},
            {"COLUMN", "O'NEIL", "T'1", "A", "DBA", "CLERK", "S", "N"},
        };
        for (const Catalogue::Grant& grant : grants)
            catalogue.AddGrant(grant);
        // V_ORDERS on two tables; V_BIG on V_ORDERS, the domain MONEY, an id whose look-up fails
        // and one the look-up does not find.
        catalogue.AddViewDependency(kOrdersView, kOrders);
        catalogue.AddViewDependency(kOrdersView, kItems);
        catalogue.AddViewDependency(kBigView, kOrdersView);
        catalogue.AddViewDependency(kBigView, nMoney);
        catalogue.AddViewDependency(kBigView, kFailingId);
        catalogue.AddViewDependency(kBigView, kMissingId);
        catalogue.Install(sim.server);
        const std::string failing = std::to_string(kFailingId), missing = std::to_string(kMissingId);
        sim.server.failStatement(Catalogue::Fill(Catalogue::kObjectLookUp, {failing, failing, failing}),
                                 Refused());
        sim.server.answerStatement(Catalogue::Fill(Catalogue::kObjectLookUp, {missing, missing, missing}),
                                   Catalogue::Table({"KIND", "SCHEMA", "NAME"}, {}));
    }
    // The tables' numbers as the catalogue counts them (from 1001, in the order added), and two
    // numbers of no object.
    static constexpr int kOrders = 1001, kItems = 1002, kOrdersView = 1003, kBigView = 1004;
    static constexpr int kFailingId = 999, kMissingId = 998;

    // Command 33015 with the user (dba) and no database; the root expanded unless bExpand is false.
    ATreeElement* ConnectRoot(bool bExpand = true, const char* pszUser = "dba")
    {
        ATreeElement* pRoot =
            RunConnectCommand(33015,
                              [&](CWnd* pWnd)
                              {
                                  auto* pLogin = dynamic_cast<AAnalyticLoginDlg*>(pWnd);
                                  if (pLogin == nullptr)
                                      return;
                                  pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdUser, pszUser);
                                  pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdPassword, "pw");
                                  pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdDatabase, "");
                                  pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdConnection, "SIM");
                                  Click(pLogin, IDOK);
                              });
        if (pRoot && bExpand)
            Expand(pRoot);
        return pRoot;
    }
    ATreeElement* Sales(ATreeElement* pRoot) { return Open(Open(pRoot, "Schemas"), "SALES"); }
    // The application's extract list: "kind owner.name" per generator; the list is emptied.
    Lines_t TakeExtractList()
    {
        Lines_t lines;
        AExtractList* pList = m_pApp->GetExtractList();
        for (INT_PTR i = 0; i < pList->GetCount(); ++i)
        {
            ADDLGenerator* pGenerator = pList->GetAt(i);
            lines.push_back(std::to_string(pGenerator->GetObjectKind()) + " " +
                            pGenerator->GetOwnerText().GetString() + "." +
                            pGenerator->GetNameText().GetString());
        }
        pList->RemoveAll();
        return lines;
    }
};
} // namespace

TEST_F(ATreeAnalyticTreeTest, TheRootShowsSchemasThenAuthorizationsAndTheFoldersCountAndList)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_EQ(Label(pRoot), "Sand Analytic Server : DBA@        ");
    EXPECT_EQ(Folders(pRoot),
              (std::vector<std::pair<std::string, int>>{{"Schemas [4]", 235}, {"Authorizations [2]", 236}}));
    // Expanding again makes nothing new.
    pRoot->OnExpanding();
    EXPECT_EQ(Children(pRoot).size(), 2u);
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    EXPECT_EQ(Labels(pSchemas), (Lines_t{"EMPTY", "HR", "O'NEIL", "SALES"}));
    EXPECT_EQ(Labels(Open(pRoot, "Authorizations")), (Lines_t{"CLERK", "DBA"}));
    ATreeElement* pSales = Open(pSchemas, "SALES");
    EXPECT_EQ(
        Folders(pSales),
        (std::vector<std::pair<std::string, int>>{
            {"Tables [2]", 227}, {"Views [2]", 228}, {"Domains [2]", 233}, {"Grants Received [1]", 242}}));
    EXPECT_EQ(Labels(Open(pSales, "Tables")), (Lines_t{"ITEMS", "ORDERS"}));
    EXPECT_EQ(Labels(Open(pSales, "Views")), (Lines_t{"V_BIG", "V_ORDERS"}));
    // The server's own domains are listed like any other.
    EXPECT_EQ(Labels(Open(pSales, "Domains")), (Lines_t{"MONEY", "_FLAG"}));
    // A schema without objects: its folders show no count and no expand button.
    ATreeElement* pEmpty = Open(pSchemas, "EMPTY");
    EXPECT_EQ(Labels(pEmpty), (Lines_t{"Tables", "Views", "Domains", "Grants Received"}));
    for (ATreeElement* pFolder : Children(pEmpty))
        EXPECT_FALSE(pFolder->HasDummyElement()) << Label(pFolder);
    // The quote of a schema's name reaches the server doubled.
    EXPECT_EQ(Labels(Open(Open(pSchemas, "O'NEIL"), "Tables")), (Lines_t{"T'1"}));
    EXPECT_EQ(Find(pSales, "Tables")->GetElementType(), 1001);
    EXPECT_EQ(Find(Find(pSales, "Tables"), "ORDERS")->GetElementType(), 1002);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeAnalyticTreeTest, ColumnsCarryTheirTypesAndDomainsAndKeysListTheirOwnColumns)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSales = Sales(pRoot);
    ATreeElement* pOrders = Open(Open(pSales, "Tables"), "ORDERS");
    EXPECT_EQ(Labels(pOrders),
              (Lines_t{"Columns [5]", "Constraints [3]", "Grants Received [5]", "Dependent Objects [1]"}));
    ATreeElement* pColumns = Open(pOrders, "Columns");
    // A table column names its domain bare and shows the domain's image; "_" domains stay out.
    EXPECT_EQ(Labels(pColumns), (Lines_t{"ID INTEGER", "NAME VARCHAR(30)", "PRICE DECIMAL(10,2) (MONEY)",
                                         "FLAG CHAR(1)", "RATE DOUBLE PRECISION"}));
    EXPECT_EQ(Images(pColumns), (std::vector<int>{234, 234, 233, 234, 234}));
    ATreeElement* pPrice = Children(pColumns)[2];
    EXPECT_EQ(pPrice->GetStoredStringParameter(3), "MONEY");
    EXPECT_EQ(pPrice->GetObjectName(), "ORDERS");
    EXPECT_EQ(pPrice->GetElementType(), 1013);
    // A column announces its grants folder.
    EXPECT_TRUE(pPrice->HasDummyElement());
    // A view column's domain is qualified by its schema.
    ATreeElement* pViewColumns = Open(Open(Open(pSales, "Views"), "V_ORDERS"), "Columns");
    EXPECT_EQ(Labels(pViewColumns),
              (Lines_t{"ID INTEGER", "NAME VARCHAR(30)", "PRICE DECIMAL(10,2) (SALES.MONEY)", "FLAG CHAR(1)",
                       "RATE DOUBLE PRECISION"}));
    EXPECT_EQ(Children(pViewColumns)[2]->GetElementType(), 1014);
    // PK and UK rows make key nodes, other types nothing; each key lists its own columns.
    ATreeElement* pConstraints = Open(pOrders, "Constraints");
    EXPECT_EQ(Labels(pConstraints), (Lines_t{"PK_ORDERS", "UK_NAME", "UK_PRICE"}));
    EXPECT_EQ(Images(pConstraints), (std::vector<int>{238, 239, 239}));
    EXPECT_EQ(Children(pConstraints)[0]->GetElementType(), 1017);
    EXPECT_EQ(Children(pConstraints)[1]->GetElementType(), 1018);
    EXPECT_EQ(Labels(Open(pConstraints, "PK_ORDERS")), (Lines_t{"ID INTEGER"}));
    EXPECT_EQ(Labels(Open(pConstraints, "UK_NAME")), (Lines_t{"NAME VARCHAR(30)"}));
    EXPECT_EQ(Labels(Open(pConstraints, "UK_PRICE")),
              (Lines_t{"NAME VARCHAR(30)", "PRICE DECIMAL(10,2) (SALES.MONEY)"}));
    // Quotes in the schema, table and key names reach the server doubled.
    ATreeElement* pQuoted =
        Open(Open(Open(Open(Open(pRoot, "Schemas"), "O'NEIL"), "Tables"), "T'1"), "Constraints");
    EXPECT_EQ(Labels(Open(pQuoted, "P'K")), (Lines_t{"A INTEGER"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeAnalyticTreeTest, DropsQuoteNamesWriteTheirLineAndCommitAndARefusedOneStays)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    ATreeElement* pSales = Open(pSchemas, "SALES");
    ATreeElement* pTables = Open(pSales, "Tables");
    ATreeElement* pViews = Open(pSales, "Views");
    ATreeElement* pDomains = Open(pSales, "Domains");
    ATreeElement* pUsers = Open(pRoot, "Authorizations");
    // The statements as the nodes build them: ordinary names as they are, others quoted.
    EXPECT_EQ(static_cast<ATreeAnalyticSchema*>(Find(pSchemas, "HR"))->DropStatement(), "DROP SCHEMA  HR");
    EXPECT_EQ(static_cast<ATreeAnalyticSchema*>(Find(pSchemas, "O'NEIL"))->DropStatement(),
              "DROP SCHEMA  \"O'NEIL\"");
    ATreeElement* pQuoted = Find(Open(Open(pSchemas, "O'NEIL"), "Tables"), "T'1");
    EXPECT_EQ(static_cast<ATreeAnalyticTable*>(pQuoted)->DropStatement(), "DROP TABLE \"O'NEIL\".\"T'1\"");

    const struct
    {
        ATreeElement* pNode;
        const char* pszStatement;
        const char* pszLine;
    } drops[] = {
        {Find(pDomains, "MONEY"), "DROP DOMAIN SALES.MONEY", "Domain SALES.MONEY has been dropped"},
        {Find(pTables, "ORDERS"), "DROP TABLE SALES.ORDERS", "Table SALES.ORDERS has been dropped"},
        {Find(pViews, "V_ORDERS"), "DROP VIEW SALES.V_ORDERS", "View SALES.V_ORDERS has been dropped"},
        {Find(pUsers, "CLERK"), "DROP AUTHORIZATION CLERK", "Authorization CLERK has been dropped"},
        {Find(pSchemas, "HR"), "DROP SCHEMA  HR", "Schema HR has been dropped"},
    };
    for (const auto& drop : drops)
    {
        ASSERT_NE(drop.pNode, nullptr) << drop.pszStatement;
        Mark();
        EXPECT_TRUE(Drop(drop.pNode)) << drop.pszStatement;
        EXPECT_EQ(Sent(), (Lines_t{Normal(drop.pszStatement), "commit"}));
        EXPECT_NE(Output().find(drop.pszLine), std::string::npos) << Output();
    }
    EXPECT_EQ(Labels(pTables), (Lines_t{"ITEMS"}));
    EXPECT_EQ(Find(pSchemas, "HR"), nullptr);

    // A refused drop writes the server's text, keeps the node and still commits.
    sim.server.failStatement("DROP TABLE SALES.ITEMS", Refused());
    Mark();
    EXPECT_FALSE(Drop(Find(pTables, "ITEMS")));
    EXPECT_EQ(Sent(), (Lines_t{"DROP TABLE SALES.ITEMS", "commit"}));
    EXPECT_NE(Find(pTables, "ITEMS"), nullptr);
    EXPECT_NE(Output().find("object is in use"), std::string::npos) << Output();
    EXPECT_EQ(Output().find("ITEMS has been dropped"), std::string::npos) << Output();

    // Removing a clone from the project sends nothing.
    ATreeElement* pClone =
        Find(pTables, "ITEMS")->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    Mark();
    EXPECT_TRUE(Drop(pClone));
    EXPECT_TRUE(Sent().empty());
    // The root reports success and sends nothing either.
    EXPECT_TRUE(pRoot->OnDropObject());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ATreeAnalyticTreeTest, RefreshCommitsBeforeItReadsAgain)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pTables = Open(Sales(pRoot), "Tables");
    Mark();
    pTables->RefreshNode();
    EXPECT_EQ(Sent(), (Lines_t{"commit", Normal(Catalogue::Fill(Catalogue::kTableList, {"SALES"}))}));
    EXPECT_EQ(Labels(pTables), (Lines_t{"ITEMS", "ORDERS"}));
    Mark();
    pRoot->RefreshNode();
    EXPECT_EQ(Sent().front(), "commit");
    EXPECT_EQ(Labels(pRoot), (Lines_t{"Schemas [4]", "Authorizations [2]"}));
}

TEST_F(ATreeAnalyticTreeTest, ExtractsQueueGeneratorsInTheServersOrder)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_TRUE(pRoot->OnExtractObject());
    EXPECT_EQ(TakeExtractList(),
              (Lines_t{"1012 dba.CLERK", "1012 dba.DBA", "1006 SALES.MONEY", "1006 SALES._FLAG",
                       "1006 HR.CODE", "1002 SALES.ORDERS", "1002 SALES.ITEMS", "1002 O'NEIL.T'1",
                       "1004 SALES.V_ORDERS", "1004 SALES.V_BIG"}));
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    EXPECT_TRUE(pSchemas->OnExtractObject());
    EXPECT_EQ(TakeExtractList().size(), 8u);
    EXPECT_TRUE(Find(pRoot, "Authorizations")->OnExtractObject());
    EXPECT_EQ(TakeExtractList(), (Lines_t{"1012 dba.CLERK", "1012 dba.DBA"}));
    ATreeElement* pSales = Open(pSchemas, "SALES");
    EXPECT_TRUE(pSales->OnExtractObject());
    EXPECT_EQ(TakeExtractList(), (Lines_t{"1006 SALES.MONEY", "1006 SALES._FLAG", "1002 SALES.ORDERS",
                                          "1002 SALES.ITEMS", "1004 SALES.V_ORDERS", "1004 SALES.V_BIG"}));
    EXPECT_TRUE(Open(pSchemas, "EMPTY")->OnExtractObject());
    EXPECT_TRUE(TakeExtractList().empty());
    ATreeElement* pTables = Open(pSales, "Tables");
    EXPECT_TRUE(pTables->OnExtractObject());
    EXPECT_EQ(TakeExtractList(), (Lines_t{"1002 SALES.ITEMS", "1002 SALES.ORDERS"}));
    EXPECT_TRUE(Find(pSales, "Domains")->OnExtractObject());
    EXPECT_EQ(TakeExtractList(), (Lines_t{"1006 SALES.MONEY", "1006 SALES._FLAG"}));
    EXPECT_TRUE(Find(pTables, "ORDERS")->OnExtractObject());
    EXPECT_TRUE(Find(Open(pSales, "Views"), "V_BIG")->OnExtractObject());
    EXPECT_TRUE(Find(Open(pSales, "Domains"), "MONEY")->OnExtractObject());
    EXPECT_TRUE(Find(Open(pRoot, "Authorizations"), "DBA")->OnExtractObject());
    EXPECT_EQ(TakeExtractList(),
              (Lines_t{"1002 SALES.ORDERS", "1004 SALES.V_BIG", "1006 SALES.MONEY", "1012 .DBA"}));
    // A failing UNION after the authorizations leaves those queued and answers FALSE.
    sim.server.failStatement(Catalogue::kServerObjects, Refused());
    EXPECT_FALSE(pRoot->OnExtractObject());
    EXPECT_EQ(TakeExtractList(), (Lines_t{"1012 dba.CLERK", "1012 dba.DBA"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeAnalyticTreeTest, MenusFocusAndTheForms)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    const Lines_t rootMenu = MenuHead(RightClickMenu(pRoot));
    EXPECT_EQ(Entry(rootMenu, 32848), "32848 Refresh current node\tF5");
    EXPECT_EQ(Entry(rootMenu, 32852), "32852 &Disconnect database");
    EXPECT_EQ(Entry(rootMenu, 32846), "32846 E&xtract objects");
    EXPECT_EQ(Entry(rootMenu, 1159), "");
    Focus(pRoot);
    EXPECT_EQ(Flags({32848, 32852, 32846, 32925}),
              (Lines_t{"32848 on", "32852 on", "32846 on", "32925 off"}));
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    const Lines_t schemasMenu = MenuHead(RightClickMenu(pSchemas));
    EXPECT_EQ(std::count(schemasMenu.begin(), schemasMenu.end(), "32848 Refresh current node\tF5"), 1);
    EXPECT_EQ(schemasMenu.back(), "32846 E&xtract objects");
    ATreeElement* pSales = Open(pSchemas, "SALES");
    EXPECT_EQ(Entry(RightClickMenu(pSales), 32845), "32845 &Drop schema\tAlt+d");
    ATreeElement* pTables = Find(pSales, "Tables");
    EXPECT_EQ(Entry(RightClickMenu(pTables), 32843), "32843 &Insert a new table\tAlt+i (grayed)");
    Focus(pTables);
    EXPECT_EQ(Flags({32843, 32846, 32848}), (Lines_t{"32843 off", "32846 on", "32848 on"}));
    ATreeElement* pOrders = Find(Open(pSales, "Tables"), "ORDERS");
    const Lines_t tableMenu = RightClickMenu(pOrders);
    EXPECT_EQ(Entry(tableMenu, 32837), "32837 &Browse data\tF3");
    EXPECT_EQ(Entry(tableMenu, 32845), "32845 &Drop table\tAlt+d");
    Focus(pOrders);
    EXPECT_EQ(Flags({32837, 32846, 32845, 32844}),
              (Lines_t{"32837 on", "32846 on", "32845 on", "32844 off"}));
    ATreeElement* pDomains = Open(pSales, "Domains");
    ATreeElement* pMoney = Find(pDomains, "MONEY");
    const Lines_t domainMenu = RightClickMenu(pMoney);
    EXPECT_EQ(Entry(domainMenu, 32843), "32843 &Insert a new domain\tAlt+i");
    EXPECT_EQ(Entry(domainMenu, 32844), "32844 &Alter domain\tAlt+a");
    EXPECT_EQ(Entry(domainMenu, 32845), "32845 &Drop domain\tAlt+d");
    Focus(pMoney);
    EXPECT_EQ(Flags({32843, 32844, 32845, 32846}), (Lines_t{"32843 on", "32844 on", "32845 on", "32846 on"}));
    ATreeElement* pUsers = Open(pRoot, "Authorizations");
    ATreeElement* pDba = Find(pUsers, "DBA");
    EXPECT_EQ(Entry(RightClickMenu(pDba), 32844), "32844 &Alter user\tAlt+a");

    // The forms: the folders' and the objects' Add in create mode, Alter in alter mode, each on
    // the node; a double click opens the form while ExpandOnDoubleClick is not "1".
    Lines_t forms;
    SetFormOpenHookForTest(
        [&](int nTemplate)
        {
            ATreeElement* pElement = m_pApp->GetFormElement();
            forms.push_back(std::to_string(nTemplate) + (m_pApp->GetAlterMode() ? " alter " : " create ") +
                            (pElement ? Label(pElement).GetString() : "none"));
            return FALSE;
        });
    pDomains->OnNewObject();
    pMoney->OnNewObject();
    pMoney->OnAlterObject();
    pUsers->OnNewObject();
    pDba->OnAlterObject();
    Settings().m_sExpandOnDoubleClick = "0";
    pDba->OnDblclk();
    pTables->OnNewObject();
    SetFormOpenHookForTest({});
    EXPECT_EQ(forms, (Lines_t{"64 create Domains [2]", "64 create MONEY", "64 alter MONEY",
                              "65 create Authorizations [2]", "65 alter DBA", "65 alter DBA"}));
}

TEST_F(ATreeAnalyticTreeTest, AProjectReopensWithoutAStatement)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pOrders = Open(Open(Sales(pRoot), "Tables"), "ORDERS");
    const Lines_t columns = Labels(Open(pOrders, "Columns"));
    ASSERT_EQ(columns.size(), 5u);
    // The grants and dependency folders, open, read back without a statement as well.
    const Lines_t grants = Labels(Open(pOrders, "Grants Received"));
    ASSERT_EQ(grants.size(), 5u);
    ASSERT_EQ(Labels(Open(pOrders, "Dependent Objects")), (Lines_t{"SALES.V_ORDERS"}));
    const std::string project = SaveAndRestart("sand-tree-project");
    ASSERT_FALSE(project.empty());
    EXPECT_EQ(OpenProjectCountingCursors(project), 0) << FirstBox();
    ATreeElement* pReopened =
        WorkBar()->GetElement(Tree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem()));
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(Label(pReopened), "Sand Analytic Server : DBA@        ");
    ATreeElement* pSchemas = Children(pReopened).empty() ? nullptr : Children(pReopened)[0];
    ASSERT_NE(pSchemas, nullptr);
    ATreeElement* pSales = Find(pSchemas, "SALES");
    ASSERT_NE(pSales, nullptr);
    ATreeElement* pTables = Find(pSales, "Tables");
    ASSERT_NE(pTables, nullptr);
    ATreeElement* pReread = Find(pTables, "ORDERS");
    ASSERT_NE(pReread, nullptr);
    ASSERT_EQ(Children(pReread).size(), 4u);
    EXPECT_EQ(Labels(Children(pReread)[0]), columns);
    EXPECT_EQ(Labels(Children(pReread)[2]).size(), grants.size());
    EXPECT_EQ(Children(pReread)[2]->GetElementType(), 1021);
    EXPECT_EQ(Image(Children(pReread)[2]), 242);
    EXPECT_EQ(Labels(Children(pReread)[3]), (Lines_t{"SALES.V_ORDERS"}));
}

TEST_F(ATreeAnalyticTreeTest, TheTreeOpensWithTheKeyboard)
{
    ATreeElement* pRoot = ConnectRoot(false);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Tree()->SetFocus();
    Tree()->SelectItem(pRoot->GetTreeItem());
    ASSERT_NO_FATAL_FAILURE(OpenWithKeyboard({"Schemas", "SALES", "Tables", "ORDERS", "Columns"}));
    ASSERT_TRUE(AfxTestKeyPress(Tree(), "Right"));
    EXPECT_EQ(Labels(WorkBar()->GetElement(Tree()->GetSelectedItem())),
              (Lines_t{"ID INTEGER", "NAME VARCHAR(30)", "PRICE DECIMAL(10,2) (MONEY)", "FLAG CHAR(1)",
                       "RATE DOUBLE PRECISION"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeAnalyticTreeTest, UsersAndGrantsAreExpandableOnlyWhileTheirChildrenAreNotCounted)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pUsers = Open(pRoot, "Authorizations");
    EXPECT_FALSE(Find(pUsers, "DBA")->HasDummyElement());
    // With CheckChild off a user node shows a placeholder, which its expansion removes.
    Settings().m_sCheckChild = "0";
    pUsers->RefreshNode();
    ATreeElement* pDba = Find(pUsers, "DBA");
    ASSERT_NE(pDba, nullptr);
    EXPECT_TRUE(pDba->HasDummyElement());
    Expand(pDba);
    EXPECT_FALSE(pDba->HasDummyElement());
    EXPECT_TRUE(Children(pDba).empty());
    // A grant node: its made flag picks its images.
    const CString schema("SALES"), made("TRUE"), received("FALSE");
    ATreeAnalyticGrant* pMade = Insert(new ATreeAnalyticGrant(&schema, &made), pDba);
    ATreeAnalyticGrant* pReceived = Insert(new ATreeAnalyticGrant(&schema, &received), pDba);
    ASSERT_NE(pMade, nullptr);
    ASSERT_NE(pReceived, nullptr);
    EXPECT_EQ(Image(pMade), 241);
    EXPECT_EQ(Image(pReceived), 242);
    EXPECT_TRUE(pMade->IsMade());
    EXPECT_EQ(pMade->GetElementType(), 1022);
    EXPECT_TRUE(pMade->HasDummyElement());
}

TEST_F(ATreeAnalyticTreeTest, GrantsAreMadeForTheSchemasUserOrSystemAndReceivedOtherwise)
{
    // The made or received folder of each kind, by the login user: its label with the count and
    // image, and its grants, as many as the count says, with their images.
    const struct
    {
        const char* pszUser;
        bool bMade;
        Lines_t schema, table, column, domain;
    } cases[] = {
        {"SALES",
         true,
         {" Usage to CLERK - Grantable: N", " Select to DBA - Grantable: Y"},
         {" Select to CLERK - Grantable: N", "DBA made Grant  Insert to CLERK - Grantable: Y",
          " Delete to HR - Grantable: N", " Update to CLERK - Grantable: N", " X to CLERK - Grantable: N"},
         {" Update to CLERK - Grantable: Y"},
         {" Usage to CLERK - Grantable: N"}},
        {"SYSTEM",
         true,
         {" Usage to CLERK - Grantable: N", " Select to DBA - Grantable: Y"},
         {" Select to CLERK - Grantable: N", "DBA made Grant  Insert to CLERK - Grantable: Y",
          " Delete to HR - Grantable: N", " Update to CLERK - Grantable: N", " X to CLERK - Grantable: N"},
         {" Update to CLERK - Grantable: Y"},
         {" Usage to CLERK - Grantable: N"}},
        {"dba",
         false,
         {" Usage - Grantable: N"},
         {" Select - Grantable: N", "DBA made Grant  Insert - Grantable: Y", " Delete - Grantable: N",
          " Update - Grantable: N", " X - Grantable: N"},
         {" Update - Grantable: Y"},
         {" Usage - Grantable: N"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszUser);
        ATreeElement* pRoot = ConnectRoot(true, c.pszUser);
        ASSERT_NE(pRoot, nullptr) << FirstBox();
        const std::string folder = c.bMade ? "Grants Made" : "Grants Received";
        const int nImage = c.bMade ? 241 : 242;
        ATreeElement* pSales = Sales(pRoot);
        ATreeElement* pOrders = Open(Open(pSales, "Tables"), "ORDERS");
        ATreeElement* pPrice = Open(Open(pOrders, "Columns"), "PRICE DECIMAL(10,2) (MONEY)");
        ATreeElement* pMoney = Open(Open(pSales, "Domains"), "MONEY");
        ASSERT_TRUE(pOrders && pPrice && pMoney);
        for (auto [pNode, pGrants] :
             {std::pair{pSales, &c.schema}, {pOrders, &c.table}, {pPrice, &c.column}, {pMoney, &c.domain}})
        {
            ATreeElement* pFolder = Find(pNode, folder);
            ASSERT_NE(pFolder, nullptr) << Label(pNode);
            EXPECT_EQ(Label(pFolder), folder + " [" + std::to_string(pGrants->size()) + "]");
            EXPECT_EQ(Image(pFolder), nImage);
            EXPECT_EQ(pFolder->GetElementType(), 1021);
            Expand(pFolder);
            EXPECT_EQ(Labels(pFolder), *pGrants) << Label(pNode);
            EXPECT_EQ(Images(pFolder), std::vector<int>(pGrants->size(), nImage));
        }
        EXPECT_EQ(Children(pPrice).size(), 1u);
        EXPECT_EQ(Children(pMoney).size(), 2u);
    }
    // SYSTEM sees every schema's grants as made; an ordinary user those of its namesake only.
    ATreeElement* pSystem = ConnectRoot(true, "SYSTEM");
    ASSERT_NE(pSystem, nullptr);
    EXPECT_EQ(Label(Find(Open(Open(pSystem, "Schemas"), "HR"), "Grants Made")), "Grants Made");
    ATreeElement* pSalesUser = ConnectRoot(true, "SALES");
    ASSERT_NE(pSalesUser, nullptr);
    ATreeElement* pHr = Open(Open(pSalesUser, "Schemas"), "HR");
    ATreeElement* pReceived = Open(pHr, "Grants Received");
    ASSERT_NE(pReceived, nullptr);
    EXPECT_EQ(Labels(pReceived), (Lines_t{"SALES made Grant  Select - Grantable: Y"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeAnalyticTreeTest, GrantFoldersDoubleTheQuotesOfTheirNames)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSchema = Open(Open(pRoot, "Schemas"), "O'NEIL");
    ATreeElement* pTable = Open(Open(pSchema, "Tables"), "T'1");
    ATreeElement* pColumn = Open(Open(pTable, "Columns"), "A INTEGER");
    ASSERT_TRUE(pTable && pColumn);
    EXPECT_EQ(Labels(Open(pSchema, "Grants Received")), (Lines_t{" Usage - Grantable: N"}));
    EXPECT_EQ(Labels(Open(pTable, "Grants Received")), (Lines_t{" Select - Grantable: N"}));
    EXPECT_EQ(Labels(Open(pColumn, "Grants Received")), (Lines_t{"DBA made Grant  Select - Grantable: N"}));
    EXPECT_EQ(Label(Find(pTable, "Dependent Objects")), "Dependent Objects");
    // The folder's listing went out with the names' quotes doubled.
    const Lines_t statements = sim.server.statements();
    EXPECT_NE(std::find(statements.begin(), statements.end(),
                        Normal(Catalogue::Fill(Catalogue::kColumnGrants, {"O'NEIL", "T'1", "A"}))),
              statements.end());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeAnalyticTreeTest, DependencyFoldersWalkFromObjectsToTheirViewsAndBack)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSales = Sales(pRoot);
    ATreeElement* pOrdersView = Open(Open(pSales, "Views"), "V_ORDERS");
    ASSERT_NE(pOrdersView, nullptr);
    EXPECT_EQ(Labels(pOrdersView), (Lines_t{"Columns [5]", "Dependent On [2]", "Dependent Objects [1]"}));
    // A view on two tables: two table nodes, named schema.table, that expand into their folders.
    ATreeElement* pOn = Open(pOrdersView, "Dependent On");
    EXPECT_EQ(Folders(pOn),
              (std::vector<std::pair<std::string, int>>{{"SALES.ORDERS", 227}, {"SALES.ITEMS", 227}}));
    EXPECT_EQ(pOn->GetElementType(), 1024);
    EXPECT_EQ(Image(pOn), 243);
    ATreeElement* pOrders = Open(pOn, "SALES.ORDERS");
    ASSERT_NE(pOrders, nullptr);
    EXPECT_EQ(pOrders->GetObjectName(), "ORDERS");
    EXPECT_EQ(Labels(pOrders),
              (Lines_t{"Columns [5]", "Constraints [3]", "Grants Received [5]", "Dependent Objects [1]"}));
    // ... and back: the table's dependent views, a view's, a domain's.
    ATreeElement* pDependents = Open(pOrders, "Dependent Objects");
    EXPECT_EQ(Folders(pDependents), (std::vector<std::pair<std::string, int>>{{"SALES.V_ORDERS", 228}}));
    EXPECT_EQ(pDependents->GetElementType(), 1023);
    EXPECT_EQ(Image(pDependents), 244);
    EXPECT_EQ(Labels(Open(Open(pDependents, "SALES.V_ORDERS"), "Dependent Objects")),
              (Lines_t{"SALES.V_BIG"}));
    ATreeElement* pMoney = Open(Open(pSales, "Domains"), "MONEY");
    EXPECT_EQ(Labels(pMoney), (Lines_t{"Grants Received [1]", "Dependent Objects [1]"}));
    EXPECT_EQ(Labels(Open(pMoney, "Dependent Objects")), (Lines_t{"SALES.V_BIG"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    // V_BIG on a view, a domain, an id whose look-up fails (its box, once; no node) and one not
    // found (no node): the listing goes on past both.
    ATreeElement* pBig = Open(Open(pSales, "Views"), "V_BIG");
    ATreeElement* pBigOn = Open(pBig, "Dependent On");
    ASSERT_NE(pBigOn, nullptr);
    EXPECT_EQ(Label(pBigOn), "Dependent On [4]");
    EXPECT_EQ(Folders(pBigOn),
              (std::vector<std::pair<std::string, int>>{{"SALES.MONEY", 233}, {"SALES.V_ORDERS", 228}}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("object is in use"), std::string::npos) << boxes[0];
    // The domain node found there opens its folders too.
    EXPECT_EQ(Labels(Open(pBigOn, "SALES.MONEY")), (Lines_t{"Grants Received [1]", "Dependent Objects [1]"}));
}

TEST_F(ATreeAnalyticTreeTest, AnIdThatIsNoNumberMakesNoLookUp)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Mark();
    CString kind("x"), schema("x"), name("x");
    ATreeAnalyticDependentObjRoot::ResolveObject(pRoot->GetConnection(), "1 OR 1=1", kind, schema, name);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(kind.IsEmpty() && schema.IsEmpty() && name.IsEmpty());
    // A number, blanks around it, goes in as it is; the kind comes back trimmed.
    ATreeAnalyticDependentObjRoot::ResolveObject(pRoot->GetConnection(), " 1004 ", kind, schema, name);
    EXPECT_EQ(Sent(), (Lines_t{Normal(Catalogue::Fill(Catalogue::kObjectLookUp, {"1004", "1004", "1004"}))}));
    EXPECT_EQ(std::string(kind + "|" + schema + "|" + name), "VIEW|SALES|V_BIG");
}
