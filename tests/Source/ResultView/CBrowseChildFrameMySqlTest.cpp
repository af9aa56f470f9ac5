// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The browse window end to end on the run's MariaDB test server (see the PostgreSQL test).
#include "AMySql/AMySqlLoginDlg.h"
#include "AMySql/MySqlLoginTest.h"
#include "BrowseWindowTestSupport.h"

namespace
{
class CBrowseChildFrameMySqlTest : public BrowseWindowTest<MySqlLoginTest>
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
    std::string BeginText() const override { return "START TRANSACTION"; }
    std::string KindName() const override { return "MySQL"; }
};
} // namespace

TEST_F(CBrowseChildFrameMySqlTest, StatementsRunFromTheEditorOfABrowseWindow)
{
    RunScenario();
}
