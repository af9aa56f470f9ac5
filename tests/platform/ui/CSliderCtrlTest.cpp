// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the trackbar: range and position, and the user's moves reported to the parent while
// the program's own settings are not.
#include "ControlTestSupport.h"

#include "ui/CSliderCtrl.h"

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
