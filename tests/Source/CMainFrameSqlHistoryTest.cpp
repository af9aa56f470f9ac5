// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's SQL history command after a whole start of the program: 8751 is always
// enabled, creates the one history window (with the work bar's images) and only shows it again
// after a close; the SQL editor and the result view hand their 8751 to the frame; an entry added
// on another thread is put in on the user-interface thread and reaches the list; the window goes
// with the main window and the frame forgets it.
#include "CMainFrame.h"

#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "SqlEditor/ASQLHistorie.h"
#include "Source/CStateCmdUI.h"
#include "Source/MainFrameTestSupport.h"

#include "core/CStringArray.h"
#include "core/KernelObjects.h"
#include "core/Threads.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class CMainFrameSqlHistoryTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        AUtil::GetSqlHistory().RemoveAll();
        m_app = std::make_unique<CTarvikApp>();
        ASSERT_TRUE(m_app->InitInstance());
        m_pFrame = m_app->GetMainFrame();
        ASSERT_NE(m_pFrame, nullptr);
    }
    void TearDown() override
    {
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        m_app.reset();
        AUtil::GetSqlHistory().RemoveAll();
        StartedProgramTest::TearDown();
    }
    std::unique_ptr<CTarvikApp> m_app;
    CMainFrame* m_pFrame = nullptr;
};

DWORD g_listenerThread = 0;
AUtil::SQL_HISTORY_LISTENER g_windowListener = nullptr;

void recordingListener()
{
    g_listenerThread = ::GetCurrentThreadId();
    if (g_windowListener)
        g_windowListener();
}

DWORD WINAPI addFromWorker(LPVOID)
{
    AUtil().AddToSqlHistory("SELECT 42 FROM t", 132);
    return 0;
}
} // namespace

TEST_F(CMainFrameSqlHistoryTest, CommandCreatesTheWindowOnceAndShowsItAgainAfterAClose)
{
    CStateCmdUI state(8751);
    state.DoUpdate(m_pFrame, TRUE);
    EXPECT_TRUE(state.m_bEnabled);
    EXPECT_EQ(m_pFrame->GetSqlHistoryDialog(), nullptr);

    m_pFrame->SendMessage(WM_COMMAND, 8751);
    ASQLHistorie* pDlg = m_pFrame->GetSqlHistoryDialog();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    EXPECT_EQ(pDlg->GetList().GetImageList(), m_app->GetWorkBarDlg()->GetImageList());
    const HWND hDlg = pDlg->GetSafeHwnd();

    pDlg->SendMessage(WM_CLOSE);
    EXPECT_FALSE(pDlg->IsWindowVisible());
    m_pFrame->SendMessage(WM_COMMAND, 8751);
    EXPECT_EQ(m_pFrame->GetSqlHistoryDialog(), pDlg);
    EXPECT_EQ(pDlg->GetSafeHwnd(), hDlg);
    EXPECT_TRUE(pDlg->IsWindowVisible());

    // The window goes with the main window, and the frame forgets it.
    m_pFrame->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hDlg));
    m_pFrame = nullptr;
}

TEST_F(CMainFrameSqlHistoryTest, EditorAndResultViewHandTheirCommandToTheFrame)
{
    // The views' own command routes (they need no window for it).
    auto route = [](CRuntimeClass* pClass)
    {
        CCmdTarget* pView = static_cast<CCmdTarget*>(pClass->CreateObject());
        const BOOL bHandled = pView->OnCmdMsg(8751, CN_COMMAND, nullptr, nullptr);
        delete pView;
        return bHandled;
    };
    EXPECT_TRUE(route(RUNTIME_CLASS(CSampleView)));
    ASQLHistorie* pDlg = m_pFrame->GetSqlHistoryDialog();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->IsWindowVisible());

    pDlg->ShowWindow(SW_HIDE);
    EXPECT_TRUE(route(RUNTIME_CLASS(CMyGridView)));
    EXPECT_EQ(m_pFrame->GetSqlHistoryDialog(), pDlg);
    EXPECT_TRUE(pDlg->IsWindowVisible());
}

TEST_F(CMainFrameSqlHistoryTest, AnEntryFromAnotherThreadIsPutInOnTheUserInterfaceThread)
{
    m_pFrame->SendMessage(WM_COMMAND, 8751);
    ASQLHistorie* pDlg = m_pFrame->GetSqlHistoryDialog();
    ASSERT_NE(pDlg, nullptr);
    g_windowListener = AUtil::SetSqlHistoryListener(recordingListener);
    ASSERT_NE(g_windowListener, nullptr);
    g_listenerThread = 0;

    HANDLE hThread = ::CreateThread(nullptr, 0, addFromWorker, nullptr, 0, nullptr);
    ASSERT_NE(hThread, nullptr);
    // The wait serves the call the worker carries to this thread.
    EXPECT_EQ(::WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
    ::CloseHandle(hThread);
    AUtil::SetSqlHistoryListener(g_windowListener);

    EXPECT_EQ(g_listenerThread, ::GetCurrentThreadId());
    ASSERT_EQ(AUtil::GetSqlHistory().GetSize(), 1);
    EXPECT_EQ(AUtil::GetSqlHistory()[0], "132-SELECT 42 FROM t");
    ASSERT_EQ(pDlg->GetList().GetCount(), 1);
    CString text;
    pDlg->GetList().GetText(0, text);
    EXPECT_EQ(text, "SELECT 42 FROM t");
    EXPECT_EQ(pDlg->GetList().GetItemRecord(0)->nImage, 132);
}
