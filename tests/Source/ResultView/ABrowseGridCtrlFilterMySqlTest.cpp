// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The result grid's auto filter in a browse window on the run's MariaDB test server.
#include "AMySql/AMySqlLoginDlg.h"
#include "AMySql/MySqlLoginTest.h"
#include "GridFilterTestSupport.h"

namespace
{
// Supplies the login steps and SQL fragments that differ by server, while the inherited
// RunFilterScenario holds the scenario itself.
class ABrowseGridCtrlFilterMySqlTest : public GridFilterTest<MySqlLoginTest>
{
protected:
    ATreeElement* ConnectRoot() override
    {
        Store().AddMySqlConnection(Host(), Port(), User(), "", database, "");
        return RunConnectCommand(32826,
                                 [this](CWnd* pWnd)
                                 {
                                     // Windows of another type are left untouched, so only the
                                     // login dialog gets a password and a click on OK.
                                     if (auto* pLogin = dynamic_cast<AMySqlLoginDlg*>(pWnd))
                                     {
                                         pLogin->SetDlgItemText(AMySqlLoginDlg::kIdPassword, Password());
                                         Click(pLogin, IDOK);
                                     }
                                 });
    }
    std::string BeginText() const override { return "START TRANSACTION"; }
    std::string KindName() const override { return "MySQL"; }
    // seq_1_to_150 is a virtual table of MariaDB's Sequence engine yielding 1 to 150, so no table
    // needs filling; its column seq is renamed g, and a derived table must have an alias, here s.
    std::string ManyRowsSource() const override { return "(SELECT seq AS g FROM seq_1_to_150) s"; }
};
} // namespace

TEST_F(ABrowseGridCtrlFilterMySqlTest, FilterRowValuesEmptyNoneAndUserDefinedHideTheRightRows)
{
    RunFilterScenario();
}
