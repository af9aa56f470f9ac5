// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the file compare window in the started program, opened through its template and
// loaded as the main window loads it: the two panes on their buffers, the colours of the lines,
// the navigation rules, revealing a difference, copy all, the routing of Undo and the frame's
// halves and header.
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Merge/CMergeChildFrm.h"
#include "Merge/CMergeDoc.h"
#include "Merge/CMergeEditView.h"
#include "Source/MainFrameTestSupport.h"
#include "support/TestSupport.h"

#include "core/CCmdUI.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>

namespace
{
using tarvik::test::MakeTempFolder;
using tarvik::test::WriteFile;

// Reads the enabled state a command's update handler gives.
class ProbeCmdUI : public CCmdUI
{
public:
    explicit ProbeCmdUI(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn = TRUE) override { m_bEnabled = bOn; }
    void SetText(LPCTSTR lpszText) override { m_strText = lpszText; }
    BOOL m_bEnabled = FALSE;
    CString m_strText;
};

class CMergeWindowTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook(
            [](LPCTSTR, LPCTSTR, UINT nType)
            { return (nType & 0xF) == MB_YESNOCANCEL || (nType & 0xF) == MB_YESNO ? IDNO : IDOK; });
        if (m_pMain)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // The compare window over the two texts; null when it could not be made.
    CMergeDoc* Open(const std::string& left, const std::string& right)
    {
        const std::string folder = MakeTempFolder("window");
        const std::string leftFile = folder + "/left.txt";
        const std::string rightFile = folder + "/right.txt";
        EXPECT_TRUE(WriteFile(leftFile, left));
        EXPECT_TRUE(WriteFile(rightFile, right));
        if (!m_app.OpenMergeTemplate())
            return nullptr;
        CMDIChildWnd* pChild = m_pMain->MDIGetActive();
        auto* pDoc = pChild ? dynamic_cast<CMergeDoc*>(pChild->GetActiveDocument()) : nullptr;
        if (!pDoc)
            return nullptr;
        m_pFrame = dynamic_cast<CMergeChildFrm*>(pChild);
        pDoc->leftPath = leftFile.c_str();
        pDoc->rightPath = rightFile.c_str();
        pDoc->leftBuffer.FreeAll();
        pDoc->rightBuffer.FreeAll();
        EXPECT_TRUE(pDoc->leftBuffer.LoadFromFile(pDoc->leftPath));
        EXPECT_TRUE(pDoc->rightBuffer.LoadFromFile(pDoc->rightPath));
        EXPECT_TRUE(pDoc->Recompare());
        return pDoc;
    }
    static BOOL Enabled(CMergeEditView* pView, UINT nID)
    {
        ProbeCmdUI ui(nID);
        ui.DoUpdate(pView, FALSE);
        return ui.m_bEnabled;
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    CMergeChildFrm* m_pFrame = nullptr;
};

} // namespace

TEST_F(CMergeWindowTest, ThePanesShowTheirSidesInTheirColours)
{
    CMergeDoc* pDoc = Open("a\nb\nc\nd\n", "a\nB\nc\nd\nextra\n");
    ASSERT_NE(pDoc, nullptr);
    ASSERT_NE(m_pFrame, nullptr);
    CMergeEditView* pLeft = m_pFrame->GetMergePane(0);
    CMergeEditView* pRight = m_pFrame->GetMergePane(1);
    ASSERT_NE(pLeft, nullptr);
    ASSERT_NE(pRight, nullptr);
    EXPECT_TRUE(pLeft->isLeftPane);
    EXPECT_FALSE(pRight->isLeftPane);
    EXPECT_EQ(pLeft->GetTextBuffer(), &pDoc->leftBuffer);
    EXPECT_EQ(pRight->GetTextBuffer(), &pDoc->rightBuffer);
    ASSERT_EQ(pDoc->diffCount, 2);

    COLORREF crBack = 0, crText = 1;
    BOOL bWhite = FALSE;
    pLeft->GetLineColors(0, crBack, crText, bWhite);
    EXPECT_EQ(crBack, 0xFFFFFFu);
    EXPECT_FALSE(bWhite);
    pLeft->GetLineColors(1, crBack, crText, bWhite);
    const COLORREF crOther = crBack;
    EXPECT_EQ(crText, 0u);
    EXPECT_TRUE(bWhite);
    pLeft->GetLineColors(4, crBack, crText, bWhite); // the filler opposite "extra"
    EXPECT_EQ(crBack, CMergeEditView::kFillerColor);
    pRight->GetLineColors(4, crBack, crText, bWhite);
    EXPECT_EQ(crBack, crOther);
    pLeft->GoToDifference(1, TRUE, FALSE);
    pLeft->GetLineColors(4, crBack, crText, bWhite);
    EXPECT_NE(crBack, CMergeEditView::kFillerColor) << "the selected difference's colour";
    EXPECT_NE(crBack, crOther);

    ProbeCmdUI status(CMergeDoc::kDiffStatusIndicator);
    pDoc->OnUpdateDiffStatus(&status);
    EXPECT_EQ(std::string(status.m_strText.GetString()), "Difference 2 of 2");
    pDoc->SetSelectedDiff(-1);
    pDoc->OnUpdateDiffStatus(&status);
    EXPECT_EQ(std::string(status.m_strText.GetString()), "2");
}

TEST_F(CMergeWindowTest, NavigationFollowsTheCaretAndTheSelection)
{
    CMergeDoc* pDoc = Open("1\n2\n3\nx\n5\n6\n7\ny\n9\n", "1\n2\n3\nX\n5\n6\n7\nY\n9\n");
    ASSERT_NE(pDoc, nullptr);
    CMergeEditView* pLeft = m_pFrame->GetMergePane(0);
    ASSERT_EQ(pDoc->diffCount, 2);
    pLeft->SetCursorPos(CPoint(0, 0));
    EXPECT_FALSE(Enabled(pLeft, CMergeEditView::kFirstDiff));
    EXPECT_TRUE(Enabled(pLeft, CMergeEditView::kLastDiff));
    EXPECT_FALSE(Enabled(pLeft, CMergeEditView::kCopyLeft));
    EXPECT_TRUE(Enabled(pLeft, CMergeEditView::kAllRight));

    // Next without a selection takes the first block at or below the caret; revealing line 3
    // puts line 0 at the top.
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kNextDiff, 0);
    EXPECT_EQ(pDoc->GetSelectedDiff(), 0);
    EXPECT_EQ(pLeft->GetTopLine(), 0);
    EXPECT_EQ(pLeft->GetCursorPos().y, 3);
    EXPECT_TRUE(Enabled(pLeft, CMergeEditView::kCopyRight));
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kNextDiff, 0);
    EXPECT_EQ(pDoc->GetSelectedDiff(), 1);
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kNextDiff, 0);
    EXPECT_EQ(pDoc->GetSelectedDiff(), 1) << "nothing after the last";

    // Previous without a selection and the caret above the first difference: nothing.
    pDoc->SetSelectedDiff(-1);
    pLeft->SetCursorPos(CPoint(0, 1));
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kPrevDiff, 0);
    EXPECT_EQ(pDoc->GetSelectedDiff(), -1);
    pLeft->SetCursorPos(CPoint(0, 8));
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kPrevDiff, 0);
    EXPECT_EQ(pDoc->GetSelectedDiff(), 1);
}

TEST_F(CMergeWindowTest, CopyAllInEachDirectionEndsWithIdenticalSides)
{
    for (UINT nCommand : {CMergeEditView::kAllLeft, CMergeEditView::kAllRight})
    {
        CMergeDoc* pDoc = Open("a\nb\nc\nd\n", "A\nb\nC\nd\n");
        ASSERT_NE(pDoc, nullptr);
        AfxClearMessageBoxRecords();
        m_pFrame->GetMergePane(0)->SendMessage(WM_COMMAND, nCommand, 0);
        EXPECT_EQ(pDoc->diffCount, 0);
        const auto records = AfxGetMessageBoxRecords();
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(std::string(records.back().strText.GetString()), "The selected files are identical.");
        pDoc->leftBuffer.SetModified(FALSE);
        pDoc->rightBuffer.SetModified(FALSE);
    }
}

TEST_F(CMergeWindowTest, UndoInTheOtherPaneUndoesTheLastEdit)
{
    CMergeDoc* pDoc = Open("a\nb\n", "a\nc\n");
    ASSERT_NE(pDoc, nullptr);
    CMergeEditView* pLeft = m_pFrame->GetMergePane(0);
    CMergeEditView* pRight = m_pFrame->GetMergePane(1);
    pLeft->SetCursorPos(CPoint(0, 0));
    pLeft->InsertText("z");
    EXPECT_EQ(std::string(pDoc->leftBuffer.GetLineText(0), 2), "za");
    ASSERT_EQ(pDoc->editOrder.size(), 1u);
    pRight->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_EQ(std::string(pDoc->leftBuffer.GetLineText(0), 1), "a");
    EXPECT_EQ(pDoc->editPos, pDoc->editOrder.begin());
    pDoc->leftBuffer.SetModified(FALSE);
}

TEST_F(CMergeWindowTest, TheFrameKeepsHalvesAndItsHeader)
{
    CMergeDoc* pDoc = Open("a\n", "b\n");
    ASSERT_NE(pDoc, nullptr);
    m_pFrame->ShowWindow(SW_SHOWNORMAL);
    m_pFrame->SetWindowPos(nullptr, 0, 0, 800, 500, SWP_NOZORDER | SWP_NOMOVE);
    CRect client;
    m_pFrame->GetClientRect(&client);
    int cxCur = 0, cxMin = 0;
    m_pFrame->splitter.GetColumnInfo(0, cxCur, cxMin);
    EXPECT_EQ(cxCur, client.Width() / 2);
    m_pFrame->SetPaneHeader(0, pDoc->leftPath);
    EXPECT_EQ(m_pFrame->GetPaneHeader(0), pDoc->leftPath);
}

TEST_F(CMergeWindowTest, AReadOnlyTargetIsRedirectedToAChosenFile)
{
    CMergeDoc* pDoc = Open("a\nb\n", "a\nc\n");
    ASSERT_NE(pDoc, nullptr);
    const std::string readOnly = std::string(pDoc->leftPath.GetString());
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string chosen = MakeTempFolder("chosen") + "/chosen.txt";
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT nType) { return (nType & 0xF) == MB_YESNO ? IDYES : 0; });
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {chosen.c_str()});
    AfxClearMessageBoxRecords();
    BOOL bSaved = FALSE;
    EXPECT_TRUE(pDoc->SaveSide(pDoc->leftPath, bSaved, TRUE));
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(tarvik::test::ReadFile(chosen), "a\nb\n");
    EXPECT_EQ(tarvik::test::ReadFile(readOnly), "a\nb\n");
    EXPECT_EQ(std::string(pDoc->leftPath.GetString()), chosen);
    EXPECT_EQ(std::string(m_pFrame->GetPaneHeader(0).GetString()), chosen);
    const auto records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::string(records[0].strText.GetString()),
              readOnly + " is read-only.\nWould you like to save it under another name?");
}

TEST_F(CMergeWindowTest, TypingComparesAfterThePauseAndAPasteAtOnce)
{
    CMergeDoc* pDoc = Open("abc\nx\n", "abc\ny\n");
    ASSERT_NE(pDoc, nullptr);
    CMergeEditView* pLeft = m_pFrame->GetMergePane(0);
    pLeft->SetCursorPos(CPoint(0, 0));
    const auto before = std::chrono::steady_clock::now() - std::chrono::seconds(10);
    pDoc->lastCompareTime = before;
    for (char c : std::string("hello"))
        pLeft->SendMessage(WM_CHAR, static_cast<WPARAM>(c), 1);
    EXPECT_EQ(std::string(pDoc->leftBuffer.GetLineText(0), 8), "helloabc");
    EXPECT_EQ(pDoc->lastCompareTime, before) << "no comparison while typing";
    pLeft->SendMessage(WM_TIMER, CMergeEditView::kTypingTimer, 0);
    EXPECT_NE(pDoc->lastCompareTime, before) << "the pause ends in one comparison";
    EXPECT_EQ(pDoc->diffCount, 1);

    pDoc->lastCompareTime = before;
    ASSERT_TRUE(pLeft->PutToClipboard("q"));
    pLeft->SendMessage(WM_COMMAND, 57637, 0);
    EXPECT_NE(pDoc->lastCompareTime, before) << "a paste compares at once";
    pDoc->leftBuffer.SetModified(FALSE);
}

TEST_F(CMergeWindowTest, TheOtherPaneFollowsAVerticalScrollToTheSamePlace)
{
    std::string left, right;
    for (int i = 0; i < 200; ++i)
    {
        left += std::string(300, 'a') + "\n";
        right += (i == 100 ? std::string("changed") : std::string(300, 'a')) + "\n";
    }
    CMergeDoc* pDoc = Open(left, right);
    ASSERT_NE(pDoc, nullptr);
    CMergeEditView* pLeft = m_pFrame->GetMergePane(0);
    CMergeEditView* pRight = m_pFrame->GetMergePane(1);
    pLeft->ScrollToColumn(120);
    pLeft->ScrollToLine(40);
    pLeft->SyncSiblingScroll(TRUE);
    EXPECT_EQ(pRight->GetTopLine(), 40);
    EXPECT_EQ(pRight->GetOffsetChar(), pLeft->GetOffsetChar());
}
