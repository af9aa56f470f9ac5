// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the trackbar: range and position, the user's moves reported to the parent while the
// program's own settings are not, and the release of a click told after its move.
#include "ControlTestSupport.h"

#include "ui/CSliderCtrl.h"

#include <algorithm>
#include <string>

class CSliderCtrlTest : public UiTest
{
};

TEST_F(CSliderCtrlTest, UserMovesAreReportedAndProgramSettingsAreNot)
{
    CControlParentWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS, CRect(10, 10, 210, 40), &parent, 7));
    EXPECT_EQ(slider.GetRangeMax(), 100);
    EXPECT_EQ(slider.GetPageSize(), 20);
    slider.SetRange(0, 10);
    slider.SetTicFreq(5);
    EXPECT_EQ(slider.GetNumTics(), 3u);
    parent.Watch({WM_HSCROLL});
    slider.SetPos(20);
    EXPECT_EQ(slider.GetPos(), 10) << "kept in the range";
    slider.SetPos(4);
    EXPECT_TRUE(parent.received.empty());

    slider.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&slider, "Right"));
    EXPECT_EQ(slider.GetPos(), 5);
    ASSERT_EQ(parent.received.size(), 2u);
    EXPECT_EQ(LOWORD(parent.received[0].wParam), TB_LINEDOWN);
    EXPECT_EQ(parent.received[0].lParam, reinterpret_cast<LPARAM>(slider.m_hWnd));
    EXPECT_EQ(LOWORD(parent.received[1].wParam), TB_ENDTRACK);
}

namespace
{
// A parent that keeps, in order, the scroll codes and the notification codes it was sent.
class CReleaseParentWnd : public CControlParentWnd
{
public:
    std::vector<std::string> events;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_HSCROLL)
            events.push_back("scroll " + std::to_string(LOWORD(wParam)));
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == NM_RELEASEDCAPTURE)
            events.push_back("released " + std::to_string(reinterpret_cast<NMHDR*>(lParam)->idFrom));
        return CControlParentWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

// A form shows the position a click left as soon as the button comes up: the release is told
// after the move the click made; keys move without it.
TEST_F(CSliderCtrlTest, AClickEndsWithReleasedCapture)
{
    CReleaseParentWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 40), &parent, 7));
    slider.SetRange(0, 100);
    ASSERT_TRUE(AfxTestClick(&slider, 190, 15));
    ASSERT_FALSE(parent.events.empty());
    EXPECT_EQ(parent.events.back(), "released 7");
    EXPECT_EQ(std::count(parent.events.begin(), parent.events.end(), "released 7"), 1);
    EXPECT_EQ(parent.events.front().rfind("scroll ", 0), 0u) << "the move comes first";
    EXPECT_GT(slider.GetPos(), 0);

    parent.events.clear();
    slider.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&slider, "Left"));
    EXPECT_EQ(std::count(parent.events.begin(), parent.events.end(), "released 7"), 0);
}
