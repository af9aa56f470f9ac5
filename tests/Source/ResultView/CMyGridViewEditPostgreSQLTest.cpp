// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Editing a result in place on the run's PostgreSQL test server (ctid row identity, which moves
// with every update).
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/PostgreSQLLoginTest.h"
#include "GridEditTestSupport.h"

namespace
{
class CMyGridViewEditPostgreSQLTest : public GridEditTest<PostgreSQLLoginTest>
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
    std::string AutoKeyType() const override { return "SERIAL"; }
};
} // namespace

TEST_F(CMyGridViewEditPostgreSQLTest, EditsDeletesAndInsertsReachExactlyTheRowsShown)
{
    RunEditScenario();
}

TEST_F(CMyGridViewEditPostgreSQLTest, ARecordInsertedWithTheServersKeyCanBeEditedAtOnce)
{
    RunAutoKeyScenario();
}
