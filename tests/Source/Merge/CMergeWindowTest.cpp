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
#include "Merge/CMergeSplitterWndEx.h"
#include "ProbeCmdUI.h"
#include "Source/MainFrameTestSupport.h"
#include "support/TestSupport.h"

#include "core/CCmdUI.h"
#include "core/AfxRes.h"
#include "ui/CScrollBar.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>

namespace
{
using tarvik::test::MakeTempFolder;
using tarvik::test::WriteFile;

// Fixture that runs a test against a started program. SetUp brings up the main frame, Open puts a
// pair of texts into a compare window and records its frame in m_pFrame, and TearDown destroys the
// main frame while m_app is still alive. The frame pointers are plain observers: the windows are
// not deleted through them.
class CMergeWindowTest : public StartedProgramTest
{
protected:
    // The base class prepares the environment first, because InitInstance runs inside it. A failed
    // assertion here makes googletest skip the test body but still call TearDown, so m_pMain can
    // be null there.
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        // Messages shown during startup are dropped, so a test that reads the records sees what
        // happened after this point.
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        // Replaces whatever hook the test installed. The low four bits of nType hold the button
        // set; a box with Yes and No is answered No and the others OK, so an offer to save a
        // changed buffer cannot hold up the closing.
        AfxSetMessageBoxHook(
            [](LPCTSTR, LPCTSTR, UINT nType)
            { return (nType & 0xF) == MB_YESNOCANCEL || (nType & 0xF) == MB_YESNO ? IDNO : IDOK; });
        // Null when InitInstance failed in SetUp.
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
        // Open returns a value, so the fatal ASSERT macros, which expand to a plain return, cannot
        // be used in it. The EXPECT checks record a failure and let it carry on.
        EXPECT_TRUE(WriteFile(leftFile, left));
        EXPECT_TRUE(WriteFile(rightFile, right));
        if (!m_app.OpenMergeTemplate())
            return nullptr;
        // The window just made by the template is expected to be the active MDI child; the casts
        // below give null when it is another kind of window.
        CMDIChildWnd* pChild = m_pMain->MDIGetActive();
        auto* pDoc = pChild ? dynamic_cast<CMergeDoc*>(pChild->GetActiveDocument()) : nullptr;
        if (!pDoc)
            return nullptr;
        // Set only once the document is known to be a compare document. A second Open in the same
        // test moves m_pFrame to the newer window.
        m_pFrame = dynamic_cast<CMergeChildFrm*>(pChild);
        pDoc->leftPath = leftFile.c_str();
        pDoc->rightPath = rightFile.c_str();
        // Both buffers are emptied before loading, then compared once both are filled. The
        // differences and diffCount that the tests read come from the Recompare at the end, so it
        // has to follow both loads.
        pDoc->leftBuffer.FreeAll();
        pDoc->rightBuffer.FreeAll();
        EXPECT_TRUE(pDoc->leftBuffer.LoadFromFile(pDoc->leftPath));
        EXPECT_TRUE(pDoc->rightBuffer.LoadFromFile(pDoc->rightPath));
        EXPECT_TRUE(pDoc->Recompare());
        return pDoc;
    }
    // Asks the pane's own update handler about a command, as a menu would. The FALSE keeps
    // DoUpdate from disabling a command merely because it has no handler, so a false result comes
    // from a handler's decision.
    static BOOL Enabled(CMergeEditView* pView, UINT nID)
    {
        ProbeCmdUI ui(nID);
        ui.DoUpdate(pView, FALSE);
        return ui.m_bEnabled;
    }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    // Null until Open succeeds.
    CMergeChildFrm* m_pFrame = nullptr;
};

} // namespace

TEST_F(CMergeWindowTest, ThePanesShowTheirSidesInTheirColours)
{
    // Row 1 (b against B) is the first difference. "extra" exists only on the right, so row 4 is
    // the second one and the left pane shows a filler there.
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

    // The start values differ from the expected ones (black against white, 1 against 0, FALSE
    // against TRUE), so a call that leaves its outputs untouched cannot pass.
    COLORREF crBack = 0, crText = 1;
    BOOL bWhite = FALSE;
    pLeft->GetLineColors(0, crBack, crText, bWhite);
    EXPECT_EQ(crBack, 0xFFFFFFu);
    EXPECT_FALSE(bWhite);
    pLeft->GetLineColors(1, crBack, crText, bWhite);
    // Keeps the colour of an unselected difference. The right pane's "extra" row must have the
    // same one, and the selected row further down must not.
    const COLORREF crOther = crBack;
    EXPECT_EQ(crText, 0u);
    EXPECT_TRUE(bWhite);
    pLeft->GetLineColors(4, crBack, crText, bWhite); // the filler opposite "extra"
    EXPECT_EQ(crBack, CMergeEditView::kFillerColor);
    pRight->GetLineColors(4, crBack, crText, bWhite);
    EXPECT_EQ(crBack, crOther);
    // Selects the second difference, as indexes count from 0. Left row 4 was a filler a moment ago
    // and must now show a third colour, so selection takes precedence over filler.
    pLeft->GoToDifference(1, TRUE, FALSE);
    pLeft->GetLineColors(4, crBack, crText, bWhite);
    EXPECT_NE(crBack, CMergeEditView::kFillerColor) << "the selected difference's colour";
    EXPECT_NE(crBack, crOther);

    ProbeCmdUI status(CMergeDoc::kDiffStatusIndicator);
    pDoc->OnUpdateDiffStatus(&status);
    EXPECT_EQ(std::string(status.m_strText.GetString()), "Difference 2 of 2");
    // With -1 nothing is selected and the indicator falls back to the bare number of differences;
    // with index 1 it showed "2 of 2", one more than the index.
    pDoc->SetSelectedDiff(-1);
    pDoc->OnUpdateDiffStatus(&status);
    EXPECT_EQ(std::string(status.m_strText.GetString()), "2");
}

TEST_F(CMergeWindowTest, NavigationFollowsTheCaretAndTheSelection)
{
    // The differences are at rows 3 and 7, counted from 0, with equal rows around them. That
    // leaves room for the caret above, between and below them.
    CMergeDoc* pDoc = Open("1\n2\n3\nx\n5\n6\n7\ny\n9\n", "1\n2\n3\nX\n5\n6\n7\nY\n9\n");
    ASSERT_NE(pDoc, nullptr);
    CMergeEditView* pLeft = m_pFrame->GetMergePane(0);
    ASSERT_EQ(pDoc->diffCount, 2);
    pLeft->SetCursorPos(CPoint(0, 0));
    EXPECT_FALSE(Enabled(pLeft, CMergeEditView::kFirstDiff));
    EXPECT_TRUE(Enabled(pLeft, CMergeEditView::kLastDiff));
    // Copying one difference needs a selected one, and nothing is selected yet. Copying all needs
    // no selection, so it is enabled while the sides differ.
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
    // A Next on the last difference must leave index 1 selected: it neither wraps round to 0 nor
    // clears the selection.
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kNextDiff, 0);
    EXPECT_EQ(pDoc->GetSelectedDiff(), 1) << "nothing after the last";

    // Previous without a selection and the caret above the first difference: nothing.
    pDoc->SetSelectedDiff(-1);
    pLeft->SetCursorPos(CPoint(0, 1));
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kPrevDiff, 0);
    EXPECT_EQ(pDoc->GetSelectedDiff(), -1);
    // Row 8 lies below the second difference at row 7, so Previous finds index 1 from the caret
    // alone.
    pLeft->SetCursorPos(CPoint(0, 8));
    pLeft->SendMessage(WM_COMMAND, CMergeEditView::kPrevDiff, 0);
    EXPECT_EQ(pDoc->GetSelectedDiff(), 1);
}

TEST_F(CMergeWindowTest, CopyAllInEachDirectionEndsWithIdenticalSides)
{
    // Both directions start from a newly opened pair with differences at rows 0 and 2. A copy that
    // stopped after one block would leave diffCount at 1.
    for (UINT nCommand : {CMergeEditView::kAllLeft, CMergeEditView::kAllRight})
    {
        CMergeDoc* pDoc = Open("a\nb\nc\nd\n", "A\nb\nC\nd\n");
        ASSERT_NE(pDoc, nullptr);
        AfxClearMessageBoxRecords();
        m_pFrame->GetMergePane(0)->SendMessage(WM_COMMAND, nCommand, 0);
        EXPECT_EQ(pDoc->diffCount, 0);
        const auto records = AfxGetMessageBoxRecords();
        // Fatal, because back() on an empty container is undefined. The last record is the one
        // checked, as other messages may precede it.
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(std::string(records.back().strText.GetString()), "The selected files are identical.");
        // The copied side now counts as changed. Clearing both flags leaves nothing to save when
        // the windows are closed.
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
    // The explicit length limits the check to the first two characters of the line; it says
    // nothing about where the line ends.
    EXPECT_EQ(std::string(pDoc->leftBuffer.GetLineText(0), 2), "za");
    ASSERT_EQ(pDoc->editOrder.size(), 1u);
    // The Undo command goes to the right pane although the edit was made in the left. The
    // document's editOrder, shared by both panes, decides which buffer is undone.
    pRight->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_EQ(std::string(pDoc->leftBuffer.GetLineText(0), 1), "a");
    // editPos at the beginning means that no edit is left to undo. The undone step may stay in
    // editOrder for Redo, which is why the position is tested and not the size.
    EXPECT_EQ(pDoc->editPos, pDoc->editOrder.begin());
    pDoc->leftBuffer.SetModified(FALSE);
}

TEST_F(CMergeWindowTest, TheFrameKeepsHalvesAndItsHeader)
{
    CMergeDoc* pDoc = Open("a\n", "b\n");
    ASSERT_NE(pDoc, nullptr);
    m_pFrame->ShowWindow(SW_SHOWNORMAL);
    // SWP_NOMOVE makes the two zeros meaningless; only the size is set. The expected half is then
    // taken from the real client width, not from 800, because the frame has borders.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 800, 500, SWP_NOZORDER | SWP_NOMOVE);
    CRect client;
    m_pFrame->GetClientRect(&client);
    int cxCur = 0, cxMin = 0;
    m_pFrame->splitter.GetColumnInfo(0, cxCur, cxMin);
    EXPECT_EQ(cxCur, client.Width() / 2);
    m_pFrame->SetPaneHeader(0, pDoc->leftPath);
    AfxPumpTestEvents(0); // the idle message the new frame posted does not reach the header
    EXPECT_EQ(m_pFrame->GetPaneHeader(0), pDoc->leftPath);
}

TEST_F(CMergeWindowTest, AReadOnlyTargetIsRedirectedToAChosenFile)
{
    CMergeDoc* pDoc = Open("a\nb\n", "a\nc\n");
    ASSERT_NE(pDoc, nullptr);
    // A copy taken before saving, since SaveSide replaces pDoc->leftPath with the chosen name and
    // the old path is still needed for the checks.
    const std::string readOnly = std::string(pDoc->leftPath.GetString());
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string chosen = MakeTempFolder("chosen") + "/chosen.txt";
    // Answers Yes to the question about another name. Other boxes get 0, and the count of records
    // below would reveal them.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT nType) { return (nType & 0xF) == MB_YESNO ? IDYES : 0; });
    // The answer of the file dialog has to be queued before SaveSide, which opens it and returns
    // only when it is closed.
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {chosen.c_str()});
    AfxClearMessageBoxRecords();
    BOOL bSaved = FALSE;
    EXPECT_TRUE(pDoc->SaveSide(pDoc->leftPath, bSaved, TRUE));
    EXPECT_TRUE(bSaved);
    EXPECT_EQ(tarvik::test::ReadFile(chosen), "a\nb\n");
    // The old file must keep its content; the save went to the chosen file alone.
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
    // A stamp ten seconds old cannot equal the time of a new comparison, so an unchanged
    // lastCompareTime proves that none ran.
    const auto before = std::chrono::steady_clock::now() - std::chrono::seconds(10);
    pDoc->lastCompareTime = before;
    for (char c : std::string("hello"))
        pLeft->SendMessage(WM_CHAR, static_cast<WPARAM>(c), 1);
    EXPECT_EQ(std::string(pDoc->leftBuffer.GetLineText(0), 8), "helloabc");
    EXPECT_EQ(pDoc->lastCompareTime, before) << "no comparison while typing";
    // The timer message is sent by hand, so the test does not wait for the real pause.
    pLeft->SendMessage(WM_TIMER, CMergeEditView::kTypingTimer, 0);
    EXPECT_NE(pDoc->lastCompareTime, before) << "the pause ends in one comparison";
    // "helloabc" against "abc" and x against y are neighbouring rows, so they form one block and
    // the count stays 1.
    EXPECT_EQ(pDoc->diffCount, 1);

    // The stamp is put back, otherwise the comparison made by the timer would hide whether the
    // paste made its own.
    pDoc->lastCompareTime = before;
    ASSERT_TRUE(pLeft->PutToClipboard("q"));
    pLeft->SendMessage(WM_COMMAND, 57637, 0);
    EXPECT_NE(pDoc->lastCompareTime, before) << "a paste compares at once";
    pDoc->leftBuffer.SetModified(FALSE);
}

TEST_F(CMergeWindowTest, TheOtherPaneFollowsAVerticalScrollToTheSamePlace)
{
    // Rows of 300 characters and 200 rows leave room to scroll both ways. The longest row is
    // equally long on both sides, so the same relative place is also the same column, which the
    // last check relies on.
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
    // The two scroll calls move the left pane; this call is what carries the position over to its
    // sibling.
    pLeft->SyncSiblingScroll(TRUE);
    EXPECT_EQ(pRight->GetTopLine(), 40);
    EXPECT_EQ(pRight->GetOffsetChar(), pLeft->GetOffsetChar());
}

TEST_F(CMergeWindowTest, TheAltKeysOfTheToolTipsStepAndCopy)
{
    CMergeDoc* pDoc = Open("1\n2\n3\nx\n5\n6\n7\ny\n9\n", "1\n2\n3\nX\n5\n6\n7\nY\n9\n");
    ASSERT_NE(pDoc, nullptr);
    CMergeEditView* pLeft = m_pFrame->GetMergePane(0);
    pLeft->SetFocus();
    pLeft->SetCursorPos(CPoint(0, 0));
    // The rows run in order on one document, each starting from the state the previous one left. A
    // selected value of -1 means that the selection is not checked. Alt+Right on difference 0
    // leaves one difference, formerly index 1, so the next Alt+Down selects index 0; Alt+Left then
    // copies it and leaves none.
    const struct
    {
        const char* key;
        int selected;
        int diffs;
    } steps[] = {
        {"Alt+Down", 0, 2},   {"Alt+Down", 1, 2}, {"Alt+Up", 0, 2},
        {"Alt+End", 1, 2},    {"Alt+Home", 0, 2}, {"Alt+Return", 0, 2},
        {"Alt+Right", -1, 1}, {"Alt+Down", 0, 1}, {"Alt+Left", -1, 0},
    };
    for (const auto& step : steps)
    {
        // Fatal, because the expected values of later steps depend on this one having worked.
        ASSERT_TRUE(AfxTestKeyPress(pLeft, step.key)) << step.key;
        EXPECT_EQ(pDoc->diffCount, step.diffs) << step.key;
        if (step.selected >= 0)
            EXPECT_EQ(pDoc->GetSelectedDiff(), step.selected) << step.key;
    }
    EXPECT_EQ(std::string(pDoc->rightBuffer.GetLineText(3), 1), "x") << "Alt+Right copied left to right";
    EXPECT_EQ(std::string(pDoc->leftBuffer.GetLineText(7), 1), "Y") << "Alt+Left copied right to left";
    pDoc->leftBuffer.SetModified(FALSE);
    pDoc->rightBuffer.SetModified(FALSE);
}

TEST_F(CMergeWindowTest, ATypedWordIsOneStepOfTheEditOrder)
{
    CMergeDoc* pDoc = Open("abc\nx\n", "abc\ny\n");
    ASSERT_NE(pDoc, nullptr);
    CMergeEditView* pLeft = m_pFrame->GetMergePane(0);
    CMergeEditView* pRight = m_pFrame->GetMergePane(1);
    pLeft->SetCursorPos(CPoint(0, 0));
    for (char c : std::string("hello"))
        pLeft->SendMessage(WM_CHAR, static_cast<WPARAM>(c), 1);
    EXPECT_EQ(pDoc->editOrder.size(), 1u) << "the letters undo together, so they count once";
    pRight->SetCursorPos(CPoint(0, 0));
    pRight->InsertText("z");
    ASSERT_EQ(pDoc->editOrder.size(), 2u);
    // Each Undo is sent to the pane opposite the edit it reverts. The newest step goes first: the
    // right pane's "z", then the whole word "hello" on the left.
    pLeft->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_EQ(std::string(pDoc->rightBuffer.GetLineText(0), 3), "abc");
    pRight->SendMessage(WM_COMMAND, 57643, 0);
    EXPECT_EQ(std::string(pDoc->leftBuffer.GetLineText(0), 3), "abc");
    EXPECT_EQ(pDoc->editPos, pDoc->editOrder.begin());
    EXPECT_FALSE(Enabled(pLeft, 57643)) << "nothing is left to undo";
    // Redo runs forward from the oldest undone step, so the word returns before the "z" does.
    pLeft->SendMessage(WM_COMMAND, 57644, 0);
    EXPECT_EQ(std::string(pDoc->leftBuffer.GetLineText(0), 8), "helloabc");
    pDoc->leftBuffer.SetModified(FALSE);
    pDoc->rightBuffer.SetModified(FALSE);
}

TEST_F(CMergeWindowTest, CopyAllEndsWhenAFinalLineEndDifferenceSurvives)
{
    // The left text has no line end after "c" and the right one has. Copying rows may not remove
    // that difference, so a loop waiting for diffCount to reach 0 might not finish.
    CMergeDoc* pDoc = Open("a\nb\nc", "A\nb\nc\n");
    ASSERT_NE(pDoc, nullptr);
    ASSERT_GT(pDoc->diffCount, 0);
    m_pFrame->GetMergePane(0)->SendMessage(WM_COMMAND, CMergeEditView::kAllRight, 0);
    EXPECT_EQ(std::string(pDoc->rightBuffer.GetLineText(0), 1), "a");
    // Either outcome is accepted, 0 or the one surviving difference. The main check is that
    // SendMessage came back at all.
    EXPECT_LE(pDoc->diffCount, 1) << "the command returned: a pass that changes nothing ends it";
    pDoc->leftBuffer.SetModified(FALSE);
    pDoc->rightBuffer.SetModified(FALSE);
}

TEST_F(CMergeWindowTest, ThePanesShareTheSplittersScrollBarsAndScrollToTheSameRelativePlace)
{
    // The right side has rows four times as long as the left, which gives the two horizontal bars
    // different ranges.
    std::string left, right;
    for (int i = 0; i < 100; ++i)
    {
        left += std::string(100, 'a') + "\n";
        right += (i == 50 ? std::string("changed") : std::string(400, 'b')) + "\n";
    }
    CMergeDoc* pDoc = Open(left, right);
    ASSERT_NE(pDoc, nullptr);
    m_pFrame->ShowWindow(SW_SHOWNORMAL);
    m_pFrame->SetWindowPos(nullptr, 0, 0, 800, 500, SWP_NOZORDER | SWP_NOMOVE);
    CMergeEditView* pLeft = m_pFrame->GetMergePane(0);
    CMergeEditView* pRight = m_pFrame->GetMergePane(1);
    EXPECT_EQ(m_pFrame->splitter.GetScrollStyle(), DWORD(WS_HSCROLL | WS_VSCROLL));
    CScrollBar* pLeftBar = pLeft->GetScrollBarCtrl(SB_HORZ);
    CScrollBar* pRightBar = pRight->GetScrollBarCtrl(SB_HORZ);
    ASSERT_NE(pLeftBar, nullptr);
    ASSERT_NE(pRightBar, nullptr);
    EXPECT_EQ(pLeftBar->GetDlgCtrlID(), AFX_IDW_HSCROLL_FIRST);
    EXPECT_EQ(pRightBar->GetDlgCtrlID(), AFX_IDW_HSCROLL_FIRST + 1);
    // The panes sit side by side in one row, so the vertical bar is the same object for both,
    // while each column has a horizontal bar of its own.
    EXPECT_EQ(pLeft->GetScrollBarCtrl(SB_VERT), pRight->GetScrollBarCtrl(SB_VERT)) << "one bar for the row";
    CRect rcBar, rcPane;
    pRightBar->GetWindowRect(&rcBar);
    pRight->GetWindowRect(&rcPane);
    EXPECT_EQ(rcBar.top, rcPane.bottom) << "under its column";
    EXPECT_EQ(rcBar.left, rcPane.left);

    const int nRightLimit = pRightBar->GetScrollLimit();
    const int nLeftLimit = pLeftBar->GetScrollLimit();
    // The ranges must differ and neither may be empty; otherwise following in proportion could not
    // be told from copying the position.
    ASSERT_GT(nRightLimit, nLeftLimit);
    ASSERT_GT(nLeftLimit, 0);
    // The user drags the right pane's bar to its end.
    pRightBar->SetScrollPos(nRightLimit);
    // The bar is moved first, then the splitter is told. The handle in LPARAM tells it which
    // column's bar was dragged.
    m_pFrame->splitter.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nRightLimit),
                                   reinterpret_cast<LPARAM>(pRightBar->GetSafeHwnd()));
    EXPECT_EQ(pRight->GetOffsetChar(), nRightLimit);
    EXPECT_EQ(pLeftBar->GetScrollPos(), nLeftLimit) << "the left pane at its end too";
    EXPECT_EQ(pLeft->GetOffsetChar(), nLeftLimit);
    pRightBar->SetScrollPos(nRightLimit / 2);
    m_pFrame->splitter.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nRightLimit / 2),
                                   reinterpret_cast<LPARAM>(pRightBar->GetSafeHwnd()));
    EXPECT_EQ(pLeft->GetOffsetChar(),
              CMergeSplitterWndEx::FollowingPosition(nRightLimit / 2, nRightLimit, nLeftLimit));
    // Half of the leading range maps to 5 * 3 / 10 = 1.5, which becomes 2; plain integer division
    // would give 1.
    EXPECT_EQ(CMergeSplitterWndEx::FollowingPosition(5, 10, 3), 2) << "rounded to the nearest";
}

TEST_F(CMergeWindowTest, TheHeaderFollowsADraggedBarAndTheWindowSettingsRoundTrip)
{
    // Written before Open, because the setting is read while the window is being opened.
    m_app.WriteProfileInt("Settings", "LeftMax", 0);
    CMergeDoc* pDoc = Open("a\n", "b\n");
    ASSERT_NE(pDoc, nullptr);
    EXPECT_FALSE(m_pFrame->IsZoomed()) << "\"LeftMax\" 0 opens the window normal";
    m_pFrame->SetWindowPos(nullptr, 0, 0, 800, 500, SWP_NOZORDER | SWP_NOMOVE);
    // Moves the bar away from the middle, as a drag would. RecalcLayout applies the new width
    // before the timer handler reads it.
    m_pFrame->splitter.SetColumnInfo(0, 250, 10);
    m_pFrame->splitter.RecalcLayout();
    // The header timer fires every quarter of a second.
    EXPECT_LE(CMergeChildFrm::kHeaderPeriod, 250u);
    m_pFrame->SendMessage(WM_TIMER, CMergeChildFrm::kHeaderTimer, 0);
    UINT nID = 0, nStyle = 0;
    int cxWidth = 0;
    m_pFrame->headerBar.GetPaneInfo(0, nID, nStyle, cxWidth);
    // The header pane is one less than the column width of 250.
    EXPECT_EQ(cxWidth, 249) << "the header takes the dragged width";

    m_pFrame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(780, 480));
    int cxCur = 0, cxMin = 0;
    m_pFrame->splitter.GetColumnInfo(0, cxCur, cxMin);
    CRect client;
    m_pFrame->GetClientRect(&client);
    EXPECT_EQ(cxCur, client.Width() / 2) << "a resize makes both halves again";

    // Measured before WM_CLOSE, which stores the settings and takes the pane's window away.
    CRect rcLeft;
    m_pFrame->GetMergePane(0)->GetWindowRect(&rcLeft);
    m_pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app.GetProfileInt("Settings", "WLeft", 0), static_cast<UINT>(rcLeft.Width()));
    // The default 7 differs from the expected 0, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(m_app.GetProfileInt("Settings", "LeftMax", 7), 0u);
}
