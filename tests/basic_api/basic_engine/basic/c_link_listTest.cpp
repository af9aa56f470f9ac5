// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the statement parser's pending-link list.
#include "basic/c_link_list.h"

#include <gtest/gtest.h>

TEST(c_link_listTest, PopsLastFirstAndAppendsAnotherListInItsOrder)
{
    c_atom* links[4] = {};
    c_link_list list;
    EXPECT_EQ(list.Pop(), nullptr);
    list.Push(&links[0]);
    list.Push(&links[1]);
    c_link_list other;
    other.Push(&links[2]);
    other.Push(&links[3]);
    list.Append(other);
    EXPECT_EQ(other.GetCount(), 2);
    list.Append(list); // doubles itself
    ASSERT_EQ(list.GetCount(), 8);
    for (int n : {3, 2, 1, 0, 3, 2, 1, 0})
        EXPECT_EQ(list.Pop(), &links[n]);
    EXPECT_EQ(list.Pop(), nullptr);
}
