// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the plain window base: it ignores WM_CLOSE, closes its frame's document by command,
// knows whether the mouse is inside, starts panning on a plain middle click, and in the running
// program is listed among the open windows, serves the script hot keys and ends full-screen mode.
#include "Windows/AWnd.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Windows/ViewContainer.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/AfxRes.h"
#include "ui/CFrameWnd.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Notes the id of each WM_COMMAND that reaches the frame and then lets the base class handle it,
// so a test sees what a child sent up without changing how the frame reacts.
class CCommandRecordingFrame : public CFrameWnd
{
public:
    std::vector<UINT> commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The low word of wParam is the command id; the high word with the notification code is
        // left out, so ids compare directly.
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class AWndTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_pFrame = new CCommandRecordingFrame;
        // A fatal failure in SetUp keeps the test body from running, so the tests may use both
        // windows without checking them again.
        ASSERT_TRUE(m_pFrame->Create(nullptr, "frame"));
        ASSERT_TRUE(
            m_wnd.Create(nullptr, "plain", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 80), m_pFrame, 1234));
    }
    CCommandRecordingFrame* m_pFrame = nullptr;
    AWnd m_wnd;
};
} // namespace

TEST_F(AWndTest, CloseMessageLeavesTheWindowOpen)
{
    m_wnd.SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(m_wnd.GetSafeHwnd()));
}

TEST_F(AWndTest, CloseDocumentCommandAsksTheParentFrameToCloseItsDocument)
{
    // Commands that arrived while the windows were created are dropped, so the last entry can only
    // come from the message sent next.
    m_pFrame->commands.clear();
    m_wnd.SendMessage(WM_COMMAND, ID_AWND_CLOSE_DOCUMENT);
    // Must stay an ASSERT: back() on an empty vector is undefined.
    ASSERT_FALSE(m_pFrame->commands.empty());
    EXPECT_EQ(m_pFrame->commands.back(), static_cast<UINT>(ID_FILE_CLOSE));
}

TEST_F(AWndTest, MouseInsideFlagFollowsMoveAndLeave)
{
    EXPECT_FALSE(m_wnd.IsMouseInside());
    m_wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(m_wnd.IsMouseInside());
    EXPECT_EQ(m_wnd.SendMessage(WM_MOUSELEAVE), 1);
    EXPECT_FALSE(m_wnd.IsMouseInside());
}

TEST_F(AWndTest, PlainMiddleClickStartsPanningButNotWithCtrl)
{
    AWnd scrolling;
    // This window has a vertical scroll bar, which the fixture's m_wnd lacks.
    ASSERT_TRUE(scrolling.Create(nullptr, "scrolling", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                 CRect(0, 0, 100, 80), m_pFrame, 1235));
    // The Ctrl case comes first, while nothing holds the mouse; after the plain click the capture
    // would be set anyway.
    scrolling.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON | MK_CONTROL, MAKELPARAM(10, 10));
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << "Ctrl held";

    scrolling.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(10, 10));
    CWnd* pPan = CWnd::GetCapture();
    ASSERT_NE(pPan, nullptr) << "the pan window holds the mouse";
    EXPECT_NE(pPan, &scrolling);
    // The click goes to the window holding the capture, as real mouse input would, and not to the
    // scrolling window.
    pPan->SendMessage(WM_MBUTTONDOWN, MK_MBUTTON);
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << "a second middle click ends panning";
}

namespace
{
// A whole program start, for what needs the application object and its main frame.
using AWndProgramTest = StartedProgramTest;
} // namespace

TEST_F(AWndProgramTest, WindowIsListedWhileItLivesAndServesTheHotKeys)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CObList* pList = app.GetViewContainerList();
    // The count is taken after the start, so windows the program itself lists do not matter.
    const INT_PTR nBefore = pList->GetCount();
    {
        // The inner scope ends the window's life before the list is counted again at the end.
        AWnd wnd;
        EXPECT_EQ(wnd.GetViewTag().GetKind(), 6);
        EXPECT_EQ(wnd.GetViewTag().GetContainer(), nullptr);
        ASSERT_TRUE(wnd.Create(nullptr, "plain", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pFrame, 1236));
        ViewContainer* pContainer = wnd.GetViewTag().GetContainer();
        ASSERT_NE(pContainer, nullptr);
        EXPECT_EQ(pContainer->GetWindow(), &wnd);
        EXPECT_EQ(pList->GetCount(), nBefore + 1) << "one entry, though Create goes through CreateEx";
        EXPECT_EQ(pList->GetHead(), pContainer);

        // The message is built by hand and given straight to PreTranslateMessage, so no message
        // loop or focus takes part.
        MSG msg{};
        msg.hwnd = wnd.GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = 'K';
        // Adaptor mode makes the first K count as captured: the call returns TRUE and switches the
        // mode off. The same message then returns FALSE, which shows that only one key is taken.
        pFrame->SetAdaptorMode(TRUE);
        EXPECT_TRUE(wnd.PreTranslateMessage(&msg)) << "capture takes the key first";
        EXPECT_FALSE(pFrame->IsAdaptorMode()) << "the key ran its script";
        EXPECT_FALSE(wnd.PreTranslateMessage(&msg)) << "capture over";
    }
    EXPECT_EQ(pList->GetCount(), nBefore) << "the destroyed window left the list";
    pFrame->DestroyWindow();
}

TEST_F(AWndProgramTest, DestroyingTheWindowEndsFullScreenMode)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    ASSERT_TRUE(app.OpenProcedureTemplate());
    CMDIChildWnd* pChild = pFrame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    AWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "plain", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pChild, 1237));
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdFullScreen);
    // Without this check the later EXPECT_FALSE would also pass if full-screen mode had never
    // begun.
    ASSERT_TRUE(pFrame->IsFullScreen());
    // Destroyed explicitly and not by the destructor, so the frame can be examined afterwards
    // while it still exists.
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_FALSE(pFrame->IsFullScreen());
    EXPECT_TRUE(pFrame->IsWorkBarVisible()) << "the frame has its normal layout back";
    pFrame->DestroyWindow();
}
