// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the progress bar: positions inside the range and the step that starts over.
#include "ControlTestSupport.h"

#include "ui/CProgressCtrl.h"

class CProgressCtrlTest : public UiTest
{
};

TEST_F(CProgressCtrlTest, PositionsStayInTheRangeAndStepsStartOver)
{
    CRecorderWnd parent;
    ASSERT_TRUE(parent.CreateTop(300, 200));
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), &parent, 8));
    int lower = -1;
    int upper = -1;
    progress.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 100);
    EXPECT_EQ(progress.SetPos(150), 0);
    EXPECT_EQ(progress.GetPos(), 100);
    progress.SetPos(95);
    EXPECT_EQ(progress.StepIt(), 95);
    EXPECT_EQ(progress.GetPos(), 5) << "past the end it starts over";
    EXPECT_EQ(progress.SetStep(3), 10);
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 8);
    EXPECT_EQ(progress.OffsetPos(-20), 8);
    EXPECT_EQ(progress.GetPos(), 0);
    progress.SetRange32(1000, 2000);
    EXPECT_EQ(progress.GetPos(), 1000);
}
