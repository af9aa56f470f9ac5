// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The result grid's auto filter in a browse window on the run's PostgreSQL test server.
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/PostgreSQLLoginTest.h"
#include "GridFilterTestSupport.h"

namespace
{
class ABrowseGridCtrlFilterPostgreSQLTest : public GridFilterTest<PostgreSQLLoginTest>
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
    std::string ManyRowsSource() const override { return "generate_series(1, 150) g"; }
};
} // namespace

TEST_F(ABrowseGridCtrlFilterPostgreSQLTest, FilterRowValuesEmptyNoneAndUserDefinedHideTheRightRows)
{
    RunFilterScenario();
}
