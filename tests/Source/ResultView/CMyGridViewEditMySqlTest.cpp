// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Editing a result in place on the run's MariaDB test server (primary-key row identity).
#include "AMySql/AMySqlLoginDlg.h"
#include "AMySql/MySqlLoginTest.h"
#include "GridEditTestSupport.h"

namespace
{
class CMyGridViewEditMySqlTest : public GridEditTest<MySqlLoginTest>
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
    std::string ManyRowsSource() const override { return "(SELECT seq AS g FROM seq_1_to_150) s"; }
    std::string AutoKeyType() const override { return "INT AUTO_INCREMENT"; }
};
} // namespace

TEST_F(CMyGridViewEditMySqlTest, EditsDeletesAndInsertsReachExactlyTheRowsShown)
{
    RunEditScenario();
}

TEST_F(CMyGridViewEditMySqlTest, ARecordInsertedWithTheServersKeyCanBeEditedAtOnce)
{
    RunAutoKeyScenario();
}
