// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the stored-unit editor: the outline built at once, rebuilt once after typing when its
// timer ticks and never without typing (the document stays modified for the save question), the
// outline pane toggled with 8756, and the context menu's "Toggle source examer" item.
#include "SqlEditor/AOracleStoredUnitView.h"

#include "SqlEditor/AChildStoredUnitFrame.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "CTarvikApp.h"
#include "SqlEditor/AUIThreadOracleExamineStoredUnit.h"

#include "ui/MenuTestHooks.h"
#include "ui/UiTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Drives the stored-unit editor in a started program and watches how many outline passes its
// examiner has made. SetUp opens a procedure window and keeps the frame and view that the tests
// use. Tick delivers the examine timer's message at once, and WaitForPasses then serves messages
// until the examiner has caught up. The tests share no state, as each gets its own program and
// window.
class AOracleStoredUnitViewTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        // The new window must become the active one, because the frame is fetched through
        // MDIGetActive right after.
        ASSERT_TRUE(m_app.OpenProcedureTemplate());
        m_pFrame = dynamic_cast<AChildStoredUnitFrame*>(m_pMain->MDIGetActive());
        ASSERT_NE(m_pFrame, nullptr);
        m_pView = dynamic_cast<AOracleStoredUnitView*>(m_pFrame->GetSplitter().GetPane(0, 0));
        ASSERT_NE(m_pView, nullptr);
        ASSERT_NE(m_pView->GetExaminer(), nullptr);
    }
    void TearDown() override
    {
        // The hook's lambda refers to local variables of the test that set it, and these are gone
        // by now.
        AfxSetTrackPopupMenuHook({});
        // TearDown also runs after a failed SetUp, when there may be no main window yet.
        if (m_pMain)
        {
            // A typed-in document asks to be saved on closing. Answering No lets the window close
            // without a person at the keyboard.
            AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDNO; });
            m_pMain->DestroyWindow();
        }
        StartedProgramTest::TearDown();
    }
    // Waits until the examiner has made nPasses outlines, serving the tree's rebuilds.
    void WaitForPasses(int nPasses)
    {
        // A failed ASSERT leaves only this helper, not the test. The wait accepts more passes than
        // asked for, so callers check the exact number themselves.
        ASSERT_TRUE(AfxPumpTestEventsUntil(
            [this, nPasses] { return m_pView->GetExaminer()->GetPassCount() >= nPasses; }, 10000));
        AfxPumpTestEvents(1);
    }
    int Passes() const { return m_pView->GetExaminer()->GetPassCount(); }
    // Sent directly, so a test decides when the timer ticks and need not wait for it.
    void Tick() { m_pView->SendMessage(WM_TIMER, AOracleStoredUnitView::kExamineTimer); }

    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    AChildStoredUnitFrame* m_pFrame = nullptr;
    AOracleStoredUnitView* m_pView = nullptr;
};
} // namespace

TEST_F(AOracleStoredUnitViewTest, OutlineRebuiltOnceAfterTypingAndNeverWithout)
{
    // The first pass runs when the window opens (over the empty text).
    WaitForPasses(1);
    EXPECT_EQ(Passes(), 1);

    Tick();
    AfxPumpTestEvents(1);
    EXPECT_EQ(Passes(), 1) << "no typing, no rebuild";

    // Typing alone does not start a pass; it marks the text as changed, and the next tick starts
    // the second pass.
    ASSERT_TRUE(AfxTestTypeText(m_pView, "PROCEDURE p IS x NUMBER; BEGIN NULL; END;"));
    Tick();
    WaitForPasses(2);
    EXPECT_EQ(Passes(), 2);
    EXPECT_GT(m_pFrame->GetOutlineTree().GetRecordCount(), 0) << "the typed procedure is outlined";
    EXPECT_TRUE(m_pView->GetDocument()->IsModified()) << "the close still asks to save";
    // The second pass has used up the change, so further ticks without typing must leave the count
    // at 2.
    Tick();
    Tick();
    AfxPumpTestEvents(1);
    EXPECT_EQ(Passes(), 2) << "once per change";
}

TEST_F(AOracleStoredUnitViewTest, ToggleHidesAndShowsTheOutlinePane)
{
    ASplitterWnd& splitter = m_pFrame->GetSplitter();
    EXPECT_TRUE(m_pView->IsExaminerShown());
    m_pView->SendMessage(WM_COMMAND, AOracleStoredUnitView::kToggleExaminerCommand);
    EXPECT_FALSE(m_pView->IsExaminerShown());
    EXPECT_FALSE(splitter.AreAllPanesShown());
    // Column 1 is the outline; hiding it shows as an ideal width of 0.
    EXPECT_EQ(splitter.GetColumnIdeal(1), 0);
    m_pView->SendMessage(WM_COMMAND, AOracleStoredUnitView::kToggleExaminerCommand);
    EXPECT_TRUE(m_pView->IsExaminerShown());
    EXPECT_TRUE(splitter.AreAllPanesShown());
    CRect frame;
    m_pFrame->GetWindowRect(&frame);
    // Showing the pane again computes both widths from the frame and cuts off fractions: a frame
    // 1000 wide gives 666 for the editor and 250 for the outline.
    EXPECT_EQ(splitter.GetColumnIdeal(0), int(frame.Width() / 1.5));
    EXPECT_EQ(splitter.GetColumnIdeal(1), int(frame.Width() / 4.0));
}

TEST_F(AOracleStoredUnitViewTest, ContextMenuOffersTheToggleAndLeavesTheSharedMenuAlone)
{
    AMenu* pShared = m_pMain->GetEditorContextMenu();
    // Counted before the menu opens, as the base for both comparisons below.
    const UINT nItems = pShared->GetMenuItemCount();
    UINT nLastId = 0;
    UINT nSeen = 0;
    // Stands in for the user: it looks at the menu while it is open and returns the toggle as the
    // chosen command.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            nSeen = UINT(::GetMenuItemCount(hMenu));
            nLastId = ::GetMenuItemID(hMenu, int(nSeen) - 1);
            return AOracleStoredUnitView::kToggleExaminerCommand;
        });
    m_pView->OnContextMenu(m_pView, CPoint(20, 20));
    AfxPumpTestEvents(1);
    EXPECT_EQ(nSeen, nItems + 2) << "a separator and the toggle";
    EXPECT_EQ(nLastId, AOracleStoredUnitView::kToggleExaminerCommand);
    // The two extra items must not end up in the main window's own menu, where they would show in
    // other editors and pile up with each opening.
    EXPECT_EQ(pShared->GetMenuItemCount(), nItems);
    EXPECT_FALSE(m_pView->IsExaminerShown()) << "the chosen item toggled the pane";
}
