// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's macro commands after a whole start of the program: 8856 records with
// the status bar's indicator and the recorder cursor until Ctrl+Break, 8743 opens the macro
// manager first and plays the second time, 8741 shows it again, and Ctrl+Break during a playback
// reaches the dialog as WM_CANCELJOURNAL.
#include "CMainFrame.h"

#include "CHookManagerDlg.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "MacroJournal.h"
#include "Source/CStateCmdUI.h"
#include "Source/MainFrameTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CommonDialogTestHooks.h"
#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class CMainFrameMacroTest : public StartedProgramTest
{
protected:
    static BOOL Enabled(CMainFrame* pFrame, UINT nID)
    {
        CStateCmdUI state(nID);
        state.DoUpdate(pFrame, TRUE);
        return state.m_bEnabled;
    }
    // The colour in the middle of the record indicator's pane.
    static COLORREF Indicator(CMainFrame* pFrame)
    {
        AStatusBar* pBar = pFrame->GetStatusBar();
        CRect pane;
        pBar->GetItemRect(1, &pane);
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(pBar, image));
        return image.At(pane.CenterPoint().x, pane.CenterPoint().y);
    }
};

const COLORREF kRed = RGB(220, 0, 0);
} // namespace

TEST_F(CMainFrameMacroTest, RecordingShowsTheIndicatorAndTheRecorderCursorUntilCtrlBreak)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    EXPECT_TRUE(Enabled(pFrame, 8741));
    EXPECT_TRUE(Enabled(pFrame, 8743));
    EXPECT_TRUE(Enabled(pFrame, 8856));
    EXPECT_NE(Indicator(pFrame), kRed);

    pFrame->SendMessage(WM_COMMAND, 8856);
    CHookManagerDlg* pDlg = pFrame->GetMacroDialog();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(IsJournalRecording());
    EXPECT_TRUE(pFrame->IsMacroRecording());
    EXPECT_FALSE(pDlg->IsWindowVisible());
    EXPECT_FALSE(Enabled(pFrame, 8856));
    EXPECT_EQ(Indicator(pFrame), kRed);
    AUtil().SetCursor(IDC_WAIT);
    EXPECT_EQ(::GetCursor(), AfxLoadCursor(30037));

    ASSERT_TRUE(AfxTestKeyPress(pFrame, "Ctrl+Pause"));
    AfxPumpTestEvents(1);
    EXPECT_FALSE(IsJournalRecording());
    EXPECT_FALSE(pFrame->IsMacroRecording());
    EXPECT_NE(Indicator(pFrame), kRed);
    AUtil().SetCursor(IDC_WAIT);
    EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_WAIT));
    EXPECT_TRUE(Enabled(pFrame, 8856));

    pFrame->SendMessage(WM_COMMAND, 8741); // F4 shows the hidden dialog again
    EXPECT_EQ(pFrame->GetMacroDialog(), pDlg);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    pFrame->DestroyWindow();
    EXPECT_EQ(GetMacroEvents(), nullptr);
}

TEST_F(CMainFrameMacroTest, PlayCommandOpensTheDialogFirstAndPlaysTheSecondTime)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->SendMessage(WM_COMMAND, 8743);
    CHookManagerDlg* pDlg = pFrame->GetMacroDialog();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    EXPECT_FALSE(IsJournalPlaying());

    // No events: the playback starts and ends at once.
    pFrame->SendMessage(WM_COMMAND, 8743);
    EXPECT_FALSE(pDlg->IsWindowVisible());
    EXPECT_FALSE(pDlg->GetDlgItem(CHookManagerDlg::kStartRecordingId)->IsWindowEnabled());
    ASSERT_TRUE(AfxPumpTestEventsUntil([] { return !IsJournalPlaying(); }, 20000));
    EXPECT_TRUE(pDlg->GetDlgItem(CHookManagerDlg::kStartRecordingId)->IsWindowEnabled());
    EXPECT_FALSE(pDlg->GetDlgItem(CHookManagerDlg::kStartPlaybackId)->IsWindowEnabled());
    pFrame->DestroyWindow();
}

TEST_F(CMainFrameMacroTest, CtrlBreakDuringAPlaybackEndsItThroughCancelJournal)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->SendMessage(WM_COMMAND, 8741);
    CHookManagerDlg* pDlg = pFrame->GetMacroDialog();
    ASSERT_NE(pDlg, nullptr);
    // Two key presses a minute apart: the playback waits between them.
    std::string bytes;
    for (UINT v : {256u, UINT(VK_SPACE), 1u, 0u, 256u, UINT(VK_SPACE), 1u, 60000u})
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    const std::string path = tarvik::test::MakeTempFolder("macro") + "/slow.rev";
    ASSERT_TRUE(tarvik::test::WriteFile(path, bytes));
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {path.c_str()});
    pDlg->SendMessage(WM_COMMAND, CHookManagerDlg::kOpenId);
    ASSERT_EQ(CountMacroEvents(), 2);

    pFrame->SendMessage(WM_COMMAND, 8743);
    ASSERT_TRUE(IsJournalPlaying());
    auto played = [&]
    {
        CString text;
        pDlg->GetDlgItemText(CHookManagerDlg::kPlayedCountId, text);
        return text == "1";
    };
    ASSERT_TRUE(AfxPumpTestEventsUntil(played, 20000));
    ASSERT_TRUE(AfxTestKeyPress(pFrame, "Ctrl+Pause"));
    ASSERT_TRUE(AfxPumpTestEventsUntil([] { return !IsJournalPlaying(); }, 20000));
    EXPECT_TRUE(pDlg->GetDlgItem(CHookManagerDlg::kStartPlaybackId)->IsWindowEnabled());
    EXPECT_EQ(CountMacroEvents(), 2);
    pFrame->DestroyWindow();
}
