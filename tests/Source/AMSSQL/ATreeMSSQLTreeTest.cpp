// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server tree in the started program, against the stand-in DB-Library named by the
// setting MSSQLLibraryPath, answering the catalogue of the fixture below (DbLibCatalogue): Connect
// to MSSQL through the root, "Databases", a database's folders, "Tables", a table's folders and
// "Columns"; that every list and count runs in its own database (the USE batches and the statements
// compared byte for byte from the stand-in's record); a database whose USE the server refuses; the
// files, the keys of a table and their columns; two tables of one name under two owners; drop,
// truncate, a clone's drop sending nothing, and extract; menus and focus; the connection texts; a
// table expanded while a project loads; Escape while the server keeps a list; the indexes of a table
// and of a database with their key columns, the references of the keys, the triggers, procedures
// with their arguments and the procedure drop, users, roles and their members, msdb's jobs, rules
// and user types; and a path through all of them end to end.
#include "AMSSQL/ATreeMSSQLDatabaseFolders.h"
#include "AMSSQL/ATreeMSSQLProcedure.h"
#include "AMSSQL/ATreeMSSQLTableFolders.h"
#include "MSSQLTreeTest.h"

#include "SqlEditor/CSampleDoc.h"
#include "DBUtilities/AStatementRunner.h"
#include "CTarvikAppTestHooks.h"
#include "DDLGenerator/AExtractList.h"
#include "DDLGenerator/AMSSQLTableDDL.h"
#include "Kernel/AMSSQLConnection.h"
#include "Tree/ATreeFilterClass.h"
#include "Tree/ATreeFilterElementClass.h"
#include "Tree/ATreeFilterElementRestrictionClass.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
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
                             {"fk_orders_customer", "F", {"customer"}, "audit"},
                             {"pk_orders", "PK", {"id", "code"}},
                             {"uq_orders_title", "UQ", {"title"}},
                             {"df_orders_code", "D", {}}}};
    // Unique by each of the three status bits, and an index whose name another table's index has.
    orders.indexes = {
        {"pk_orders", "2066", {{"id", "int", "4", "10", "0", "0"}, {"code", "char", "8", "0", "0", "0"}}},
        {"uq_orders_title", "4096", {{"title", "nvarchar", "40", "0", "0", "1"}}},
        {"ix_orders_code", "2", {{"code", "char", "8", "0", "0", "0"}}},
        {"ix_same", "16", {{"title", "nvarchar", "40", "0", "0", "1"}}}};
    orders.triggers = {{"tr_orders_iu", "0", "1", "1", "0"}, {"tr_orders_all", "1", "1", "1", "1"}};
    Catalogue::Table audit{"audit",
                           "sales_user",
                           false,
                           "102",
                           {{"at", "datetime", "8", "23", "3", "1"}},
                           {{"pk_orders", "PK", {"at"}}}};
    audit.indexes = {{"ix_same", "16", {{"at", "datetime", "8", "23", "3", "1"}}}};
    audit.triggers = {{"tr_audit_none"}};
    Catalogue::Table odd{"odd]name", "o]wner", false, "", {}, {}};
    Catalogue::Table system{"sysfiles1", "dbo", true, "8", {}, {}};
    Catalogue::Database sales{
        "sales", "", {"sales_data", "sales_log"}, {audit, odd, orders, system}, {"v_orders"}};
    // A procedure group of two numbers, one without parameters, one whose name holds a quote and
    // one whose name holds a closing bracket.
    sales.procedures = {{"p_orders", {{1, "@id", "int"}, {1, "@total", "money", true}}},
                        {"p_group", {{2, "@b", "varchar(10)", true}, {1, "@a", "int"}}},
                        {"p_none", {}},
                        {"o'proc", {{1, "@x", "int"}}},
                        {"p]x", {}}};
    sales.users = {"sales_user", "dbo", "guest"};
    sales.roles = {{"db_owner", {"dbo"}}, {"o'role", {"sales_user", "guest"}}, {"r_empty", {}}};
    sales.rules = {"r_positive", "r_code"};
    sales.userTypes = {"t_zip", "t_amount"};
    Catalogue::Database msdb{"MsDb", "", {"msdbdata"}, {}, {}};
    // A job with two outcomes on its latest day and one whose status maps to none.
    msdb.jobs = {
        {"backup", "(Successful)"}, {"cleanup", "(Failed)"}, {"cleanup", "(Successful)"}, {"retry", ""}};
    Catalogue::Database quoted{"o'brien", "", {}, {{"t_o", "dbo", false, "7", {}, {}}}, {"v_a", "v_b"}};
    quoted.procedures = {{"p_other", {}}};
    Catalogue::Database locked{"locked", "Database 'locked' cannot be opened.", {}, {}, {}};
    Catalogue catalogue;
    catalogue.databases = {locked, msdb, quoted, sales};
    return catalogue;
}

class ATreeMSSQLTreeTest : public MSSQLTreeTest
{
protected:
    void SetUp() override
    {
        MSSQLTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(LoadCatalogue(TestCatalogue()));
    }
    // A node as the project reader makes it of a file that stored the given parameters.
    template <class T> T* FromProject(ATreeElement* pParent, std::initializer_list<const char*> values)
    {
        auto* pNode = new T;
        CStringArray parameters;
        for (const char* pszValue : values)
            parameters.Add(pszValue);
        pNode->InitializeClass(&parameters);
        pNode->SetName(values.size() > 1 ? *(values.begin() + 1) : "");
        return Insert(pNode, pParent);
    }
    std::vector<std::string> ObjectNames(ATreeElement* pNode)
    {
        std::vector<std::string> names;
        for (ATreeElement* pChild : Children(pNode))
            names.emplace_back(pChild->GetObjectName().GetString());
        return names;
    }
    static std::set<std::string> AsSet(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }
    // A database "big" of nTables tables t_0001.. of two owners (dbo the odd ones), their names.
    static Catalogue::Database ManyTables(int nTables, std::vector<std::string>& names)
    {
        Catalogue::Database big{"big", "", {"big_data"}, {}, {}};
        for (int i = 1; i <= nTables; ++i)
        {
            char name[16];
            std::snprintf(name, sizeof name, "t_%04d", i);
            big.tables.push_back(
                {name, i % 2 ? "dbo" : "sales_user", false, std::to_string(1000 + i), {}, {}});
            names.emplace_back(name);
        }
        return big;
    }
    // The server holding that database alone, its node expanded; null with a failure.
    ATreeElement* OpenOnly(const Catalogue::Database& database)
    {
        Catalogue catalogue;
        catalogue.databases = {database};
        if (!LoadCatalogue(catalogue))
            return nullptr;
        ATreeElement* pDatabases = OpenDatabases();
        EXPECT_NE(pDatabases, nullptr) << FirstBox();
        return pDatabases ? Open(pDatabases, database.name) : nullptr;
    }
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
                                                                         {"Triggers [3]", 168},
                                                                         {"Indexes [5]", 176},
                                                                         {"Views [1]", 156},
                                                                         {"Procedures [5]", 157},
                                                                         {"User Types [2]", 199},
                                                                         {"Rules [2]", 159},
                                                                         {"Users [3]", 160},
                                                                         {"Roles [3]", 158},
                                                                         {"Files [2]", 177}}));
    ATreeElement* pTables = Open(pSales, "Tables");
    EXPECT_EQ(Labels(pTables), (std::vector<std::string>{"audit", "odd]name", "orders", "sysfiles1"}));
    ATreeElement* pOrders = Open(pTables, "orders");
    ASSERT_NE(pOrders, nullptr);
    EXPECT_EQ(
        Folders(pOrders),
        (std::vector<std::pair<std::string, int>>{
            {"Columns [3]", 161}, {"Constraints [5]", 169}, {"Triggers [2]", 168}, {"Indexes [4]", 176}}));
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
    EXPECT_EQ(Bare(Labels(pMsdb).back()), "Jobs");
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
    EXPECT_EQ(sent, std::vector<std::string>(10, "USE [locked]"));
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
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::IdLookup("orders", "dbo"),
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
    // The referencing tables follow in the database the columns left current.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"USE [sales]", Catalogue::KeyColumns("pk_orders", "orders", "dbo"),
                                        Catalogue::ReferencedBy("pk_orders")}));
    // The other table's key of the same name adds nothing; the columns in the server's order.
    const std::vector<std::string> primary = Labels(pPrimary);
    ASSERT_EQ(primary.size(), 3u);
    EXPECT_EQ(AsSet({primary[0], primary[1]}), (std::set<std::string>{"id", "code"}));
    // A key of that name of any table is read as referenced by the foreign key to audit.
    EXPECT_EQ(primary[2], "Ref by: orders (fk_orders_customer)");
    EXPECT_EQ(Children(pPrimary)[0]->GetElementType(), 716);

    // The same-named key of a table of another owner lists that table's column.
    ATreeElement* pAuditKeys = Open(Open(pTables, "audit"), "Constraints");
    ATreeElement* pAuditKey = Find(pAuditKeys, "pk_orders");
    sent = Sent([&] { Expand(pAuditKey); });
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[1], Catalogue::KeyColumns("pk_orders", "audit", "sales_user"));
    EXPECT_EQ(Labels(pAuditKey)[0], "at");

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

TEST_F(ATreeMSSQLTreeTest, TablesOfOneNameUnderTwoOwnersEachShowOnlyTheirOwnColumnsKeysTriggersAndIndexes)
{
    // Symptom: two tables of one name under two owners showed each other's columns and keys.
    Catalogue::Table mine{
        "orders", "dbo", false, "301", {{"id", "int", "4", "10", "0", "0"}}, {{"pk_mine", "PK", {"id"}}}};
    mine.triggers = {{"tr_mine"}};
    mine.indexes = {{"pk_mine", "2066", {{"id", "int", "4", "10", "0", "0"}}}};
    Catalogue::Table theirs{"orders",
                            "o'wner",
                            false,
                            "302",
                            {{"code", "char", "8", "0", "0", "1"}, {"at", "datetime", "8", "23", "3", "1"}},
                            {{"ck_theirs", "C", {}}, {"uq_theirs", "UQ", {"code"}}}};
    theirs.triggers = {{"tr_theirs", "1"}};
    theirs.indexes = {{"ix_theirs", "16", {{"code", "char", "8", "0", "0", "1"}}}};
    ATreeElement* pTwins = OpenOnly({"twins", "", {}, {mine, theirs}, {}});
    ASSERT_NE(pTwins, nullptr);
    ATreeElement* pTables = Open(pTwins, "Tables");
    ASSERT_EQ(Children(pTables).size(), 2u);
    const struct
    {
        const char* owner;
        const char* id;
        std::vector<std::pair<std::string, int>> folders;
        std::vector<std::string> columns, constraints, triggers, indexes;
    } cases[] = {
        {"dbo",
         "301",
         {{"Columns [1]", 161}, {"Constraints [1]", 169}, {"Triggers [1]", 168}, {"Indexes [1]", 176}},
         {"id int not null"},
         {"pk_mine"},
         {"tr_mine ()"},
         {"pk_mine (Unique)"}},
        {"o'wner",
         "302",
         {{"Columns [2]", 161}, {"Constraints [2]", 169}, {"Triggers [1]", 168}, {"Indexes [1]", 176}},
         {"code char(8)", "at datetime"},
         {"uq_theirs", "ck_theirs"},
         {"tr_theirs (Delete)"},
         {"ix_theirs"}},
    };
    for (const auto& c : cases)
    {
        ATreeElement* pTable = nullptr;
        for (ATreeElement* pChild : Children(pTables))
            if (dynamic_cast<ATreeMSSQLTable*>(pChild)->GetOwner() == c.owner)
                pTable = pChild;
        ASSERT_NE(pTable, nullptr) << c.owner;
        Expand(pTable);
        EXPECT_EQ(Folders(pTable), c.folders) << c.owner;
        ATreeElement* pColumns = nullptr;
        std::vector<std::string> sent = Sent([&] { pColumns = Open(pTable, "Columns"); });
        EXPECT_EQ(sent, (std::vector<std::string>{"USE [twins]", Catalogue::ColumnsList("orders", c.owner)}));
        EXPECT_EQ(Labels(pColumns), c.columns) << c.owner;
        ATreeElement* pConstraints = nullptr;
        sent = Sent([&] { pConstraints = Open(pTable, "Constraints"); });
        EXPECT_EQ(sent, (std::vector<std::string>{"USE [twins]", Catalogue::IdLookup("orders", c.owner),
                                                  Catalogue::ConstraintsList(c.id)}));
        EXPECT_EQ(Labels(pConstraints), c.constraints) << c.owner;
        EXPECT_EQ(Labels(Open(pTable, "Triggers")), c.triggers) << c.owner;
        EXPECT_EQ(Labels(Open(pTable, "Indexes")), c.indexes) << c.owner;
    }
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

// The clone of a table dragged onto the project sent DROP TABLE when Drop object removed it: the
// clone leaves the project and the table stays.
TEST_F(ATreeMSSQLTreeTest, DropObjectOnATablesCloneSendsNothing)
{
    ASSERT_TRUE(LoadCatalogue(TestCatalogue()));
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pTables = FolderOf(pDatabases, "sales", "Tables");
    Expand(pTables);
    ATreeElement* pAudit = Find(pTables, "audit");
    ASSERT_NE(pAudit, nullptr);
    Tree()->DropItem(pAudit->GetTreeItem(), WorkBar()->GetProjectElement()->GetTreeItem());
    ATreeElement* pClone = WorkBar()->GetElement(Tree()->GetSelectedItem());
    ASSERT_TRUE(pClone && pClone->IsClone());
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    EXPECT_EQ(Sent(
                  [&]
                  {
                      Main()->SetCommandEnabled(32845, TRUE);
                      Main()->SendMessage(WM_COMMAND, 32845);
                  }),
              std::vector<std::string>{});
    AfxSetMessageBoxHook({});
    EXPECT_EQ(WorkBar()->FindElement(pClone), nullptr);
    EXPECT_EQ(Find(pTables, "audit"), pAudit);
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
    EXPECT_EQ(own(pTable), (std::vector<std::string>{"-", "1147 Publish object to Oracle",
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

    // Add object opens the database form in create mode on the node it was given on, Alter
    // database in alter mode; Drop database sends nothing and keeps the node.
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
    EXPECT_TRUE(m_pApp->GetAlterMode());
    EXPECT_EQ(m_pApp->GetFormElement(), pSales);
    // A double click with ExpandOnDoubleClick off opens the form in alter mode.
    Settings().m_sExpandOnDoubleClick = "0";
    pSales->OnDblclk();
    EXPECT_TRUE(m_pApp->GetAlterMode());
    SetFormOpenHookForTest({});
    EXPECT_EQ(forms, (std::vector<int>{59, 59, 59, 59}));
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
    // Once the list has been sent, the user presses Escape (the record is emptied first, so the
    // watching thread sees only this expansion's calls).
    standIn.ClearRecord();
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

TEST_F(ATreeMSSQLTreeTest, TableIndexesShowUniqueAndAnIndexListsTheKeyColumnsOfItsOwnTable)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pTables = FolderOf(pDatabases, "sales", "Tables");
    Expand(pTables);
    ATreeElement* pOrders = Open(pTables, "orders");
    ATreeElement* pIndexes = nullptr;
    std::vector<std::string> sent = Sent([&] { pIndexes = Open(pOrders, "Indexes"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::TableIndexes("orders")}));
    // Each of the bits 0x2, 0x800 and 0x1000 makes an index unique.
    EXPECT_EQ(Labels(pIndexes), (std::vector<std::string>{"ix_orders_code (Unique)", "ix_same",
                                                          "pk_orders (Unique)", "uq_orders_title (Unique)"}));
    for (ATreeElement* pIndex : Children(pIndexes))
    {
        EXPECT_EQ(pIndex->GetElementType(), 702);
        EXPECT_EQ(Image(pIndex), 176);
        EXPECT_TRUE(pIndex->HasDummyElement()) << Label(pIndex);
    }
    // Another table's index of the same name adds none of its columns.
    ATreeElement* pSame = Find(pIndexes, "ix_same");
    sent = Sent([&] { Expand(pSame); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::IndexColumns("ix_same", "orders")}));
    EXPECT_EQ(Labels(pSame), (std::vector<std::string>{"title nvarchar(20)"}));
    EXPECT_EQ(Labels(Open(pIndexes, "pk_orders (Unique)")),
              (std::vector<std::string>{"id int not null", "code char(8) not null"}));

    // An index of a project file written before indexes kept their table lists as the name alone.
    auto* pOld = FromProject<ATreeMSSQLIndex>(pIndexes, {"sales", "ix_same"});
    ASSERT_NE(pOld, nullptr);
    sent = Sent([&] { Expand(pOld); });
    EXPECT_EQ(sent.back(), Catalogue::IndexColumns("ix_same", ""));
    EXPECT_EQ(Labels(pOld).size(), 2u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, DatabaseIndexesNameTheirTableAndTriggersTheirFiringWordsAndTableInOneBatch)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pSales = Open(pDatabases, "sales");
    ATreeElement* pIndexes = nullptr;
    std::vector<std::string> sent = Sent([&] { pIndexes = Open(pSales, "Indexes"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::DatabaseIndexes()}));
    EXPECT_EQ(Labels(pIndexes),
              (std::vector<std::string>{"ix_orders_code (Unique) on orders", "ix_same on audit",
                                        "ix_same on orders", "pk_orders (Unique) on orders",
                                        "uq_orders_title (Unique) on orders"}));
    ATreeElement* pAuditIndex = Find(pIndexes, "ix_same on audit");
    sent = Sent([&] { Expand(pAuditIndex); });
    EXPECT_EQ(sent.back(), Catalogue::IndexColumns("ix_same", "audit"));
    EXPECT_EQ(Labels(pAuditIndex), (std::vector<std::string>{"at datetime"}));

    // The table's name comes with the list: no batch while its rows are pending.
    ATreeElement* pTriggers = nullptr;
    sent = Sent([&] { pTriggers = Open(pSales, "Triggers"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::DatabaseTriggers()}));
    EXPECT_EQ(Labels(pTriggers),
              (std::vector<std::string>{"tr_audit_none () on Table audit",
                                        "tr_orders_all (Delete, Insert, Update, Select) on Table orders",
                                        "tr_orders_iu (Insert, Update) on Table orders"}));
    ATreeElement* pTrigger = Children(pTriggers)[0];
    EXPECT_EQ(pTrigger->GetElementType(), 702);
    EXPECT_EQ(Image(pTrigger), 168);
    EXPECT_FALSE(pTrigger->HasDummyElement());

    // A table's triggers by its id, looked up once its database is current.
    ATreeElement* pTables = Open(pSales, "Tables");
    ATreeElement* pOrders = Open(pTables, "orders");
    ATreeElement* pTableTriggers = nullptr;
    sent = Sent([&] { pTableTriggers = Open(pOrders, "Triggers"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::IdLookup("orders"),
                                              Catalogue::TableTriggers("101")}));
    EXPECT_EQ(Labels(pTableTriggers),
              (std::vector<std::string>{"tr_orders_all (Delete, Insert, Update, Select)",
                                        "tr_orders_iu (Insert, Update)"}));
    // A table the lookup does not find has none, and no statement with an empty id is sent.
    sent = Sent([&] { Expand(Find(Open(pTables, "odd]name"), "Triggers")); });
    for (const std::string& batch : sent)
        EXPECT_EQ(batch.find("parent_obj ="), std::string::npos) << batch;
    EXPECT_TRUE(Children(Find(Find(pTables, "odd]name"), "Triggers")).empty());

    // Without CheckChild a trigger keeps its button; expanding it only sorts.
    Settings().m_sCheckChild = "0";
    pTriggers->RefreshNode();
    ATreeElement* pUnchecked = Children(pTriggers)[0];
    EXPECT_TRUE(pUnchecked->HasDummyElement());
    sent = Sent([&] { Expand(pUnchecked); });
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(pUnchecked->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, ListsOfManyBlocksShowEveryRowInOrderAsTheShortOnesDo)
{
    // The nodes of a list go into the tree a block of rows at a time: two full blocks and a short
    // one give every table with its placeholder and every trigger without, in the rows' order.
    constexpr int kTables = 2 * AStatementRunner::kBlockRows + 3;
    std::vector<std::string> tables, triggers;
    Catalogue::Database big = ManyTables(kTables, tables);
    for (Catalogue::Table& table : big.tables)
    {
        table.triggers = {{"tr_" + table.name, "0", "1", "0", "0"}};
        triggers.push_back("tr_" + table.name + " (Insert) on Table " + table.name);
    }
    ATreeElement* pBig = OpenOnly(big);
    ASSERT_NE(pBig, nullptr);

    ATreeElement* pTables = Open(pBig, "Tables");
    ASSERT_NE(pTables, nullptr);
    EXPECT_EQ(Labels(pTables), tables);
    EXPECT_EQ(ObjectNames(pTables), tables);
    const std::vector<ATreeElement*> tableNodes = Children(pTables);
    ASSERT_EQ(tableNodes.size(), tables.size());
    for (size_t i = 0; i < tableNodes.size(); ++i)
    {
        auto* pTable = dynamic_cast<ATreeMSSQLTable*>(tableNodes[i]);
        ASSERT_NE(pTable, nullptr) << tables[i];
        EXPECT_TRUE(pTable->HasDummyElement()) << tables[i];
        EXPECT_EQ(Image(pTable), 155) << tables[i];
        EXPECT_EQ(pTable->GetConnection(), pTables->GetConnection()) << tables[i];
        EXPECT_EQ(pTable->GetParentElement(), pTables) << tables[i];
        EXPECT_EQ(pTable->GetOwner(), i % 2 ? "sales_user" : "dbo") << tables[i];
    }
    // The placeholder of a table of the short block gives way to its folders.
    ATreeElement* pLast = Open(pTables, tables.back());
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(Children(pLast).size(), 4u);
    EXPECT_FALSE(pLast->HasDummyElement());

    ATreeElement* pTriggers = Open(pBig, "Triggers");
    ASSERT_NE(pTriggers, nullptr);
    EXPECT_EQ(Labels(pTriggers), triggers);
    for (ATreeElement* pTrigger : Children(pTriggers))
        EXPECT_FALSE(pTrigger->HasDummyElement()) << pTrigger->GetObjectName().GetString();

    // A filter that shows the tables t_02.. only (rows 200 to 299, across the first block's end;
    // the pattern is compared in upper case, so its first two characters are wildcards): the
    // others go, and those shown keep their placeholders.
    ATreeFilterClass filter;
    auto* pEntry = new ATreeFilterElementClass(FALSE);
    pEntry->SetElementID("155");
    pEntry->SetHideNode(FALSE);
    auto* pRestriction = new ATreeFilterElementRestrictionClass;
    pRestriction->SetRestriction("__02%");
    pEntry->GetRestrictions()->AddTail(pRestriction);
    filter.GetElements()->AddTail(pEntry);
    filter.SetFilterActive(TRUE);
    pTables->RefreshNode();
    const std::vector<std::string> shown(tables.begin() + 199, tables.begin() + 299);
    EXPECT_EQ(Labels(pTables), shown);
    for (ATreeElement* pTable : Children(pTables))
        EXPECT_TRUE(pTable->HasDummyElement()) << pTable->GetObjectName().GetString();
    filter.RemoveAllElements();
    filter.SetFilterActive(FALSE);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, ATablesNodeIsMadeWhenFirstAskedForAsTheListWouldHaveMadeIt)
{
    // Every table of a long list shows at once, but only the first row's node is made then; the
    // others are made when first asked for (a selection, an expansion), as the list would have
    // made them and without the project counting that as a change. A refresh and a removal drop
    // the nodes still waiting; a sort by name makes every node as it is listed.
    constexpr int kTables = AStatementRunner::kBlockRows + 5;
    std::vector<std::string> tables;
    ATreeElement* pBig = OpenOnly(ManyTables(kTables, tables));
    ASSERT_NE(pBig, nullptr);
    ATreeElement* pTables = Open(pBig, "Tables");
    ASSERT_NE(pTables, nullptr);
    const auto registeredUnder = [&]
    {
        int nNodes = 0;
        for (AElementEntry* pEntry = WorkBar()->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
            nNodes += pEntry->m_pElement->GetParentElement() == pTables;
        return nNodes;
    };
    const auto item = [&](int nIndex)
    {
        HTREEITEM h = Tree()->GetChildItem(pTables->GetTreeItem());
        while (h && nIndex-- > 0)
            h = Tree()->GetNextSiblingItem(h);
        return h;
    };
    EXPECT_EQ(ChildTexts(pTables), tables);
    EXPECT_EQ(registeredUnder(), 1);
    for (int i = 1; i < kTables; ++i)
        EXPECT_TRUE(Tree()->ItemHasChildren(item(i))) << tables[static_cast<size_t>(i)];

    WorkBar()->SetProjectSaved(TRUE);
    const HTREEITEM hThird = item(2);
    Tree()->SelectItem(hThird);
    auto* pThird = dynamic_cast<ATreeMSSQLTable*>(WorkBar()->GetActiveElement());
    ASSERT_NE(pThird, nullptr);
    EXPECT_EQ(pThird->GetTreeItem(), hThird);
    EXPECT_EQ(pThird->GetObjectName(), "t_0003");
    EXPECT_EQ(pThird->GetOwner(), "dbo");
    EXPECT_EQ(pThird->GetSchema(), "big");
    EXPECT_EQ(pThird->GetParentElement(), pTables);
    EXPECT_EQ(pThird->GetConnection(), pTables->GetConnection());
    EXPECT_EQ(pThird->GetConnectionInfo3(), pTables->GetConnectionInfo3());
    EXPECT_TRUE(pThird->HasDummyElement());
    EXPECT_EQ(Image(pThird), 155);
    EXPECT_TRUE(WorkBar()->IsProjectSaved());
    EXPECT_EQ(registeredUnder(), 2);
    EXPECT_EQ(WorkBar()->GetElement(hThird), pThird);
    // A waiting table of the last block opens into its folders.
    ATreeElement* pLast = Open(pTables, tables.back());
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(Children(pLast).size(), 4u);
    EXPECT_EQ(dynamic_cast<ATreeMSSQLTable*>(pLast)->GetOwner(), kTables % 2 ? "dbo" : "sales_user");

    pTables->RefreshNode();
    EXPECT_EQ(ChildTexts(pTables), tables);
    EXPECT_EQ(registeredUnder(), 1);

    // Sorted by name, descending: every node is made as the list gives it.
    ATreeFilterClass filter;
    auto* pEntry = new ATreeFilterElementClass(FALSE);
    pEntry->SetElementID("155");
    pEntry->SetSortedByName(TRUE);
    pEntry->SetSortAscending(FALSE);
    filter.GetElements()->AddTail(pEntry);
    pTables->RefreshNode();
    EXPECT_EQ(registeredUnder(), kTables);
    EXPECT_EQ(ChildTexts(pTables), std::vector<std::string>(tables.rbegin(), tables.rend()));
    filter.SetFilterActive(TRUE); // what the removal of the entries asks
    filter.RemoveAllElements();
    pTables->RefreshNode();
    EXPECT_EQ(registeredUnder(), 1);
    // A sort asked for once the rows wait: the next expansion makes their nodes and sorts them.
    auto* pLater = new ATreeFilterElementClass(FALSE);
    pLater->SetElementID("155");
    pLater->SetSortedByName(TRUE);
    pLater->SetSortAscending(FALSE);
    filter.GetElements()->AddTail(pLater);
    Tree()->Expand(pTables->GetTreeItem(), TVE_COLLAPSE);
    Expand(pTables);
    EXPECT_EQ(registeredUnder(), kTables);
    EXPECT_EQ(ChildTexts(pTables), std::vector<std::string>(tables.rbegin(), tables.rend()));
    filter.SetFilterActive(TRUE);
    filter.RemoveAllElements();

    pTables->RefreshNode();
    EXPECT_EQ(registeredUnder(), 1);
    WorkBar()->RemoveElement(pTables, TRUE, FALSE);
    EXPECT_EQ(Find(pBig, "Tables"), nullptr);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, KeysShowTheirReferencesAndAReferenceListsTheColumnsOfItsOwnTable)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pTables = FolderOf(pDatabases, "sales", "Tables");
    Expand(pTables);
    ATreeElement* pConstraints = Open(Open(pTables, "orders"), "Constraints");
    ATreeElement* pForeign = Find(pConstraints, "fk_orders_customer");
    // The referenced table is read in the key's database once more; its first row is used.
    std::vector<std::string> sent = Sent([&] { Expand(pForeign); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]",
                                              Catalogue::KeyColumns("fk_orders_customer", "orders", "dbo"),
                                              "USE [sales]", Catalogue::References("fk_orders_customer")}));
    EXPECT_EQ(Labels(pForeign), (std::vector<std::string>{"customer", "Ref: audit (pk_orders)"}));
    ATreeElement* pReference = Find(pForeign, "Ref: audit (pk_orders)");
    EXPECT_EQ(pReference->GetElementType(), 725);
    EXPECT_EQ(Image(pReference), 174);
    EXPECT_TRUE(pReference->HasDummyElement());
    // orders has a primary key of the same name: only the referenced table's columns come.
    sent = Sent([&] { Expand(pReference); });
    EXPECT_EQ(sent,
              (std::vector<std::string>{"USE [sales]", Catalogue::ReferenceColumns("pk_orders", "audit")}));
    EXPECT_EQ(Labels(pReference), (std::vector<std::string>{"at"}));

    // The primary key of the referenced table shows the foreign keys that reference it.
    ATreeElement* pAuditKey = Find(Open(Open(pTables, "audit"), "Constraints"), "pk_orders");
    Expand(pAuditKey);
    EXPECT_EQ(Labels(pAuditKey), (std::vector<std::string>{"at", "Ref by: orders (fk_orders_customer)"}));
    ATreeElement* pBy = Find(pAuditKey, "Ref by: orders (fk_orders_customer)");
    EXPECT_EQ(pBy->GetElementType(), 726);
    EXPECT_EQ(Image(pBy), 175);
    sent = Sent([&] { Expand(pBy); });
    EXPECT_EQ(sent.back(), Catalogue::ReferenceColumns("fk_orders_customer", "orders"));
    EXPECT_EQ(Labels(pBy), (std::vector<std::string>{"customer"}));

    // A reference of an older project file, without its table, lists by the constraint alone.
    auto* pOld = FromProject<ATreeMSSQLTableReference>(pForeign, {"sales", "pk_orders"});
    ASSERT_NE(pOld, nullptr);
    sent = Sent([&] { Expand(pOld); });
    EXPECT_EQ(sent.back(), Catalogue::ReferenceColumns("pk_orders", ""));
    EXPECT_EQ(AsSet(Labels(pOld)), (std::set<std::string>{"id", "code", "at"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, ProceduresExpandIntoTheirArgumentsOfEveryGroupNumber)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pSales = Open(pDatabases, "sales");
    ATreeElement* pProcedures = nullptr;
    std::vector<std::string> sent = Sent([&] { pProcedures = Open(pSales, "Procedures"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::Procedures()}));
    EXPECT_EQ(Labels(pProcedures),
              (std::vector<std::string>{"o'proc", "p]x", "p_group", "p_none", "p_orders"}));
    ATreeElement* pOrders = Find(pProcedures, "p_orders");
    EXPECT_EQ(pOrders->GetElementType(), 708);
    EXPECT_EQ(Image(pOrders), 157);
    EXPECT_TRUE(pOrders->AllowsMultiSelectCommand(1));
    EXPECT_TRUE(pOrders->HasDummyElement());

    // The procedure makes its one folder without a statement; the folder counts its arguments.
    sent = Sent([&] { Expand(pOrders); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::ArgumentsCount("p_orders")}));
    EXPECT_EQ(Folders(pOrders), (std::vector<std::pair<std::string, int>>{{"Arguments [2]", 178}}));
    ATreeElement* pArguments = Find(pOrders, "Arguments");
    sent = Sent([&] { Expand(pArguments); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::Arguments("p_orders")}));
    EXPECT_EQ(Labels(pArguments), (std::vector<std::string>{"@id IN int", "@total OUT money"}));
    EXPECT_EQ(ObjectNames(pArguments), (std::vector<std::string>{"p_orders v.1", "p_orders v.1"}));
    EXPECT_EQ(Children(pArguments)[0]->GetElementType(), 733);
    EXPECT_FALSE(Children(pArguments)[0]->HasDummyElement());

    // A numbered group: the parameters of both numbers, each argument with its own.
    ATreeElement* pGroup = Open(Open(pProcedures, "p_group"), "Arguments");
    EXPECT_EQ(Labels(pGroup), (std::vector<std::string>{"@a IN int", "@b OUT varchar(10)"}));
    EXPECT_EQ(ObjectNames(pGroup), (std::vector<std::string>{"p_group v.1", "p_group v.2"}));
    // Without parameters: an empty folder without a button.
    ATreeElement* pNone = Find(Open(pProcedures, "p_none"), "Arguments");
    EXPECT_EQ(Label(pNone), "Arguments");
    EXPECT_FALSE(pNone->HasDummyElement());
    // A quote in the name is doubled in the literal.
    sent = Sent([&] { Expand(Find(pProcedures, "o'proc")); });
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], Catalogue::ArgumentsCount("o'proc"));
    EXPECT_NE(sent[1].find("o.name = 'o''proc'"), std::string::npos);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, AProcedureDropsOnlyOnceItsDatabaseIsCurrent)
{
    Catalogue catalogue = TestCatalogue();
    ASSERT_TRUE(
        LoadCatalogue(catalogue, "batch " + Catalogue::DropProcedure("p_orders") +
                                     "\nmessage 3729 16 Cannot drop the procedure 'p_orders' because it is "
                                     "being referenced\nfail\n"));
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pProcedures = FolderOf(pDatabases, "sales", "Procedures");
    Expand(pProcedures);
    // Another database is current when the drop starts.
    Expand(Find(Open(pDatabases, "o'brien"), "Procedures"));

    ATreeElement* pNone = Find(pProcedures, "p_none");
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(pNone->OnDropObject()); }),
              (std::vector<std::string>{"USE [sales]", "DROP PROCEDURE  [p_none]", "USE [sales]",
                                        Catalogue::ProceduresCount()}));
    EXPECT_NE(OutputText().find("Procedure sales.p_none has been dropped"), std::string::npos)
        << OutputText();
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(Find(pProcedures, "p]x")->OnDropObject()); })[1],
              "DROP PROCEDURE  [p]]x]");

    ATreeElement* pOrders = Find(pProcedures, "p_orders");
    EXPECT_FALSE(pOrders->OnDropObject());
    EXPECT_NE(OutputText().find("Cannot drop the procedure 'p_orders' because it is being referenced"),
              std::string::npos);
    EXPECT_EQ(Find(pProcedures, "p_orders"), pOrders);

    // A switch the server refuses drops nothing, also not the same-named procedure of the current one.
    const CString locked("locked"), name("p_orders");
    ATreeElement* pLocked = Insert(new ATreeMSSQLProcedure(&locked, &name), pProcedures);
    ASSERT_NE(pLocked, nullptr);
    EXPECT_EQ(Sent([&] { EXPECT_FALSE(pLocked->OnDropObject()); }).front(), "USE [locked]");
    for (const CString& batch : standIn.Calls("dbcmd"))
        EXPECT_LT(batch.Find("DROP PROCEDURE"), 0) << batch.GetString();
    EXPECT_NE(OutputText().find("Database 'locked' cannot be opened."), std::string::npos) << OutputText();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, MenusAndFocusOfTheProcedureFolderAndAProcedure)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pProcedures = FolderOf(pDatabases, "sales", "Procedures");
    Expand(pProcedures);
    ATreeElement* pProcedure = Find(pProcedures, "p_orders");
    auto own = [&](ATreeElement* pNode)
    {
        std::vector<std::string> menu = MenuHead(RightClickMenu(pNode));
        return std::vector<std::string>(menu.begin() + std::min<size_t>(6, menu.size()), menu.end());
    };
    EXPECT_EQ(own(pProcedures), (std::vector<std::string>{"-", "32846 E&xtract objects",
                                                          "32843 &Insert a new procedure\tAlt+i"}));
    EXPECT_EQ(own(pProcedure),
              (std::vector<std::string>{"-", "32846 E&xtract objects", "32856 &Compile procedure",
                                        "32840 &Execute procedure", "32843 &Insert a new procedure\tAlt+i",
                                        "32844 &Alter procedure\tAlt+a", "32845 &Drop procedure\tAlt+d"}));
    Focus(pProcedure);
    EXPECT_EQ(Flags({32840, 32843, 32844, 32845, 32846, 32856, 32910}),
              (std::vector<std::string>{"32840 on", "32843 on", "32844 on", "32845 on", "32846 on",
                                        "32856 on", "32910 off"}));
    Focus(pProcedures);
    EXPECT_EQ(
        Flags({32773, 32910, 32909, 32843, 32846, 32845}),
        (std::vector<std::string>{"32773 on", "32910 on", "32909 on", "32843 on", "32846 on", "32845 off"}));
    // The folders of the other objects add nothing of their own.
    ATreeElement* pSales = Find(pDatabases, "sales");
    EXPECT_EQ(own(Find(pSales, "Users")), (std::vector<std::string>{}));
    EXPECT_EQ(own(Find(pSales, "Rules")), (std::vector<std::string>{}));
}

TEST_F(ATreeMSSQLTreeTest, UsersRolesAndTheMembersOfARoleList)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pSales = Open(pDatabases, "sales");
    ATreeElement* pUsers = nullptr;
    std::vector<std::string> sent = Sent([&] { pUsers = Open(pSales, "Users"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::Users()}));
    EXPECT_EQ(Labels(pUsers), (std::vector<std::string>{"dbo", "guest", "sales_user"}));
    EXPECT_EQ(Children(pUsers)[0]->GetElementType(), 710);
    EXPECT_FALSE(Children(pUsers)[0]->HasDummyElement());

    // A role shows one for its folder of members, whatever their number.
    ATreeElement* pRoles = Open(pSales, "Roles");
    EXPECT_EQ(Labels(pRoles), (std::vector<std::string>{"db_owner [1]", "o'role [1]", "r_empty [1]"}));
    EXPECT_EQ(Children(pRoles)[0]->GetElementType(), 712);
    // The role's name is one literal, its quote doubled.
    ATreeElement* pRole = Find(pRoles, "o'role");
    sent = Sent([&] { Expand(pRole); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", "EXEC sp_helprolemember 'o''role'"}));
    EXPECT_EQ(Folders(pRole), (std::vector<std::pair<std::string, int>>{{"Users [2]", 160}}));
    ATreeElement* pMembers = Find(pRole, "Users");
    EXPECT_EQ(pMembers->GetElementType(), 736);
    Expand(Find(Open(pDatabases, "o'brien"), "Views"));
    sent = Sent([&] { Expand(pMembers); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::RoleMembers("o'role")}));
    EXPECT_EQ(Labels(pMembers), (std::vector<std::string>{"sales_user", "guest"}));
    EXPECT_EQ(Children(pMembers)[0]->GetElementType(), 710);
    // A role without members: no count and no button.
    ATreeElement* pEmpty = Find(Open(pRoles, "r_empty"), "Users");
    EXPECT_EQ(Label(pEmpty), "Users");
    EXPECT_FALSE(pEmpty->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, MsdbListsItsJobsWithTheirLatestOutcomeAndRulesAndUserTypesAreLeaves)
{
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pMsdb = Open(pDatabases, "MsDb");
    EXPECT_EQ(Labels(pMsdb).back(), "Jobs [4]");
    ATreeElement* pJobs = nullptr;
    std::vector<std::string> sent = Sent([&] { pJobs = Open(pMsdb, "Jobs"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [MsDb]", Catalogue::Jobs()}));
    EXPECT_EQ(Labels(pJobs), (std::vector<std::string>{"backup (Successful)", "cleanup (Failed)",
                                                       "cleanup (Successful)", "retry NULL"}));
    EXPECT_EQ(ObjectNames(pJobs), (std::vector<std::string>{"backup", "cleanup", "cleanup", "retry"}));
    EXPECT_EQ(Children(pJobs)[0]->GetElementType(), 712);
    EXPECT_EQ(Image(Children(pJobs)[0]), 204);
    EXPECT_FALSE(Children(pJobs)[0]->HasDummyElement());

    ATreeElement* pSales = Open(pDatabases, "sales");
    EXPECT_EQ(Find(pSales, "Jobs"), nullptr);
    // Rules by name, user types in the server's order; leaves that expand into nothing.
    ATreeElement* pRules = nullptr;
    sent = Sent([&] { pRules = Open(pSales, "Rules"); });
    EXPECT_EQ(sent, (std::vector<std::string>{"USE [sales]", Catalogue::Rules()}));
    EXPECT_EQ(Folders(pRules),
              (std::vector<std::pair<std::string, int>>{{"r_code", 159}, {"r_positive", 159}}));
    ATreeElement* pTypes = Open(pSales, "User Types");
    EXPECT_EQ(Folders(pTypes), (std::vector<std::pair<std::string, int>>{{"t_zip", 199}, {"t_amount", 199}}));
    for (ATreeElement* pLeaf : {Children(pRules)[0], Children(pTypes)[0]})
    {
        EXPECT_EQ(pLeaf->GetElementType(), 714);
        EXPECT_FALSE(pLeaf->HasDummyElement());
        EXPECT_TRUE(Sent([&] { pLeaf->OnExpanding(); }).empty());
        EXPECT_TRUE(Children(pLeaf).empty());
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMSSQLTreeTest, EndToEndProceduresArgumentsIndexesWithTheirColumnsAndJobs)
{
    // Connect to MSSQL as a user does, then open each path by its expand buttons.
    ATreeElement* pDatabases = OpenDatabases();
    ASSERT_NE(pDatabases, nullptr) << FirstBox();
    ATreeElement* pSales = Open(pDatabases, "sales");
    ATreeElement* pArguments = Open(Open(Open(pSales, "Procedures"), "p_group"), "Arguments");
    ASSERT_NE(pArguments, nullptr);
    EXPECT_EQ(Labels(pArguments), (std::vector<std::string>{"@a IN int", "@b OUT varchar(10)"}));
    ATreeElement* pIndex =
        Open(Open(Open(Open(pSales, "Tables"), "orders"), "Indexes"), "uq_orders_title (Unique)");
    ASSERT_NE(pIndex, nullptr);
    EXPECT_EQ(Label(pIndex), "uq_orders_title (Unique)");
    EXPECT_EQ(Labels(pIndex), (std::vector<std::string>{"title nvarchar(20)"}));
    ATreeElement* pJobs = Open(Open(pDatabases, "MsDb"), "Jobs");
    ASSERT_NE(pJobs, nullptr);
    EXPECT_EQ(Labels(pJobs).front(), "backup (Successful)");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
