// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of a list over detail lists (layout 2) on the stand-in OCI: the detail list runs nothing
// before a row of its master is focused, then runs with the focused row's key (the master's key
// column, here its third) bound to ":1", follows a new focused row, and reruns with the master's
// current key on Refresh.
#include "OracleReportTestSupport.h"

#include "Lists/APaneControllerListList.h"

namespace
{
const CString kDetail("SELECT piece, sql_text FROM v$sqltext WHERE hash_value = :1 ORDER BY piece");

// The detail list of the session report: the pieces of the session's statement.
class ATestPiecesReport : public ADBAReport
{
public:
    explicit ATestPiecesReport(APaneData* pParent)
    {
        SetOwner(pParent);
        SetUpToolboxReport(kDetail, 1563, new AOracleCursor());
        SetTitle("Pieces");
        SetParameterFlag(TRUE);
    }
};

class APaneControllerOracleTest : public OracleReportTest
{
};
} // namespace

TEST_F(APaneControllerOracleTest, DetailListRunsWithTheFocusedRowsKeyBoundAndFollowsItOnRefresh)
{
    auto* pReport = new ATestSessionReport(m_pConnection.get(), 2, 2);
    pReport->AddSubPane(new ATestPiecesReport(pReport));
    APaneController* pController = Open(RUNTIME_CLASS(APaneControllerListList), pReport);
    ASSERT_NE(pController, nullptr);
    ASSERT_NE(pController->GetTabWnd(), nullptr);
    ASSERT_EQ(pController->GetTabWnd()->GetTabCount(), 1);
    auto* pDetail = dynamic_cast<AListGridView*>(pController->GetTabWnd()->GetTabWnd(0));
    ASSERT_NE(pDetail, nullptr);
    ListWindows::Finish(pDetail);
    EXPECT_EQ(ListWindows::Rows(pController->GetListView()).size(), 4u);
    EXPECT_EQ(Runs(kDetail), 0u) << "nothing runs before a row of the master is focused";
    EXPECT_EQ(ListWindows::Rows(pDetail).size(), 1u);

    ListWindows::FocusRow(pController->GetListView(), 1);
    ListWindows::Finish(pDetail);
    EXPECT_EQ(Runs(kDetail), 1u) << "the statement keeps its placeholder: the key is bound";
    EXPECT_EQ(ListWindows::Rows(pDetail), (std::vector<std::vector<std::string>>{
                                              {"PIECE", "SQL_TEXT"},
                                              {"0", "SELECT dept,    COUNT(*) FROM emp WHERE sal > 10 AND "},
                                              {"1", "standard = 1 "},
                                              {"2", "GROUP BY dept ORDER BY 1"}}));

    ListWindows::FocusRow(pController->GetListView(), 2);
    ListWindows::Finish(pDetail);
    ASSERT_EQ(ListWindows::Rows(pDetail).size(), 2u);
    EXPECT_EQ(ListWindows::Rows(pDetail)[1], (std::vector<std::string>{"0", "DELETE FROM bonus"}));

    // Refresh on the detail list runs it again with the master's current key.
    pDetail->SendMessage(WM_COMMAND, 32848);
    ListWindows::Finish(pDetail);
    EXPECT_EQ(Runs(kDetail), 3u);
    ASSERT_EQ(ListWindows::Rows(pDetail).size(), 2u);
    EXPECT_EQ(ListWindows::Rows(pDetail)[1][1], "DELETE FROM bonus");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
