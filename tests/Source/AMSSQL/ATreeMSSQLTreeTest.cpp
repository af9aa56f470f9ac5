// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server tree in the started program, against the stand-in DB-Library named by
// the setting MSSQLLibraryPath, answering the catalogue of the fixture below (DbLibCatalogue):
// Connect to MSSQL through the root, "Databases", a database's folders, "Tables", a table's folders
// and "Columns"; that every list and count runs in its own database (the USE batches and the
// statements compared byte for byte from the stand-in's record); a database whose USE the server
// refuses; the files, the keys of a table and their columns; drop, truncate and extract; menus and
// focus; the connection texts; a table expanded while a project loads; and Escape while the server
// keeps a list.
#include "AMSSQL/AMSSQLLoginDlg.h"
#include "AMSSQL/ATreeMSSQLRoot.h"
#include "AMSSQL/ATreeMSSQLTable.h"
#include "DbLibCatalogue.h"
#include "MSSQLLoginTest.h"
#include "Source/WorkTreeReaders.h"

#include "CSampleDoc.h"
#include "CTarvikAppTestHooks.h"
#include "DDLGenerator/AExtractList.h"
#include "DDLGenerator/AMSSQLTableDDL.h"
#include "Kernel/AMSSQLConnection.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Catalogue = DbLibCatalogue;

// Three databases of every kind of object the tree reads, msdb in its own letter case, one whose
// name holds a quote, and one the login may not use.
Catalogue TestCatalogue()
{
    Catalogue::Table orders{"orders",
                            "dbo",
                            false,
                            "101",
                            {{"id", "int", "4", "10", "0", "0"},
                             {"title", "nvarchar", "40", "0", "0", "1"},
                             {"code", "char", "8", "0", "0", "0"}},
                            {{"ck_orders_id", "C", {}},
                             {"fk_orders_customer", "F", {"customer"}},
                             {"pk_orders", "PK", {"id", "code"}},
                             {"uq_orders_title", "UQ", {"title"}},
                             {"df_orders_code", "D", {}}}};
    Catalogue::Table audit{"audit",
                           "sales_user",
                           false,
                           "102",
                           {{"at", "datetime", "8", "23", "3", "1"}},
                           {{"pk_orders", "PK", {"at"}}}};
    Catalogue::Table odd{"odd]name", "o]wner", false, "", {}, {}};
    Catalogue::Table system{"sysfiles1", "dbo", true, "8", {}, {}};
    Catalogue::Database sales{
        "sales", "", {"sales_data", "sales_log"}, {audit, odd, orders, system}, {"v_orders"}};
    Catalogue::Database msdb{"MsDb", "", {"msdbdata"}, {}, {}};
    Catalogue::Database quoted{"o'brien", "", {}, {{"t_o", "dbo", false, "7", {}, {}}}, {"v_a", "v_b"}};
    Catalogue::Database locked{"locked", "Database 'locked' cannot be opened.", {}, {}, {}};
    Catalogue catalogue;
    catalogue.databases = {locked, msdb, quoted, sales};
    return catalogue;
}

class ATreeMSSQLTreeTest : public WorkTreeReaders<MSSQLLoginTest>
{
protected:
    void SetUp() override
    {
        WorkTreeReaders<MSSQLLoginTest>::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(LoadCatalogue(TestCatalogue()));
    }
    bool LoadCatalogue(const Catalogue& catalogue, const std::string& more = std::string())
    {
        CString error;
        const bool bLoaded = standIn.LoadScript((catalogue.Script() + more).c_str(), &error);
        EXPECT_TRUE(bLoaded) << error;
        return bLoaded;
    }
    // Database > Connect > Connect to MSSQL (33007), OK as sa on MS1.
    ATreeMSSQLRoot* ConnectRoot()
    {
        ATreeElement* pRoot = RunConnectCommand(33007,
                                                [&](CWnd* pWnd)
                                                {
                                                    auto* pLogin = dynamic_cast<AMSSQLLoginDlg*>(pWnd);
                                                    if (pLogin == nullptr)
                                                        return;
                                                    pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdServer, "MS1");
                                                    pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdUser, "sa");
                                                    pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdPassword, "pw");
                                                    Click(pLogin, IDOK);
                                                });
        return dynamic_cast<ATreeMSSQLRoot*>(pRoot);
    }
    // The root connected and expanded, and its databases listed.
    ATreeElement* OpenDatabases()
    {
        ATreeMSSQLRoot* pRoot = ConnectRoot();
        if (pRoot == nullptr)
            return nullptr;
        Expand(pRoot);
        return Open(pRoot, "Databases");
    }
    // The statements sent while fn ran, in order, each as the command buffer got it (a cursor's
    // close leaves a blank in the buffer, which is not counted).
    template <class Fn> std::vector<std::string> Sent(Fn fn)
    {
        standIn.ClearRecord();
        fn();
        std::vector<std::string> statements;
        for (const CString& line : standIn.Calls("dbcmd"))
            if (line != "dbcmd  ")
                statements.emplace_back(line.Mid(6).GetString());
        return statements;
    }
    std::string OutputText() { return Main()->GetOutputBar()->GetMessageText().GetString(); }
    static std::set<std::string> AsSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }
    // Under the databases folder: a database's folder (the database expanded).
    ATreeElement* FolderOf(ATreeElement* pDatabases, const std::string& database, const std::string& folder)
    {
        ATreeElement* pDatabase = Open(pDatabases, database);
        return pDatabase ? Find(pDatabase, folder) : nullptr;
    }
};
} // namespace

TEST_F(ATreeMSSQLTreeTest, ConnectToMSSQLOpensDatabasesATableAndItsColumns)
{
    ATreeMSSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    std::vector<std::string> sent = Sent([&] { Expand(pRoot); });
    // The folder's count runs in master.
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [master]", "SELECT COUNT(1) FROM   sysdatabases"}));
    EXPECT_EQ(Folders(pRoot), (std::vector<std::pair<std::string, int>>{{"Databases [4]", 162}}));
    ATreeElement* pDatabases = Find(pRoot, "Databases");
    sent = Sent([&] { Expand(pDatabases); });
    EXPECT_EQ(sent,
              (std::vector<std::string>{"USE [master]", "SELECT name FROM   sysdatabases ORDER BY name"}));
    EXPECT_EQ(Labels(pDatabases), (std::vector<std::string>{"locked", "MsDb", "o'brien", "sales"}));

    ATreeElement* pSales = Open(pDatabases, "sales");
    ASSERT_NE(pSales, nullptr);
    EXPECT_EQ(Folders(pSales), (std::vector<std::pair<std::string, int>>{{"Tables [4]", 155},
                                                                         {"Triggers", 168},
                                                                         {"Indexes", 176},
                                                                         {"Views [1]", 156},
                                                                         {"Procedures", 157},
                                                                         {"User Types", 199},
                                                                         {"Rules", 159},
                                                                         {"Users", 160},
                                                                         {"Roles", 158},
                                                                         {"Files [2]", 177}}));
    ATreeElement* pTables = Open(pSales, "Tables");
    EXPECT_EQ(Labels(pTables), (std::vector<std::string>{"audit", "odd]name", "orders", "sysfiles1"}));
    ATreeElement* pOrders = Open(pTables, "orders");
    ASSERT_NE(pOrders, nullptr);
    EXPECT_EQ(Folders(pOrders),
              (std::vector<std::pair<std::string, int>>{
                  {"Columns [3]", 161}, {"Constraints [5]", 169}, {"Triggers", 168}, {"Indexes", 176}}));
    ATreeElement* pColumns = nullptr;
    sent = Sent([&] { pColumns = Open(pOrders, "Columns"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::ColumnsList("orders")}));
    EXPECT_EQ(Labels(pColumns),
              (std::vector<std::string>{"id int not null", "title nvarchar(20)", "code char(8) not null"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, EveryFolderCountsAndListsInItsOwnDatabase)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    // msdb in any letter case carries the jobs as an eleventh folder.
    ATreeElement* pMsdb = Open(pDatabases, "MsDb");
    ASSERT_EQ(Children(pMsdb).size(), 11u);
    EXPECT_EQ(Labels(pMsdb).back(), "Jobs");
    EXPECT_EQ(Image(Children(pMsdb).back()), 204);

    // A quote in the database's name is doubled in the count's literal.
    ATreeElement* pQuoted = nullptr;
    std::vector<std::string> sent = Sent([&] { pQuoted = Open(pDatabases, "o'brien"); });
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], "USE [o'brien]");
    EXPECT_EQ(sent[1], Catalogue::TablesCount("o'brien"));
    EXPECT_NE(sent[1].find("table_catalog = 'o''brien'"), std::string::npos);
    EXPECT_EQ(Bare(Labels(pQuoted)[0]), "Tables");
    EXPECT_EQ(Labels(pQuoted)[0], "Tables [1]");

    // Tables of one database, views of another, the tables of the first again: each in its own.
    ATreeElement* pSales = Open(pDatabases, "sales");
    sent = Sent([&] { Expand(Find(pSales, "Tables")); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::TablesList()}));
    sent = Sent([&] { Expand(Find(pQuoted, "Views")); });
    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  "USE [o'brien]", "SELECT table_name FROM   INFORMATION_SCHEMA.VIEWS ORDER BY table_name"}));
    EXPECT_EQ(Labels(Find(pQuoted, "Views")), (std::vector<std::string>{"v_a", "v_b"}));
    ATreeElement* pSalesViews = Find(pSales, "Views");
    sent = Sent([&] { Expand(pSalesViews); });
    EXPECT_EQ(sent.front(), "USE [sales]");
    EXPECT_EQ(Labels(pSalesViews), (std::vector<std::string>{"v_orders"}));
    // A view has no children to show.
    EXPECT_FALSE(Children(pSalesViews)[0]->HasDummyElement());

    // The files by their logical names, without the blanks the server pads them with.
    ATreeElement* pFiles = Open(pSales, "Files");
    EXPECT_EQ(Labels(pFiles), (std::vector<std::string>{"sales_data", "sales_log"}));
    EXPECT_EQ(std::string(Children(pFiles)[0]->GetObjectName()), "sales_data");
    EXPECT_FALSE(Children(pFiles)[0]->HasDummyElement());

    // The tables folder lists base and system tables with their owners.
    ATreeElement* pTables = Find(pSales, "Tables");
    std::vector<std::string> owners;
    for (ATreeElement* pTable : Children(pTables))
        owners.emplace_back(pTable->GetStoredStringParameter(2).GetString());
    EXPECT_EQ(owners, (std::vector<std::string>{"sales_user", "o]wner", "dbo", "dbo"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, ADatabaseWhoseUseIsRefusedListsNothingAndShowsTheServersText)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    // Another database was current before: none of its objects may show under the refused one.
    Expand(Find(Open(pDatabases, "sales"), "Tables"));
    ATreeElement* pLocked = nullptr;
    std::vector<std::string> sent = Sent([&] { pLocked = Open(pDatabases, "locked"); });
    // Each folder's count stops at the refused switch: no count shown, the folder can be opened.
    // (Tables, Views and Files; the other folders are not counted.)
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [locked]", "USE [locked]", "USE [locked]"}));
    ATreeElement* pTables = Find(pLocked, "Tables");
    ASSERT_NE(pTables, nullptr);
    EXPECT_EQ(Label(pTables), "Tables");
    EXPECT_TRUE(pTables->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    sent = Sent([&] { Expand(pTables); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [locked]"}));
    EXPECT_TRUE(Children(pTables).empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Database 'locked' cannot be opened."), std::string::npos) << boxes[0];
    ASSERT_EQ(ChildTexts(pTables).size(), 1u);
    EXPECT_NE(ChildTexts(pTables)[0].find("Database 'locked' cannot be opened."), std::string::npos);
    EXPECT_FALSE(pTables->GetChildrenLoaded());
}

TEST_F(ATreeMSSQLTreeTest, TheConstraintsComeInKeyOrderAndEachKeyListsItsOwnTablesColumns)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pTables = FolderOf(pDatabases, "sales", "Tables");
    Expand(pTables);
    ATreeElement* pOrders = Open(pTables, "orders");
    ATreeElement* pConstraints = nullptr;
    // The table's id is looked up once its database is current, then the keys by that id.
    std::vector<std::string> sent = Sent([&] { pConstraints = Open(pOrders, "Constraints"); });
    EXPECT_EQ(sent,
              (std::vector<std::string>{"USE [sales]", "SELECT id FROM   sysobjects WHERE  name = 'orders'",
                                        Catalogue::ConstraintsList("101")}));
    // A kind the tree does not know (a default) makes no node.
    EXPECT_EQ(Folders(pConstraints), (std::vector<std::pair<std::string, int>>{{"pk_orders", 170},
                                                                               {"uq_orders_title", 171},
                                                                               {"fk_orders_customer", 172},
                                                                               {"ck_orders_id", 173}}));
    for (ATreeElement* pKey : Children(pConstraints))
    {
        EXPECT_EQ(pKey->GetElementType(), 721);
        EXPECT_TRUE(pKey->HasDummyElement()) << Label(pKey); // also the check constraint, without columns
    }
    ATreeElement* pPrimary = Children(pConstraints)[0];
    sent = Sent([&] { Expand(pPrimary); });
    EXPECT_EQ(sent,
              (std::vector<std::string>{"USE [sales]", Catalogue::KeyColumns("pk_orders", "orders", "dbo")}));
    // The other table's key of the same name adds nothing; the columns in the server's order.
    EXPECT_EQ(AsSet(Labels(pPrimary)), (std::set<std::string>{"id", "code"}));
    EXPECT_EQ(Children(pPrimary)[0]->GetElementType(), 716);

    // The same-named key of a table of another owner lists that table's column.
    ATreeElement* pAuditKeys = Open(Open(pTables, "audit"), "Constraints");
    ATreeElement* pAuditKey = Find(pAuditKeys, "pk_orders");
    sent = Sent([&] { Expand(pAuditKey); });
    EXPECT_EQ(sent.back(), Catalogue::KeyColumns("pk_orders", "audit", "sales_user"));
    EXPECT_EQ(Labels(pAuditKey), (std::vector<std::string>{"at"}));

    // A table the lookup does not find has no constraints and sends no statement with an empty id.
    ATreeElement* pOdd = Open(pTables, "odd]name");
    sent = Sent([&] { Expand(Find(pOdd, "Constraints")); });
    EXPECT_TRUE(Children(Find(pOdd, "Constraints")).empty());
    for (const std::string& batch : sent)
        EXPECT_EQ(batch.find("parent_obj ="), std::string::npos) << batch;
    EXPECT_EQ(Label(Find(pOdd, "Constraints")), "Constraints");
    EXPECT_FALSE(Find(pOdd, "Constraints")->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, DropAndTruncateNameTheListedOwnerAndARefusedDropKeepsTheNode)
{
    Catalogue catalogue = TestCatalogue();
    ASSERT_TRUE(LoadCatalogue(catalogue,
                              "batch DROP TABLE [sales].[dbo].[orders]\n"
                              "message 3701 11 Cannot drop the table 'orders', because it does not exist\n"
                              "fail\n"));
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pTables = FolderOf(pDatabases, "sales", "Tables");
    Expand(pTables);
    // Drop and truncate run wherever the connection is: the names say which table.
    Expand(Find(Open(pDatabases, "o'brien"), "Views"));

    ATreeElement* pAudit = Find(pTables, "audit");
    EXPECT_EQ(Sent([&] { EXPECT_EQ(pAudit->OnTruncateObject(), 0); }),
              (std::vector<std::string>{"TRUNCATE TABLE [sales].[sales_user].[audit]"}));
    EXPECT_NE(OutputText().find("Table audit has been truncated"), std::string::npos);
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(pAudit->OnDropObject()); }),
              (std::vector<std::string>{"DROP TABLE [sales].[sales_user].[audit]"}));
    EXPECT_NE(OutputText().find("Table sales.audit has been dropped"), std::string::npos);

    ATreeElement* pOdd = Find(pTables, "odd]name");
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(pOdd->OnDropObject()); }),
              (std::vector<std::string>{"DROP TABLE [sales].[o]]wner].[odd]]name]"}));

    ATreeElement* pOrders = Find(pTables, "orders");
    EXPECT_FALSE(pOrders->OnDropObject());
    EXPECT_NE(OutputText().find("Cannot drop the table 'orders', because it does not exist"),
              std::string::npos);
    EXPECT_EQ(Find(pTables, "orders"), pOrders);
    // The folder's count stays as it was until a refresh.
    EXPECT_EQ(Label(pTables), "Tables [4]");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, ExtractQueuesTheTablesOfTheFoldersOwnDatabase)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pTables = FolderOf(pDatabases, "sales", "Tables");
    Expand(Find(Open(pDatabases, "o'brien"), "Views"));
    AExtractList* pList = m_pApp->GetExtractList();
    pList->RemoveAll();
    std::vector<std::string> sent = Sent([&] { EXPECT_TRUE(pTables->OnExtractObject()); });
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "USE [sales]");
    EXPECT_NE(sent[1].find("AND table_catalog = 'sales'"), std::string::npos);
    std::vector<std::string> names;
    for (INT_PTR i = 0; i < pList->GetCount(); ++i)
    {
        ADDLGenerator* pGenerator = pList->GetAt(i);
        EXPECT_NE(dynamic_cast<AMSSQLTableDDL*>(pGenerator), nullptr);
        EXPECT_EQ(std::string(pGenerator->GetOwnerText()), "sales");
        names.emplace_back(pGenerator->GetNameText().GetString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"audit", "odd]name", "orders", "sysfiles1"}));
    pList->RemoveAll();
    Expand(pTables);
    EXPECT_TRUE(Find(pTables, "orders")->OnExtractObject());
    ASSERT_EQ(pList->GetCount(), 1);
    EXPECT_EQ(std::string(pList->GetAt(0)->GetNameText()), "orders");
    pList->RemoveAll();
}

TEST_F(ATreeMSSQLTreeTest, MenusAndFocusFlagsOfTheFamily)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pRoot = pDatabases->GetParentElement();
    ATreeElement* pSales = Open(pDatabases, "sales");
    ATreeElement* pTables = Open(pSales, "Tables");
    ATreeElement* pTable = Find(pTables, "orders");
    ATreeElement* pView = Children(Open(pSales, "Views"))[0];

    const std::vector<std::string> family = {
        "32828 Copy text of TreeElement", "32833 Connectionfolder", "-",
        "32848 Refresh current node\tF5", "8773 DBA ToolBox",       "32934 &Sessionmanager"};
    auto own = [&](ATreeElement* pNode)
    {
        std::vector<std::string> menu = MenuHead(RightClickMenu(pNode));
        EXPECT_GE(menu.size(), family.size()) << Label(pNode);
        EXPECT_EQ(std::vector<std::string>(menu.begin(), menu.begin() + 6), family) << Label(pNode);
        return std::vector<std::string>(menu.begin() + 6, menu.end());
    };
    EXPECT_EQ(own(pRoot), (std::vector<std::string>{"-", "32852 &Disconnect database"}));
    EXPECT_EQ(own(pDatabases), (std::vector<std::string>{"-", "32843 &Insert a new database\tAlt+i"}));
    EXPECT_EQ(own(pSales),
              (std::vector<std::string>{"-", "32843 &Insert a new database\tAlt+i",
                                        "32844 &Alter database\tAlt+a", "32845 &Drop database\tAlt+d"}));
    EXPECT_EQ(own(pTables), (std::vector<std::string>{"-", "32846 E&xtract objects"}));
    EXPECT_EQ(own(pTable), (std::vector<std::string>{"-", "1147 Publish object to Oracle (grayed)",
                                                     "32846 E&xtract objects", "32845 &Drop table\tAlt+d",
                                                     "32837 &Browse data\tF3", "8870 Truncate table"}));
    EXPECT_EQ(own(pView), (std::vector<std::string>{"-", "32837 &Browse data\tF3"}));
    EXPECT_EQ(own(Find(pSales, "Files")), (std::vector<std::string>{}));

    Focus(pTable);
    EXPECT_EQ(Flags({32848, 8773, 32934, 32837, 32845, 32846, 8870, 32843, 32844}),
              (std::vector<std::string>{"32848 on", "8773 on", "32934 on", "32837 on", "32845 on", "32846 on",
                                        "8870 on", "32843 off", "32844 off"}));
    Focus(pSales);
    EXPECT_EQ(Flags({32843, 32844, 32845, 32846, 32837}),
              (std::vector<std::string>{"32843 on", "32844 on", "32845 on", "32846 off", "32837 off"}));
    Focus(pRoot);
    EXPECT_EQ(Flags({32852, 32848, 32925, 32843}),
              (std::vector<std::string>{"32852 on", "32848 on", "32925 off", "32843 off"}));

    // Add object opens the database form in create mode on the node it was given on; Alter and
    // Drop database send nothing and keep the node.
    std::vector<int> forms;
    SetFormOpenHookForTest(
        [&](int nTemplate)
        {
            forms.push_back(nTemplate);
            return FALSE;
        });
    pDatabases->OnNewObject();
    EXPECT_EQ(m_pApp->GetFormElement(), pDatabases);
    pSales->OnNewObject();
    EXPECT_EQ(m_pApp->GetFormElement(), pSales);
    EXPECT_FALSE(m_pApp->GetAlterMode());
    EXPECT_EQ(Sent([&] { EXPECT_FALSE(pSales->OnDropObject()); }), (std::vector<std::string>{}));
    pSales->OnAlterObject();
    // A double click with ExpandOnDoubleClick off opens the form in alter mode.
    Settings().m_sExpandOnDoubleClick = "0";
    pSales->OnDblclk();
    EXPECT_TRUE(m_pApp->GetAlterMode());
    SetFormOpenHookForTest({});
    EXPECT_EQ(forms, (std::vector<int>{59, 59, 59}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, NodesCarryUserPasswordServerServerAndAuthentication)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pRoot = pDatabases->GetParentElement();
    ATreeElement* pTables = FolderOf(pDatabases, "sales", "Tables");
    Expand(pTables);
    ATreeElement* pTable = Children(pTables)[0];
    auto texts = [](ATreeElement* pNode)
    {
        return std::vector<std::string>{
            pNode->GetConnectionInfo1().GetString(), pNode->GetConnectionInfo2().GetString(),
            pNode->GetConnectionInfo3().GetString(), pNode->GetConnectionInfo4().GetString(),
            pNode->GetConnectionInfo5().GetString()};
    };
    const std::vector<std::string> expected = {"sa", "pw", "MS1", "MS1", "SQL Server"};
    EXPECT_EQ(texts(pRoot), expected);
    EXPECT_EQ(texts(pTable), expected);
    // An editor's title names the server and the user (texts 3 and 1).
    std::unique_ptr<CObject> pDoc(RUNTIME_CLASS(CSampleDoc)->CreateObject());
    auto* pSampleDoc = dynamic_cast<CSampleDoc*>(pDoc.get());
    ASSERT_NE(pSampleDoc, nullptr);
    m_pApp->SetFormElement(pTable, FALSE);
    pSampleDoc->SetTitle("");
    m_pApp->SetFormElement(nullptr, FALSE);
    EXPECT_NE(std::string(pSampleDoc->GetTitle()).find("Database MS1 - sa"), std::string::npos)
        << pSampleDoc->GetTitle().GetString();
    // "Try to reconnect" hands the same texts.
    ASSERT_TRUE(pRoot->Connect());
    EXPECT_EQ(texts(pRoot), expected);
}

TEST_F(ATreeMSSQLTreeTest, ATableOpensIntoItsFoldersWhileAProjectLoadsAndItsOwnerIsDboWithoutOne)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pTables = FolderOf(pDatabases, "sales", "Tables");
    // As the project reader makes a table of a file that names no owner.
    auto* pTable = new ATreeMSSQLTable;
    CStringArray parameters;
    parameters.Add("sales");
    parameters.Add("orders");
    pTable->InitializeClass(&parameters);
    EXPECT_EQ(std::string(pTable->GetOwner()), "dbo");
    pTable->SetName("orders");
    ASSERT_NE(Insert(pTable, pTables), nullptr);
    WorkBar()->SetLoadingProject(TRUE);
    const std::vector<std::string> sent = Sent([&] { Expand(pTable); });
    WorkBar()->SetLoadingProject(FALSE);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Labels(pTable), (std::vector<std::string>{"Columns", "Constraints", "Triggers", "Indexes"}));
    EXPECT_EQ(std::string(Children(pTable)[1]->GetStoredStringParameter(2)), "dbo");
}

TEST_F(ATreeMSSQLTreeTest, WithoutCheckChildEveryFolderHasItsButtonAndNoCount)
{
    Settings().m_sCheckChild = "0";
    ATreeElement* pDatabases = nullptr;
    std::vector<std::string> sent = Sent([&] { pDatabases = OpenDatabases(); });
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pSales = Open(pDatabases, "sales");
    EXPECT_EQ(Labels(pSales)[0], "Tables");
    EXPECT_TRUE(Find(pSales, "Tables")->HasDummyElement());
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& s) { return s.find("COUNT(1)") != std::string::npos; }),
              0);
    // A refresh lists the folder again and counts it only when counting is on.
    ATreeElement* pTables = Open(pSales, "Tables");
    Settings().m_sCheckChild = "1";
    pTables->addCount(0);
    sent = Sent([&] { pTables->RefreshNode(); });
    EXPECT_EQ(Labels(pTables).size(), 4u);
    EXPECT_EQ(Label(pTables), "Tables [4]");
}

TEST_F(ATreeMSSQLTreeTest, EscapeWhileTheServerKeepsTheListBreaksItOffThroughDbLibrarysInterrupt)
{
    // The tables of sales are listed by a server that answers only when it is interrupted.
    CString error;
    ASSERT_TRUE(standIn.LoadScript(("database sales\nbatch " + Catalogue::TablesList() +
                                    "\nwait\ndatabase *\n" + TestCatalogue().Script())
                                       .c_str(),
                                   &error))
        << error;
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pTables = FolderOf(pDatabases, "sales", "Tables");
    ASSERT_NE(pTables, nullptr);
    const HWND hMain = Main()->GetSafeHwnd();
    // Once the list has been sent, the user presses Escape.
    std::atomic<bool> bDone{false};
    std::thread user(
        [&]
        {
            while (!bDone.load())
            {
                for (const CString& line : standIn.Calls("dbsqlexec"))
                    if (line.Find("SELECT name, owner FROM") >= 0)
                    {
                        ::PostMessage(hMain, WM_KEYDOWN, VK_ESCAPE, 0);
                        return;
                    }
                std::this_thread::yield();
            }
        });
    std::vector<std::string> texts;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            texts.emplace_back(lpszText);
            return IDYES;
        });
    standIn.ClearRecord();
    Tree()->SelectItem(pTables->GetTreeItem());
    Expand(pTables);
    bDone = true;
    user.join();
    AfxSetMessageBoxHook({});

    EXPECT_EQ(texts,
              (std::vector<std::string>{"Are you sure, that you want to interrupt the expand request ?"}));
    EXPECT_EQ(standIn.Calls("interrupt"), std::vector<CString>{"interrupt 2"});
    EXPECT_EQ(
        ChildTexts(pTables),
        (std::vector<std::string>{"Error loading tree element  - Expand has been canceled by user !!!"}));
    EXPECT_TRUE(pTables->GetChildrenLoaded());
    // The connection is free again and the request taken back: the next statement runs.
    auto* pConnection = dynamic_cast<AMSSQLConnection*>(pTables->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_EQ(pConnection->GetBusy(), BUSY_FREE);
    EXPECT_FALSE(pConnection->IsCancelRequested());
    ATreeElement* pViews = Find(Find(pDatabases, "sales"), "Views");
    Expand(pViews);
    EXPECT_EQ(Labels(pViews), (std::vector<std::string>{"v_orders"}));
}
