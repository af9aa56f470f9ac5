// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the stored-unit save worker against the stand-in OCI, in the started program: the
// saved line after the compile lines, the editor's flags, running mark and frame lock, compile
// errors of a unit created with errors, and the sweep rules for two saves, a running worker and
// an editor that went away. Each test waits for the worker's thread to end, never for a time.
#include "Frames/AChildFrm.h"
#include "AOracle/ATreeOracleTrigger.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "DockableWindow/AOutputBar.h"
#include "Kernel/AOracleConnection.h"
#include "OracleConnectedTest.h"
#include "SqlEditor/CUIThreadOracleExecute.h"

#include "core/CEvent.h"
#include "core/KernelObjects.h"

#include <atomic>
#include <memory>
#include <string>

namespace
{
class TestView : public CSampleView
{
};
class TestFrame : public AChildFrm
{
};

class CUIThreadOracleExecuteTest : public OracleConnectedTest
{
protected:
    CUIThreadOracleExecuteTest() : OracleConnectedTest("") {}

    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        if (HasFatalFailure())
            return;
        Main()->ShowOutputBar(TRUE);
        view.SetRunning(TRUE);
        frame.SetCloseLockMessage(757);
    }
    void TearDown() override
    {
        AOracleUtil::ShutDownThreads();
        OracleConnectedTest::TearDown();
    }
    CUIThreadOracleExecute* Save(ATreeElement* pElement = nullptr)
    {
        const CString schema("SCOTT"), name("P");
        CUIThreadOracleExecute* pThread =
            util.StartExecuteThread(connection.get(), "CREATE OR REPLACE PROCEDURE P IS BEGIN NULL; END;",
                                    pElement, &view, &frame, &schema, &name, AOracleUtil::kProcedure);
        EXPECT_NE(pThread, nullptr);
        return pThread;
    }
    static void WaitForEnd(CUIThreadOracleExecute* pThread)
    {
        WaitForSingleObject(pThread->m_hThread, INFINITE);
    }
    std::string Output() { return std::string(Main()->GetOutputBar()->GetMessageText()); }
    std::vector<CUIThreadOracleExecute*> Listed()
    {
        std::vector<CUIThreadOracleExecute*> result;
        CObList* pList = m_pApp->GetExecuteThreadList();
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
            result.push_back(static_cast<CUIThreadOracleExecute*>(pList->GetNext(pos)));
        return result;
    }

    TestView view;
    TestFrame frame;
};
} // namespace

TEST_F(CUIThreadOracleExecuteTest, SaveWritesTheSavedLineAfterTheDebugCompileAndReleasesTheEditor)
{
    Main()->SetCompileDebug(TRUE);
    ATreeOracleTrigger element;
    CUIThreadOracleExecute* pThread = Save(&element);
    ASSERT_NE(pThread, nullptr);
    EXPECT_EQ(util.GetLastThread(), pThread);
    WaitForEnd(pThread);
    const std::string output = Output();
    const size_t compiled = output.find("has been successfully compiled. Debug infos has been prepared.");
    const size_t saved = output.find("Stored Unit has been saved.");
    ASSERT_NE(compiled, std::string::npos) << output;
    ASSERT_NE(saved, std::string::npos) << output;
    EXPECT_LT(compiled, saved);
    EXPECT_TRUE(view.IsSaveDone());
    EXPECT_FALSE(view.IsRunning());
    EXPECT_EQ(frame.GetCloseLockMessage(), 0u);
    EXPECT_FALSE(pThread->IsRunning());
    EXPECT_EQ(pThread->GetCursor(), nullptr);
    EXPECT_EQ(pThread->GetClone(), nullptr);
    // Its own sweep leaves it; the next one deletes it.
    EXPECT_EQ(Listed(), std::vector<CUIThreadOracleExecute*>{pThread});
    EXPECT_FALSE(AOracleUtil::DeleteFinishedThreads());
    EXPECT_TRUE(Listed().empty());
}

TEST_F(CUIThreadOracleExecuteTest, UnitCreatedWithErrorsShowsTheServersTextAndTheErrorLinesButNoSavedLine)
{
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\n"
                                   "statement CREATE OR REPLACE PROCEDURE P*\n"
                                   "error 24344 ORA-24344: success with compilation error\n"
                                   "errors SCOTT|P|PROCEDURE|1|23|PLS-00103: Encountered the symbol\n"));
    CUIThreadOracleExecute* pThread = Save();
    ASSERT_NE(pThread, nullptr);
    WaitForEnd(pThread);
    const std::string output = Output();
    const size_t error = output.find("ORA-24344");
    const size_t line = output.find("SCOTT.P - Line 1 Pos 23 : PLS-00103: Encountered the symbol");
    ASSERT_NE(error, std::string::npos) << output;
    ASSERT_NE(line, std::string::npos) << output;
    EXPECT_LT(error, line);
    EXPECT_EQ(output.find("Stored Unit has been saved."), std::string::npos);
    EXPECT_TRUE(view.IsSaveDone());
    EXPECT_EQ(frame.GetCloseLockMessage(), 0u);
}

TEST_F(CUIThreadOracleExecuteTest, TheSecondSavesSweepDeletesTheFirstWorker)
{
    CUIThreadOracleExecute* pFirst = Save();
    ASSERT_NE(pFirst, nullptr);
    WaitForEnd(pFirst);
    CUIThreadOracleExecute* pSecond = Save();
    ASSERT_NE(pSecond, nullptr);
    WaitForEnd(pSecond);
    EXPECT_EQ(Listed(), std::vector<CUIThreadOracleExecute*>{pSecond});
}

TEST_F(CUIThreadOracleExecuteTest, ASweepLeavesARunningWorkerAndACutOffWorkerLeavesItsEditorAlone)
{
    // A worker that has not run yet counts as running: the sweep keeps it.
    auto* pWaiting = new CUIThreadOracleExecute;
    {
        std::lock_guard<std::recursive_mutex> lock(m_pApp->GetExecuteThreadListLock());
        m_pApp->GetExecuteThreadList()->AddHead(pWaiting);
    }
    EXPECT_TRUE(AOracleUtil::DeleteFinishedThreads());
    EXPECT_EQ(Listed(), std::vector<CUIThreadOracleExecute*>{pWaiting});
    {
        std::lock_guard<std::recursive_mutex> lock(m_pApp->GetExecuteThreadListLock());
        m_pApp->GetExecuteThreadList()->RemoveAll();
    }
    delete pWaiting;

    // An editor going away before the worker writes to it: its flags and lock stay as they were.
    auto* pThread = new CUIThreadOracleExecute;
    const CString schema("SCOTT"), name("P");
    pThread->SetParameters(connection.get(), "CREATE OR REPLACE PROCEDURE P IS BEGIN NULL; END;", nullptr,
                           &view, &frame, &schema, &name, AOracleUtil::kProcedure);
    {
        std::lock_guard<std::recursive_mutex> lock(m_pApp->GetExecuteThreadListLock());
        m_pApp->GetExecuteThreadList()->AddHead(pThread);
    }
    AOracleUtil::ForgetEditor(&view);
    ASSERT_TRUE(pThread->CreateThread(0, 0, nullptr));
    WaitForEnd(pThread);
    EXPECT_FALSE(view.IsSaveDone());
    EXPECT_TRUE(view.IsRunning());
    EXPECT_EQ(frame.GetCloseLockMessage(), 757u);
    EXPECT_NE(Output().find("Stored Unit has been saved."), std::string::npos);
    EXPECT_FALSE(AOracleUtil::ShutDownThreads());
    EXPECT_TRUE(Listed().empty());
}

TEST_F(CUIThreadOracleExecuteTest, CancelledSaveFreesItsCursorAndCloneAndEndsTheEditorsRun)
{
    auto* pThread = new CUIThreadOracleExecute;
    const CString schema("SCOTT"), name("P");
    pThread->SetParameters(connection.get(), "CREATE OR REPLACE PROCEDURE P IS BEGIN NULL; END;", nullptr,
                           &view, &frame, &schema, &name, AOracleUtil::kProcedure);
    ASSERT_NE(pThread->GetClone(), nullptr);
    {
        std::lock_guard<std::recursive_mutex> lock(m_pApp->GetExecuteThreadListLock());
        m_pApp->GetExecuteThreadList()->AddHead(pThread);
    }
    pThread->CancelStatement(); // before the statement returns
    ASSERT_TRUE(pThread->CreateThread(0, 0, nullptr));
    WaitForEnd(pThread);
    EXPECT_FALSE(pThread->IsRunning());
    EXPECT_EQ(pThread->GetCursor(), nullptr);
    EXPECT_EQ(pThread->GetClone(), nullptr);
    EXPECT_EQ(Output().find("Stored Unit has been saved."), std::string::npos);
    // The editor is released and told that the request is over; its poll reports the cancel.
    EXPECT_TRUE(view.IsSaveDone());
    EXPECT_TRUE(view.IsSaveCancel());
    EXPECT_FALSE(view.IsRunning());
    EXPECT_EQ(frame.GetCloseLockMessage(), 0u);
    EXPECT_FALSE(AOracleUtil::DeleteFinishedThreads());
}

// A save still running at the program's end was waited for five seconds and then left running,
// writing to windows that were going: it is asked to stop and waited for, then swept.
TEST_F(CUIThreadOracleExecuteTest, TheProgramsEndStopsARunningSaveAndWaitsForIt)
{
    // A save that runs until it is asked to stop.
    class HeldSave : public AExecuteThread
    {
    public:
        CEvent started{FALSE, TRUE};
        CEvent stop{FALSE, TRUE};
        std::atomic<bool> running{true};
        BOOL IsRunning() const override { return running.load(); }
        void RequestStop() override { stop.SetEvent(); }
        int Run() override
        {
            started.SetEvent();
            ::WaitForSingleObject(stop, INFINITE);
            running = false;
            return 0;
        }
    };
    auto* pSave = new HeldSave;
    {
        std::lock_guard<std::recursive_mutex> lock(m_pApp->GetExecuteThreadListLock());
        m_pApp->GetExecuteThreadList()->AddHead(pSave);
    }
    ASSERT_TRUE(pSave->CreateThread(0, 0, nullptr));
    ASSERT_EQ(::WaitForSingleObject(pSave->started, INFINITE), WAIT_OBJECT_0);
    EXPECT_FALSE(AOracleUtil::ShutDownThreads()) << "no worker is left";
    if (!m_pApp->GetExecuteThreadList()->IsEmpty())
    {
        // Left running: it is ended here so that the test can finish.
        pSave->stop.SetEvent();
        ::WaitForSingleObject(pSave->m_hThread, INFINITE);
        AOracleUtil::DeleteFinishedThreads();
    }
}
