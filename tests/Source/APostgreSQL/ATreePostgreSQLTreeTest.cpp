// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the PostgreSQL tree against the run's PostgreSQL server, in the started program,
// connected as the role that owns the test database (no superuser) over the objects of
// tests/data/postgresql-tree.sql: the root's thirteen folders with their counts, what each lists,
// a table's five folders, column, constraint, trigger, index and rule labels, index keys, the
// statements the server saw, the counting preferences, Refresh, a project saved and opened
// again, a clone of the root, and the firing texts of the trigger types.
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/ATreePostgreSQLElement.h"
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "APostgreSQL/ATreePostgreSQLFolders.h"
#include "APostgreSQL/ATreePostgreSQLTableFolders.h"
#include "PostgreSQLLoginTest.h"
#include "Source/WorkTreeReaders.h"

#include "AFakeConnection.h"
#include "AFakeCursor.h"
#include "Tree/ATreeProject.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "Kernel/APostgreSQLConnection.h"
#include "support/TestSupport.h"
#include "ui/UiTestHooks.h"
#include "ui/UiThreadCalls.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr UINT kConnectPostgreSQL = 32983;

// Most tests here follow one path: ConnectRoot logs in through the real dialog, Expand and Open
// load the nodes, and the labels are compared with the script's objects. Where the number of
// statements matters, a test takes LogSize as a mark before the step and hands it to Logged
// afterwards.
class PostgreSQLTreeTest : public WorkTreeReaders<PostgreSQLLoginTest>
{
protected:
    void PrepareServer() override
    {
        PostgreSQLLoginTest::PrepareServer();
        // A failed ASSERT in the base method only returns from that method, so the failure has to
        // be asked for here. Without this the script would run on a server that was not prepared.
        if (HasFatalFailure())
            return;
        std::ifstream in(TARVIK_SOURCE_DIR "/tests/data/postgresql-tree.sql");
        std::stringstream script;
        script << in.rdbuf();
        // The script runs as the owner role because the tree filters by the database's owner.
        // Objects created by another role would be missing from the folders.
        ASSERT_TRUE(db->ExecAsOwner(script.str())) << db->Error();
    }

    // Connect to PostgreSQL (32983), OK on the saved profile of the owner role.
    ATreePostgreSQLRoot* ConnectRoot()
    {
        // The profile names the owner role and not the fixture's usual user, so that the login and
        // the owner filter speak of the same role.
        Store().AddPostgreSQLConnection(db->Owner().c_str(), "", Host(), Port(), Database());
        ATreeElement* pRoot =
            RunConnectCommand(kConnectPostgreSQL,
                              [&](CWnd* pWnd)
                              {
                                  // The callback is handed a window of any type, and only the
                                  // login gets the click. If the cast fails, nothing is pressed.
                                  if (auto* pLogin = dynamic_cast<APostgreSQLLoginDlg*>(pWnd))
                                      Click(pLogin, IDOK);
                              });
        // Null if no element came back or if it is of another class, so each caller asserts on the
        // pointer before using it.
        return dynamic_cast<ATreePostgreSQLRoot*>(pRoot);
    }
    // How many statements logged after the first skip ones contain text.
    size_t Logged(size_t skip, const std::string& text)
    {
        // The search is a plain one, with regard to case and spacing: texts such as "FROM
        // pg_class" need their three blanks. A statement that contains the text twice still counts
        // once.
        const std::vector<std::string> statements = db->LoggedStatementsSince(skip);
        return static_cast<size_t>(std::count_if(statements.begin(), statements.end(),
                                                 [&](const std::string& s)
                                                 { return s.find(text) != std::string::npos; }));
    }
    size_t LogSize() { return db->LoggedStatements().size(); }
    // atoi turns an empty answer, such as that of a failed query, into 0.
    int Number(const std::string& sql) { return std::atoi(db->Query(sql).c_str()); }
    std::string Counted(const std::string& name, int nCount)
    {
        // The label a counted folder should have: a count of 4 gives "Indexes [4]", a count of 0
        // the bare name without brackets.
        return nCount > 0 ? name + " [" + std::to_string(nCount) + "]" : name;
    }
    std::string OwnerFilter(const std::string& column)
    {
        // Looks the owner up in the catalog again instead of using the root's stored id, so the
        // expected counts do not depend on the value under test.
        return column + " = (SELECT datdba FROM pg_database WHERE datname = current_database())";
    }
};
} // namespace

TEST_F(PostgreSQLTreeTest, TheRootOpensIntoThirteenFoldersCountedAndListedAsTheOwnersObjects)
{
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_EQ(std::string(pRoot->GetOwnerId()),
              db->Query("SELECT datdba::text FROM pg_database WHERE datname = current_database()"));
    // The mark is taken after the login, so only the statements of the expansion are counted. The
    // counts this test asks for itself use count(*), which matches neither of the two spellings
    // searched for below.
    const size_t nBefore = LogSize();
    Expand(pRoot);
    // These two numbers are asked for because they are not fixed by the script alone: PostgreSQL
    // adds a row type and an array type for each new table, and the languages depend on the
    // server's installation.
    const int nTypes = Number("SELECT count(*) FROM pg_type WHERE " + OwnerFilter("typowner"));
    const int nLanguages = Number("SELECT count(*) FROM pg_language");
    // The databases, groups and users of the whole server change while other tests run: their
    // folders are compared without their counts.
    std::vector<std::pair<std::string, int>> folders = Folders(pRoot);
    // The size is asserted first, as the loop below relies on the last three entries starting at
    // index 10.
    ASSERT_EQ(folders.size(), 13u);
    for (size_t i = 10; i < folders.size(); ++i)
        folders[i].first = Bare(folders[i].first);
    // Each pair is a label and an image number. The four indexes are two of t_items, one of
    // t_orders and one of t_truncated, as the list further down shows them.
    EXPECT_EQ(folders, (std::vector<std::pair<std::string, int>>{{"Aggregates [1]", 133},
                                                                 {"Functions [2]", 135},
                                                                 {Counted("Languages", nLanguages), 137},
                                                                 {"Operators [1]", 139},
                                                                 {"Sequences [1]", 140},
                                                                 {"Tables [3]", 141},
                                                                 {"Indexes [4]", 153},
                                                                 {"Triggers [1]", 152},
                                                                 {Counted("Types", nTypes), 142},
                                                                 {"Views [1]", 144},
                                                                 {"Databases", 134},
                                                                 {"Groups", 136},
                                                                 {"Users", 143}}));
    // One count per folder insertion, none of the lists yet.
    EXPECT_EQ(Logged(nBefore, "COUNT(1)") + Logged(nBefore, "count(1)"), 13u);
    // A folder's content is read when the folder opens, so expanding the root must not list any
    // names.
    EXPECT_EQ(Logged(nBefore, "SELECT relname FROM"), 0u);

    EXPECT_EQ(Labels(Open(pRoot, "Aggregates")), (std::vector<std::string>{"a_sum f_add"}));
    EXPECT_EQ(Labels(Open(pRoot, "Functions")), (std::vector<std::string>{"f_add", "f_touch"}));
    EXPECT_EQ(Labels(Open(pRoot, "Operators")), (std::vector<std::string>{"### - f_add"}));
    EXPECT_EQ(Labels(Open(pRoot, "Sequences")), (std::vector<std::string>{"s_numbers"}));
    const size_t nTablesBefore = LogSize();
    ATreeElement* pTables = Open(pRoot, "Tables");
    EXPECT_EQ(Labels(pTables), (std::vector<std::string>{"t_items", "t_orders", "t_truncated"}));
    EXPECT_EQ(Logged(nTablesBefore, "SELECT relname FROM   pg_class WHERE  relkind = 'r'"), 1u);
    EXPECT_EQ(Labels(Open(pRoot, "Indexes")),
              (std::vector<std::string>{"t_items_lower on t_items", "t_items_pkey on t_items (Unique)",
                                        "t_orders_pair on t_orders (Unique)",
                                        "t_truncated_pkey on t_truncated (Unique)"}));
    // The foreign key's internal triggers are left out.
    EXPECT_EQ(Labels(Open(pRoot, "Triggers")),
              (std::vector<std::string>{"tr_items_before (before row - insert or update) on Table t_items"}));
    ATreeElement* pTypes = Open(pRoot, "Types");
    // The types are too many to name here, so their number is compared with the catalog and a
    // single known one is looked up.
    EXPECT_EQ(static_cast<int>(Children(pTypes).size()), nTypes);
    EXPECT_NE(Child(pTypes, "ty_mood"), nullptr);
    EXPECT_EQ(Labels(Open(pRoot, "Views")), (std::vector<std::string>{"v_items"}));
    ATreeElement* pLanguages = Open(pRoot, "Languages");
    EXPECT_EQ(static_cast<int>(Children(pLanguages).size()), nLanguages);
    EXPECT_NE(Child(pLanguages, "plpgsql - plpgsql_call_handler"), nullptr);
    // The label is the language and its call handler. The sql language has no handler, and a dash
    // stands in its place.
    EXPECT_NE(Child(pLanguages, "sql - -"), nullptr);
    // Databases: a database refusing connections shows its own image.
    ATreeElement* pDatabases = Open(pRoot, "Databases");
    ASSERT_NE(Child(pDatabases, "template0"), nullptr);
    EXPECT_EQ(Image(Child(pDatabases, "template0")), 138);
    ASSERT_NE(Child(pDatabases, db->Name()), nullptr);
    EXPECT_EQ(Image(Child(pDatabases, db->Name())), 134);
    // Either state will do: a database node is a leaf, so it is marked as loaded or it has no
    // placeholder to open.
    EXPECT_TRUE(Child(pDatabases, db->Name())->GetChildrenLoaded() ||
                !Child(pDatabases, db->Name())->HasDummyElement());
    EXPECT_NE(Child(Open(pRoot, "Users"), db->Owner()), nullptr);
    EXPECT_NE(Child(Open(pRoot, "Groups"), "pg_monitor"), nullptr); // a role that cannot log in

    // Expanding again asks nothing; Refresh lists once more.
    const size_t nAgain = LogSize();
    Expand(pTables);
    // The whole log is compared and not one text, so a statement of any kind would show.
    EXPECT_EQ(LogSize(), nAgain);
    pTables->RefreshNode();
    // The same three labels and not six: the old children go before the new ones are added.
    EXPECT_EQ(Labels(pTables), (std::vector<std::string>{"t_items", "t_orders", "t_truncated"}));
    EXPECT_EQ(Logged(nAgain, "SELECT relname FROM   pg_class WHERE  relkind = 'r'"), 1u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(PostgreSQLTreeTest, ATableOpensIntoItsFiveFoldersWithColumnsConstraintsTriggersIndexesAndRules)
{
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pTables = Open(pRoot, "Tables");
    ASSERT_NE(pTables, nullptr);
    ATreeElement* pItems = Open(pTables, "t_items");
    ASSERT_NE(pItems, nullptr);
    // A table's folders are counted like the root's, but within the table: one trigger and two
    // indexes here. Rules has a count of 0 and so no brackets.
    EXPECT_EQ(Folders(pItems), (std::vector<std::pair<std::string, int>>{{"Columns [4]", 149},
                                                                         {"Constraints [1]", 150},
                                                                         {"Triggers [1]", 152},
                                                                         {"Indexes [2]", 153},
                                                                         {"Rules", 154}}));
    // User columns only, in column order: the dropped one and the system ones are left out.
    EXPECT_EQ(
        Labels(Open(pItems, "Columns")),
        (std::vector<std::string>{"id int4 not null", "name text not null", "qty int4", "note varchar"}));
    EXPECT_EQ(Labels(Open(pItems, "Constraints")), (std::vector<std::string>{"t_items_qty_check"}));
    EXPECT_EQ(Labels(Open(pItems, "Triggers")),
              (std::vector<std::string>{"tr_items_before (before row - insert or update)"}));
    ATreeElement* pIndexes = Open(pItems, "Indexes");
    // Under a table the label leaves out "on t_items", which the list of the root's Indexes folder
    // shows. The lookups below need the label as shown, with "(Unique)".
    EXPECT_EQ(Labels(pIndexes), (std::vector<std::string>{"t_items_lower", "t_items_pkey (Unique)"}));
    // An index always shows its button; its key's columns come when it opens, an expression none.
    ATreeElement* pKey = Child(pIndexes, "t_items_pkey (Unique)");
    ASSERT_NE(pKey, nullptr);
    EXPECT_TRUE(pKey->HasDummyElement());
    // The object name is the bare index name, without the label's suffix. Statements about the
    // index need this one.
    EXPECT_EQ(pKey->GetObjectName(), "t_items_pkey");
    Expand(pKey);
    EXPECT_EQ(Labels(pKey), (std::vector<std::string>{"id int4 not null"}));
    ATreeElement* pExpression = Child(pIndexes, "t_items_lower");
    ASSERT_NE(pExpression, nullptr);
    Expand(pExpression);
    // PostgreSQL stores 0 as the column number of an expression in an index key. No user column
    // has that number, so the list is empty without being an error.
    EXPECT_TRUE(Children(pExpression).empty());
    // A folder with nothing to list shows no button.
    ATreeElement* pRules = Child(pItems, "Rules");
    ASSERT_NE(pRules, nullptr);
    EXPECT_FALSE(pRules->HasDummyElement());

    ATreeElement* pOrders = Open(pTables, "t_orders");
    ASSERT_NE(pOrders, nullptr);
    EXPECT_EQ(Labels(Open(pOrders, "Rules")), (std::vector<std::string>{"r_orders_keep"}));
    EXPECT_EQ(Labels(Open(pOrders, "Constraints")), (std::vector<std::string>{"amount_positive"}));
    EXPECT_TRUE(Children(Child(pOrders, "Triggers")).empty()); // the foreign key's triggers are internal
    ATreeElement* pPair = Child(Open(pOrders, "Indexes"), "t_orders_pair (Unique)");
    ASSERT_NE(pPair, nullptr);
    Expand(pPair);
    // An index over two columns lists both, each with its type and "not null" where the column has
    // it, in the same form as in the Columns folder.
    EXPECT_EQ(Labels(pPair), (std::vector<std::string>{"order_id int4 not null", "item_id int4"}));

    // A TRUNCATEd table keeps its columns and its index (the joins go by the oid).
    ATreeElement* pTruncated = Open(pTables, "t_truncated");
    // TRUNCATE gives a table and its indexes new file numbers (relfilenode) while their oids stay.
    // A join that took the two as equal would find neither the columns nor the key here.
    ASSERT_NE(pTruncated, nullptr);
    EXPECT_EQ(Labels(Open(pTruncated, "Columns")), (std::vector<std::string>{"k int4 not null", "v text"}));
    ATreeElement* pTruncatedKey = Child(Open(pTruncated, "Indexes"), "t_truncated_pkey (Unique)");
    ASSERT_NE(pTruncatedKey, nullptr);
    Expand(pTruncatedKey);
    EXPECT_EQ(Labels(pTruncatedKey), (std::vector<std::string>{"k int4 not null"}));

    // Refresh of a table makes its five folders anew.
    pItems->RefreshNode();
    // Five and not ten, so the old folders were removed. The pointers taken below t_items before
    // the refresh are not used after it.
    EXPECT_EQ(Children(pItems).size(), 5u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(PostgreSQLTreeTest, MenusAndFocusFlagsOfTheRootATableAndAFolder)
{
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    // Only the last entry is compared, so entries added above it do not disturb the test.
    EXPECT_EQ(MenuHead(RightClickMenu(pRoot)).back(), "32852 &Disconnect database");
    ATreeElement* pTables = Open(pRoot, "Tables");
    ATreeElement* pItems = Child(pTables, "t_items");
    ASSERT_NE(pItems, nullptr);
    const std::vector<std::string> menu = MenuHead(RightClickMenu(pItems));
    // Guards the end() - 3 below, which would reach before the start of a shorter menu.
    ASSERT_GE(menu.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(menu.end() - 3, menu.end()),
              (std::vector<std::string>{"32848 Refresh current node\tF5", "-", "32837 &Browse data\tF3"}));
    Focus(pItems);
    // The command states follow the focused element, so Focus has to come before each call of
    // Flags. Browse data (32837) is on for the table and off for the Tables folder, while Refresh
    // (32848) is on for both.
    EXPECT_EQ(Flags({32848, 32847, 32837}), (std::vector<std::string>{"32848 on", "32847 off", "32837 on"}));
    Focus(pTables);
    EXPECT_EQ(Flags({32848, 32847, 32837}), (std::vector<std::string>{"32848 on", "32847 off", "32837 off"}));
    Focus(pRoot);
    EXPECT_EQ(Flags({32848, 32852}), (std::vector<std::string>{"32848 on", "32852 on"}));
}

TEST_F(PostgreSQLTreeTest, CountingPreferencesAndTheDoubleClick)
{
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // CheckChild "0": no count statement, every folder expandable and without a count.
    Settings().m_sCheckChild = "0";
    const size_t nBefore = LogSize();
    Expand(pRoot);
    EXPECT_EQ(Logged(nBefore, "COUNT(1)") + Logged(nBefore, "count(1)"), 0u);
    for (ATreeElement* pFolder : Children(pRoot))
    {
        // Without a count nobody knows yet whether a folder is empty, so each one gets a button.
        EXPECT_TRUE(pFolder->HasDummyElement()) << Label(pFolder);
        EXPECT_EQ(std::string(Label(pFolder)).find('['), std::string::npos) << Label(pFolder);
    }
    ATreeElement* pItems = Open(Open(pRoot, "Tables"), "t_items");
    ASSERT_NE(pItems, nullptr);
    // An empty folder expanded just loses its button.
    ATreeElement* pRules = Open(pItems, "Rules");
    EXPECT_FALSE(pRules->HasDummyElement());
    EXPECT_TRUE(Children(pRules).empty());

    // ShowCount "0": counted (the button follows the count), but no count in a label.
    Settings().m_sCheckChild = "1";
    Settings().m_sShowCount = "0";
    // The refresh makes the table's folders again under the changed preferences. The folder
    // pointers from above, such as pRules, are looked up anew afterwards.
    pItems->RefreshNode();
    EXPECT_EQ(Labels(pItems),
              (std::vector<std::string>{"Columns", "Constraints", "Triggers", "Indexes", "Rules"}));
    EXPECT_TRUE(Child(pItems, "Columns")->HasDummyElement());
    ATreeElement* pEmpty = Child(pItems, "Rules");
    // The count of 0 was still read and takes the button away, although the label does not show
    // it.
    EXPECT_FALSE(pEmpty->HasDummyElement());
    // ExpandOnDoubleClick "1": a double click still lists the folder without a button.
    const size_t nClick = LogSize();
    // Called directly, since a folder without a button cannot be opened by expanding it.
    pEmpty->OnDblclk();
    EXPECT_EQ(Logged(nClick, "FROM   pg_rules WHERE  tablename = 't_items' ORDER  BY rulename"), 1u);
    // Loaded means that the list ran, not that it found something: this folder has no rules and
    // still counts as loaded.
    EXPECT_TRUE(pEmpty->GetChildrenLoaded());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(PostgreSQLTreeTest, ASavedProjectOpensAgainWithoutAListOrCountAndTheRootReconnects)
{
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pItems = Open(Open(pRoot, "Tables"), "t_items");
    ASSERT_NE(pItems, nullptr);
    Open(pItems, "Columns");
    // Copied before the restart, which ends the program and with it the elements that pRoot and
    // pItems point to.
    const CString label = Label(pRoot);
    // The program ends the orderly way and starts again.
    const std::string project = SaveAndRestart("pg-project");
    ASSERT_FALSE(project.empty());
    const size_t nBefore = LogSize();
    // The labels come back from the project file and not from the server, which is why the log
    // below shows no catalog list and no count.
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();
    // Only the root's owner lookup reached the server.
    EXPECT_EQ(Logged(nBefore, "pg_class"), 0u);
    EXPECT_EQ(Logged(nBefore, "COUNT(1)"), 0u);
    EXPECT_EQ(Logged(nBefore, "current_database()"), 1u);
    AWorkTree* pTree = WorkBar()->GetWorkTree();
    const HTREEITEM hRoot = pTree->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem());
    ASSERT_NE(hRoot, nullptr);
    // The root is reached through its tree item, because the pointers from before the restart are
    // gone.
    auto* pReopened = dynamic_cast<ATreePostgreSQLRoot*>(WorkBar()->GetElement(hRoot));
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(pTree->GetItemText(hRoot), label);
    EXPECT_TRUE(pReopened->OwnsConnection());
    EXPECT_FALSE(pReopened->GetOwnerId().IsEmpty());
    ATreeElement* pTables = Child(pReopened, "Tables"); // restored: counted by nobody
    ASSERT_NE(pTables, nullptr);
    EXPECT_TRUE(pTables->IsRootElement());
    ATreeElement* pTable = Child(pTables, "t_items");
    ASSERT_NE(pTable, nullptr);
    // The restored node has to be of the table's own class, since opening and refreshing it depend
    // on that class.
    EXPECT_NE(dynamic_cast<ATreePostgreSQLTable*>(pTable), nullptr);
    ATreeElement* pColumns = Child(pTable, "Columns");
    ASSERT_NE(pColumns, nullptr);
    EXPECT_EQ(Labels(pColumns), (std::vector<std::string>{"id int4 not null", "name text not null",
                                                          "qty int4", "note varchar"}));
    // The restored folders work on the new connection with the owner id they kept.
    pColumns->RefreshNode();
    EXPECT_EQ(Children(pColumns).size(), 4u);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(PostgreSQLTreeTest, ACloneOfTheRootWorksOnTheSourcesConnectionAndNeverClosesIt)
{
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // Kept for the end of the test, to show that the source still holds the very same connection.
    AConnection* pConnection = pRoot->GetConnection();
    ATreeElement* pClone = pRoot->Clone(WorkBar()->GetProjectElement(), pConnection);
    ASSERT_NE(pClone, nullptr);
    ASSERT_NE(pClone->GetTreeItem(), nullptr);
    // Clone has already given the element its tree item. The work bar is told of the pair here,
    // before the node is opened.
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_FALSE(pClone->OwnsConnection());
    EXPECT_EQ(static_cast<ATreePostgreSQLRoot*>(pClone)->GetOwnerId(), pRoot->GetOwnerId());
    Expand(pClone);
    EXPECT_EQ(Labels(Open(pClone, "Tables")),
              (std::vector<std::string>{"t_items", "t_orders", "t_truncated"}));
    // The clone does not own the connection, so its Disconnect must leave the connection open for
    // the source root.
    pClone->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), pConnection);
    EXPECT_TRUE(static_cast<APostgreSQLConnection*>(pConnection)->isConnected());
}

TEST_F(PostgreSQLTreeTest, TryToReconnectReadsTheOwnerIdAndItsConnectionIsTheRootsOwn)
{
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    const CString owner = pRoot->GetOwnerId();
    pRoot->Disconnect();
    // Connect needs no dialog here: it logs in with the stored parameters and reads the owner id
    // again over the new connection.
    ASSERT_TRUE(pRoot->Connect());
    EXPECT_EQ(pRoot->GetOwnerId(), owner);
    EXPECT_TRUE(pRoot->OwnsConnection());
    EXPECT_EQ(pRoot->GetConnectionInfo1(), db->Owner().c_str());
    // Lists the root anew over the new connection before the Tables folder is opened.
    pRoot->RefreshNode();
    EXPECT_EQ(Labels(Open(pRoot, "Tables")),
              (std::vector<std::string>{"t_items", "t_orders", "t_truncated"}));
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
}

TEST_F(PostgreSQLTreeTest, EndToEndConnectExpandATablesColumnsAndRefreshWithF5)
{
    // Database > Connect > Connect to PostgreSQL, the login filled in and OK pressed.
    ATreeElement* pNode =
        RunConnectCommand(kConnectPostgreSQL,
                          [&](CWnd* pWnd)
                          {
                              auto* pLogin = dynamic_cast<APostgreSQLLoginDlg*>(pWnd);
                              // Windows other than the login are left alone.
                              if (pLogin == nullptr)
                                  return;
                              pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdUser, db->Owner().c_str());
                              pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdPassword, "");
                              pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdHost, Host());
                              pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdPort, Port());
                              pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdDatabase, Database());
                              Click(pLogin, IDOK);
                          });
    auto* pRoot = dynamic_cast<ATreePostgreSQLRoot*>(pNode);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pItems = Open(Open(pRoot, "Tables"), "t_items");
    ASSERT_NE(pItems, nullptr);
    ATreeElement* pColumns = Open(pItems, "Columns");
    ASSERT_NE(pColumns, nullptr);
    const std::vector<std::string> columns = {"id int4 not null", "name text not null", "qty int4",
                                              "note varchar"};
    EXPECT_EQ(Labels(pColumns), columns);
    // F5 on the selected folder lists it again.
    Focus(pColumns);
    // Taken after the first listing, so the single statement found below is the one that F5
    // caused.
    const size_t nBefore = LogSize();
    ASSERT_TRUE(AfxTestKeyPress(Main(), "F5"));
    EXPECT_EQ(
        Logged(nBefore, "SELECT a.attname, a.atttypid, t.typname, a.attlen, a.attnotnull FROM   pg_class c"),
        1u);
    EXPECT_EQ(Labels(pColumns), columns);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

namespace
{
// The server of the blocking listing: its tables listing hands out two rows and then blocks.
AFakeConnection* g_pSilentServer = nullptr;

ACursor* SilentTableListing(AConnection*, CString* pStatement, int bShowErrors)
{
    // Find returns 0 only if the statement begins with the text and -1 if it is absent, so this is
    // a test of the beginning. The counting statement for the tables does not match and gets no
    // fake cursor.
    if (g_pSilentServer && pStatement &&
        pStatement->Find("SELECT relname FROM   pg_class WHERE  relkind = 'r'") == 0)
        return new AFakeCursor(g_pSilentServer, pStatement, bShowErrors);
    return nullptr;
}
} // namespace

// The steps interlock: expanding the tables folder starts the fake listing, whose block calls the
// callback, which paints, opens the views folder and posts Escape. Escape brings up the question,
// the hook answers Yes and releases the server, and only then does Expand return.
TEST_F(PostgreSQLTreeTest, AListingThatBlocksAtTheServerKeepsTheWindowServedAndEndsOnEscape)
{
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pTables = Child(pRoot, "Tables [3]");
    ATreeElement* pViews = Child(pRoot, "Views [1]");
    ASSERT_NE(pTables, nullptr);
    ASSERT_NE(pViews, nullptr);
    AFakeConnection server(DBKIND_POSTGRESQL, "PostgreSQL");
    // Two rows come before the block, so the listing is stopped with rows already read. The error
    // code 57014 is PostgreSQL's own for a cancelled query.
    AFakeResult listing = AFakeResult::Rows({"relname"}, {{"t_first"}, {"t_second"}});
    listing.bBlocks = true;
    listing.errorText = "canceling statement due to user request";
    listing.errorCode = "57014";
    server.AddResult("SELECT relname FROM*", listing);
    g_pSilentServer = &server;
    // Read here on the UI thread. The callback then needs only the handle, which PostMessage
    // accepts from any thread.
    const HWND hMain = Main()->GetSafeHwnd();
    bool bPainted = false;
    // While the listing waits: the main window paints, a second tree statement is refused as
    // the connection is busy, and the user presses Escape.
    server.SetOnBlocked(
        [&]
        {
            // The callback does not run on the UI thread, so painting and opening a tree node are
            // handed over to it. The box that refuses the second statement comes up within this
            // call.
            AfxRunOnUiThread(
                [&]
                {
                    ::RedrawWindow(hMain, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                    bPainted = true;
                    pViews->OnExpanding();
                });
            ::PostMessage(hMain, WM_KEYDOWN, VK_ESCAPE, 0);
        });
    std::vector<std::string> texts;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            texts.emplace_back(lpszText);
            // rfind with position 0 tests how the text begins. The busy message is answered with
            // OK, and only the question whether to interrupt gets Yes.
            if (texts.back().rfind("Are you sure", 0) != 0)
                return IDOK;
            server.CancelBlocked(); // the server gives up once the cancel is sent
            return IDYES;
        });
    const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(SilentTableListing);
    Tree()->SelectItem(pTables->GetTreeItem());
    Expand(pTables);
    // The earlier factory comes back before the refresh at the end, which has to reach the real
    // server again.
    AUtilSetCursorFactoryForTest(previous);
    // The hook holds references to texts and server, which are locals of this test, so it must not
    // outlive them.
    AfxSetMessageBoxHook({});
    g_pSilentServer = nullptr;

    EXPECT_TRUE(bPainted);
    EXPECT_EQ(
        texts,
        (std::vector<std::string>{
            "The PostgreSQL connection is busy. Please stop the running process or open a new connection.",
            "Are you sure, that you want to interrupt the expand request ?"}));
    // The rows not yet handed over go; the cancel's placeholder stays and the folder counts as
    // loaded. The views folder was not touched.
    EXPECT_EQ(
        ChildTexts(pTables),
        (std::vector<std::string>{"Error loading tree element  - Expand has been canceled by user !!!"}));
    EXPECT_TRUE(pTables->GetChildrenLoaded());
    // The refused folder is not marked as loaded, so it can still be opened once the connection is
    // free.
    EXPECT_FALSE(pViews->GetChildrenLoaded());
    // The connection is free again: the next statement of the tree runs.
    auto* pConnection = dynamic_cast<APostgreSQLConnection*>(pRoot->GetConnection());
    // A connection left busy would refuse the refresh below with the same message as above.
    EXPECT_EQ(pConnection->GetBusy(), BUSY_FREE);
    pTables->RefreshNode();
    EXPECT_EQ(Labels(pTables), (std::vector<std::string>{"t_items", "t_orders", "t_truncated"}));
}

TEST_F(PostgreSQLTreeTest, NamesWithAQuoteAndABackslashAreFoundWhateverTheServerReadsAsEscapes)
{
    // The C++ text "it's\\q" is the name it's\q. Within double quotes PostgreSQL keeps both the
    // quote and the backslash as part of the name.
    ASSERT_TRUE(db->ExecAsOwner("CREATE TABLE \"it's\\q\" (c integer PRIMARY KEY);"
                                "CREATE INDEX \"ix'\\q\" ON \"it's\\q\" (c)"))
        << db->Error();
    // A setting of the database applies to sessions that start later, so it has to come before
    // ConnectRoot. With it off, a backslash in a plain literal begins an escape, and a name
    // written unchanged would lose its backslash.
    ASSERT_TRUE(db->Exec("ALTER DATABASE " + db->Name() + " SET standard_conforming_strings = off"))
        << db->Error();
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pTable = Open(Open(pRoot, "Tables"), "it's\\q");
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(Labels(Open(pTable, "Columns")), (std::vector<std::string>{"c int4 not null"}));
    ATreeElement* pIndex = Child(Open(pTable, "Indexes"), "ix'\\q");
    ASSERT_NE(pIndex, nullptr);
    Expand(pIndex);
    EXPECT_EQ(Labels(pIndex), (std::vector<std::string>{"c int4 not null"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(PostgreSQLTreeTest, AnIndexThatIsGoneAndAnOwnerIdThatIsNoNumberListNothing)
{
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pItems = Open(Open(pRoot, "Tables"), "t_items");
    ASSERT_NE(pItems, nullptr);
    ATreeElement* pIndexes = Open(pItems, "Indexes");
    ASSERT_NE(pIndexes, nullptr);
    // An index a project names that no longer exists: no children, and it may be tried again.
    const CString schema = pItems->GetSchema(), owner = pRoot->GetOwnerId(), gone = "t_items_gone";
    // The element is put under the Indexes folder by hand, in the way a project would bring back
    // an index that was dropped since.
    auto* pGone = Insert(new ATreePostgreSQLTableIndex(&schema, &owner, &gone), pIndexes);
    ASSERT_NE(pGone, nullptr);
    pGone->SetName(gone);
    Expand(pGone);
    EXPECT_TRUE(Children(pGone).empty());
    // Left as not loaded, unlike an empty Rules folder: here the index itself was not found, so
    // expanding asks again.
    EXPECT_FALSE(pGone->GetChildrenLoaded());
    // An owner id a project file changed into something else is no number: it is taken as none,
    // and the statement that needs it lists nothing.
    const CString tampered = owner + " OR 1=1";
    auto* pTables = Insert(new ATreePostgreSQLTableRoot(&schema, &tampered), pRoot);
    ASSERT_NE(pTables, nullptr);
    // The check is made when the element is created: a text that is not wholly a number is stored
    // as empty, and its leading digits are not kept.
    EXPECT_EQ(pTables->GetStoredStringParameter(1), "");
    const size_t nBefore = LogSize();
    Expand(pTables);
    EXPECT_TRUE(Children(pTables).empty());
    // A refused list leaves the folder not loaded, so it can be opened again.
    EXPECT_FALSE(pTables->GetChildrenLoaded());
    EXPECT_EQ(Logged(nBefore, "OR 1=1"), 0u);
    // The server's text of the refused list in the error box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("syntax error"), std::string::npos) << boxes[0];
}

TEST_F(PostgreSQLTreeTest, ARootWithoutConnectionOffersTryToReconnectAndAClonesRootReadsItsOwnerOnceConnected)
{
    const CString host = Host(), port = Port(), user = "no_such_role", password, database = Database();
    auto* pUnconnected = new ATreePostgreSQLRoot(&host, &port, &user, &password, &database);
    // While a project loads, a failed login keeps the node in the tree. That gives a root without
    // a connection, whose menu is read next.
    ASSERT_TRUE(InsertFailingRootWhileLoading(pUnconnected));
    const std::vector<std::string> menu = MenuHead(RightClickMenu(pUnconnected));
    ASSERT_GE(menu.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(menu.end() - 3, menu.end()),
              (std::vector<std::string>{"32852 &Disconnect database (grayed)",
                                        "32925 Remove connection from project", "1159 Try to reconnect"}));

    // A clone restored from a project is inserted before it has its connection.
    ATreePostgreSQLRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // Built like a restored element: made empty, filled from its stored parameters by
    // InitializeClass, then marked as a clone and named, all before it is inserted.
    auto* pClone = new ATreePostgreSQLRoot();
    CStringArray parameters;
    // The root's five stored parameters: host, port, user, password and database.
    for (int i = 0; i < 5; ++i)
        parameters.Add(pRoot->GetStoredStringParameter(i));
    pClone->InitializeClass(&parameters);
    pClone->SetClone(TRUE);
    pClone->SetName("clone");
    ASSERT_NE(Insert(pClone, WorkBar()->GetProjectElement()), nullptr);
    // Without a connection there is nobody to ask for the owner id, so inserting the clone must
    // cope with an empty one.
    EXPECT_TRUE(pClone->GetOwnerId().IsEmpty());
    pClone->SetConnection(pRoot->GetConnection());
    // Opening the node reads the missing owner id first, as the folders below it filter by that
    // id.
    Expand(pClone);
    EXPECT_EQ(pClone->GetOwnerId(), pRoot->GetOwnerId());
    EXPECT_EQ(Labels(Open(pClone, "Tables")),
              (std::vector<std::string>{"t_items", "t_orders", "t_truncated"}));
}

TEST_F(PostgreSQLTreeTest, FiringTextsOfTheTriggerTypes)
{
    // The number is a set of bits: 1 row, 2 before, 4 insert, 8 delete, 16 update. So 7 is 1 + 2 +
    // 4, before row on insert, and 28 is 4 + 8 + 16, which has neither 1 nor 2 and reads as after
    // statement. The blank behind "delete" belongs to the text.
    const struct
    {
        int nType;
        const char* pszText;
    } cases[] = {
        {7, "(before row - insert)"},     {17, "(after row - update)"},
        {9, "(after row - delete )"},     {28, "(after statement - insert or update or delete )"},
        {0, "(after statement - )"},      {22, "(before statement - insert or update)"},
        {64 | 5, "(after row - insert)"}, // other bits are left out
    };
    for (const auto& c : cases)
        EXPECT_EQ(ATreePostgreSQLTableTrigger::FiringText(c.nType), c.pszText) << c.nType;
}

TEST(PostgreSQLTreeValueTest, NamesEnterLiteralsAndOwnerIdsAndKeysOnlyAsNumbers)
{
    // No connection is needed to fill a literal: null is accepted, and a quote is doubled.
    EXPECT_EQ(ATreePostgreSQLElement::FillLiteral(nullptr, "o'x"), "o''x");
    // The literal is closed, the backslash joined on as chr(92), and the literal opened again. The
    // result means the same whether or not the server reads backslashes as escapes.
    EXPECT_EQ(ATreePostgreSQLElement::FillLiteral(nullptr, "a\\b"), "a'||chr(92)||'b");
    // Blanks around a number are cut off, but the rest has to be digits as a whole: "10 OR 1=1"
    // gives an empty text and not 10.
    EXPECT_EQ(ATreePostgreSQLElement::Number(" 16384 "), "16384");
    EXPECT_EQ(ATreePostgreSQLElement::Number("10 OR 1=1"), "");
    // PostgreSQL writes an index key's column numbers with blanks between them. The commas make
    // them usable as a list in a statement.
    EXPECT_EQ(ATreePostgreSQLElement::KeyList("1 3"), "1,3");
    EXPECT_EQ(ATreePostgreSQLElement::KeyList("0"), "0");
    // One part that is no number empties the whole list, so no piece of such a text gets into a
    // statement.
    EXPECT_EQ(ATreePostgreSQLElement::KeyList("1) OR (1"), "");
}
