// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The browse window end to end on the run's embedded Firebird (see the PostgreSQL test). A
// transaction is always open on an InterBase connection.
#include "AInterbase/AInterLoginDlg.h"
#include "AInterbase/InterbaseLoginTest.h"
#include "BrowseWindowTestSupport.h"

namespace
{
class CBrowseChildFrameInterbaseTest : public BrowseWindowTest<InterbaseLoginTest>
{
protected:
    ATreeElement* ConnectRoot() override
    {
        return RunConnectCommand(32898,
                                 [this](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                                         Click(pLogin, IDOK);
                                 });
    }
    std::string BeginText() const override { return std::string(); }
    std::string KindName() const override { return "Interbase"; }
};
} // namespace

TEST_F(CBrowseChildFrameInterbaseTest, StatementsRunFromTheEditorOfABrowseWindow)
{
    RunScenario();
}
