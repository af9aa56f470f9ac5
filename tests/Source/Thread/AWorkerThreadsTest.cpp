// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the list of self-deleting workers: looking at which workers have ended serves no call
// the waiting thread would otherwise serve (it ran a worker's carried calls before the worker was
// asked to stop, and with the list's lock held), and StopAll asks first and serves while it waits.
#include "DBUtilities/AWorkerThreads.h"

#include "core/CEvent.h"
#include "core/CWinThread.h"
#include "core/KernelObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// What happened on the test's thread, in order: "served" for each run of its service routine,
// "stop" for the worker's stop request.
std::vector<std::string> g_events;

bool RecordService()
{
    g_events.push_back("served");
    return false;
}

UINT WaitForGo(LPVOID pParam)
{
    ::WaitForSingleObject(static_cast<CEvent*>(pParam)->m_hObject, INFINITE);
    return 0;
}

class AWorkerThreadsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_events.clear();
        m_previous = AfxSetWaitServiceHook(RecordService);
    }
    void TearDown() override
    {
        go.SetEvent();
        AWorkerThreads::StopAll(this);
        AfxSetWaitServiceHook(m_previous);
    }

    CEvent go{FALSE, TRUE};
    AFX_WAIT_SERVICE_PROC m_previous = nullptr;
};

TEST_F(AWorkerThreadsTest, LookingAtTheWorkersServesNothingAndStopAllAsksBeforeItServes)
{
    ASSERT_TRUE(AWorkerThreads::Start(new CWinThread(WaitForGo, &go), this,
                                      [this]
                                      {
                                          g_events.push_back("stop");
                                          go.SetEvent();
                                      }));
    // A call carried to this thread is waiting to be served.
    ASSERT_TRUE(AfxWakeThreadForService(GetCurrentThreadId()));
    EXPECT_EQ(AWorkerThreads::GetRunningCount(), 1);
    EXPECT_EQ(g_events, std::vector<std::string>{}) << "the count served the waiting call";

    g_events.clear();
    ASSERT_TRUE(AfxWakeThreadForService(GetCurrentThreadId()));
    AWorkerThreads::StopAll(this);
    ASSERT_FALSE(g_events.empty());
    EXPECT_EQ(g_events.front(), "stop") << "a worker's call was served before it was asked to stop";
    EXPECT_EQ(AWorkerThreads::GetRunningCount(), 0);
}
} // namespace
