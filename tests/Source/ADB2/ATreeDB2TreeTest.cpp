// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the DB2 tree in the started program, through Db2Gate over the stand-in CLI library
// against the test's PostgreSQL database holding the catalogue of testing/db2cli/db2-catalogue.sql:
// the root's six folders, the listing folders counted and listed as their catalogue rows, the user
// folders without a statement, a schema named with a quote, column labels in colno order, the table
// and schema drops (and a clone's, which sends nothing), each drop committed at once and a refused
// one rolled back, the count rules, a project read without a statement and the statements sent.
#include "ADB2/ADB2LoginDlg.h"
#include "ADB2/ATreeDB2Root.h"
#include "ADB2/Db2NorqTest.h"
#include "Source/WorkTreeReaders.h"

#include "AProgramConnectionServices.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtilTestHooks.h"

#include "support/TestSupport.h"

#include "ui/UiTestHooks.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Labels_t = std::vector<std::string>;

// Records every statement the tree's runner makes a cursor for; the real cursor runs it.
std::mutex g_lock;
// The cursor factories are plain functions without access to a fixture, so what they see is kept
// in globals under g_lock. The statements stand in the order in which their cursors were asked
// for. They outlast a test, so a test that compares the whole list clears it first.
std::vector<std::string> g_statements;
// Counts the cursors asked for since the last reset, which lets a test prove that nothing was sent
// at all.
int g_nCursors = 0;
// Returning null leaves the statement to the real cursor, so recording does not change what the
// server does. A statement is therefore listed even when the server then refuses it, and a null
// statement is listed as an empty text.
ACursor* RecordingFactory(AConnection*, CString* pStatement, int)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_statements.emplace_back(pStatement ? pStatement->GetString() : "");
    ++g_nCursors;
    return nullptr;
}

// Connects through the real login dialog and then walks the tree by label. Open and Find take the
// label without its count, so "Schemas" finds "Schemas [6]", while Labels returns the texts as
// shown, with the count.
class ATreeDB2TreeTest : public WorkTreeReaders<Db2NorqTest>
{
protected:
    // The base prepares the server first, since the catalogue script is then run on it. The tree's
    // SYSCAT statements find their rows in what this script creates.
    void PrepareServer() override
    {
        Db2NorqTest::PrepareServer();
        std::ifstream file(TARVIK_SOURCE_DIR "/testing/db2cli/db2-catalogue.sql");
        std::stringstream script;
        script << file.rdbuf();
        Sql(script.str());
    }
    // Command 33008 with the test's database; the root expanded unless bExpand is false.
    ATreeElement* ConnectRoot(bool bExpand = true)
    {
        // The result is null when the login fails. The root is then not expanded, and the tests
        // print the first message box to tell why.
        ATreeElement* pRoot = RunConnectCommand(33008,
                                                [&](CWnd* pWnd)
                                                {
                                                    // Another window may be passed to the callback; it
                                                    // is left alone.
                                                    auto* pLogin = dynamic_cast<ADB2LoginDlg*>(pWnd);
                                                    if (pLogin == nullptr)
                                                        return;
                                                    SetText(pLogin, ADB2LoginDlg::kIdServer, "localhost");
                                                    SetText(pLogin, ADB2LoginDlg::kIdDatabase, "TARVIKDB2");
                                                    SetText(pLogin, ADB2LoginDlg::kIdUser, db.User());
                                                    SetText(pLogin, ADB2LoginDlg::kIdPassword, "secret");
                                                    Click(pLogin, IDOK);
                                                });
        if (pRoot && bExpand)
            Expand(pRoot);
        return pRoot;
    }
    // The image of the child labelled label, -1 when there is none.
    int ImageOf(ATreeElement* pFolder, const std::string& label)
    {
        ATreeElement* pChild = Child(pFolder, label);
        return pChild ? Image(pChild) : -1;
    }
};
} // namespace

TEST_F(ATreeDB2TreeTest, TheRootsSixFoldersListAndCountTheirCatalogueRows)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // The folders come in a fixed order, so they are compared unsorted. Users and Usergroups have
    // no count because no statement is run for them.
    EXPECT_EQ(Labels(pRoot), (Labels_t{"Bufferpools [1]", "Schemas [6]", "Systemcatalogs [3]",
                                       "Tablespaces [3]", "Usergroups", "Users"}));
    // The images are listed in the order of the labels above, so Schemas has 185 and Tablespaces
    // 190.
    EXPECT_EQ(Images(pRoot), (std::vector<int>{191, 185, 192, 190, 194, 193}));
    // The listing statement has no ORDER BY, so the order of the rows is up to the server and the
    // labels are sorted before the comparison.
    EXPECT_EQ(Sorted(Labels(Open(pRoot, "Schemas"))),
              (Labels_t{"AUDIT", "EMPTY", "O'NEIL", "SHOP", "SYSCAT", "SYSIBM"}));
    // These are the views of the schema SYSCAT, the same rows that the folder's count of 3 covers.
    EXPECT_EQ(Sorted(Labels(Open(pRoot, "Systemcatalogs"))), (Labels_t{"COLUMNS", "SCHEMATA", "TABLES"}));
    EXPECT_EQ(Sorted(Labels(Open(pRoot, "Tablespaces"))),
              (Labels_t{"SYSCATSPACE", "TEMPSPACE1", "USERSPACE1"}));
    EXPECT_EQ(Labels(Open(pRoot, "Bufferpools")), (Labels_t{"IBMDEFAULTBP"}));
    // The user folders run no statement and stay empty.
    for (const char* pszFolder : {"Users", "Usergroups"})
    {
        ATreeElement* pFolder = Find(pRoot, pszFolder);
        ASSERT_NE(pFolder, nullptr);
        // Without a dummy child the folder has no expand button even before it is first opened.
        EXPECT_FALSE(pFolder->HasDummyElement()) << pszFolder;
        Expand(pFolder);
        EXPECT_TRUE(Children(pFolder).empty());
    }
    // Leaves are leaves.
    for (ATreeElement* pLeaf : Children(Find(pRoot, "Tablespaces")))
        EXPECT_FALSE(pLeaf->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeDB2TreeTest, ASchemaOpensTablesAndViewsAndATableItsColumnsInColnoOrder)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pShop = Open(Open(pRoot, "Schemas"), "SHOP");
    ASSERT_NE(pShop, nullptr);
    // The view V_ORDERS counts among the four tables as well as under Views, because the tables
    // statement filters by schema and not by type.
    EXPECT_EQ(Labels(pShop), (Labels_t{"Tables [4]", "Triggers [1]", "Indexes [1]", "Views [1]",
                                       "Sequences [2]", "Procedures [1]", "Functions [2]", "Packages [2]"}));
    ATreeElement* pTables = Open(pShop, "Tables");
    EXPECT_EQ(Sorted(Labels(pTables)), (Labels_t{"A\"B", "CUSTOMER", "ORDERS", "V_ORDERS"}));
    EXPECT_EQ(Labels(Open(pShop, "Views")), (Labels_t{"V_ORDERS"}));
    ATreeElement* pCustomer = Open(pTables, "CUSTOMER");
    EXPECT_EQ(Labels(pCustomer), (Labels_t{"Columns [5]", "Constraints [4]", "Triggers [2]", "Index [2]"}));
    // Compared unsorted, as the statement orders by colno. The label is built from name, type,
    // length, scale and the null flag: length 10 and scale 2 give DECIMAL(10,2), VARCHAR shows its
    // length alone, and INTEGER and FLOAT show neither.
    EXPECT_EQ(Labels(Open(pCustomer, "Columns")),
              (Labels_t{"CUST_NO INTEGER NOT NULL", "CITY VARCHAR(40)", "NAME VARCHAR(60) NOT NULL",
                        "BALANCE DECIMAL(10,2)", "RATING FLOAT"}));
    // One image for each of the five columns, whatever their type.
    EXPECT_EQ(Images(Find(pCustomer, "Columns")), (std::vector<int>(5, 251)));
    // A schema named with a quote reaches the catalogue as a literal.
    ATreeElement* pNote = Open(Open(Open(Find(pRoot, "Schemas"), "O'NEIL"), "Tables"), "NOTE");
    ASSERT_NE(pNote, nullptr);
    EXPECT_EQ(Labels(Open(pNote, "Columns")), (Labels_t{"TEXT VARCHAR(80)"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeDB2TreeTest, DropsSendDelimitedNamesAndAClonesSendsNothing)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    ATreeElement* pShop = Open(pSchemas, "SHOP");
    ATreeElement* pTables = Open(pShop, "Tables");
    ATreeElement* pView = Find(Open(pShop, "Views"), "V_ORDERS");
    ASSERT_NE(pView, nullptr);
    {
        // The braces end the lock before the tree runs again. The recording factory takes the same
        // mutex, which is not recursive, so a lock held across a drop would block the statement.
        std::lock_guard<std::mutex> lock(g_lock);
        g_statements.clear();
    }
    // Installed only after the folders are open, so that the list holds the drops and none of the
    // counting or listing statements.
    const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(RecordingFactory);
    // A table of that name exists: dropped, its line written, the node gone.
    EXPECT_TRUE(Drop(Find(pTables, "A\"B")));
    EXPECT_EQ(Find(pTables, "A\"B"), nullptr);
    EXPECT_NE(Output().find("Table SHOP.A\"B has been dropped"), std::string::npos) << Output();
    // One the server refuses: its error once (the driver's box), in the output bar, the node stays.
    boxes.clear();
    // CUSTOMER has a catalogue row but no table behind it on the server, which is why its drop is
    // refused.
    EXPECT_FALSE(Drop(Find(pTables, "CUSTOMER")));
    EXPECT_NE(Find(pTables, "CUSTOMER"), nullptr);
    EXPECT_EQ(boxes.size(), 1u);
    // A clone removed from the project sends nothing and leaves the table.
    ATreeElement* pOrders = Find(pTables, "ORDERS");
    // The clone hangs under the project element instead of the Tables folder but is given the
    // root's connection, so a missing statement is not due to a missing connection.
    ATreeElement* pClone = pOrders->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_TRUE(Drop(pClone));
    // A view is not dropped from the tree: its line, the node stays.
    EXPECT_FALSE(Drop(pView));
    // The kind is refused by the tree itself, which is why V_ORDERS does not occur among the
    // recorded statements.
    EXPECT_NE(Output().find("V_ORDERS has not been dropped"), std::string::npos) << Output();
    // The schema drop.
    EXPECT_TRUE(Drop(Find(pSchemas, "EMPTY")));
    AUtilSetCursorFactoryForTest(previous);
    std::lock_guard<std::mutex> lock(g_lock);
    // A quote inside a name is doubled within the delimiters, so A"B is sent as "A""B". The
    // refused CUSTOMER is listed because recording comes before execution. The clone of ORDERS is
    // absent, and RESTRICT makes the server refuse a schema that still holds objects.
    EXPECT_EQ(g_statements, (Labels_t{"DROP TABLE \"SHOP\".\"A\"\"B\"", "DROP TABLE \"SHOP\".\"CUSTOMER\"",
                                      "DROP SCHEMA \"EMPTY\" RESTRICT"}));
}

// A confirmed drop was never committed: the session stayed idle in transaction holding the
// dropped table's lock, and the drop was rolled back at disconnect. Another session sees each
// drop at once, and a refused one leaves no transaction open either.
TEST_F(ATreeDB2TreeTest, ADropIsCommittedAtOnceAndARefusedOneRolledBack)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    // The queries go through the test's own session and not the tree's, so they see a drop only
    // once it is committed.
    ATreeElement* pTables = Open(Open(pSchemas, "SHOP"), "Tables");
    // What another session sees, by catalogue rows (which the drop's lock does not block).
    const auto count = [&](const std::string& query) { return db.Query("SELECT count(*) FROM " + query); };
    // Inside a single-quoted literal the double quote is an ordinary character and is not doubled,
    // unlike in the DROP statement.
    const std::string table =
        "pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'SHOP' "
        "AND c.relname = 'A\"B'";
    // The trailing % also matches "idle in transaction (aborted)", the state a refused statement
    // leaves behind when nobody rolls it back.
    const std::string pending = "pg_stat_activity WHERE datname = current_database() AND state LIKE 'idle in "
                                "transaction%'";
    // Makes sure that the table exists beforehand; otherwise the count of 0 after the drop would
    // prove nothing.
    ASSERT_EQ(count(table), "1");
    EXPECT_TRUE(Drop(Find(pTables, "A\"B")));
    EXPECT_EQ(count(table), "0");
    EXPECT_EQ(count(pending), "0");
    boxes.clear();
    EXPECT_FALSE(Drop(Find(pTables, "CUSTOMER"))) << "no such table on the server";
    EXPECT_EQ(boxes.size(), 1u);
    // A refused drop has to be rolled back at once; otherwise the session would show up here as
    // aborted.
    EXPECT_EQ(count(pending), "0");
    EXPECT_TRUE(Drop(Find(pSchemas, "EMPTY")));
    EXPECT_EQ(count("pg_namespace WHERE nspname = 'EMPTY'"), "0");
}

TEST_F(ATreeDB2TreeTest, CountRulesAndTheCatalogueStatements)
{
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_statements.clear();
    }
    // Installed before the connect, because the root sends the counts of its folders as soon as it
    // is expanded.
    AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(RecordingFactory);
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pShop = Open(Open(pRoot, "Schemas"), "SHOP");
    Open(Open(Open(pShop, "Tables"), "CUSTOMER"), "Columns");
    Open(pShop, "Views");
    AUtilSetCursorFactoryForTest(previous);
    {
        std::lock_guard<std::mutex> lock(g_lock);
        // Looks for the whole text, blanks and tabs included, so a change of spacing in a
        // statement fails here. Order and repetition are not checked.
        auto sent = [&](const std::string& statement)
        { return std::find(g_statements.begin(), g_statements.end(), statement) != g_statements.end(); };
        for (const char* pszStatement :
             {"SELECT schemaname FROM   SYSCAT.schemata", "SELECT COUNT(1) FROM   SYSCAT.schemata",
              "SELECT COUNT(1) FROM   syscat.tables WHERE  type = 'V' AND    tabschema = 'SYSCAT'",
              "SELECT COUNT(1) FROM syscat.tablespaces", "SELECT COUNT(1) FROM   syscat.bufferpools",
              "SELECT tabname FROM   syscat.tables WHERE  tabschema = 'SHOP'",
              "SELECT COUNT(1) FROM   syscat.views WHERE  viewschema ='SHOP'",
              "SELECT viewname FROM   syscat.views WHERE  viewschema ='SHOP'",
              "SELECT COUNT(1) FROM   syscat.columns WHERE  tabschema = 'SHOP' AND    tabname = 'CUSTOMER'",
              "SELECT colname, \t    typename, \t    length, \t    scale, \t    nulls FROM   syscat.columns "
              "WHERE  "
              "tabschema = 'SHOP' AND    tabname = 'CUSTOMER' ORDER BY colno"})
            EXPECT_TRUE(sent(pszStatement)) << pszStatement;
    }

    // A count of 0: no button, no suffix. CheckChild "0": buttons and no counts; ShowCount "0":
    // counted but not shown.
    ATreeElement* pEmpty = Open(Find(pRoot, "Schemas"), "EMPTY");
    // The count statement has returned 0, and the folder then looks like one that cannot be
    // opened.
    ATreeElement* pEmptyTables = Find(pEmpty, "Tables");
    EXPECT_EQ(Label(pEmptyTables), "Tables");
    EXPECT_FALSE(pEmptyTables->HasDummyElement());
    // The setting takes effect when the node is refreshed. Without counting, a folder cannot know
    // that it is empty, so all eight offer a button.
    Settings().m_sCheckChild = "0";
    pEmpty->RefreshNode();
    EXPECT_EQ(Labels(pEmpty), (Labels_t{"Tables", "Triggers", "Indexes", "Views", "Sequences", "Procedures",
                                        "Functions", "Packages"}));
    for (ATreeElement* pFolder : Children(pEmpty))
        EXPECT_TRUE(pFolder->HasDummyElement());
    ATreeElement* pUsers = Find(pRoot, "Users");
    // The refresh lists the root's folders anew, so Users is looked up again afterwards and the
    // earlier pointer is not used.
    pRoot->RefreshNode();
    pUsers = Find(pRoot, "Users");
    ASSERT_NE(pUsers, nullptr);
    // With the check off even Users shows a button. It goes when the folder is expanded and turns
    // out to have no children.
    EXPECT_TRUE(pUsers->HasDummyElement());
    Expand(pUsers);
    EXPECT_FALSE(pUsers->HasDummyElement());
    Settings().m_sCheckChild = "1";
    // The count is still taken, as the button shows, but "Schemas [6]" is reduced to "Schemas".
    Settings().m_sShowCount = "0";
    pRoot->RefreshNode();
    EXPECT_EQ(Label(Find(pRoot, "Schemas")), "Schemas");
    EXPECT_TRUE(Find(pRoot, "Schemas")->HasDummyElement());
}

TEST_F(ATreeDB2TreeTest, MenusAndFocus)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    const Labels_t rootMenu = RightClickMenu(pRoot);
    // Entry gives the command number and its text, or an empty text when the menu lacks the
    // command, as with 1159 here.
    EXPECT_EQ(Entry(rootMenu, 32852), "32852 &Disconnect database");
    EXPECT_EQ(Entry(rootMenu, 1159), "");
    EXPECT_NE(Entry(rootMenu, 32848), "");
    ATreeElement* pTables = Open(Open(Open(pRoot, "Schemas"), "SHOP"), "Tables");
    const Labels_t tablesMenu = RightClickMenu(pTables);
    EXPECT_EQ(Entry(tablesMenu, 32843), "32843 &Insert a new table\tAlt+i");
    EXPECT_NE(Entry(tablesMenu, 32846), "");
    Focus(pTables);
    EXPECT_EQ(Flags({32843, 32846, 32848}), (Labels_t{"32843 on", "32846 on", "32848 on"}));
    ATreeElement* pCustomer = Find(pTables, "CUSTOMER");
    EXPECT_NE(Entry(RightClickMenu(pCustomer), 32837), "");
    Focus(pCustomer);
    // Inserting a table belongs to the folder: 32843 is on while Tables has the focus and off on
    // one of its tables.
    EXPECT_EQ(Flags({32837, 32843}), (Labels_t{"32837 on", "32843 off"}));
    // Add object records the folder in create mode; no form opens.
    m_pApp->SetAlterMode(TRUE);
    pTables->OnNewObject();
    // Alter mode was switched on beforehand, so finding it off shows that OnNewObject has reset
    // it.
    EXPECT_EQ(m_pApp->GetFormElement(), pTables);
    EXPECT_FALSE(m_pApp->GetAlterMode());
}

TEST_F(ATreeDB2TreeTest, AProjectReopensWithoutAStatement)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // Opened down to the columns before saving, so that the nodes are loaded and can go into the
    // project.
    ATreeElement* pColumns =
        Open(Open(Open(Open(Open(pRoot, "Schemas"), "SHOP"), "Tables"), "CUSTOMER"), "Columns");
    // Kept as plain texts, because the tree nodes do not outlive the restart below.
    const Labels_t columns = Labels(pColumns);
    ASSERT_EQ(columns.size(), 5u);
    // The root reconnects with the user in upper case: a role of that name stands for the login.
    std::string user = db.User();
    // Upper-cased as the root does it when it stores the user; the role has to exist under exactly
    // that spelling before the project is opened.
    for (char& ch : user)
        ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    Sql("DO $$BEGIN CREATE ROLE \"" + user + "\" LOGIN SUPERUSER; EXCEPTION WHEN OTHERS THEN NULL; END$$");
    // The program ends the orderly way and starts again.
    const std::string project = SaveAndRestart("db2-tree-project");
    ASSERT_FALSE(project.empty());
    // Reset after the restart, so that only the cursors asked for while the project opens are
    // counted.
    g_nCursors = 0;
    const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(RecordingFactory);
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();
    AUtilSetCursorFactoryForTest(previous);
    // The reconnect and the rebuilding of the tree both have to manage without a cursor: the
    // labels and counts come from the project.
    EXPECT_EQ(g_nCursors, 0);
    ATreeElement* pReopened =
        WorkBar()->GetElement(Tree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem()));
    ASSERT_NE(pReopened, nullptr);
    ATreeElement* pSchemas = nullptr;
    // The saved label may carry its count, so it is compared without it.
    for (ATreeElement* pFolder : Children(pReopened))
        if (Bare(Label(pFolder).GetString()) == "Schemas")
            pSchemas = pFolder;
    ASSERT_NE(pSchemas, nullptr);
    ATreeElement* pShop = Child(pSchemas, "SHOP");
    ASSERT_NE(pShop, nullptr);
    // Taken by position: Tables is the first of a schema's folders, just as Columns is the first
    // of a table's further down. A new folder placed before either one breaks this test.
    ATreeElement* pTables = Children(pShop).empty() ? nullptr : Children(pShop)[0];
    ASSERT_NE(pTables, nullptr);
    ATreeElement* pCustomer = Child(pTables, "CUSTOMER");
    ASSERT_NE(pCustomer, nullptr);
    ASSERT_FALSE(Children(pCustomer).empty());
    EXPECT_EQ(Labels(Children(pCustomer)[0]), columns);
}

TEST_F(ATreeDB2TreeTest, TheTreeOpensWithTheKeyboard)
{
    // The root is left closed, so that the keyboard has to open it as well.
    ATreeElement* pRoot = ConnectRoot(false);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    AWorkTree* pTree = Tree();
    pTree->SetFocus();
    pTree->SelectItem(pRoot->GetTreeItem());
    // A fatal assertion in a helper ends only the helper. The macro stops the test here if a step
    // of the path fails.
    ASSERT_NO_FATAL_FAILURE(OpenWithKeyboard({"Schemas", "SHOP", "Tables", "CUSTOMER", "Columns"}));
    // The path ends on the Columns folder, and this key opens it. The selection has to stay there,
    // because the labels are read from the children of the selected element.
    ASSERT_TRUE(AfxTestKeyPress(pTree, "Right"));
    EXPECT_EQ(Labels(WorkBar()->GetElement(pTree->GetSelectedItem())),
              (Labels_t{"CUST_NO INTEGER NOT NULL", "CITY VARCHAR(40)", "NAME VARCHAR(60) NOT NULL",
                        "BALANCE DECIMAL(10,2)", "RATING FLOAT"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

namespace
{
// A statement the server accepts: what a DB2 server answers to a DROP TRIGGER (the test's
// PostgreSQL has another syntax for it).
class AcceptingCursor : public ACursor
{
public:
    // Returns 0 for success, so the tree treats the drop as carried out although nothing reaches
    // the server.
    int execute(int) override { return 0; }
    int fetch() override { return 1; }
};
// Records the statement first and then answers a drop of a trigger itself. Any other statement
// gets null and thus the real cursor. Comparing with 0 asks for the text at the very start, so a
// statement that merely contains it is passed on.
ACursor* AcceptingDrops(AConnection*, CString* pStatement, int)
{
    RecordingFactory(nullptr, pStatement, 0);
    if (pStatement && pStatement->Find("DROP TRIGGER") == 0)
        return new AcceptingCursor();
    return nullptr;
}
} // namespace

TEST_F(ATreeDB2TreeTest, RoutinesPackagesTriggersSequencesAndIndexesOfSchemasAndTables)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    ATreeElement* pShop = Open(pSchemas, "SHOP");
    EXPECT_EQ(Sorted(Labels(Open(pShop, "Functions"))), (Labels_t{"F_TAX", "F_TOTAL"}));
    EXPECT_EQ(Labels(Open(pShop, "Procedures")), (Labels_t{"P_SHIP"}));
    EXPECT_EQ(Sorted(Labels(Open(pShop, "Packages"))), (Labels_t{"PKG1", "PKG2"}));
    ATreeElement* pSequences = Open(pShop, "Sequences");
    EXPECT_EQ(Label(pSequences), "Sequences [2]");
    EXPECT_EQ(Children(pSequences).size(), 2u);
    EXPECT_EQ(Labels(Open(pShop, "Triggers")), (Labels_t{"T_CUST"}));
    // Index labels carry the schema, while the triggers, sequences and routines of a schema show
    // their bare names.
    EXPECT_EQ(Labels(Open(pShop, "Indexes")), (Labels_t{"SHOP.IX_CUST_NAME"}));
    // In the order of the folders: Tables, Triggers, Indexes, Views, Sequences, Procedures,
    // Functions, Packages.
    EXPECT_EQ(Images(pShop), (std::vector<int>{186, 188, 189, 187, 198, 195, 196, 197}));
    // Leaves without children of their own show no button while nodes report their children.
    for (const char* pszFolder : {"Procedures", "Packages", "Sequences"})
        for (ATreeElement* pLeaf : Children(Find(pShop, pszFolder)))
            EXPECT_FALSE(pLeaf->HasDummyElement()) << pszFolder;

    // A table's triggers and indexes keep their own schemas.
    ATreeElement* pCustomer = Open(Open(pShop, "Tables"), "CUSTOMER");
    ATreeElement* pTriggers = Open(pCustomer, "Triggers");
    // The schema's folder lists the triggers that belong to SHOP, which is T_CUST alone. The
    // table's folder lists those defined on the table, so the one from AUDIT appears as well.
    EXPECT_EQ(Sorted(Labels(pTriggers)), (Labels_t{"T_AUDIT_CUST", "T_CUST"}));
    EXPECT_EQ(Find(pTriggers, "T_AUDIT_CUST")->GetSchema(), "AUDIT");
    EXPECT_EQ(Sorted(Labels(Open(pCustomer, "Index"))),
              (Labels_t{"AUDIT.IX_AUDIT_CUST", "SHOP.IX_CUST_NAME"}));
    // A schema and a table named with a quote.
    ATreeElement* pOneil = Open(pSchemas, "O'NEIL");
    // The schema name goes into one statement per folder, and the quote has to be escaped in each
    // of them; a missed one would show an error box or an empty list.
    EXPECT_EQ(Labels(Open(pOneil, "Triggers")), (Labels_t{"T_NOTE"}));
    EXPECT_EQ(Labels(Open(pOneil, "Indexes")), (Labels_t{"O'NEIL.IX_NOTE"}));
    EXPECT_EQ(Labels(Open(pOneil, "Sequences")), (Labels_t{"S_NOTE"}));
    ATreeElement* pNote = Open(Open(pOneil, "Tables"), "NOTE");
    EXPECT_EQ(Labels(Open(pNote, "Triggers")), (Labels_t{"T_NOTE"}));
    EXPECT_EQ(Labels(Open(pNote, "Index")), (Labels_t{"O'NEIL.IX_NOTE"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeDB2TreeTest, ATriggerDropsByItsOwnSchemaAndTheOtherKindsStay)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pShop = Open(Open(pRoot, "Schemas"), "SHOP");
    ATreeElement* pTriggers = Open(Open(Open(pShop, "Tables"), "CUSTOMER"), "Triggers");
    std::vector<ATreeElement*> others;
    // The first node of each folder is enough, as the kind decides. The folders are opened before
    // the list is cleared, so their listing statements do not count.
    for (const char* pszFolder : {"Functions", "Procedures", "Packages", "Sequences", "Indexes"})
        others.push_back(Children(Open(pShop, pszFolder)).front());
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_statements.clear();
    }
    AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(AcceptingDrops);
    // The trigger stands under a table of SHOP but belongs to AUDIT, so taking the schema from the
    // folder above would name the wrong trigger.
    EXPECT_TRUE(Drop(Find(pTriggers, "T_AUDIT_CUST")));
    AUtilSetCursorFactoryForTest(previous);
    EXPECT_EQ(Find(pTriggers, "T_AUDIT_CUST"), nullptr);
    EXPECT_NE(Output().find("Trigger AUDIT.T_AUDIT_CUST has been dropped"), std::string::npos) << Output();
    // The server refuses: its text once and in the output bar; the node stays.
    boxes.clear();
    // The plain recorder passes the statement to the server, and PostgreSQL rejects a DROP TRIGGER
    // that names no table.
    previous = AUtilSetCursorFactoryForTest(RecordingFactory);
    EXPECT_FALSE(Drop(Find(pTriggers, "T_CUST")));
    AUtilSetCursorFactoryForTest(previous);
    EXPECT_NE(Find(pTriggers, "T_CUST"), nullptr);
    EXPECT_EQ(boxes.size(), 1u);
    // Kinds without a drop write their line and stay.
    for (ATreeElement* pNode : others)
    {
        // Read before the drop, as a node that did drop would be gone from the tree.
        const std::string label = Label(pNode).GetString();
        EXPECT_FALSE(Drop(pNode)) << label;
        EXPECT_NE(Output().find(label + " has not been dropped"), std::string::npos) << label;
    }
    EXPECT_EQ(Children(Find(pShop, "Sequences")).size(), 2u);
    // The sequences' selection offers Extract objects but not Drop object.
    EXPECT_EQ(Children(Find(pShop, "Sequences")).front()->GetMultiSelectCommands(), 1024);
    std::lock_guard<std::mutex> lock(g_lock);
    // Two statements in all: the five nodes of the other kinds were refused before anything was
    // sent.
    EXPECT_EQ(g_statements,
              (Labels_t{"DROP TRIGGER \"AUDIT\".\"T_AUDIT_CUST\"", "DROP TRIGGER \"SHOP\".\"T_CUST\""}));
}

TEST_F(ATreeDB2TreeTest, TheTablesStatementsKeepTheirSpacingAndRefreshListsOnce)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pShop = Open(Open(pRoot, "Schemas"), "SHOP");
    // Only found and not opened, because the statements of its first expansion are part of the
    // expected list.
    ATreeElement* pCustomer = Find(Open(pShop, "Tables"), "CUSTOMER");
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_statements.clear();
    }
    AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(RecordingFactory);
    // Expanding the table sends one count for each of its four folders.
    Expand(pCustomer);
    Open(pCustomer, "Triggers");
    ATreeElement* pIndex = Open(pCustomer, "Index");
    const Labels_t indexes = Labels(pIndex);
    // The refresh reloads the children of this folder and sends its listing once more, without a
    // new count.
    pIndex->RefreshNode();
    AUtilSetCursorFactoryForTest(previous);
    EXPECT_EQ(Labels(pIndex), indexes);
    std::lock_guard<std::mutex> lock(g_lock);
    // Seven statements: four counts, the triggers' listing, and the indexes' listing twice, once
    // for opening and once for the refresh. The blank missing before AND and the one at the end
    // are part of the texts, because the comparison is exact and in order.
    const Labels_t expected = {
        "SELECT COUNT(1) FROM   syscat.columns WHERE  tabschema = 'SHOP' AND    tabname = 'CUSTOMER'",
        "SELECT COUNT(1) FROM   syscat.tabconst WHERE  tabschema = 'SHOP' AND    tabname = 'CUSTOMER' AND    "
        "type IN "
        "('P', 'U', 'F')",
        "SELECT COUNT(1) FROM SYSCAT.triggers WHERE tabschema = 'SHOP'AND   tabname = 'CUSTOMER' ",
        "SELECT COUNT(1) FROM SYSCAT.indexes WHERE tabschema = 'SHOP'AND   tabname = 'CUSTOMER' ",
        "SELECT trigschema, trigname FROM SYSCAT.triggers WHERE tabschema = 'SHOP'AND   tabname = "
        "'CUSTOMER' ",
        "SELECT DISTINCT indschema, indname FROM SYSCAT.indexes WHERE tabschema = 'SHOP'AND   tabname = "
        "'CUSTOMER' ",
        "SELECT DISTINCT indschema, indname FROM SYSCAT.indexes WHERE tabschema = 'SHOP'AND   tabname = "
        "'CUSTOMER' "};
    EXPECT_EQ(g_statements, expected);
}

namespace
{
// The unique keys' statement of a constraint folder fails at the server.
ACursor* FailingUniqueKeys(AConnection*, CString* pStatement, int)
{
    // The count asks for "type IN ('P', 'U', 'F')" and does not match, so the folder is still
    // counted. Only the later listing of the unique keys fails.
    if (pStatement && pStatement->Find("type = 'U'") >= 0)
    {
        class Failing : public ACursor
        {
        public:
            // Describing succeeds, so the failure comes from execute, whose 1 stands for an error
            // where 0 is success.
            int describeSelect(AConnection*, CString*) override { return 0; }
            int execute(int) override { return 1; }
            CString* GetErrorText() override { return &m_text; }

        private:
            // A member, because GetErrorText returns a pointer that has to stay valid after the
            // call.
            CString m_text = "scripted failure of the unique keys";
        };
        return new Failing();
    }
    // The recorder does not use the connection, so null will do.
    return RecordingFactory(nullptr, pStatement, 0);
}
} // namespace

TEST_F(ATreeDB2TreeTest, ConstraintsListKeysWithTheirColumnsAndReferences)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    ATreeElement* pTables = Open(Open(pSchemas, "SHOP"), "Tables");
    ATreeElement* pConstraints = Open(Open(pTables, "CUSTOMER"), "Constraints");
    ASSERT_NE(pConstraints, nullptr);
    EXPECT_EQ(Label(pConstraints), "Constraints [4]");
    // Primary, unique and foreign keys come from separate statements run in that order, which is
    // why the kinds are not sorted here. One primary, two unique and one foreign key make the
    // count of 4.
    EXPECT_EQ(Labels(pConstraints), (Labels_t{"PK_CUST", "UQ_CUST_NAME", "UQ_CUST_CITY", "FK_CUST_AGENT"}));
    EXPECT_EQ(Images(pConstraints), (std::vector<int>{253, 254, 254, 255}));
    // The primary key: its column, then one node per referring key, each listing its own list.
    ATreeElement* pPrimary = Open(pConstraints, "PK_CUST");
    // One column and two references. The column comes first, while the references are sorted for
    // the comparison because their statement has no ORDER BY.
    const Labels_t primary = Labels(pPrimary);
    ASSERT_EQ(primary.size(), 3u);
    EXPECT_EQ(primary[0], "CUST_NO");
    EXPECT_EQ(Sorted(Labels_t(primary.begin() + 1, primary.end())),
              (Labels_t{"Ref by: O'NEIL.NOTE (FK_NOTE_CUST)", "Ref by: SHOP.ORDERS (FK_ORD_CUST)"}));
    ATreeElement* pByNote = Find(pPrimary, "Ref by: O'NEIL.NOTE (FK_NOTE_CUST)");
    EXPECT_EQ(pByNote->GetSchema(), "O'NEIL");
    // The blank in front of the name is part of the label, so the column looked up here is "
    // CUST_NO" and not the "CUST_NO" of the key itself.
    EXPECT_EQ(Labels(Open(pPrimary, "Ref by: O'NEIL.NOTE (FK_NOTE_CUST)")), (Labels_t{" CUST_NO"}));
    // The key's column has the same image as a column in the Columns folder, and the references
    // have one of their own.
    EXPECT_EQ(Images(pPrimary), (std::vector<int>{251, 262, 262}));
    // A unique key's columns in key order.
    EXPECT_EQ(Labels(Open(pConstraints, "UQ_CUST_CITY")), (Labels_t{"CITY", "NAME"}));
    // Each foreign key of a table shows its own reference only.
    ATreeElement* pOrderKeys = Open(Open(pTables, "ORDERS"), "Constraints");
    EXPECT_EQ(Sorted(Labels(pOrderKeys)), (Labels_t{"FK_ORD_AGENT", "FK_ORD_CUST"}));
    ATreeElement* pToCustomer = Open(pOrderKeys, "FK_ORD_CUST");
    EXPECT_EQ(Labels(pToCustomer), (Labels_t{"CUST_NO", "Ref: SHOP.CUSTOMER (PK_CUST)"}));
    // This differs from the key's own column CUST_NO one level up, so a reference node that merely
    // repeated that list would fail.
    EXPECT_EQ(Labels(Open(pToCustomer, "Ref: SHOP.CUSTOMER (PK_CUST)")), (Labels_t{" ORD_CUST_NO"}));
    EXPECT_EQ(Labels(Open(pOrderKeys, "FK_ORD_AGENT")), (Labels_t{"AGENT_NO", "Ref: SHOP.AGENT (PK_AGENT)"}));
    // A table whose only constraint is a check counts none.
    ATreeElement* pSysTables = Open(Open(Open(pSchemas, "SYSIBM"), "Tables"), "SYSTABLES");
    ATreeElement* pChecksOnly = Find(pSysTables, "Constraints");
    ASSERT_NE(pChecksOnly, nullptr);
    // The count covers primary, unique and foreign keys only. It is 0 here, so the label has no
    // number and the folder no button.
    EXPECT_EQ(Label(pChecksOnly), "Constraints");
    EXPECT_FALSE(pChecksOnly->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeDB2TreeTest, DependentOnListsTheBaseObjectsAsNodesThatOpenAgain)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pShop = Open(Open(pRoot, "Schemas"), "SHOP");
    ATreeElement* pView = Open(Open(pShop, "Views"), "V_ORDERS");
    EXPECT_EQ(Labels(pView), (Labels_t{"Dependent On"}));
    ATreeElement* pOn = Open(pView, "Dependent On");
    // Two tables and a view; the alias makes none.
    EXPECT_EQ(Sorted(Labels(pOn)), (Labels_t{"SHOP.CUSTOMER", "SHOP.ORDERS", "SHOP.V_BASE"}));
    // A base object has the image of its kind's folder in the schema: 186 as Tables, 187 as Views.
    EXPECT_EQ(ImageOf(pOn, "SHOP.ORDERS"), 186);
    EXPECT_EQ(ImageOf(pOn, "SHOP.V_BASE"), 187);
    // The node is a full table node with its four folders. Triggers and Index have a count of 0
    // and therefore show no number.
    EXPECT_EQ(Labels(Open(pOn, "SHOP.ORDERS")),
              (Labels_t{"Columns [1]", "Constraints [2]", "Triggers", "Index"}));
    EXPECT_EQ(Labels(Open(Open(Open(pShop, "Functions"), "F_TOTAL"), "Dependent On")),
              (Labels_t{"SHOP.F_TAX"}));
    EXPECT_EQ(Labels(Open(Open(Open(pShop, "Indexes"), "SHOP.IX_CUST_NAME"), "Dependent On")),
              (Labels_t{"SHOP.CUSTOMER"}));
    ATreeElement* pTriggerOn = Open(Open(Open(pShop, "Triggers"), "T_CUST"), "Dependent On");
    // A trigger can rest on objects of different kinds, here a table and an index, and both are
    // listed together.
    EXPECT_EQ(Sorted(Labels(pTriggerOn)), (Labels_t{"SHOP.CUSTOMER", "SHOP.IX_CUST_NAME"}));
    EXPECT_EQ(ImageOf(pTriggerOn, "SHOP.IX_CUST_NAME"), 189);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeDB2TreeTest, AFailingLaterStatementLeavesNoHalfListAndTheKeysStatementsAreTheCatalogues)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pTables = Open(Open(Open(pRoot, "Schemas"), "SHOP"), "Tables");
    ATreeElement* pCustomer = Open(pTables, "CUSTOMER");
    // Found but not opened: the folder has to be unloaded, so that its first listing runs into the
    // failing cursor.
    ATreeElement* pConstraints = Find(pCustomer, "Constraints");
    ASSERT_NE(pConstraints, nullptr);
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_statements.clear();
    }
    AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(FailingUniqueKeys);
    Tree()->SelectItem(pConstraints->GetTreeItem());
    Expand(pConstraints);
    AUtilSetCursorFactoryForTest(previous);
    // The primary key the first statement gave went with the failure.
    EXPECT_EQ(ChildTexts(pConstraints),
              (Labels_t{"Error loading tree element scripted failure of the unique keys"}));
    // The folder still counts as not loaded, so opening it again starts a new listing and does not
    // keep the error line for good.
    EXPECT_FALSE(pConstraints->GetChildrenLoaded());
    previous = AUtilSetCursorFactoryForTest(RecordingFactory);
    // Collapsed first, so that the next Expand is a real opening and loads the folder again.
    Tree()->Expand(pConstraints->GetTreeItem(), TVE_COLLAPSE);
    Expand(pConstraints);
    // Opening the two keys sends the statements for their columns and references that are looked
    // for below.
    Open(pConstraints, "PK_CUST");
    Open(Open(Open(pTables, "ORDERS"), "Constraints"), "FK_ORD_CUST");
    AUtilSetCursorFactoryForTest(previous);
    // The second attempt gives the full list in its usual order, and the error line is gone.
    EXPECT_EQ(Labels(pConstraints), (Labels_t{"PK_CUST", "UQ_CUST_NAME", "UQ_CUST_CITY", "FK_CUST_AGENT"}));
    std::lock_guard<std::mutex> lock(g_lock);
    // Membership is enough here, because the list also holds what was sent during the failed
    // attempt.
    auto sent = [&](const std::string& statement)
    { return std::find(g_statements.begin(), g_statements.end(), statement) != g_statements.end(); };
    for (const char* pszStatement :
         {"SELECT constname FROM   syscat.tabconst WHERE  tabschema = 'SHOP' AND    tabname = 'CUSTOMER' AND "
          "   type = 'P'",
          "SELECT constname FROM   syscat.tabconst WHERE  tabschema = 'SHOP' AND    tabname = 'CUSTOMER' AND "
          "   type = 'F'",
          "SELECT COUNT(1) FROM   syscat.keycoluse WHERE  tabschema = 'SHOP' AND    tabname = 'CUSTOMER' AND "
          "   "
          "constname = 'PK_CUST' ",
          "SELECT colname FROM   syscat.keycoluse WHERE  tabschema = 'SHOP' AND    tabname = 'CUSTOMER' AND  "
          "  "
          "constname = 'PK_CUST' ORDER BY colseq",
          "SELECT  DISTINCT tabschema,   \t     tabname, \t     constname FROM   syscat.references WHERE  "
          "reftabschema = 'SHOP' AND    reftabname = 'CUSTOMER' AND    refkeyname = 'PK_CUST'",
          "SELECT  DISTINCT reftabschema,   \t     reftabname, \t     refkeyname FROM   syscat.references "
          "WHERE  "
          "tabschema = 'SHOP' AND    tabname = 'ORDERS' AND    constname = 'FK_ORD_CUST'"})
        EXPECT_TRUE(sent(pszStatement)) << pszStatement;
}
