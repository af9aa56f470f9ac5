// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Drops, extract, clones and projects of the MySQL tree on the run's MariaDB server, in the
// started program: what each drop sends (the server's general log of the tree's session) and
// what the server holds after it, a refused drop that keeps its node with the server's text in
// the output bar, the extract list, a clone on the shared connection, a saved project reopened
// without statements while it loads, and the tree from Connect to MySQL end to end.
#include "MySqlTreeTest.h"

#include "AMySql/AMySqlLoginDlg.h"
#include "AMySql/ATreeMySqlTableFolders.h"
#include "Tree/AWorkTree.h"
#include "CTarvikApp.h"
#include "DDLGenerator/AExtractList.h"
#include "support/TestSupport.h"

#include <algorithm>
#include <filesystem>

namespace
{
// Checks each action from two sides: the statements the tree's own session left in the server's
// general log, and what the server then holds, asked through the separate test connection. Nodes
// are opened before a measurement, as loading them also sends statements.
class ATreeMySqlDropTest : public MySqlTreeTest
{
protected:
    // The statements the node's session sent while fn ran.
    template <class Fn> std::vector<std::string> Sent(ATreeElement* pNode, Fn fn)
    {
        // The session is looked up before the count is taken, so a statement needed for that falls
        // in front of the measured range. Only what fn causes is returned.
        const unsigned long nSession = SessionId(pNode);
        const size_t nBefore = server->LoggedStatements(nSession).size();
        fn();
        return server->LoggedStatementsSince(nSession, nBefore);
    }
};
} // namespace

TEST_F(ATreeMySqlDropTest, EachDropSendsItsStatementAndTheServerNoLongerHoldsTheObject)
{
    // Its anonymous node drops every anonymous account of the server, which other tests make.
    ASSERT_TRUE(server->HoldServerLock("tarvik anonymous accounts")) << server->Error();
    // The server is shared, so databases and accounts get names no other test uses.
    const std::string gone = server->Unique("gone");
    ASSERT_TRUE(server->CreateDatabase(gone)) << server->Error();
    const std::string user = server->Unique("u");
    // The same user on two hosts makes two accounts but one node in the tree, whose drop has to
    // remove both.
    ASSERT_TRUE(server->CreateAccount(user, "h1.invalid")) << server->Error();
    ASSERT_TRUE(server->CreateAccount(user, "h2.invalid")) << server->Error();
    const std::string anonymousHost = server->Unique("anon") + ".invalid";
    ASSERT_TRUE(server->CreateAccount("", anonymousHost)) << server->Error();

    // Without a database of its own the root lists the server's databases, so the one created
    // above appears beside the test's.
    ATreeMySqlRoot* pRoot = NewRoot("");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Expand(pRoot);
    ATreeElement* pDatabases = Children(pRoot)[0];
    Expand(pDatabases);
    const std::string db = server->Name();
    // Tables and indexes are loaded here, ahead of the drops; otherwise their queries would turn
    // up among the statements compared below.
    ATreeElement* pTables = Open(Open(pDatabases, db), "Tables");
    ATreeElement* pIndexes = Open(Open(pTables, "t1"), "Indexes");
    ASSERT_NE(pIndexes, nullptr);

    ATreeElement* pGone = Find(pDatabases, gone);
    ASSERT_NE(pGone, nullptr);
    // The whole list is compared, so an extra query sent with the drop would fail the test too.
    EXPECT_EQ(Sent(pRoot, [&] { EXPECT_TRUE(pGone->OnDropObject()); }),
              (std::vector<std::string>{"DROP DATABASE `" + gone + "`"}));
    EXPECT_EQ(server->Query("SHOW DATABASES LIKE '" + gone + "'"), "");
    EXPECT_NE(OutputText().find("MySQL database " + gone + " has been dropped."), std::string::npos);

    ATreeElement* pOdd = Find(pTables, "odd `name");
    // The backtick inside the name is doubled in the statement, giving `odd ``name`, while the
    // message in the output bar shows the plain name.
    EXPECT_EQ(Sent(pRoot, [&] { EXPECT_TRUE(pOdd->OnDropObject()); }),
              (std::vector<std::string>{"DROP TABLE `" + db + "`.`odd ``name`"}));
    EXPECT_EQ(server->Query("SHOW TABLES LIKE 'odd%'"), "");
    EXPECT_NE(OutputText().find("Table " + db + ".odd `name has been dropped"), std::string::npos);

    EXPECT_EQ(Sent(pRoot, [&] { EXPECT_TRUE(Find(pIndexes, "idx_multi ")->OnDropObject()); }),
              (std::vector<std::string>{"ALTER TABLE `" + db + "`.`t1` DROP INDEX `idx_multi`"}));
    // A primary key is dropped by a clause of its own that does not name an index, unlike the
    // ordinary index before it.
    EXPECT_EQ(Sent(pRoot, [&] { EXPECT_TRUE(Find(pIndexes, "PRIMARY  (Unique)")->OnDropObject()); }),
              (std::vector<std::string>{"ALTER TABLE `" + db + "`.`t1` DROP PRIMARY KEY"}));
    // The two dropped indexes are gone and the table's other two remain, so neither statement took
    // more than its own.
    EXPECT_EQ(
        server->QueryColumn("SELECT index_name FROM information_schema.statistics WHERE table_schema = '" +
                            db + "' AND table_name = 't1' ORDER BY index_name"),
        (std::vector<std::string>{"ft_note", "idx_a"}));
    EXPECT_NE(OutputText().find("Index " + db + ".PRIMARY has been dropped"), std::string::npos);

    ATreeElement* pUsers = Children(pRoot)[1];
    Expand(pUsers);
    ATreeElement* pUser = Find(pUsers, user);
    ASSERT_NE(pUser, nullptr) << "two hosts, one node";
    const std::string q = "'" + user + "'";
    // The node knows just the user name. Its drop first reads the hosts and then sends one DROP
    // USER for each of them.
    EXPECT_EQ(
        Sent(pRoot, [&] { EXPECT_TRUE(pUser->OnDropObject()); }),
        (std::vector<std::string>{"SELECT host FROM mysql.user WHERE user = " + q,
                                  "DROP USER " + q + "@'h1.invalid'", "DROP USER " + q + "@'h2.invalid'"}));
    EXPECT_EQ(server->Query("SELECT COUNT(*) FROM mysql.user WHERE user = " + q), "0");

    // The anonymous node keeps the empty name: its drop reaches the anonymous accounts.
    ATreeElement* pAnonymous = Find(pUsers, "(Anonymous)");
    ASSERT_NE(pAnonymous, nullptr);
    // Other anonymous accounts may exist on the server and are dropped along with this one, so the
    // test looks for its own statement instead of comparing the list.
    const std::vector<std::string> sent = Sent(pRoot, [&] { EXPECT_TRUE(pAnonymous->OnDropObject()); });
    ASSERT_FALSE(sent.empty());
    // The query uses the empty name and not the label (Anonymous), which would match no account.
    EXPECT_EQ(sent[0], "SELECT host FROM mysql.user WHERE user = ''");
    EXPECT_NE(std::find(sent.begin(), sent.end(), "DROP USER ''@'" + anonymousHost + "'"), sent.end());
    EXPECT_EQ(server->Query("SELECT COUNT(*) FROM mysql.user WHERE user = ''"), "0");
    EXPECT_NE(OutputText().find("User ''@'" + anonymousHost + "' has been dropped"), std::string::npos);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlDropTest, ARefusedDropKeepsItsNodeWithTheServersTextInTheOutputBar)
{
    ATreeMySqlRoot* pRoot = NewRoot(server->Name());
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pTables = Open(OpenTestDatabase(pRoot), "Tables");
    ATreeElement* pT2 = Find(pTables, "t2");
    ASSERT_NE(pT2, nullptr);
    // The table is removed past the tree, whose node still stands for it. The drop that follows is
    // therefore refused by the server.
    ASSERT_TRUE(server->Exec("DROP TABLE t2")) << server->Error();
    // The main frame's Drop object removes the node only when the drop reports success.
    EXPECT_FALSE(pT2->OnDropObject());
    // A node that vanished here would make the failed drop look like a success.
    EXPECT_NE(WorkBar()->FindElement(pT2), nullptr);
    EXPECT_NE(OutputText().find("Unknown table"), std::string::npos) << OutputText();
    EXPECT_EQ(OutputText().find("has been dropped"), std::string::npos);

    // The index named as a primary key's start is an ordinary index.
    ASSERT_TRUE(server->Exec("CREATE TABLE t3 (a INT, b INT, PRIMARY KEY (a), KEY PRIMARYX (b))"))
        << server->Error();
    // The table was created after the folder had been loaded, so the folder has to be read again
    // to show it.
    pTables->RefreshNode();
    ATreeElement* pIndexes = Open(Open(pTables, "t3"), "Indexes");
    ATreeElement* pPrimaryX = Find(pIndexes, "PRIMARYX ");
    ASSERT_NE(pPrimaryX, nullptr);
    // If only the start of the name were compared, this would send DROP PRIMARY KEY and remove the
    // wrong index; the check below would then find PRIMARYX left instead of PRIMARY.
    EXPECT_TRUE(pPrimaryX->OnDropObject());
    EXPECT_EQ(
        server->QueryColumn("SELECT index_name FROM information_schema.statistics WHERE table_schema = '" +
                            server->Name() + "' AND table_name = 't3'"),
        (std::vector<std::string>{"PRIMARY"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlDropTest, ExtractPutsTheGeneratorsOfTheNodesOnTheList)
{
    ATreeMySqlRoot* pRoot = NewRoot(server->Name());
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pDatabase = OpenTestDatabase(pRoot);
    ATreeElement* pTables = Open(pDatabase, "Tables");
    ATreeElement* pIndexes = Open(Open(pTables, "t1"), "Indexes");
    AExtractList* pList = m_pApp->GetExtractList();
    ASSERT_NE(pList, nullptr);
    auto count = [&](ATreeElement* pNode)
    {
        // The list belongs to the program and keeps growing from call to call, so the number of
        // new entries is what counts, not its length.
        const INT_PTR nBefore = pList->GetCount();
        EXPECT_TRUE(pNode->OnExtractObject());
        return static_cast<int>(pList->GetCount() - nBefore);
    };
    // A folder adds one generator for each of its tables, here three, and a single table just its
    // own.
    EXPECT_EQ(count(pTables), 3);
    EXPECT_EQ(count(Find(pTables, "t1")), 1);
    // The index folder of one table extracts the indexes of every table of its database.
    EXPECT_EQ(count(pIndexes), 5);
    // A single index node adds only itself, in contrast to its folder.
    EXPECT_EQ(count(Children(pIndexes)[0]), 1);
    // The call still reports success; it merely adds nothing.
    EXPECT_EQ(count(Children(pDatabase)[2]), 0) << "functions extract nothing";
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlDropTest, ACloneWorksOnTheSharedConnection)
{
    ATreeMySqlRoot* pRoot = NewRoot(server->Name());
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pTables = Open(OpenTestDatabase(pRoot), "Tables");
    // The clone gets the project element as its parent and the root's connection, and is then
    // entered in the work bar under its own tree item.
    ATreeElement* pClone = pTables->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_TRUE(pClone->IsClone());
    // The very same connection object is expected, so cloning makes no second login.
    EXPECT_EQ(pClone->GetConnection(), pRoot->GetConnection());
    EXPECT_EQ(pClone->GetClassName(), "ATreeMySqlTableRoot");
    // Expanding makes the clone load its tables itself, which proves that it can work apart from
    // the original node.
    Expand(pClone);
    EXPECT_EQ(Labels(pClone).size(), 3u);
    ATreeElement* pRootClone = pRoot->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pRootClone, nullptr);
    WorkBar()->AddElement(pRootClone, pRootClone->GetTreeItem());
    EXPECT_EQ(pRootClone->GetConnection(), pRoot->GetConnection());
    Expand(pRootClone);
    EXPECT_EQ(Bare(Label(Children(pRootClone)[0]).GetString()), server->Name());
    // Root and clones share one session, so a database switched by a clone would also be switched
    // for the root.
    EXPECT_EQ(CurrentDatabase(pRoot->GetConnection()), server->Name());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlDropTest, ASavedProjectReopensWithoutStatementsWhileItLoads)
{
    ATreeMySqlRoot* pRoot = NewRoot(server->Name());
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // Opened down to the columns, so that a reload which filled these levels again would leave its
    // queries in the log.
    Open(Open(Open(OpenTestDatabase(pRoot), "Tables"), "t1"), "Columns");
    // The program ends the orderly way and starts again.
    const std::string project = SaveAndRestart("my-project");
    ASSERT_FALSE(project.empty());
    // Nodes from before the restart are gone, which is why the reopened root is looked up below as
    // the project element's first child.
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();

    AWorkTree* pTree = WorkBar()->GetWorkTree();
    ATreeElement* pReopened =
        WorkBar()->GetElement(pTree->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem()));
    ASSERT_NE(dynamic_cast<ATreeMySqlRoot*>(pReopened), nullptr);
    ASSERT_NE(pReopened->GetConnection(), nullptr);
    // The reopened root has a new session, so its log starts with its own connect and no earlier
    // count has to be taken off.
    const std::vector<std::string> sent = server->LoggedStatements(SessionId(pReopened));
    // Setting up a session is allowed: SET, USE, the bare database name the log shows when one is
    // selected, and the query for the session's id. A query that lists tables or columns would
    // fail here.
    for (const std::string& statement : sent)
        EXPECT_TRUE(statement == server->Name() || statement.rfind("SET ", 0) == 0 ||
                    statement.rfind("USE ", 0) == 0 || statement == "SELECT CONNECTION_ID()")
            << "sent while loading: " << statement;
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeMySqlDropTest, EndToEndConnectToMySqlAndOpenATablesColumns)
{
    // The profile is stored without a password, so the dialog opens with all the rest filled in
    // and the callback has to type only that.
    Store().AddMySqlConnection(server->Host().c_str(), server->Port().c_str(), server->User().c_str(), "",
                               server->Name().c_str(), "");
    ATreeElement* pNode = RunConnectCommand(32826,
                                            [&](CWnd* pWnd)
                                            {
                                                // The callback is handed a plain window, so it acts
                                                // only when that is the login dialog.
                                                if (auto* pLogin = dynamic_cast<AMySqlLoginDlg*>(pWnd))
                                                {
                                                    pLogin->SetDlgItemText(AMySqlLoginDlg::kIdPassword,
                                                                           server->Password().c_str());
                                                    Click(pLogin, IDOK);
                                                }
                                            });
    auto* pRoot = dynamic_cast<ATreeMySqlRoot*>(pNode);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pDatabase = OpenTestDatabase(pRoot);
    ASSERT_NE(pDatabase, nullptr);
    ATreeElement* pTables = Open(pDatabase, "Tables");
    ASSERT_NE(pTables, nullptr);
    ATreeElement* pColumns = Open(Open(pTables, "t2"), "Columns");
    ASSERT_NE(pColumns, nullptr);
    // The label is compared whole, with its type and the two blanks at its end.
    EXPECT_EQ(Labels(pColumns), (std::vector<std::string>{"k int(11)  "}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
