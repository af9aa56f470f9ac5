// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the application object's hand-over fields: each is read once by the window that takes
// it over, and a cancel request counts once.
#include "CTarvikApp.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

namespace
{
using CTarvikAppHandOverTest = ProgramResourcesTest;
} // namespace

TEST_F(CTarvikAppHandOverTest, TakenFieldsAreClearedByTheirReader)
{
    CTarvikApp app;
    app.SetSaveAnswer("C:/work/unit.sql");
    EXPECT_STREQ(app.GetSaveAnswer(), "C:/work/unit.sql");
    EXPECT_STREQ(app.GetSaveAnswer(), "");

    app.SetPendingSql("select * from emp");
    EXPECT_STREQ(app.GetPendingSql(FALSE), "select * from emp");
    EXPECT_STREQ(app.GetPendingSql(TRUE), "select * from emp");
    EXPECT_STREQ(app.GetPendingSql(TRUE), "");

    app.SetFormText("create table t (c number)");
    EXPECT_STREQ(app.TakeFormText(), "create table t (c number)");
    EXPECT_STREQ(app.TakeFormText(), "");

    app.SetGridRunFlag(0);
    EXPECT_EQ(app.TakeGridRunFlag(), 0);
    EXPECT_EQ(app.TakeGridRunFlag(), 1);
}

TEST_F(CTarvikAppHandOverTest, CancelRequestCountsOnce)
{
    CTarvikApp app;
    EXPECT_FALSE(app.IsCancelRequested());
    app.RequestCancel();
    EXPECT_TRUE(app.IsCancelRequested());
    EXPECT_FALSE(app.IsCancelRequested());
}
