// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the table of routine start positions.
#include "basic/c_sub_table.h"

#include <gtest/gtest.h>

TEST(c_sub_tableTest, KeepsPositionsAndKindsInOrderUntilEmptied)
{
    c_sub_table table;
    for (int32_t n = 0; n < 25; ++n)
        table.Push(n * 100, n % 2 ? 1 : 0);
    ASSERT_EQ(table.GetCount(), 25);
    EXPECT_EQ(table.GetAt(0).nPosition, 0);
    EXPECT_EQ(table.GetAt(0).bSub, 0);
    EXPECT_EQ(table.GetAt(24).nPosition, 2400);
    EXPECT_EQ(table.GetAt(23).bSub, 1);
    table.Push(7, 5); // any non-zero flag is a sub
    EXPECT_EQ(table.GetAt(25).bSub, 1);
    table.Empty();
    EXPECT_EQ(table.GetCount(), 0);
}
