// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Excel automation object as the application shell uses it: no Excel can be started
// here, and quitting one that was never started does nothing.
#include "Excel/AExcel.h"

#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

TEST(AExcelTest, QuitWithoutStartDoesNothingAndStartFailsSilently)
{
    AfxClearMessageBoxRecords();
    AExcel excel;
    excel.Quit();
    EXPECT_FALSE(excel.IsStarted());
    EXPECT_FALSE(excel.Start());
    EXPECT_FALSE(excel.EnsureStarted());
    EXPECT_FALSE(excel.IsStarted());
    excel.Quit();
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}
