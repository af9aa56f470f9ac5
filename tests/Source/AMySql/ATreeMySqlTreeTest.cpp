// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL tree on the run's MariaDB server, in the started program: the root's first
// level with and without a login database, folder counts against the server, tables, columns and
// their descriptions, the index folders of a table and of a database with their labels and counts,
// index columns in index order, user-defined functions below every database, users with the
// anonymous one, menus and focus flags, the database selected on focus, the busy connection, and
// the one listing of a folder counted and opened in one step.
#include "MySqlTreeTest.h"

#include "AMySql/ATreeMySqlDatabaseFolders.h"
#include "AMySql/ATreeMySqlTableFolders.h"
#include "Kernel/AMySqlConnection.h"

#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace
{
class ATreeMySqlTreeTest : public MySqlTreeTest
{
};
} // namespace

TEST_F(ATreeMySqlTreeTest, ARootWithALoginDatabaseShowsItThenUsersAndOneWithoutShowsDatabasesThenUsers)
{
    ATreeMySqlRoot* pWith = NewRoot(server->Name());
    ASSERT_NE(pWith, nullptr) << FirstBox();
    Expand(pWith);
    // Other tests of the run make and drop databases and accounts on the same server meanwhile:
    // server-wide counts are checked for their form, the lists for what this test made.
    const auto counted = [](const std::string& label, const std::string& name)
    {
        const std::string head = name + " [";
        return label.rfind(head, 0) == 0 && label.back() == ']' &&
               std::atoi(label.substr(head.size()).c_str()) > 0;
    };
    const std::vector<std::pair<std::string, int>> withFolders = Folders(pWith);
    ASSERT_EQ(withFolders.size(), 2u);
    EXPECT_EQ(withFolders[0], (std::pair<std::string, int>{server->Name(), 55}));
    EXPECT_TRUE(counted(withFolders[1].first, "Users")) << withFolders[1].first;
    EXPECT_EQ(withFolders[1].second, 94);
    EXPECT_EQ(Children(pWith)[0]->GetElementType(), 301);
    EXPECT_EQ(Children(pWith)[0]->GetSchema(), server->Name().c_str());

    ATreeMySqlRoot* pWithout = NewRoot("");
    ASSERT_NE(pWithout, nullptr) << FirstBox();
    Expand(pWithout);
    const std::vector<ATreeElement*> first = Children(pWithout);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(counted(Label(first[0]).GetString(), "Databases")) << Label(first[0]).GetString();
    EXPECT_EQ(Image(first[0]), 55);
    EXPECT_TRUE(counted(Label(first[1]).GetString(), "Users")) << Label(first[1]).GetString();
    Expand(first[0]);
    const std::set<std::string> listed = LabelSet(first[0]);
    for (const std::string& name : {server->Name(), std::string("information_schema"), std::string("mysql")})
        EXPECT_EQ(listed.count(name), 1u) << name;
    // Every database node is expandable, also one without tables.
    for (ATreeElement* pDatabase : Children(first[0]))
        EXPECT_TRUE(pDatabase->HasDummyElement()) << Label(pDatabase);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlTreeTest, ADatabaseHoldsTablesIndexesAndFunctionsCountedAsTheServerAndAnEmptyOneNoTables)
{
    const std::string empty = server->Unique("empty");
    ASSERT_TRUE(server->CreateDatabase(empty)) << server->Error();
    ATreeMySqlRoot* pRoot = NewRoot("");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pDatabases = Children(pRoot)[0];
    Expand(pDatabases);

    // mysql.func is the server's own: another test may add and remove a function meanwhile, so
    // the folder counts as the server did just before or just after the tree read it.
    auto functionsLabel = [&]
    {
        const std::string count = server->Query("SELECT COUNT(*) FROM mysql.func");
        return count == "0" ? std::string("Functions") : "Functions [" + count + "]";
    };
    const std::string functionsBefore = functionsLabel();
    ATreeElement* pDatabase = Open(pDatabases, server->Name());
    ASSERT_NE(pDatabase, nullptr);
    const std::vector<std::pair<std::string, int>> folders = Folders(pDatabase);
    const std::string functionsAfter = functionsLabel();
    ASSERT_EQ(folders.size(), 3u);
    // Indexes of every table: PRIMARY, idx_a, idx_multi, ft_note of t1 and idx_a of t2.
    EXPECT_EQ(folders[0], (std::pair<std::string, int>{"Tables [3]", 92}));
    EXPECT_EQ(folders[1], (std::pair<std::string, int>{"Indexes [5]", 97}));
    EXPECT_TRUE(folders[2].first == functionsBefore || folders[2].first == functionsAfter)
        << folders[2].first << " / " << functionsBefore << " / " << functionsAfter;
    EXPECT_EQ(folders[2].second, 202);
    ATreeElement* pTables = Open(pDatabase, "Tables");
    EXPECT_EQ(LabelSet(pTables), (std::set<std::string>{"odd `name", "t1", "t2"}));
    for (ATreeElement* pTable : Children(pTables))
    {
        EXPECT_EQ(pTable->GetElementType(), 303);
        EXPECT_TRUE(pTable->HasDummyElement());
    }

    ATreeElement* pEmpty = Open(pDatabases, empty);
    ASSERT_NE(pEmpty, nullptr);
    ATreeElement* pNoTables = Children(pEmpty)[0];
    EXPECT_EQ(Label(pNoTables), "Tables");
    EXPECT_FALSE(pNoTables->HasDummyElement()) << "a folder without children";
    EXPECT_EQ(Label(Children(pEmpty)[1]), "Indexes");
    EXPECT_FALSE(Children(pEmpty)[1]->HasDummyElement());
    // Expanding the database again makes nothing twice; Refresh lists anew.
    Expand(pDatabase);
    EXPECT_EQ(Children(pDatabase).size(), 3u);
    pTables->RefreshNode();
    EXPECT_EQ(Children(pTables).size(), 3u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlTreeTest, AFolderOpenedAsItGoesInListsItsTablesOnceAndOneOpenedLaterReadsThemAnew)
{
    ATreeMySqlRoot* pRoot = NewRoot(server->Name());
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pDatabase = OpenTestDatabase(pRoot);
    ASSERT_NE(pDatabase, nullptr);
    const unsigned long nSession = SessionId(pRoot);
    CString database = server->Name().c_str();
    auto insert = [&]
    {
        auto* pTables = new ATreeMySqlTableRoot(&database);
        EXPECT_TRUE(pTables->InsertIntoTree(Tree(), pDatabase));
        WorkBar()->AddElement(pTables, pTables->GetTreeItem());
        return pTables;
    };
    auto listings = [&](size_t nBefore)
    {
        const std::vector<std::string> sent = server->LoggedStatementsSince(nSession, nBefore);
        return std::count(sent.begin(), sent.end(), "SHOW TABLES LIKE '%'");
    };

    // The count's rows serve the expansion of the same step.
    size_t nBefore = server->LoggedStatements(nSession).size();
    ATreeElement* pTables = insert();
    Expand(pTables);
    EXPECT_EQ(listings(nBefore), 1);
    EXPECT_EQ(Label(pTables), "Tables [3]");
    EXPECT_EQ(LabelSet(pTables), (std::set<std::string>{"odd `name", "t1", "t2"}));

    // Once the queue has turned they are gone: the expansion lists what the server holds then.
    nBefore = server->LoggedStatements(nSession).size();
    ATreeElement* pLater = insert();
    for (MSG msg; ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);)
        ::DispatchMessage(&msg);
    ASSERT_TRUE(server->Exec("CREATE TABLE t3 (c INT)")) << server->Error();
    Expand(pLater);
    EXPECT_EQ(listings(nBefore), 2);
    EXPECT_EQ(Label(pLater), "Tables [3]");
    EXPECT_EQ(LabelSet(pLater), (std::set<std::string>{"odd `name", "t1", "t2", "t3"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlTreeTest, ATableOpensIntoColumnsAndIndexesWithTheirDescriptionsLabelsAndCounts)
{
    ATreeMySqlRoot* pRoot = NewRoot(server->Name());
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pDatabase = OpenTestDatabase(pRoot);
    ASSERT_NE(pDatabase, nullptr);
    ATreeElement* pTables = Open(pDatabase, "Tables");
    ATreeElement* pTable = Open(pTables, "t1");
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(Labels(pTable), (std::vector<std::string>{"Columns [3]", "Indexes [4]"}));

    // "<field> <type> <not null or nothing> ": a nullable column ends in two blanks.
    ATreeElement* pColumns = Open(pTable, "Columns");
    EXPECT_EQ(Labels(pColumns),
              (std::vector<std::string>{"id int(11) not null ", "name varchar(20)  ", "note text  "}));
    EXPECT_EQ(Children(pColumns)[0]->GetObjectName(), "id");
    EXPECT_FALSE(Children(pColumns)[0]->HasDummyElement()) << "a column is a leaf";

    // Below the table: no suffix; unique ones "(Unique)"; FULLTEXT is not unique; counts of columns.
    ATreeElement* pIndexes = Open(pTable, "Indexes");
    EXPECT_EQ(Labels(pIndexes), (std::vector<std::string>{"PRIMARY  (Unique) [1]", "idx_a  (Unique) [1]",
                                                          "idx_multi  [2]", "ft_note  [1]"}));
    auto* pMulti = dynamic_cast<ATreeMySqlIndex*>(Children(pIndexes)[2]);
    ASSERT_NE(pMulti, nullptr);
    EXPECT_EQ(pMulti->GetObjectName(), "idx_multi");
    EXPECT_EQ(pMulti->GetTableName(), "t1");
    EXPECT_EQ(pMulti->GetColumnCount(), 2);
    Expand(pMulti);
    EXPECT_EQ(Labels(pMulti), (std::vector<std::string>{"name", "id"})) << "index order";
    EXPECT_EQ(Children(pMulti)[0]->GetElementType(), 308);
    EXPECT_FALSE(Children(pMulti)[0]->HasDummyElement());

    // Below the database: " ON db.table", and two indexes of one name in two tables are two nodes.
    ATreeElement* pAll = Open(pDatabase, "Indexes");
    const std::string on = " ON " + server->Name() + ".";
    EXPECT_EQ(LabelSet(pAll),
              (std::set<std::string>{"PRIMARY" + on + "t1 (Unique) [1]", "idx_a" + on + "t1 (Unique) [1]",
                                     "idx_multi" + on + "t1 [2]", "ft_note" + on + "t1 [1]",
                                     "idx_a" + on + "t2 [1]"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlTreeTest, AFunctionOfTheRegistryShowsInEveryDatabaseAndTheAnonymousAccountAsAnonymous)
{
    // The drop test removes every anonymous account of the server: one at a time.
    ASSERT_TRUE(server->HoldServerLock("tarvik anonymous accounts")) << server->Error();
    const std::string function = server->Unique("fn");
    ASSERT_TRUE(server->Exec("INSERT INTO mysql.func (name, ret, dl, type) VALUES ('" + function +
                             "', 0, 'none.so', 'function')"))
        << server->Error();
    const std::string other = server->Unique("other");
    ASSERT_TRUE(server->CreateDatabase(other)) << server->Error();
    const std::string anonymousHost = server->Unique("host") + ".invalid";
    ASSERT_TRUE(server->CreateAccount("", anonymousHost)) << server->Error();

    ATreeMySqlRoot* pRoot = NewRoot("");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pDatabases = Children(pRoot)[0];
    Expand(pDatabases);
    for (const std::string& name : {server->Name(), other})
    {
        ATreeElement* pDatabase = Open(pDatabases, name);
        ASSERT_NE(pDatabase, nullptr);
        ATreeElement* pFunctions = Open(pDatabase, "Functions");
        ASSERT_NE(pFunctions, nullptr);
        const std::set<std::string> labels = LabelSet(pFunctions);
        EXPECT_TRUE(labels.count(function)) << name;
        EXPECT_EQ(Children(pFunctions)[0]->GetElementType(), 313);
    }

    ATreeElement* pUsers = Children(pRoot)[1];
    Expand(pUsers);
    const std::set<std::string> users = LabelSet(pUsers);
    EXPECT_TRUE(users.count("(Anonymous)"));
    EXPECT_TRUE(users.count(server->User()));
    for (ATreeElement* pUser : Children(pUsers))
        if (Label(pUser) == "(Anonymous)")
            EXPECT_EQ(pUser->GetObjectName(), "") << "the empty name stays the account's name";
    server->Exec("DELETE FROM mysql.func WHERE name = '" + function + "'");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlTreeTest, MenusAndFocusFlagsOfTheFamily)
{
    ATreeMySqlRoot* pRoot = NewRoot(server->Name());
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pDatabase = OpenTestDatabase(pRoot);
    ATreeElement* pTable = Open(Open(pDatabase, "Tables"), "t1");
    ATreeElement* pUsers = Children(pRoot)[1];
    Expand(pUsers);

    const std::vector<std::string> family = {
        "32828 Copy text of TreeElement", "32833 Connectionfolder", "-",
        "32848 Refresh current node\tF5", "8773 DBA ToolBox",       "32934 Processmanagement",
        "32953 &Usermanagement"};
    std::vector<std::string> menu = MenuHead(RightClickMenu(pTable));
    ASSERT_GT(menu.size(), family.size());
    EXPECT_EQ(std::vector<std::string>(menu.begin(), menu.begin() + 7), family);
    EXPECT_EQ(std::vector<std::string>(menu.begin() + 7, menu.end()),
              (std::vector<std::string>{
                  "-", "1147 Publish object to Oracle", "32843 &Insert a new table\tAlt+i",
                  "32844 &Alter table\tAlt+a", "32845 &Drop table\tAlt+d", "32846 E&xtract objects",
                  "32837 &Browse data\tF3", "32862 &Optimize table", "4294967295 &Check table",
                  "32874 &Analyze table", "4294967295 &Repair table"}));
    menu = MenuHead(RightClickMenu(Children(pUsers)[0]));
    EXPECT_EQ(std::vector<std::string>(menu.begin() + 7, menu.end()),
              (std::vector<std::string>{"-", "32846 E&xtract objects", "32843 &Insert a new user\tAlt+i",
                                        "32844 &Alter user\tAlt+a", "32845 &Drop user\tAlt+d"}));

    Focus(pTable);
    EXPECT_EQ(
        Flags({32934, 32847, 32953, 8773, 32843, 32844, 32845, 32837, 32862, 32870, 32876, 32848, 32846}),
        (std::vector<std::string>{"32934 on", "32847 off", "32953 on", "8773 on", "32843 on", "32844 on",
                                  "32845 on", "32837 on", "32862 on", "32870 on", "32876 on", "32848 on",
                                  "32846 on"}));
    Focus(pDatabase);
    EXPECT_EQ(Flags({32848, 32930, 32846, 32843, 32845}),
              (std::vector<std::string>{"32848 on", "32930 on", "32846 on", "32843 off", "32845 off"}));
    Focus(pRoot);
    EXPECT_EQ(Flags({32852, 32848, 32846, 32925}),
              (std::vector<std::string>{"32852 on", "32848 on", "32846 on", "32925 off"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlTreeTest, FocusOnANodeOfAnotherDatabaseSelectsThatDatabaseAndABusyConnectionListsNothing)
{
    const std::string other = server->Unique("other");
    ASSERT_TRUE(server->CreateDatabase(other)) << server->Error();
    ASSERT_TRUE(server->Exec("CREATE TABLE `" + other + "`.u (c INT)")) << server->Error();
    ATreeMySqlRoot* pRoot = NewRoot("");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pDatabases = Children(pRoot)[0];
    Expand(pDatabases);
    ATreeElement* pOtherTables = Open(Open(pDatabases, other), "Tables");
    ATreeElement* pOtherColumns = Open(Open(pOtherTables, "u"), "Columns");
    ATreeElement* pColumns = Open(Open(Open(Open(pDatabases, server->Name()), "Tables"), "t1"), "Columns");
    ASSERT_NE(pOtherColumns, nullptr);
    ASSERT_NE(pColumns, nullptr);
    EXPECT_EQ(CurrentDatabase(pRoot->GetConnection()), server->Name());

    Focus(Children(pOtherColumns)[0]);
    EXPECT_EQ(CurrentDatabase(pRoot->GetConnection()), other);
    EXPECT_EQ(Flags({32848}), (std::vector<std::string>{"32848 on"}));
    Focus(Children(pColumns)[0]);
    EXPECT_EQ(CurrentDatabase(pRoot->GetConnection()), server->Name());

    // While another run holds the connection, nothing is listed and the busy text shows.
    auto* pMySql = dynamic_cast<AMySqlConnection*>(pRoot->GetConnection());
    ASSERT_NE(pMySql, nullptr);
    ATreeElement* pIndexes = Children(pColumns->GetParentElement())[1];
    pMySql->SetBusy(BUSY_HELD);
    Expand(pIndexes);
    pMySql->SetBusy(BUSY_FREE);
    EXPECT_FALSE(pIndexes->GetChildrenLoaded());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0],
              "The MySQL connection is busy. Please stop the running process or open a new connection.");
    EXPECT_EQ(pMySql->GetBusy(), BUSY_FREE);
}
