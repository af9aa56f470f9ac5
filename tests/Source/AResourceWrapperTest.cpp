// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AResourceWrapper: a text of the string table, and an id without one.
#include "Windows/AResourceWrapper.h"

#include "ProgramResourcesTest.h"

#include <gtest/gtest.h>

namespace
{
class AResourceWrapperTest : public ProgramResourcesTest
{
};
} // namespace

TEST_F(AResourceWrapperTest, TextOfTheStringTableOrEmpty)
{
    AResourceWrapper resources;
    EXPECT_STREQ(resources.GetString(8685), "Open into browser");
    EXPECT_STREQ(resources.GetString(1365), "Script has been stopped ...");
    EXPECT_STREQ(resources.GetString(64999), "");
}
