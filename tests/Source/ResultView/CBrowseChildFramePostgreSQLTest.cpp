// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The browse window end to end on the run's PostgreSQL test server: a connection root, Ctrl+M,
// statements typed and run with F9 and Alt+F9, the labels and status panes, a refused second
// run, commit and rollback, and the editor's command availability.
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/PostgreSQLLoginTest.h"
#include "BrowseWindowTestSupport.h"

namespace
{
class CBrowseChildFramePostgreSQLTest : public BrowseWindowTest<PostgreSQLLoginTest>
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
    std::string BeginText() const override { return "BEGIN"; }
    std::string KindName() const override { return "PostgreSQL"; }
};
} // namespace

TEST_F(CBrowseChildFramePostgreSQLTest, StatementsRunFromTheEditorOfABrowseWindow)
{
    RunScenario();
}
