// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The SQL editor openers, the drop-downs, the script run and "Open into browser" on the run's
// MariaDB test server (see the PostgreSQL test); and the connection switcher of a browse window
// moving its session between the MariaDB and the PostgreSQL test servers.
#include "AMySql/AMySqlLoginDlg.h"
#include "AMySql/MySqlLoginTest.h"
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "BrowseEditorTestSupport.h"
#include "Frames/AConnectionSwitcher.h"
#include "PostgreSQLTestDatabase.h"

namespace
{
class ABrowseEditViewMySqlTest : public BrowseEditorTest<MySqlLoginTest>
{
protected:
    ATreeElement* ConnectRoot() override
    {
        Store().AddMySqlConnection(Host(), Port(), User(), "", database, "");
        return RunConnectCommand(32826,
                                 [this](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<AMySqlLoginDlg*>(pWnd))
                                     {
                                         pLogin->SetDlgItemText(AMySqlLoginDlg::kIdPassword, Password());
                                         Click(pLogin, IDOK);
                                     }
                                 });
    }
    int Kind() const override { return 2; }
    int Language() const override { return 4; }
    UINT Opener() const override { return 32914; }
    UINT OtherOpener() const override { return 32984; }
    // A PostgreSQL root whose server does not answer.
    ATreeElement* NewFailingOtherRoot() override
    {
        const CString host = "127.0.0.1", port = "1", user = "nobody", password = "x", database = "x";
        return new ATreePostgreSQLRoot(&host, &port, &user, &password, &database);
    }
};

// Both servers: a MariaDB root and a PostgreSQL root.
class AConnectionSwitcherTest : public ABrowseEditViewMySqlTest
{
protected:
    void PrepareServer() override
    {
        ABrowseEditViewMySqlTest::PrepareServer();
        pg = std::make_unique<tarvik::test::PostgreSQLTestDatabase>();
        ASSERT_TRUE(pg->IsValid()) << pg->Error();
    }
    void CleanUpServer() override
    {
        pg.reset();
        ABrowseEditViewMySqlTest::CleanUpServer();
    }
    ATreeElement* ConnectPostgreSQLRoot()
    {
        Store().AddPostgreSQLConnection(pg->User().c_str(), "", pg->Host().c_str(), pg->Port().c_str(),
                                        pg->Name().c_str());
        return RunConnectCommand(32983,
                                 [this](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<APostgreSQLLoginDlg*>(pWnd))
                                         Click(pLogin, IDOK);
                                 });
    }
    // Chooses entry nIndex as the user does.
    static void Choose(AConnectionSwitcher* pSwitcher, int nIndex)
    {
        pSwitcher->SetCurSel(nIndex);
        pSwitcher->OnSelChange();
    }
    std::unique_ptr<tarvik::test::PostgreSQLTestDatabase> pg;
};
} // namespace

TEST_F(ABrowseEditViewMySqlTest, OpenersResolveTheKindOfTheActiveNodeOrTheFirstRoot)
{
    OpenersResolveTheKind();
}

TEST_F(ABrowseEditViewMySqlTest, DropDownsListTheConnectCommandsAndTheOpeners)
{
    DropDownsListConnectCommandsAndOpeners();
}

TEST_F(ABrowseEditViewMySqlTest, ScriptRunsStatementByStatementThroughTheGrid)
{
    ScriptRuns();
}

TEST_F(ABrowseEditViewMySqlTest, OpenIntoBrowserTakesTheSelectedLinesOrTheWholeText)
{
    OpenIntoBrowser();
}

TEST_F(AConnectionSwitcherTest, RefillKeepsTheChoiceAndAChoiceMovesTheSessionToTheOtherKind)
{
    ATreeElement* pMySql = ConnectRoot();
    ASSERT_NE(pMySql, nullptr) << FirstBox();
    BrowseWindow window = OpenWithCtrlM();
    ASSERT_NE(window.pResult, nullptr);
    AConnectionSwitcher* pSwitcher = window.pFrame->GetConnectionCombo();
    ASSERT_NE(pSwitcher, nullptr);
    ASSERT_EQ(pSwitcher->GetEntryTexts().GetSize(), 1);
    EXPECT_EQ(pSwitcher->GetCurSel(), 0) << "the active node's connection";
    const CString mySqlEntry = pSwitcher->GetEntryTexts()[0];
    RunText(window, "CREATE TABLE t (id INT)");
    // While a statement runs on the session the switcher is off.
    window.pEditor->ReplaceAllText("SELECT 1");
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_NE(window.pResult->GetBrowseThread(), nullptr);
    EXPECT_FALSE(pSwitcher->IsWindowEnabled());
    Finish(window);
    EXPECT_TRUE(pSwitcher->IsWindowEnabled());

    // A connection opened meanwhile shows when the list drops down; the choice stays.
    ATreeElement* pPostgreSQL = ConnectPostgreSQLRoot();
    ASSERT_NE(pPostgreSQL, nullptr) << FirstBox();
    window.pFrame->MDIActivate();
    pSwitcher->OnDropDown();
    ASSERT_EQ(pSwitcher->GetEntryTexts().GetSize(), 2);
    EXPECT_EQ(pSwitcher->GetEntryTexts()[pSwitcher->GetCurSel()], mySqlEntry);
    EXPECT_EQ(pSwitcher->GetEntryConnection(pSwitcher->GetCurSel()), pMySql->GetConnection());
    const int nPostgreSQL = pSwitcher->GetEntryConnection(0) == pPostgreSQL->GetConnection() ? 0 : 1;

    // An open transaction: Cancel keeps the session, its entry and its work.
    RunText(window, "START TRANSACTION");
    RunText(window, "INSERT INTO t VALUES (1)");
    // A partly fetched result still holds the session; the question is asked all the same.
    RunText(window,
            "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) SELECT i FROM n");
    ASSERT_TRUE(window.pResult->HasMoreRows());
    boxes.clear();
    AnswerQuestions(IDCANCEL);
    AConnection* pSession = window.pResult->GetOwnConnection();
    Choose(pSwitcher, nPostgreSQL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], Message(AConnectionSwitcher::kAskOpenTransaction).GetString());
    EXPECT_EQ(window.pResult->GetOwnConnection(), pSession);
    EXPECT_EQ(pSwitcher->GetEntryTexts()[pSwitcher->GetCurSel()], mySqlEntry);
    EXPECT_EQ(window.pEditor->GetSourceType(), 4);

    // No rolls back, then the session moves to PostgreSQL with the editor's language.
    AnswerQuestions(IDNO);
    Choose(pSwitcher, nPostgreSQL);
    ASSERT_NE(window.pResult->GetOwnConnection(), nullptr);
    EXPECT_EQ(window.pResult->GetOwnConnection()->GetKind(), 5);
    EXPECT_EQ(window.pResult->GetServerKind(), 5);
    EXPECT_EQ(window.pEditor->GetServerKind(), 5);
    EXPECT_EQ(window.pEditor->GetSourceType(), 7);
    EXPECT_EQ(window.pEditor->GetConnection(), pPostgreSQL->GetConnection());
    RunText(window, "SELECT current_database()");
    EXPECT_EQ(window.Text(1, 1), pg->Name());

    // Back to MariaDB without a question (no transaction on the PostgreSQL session): the
    // rolled-back row is not there.
    boxes.clear();
    Choose(pSwitcher, 1 - nPostgreSQL);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    EXPECT_EQ(window.pResult->GetOwnConnection()->GetKind(), 2);
    RunText(window, "SELECT COUNT(*) FROM t");
    EXPECT_EQ(window.Text(1, 1), "0");
}
