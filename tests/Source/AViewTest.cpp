// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the view bases: the busy flag (no drawing while busy, one repaint when cleared, the
// "working" cursor, a worker's call carried to the window's thread), closing through the
// document, middle-button panning, F1 key messages, the container and the script hot keys.
#include "Frames/AListView.h"
#include "Frames/AScrollView.h"
#include "Windows/AView.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Windows/ViewContainer.h"
#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/AfxRes.h"
#include "core/KernelObjects.h"
#include "core/Threads.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "ui/CResourceManager.h"
#include "ui/ShellTestHooks.h"
#include "ui/WindowFunctions.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CCommandRecordingFrame : public CFrameWnd
{
public:
    std::vector<UINT> commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class CCountingView : public AView
{
public:
    int draws = 0;
    void OnDraw(CDC*) override { ++draws; }
    void PostNcDestroy() override {} // owned by the test
};

class CTestScrollView : public AScrollView
{
public:
    void PostNcDestroy() override {}
};

class CTestListView : public AListView
{
public:
    void PostNcDestroy() override {}
};

class CRefusingDocument : public CDocument
{
public:
    BOOL allow = FALSE;
    int asked = 0;
    BOOL CanCloseFrame(CFrameWnd*) override
    {
        ++asked;
        return allow;
    }
};

class AViewTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_pFrame = new CCommandRecordingFrame;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "frame"));
        ASSERT_TRUE(m_view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 90), m_pFrame,
                                  AFX_IDW_PANE_FIRST));
        m_pFrame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (m_view.GetSafeHwnd() != nullptr)
            m_view.DestroyWindow();
        UiTest::TearDown();
    }
    // Paints whatever is pending and returns how often the view drew.
    int paintNow()
    {
        m_view.UpdateWindow();
        AfxPumpTestEvents(1);
        return m_view.draws;
    }
    UINT lastCommand() const { return m_pFrame->commands.empty() ? 0 : m_pFrame->commands.back(); }

    CCommandRecordingFrame* m_pFrame = nullptr;
    CCountingView m_view;
};
} // namespace

TEST_F(AViewTest, BusyViewDoesNotDrawAndClearingBusyRepaintsOnce)
{
    paintNow();
    m_view.draws = 0;
    m_view.SetBusy(TRUE);
    EXPECT_TRUE(m_view.IsBusy());
    m_view.Invalidate();
    m_view.Invalidate();
    EXPECT_EQ(paintNow(), 0) << "redrawing is off while busy";

    m_view.SetBusy(FALSE);
    EXPECT_FALSE(m_view.IsBusy());
    EXPECT_EQ(paintNow(), 1) << "one repaint of the whole view";
    EXPECT_EQ(paintNow(), 1) << "and no more";
}

TEST_F(AViewTest, BusyFromAWorkerIsSwitchedOnTheWindowsThread)
{
    struct Job
    {
        CCountingView* view;
        BOOL busySeen = FALSE;
    } job{&m_view};
    HANDLE worker = ::CreateThread(
        nullptr, 0,
        [](LPVOID p) -> DWORD
        {
            auto* j = static_cast<Job*>(p);
            j->view->SetBusy(TRUE);
            j->busySeen = j->view->IsBusy();
            return 0;
        },
        &job, 0, nullptr);
    ASSERT_NE(worker, nullptr);
    // The user-interface thread serves the carried call while it waits.
    ASSERT_EQ(::WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0) << "dead-lock";
    ::CloseHandle(worker);
    EXPECT_TRUE(job.busySeen) << "the call returned after the flag was set";
    m_view.draws = 0;
    m_view.Invalidate();
    EXPECT_EQ(paintNow(), 0);
}

TEST_F(AViewTest, CloseWithoutDocumentClosesTheFrameWithoutAsking)
{
    m_pFrame->commands.clear();
    m_view.SendMessage(WM_COMMAND, ID_VIEW_CLOSE_THROUGH_DOCUMENT);
    EXPECT_EQ(lastCommand(), static_cast<UINT>(ID_FILE_CLOSE));
}

TEST_F(AViewTest, CloseAsksTheDocumentFirst)
{
    CRefusingDocument doc;
    doc.m_bAutoDelete = FALSE;
    doc.AddView(&m_view);
    m_pFrame->commands.clear();
    m_view.SendMessage(WM_COMMAND, ID_VIEW_CLOSE_THROUGH_DOCUMENT);
    EXPECT_EQ(doc.asked, 1);
    EXPECT_NE(lastCommand(), static_cast<UINT>(ID_FILE_CLOSE)) << "the document refused";

    doc.allow = TRUE;
    m_view.SendMessage(WM_COMMAND, ID_VIEW_CLOSE_THROUGH_DOCUMENT);
    EXPECT_EQ(lastCommand(), static_cast<UINT>(ID_FILE_CLOSE));
    doc.RemoveView(&m_view);
}

TEST_F(AViewTest, CloseMessageLeavesTheViewOpen)
{
    m_view.SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(m_view.GetSafeHwnd()));
}

TEST_F(AViewTest, MiddleButtonPansOnlyWithoutShiftOrCtrl)
{
    const struct
    {
        const char* id;
        UINT flags;
        bool pans;
    } cases[] = {
        {"shift", MK_MBUTTON | MK_SHIFT, false},
        {"ctrl", MK_MBUTTON | MK_CONTROL, false},
        {"with left", MK_MBUTTON | MK_LBUTTON, false},
        {"alone", MK_MBUTTON, true},
    };
    // Panning needs something to scroll.
    CCountingView view;
    ASSERT_TRUE(view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 80, 60),
                            m_pFrame, 1300));
    CTestScrollView scroll;
    ASSERT_TRUE(scroll.Create(nullptr, "scroll", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 60), m_pFrame, 1301));
    scroll.SetScrollSizes(MM_TEXT, CSize(1000, 1000));
    for (CWnd* pView : {static_cast<CWnd*>(&view), static_cast<CWnd*>(&scroll)})
    {
        for (const auto& c : cases)
        {
            pView->SendMessage(WM_MBUTTONDOWN, c.flags, MAKELPARAM(10, 10));
            CWnd* pPan = CWnd::GetCapture();
            EXPECT_EQ(pPan != nullptr, c.pans) << c.id;
            if (pPan != nullptr)
                pPan->SendMessage(WM_MBUTTONDOWN, MK_MBUTTON);
            ASSERT_EQ(CWnd::GetCapture(), nullptr) << c.id;
        }
    }
    view.DestroyWindow();
    scroll.DestroyWindow();
}

TEST_F(AViewTest, ScrollAndListViewsSwallowTheF1KeyMessage)
{
    CTestScrollView scroll;
    CTestListView list;
    ASSERT_TRUE(scroll.Create(nullptr, "scroll", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 60), m_pFrame, 1302));
    ASSERT_TRUE(list.Create(nullptr, "list", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 60), m_pFrame, 1303));
    MSG msg{};
    msg.message = WM_KEYF1;
    msg.hwnd = scroll.GetSafeHwnd();
    EXPECT_TRUE(scroll.PreTranslateMessage(&msg));
    msg.hwnd = list.GetSafeHwnd();
    EXPECT_TRUE(list.PreTranslateMessage(&msg));
    EXPECT_EQ(list.GetViewTag().GetKind(), 7);
    EXPECT_EQ(scroll.GetViewTag().GetKind(), 0);
    scroll.DestroyWindow();
    list.DestroyWindow();
}

namespace
{
using AViewProgramTest = StartedProgramTest;
} // namespace

TEST_F(AViewProgramTest, BusyViewShowsTheWorkingCursorAndTheContainerFollowsTheWindow)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CObList* pList = app.GetViewContainerList();
    const INT_PTR nBefore = pList->GetCount();
    {
        CCountingView view;
        ASSERT_TRUE(view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pFrame, 1310));
        EXPECT_EQ(view.GetViewTag().GetContainer(), nullptr) << "none before the initial update";
        view.SendMessage(WM_INITIALUPDATE);
        ViewContainer* pContainer = view.GetViewTag().GetContainer();
        ASSERT_NE(pContainer, nullptr);
        view.OnInitialUpdate();
        EXPECT_EQ(view.GetViewTag().GetContainer(), pContainer) << "kept on a second update";
        EXPECT_EQ(pList->GetCount(), nBefore + 1);

        view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_ARROW));
        view.SetBusy(TRUE);
        view.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
        EXPECT_TRUE(view.IsMouseInside());
        EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_APPSTARTING));
        EXPECT_EQ(view.SendMessage(WM_MOUSELEAVE), 1);
        EXPECT_FALSE(view.IsMouseInside());
        EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_ARROW));
        view.SetBusy(FALSE);

        view.DestroyWindow();
        EXPECT_EQ(view.GetViewTag().GetContainer(), nullptr);
        EXPECT_EQ(pList->GetCount(), nBefore) << "the destroyed view left the list";
    }
    pFrame->DestroyWindow();
}

TEST_F(AViewProgramTest, KeyBoundToAScriptNeverReachesTheView)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    {
        CCountingView view;
        CTestScrollView scroll;
        CTestListView list;
        ASSERT_TRUE(view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pFrame, 1311));
        ASSERT_TRUE(
            scroll.Create(nullptr, "scroll", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pFrame, 1312));
        ASSERT_TRUE(list.Create(nullptr, "list", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pFrame, 1313));
        for (CWnd* pView :
             {static_cast<CWnd*>(&view), static_cast<CWnd*>(&scroll), static_cast<CWnd*>(&list)})
        {
            MSG msg{};
            msg.hwnd = pView->GetSafeHwnd();
            msg.message = WM_KEYDOWN;
            msg.wParam = 'K';
            pFrame->SetAdaptorKeyTaken(FALSE);
            pFrame->SetAdaptorMode(TRUE);
            EXPECT_TRUE(pView->PreTranslateMessage(&msg)) << "the hot keys take the key first";
            EXPECT_FALSE(pFrame->IsAdaptorMode());
        }
        view.DestroyWindow();
        scroll.DestroyWindow();
        list.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

TEST_F(AViewProgramTest, AListViewGivesTheMainFramesHelpItsContextUntilItGoes)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    AfxClearShellRequests();
    {
        CTestListView list;
        ASSERT_TRUE(list.Create(nullptr, "list", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), pFrame, 1314));
        list.SetHelpId(1300);
        list.OnActivateView(TRUE, &list, nullptr);
        EXPECT_EQ(pFrame->GetHelpContext(), 1300);
        pFrame->SendMessage(WM_COMMAND, 57667);
        list.DestroyWindow();
    }
    EXPECT_EQ(pFrame->GetHelpContext(), 0) << "cleared when the view went";
    pFrame->SendMessage(WM_COMMAND, 57667);

    // The installation's manual (the build tree's) maps the SQL history's context to the page on
    // results; without a context the contents open.
    const auto requests = AfxGetShellRequests();
    ASSERT_EQ(requests.size(), 2u);
    const auto endsWith = [](const CString& url, const std::string& tail)
    {
        const std::string text(url.GetString());
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_EQ(requests[0].dwData, 1300u);
    EXPECT_EQ(requests[0].nCommand, UINT(HH_HELP_CONTEXT));
    EXPECT_TRUE(endsWith(requests[0].strUrl, "/share/tarvik/help/results.html")) << requests[0].strUrl;
    EXPECT_EQ(requests[1].nCommand, UINT(HH_DISPLAY_TOPIC));
    EXPECT_TRUE(endsWith(requests[1].strUrl, "/share/tarvik/help/index.html")) << requests[1].strUrl;
    pFrame->DestroyWindow();
}
