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

// A slider of the MacButtons kit is drawn in colours of its own: the channel, the thumb and the
// tick marks show in them, and CLR_DEFAULT gives the style's drawing back. A vertical slider has
// its minimum at the top.
TEST_F(CSliderCtrlTest, PartColoursDrawChannelThumbAndTicks)
{
    CControlParentWnd parent;
    ASSERT_TRUE(parent.CreateTop(200, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_VERT | TBS_BOTH | TBS_AUTOTICKS,
                              CRect(10, 10, 60, 260), &parent, 7));
    slider.SetRange(0, 100);
    slider.SetTicFreq(5);
    slider.SetPos(50);
    const COLORREF crChannel = RGB(128, 128, 128), crThumb = RGB(64, 64, 255), crTics = RGB(164, 164, 164);
    EXPECT_EQ(slider.SendMessage(TBM_SETPARTCOLOR, TBPC_CHANNEL, crChannel), LRESULT(CLR_DEFAULT));
    slider.SendMessage(TBM_SETPARTCOLOR, TBPC_THUMB, crThumb);
    slider.SendMessage(TBM_SETPARTCOLOR, TBPC_TICS, crTics);
    EXPECT_EQ(COLORREF(slider.SendMessage(TBM_GETPARTCOLOR, TBPC_THUMB)), crThumb);
    EXPECT_EQ(slider.SendMessage(TBM_SETPARTCOLOR, 7, crThumb), LRESULT(CLR_DEFAULT)) << "no such part";

    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&slider, image));
    EXPECT_GT(image.Count(crChannel, 0, 0, image.cx, image.cy), 20);
    EXPECT_GT(image.Count(crThumb, 0, image.cy / 3, image.cx, 2 * image.cy / 3), 20)
        << "the thumb is mid-way";
    EXPECT_GT(image.Count(crTics, 0, 0, image.cx, image.cy), 21 * 2) << "21 ticks on both sides";
    slider.SetPos(0);
    ASSERT_TRUE(AfxRenderWindow(&slider, image));
    EXPECT_GT(image.Count(crThumb, 0, 0, image.cx, image.cy / 4), 20) << "a vertical minimum is at the top";

    for (int nPart : {TBPC_CHANNEL, TBPC_THUMB, TBPC_TICS})
        slider.SendMessage(TBM_SETPARTCOLOR, nPart, CLR_DEFAULT);
    ASSERT_TRUE(AfxRenderWindow(&slider, image));
    EXPECT_EQ(image.Count(crThumb, 0, 0, image.cx, image.cy), 0);
}
