// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the explain-plan window's editor: the statement handed over by the main frame is
// explained once when the window first becomes active, not again later; Execute, Run current line
// and an empty editor hand their text to the window's explain form; without a form the message
// "function not implemented yet !".
#include "Dialogs/OracleDialogs/AEditExplainPlanView.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "ui/CDocument.h"
#include "ui/UiTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class AEditExplainPlanViewTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
    }
    void TearDown() override
    {
        if (m_pMain)
        {
            AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
            m_pMain->DestroyWindow();
        }
        StartedProgramTest::TearDown();
    }
    // Opens an explain window; its editor and form.
    void Open(AEditExplainPlanView*& pEditor, AOracleExplainPlanDlg*& pForm)
    {
        ASSERT_TRUE(m_app.OpenOracleExplainPlanTemplate());
        AfxPumpTestEvents(1);
        auto* pFrame = dynamic_cast<AOracleExplainPlanChildFrame*>(m_pMain->MDIGetActive());
        ASSERT_NE(pFrame, nullptr);
        pEditor = dynamic_cast<AEditExplainPlanView*>(pFrame->GetSplitter().GetPane(0, 0));
        pForm = dynamic_cast<AOracleExplainPlanDlg*>(pFrame->GetSplitter().GetPane(1, 0));
        ASSERT_NE(pEditor, nullptr);
        ASSERT_NE(pForm, nullptr);
    }
    static std::string Text(AEditExplainPlanView* pEditor)
    {
        CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
        const int nLast = pBuffer->GetLineCount() - 1;
        CString text;
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "\n");
        return text.GetString();
    }
    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
};
} // namespace

TEST_F(AEditExplainPlanViewTest, HandedStatementIsExplainedOnceWhenTheWindowAppears)
{
    m_pMain->SetExplainText(1, "SELECT *\r\nFROM dual");
    AEditExplainPlanView* pEditor = nullptr;
    AOracleExplainPlanDlg* pForm = nullptr;
    Open(pEditor, pForm);
    EXPECT_EQ(Text(pEditor), "SELECT *\nFROM dual");
    EXPECT_EQ(pEditor->GetCursorPos(), CPoint(0, 0));
    EXPECT_STREQ(m_pMain->GetExplainText(), "") << "taken";
    EXPECT_EQ(m_pMain->GetExplainKind(), -1);
    EXPECT_EQ(pForm->GetExplainCount(), 1);
    EXPECT_STREQ(pForm->GetStatement(), "SELECT *\nFROM dual");

    // A second window, then back: no second explain.
    AEditExplainPlanView* pOther = nullptr;
    AOracleExplainPlanDlg* pOtherForm = nullptr;
    Open(pOther, pOtherForm);
    EXPECT_EQ(pOtherForm->GetExplainCount(), 0) << "nothing was handed over";
    EXPECT_FALSE(pOther->IsRunOnActivation());
    pEditor->GetParentFrame()->ActivateFrame();
    AfxPumpTestEvents(1);
    EXPECT_EQ(pForm->GetExplainCount(), 1);

    // The caret's line, then an empty editor: an empty statement.
    pEditor->SetCursorPos(CPoint(0, 1));
    pEditor->SendMessage(WM_COMMAND, CSampleView::kRunCurrentLineCommand);
    EXPECT_STREQ(pForm->GetStatement(), "FROM dual");
    pEditor->ReplaceAllText("");
    pEditor->SendMessage(WM_COMMAND, CSampleView::kStartSqlCommand);
    EXPECT_EQ(pForm->GetExplainCount(), 3);
    EXPECT_STREQ(pForm->GetStatement(), "");
}

TEST_F(AEditExplainPlanViewTest, WithoutAFormTheExplainSaysSo)
{
    AEditExplainPlanView* pEditor = nullptr;
    AOracleExplainPlanDlg* pForm = nullptr;
    Open(pEditor, pForm);
    // The form leaves the document: the editor is alone.
    pForm->GetDocument()->RemoveView(pForm);
    std::vector<std::string> boxes;
    AfxSetMessageBoxHook(
        [&boxes](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            boxes.emplace_back(lpszText);
            return IDOK;
        });
    pEditor->SendMessage(WM_COMMAND, CSampleView::kExecuteCommand);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "function not implemented yet !");
}
