// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the edit pane: the line breaks of FormatStatement (a table of cases), and in a list over
// an edit tab (layout 5) on the stand-in OCI the last statement of the focused session: nothing
// before a row is focused, the pieces joined in piece order and laid out, pairs of blanks halved,
// the session id bound to ":1", an empty pane for a session without one, and no typing.
#include "Source/Lists/OracleReportTestSupport.h"

#include "EditController/ADBAToolBoxEditView.h"
#include "EditController/AOracleLastSqlData.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Lists/APaneControllerListEdit.h"

namespace
{
struct FormatCase
{
    const char* pszId;
    const char* pszText;
    const char* pszFormatted;
};

const FormatCase kFormatCases[] = {
    {"clauses", "SELECT a FROM t WHERE b = 1 GROUP BY a ORDER BY a",
     "SELECT a \nFROM t \nWHERE b = 1 \nGROUP BY a \nORDER BY a"},
    {"every and", "select * from t where a = 1 and b = 2 and c = 3",
     "select * \nfrom t \nwhere a = 1 \nand b = 2 \nand c = 3"},
    {"inside words and quotes", "SELECT standard FROM t WHERE x = 'sand'",
     "SELECT st\nandard \nFROM t \nWHERE x = 's\nand'"},
    {"only the first of the others", "SELECT a FROM t FROM u", "SELECT a \nFROM t FROM u"},
    {"none", "COMMIT", "COMMIT"},
};

class ADBAToolBoxEditViewTest : public OracleReportTest
{
protected:
    // The session report with its last-statement pane, in a window; its edit pane.
    ADBAToolBoxEditView* OpenSessions(APaneController*& pController)
    {
        auto* pReport = new ATestSessionReport(m_pConnection.get(), 5, 0);
        pReport->AddSubPane(new AOracleLastSqlData(pReport));
        pController = Open(RUNTIME_CLASS(APaneControllerListEdit), pReport);
        if (!pController || !pController->GetTabWnd())
            return nullptr;
        return dynamic_cast<ADBAToolBoxEditView*>(pController->GetTabWnd()->GetTabWnd(0));
    }
    static std::vector<std::string> Lines(ADBAToolBoxEditView* pView)
    {
        CCrystalTextBuffer* pBuffer = pView->LocateTextBuffer();
        std::vector<std::string> lines;
        for (int i = 0; pBuffer && i < pBuffer->GetLineCount(); ++i)
            lines.emplace_back(pBuffer->GetLineText(i), static_cast<size_t>(pBuffer->GetLineLength(i)));
        return lines;
    }
};
} // namespace

TEST(ADBAToolBoxEditViewFormatTest, LineFeedsGoBeforeTheClauseWords)
{
    for (const FormatCase& c : kFormatCases)
    {
        CString text(c.pszText);
        ADBAToolBoxEditView::FormatStatement(text);
        EXPECT_STREQ(text, c.pszFormatted) << c.pszId;
    }
}

TEST_F(ADBAToolBoxEditViewTest, FocusedSessionShowsItsLastStatementJoinedLaidOutAndReadOnly)
{
    APaneController* pController = nullptr;
    ADBAToolBoxEditView* pEdit = OpenSessions(pController);
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->GetSubPaneIndex(), 0);
    EXPECT_EQ(Runs(AOracleLastSqlData::kStatement), 0u) << "nothing runs before a session is focused";
    EXPECT_EQ(Lines(pEdit), std::vector<std::string>{""});
    // The pane's objects were probed with the report's.
    EXPECT_EQ(Runs("SELECT 1 FROM v$sqltext"), 1u);

    ListWindows::FocusRow(pController->GetListView(), 1);
    EXPECT_EQ(Runs(AOracleLastSqlData::kStatement), 1u) << "the session id is bound, not written in";
    EXPECT_EQ(Lines(pEdit),
              (std::vector<std::string>{"SELECT dept,  COUNT(*) ", "FROM emp ", "WHERE sal > 10 ", "AND st",
                                        "andard = 1 ", "GROUP BY dept ", "ORDER BY 1"}));

    // Typing changes nothing.
    pEdit->SetFocus();
    pEdit->SendMessage(WM_CHAR, 'x', 1);
    EXPECT_EQ(Lines(pEdit)[0], "SELECT dept,  COUNT(*) ");

    // A session without a last statement leaves the pane empty.
    ListWindows::FocusRow(pController->GetListView(), 3);
    EXPECT_EQ(Lines(pEdit), std::vector<std::string>{""});
    ListWindows::FocusRow(pController->GetListView(), 2);
    EXPECT_EQ(Lines(pEdit), (std::vector<std::string>{"DELETE ", "FROM bonus"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
