// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program entry.
#include "TarvikProgram.h"

#include <gtest/gtest.h>

TEST(TarvikProgramTest, VersionOptionPrintsToolkitAndEndsCleanly)
{
    testing::internal::CaptureStdout();
    char name[] = "tarvik";
    char option[] = "--version";
    char* argv[] = {name, option};
    EXPECT_EQ(TarvikRunProgram(2, argv), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("TarvikSQL 0.1.0 (Qt 6."), std::string::npos) << out;
}
