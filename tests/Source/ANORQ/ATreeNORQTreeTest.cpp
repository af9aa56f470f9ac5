// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the NORQ tree in the started program, through NorqGate over unixODBC against the
// test's PostgreSQL database holding the schema datadictionary (norq_foundation_object,
// norq_view, norq_synonym): the root's three folders, their counts and lists, the count rules,
// menus and focus, the leaves, the forms opened by Add object, the statements sent, a project
// whose login fails and its reconnect; and one run through the MariaDB driver.
#include "ADB2/Db2NorqTest.h"
#include "ANORQ/ANORQLoginDlg.h"
#include "ANORQ/ATreeNORQRoot.h"
#include "Source/WorkTreeReaders.h"

#include "ANORQCursor.h"
#include "TestServerEnv.h"

#include "Forms/AFormView.h"
#include "Forms/ATabChildFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtilTestHooks.h"
#include "Dialogs/NORQDialogs/ANORQSynonymDlg.h"
#include "Dialogs/NORQDialogs/ANORQViewDlg.h"

#include "Source/CStateCmdUI.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Labels_t = std::vector<std::string>;

// Guards g_statements, which the factory fills and the fixture's StartRecording and Recorded clear
// and copy. Both are global because the factory is a plain function without access to the fixture.
std::mutex g_lock;
std::vector<std::string> g_statements;
// Notes the statement text and supplies no cursor of its own. A null statement is noted as an
// empty string, so it still counts as an entry.
ACursor* RecordingFactory(AConnection*, CString* pStatement, int)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_statements.emplace_back(pStatement ? pStatement->GetString() : "");
    return nullptr;
}

// Fixture of the tree tests. PrepareServer fills the catalogue tables, ConnectRoot logs in through
// the dialog, and the inherited readers then give labels, menus and command states of the nodes.
// Tests that check the SQL call StartRecording, put RecordingFactory in place, act on the tree,
// put the previous factory back and compare what Recorded returns. The recorded list outlives a
// test, so it has to be cleared before each use.
class ATreeNORQTreeTest : public WorkTreeReaders<Db2NorqTest>
{
protected:
    // The base class comes first, because Sql needs the database it prepares. Rows go in against
    // their sort order, V_B before V_A and SYN12 down to SYN01, so a sorted list in the tree shows
    // that the query orders them. norq_foundation_object stays empty for the case of a folder
    // without children.
    void PrepareServer() override
    {
        Db2NorqTest::PrepareServer();
        std::string sql = "CREATE SCHEMA datadictionary;"
                          "CREATE TABLE datadictionary.norq_foundation_object (object_name varchar(64));"
                          "CREATE TABLE datadictionary.norq_view (view_name varchar(64));"
                          "CREATE TABLE datadictionary.norq_synonym (synonymname varchar(64));"
                          "INSERT INTO datadictionary.norq_view VALUES ('V_B'), ('V_A');";
        // Numbers below 10 get a leading zero, 5 giving SYN05 and 12 giving SYN12, so that text
        // order equals number order and SYN01 comes first.
        for (int i = 12; i >= 1; --i)
            sql += "INSERT INTO datadictionary.norq_synonym VALUES ('SYN" + std::string(i < 10 ? "0" : "") +
                   std::to_string(i) + "');";
        Sql(sql);
    }
    // Returns null when no root was added, so callers assert on it first. With bExpand false the
    // root is connected but has no folders yet, which the tests of cloning, loading and saving
    // start from.
    ATreeElement* ConnectRoot(bool bExpand = true)
    {
        ATreeElement* pRoot = RunConnectCommand(33018,
                                                [&](CWnd* pWnd)
                                                {
                                                    auto* pLogin = dynamic_cast<ANORQLoginDlg*>(pWnd);
                                                    if (pLogin == nullptr)
                                                        return;
                                                    SetText(pLogin, ANORQLoginDlg::kIdUser, db.User());
                                                    SetText(pLogin, ANORQLoginDlg::kIdPassword, "secret");
                                                    SetText(pLogin, ANORQLoginDlg::kIdServer, db.Host());
                                                    SetText(pLogin, ANORQLoginDlg::kIdPort, db.Port());
                                                    Click(pLogin, IDOK);
                                                });
        if (pRoot && bExpand)
            Expand(pRoot);
        return pRoot;
    }
    // Returns the whole menu line, such as "32852 &Disconnect database", or an empty string when
    // the command is not in the menu. The blank in the prefix makes the number match as a whole,
    // so 3285 would not find 32852.
    static std::string Entry(const Labels_t& menu, UINT nCommand)
    {
        const std::string prefix = std::to_string(nCommand) + " ";
        for (const std::string& line : menu)
            if (line.rfind(prefix, 0) == 0)
                return line;
        return std::string();
    }
    static void StartRecording()
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_statements.clear();
    }
    // Returns a copy made under the lock, so a test can walk through it while the list changes.
    static Labels_t Recorded()
    {
        std::lock_guard<std::mutex> lock(g_lock);
        return g_statements;
    }
};
} // namespace

TEST_F(ATreeNORQTreeTest, TheRootMakesItsThreeFoldersOnceWithTheirCounts)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // The two labels with a number match the rows inserted by PrepareServer; the empty table gives
    // the bare name instead of "Tables [0]".
    EXPECT_EQ(Labels(pRoot), (Labels_t{"Tables", "Views [2]", "Synonyms [12]"}));
    // A second expansion makes nothing more.
    pRoot->OnExpanding();
    // Folders made a second time would give six children here.
    EXPECT_EQ(Children(pRoot).size(), 3u);
    // An empty catalogue table: no expand button, no count.
    EXPECT_FALSE(Find(pRoot, "Tables")->HasDummyElement());
    EXPECT_EQ(Labels(Open(pRoot, "Views")), (Labels_t{"V_A", "V_B"}));
    const Labels_t synonyms = Labels(Open(pRoot, "Synonyms"));
    ASSERT_EQ(synonyms.size(), 12u);
    EXPECT_EQ(synonyms.front(), "SYN01");
    // A leaf has an expand button that its expansion removes, adding nothing.
    ATreeElement* pLeaf = Find(Find(pRoot, "Synonyms"), "SYN05");
    ASSERT_NE(pLeaf, nullptr);
    EXPECT_TRUE(pLeaf->HasDummyElement());
    Expand(pLeaf);
    EXPECT_FALSE(pLeaf->HasDummyElement());
    EXPECT_TRUE(Children(pLeaf).empty());
    EXPECT_EQ(pLeaf->GetElementType(), 1208);
    EXPECT_EQ(pLeaf->GetImage(), 268);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeNORQTreeTest, TheCountAndListStatementsAndTheCountRules)
{
    StartRecording();
    // In place before the login, so the COUNT statements that the root's expansion sends are
    // recorded too.
    const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(RecordingFactory);
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Open(pRoot, "Views");
    Open(pRoot, "Synonyms");
    AUtilSetCursorFactoryForTest(previous);
    const Labels_t sent = Recorded();
    // The texts are compared whole, including the runs of blanks. The upper-case names reach the
    // lower-case tables because PostgreSQL folds unquoted names to lower case. Other statements
    // may have been sent as well, since each text is only looked for.
    for (const char* pszStatement :
         {"SELECT COUNT(1) FROM   DATADICTIONARY.NORQ_FOUNDATION_OBJECT",
          "SELECT COUNT(1) FROM   DATADICTIONARY.NORQ_VIEW",
          "SELECT COUNT(1) FROM   DATADICTIONARY.NORQ_SYNONYM",
          "SELECT view_name FROM   DATADICTIONARY.NORQ_VIEW ORDER  BY view_name",
          "SELECT synonymname FROM   DATADICTIONARY.NORQ_SYNONYM ORDER BY synonymname"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), pszStatement), sent.end()) << pszStatement;

    // CheckChild "0": every folder expandable, no count, no COUNT statement.
    Settings().m_sCheckChild = "0";
    // Clears the COUNT statements of the first half, which would otherwise fail the check below.
    StartRecording();
    AUtilSetCursorFactoryForTest(RecordingFactory);
    // The folders have to be made again for the changed setting to show in them.
    pRoot->RefreshNode();
    AUtilSetCursorFactoryForTest(previous);
    EXPECT_EQ(Labels(pRoot), (Labels_t{"Tables", "Views", "Synonyms"}));
    for (ATreeElement* pFolder : Children(pRoot))
        EXPECT_TRUE(pFolder->HasDummyElement());
    for (const std::string& statement : Recorded())
        EXPECT_EQ(statement.find("COUNT"), std::string::npos) << statement;
    // Expanding the empty folder then shows nothing.
    EXPECT_TRUE(Labels(Open(pRoot, "Tables")).empty());
}

TEST_F(ATreeNORQTreeTest, AFailingListLeavesTheFolderUnloaded)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pViews = Find(pRoot, "Views");
    // Only the list statement names view_name. COUNT(1) does not, and the root has already
    // counted, so the folder still offers its expansion and the failure comes from the list alone.
    Sql("ALTER TABLE datadictionary.norq_view RENAME COLUMN view_name TO other_name");
    Expand(pViews);
    // The folder must not pass for an empty one: it stays unloaded, and the refresh below fills it
    // once the column is back.
    EXPECT_FALSE(pViews->GetChildrenLoaded());
    Sql("ALTER TABLE datadictionary.norq_view RENAME COLUMN other_name TO view_name");
    pViews->RefreshNode();
    EXPECT_EQ(Labels(pViews), (Labels_t{"V_A", "V_B"}));
}

TEST_F(ATreeNORQTreeTest, MenusAndFocus)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    const Labels_t rootMenu = RightClickMenu(pRoot);
    EXPECT_NE(Entry(rootMenu, 32848), "");
    EXPECT_EQ(Entry(rootMenu, 32852), "32852 &Disconnect database");
    // Try to reconnect (1159) and Remove connection (32925) belong to a root whose login failed,
    // so a connected root shows neither.
    EXPECT_EQ(Entry(rootMenu, 1159), "");
    EXPECT_EQ(Entry(rootMenu, 32925), "");
    Focus(pRoot);
    // Flags reports the command states for the focused node, so Focus has to come first.
    EXPECT_EQ(Flags({32848, 32852}), (Labels_t{"32848 on", "32852 on"}));

    // Tables: none of the family's entries.
    const Labels_t tablesMenu = RightClickMenu(Find(pRoot, "Tables"));
    EXPECT_EQ(Entry(tablesMenu, 32848), "");
    EXPECT_EQ(Entry(tablesMenu, 32843), "");
    for (auto [pszFolder, pszInsert] : {std::pair{"Views", "32843 &Insert a new view\tAlt+i"},
                                        std::pair{"Synonyms", "32843 &Insert a new synonym\tAlt+i"}})
    {
        ATreeElement* pFolder = Find(pRoot, pszFolder);
        const Labels_t menu = RightClickMenu(pFolder);
        EXPECT_NE(Entry(menu, 32848), "") << pszFolder;
        EXPECT_EQ(Entry(menu, 32843), pszInsert) << pszFolder;
        Focus(pFolder);
        EXPECT_EQ(Flags({32843, 32848}), (Labels_t{"32843 on", "32848 on"})) << pszFolder;
    }
    ATreeElement* pLeaf = Find(Open(pRoot, "Views"), "V_A");
    const Labels_t leafMenu = RightClickMenu(pLeaf);
    EXPECT_EQ(Entry(leafMenu, 32848), "");
    EXPECT_EQ(Entry(leafMenu, 32843), "");

    // Double click with ExpandOnDoubleClick: the children, the node selected, alter mode on.
    ATreeElement* pSynonyms = Find(pRoot, "Synonyms");
    // Turned off first, so that finding it on afterwards shows that the double click set it.
    m_pApp->SetAlterMode(FALSE);
    pSynonyms->OnDblclk();
    EXPECT_TRUE(pSynonyms->GetChildrenLoaded());
    EXPECT_EQ(Tree()->GetSelectedItem(), pSynonyms->GetTreeItem());
    EXPECT_TRUE(m_pApp->GetAlterMode());
}

TEST_F(ATreeNORQTreeTest, AddObjectOpensTheFormsInCreateModeWithNothingToSave)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    for (auto [pszFolder, pszTitle, pszTab] :
         {std::tuple{"Synonyms", "Synonym :", "Synonymdata"}, std::tuple{"Views", "View :", "Viewdata"}})
    {
        ATreeElement* pFolder = Find(pRoot, pszFolder);
        StartRecording();
        // The factory stays in place from before the form opens until after SaveObject, so the
        // empty list at the end covers both.
        const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(RecordingFactory);
        m_pApp->SetAlterMode(TRUE);
        pFolder->OnNewObject();
        auto* pFrame = dynamic_cast<ATabChildFrm*>(Main()->MDIGetActive());
        ASSERT_NE(pFrame, nullptr) << pszFolder;
        auto* pForm = dynamic_cast<AFormView*>(pFrame->GetTabView(0));
        ASSERT_NE(pForm, nullptr) << pszFolder;
        EXPECT_FALSE(pForm->IsExistingObject());
        // The form of a new object is tied to the folder it was started from, as there is no leaf
        // for it yet.
        EXPECT_EQ(pForm->GetTreeElement(), pFolder);
        // rfind with position 0 tests only the start of the title, so whatever follows the prefix
        // does not matter.
        EXPECT_EQ(std::string(pForm->GetDocument()->GetTitle()).rfind(pszTitle, 0), 0u)
            << pForm->GetDocument()->GetTitle().GetString();
        ATabContext* pTabs = nullptr;
        pFrame->GetTabContext(&pTabs);
        ASSERT_NE(pTabs, nullptr);
        ASSERT_EQ(pTabs->pGroups[0].nTabCount, 2) << pszFolder;
        EXPECT_STREQ(pTabs->pGroups[0].ppLabels[0], pszTab);
        EXPECT_STREQ(pTabs->pGroups[0].ppLabels[1], "Show DDL");
        EXPECT_TRUE(pForm->GetCreateSQL(TRUE).IsEmpty());
        // Save object stays disabled and, run anyway, sends nothing and writes no line.
        for (CWnd* pTarget : {static_cast<CWnd*>(pFrame), static_cast<CWnd*>(pForm)})
        {
            CStateCmdUI state(32851);
            // TRUE also disables a command that has no handler, so the check holds whether a
            // handler turns it off or none is found.
            state.DoUpdate(pTarget, TRUE);
            EXPECT_FALSE(state.m_bEnabled) << pszFolder;
        }
        const std::string before = Output();
        pForm->SaveObject();
        EXPECT_EQ(Output(), before);
        AUtilSetCursorFactoryForTest(previous);
        EXPECT_TRUE(Recorded().empty()) << pszFolder;
        // Closes the frame, so that MDIGetActive in the next pass does not return this one.
        pFrame->DestroyWindow();
    }
}

TEST_F(ATreeNORQTreeTest, ACloneDisconnectedLeavesTheOriginalUsable)
{
    ATreeElement* pRoot = ConnectRoot(false);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // The clone is given the original's connection and does not own it: disconnecting the clone
    // must leave that connection open for the original's expansion below.
    ATreeElement* pClone = pRoot->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    pClone->Disconnect();
    ASSERT_NE(pRoot->GetConnection(), nullptr);
    Expand(pRoot);
    EXPECT_EQ(Labels(Open(pRoot, "Views")), (Labels_t{"V_A", "V_B"}));
}

TEST_F(ATreeNORQTreeTest, AnExpansionWhileAProjectIsReadMakesNoFoldersButMarksThemLoaded)
{
    ATreeElement* pRoot = ConnectRoot(false);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    WorkBar()->SetActiveElement(pRoot->GetTreeItem());
    // The flag is set just around the expansion; left on, it would change how later expansions
    // behave.
    WorkBar()->SetLoadingProject(TRUE);
    pRoot->OnExpanding();
    WorkBar()->SetLoadingProject(FALSE);
    EXPECT_TRUE(Children(pRoot).empty());
    // Loaded does not mean that children exist: here the flag is set with an empty list.
    EXPECT_TRUE(pRoot->GetChildrenLoaded());
}

TEST_F(ATreeNORQTreeTest, AProjectWhoseLoginFailsKeepsTheRootAndTryToReconnectConnectsIt)
{
    ATreeElement* pRoot = ConnectRoot(false);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // The project names a port nobody listens on.
    pRoot->SetStoredStringParameter(CString("1"), 3);
    // Gives the path of the saved project, or an empty string on failure. The program is started
    // anew, so pRoot must not be used after this.
    const std::string project = SaveAndRestart("norq-tree-project");
    ASSERT_FALSE(project.empty());
    // Emptied so that FirstBox, in a failure message below, shows a box from opening the project
    // or later.
    boxes.clear();
    WorkBar()->OpenProject(project.c_str());
    // The root is the first child of the project node, and it has to be there although its login
    // failed.
    ATreeElement* pReopened =
        WorkBar()->GetElement(Tree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem()));
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(pReopened->GetConnection(), nullptr);
    EXPECT_EQ(Image(pReopened), 266);
    EXPECT_NE(Output().find("Can not connect to NORQ Server"), std::string::npos) << Output();
    const Labels_t menu = RightClickMenu(pReopened);
    EXPECT_EQ(Entry(menu, 1159), "1159 Try to reconnect");
    EXPECT_EQ(Entry(menu, 32925), "32925 Remove connection from project");

    // Try to reconnect once the server is reachable: connected, image 263, the folders there.
    pReopened->SetStoredStringParameter(CString(db.Port().c_str()), 3);
    // The node is made both the active element and the selected item before the command, which
    // carries no node of its own.
    WorkBar()->SetActiveElement(pReopened->GetTreeItem());
    Tree()->SelectItem(pReopened->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 1159);
    ASSERT_NE(pReopened->GetConnection(), nullptr) << FirstBox();
    EXPECT_EQ(Image(pReopened), 263);
    Expand(pReopened);
    EXPECT_EQ(Labels(pReopened), (Labels_t{"Tables", "Views [2]", "Synonyms [12]"}));
}

namespace
{
// The same tree through the MariaDB ODBC driver: the data dictionary is the database
// DATADICTIONARY of the run's MariaDB test server.
class ATreeNORQMariaDBTest : public ATreeNORQTreeTest
{
protected:
    // Picks the MariaDB settings of the run; whether they are usable is checked in PrepareServer.
    ATreeNORQMariaDBTest() : env("mariadb") {}
    // The base class still prepares the PostgreSQL side, then the same three catalogue tables are
    // made on MariaDB. Two objects, no view and one synonym give each folder a different count,
    // with the empty one now being Views.
    void PrepareServer() override
    {
        ATreeNORQTreeTest::PrepareServer();
        ASSERT_TRUE(env.IsValid()) << env.Error();
        host = env.Get("TARVIK_MARIADB_HOST");
        port = env.Get("TARVIK_MARIADB_PORT");
        sources.AddMariaDB("dsn://" + host + ":" + port, host, port, "");
        ANORQConnection connection;
        ASSERT_EQ(Login(connection), 0);
        // The database name is fixed by the tree's own statements and cannot differ per test, so
        // one left by an earlier run is dropped first. The names are in upper case, as in those
        // statements, because MariaDB can treat database and table names as case-sensitive.
        for (const char* pszSql :
             {"DROP DATABASE IF EXISTS DATADICTIONARY", "CREATE DATABASE DATADICTIONARY",
              "CREATE TABLE DATADICTIONARY.NORQ_FOUNDATION_OBJECT (object_name varchar(64))",
              "CREATE TABLE DATADICTIONARY.NORQ_VIEW (view_name varchar(64))",
              "CREATE TABLE DATADICTIONARY.NORQ_SYNONYM (synonymname varchar(64))",
              "INSERT INTO DATADICTIONARY.NORQ_FOUNDATION_OBJECT VALUES ('ORDERS'), ('CUSTOMERS')",
              "INSERT INTO DATADICTIONARY.NORQ_SYNONYM VALUES ('S1')"})
        {
            CString sql(pszSql);
            ANORQCursor cursor(&connection, &sql, 0);
            ASSERT_EQ(cursor.execute(0), 0) << pszSql;
        }
    }
    // Returns the result of connect, where 0 is success. The host and port members must be filled
    // before the call. The values are put in local strings because connect takes pointers to them.
    int Login(ANORQConnection& connection)
    {
        CString user(env.Get("TARVIK_MARIADB_USER").c_str()),
            password(env.Get("TARVIK_MARIADB_PASSWORD").c_str()), server(host.c_str()),
            portText(port.c_str());
        return connection.connect(&user, &password, &server, &portText);
    }

    tarvik::test::TestServerEnv env;
    std::string host, port;
};
} // namespace

TEST_F(ATreeNORQMariaDBTest, TheFoldersCountAndListThroughTheMariaDBDriver)
{
    const CString user(env.Get("TARVIK_MARIADB_USER").c_str()),
        password(env.Get("TARVIK_MARIADB_PASSWORD").c_str()), server(host.c_str()), portText(port.c_str());
    // Inserted with a ready login, as ConnectRoot would type in the PostgreSQL server.
    ATreeElement* pRoot = WorkBar()->InsertNewNORQRoot(&user, &password, &server, &portText);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    EXPECT_EQ(Labels(pRoot), (Labels_t{"Tables [2]", "Views", "Synonyms [1]"}));
    // ORDERS was inserted first, so this order comes from the query.
    EXPECT_EQ(Labels(Open(pRoot, "Tables")), (Labels_t{"CUSTOMERS", "ORDERS"}));
    EXPECT_FALSE(Find(pRoot, "Views")->HasDummyElement());
}
