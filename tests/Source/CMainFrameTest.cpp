// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame after a whole start of the program: its bars and menu, the command
// states, the output services, full-screen mode and the bar states kept over a restart.
#include "CMainFrame.h"

#include "Base/AProgramVersion.h"
#include "CTarvikApp.h"
#include "Registry/APreferenceStore.h"
#include "Source/MainFrameTestSupport.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/AfxRes.h"
#include "core/CCmdUI.h"
#include "core/TestHooks.h"
#include "ui/CDockBar.h"
#include "ui/CFont.h"
#include "ui/CDocument.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMenu.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "Source/CStateCmdUI.h"

#include "basic/BasicApi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Every test that needs the program makes its own CTarvikApp as a local variable and ends the main
// window before that variable leaves scope. A test can therefore set things up before
// InitInstance, or run the program twice in a row as the restart test does.
class CMainFrameTest : public StartedProgramTest
{
protected:
    // What the menu would show for command nID: enabled (TRUE/FALSE) and check mark (-1: none set).
    struct State
    {
        BOOL m_bEnabled;
        int m_nCheck;
    };
    // Asks the frame the way a menu would. DoUpdate looks for the command's update handler, and
    // the TRUE makes it disable a command that has no handler at all, so m_bEnabled is FALSE in
    // that case too.
    static State Update(CMainFrame* pFrame, UINT nID)
    {
        // A new state object for each question keeps the check mark of an earlier command from
        // showing up in the answer for this one.
        CStateCmdUI state(nID);
        state.DoUpdate(pFrame, TRUE);
        return {state.m_bEnabled, state.m_nCheck};
    }
};

// Gives the control ID of the dock bar that holds pBar, for comparison with the AFX_IDW_DOCKBAR
// values. A bar without a dock bar gives 0, which equals none of them, so the comparison fails
// instead of a null pointer being followed.
UINT DockSide(CControlBar* pBar)
{
    return pBar->m_pDockBar ? UINT(pBar->m_pDockBar->GetDlgCtrlID()) : 0;
}
} // namespace

// Reads the frame directly after InitInstance without sending any command, so every value here is
// a starting state.
TEST_F(CMainFrameTest, FirstStartShowsBarsMenuAndCaption)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    ASSERT_NE(pFrame, nullptr);

    CString strCaption;
    pFrame->GetWindowText(strCaption);
    EXPECT_STREQ(strCaption, "TarvikSQL - [unnamed project]");

    // The pointer is asserted because the next line follows it. The ID is added to the message so
    // that a failure names the bar.
    for (UINT nID : {99u, 317u, 277u, 350u})
    {
        ASSERT_NE(pFrame->GetToolBar(nID), nullptr) << nID;
        EXPECT_TRUE(pFrame->GetToolBar(nID)->IsWindowVisible()) << nID;
    }
    CToolBar* pMain = pFrame->GetToolBar(99);
    // This pins the button's place, and the next line relies on it by using the same index 32. If
    // a button is added in front of it, both lines have to change.
    EXPECT_EQ(pMain->CommandToIndex(ID_EDIT_FIND), 32);
    EXPECT_TRUE(pMain->GetButtonStyle(32) & TBSTYLE_CHECK);
    // This button is looked up by its command, so unlike the find button it may move without
    // breaking the test.
    EXPECT_TRUE(pMain->GetButtonStyle(pMain->CommandToIndex(CMainFrame::kIdConnectRdbms)) & TBSTYLE_DROPDOWN);
    EXPECT_TRUE(pFrame->GetToolBar(350)->GetButtonStyle(1) & TBSTYLE_CHECK);
    EXPECT_TRUE(pFrame->GetToolBar(350)->GetButtonStyle(3) & TBSTYLE_CHECK);
    EXPECT_TRUE(pFrame->GetStatusBar()->IsWindowVisible());
    CString strProduct, strFile;
    AProgramVersion::GetVersionStrings(strProduct, strFile);
    EXPECT_NE(pFrame->GetStatusText().Find(strFile), -1) << pFrame->GetStatusText();
    EXPECT_STREQ(pFrame->GetStatusBar()->GetPaneText(0), pFrame->GetStatusText());
    // The frame goes back to the idle message whenever no other prompt is shown. If
    // GetMessageString gave a different text here, the version would vanish from the first pane at
    // the first idle moment.
    CString strIdle;
    pFrame->GetMessageString(AFX_IDS_IDLEMESSAGE, strIdle);
    EXPECT_STREQ(strIdle, pFrame->GetStatusText()) << "the status text outlasts the idle message";

    EXPECT_TRUE(pFrame->IsWorkBarVisible());
    EXPECT_EQ(DockSide(pFrame->GetWorkBar()), UINT(AFX_IDW_DOCKBAR_LEFT));
    // A first run opens the work bar wider than its made size, for a connection root's label.
    EXPECT_GT(pFrame->GetWorkBar()->GetVertSize().cx, 140);
    // Only the width grows on a first run. The height is compared exactly, the width just against
    // its lower bound.
    EXPECT_EQ(pFrame->GetWorkBar()->GetVertSize().cy, 100);
    // The casts give the braced list one element type, without which the loop could not deduce it.
    // The four bars are hidden, yet each must already sit in the bottom dock bar, so that showing
    // one later needs no docking first.
    for (CControlBar* pBar :
         {(CControlBar*)pFrame->GetOutputBar(), (CControlBar*)pFrame->GetWatchList(),
          (CControlBar*)pFrame->GetBreakpointList(), (CControlBar*)pFrame->GetCallStack()})
    {
        EXPECT_FALSE(pBar->IsVisible()) << pBar->GetDlgCtrlID();
        EXPECT_EQ(DockSide(pBar), UINT(AFX_IDW_DOCKBAR_BOTTOM)) << pBar->GetDlgCtrlID();
    }

    // Other code finds the recent lists and the syntax-file submenu by position.
    CMenu* pMenu = pFrame->GetMenu();
    // Each level of the menu is asserted before the next is followed, since GetSubMenu gives null
    // for a position that holds no popup.
    ASSERT_NE(pMenu, nullptr);
    ASSERT_NE(pMenu->GetSubMenu(0), nullptr);
    // Positions count from 0 and include separators and plain items. Inserting anything above
    // these two popups moves them away from 18 and 19.
    ASSERT_NE(pMenu->GetSubMenu(0)->GetSubMenu(18), nullptr);
    EXPECT_EQ(pMenu->GetSubMenu(0)->GetSubMenu(18)->GetMenuItemID(0), 8706u);
    ASSERT_NE(pMenu->GetSubMenu(0)->GetSubMenu(19), nullptr);
    EXPECT_EQ(pMenu->GetSubMenu(0)->GetSubMenu(19)->GetMenuItemID(0), 8759u);
    // The conditional covers a menu bar with no popup at position 4: pViewAs is then null and the
    // assertion below reports it.
    CMenu* pViewAs = pMenu->GetSubMenu(4) ? pMenu->GetSubMenu(4)->GetSubMenu(5) : nullptr;
    ASSERT_NE(pViewAs, nullptr);
    ASSERT_NE(pViewAs->GetSubMenu(23), nullptr);
    // GetMenuState answers UINT(-1) for a command the menu does not contain, so this shows that
    // item 8898 is gone and not merely greyed.
    EXPECT_EQ(pViewAs->GetSubMenu(23)->GetMenuState(8898, MF_BYCOMMAND), UINT(-1))
        << "the syntax files replace the placeholder";
    // The window is destroyed while the application object still exists. pFrame must not be used
    // after this call.
    pFrame->DestroyWindow();
}

// Compares commands that have a handler with commands that have none, then sends the bar commands
// and follows their effect.
TEST_F(CMainFrameTest, CommandsWithoutHandlerAreDisabledAndTheFrameCommandsEnabled)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    for (UINT nID : {32776u, 32786u, 32946u, 32949u, 32950u, 32842u, UINT(ID_VIEW_TOOLBAR)})
        EXPECT_EQ(Update(pFrame, nID).m_bEnabled, TRUE) << nID;
    for (UINT nID : {32845u, 32881u, 8808u})
        EXPECT_EQ(Update(pFrame, nID).m_bEnabled, FALSE) << nID;
    // A 0 means that the handler ran and cleared the check mark. Had it set none, the value would
    // be -1, so this also proves that the handler takes care of the mark.
    EXPECT_EQ(Update(pFrame, CMainFrame::kIdFullScreen).m_nCheck, 0);
    EXPECT_EQ(Update(pFrame, ID_VIEW_TOOLBAR).m_nCheck, 1);
    EXPECT_TRUE(pFrame->IsCommandEnabled(CMainFrame::kIdConnectionFolder));
    EXPECT_TRUE(pFrame->IsCommandEnabled(CMainFrame::kIdOpenSqlEditor));
    // The project node is selected from the start, so the connect commands work at once.
    EXPECT_EQ(Update(pFrame, 32787).m_bEnabled, TRUE);
    // The frame's own query has to agree with the update route tested one line above for the same
    // command.
    EXPECT_TRUE(pFrame->IsCommandEnabled(32787));

    // The bar commands toggle their bars.
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdShowOutputBar);
    // The output bar starts hidden, so the first command shows it and the second hides it. The
    // work bar starts visible, so a single command hides it.
    EXPECT_TRUE(pFrame->IsOutputBarVisible());
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdShowOutputBar);
    EXPECT_FALSE(pFrame->IsOutputBarVisible());
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdShowWorkBar);
    EXPECT_FALSE(pFrame->IsWorkBarVisible());
    pFrame->DestroyWindow();
}

// Follows a line of output through its three possible fates: dropped when the bar is hidden and
// nothing is being collected, kept in the pending arrays when it is hidden but compile errors are
// collected, and written to the pane when the bar is visible.
TEST_F(CMainFrameTest, OutputGoesToAVisibleBarOrIsKeptOnlyWhileCompileErrorsAreCollected)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    AOutputBar* pBar = pFrame->GetOutputBar();
    pFrame->GetPreferenceStore()->GetSettings().m_sShowTimeInOutput = "1";
    // The time of day is (13 * 60 + 5) * 60 + 9 = 47109 seconds, added in milliseconds to
    // midnight. With the clock held still, the time prefix in the expected text can be compared
    // exactly.
    AfxSetTestClock(1767225600000LL + ((13 * 60 + 5) * 60 + 9) * 1000LL); // 2026-01-01 13:05:09 UTC

    pFrame->WriteOutputText("dropped");
    EXPECT_EQ(pBar->GetLineCount(), 0);
    EXPECT_EQ(pFrame->GetPendingMessages().GetSize(), 0);

    pFrame->SetCompileErrorsPending(TRUE);
    const CString message("PLS-00201"), detail1("SCOTT.PROC");
    // The null third argument is stored as an empty string, not skipped. That keeps the pending
    // arrays in step, so that one index always means one message.
    pFrame->WriteOutput(&message, &detail1, nullptr);
    pFrame->WriteOutputText(nullptr, "line 3");
    ASSERT_EQ(pFrame->GetPendingMessages().GetSize(), 2);
    EXPECT_STREQ(pFrame->GetPendingMessages()[0], "PLS-00201");
    EXPECT_STREQ(pFrame->GetPendingDetails1()[0], "SCOTT.PROC");
    EXPECT_STREQ(pFrame->GetPendingDetails2()[0], "");
    EXPECT_STREQ(pFrame->GetPendingMessages()[1], "");
    EXPECT_STREQ(pFrame->GetPendingDetails1()[1], "line 3");
    EXPECT_EQ(pBar->GetLineCount(), 0);
    pFrame->SetCompileErrorsPending(FALSE);

    // Unlike the calls above, this one brings up the hidden bar before it writes. The line break
    // inside the text becomes a space, so one message stays one line, and the number 42 is kept as
    // the text "42".
    pFrame->ShowOutputText("Statement processed\nin 2 s", "d1", "d2", "d3", "d4", 42);
    EXPECT_TRUE(pFrame->IsOutputBarVisible());
    // The time setting is still on here, yet the expected text has a bare line break at this
    // place: an empty text gets no time prefix.
    pFrame->WriteOutputText("");
    // The setting is changed between two writes to show that it is read for each line, so "plain"
    // comes out without a time.
    pFrame->GetPreferenceStore()->GetSettings().m_sShowTimeInOutput = "0";
    pFrame->WriteOutputText("plain");
    AfxResetTestClock();
    EXPECT_STREQ(pBar->GetMessageText(), "2026-01-01 13:05:09 - Statement processed in 2 s\n\nplain\n");
    EXPECT_STREQ(pBar->GetOutputDetails(2).strObjectName, "d4") << "slot of the first line";
    EXPECT_STREQ(pBar->GetOutputDetails(2).strObjectKind, "42");
    // The two entries are those collected earlier. Neither ending the collection nor writing to
    // the visible bar empties the arrays.
    EXPECT_EQ(pFrame->GetPendingMessages().GetSize(), 2) << "a visible bar keeps nothing back";
    CString strShown;
    // The pane's window text is read as well, because the bar's own message text would not show
    // whether the control received it.
    pBar->GetOutputPane().GetWindowText(strShown);
    EXPECT_NE(strShown.Find("Statement processed in 2 s"), -1);

    pFrame->GetStatusBar()->ShowMessage("ORA-00942: table or view does not exist", TRUE);
    pFrame->ClearOutput();
    EXPECT_EQ(pBar->GetLineCount(), 0);
    EXPECT_FALSE(pFrame->GetStatusBar()->IsMessagePending()) << "the highlighted message goes too";
    pBar->GetOutputPane().GetWindowText(strShown);
    EXPECT_STREQ(strShown, "");
    pFrame->DestroyWindow();
}

// Enters full-screen mode from a deliberately mixed arrangement and checks that leaving it brings
// back exactly that arrangement, not a default one.
TEST_F(CMainFrameTest, FullScreenNeedsAChildAndRestoresWhatWasShownBefore)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();

    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdFullScreen);
    EXPECT_FALSE(pFrame->IsFullScreen()) << "no child window";
    EXPECT_EQ(Update(pFrame, CMainFrame::kIdFullScreen).m_nCheck, 0);

    ASSERT_TRUE(app.OpenProcedureTemplate());
    CMDIChildWnd* pChild = pFrame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    // The child must not be maximised beforehand, otherwise the check at the end that it was
    // restored would say nothing.
    pFrame->MDIRestore(pChild);
    // One bar hidden, one debugger bar shown and one of several toolbars hidden: code that simply
    // showed everything again on leaving would fail on the first and the last.
    pFrame->ShowOutputBar(FALSE);
    pFrame->ShowWatchList(TRUE);
    pFrame->GetToolBar(317)->ShowWindow(SW_HIDE);
    CRect rectBefore;
    pFrame->GetWindowRect(&rectBefore);

    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdFullScreen);
    ASSERT_TRUE(pFrame->IsFullScreen());
    EXPECT_EQ(Update(pFrame, CMainFrame::kIdFullScreen).m_nCheck, 1);
    EXPECT_FALSE(pFrame->IsWorkBarVisible());
    EXPECT_FALSE(pFrame->GetToolBar(99)->IsWindowVisible());
    EXPECT_FALSE(pFrame->GetStatusBar()->IsWindowVisible());
    EXPECT_TRUE(pFrame->IsWatchListVisible()) << "the debugger bars are left alone";
    EXPECT_TRUE(pChild->GetStyle() & WS_MAXIMIZE);
    ASSERT_NE(pFrame->GetFullScreenBar(), nullptr);
    ASSERT_TRUE(pFrame->GetFullScreenBar()->IsFloating());
    // The handle is taken while the floating frame exists. After the mode ends only ::IsWindow on
    // the saved value can still be asked, as the window object may be gone.
    const HWND hFloatingFrame = pFrame->GetFullScreenBar()->GetParentFrame()->GetSafeHwnd();
    EXPECT_TRUE(::IsWindowVisible(hFloatingFrame));

    // Esc ends the mode and still goes on to the window it was meant for.
    MSG msg{};
    // The key is addressed to the child, as it would be while the user types in an editor, and the
    // frame still has to notice it in PreTranslateMessage.
    msg.hwnd = pChild->GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_ESCAPE;
    EXPECT_FALSE(pFrame->PreTranslateMessage(&msg));
    EXPECT_FALSE(pFrame->IsFullScreen());
    EXPECT_FALSE(::IsWindow(hFloatingFrame)) << "the full-screen bar's floating frame goes with it";
    EXPECT_TRUE(pFrame->IsWorkBarVisible());
    EXPECT_FALSE(pFrame->IsOutputBarVisible()) << "hidden before, hidden after";
    EXPECT_TRUE(pFrame->GetToolBar(99)->IsWindowVisible());
    EXPECT_FALSE(pFrame->GetToolBar(317)->IsWindowVisible());
    EXPECT_TRUE(pFrame->GetStatusBar()->IsWindowVisible());
    EXPECT_TRUE(pFrame->IsWatchListVisible());
    EXPECT_FALSE(pChild->GetStyle() & WS_MAXIMIZE) << "a child that was not maximised is restored";
    CRect rectAfter;
    pFrame->GetWindowRect(&rectAfter);
    EXPECT_EQ(rectAfter, rectBefore);

    pFrame->EndFullScreen(); // harmless when the mode is off
    EXPECT_FALSE(pFrame->IsFullScreen());
    pFrame->DestroyWindow();
}

// Runs the program twice against the same stored settings. The inner block matters: the first
// application object must be gone before the second one starts.
TEST_F(CMainFrameTest, BarSizesAndPlacesSurviveARestart)
{
    {
        CTarvikApp app;
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* pFrame = app.GetMainFrame();
        // None of these values is a starting one: the output bar starts hidden, and the work bar
        // starts visible with a height of 100. Defaults could therefore not pass for restored
        // values.
        pFrame->GetOutputBar()->SetHorzSize(CSize(400, 180));
        pFrame->GetWorkBar()->SetVertSize(CSize(260, 300));
        pFrame->ShowOutputBar(TRUE);
        pFrame->ShowWorkBar(FALSE);
        // The first run ends through WM_CLOSE, the way a user closes the window, and not through
        // DestroyWindow as in most other tests.
        pFrame->SendMessage(WM_CLOSE);
        // m_pMainWnd may already be null here. ::IsWindow(nullptr) is FALSE, so a forgotten window
        // and a destroyed one both pass.
        EXPECT_FALSE(::IsWindow(app.m_pMainWnd ? app.m_pMainWnd->GetSafeHwnd() : nullptr));
    }
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    EXPECT_EQ(pFrame->GetOutputBar()->GetHorzSize(), CSize(400, 180));
    // The size is kept even for a bar that was hidden when the program closed.
    EXPECT_EQ(pFrame->GetWorkBar()->GetVertSize(), CSize(260, 300));
    EXPECT_TRUE(pFrame->IsOutputBarVisible());
    EXPECT_FALSE(pFrame->IsWorkBarVisible());
    EXPECT_EQ(DockSide(pFrame->GetOutputBar()), UINT(AFX_IDW_DOCKBAR_BOTTOM));
    pFrame->DestroyWindow();
}

// MakeEditorFont only fills the structure it is given, so this test needs no running program.
TEST_F(CMainFrameTest, EditorFontTakesTheEditorPreferencesAndCutsALongFaceName)
{
    struct Case
    {
        const char* id;
        const char* height;
        std::string face;
        LONG expectedHeight;
        std::string expectedFace;
    };
    // lfFaceName holds 32 characters including the closing zero, which leaves 31 for the name. Of
    // these 40 characters the last 9 are cut, while the case with exactly 31 must stay whole.
    const std::string longFace(40, 'x');
    const Case cases[] = {
        {"usual", "-13", "Courier New", -13, "Courier New"},
        {"31 fit", "12", std::string(31, 'y'), 12, std::string(31, 'y')},
        {"longer is cut", "10", longFace, 10, std::string(31, 'x')},
        {"no number", "", "", 0, ""},
    };
    for (const Case& c : cases)
    {
        LOGFONT lf;
        // The structure is filled with a non-zero pattern first, so a field that MakeEditorFont
        // leaves alone is found out: lfCharSet would read 127 instead of 0, and a face name of 31
        // characters would lack its closing zero.
        std::memset(&lf, 0x7f, sizeof(lf));
        CMainFrame::MakeEditorFont(lf, c.height, c.face.c_str());
        // The height is stored as text. Its sign is kept, so "-13" gives -13, and an empty text
        // gives 0.
        EXPECT_EQ(lf.lfHeight, c.expectedHeight) << c.id;
        EXPECT_EQ(std::string(lf.lfFaceName), c.expectedFace) << c.id;
        EXPECT_EQ(lf.lfWeight, 400) << c.id;
        EXPECT_EQ(lf.lfPitchAndFamily, FIXED_PITCH) << c.id;
        EXPECT_EQ(lf.lfCharSet, 0) << c.id;
    }
}

// The SQL editor drew its text about 7 pixels high: a stored font the system cannot draw as it
// stands gives way to the desktop's fixed-pitch font at its size.
TEST_F(CMainFrameTest, EditorFontFallsBackToTheDesktopsFixedFont)
{
    // The expected face and height are asked of the system and not written down here, because they
    // depend on the desktop the test runs on.
    LOGFONT fixed;
    CFont::GetSystemFixedFont(&fixed);
    struct Case
    {
        const char* id;
        const char* height;
        const char* face;
        // Also the expected return value: ChooseEditorFont answers TRUE when it gave up the stored
        // font.
        BOOL bFallBack;
    };
    // A missing face or a missing height is enough on its own to cause the fallback; both need not
    // be absent.
    const Case cases[] = {
        {"installed face", "14", "Liberation Mono", FALSE},
        {"Windows face with a stand-in", "-13", "Courier New", FALSE},
        {"face the system lacks", "14", "No Such Mono", TRUE},
        {"no face", "14", "", TRUE},
        {"no height", "", "Liberation Mono", TRUE},
        {"nothing stored", "", "", TRUE},
    };
    for (const Case& c : cases)
    {
        LOGFONT lf;
        std::memset(&lf, 0x7f, sizeof(lf));
        EXPECT_EQ(CMainFrame::ChooseEditorFont(lf, c.height, c.face), c.bFallBack) << c.id;
        // Face and height are replaced together. For "No Such Mono" at "14", the result has the
        // fixed font's face and also its height, and the 14 is not carried over.
        EXPECT_STREQ(lf.lfFaceName, c.bFallBack ? fixed.lfFaceName : c.face) << c.id;
        EXPECT_EQ(lf.lfHeight, c.bFallBack ? fixed.lfHeight : std::atoi(c.height)) << c.id;
        // Weight, pitch and character set are the same on both paths, whichever font was chosen.
        EXPECT_EQ(lf.lfWeight, 400) << c.id;
        EXPECT_EQ(lf.lfPitchAndFamily, FIXED_PITCH) << c.id;
        EXPECT_EQ(lf.lfCharSet, 0) << c.id;
    }
    // The editors of the delivered preferences draw with it.
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_STREQ(app.GetMainFrame()->GetEditorFont().lfFaceName, fixed.lfFaceName);
    EXPECT_EQ(app.GetMainFrame()->GetEditorFont().lfHeight, fixed.lfHeight);
    app.GetMainFrame()->DestroyWindow();
}

TEST_F(CMainFrameTest, PreferenceFileChangedOutsideIsAskedAboutOncePerChange)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    // The starting value is asserted because the edit further down searches the file for the
    // element with a 1 in it.
    ASSERT_STREQ(pFrame->GetPreferenceStore()->GetSettings().m_sShowTimeInOutput, "1");
    int nQuestions = 0;
    int nAnswer = IDNO;
    // Stands in for the user. Both variables are captured by reference, so a later change of
    // nAnswer decides the next reply without setting the hook again.
    AfxSetMessageBoxHook(
        [&](LPCTSTR, LPCTSTR, UINT)
        {
            ++nQuestions;
            return nAnswer;
        });
    const std::string path = tarvik::test::SettingsFolder() + "/preference.xml";
    std::string xml = tarvik::test::ReadFile(path);

    // Getting the focus is what makes the frame look at the file, so each WM_SETFOCUS stands for
    // the user coming back to the program.
    pFrame->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(nQuestions, 0) << "unchanged file";

    // A line break at the end changes the file but no setting in it, so the question must come
    // from the file having changed and not from a different value.
    xml += "\n";
    ASSERT_TRUE(tarvik::test::WriteFile(path, xml));
    pFrame->SendMessage(WM_SETFOCUS);
    // The second focus finds the same file that was just answered with No and must stay silent.
    pFrame->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(nQuestions, 1) << "No is not asked again until the file changes again";

    const std::string from = "<ShowTimeInOutput>1</ShowTimeInOutput>";
    // Swapping 1 for 0 alone would leave the file at its old length; the added line break changes
    // that as well. The element has to be in the file in exactly this form, since replace throws
    // when find comes back without a match.
    xml.replace(xml.find(from), from.size(), "<ShowTimeInOutput>0</ShowTimeInOutput>\n");
    ASSERT_TRUE(tarvik::test::WriteFile(path, xml));
    nAnswer = IDYES;
    pFrame->SendMessage(WM_SETFOCUS);
    EXPECT_EQ(nQuestions, 2);
    EXPECT_STREQ(pFrame->GetPreferenceStore()->GetSettings().m_sShowTimeInOutput, "0") << "Yes reloads";
    pFrame->DestroyWindow();
}

TEST_F(CMainFrameTest, FileMenuAndAboutReachTheApplicationAndExitClosesTheWindow)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CMenu* pFile = pFrame->GetMenu()->GetSubMenu(0);
    ASSERT_NE(pFile, nullptr);
    // The frame brings the items up to date when the popup is about to open. Without this message
    // the states read below would not come from the command handlers.
    pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pFile->GetSafeHmenu()), 0);
    // An item missing from the menu fails here too: GetMenuState then gives UINT(-1), which has
    // the MF_GRAYED bit set.
    for (UINT nID : {UINT(ID_FILE_NEW), UINT(ID_FILE_OPEN), UINT(ID_APP_EXIT)})
        EXPECT_FALSE(pFile->GetMenuState(nID, MF_BYCOMMAND) & MF_GRAYED) << nID;
    EXPECT_EQ(Update(pFrame, ID_APP_ABOUT).m_bEnabled, TRUE);

    pFrame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    ASSERT_NE(pFrame->MDIGetActive(), nullptr) << "File New opens an editor";
    // Comparing the template shows which kind of document was made, not only that some child
    // window appeared.
    EXPECT_EQ(pFrame->MDIGetActive()->GetActiveDocument()->GetDocTemplate(), app.GetSqlEditorTemplate());

    // The handle is saved first, because pFrame can no longer be used once the exit command has
    // closed the window.
    const HWND hFrame = pFrame->GetSafeHwnd();
    pFrame->SendMessage(WM_COMMAND, ID_APP_EXIT);
    EXPECT_FALSE(::IsWindow(hFrame));
}

TEST_F(CMainFrameTest, ScriptKeyCommandArmsTheCaptureAndTheFrameFeedsIt)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    EXPECT_EQ(Update(pFrame, 8795).m_bEnabled, TRUE);
    pFrame->SendMessage(WM_COMMAND, 8795);
    ASSERT_TRUE(pFrame->IsAdaptorMode());
    EXPECT_EQ(Update(pFrame, 8795).m_bEnabled, FALSE) << "armed once only";
    EXPECT_EQ(Update(pFrame, 8795).m_nCheck, 1);

    // The release of the keystroke that chose the command is swallowed, the next key is taken.
    MSG msg{pFrame->GetSafeHwnd(), WM_KEYUP, 'M', 0, 0, {0, 0}};
    // TRUE from PreTranslateMessage means that the message was consumed and goes no further. The
    // capture has to outlive this release, or choosing the command by keyboard would end it at
    // once.
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    EXPECT_TRUE(pFrame->IsAdaptorMode());
    // The character passes through and leaves the capture armed, which is why the F5 below is
    // still taken.
    msg.message = WM_CHAR;
    EXPECT_FALSE(pFrame->PreTranslateMessage(&msg)) << "characters are never taken";
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_F5;
    EXPECT_TRUE(pFrame->PreTranslateMessage(&msg));
    EXPECT_FALSE(pFrame->IsAdaptorMode()) << "one key ends the capture";
    EXPECT_EQ(Update(pFrame, 8795).m_nCheck, 0);
    pFrame->DestroyWindow();
}

TEST_F(CMainFrameTest, ScriptErrorsGoToTheAdaptorPaneAndTheStopCommandAsksFirst)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    // The interpreter is given the frame's window before any source is loaded, so that it is in
    // place for the very first error.
    BasicSetHostWindow(pFrame->GetSafeHwnd());

    // A compile error: its record's text reaches the Adaptor Output pane and the run is over.
    pFrame->SetAdaptorScriptRunning(TRUE);
    // BasicLoadSource gives 0 for a source that does not compile and 1 for one that does. The
    // frame learns of the error through events, so they have to be pumped before the pane is read;
    // 60000 limits the wait.
    EXPECT_EQ(BasicLoadSource("len \"abc\"\r\n"), 0);
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !pFrame->IsAdaptorScriptRunning(); }, 60000));
    CString strShown;
    pFrame->GetOutputBar()->GetAdaptorPane().GetWindowText(strShown);
    EXPECT_NE(strShown.Find("line :    0 error : '(' expected after sub name 'len'"), -1) << strShown;

    // A script that waits for input: 8798 asks first; No keeps it running, Yes stops it.
    EXPECT_EQ(Update(pFrame, 8798).m_bEnabled, FALSE);
    ASSERT_EQ(BasicLoadSource("input a\r\n"), 1);
    pFrame->SetAdaptorScriptRunning(TRUE);
    // BasicRun returns although the script is still waiting for its input, which leaves the test
    // free to send the stop command while it runs.
    ASSERT_EQ(BasicRun(1, -1), 1);
    EXPECT_EQ(Update(pFrame, 8798).m_bEnabled, TRUE);
    int nAnswer = IDNO;
    AfxSetMessageBoxHook(
        [&](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            EXPECT_STREQ(lpszText, "Are you sure you want to stop the running adaptor script ?");
            return nAnswer;
        });
    pFrame->SendMessage(WM_COMMAND, 8798);
    EXPECT_EQ(BasicIsRunning(), 1);
    nAnswer = IDYES;
    pFrame->SendMessage(WM_COMMAND, 8798);
    // The hook refers to a local variable of this test, so it is removed as soon as the last
    // question has been answered.
    AfxSetMessageBoxHook({});
    // The interpreter has stopped by the time the command returns, but the frame's own flag
    // follows only through events, hence the second wait.
    EXPECT_EQ(BasicIsRunning(), 0);
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return !pFrame->IsAdaptorScriptRunning(); }, 60000));
    pFrame->DestroyWindow();
}
