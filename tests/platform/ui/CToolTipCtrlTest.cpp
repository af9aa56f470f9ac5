// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tool-tip control: which tool the relayed mouse is on, when a tip shows and goes,
// and where its text comes from (fixed, updated, asked of the window, kept when the window says
// so).
#include "ControlTestParent.h"

#include "ui/CToolTipCtrl.h"
#include "ui/CommCtrl.h"
#include "ui/ToolTipTestHooks.h"

#include <cstring>
#include <string>

namespace
{
constexpr UINT_PTR kToolId = 5;
const CRect kToolRect(20, 20, 120, 60);
} // namespace

class CToolTipCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(owner.CreateTop(300, 200));
        ASSERT_TRUE(tips.Create(&owner, TTS_ALWAYSTIP));
        tips.SetDelayTime(TTDT_INITIAL, 10);
        owner.recordSizes[TTN_NEEDTEXT] = sizeof(NMTTDISPINFO);
    }
    // The owner's mouse at a client point, relayed as PreTranslateMessage does.
    void Relay(int x, int y, UINT message = WM_MOUSEMOVE)
    {
        MSG msg = {};
        msg.hwnd = owner.m_hWnd;
        msg.message = message;
        msg.lParam = MAKELPARAM(x, y);
        tips.RelayEvent(&msg);
    }
    CString Shown() { return AfxTestShownToolTipText(tips.m_hWnd); }
    bool WaitShown()
    {
        return AfxPumpTestEventsUntil([&] { return !Shown().IsEmpty(); }, INFINITE);
    }
    CNotifyParent owner;
    CToolTipCtrl tips;
};

TEST_F(CToolTipCtrlTest, ACallbackToolAsksItsWindowForTheText)
{
    int asked = 0;
    UINT keep = 0;
    owner.answers[TTN_NEEDTEXT] = [&](NMHDR* hdr) -> LRESULT
    {
        auto* di = reinterpret_cast<NMTTDISPINFO*>(hdr);
        ++asked;
        std::snprintf(di->szText, sizeof di->szText, "asked %d", asked);
        di->uFlags |= keep;
        return TRUE;
    };
    ASSERT_TRUE(tips.AddTool(&owner, LPSTR_TEXTCALLBACK, kToolRect, kToolId));
    EXPECT_EQ(tips.GetToolCount(), 1);
    Relay(5, 5);
    AfxPumpTestEvents(60);
    EXPECT_EQ(Shown(), "") << "outside every tool";
    Relay(50, 40);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Shown(), "asked 1");
    const auto* note = owner.Last(TTN_NEEDTEXT);
    EXPECT_EQ(note->idFrom, kToolId);
    EXPECT_EQ(owner.Count(TTN_SHOW), 1);
    // Leaving the tool takes the tip away; coming back asks again.
    Relay(200, 150);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(owner.Count(TTN_POP), 1);
    keep = TTF_DI_SETITEM;
    Relay(50, 40);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Shown(), "asked 2");
    // The text kept with TTF_DI_SETITEM is not asked for again.
    Relay(200, 150);
    Relay(50, 40);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Shown(), "asked 2");
    EXPECT_EQ(asked, 2);
    CString text;
    tips.GetText(text, &owner, kToolId);
    EXPECT_EQ(text, "asked 2");
}

TEST_F(CToolTipCtrlTest, FixedTextsFollowUpdatesAndGoWithTheirTool)
{
    ASSERT_TRUE(tips.AddTool(&owner, "first", kToolRect, kToolId));
    EXPECT_FALSE(tips.AddTool(&owner, "again", kToolRect, kToolId)) << "one tool per window and id";
    Relay(50, 40);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Shown(), "first");
    tips.UpdateTipText("second", &owner, kToolId);
    EXPECT_EQ(Shown(), "second") << "a tip on screen shows its new text";
    // A button press takes the tip away until the mouse reaches another tool.
    Relay(50, 40, WM_LBUTTONDOWN);
    EXPECT_EQ(Shown(), "");
    Relay(51, 40);
    AfxPumpTestEvents(60);
    EXPECT_EQ(Shown(), "");
    // Deactivated: no tips at all.
    tips.Activate(FALSE);
    Relay(200, 150);
    Relay(50, 40);
    AfxPumpTestEvents(60);
    EXPECT_EQ(Shown(), "");
    tips.Activate(TRUE);
    tips.DelTool(&owner, kToolId);
    EXPECT_EQ(tips.GetToolCount(), 0);
    Relay(200, 150);
    Relay(50, 40);
    AfxPumpTestEvents(60);
    EXPECT_EQ(Shown(), "");
    CString text;
    tips.GetText(text, &owner, kToolId);
    EXPECT_EQ(text, "");
}

TEST_F(CToolTipCtrlTest, TextsCutToABufferEndOnACharacterBoundary)
{
    // 78 letters and an e-acute: the 80-byte buffer of the tool record ends inside the e-acute.
    char text[81] = {};
    std::memset(text, 'a', 78);
    std::memcpy(text + 78, "\xC3\xA9", 2);
    ASSERT_TRUE(tips.AddTool(&owner, text, kToolRect, kToolId));
    char buffer[80] = {};
    TOOLINFO ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = owner.m_hWnd;
    ti.uId = kToolId;
    ti.lpszText = buffer;
    ASSERT_TRUE(tips.SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&ti)));
    EXPECT_EQ(std::string(buffer), std::string(78, 'a'));
    ti.lpszText = buffer;
    EXPECT_EQ(tips.SendMessage(TTM_GETTEXT, 80, reinterpret_cast<LPARAM>(&ti)), 78);
    EXPECT_EQ(std::string(buffer), std::string(78, 'a'));
}

TEST_F(CToolTipCtrlTest, AWindowCanBeAToolOfItsOwn)
{
    CRecorderWnd child;
    ASSERT_TRUE(child.CreateChild(&owner, CRect(150, 100, 250, 150), 77));
    owner.answers[TTN_NEEDTEXT] = [&](NMHDR* hdr) -> LRESULT
    {
        auto* di = reinterpret_cast<NMTTDISPINFO*>(hdr);
        di->lpszText =
            const_cast<LPSTR>(reinterpret_cast<HWND>(hdr->idFrom) == child.m_hWnd ? "the child" : "?");
        return TRUE;
    };
    ASSERT_TRUE(tips.AddTool(&child));
    TOOLINFO ti = {};
    ASSERT_TRUE(tips.GetToolInfo(ti, &child));
    EXPECT_EQ(ti.hwnd, owner.m_hWnd);
    EXPECT_TRUE(ti.uFlags & TTF_IDISHWND);
    MSG msg = {};
    msg.hwnd = child.m_hWnd;
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(3, 3);
    tips.RelayEvent(&msg);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Shown(), "the child");
}
