// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the host procedures that reach the main frame: the commands they send, in order, and
// their arguments in the high word.
#include "Adaptor/Extension/AdaptorEngine.h"
#include "CTarvikApp.h"
#include "basic/extensions/c_ext_func_table.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

namespace
{
class AdaptorEngineTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_frame.CreateTop(300, 200));
        m_app.m_pMainWnd = &m_frame;
        m_frame.Watch({WM_COMMAND});
    }
    void TearDown() override
    {
        m_app.m_pMainWnd = nullptr;
        UiTest::TearDown();
    }
    // The command words the main window received.
    std::vector<WPARAM> Commands() const
    {
        std::vector<WPARAM> commands;
        for (const Received& r : m_frame.received)
            commands.push_back(r.wParam);
        return commands;
    }

    CTarvikApp m_app;
    CRecorderWnd m_frame; // stands for the main frame
};
} // namespace

TEST_F(AdaptorEngineTest, StatusBarProceduresSendTheirCommandWithTheArgumentInTheHighWord)
{
    struct Case
    {
        const char* id;
        BasicExtensionProc proc;
        int32_t argument;
        WPARAM expected;
    };
    const Case cases[] = {
        {"prepare 10", &AdaptorEngine::PrepareStatusBar, 10, MAKEWPARAM(1178, 10)},
        {"prepare 0 starts a range of 1", &AdaptorEngine::PrepareStatusBar, 0, MAKEWPARAM(1178, 1)},
        {"prepare -5 starts a range of 1", &AdaptorEngine::PrepareStatusBar, -5, MAKEWPARAM(1178, 1)},
        {"refresh keeps the low 16 bits", &AdaptorEngine::RefreshStatusBar, 70000, MAKEWPARAM(1179, 4464)},
        {"close", &AdaptorEngine::CloseStatusBar, 0, MAKEWPARAM(1180, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        m_frame.Watch({WM_COMMAND});
        BasicVariant argument(c.argument);
        BasicVariant result;
        c.proc(1, &argument, &result);
        EXPECT_EQ(Commands(), std::vector<WPARAM>{c.expected});
        EXPECT_EQ(result.GetInteger(), 0);
    }
}

TEST_F(AdaptorEngineTest, ViewProceduresAskTheMainFrameToRememberItsActiveView)
{
    BasicVariant result;
    result.SetInteger(5);
    AdaptorEngine::GetActualViewIndex(0, nullptr, &result);
    EXPECT_EQ(Commands(), std::vector<WPARAM>{1174});
    EXPECT_EQ(result.GetInteger(), 0);

    // A new editor window first, then the view it made active is remembered; without a main
    // frame that remembers views nothing was created.
    m_frame.Watch({WM_COMMAND});
    BasicVariant type(2);
    AdaptorEngine::CreateView(1, &type, &result);
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{ID_FILE_NEW, 1174}));
    EXPECT_EQ(result.GetInteger(), 0);
}

TEST_F(AdaptorEngineTest, WithoutMainWindowNothingIsSent)
{
    m_app.m_pMainWnd = nullptr;
    BasicVariant argument(3);
    BasicVariant result;
    AdaptorEngine::PrepareStatusBar(1, &argument, &result);
    AdaptorEngine::GetActualViewIndex(0, nullptr, &result);
    EXPECT_TRUE(m_frame.received.empty());
    EXPECT_EQ(result.GetInteger(), 0);
}
