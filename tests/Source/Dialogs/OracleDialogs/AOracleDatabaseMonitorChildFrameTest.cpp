// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle database monitor's frame in the started program with the stand-in OCI: it
// starts the sampler on the selected root's connection with one pass at once, asks for a pass on
// every tick of its timer unless refreshing is off (a refresh asked for still takes one), and at
// its end runs the passes asked for, releases the sampler's session and deletes it. The passes
// are counted by the statements of the first series that reached the stand-in.
#include "AOracle/CLoginDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"
#include "OracleLoginTest.h"
#include "Thread/AUIThreadOracleDataCollector.h"

#include "ui/CMDIChildWnd.h"

#include <algorithm>
#include <string>

namespace
{
class AOracleDatabaseMonitorChildFrameTest : public OracleLoginTest
{
protected:
    ATreeElement* ConnectRoot()
    {
        return RunConnectCommand(32787,
                                 [](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<CLoginDlg*>(pWnd))
                                     {
                                         pLogin->SetDlgItemText(CLoginDlg::kIdUser, "scott");
                                         pLogin->SetDlgItemText(CLoginDlg::kIdPassword, "tiger");
                                         pLogin->SetDlgItemText(CLoginDlg::kIdConnectString, "orcl");
                                         Click(pLogin, IDOK);
                                     }
                                 });
    }
    // The monitor opened on the selected node, as its tool command does.
    AOracleDatabaseMonitorChildFrame* OpenMonitor()
    {
        if (!m_pApp->OpenOracleDatabaseMonitorTemplate())
            return nullptr;
        return dynamic_cast<AOracleDatabaseMonitorChildFrame*>(Main()->MDIGetActive());
    }
    // Passes that reached the stand-in: the first series' statement ran once in each.
    int Passes()
    {
        const std::vector<CString> statements = standIn.Statements();
        return static_cast<int>(
            std::count(statements.begin(), statements.end(),
                       CString("SELECT value FROM v$sysstat WHERE name = 'db block changes'")));
    }
    int Logoffs()
    {
        const std::vector<CString> lines = standIn.Record();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [](const CString& line)
                                              {
                                                  const std::string text(line);
                                                  return text.rfind("OCILogoff", 0) == 0 ||
                                                         text.rfind("OCISessionEnd", 0) == 0;
                                              }));
    }
    void Tick(CWnd* pFrame)
    {
        pFrame->SendMessage(WM_TIMER, AOracleDatabaseMonitorChildFrame::kRefreshTimer);
    }
};
} // namespace

TEST_F(AOracleDatabaseMonitorChildFrameTest, TheFrameRunsTheSamplerOnItsTicksAndReleasesItAtTheEnd)
{
    CString error;
    ASSERT_TRUE(standIn.Sql("CREATE TABLE v$sysstat(name TEXT, value REAL);"
                            "INSERT INTO v$sysstat VALUES('db block changes', 7)",
                            &error))
        << error;
    ASSERT_NE(ConnectRoot(), nullptr) << FirstBox();
    AOracleDatabaseMonitorChildFrame* pFrame = OpenMonitor();
    ASSERT_NE(pFrame, nullptr);
    AUIThreadOracleDataCollector* pCollector = pFrame->GetCollector();
    ASSERT_NE(pCollector, nullptr);
    EXPECT_EQ(pCollector->GetSeriesCount(), 42);
    EXPECT_NE(pCollector->GetConnection(), nullptr) << "a session of its own";
    EXPECT_NE(pFrame->GetRefreshTimerId(), 0u);
    EXPECT_EQ(pFrame->GetRefreshPeriod(), 15000u);

    Tick(pFrame); // + 1
    pFrame->SetRefreshEnabled(FALSE);
    Tick(pFrame);                  // off: none
    pFrame->SetRefreshInterval(0); // + 1 at once
    Tick(pFrame);                  // + 1 more after the refresh
    Tick(pFrame);                  // off again: none
    const int nLogoffs = Logoffs();
    // The end: the passes asked for run first, then the sampler's session goes.
    pFrame->DestroyWindow();
    EXPECT_EQ(Passes(), 4);
    EXPECT_EQ(Logoffs(), nLogoffs + 1);
}

TEST_F(AOracleDatabaseMonitorChildFrameTest, WithoutAnOracleNodeThereIsNoSampler)
{
    AOracleDatabaseMonitorChildFrame* pFrame = OpenMonitor();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->GetCollector(), nullptr);
    Tick(pFrame);
    pFrame->SetRefreshInterval(0);
    pFrame->DestroyWindow();
}
