// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the plain window base: it ignores WM_CLOSE, closes its frame's document by command and
// knows whether the mouse is inside.
#include "AWnd.h"

#include "platform/ui/WindowTestSupport.h"

#include "core/AfxRes.h"
#include "ui/CFrameWnd.h"

#include <gtest/gtest.h>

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

class AWndTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_pFrame = new CCommandRecordingFrame;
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
    m_pFrame->commands.clear();
    m_wnd.SendMessage(WM_COMMAND, ID_AWND_CLOSE_DOCUMENT);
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
