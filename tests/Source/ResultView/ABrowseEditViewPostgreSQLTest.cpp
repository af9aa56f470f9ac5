// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The SQL editor openers, the toolbar drop-downs, the browse editor's script run and "Open into
// browser" on the run's PostgreSQL test server.
#include "AMySql/ATreeMySqlRoot.h"
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/PostgreSQLLoginTest.h"
#include "BrowseEditorTestSupport.h"

namespace
{
class ABrowseEditViewPostgreSQLTest : public BrowseEditorTest<PostgreSQLLoginTest>
{
protected:
    ATreeElement* ConnectRoot() override
    {
        Store().AddPostgreSQLConnection(User(), "", Host(), Port(), Database());
        return RunConnectCommand(32983,
                                 [this](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<APostgreSQLLoginDlg*>(pWnd))
                                         Click(pLogin, IDOK);
                                 });
    }
    int Kind() const override { return 5; }
    int Language() const override { return 7; }
    UINT Opener() const override { return 32984; }
    UINT OtherOpener() const override { return 32914; }
    // A MySQL root whose server does not answer.
    ATreeElement* NewFailingOtherRoot() override
    {
        const CString host = "127.0.0.1", port = "1", user = "nobody", password = "x", database = "x",
                      library;
        return new ATreeMySqlRoot(&host, &port, &user, &password, &database, &library);
    }
};
} // namespace

TEST_F(ABrowseEditViewPostgreSQLTest, OpenersResolveTheKindOfTheActiveNodeOrTheFirstRoot)
{
    OpenersResolveTheKind();
}

TEST_F(ABrowseEditViewPostgreSQLTest, DropDownsListTheConnectCommandsAndTheOpeners)
{
    DropDownsListConnectCommandsAndOpeners();
}

TEST_F(ABrowseEditViewPostgreSQLTest, ScriptRunsStatementByStatementThroughTheGrid)
{
    ScriptRuns();
}

TEST_F(ABrowseEditViewPostgreSQLTest, OpenIntoBrowserTakesTheSelectedLinesOrTheWholeText)
{
    OpenIntoBrowser();
}
