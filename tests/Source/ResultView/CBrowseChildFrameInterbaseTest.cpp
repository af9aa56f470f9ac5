// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The browse window end to end on the run's embedded Firebird (see the PostgreSQL test), and a
// result whose fetch fails part-way. A transaction is always open on an InterBase connection.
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

TEST_F(CBrowseChildFrameInterbaseTest, AFetchFailingPartWayShowsTheRowsBeforeItAndTheErrorInRed)
{
    // On the demo database "select cust_no, 1/(cust_no-3) from customer order by cust_no" showed
    // the two rows before the failing one and "Ready": nothing told that the result was cut short.
    ASSERT_NE(ConnectRoot(), nullptr) << FirstBox();
    Main()->ShowOutputBar(TRUE);
    BrowseWindow window = OpenWithCtrlM();
    ASSERT_NE(window.pResult, nullptr);
    RunText(window, "CREATE TABLE customer (cust_no INT)");
    Command(window, CSampleView::kCommitCommand);
    for (const char* pszNumber : {"1", "2", "3", "4"})
        RunText(window, std::string("INSERT INTO customer VALUES (") + pszNumber + ")");
    Command(window, CSampleView::kCommitCommand);
    Main()->ClearOutput();
    RunText(window, "select cust_no, 1/(cust_no-3) from customer order by cust_no");
    ASSERT_EQ(window.Grid().GetRowCount(), 3) << "the rows before the failing one stay";
    EXPECT_EQ(window.Text(2, 1), "2");
    EXPECT_EQ(window.RowCountLabel(), "# 2");
    EXPECT_NE(window.StatusPane(0).find("divide by zero"), std::string::npos) << window.StatusPane(0);
    EXPECT_EQ(window.StatusColour(), RGB(255, 0, 0));
    EXPECT_NE(Output().find("divide by zero"), std::string::npos) << Output();
    EndWithoutSaving();
}
