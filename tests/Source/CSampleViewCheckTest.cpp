// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL editor's offline check (command 8863) in the started program: it checks the
// selection when there is one, else the whole text, and its verdict reaches the output bar.
#include "SqlEditorTestSupport.h"

#include "DockableWindow/AOutputBar.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class CSampleViewCheckTest : public SqlEditorTest
{
protected:
    std::string OutputText() { return m_pMain->GetOutputBar()->GetMessageText().GetString(); }
};

TEST_F(CSampleViewCheckTest, TheSelectionIsCheckedWhenThereIsOneElseTheWholeText)
{
    CSampleView* pView = OpenEditor();
    ASSERT_NE(pView, nullptr);
    pView->InsertText("BEGIN NULL; END;\r\nSELECT ename FROM emp");

    // The first line alone is a valid block.
    pView->SetSelection(CPoint(0, 0), CPoint(16, 0));
    m_pMain->ClearOutput();
    pView->SendMessage(WM_COMMAND, 8863);
    std::string output = OutputText();
    EXPECT_NE(output.find("BEGIN NULL; END;: "), std::string::npos) << output;
    EXPECT_NE(output.find("PL/SQL Block ist gültig!"), std::string::npos) << output;
    EXPECT_EQ(output.find("Fehler"), std::string::npos) << output;

    // Without a selection the query on the second line follows the block: the block's verdict,
    // then the error at the query's first word, on line 2 (the CR LF counts as one line end).
    pView->SetSelection(CPoint(0, 1), CPoint(0, 1));
    m_pMain->ClearOutput();
    pView->SendMessage(WM_COMMAND, 8863);
    output = OutputText();
    EXPECT_NE(output.find("PL/SQL Block ist gültig!"), std::string::npos) << output;
    EXPECT_NE(output.find("SELECT: "), std::string::npos) << output;
    EXPECT_NE(output.find("Zeile 2"), std::string::npos) << output;
    EXPECT_NE(output.find("Spalte 1 "), std::string::npos) << output;
}
} // namespace
