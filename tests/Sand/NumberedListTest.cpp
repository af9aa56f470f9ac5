// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the numbered list behind the session table and the query lists.
#include "Sand/NumberedList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace sand;

namespace
{
// Adds, finds, removes and clears entries by number, and records what the list passes to its
// callback. Collect stores the item times ten plus the flag, so 21 means item 2 with flag 1, and
// returns the item so that list results can be traced to it.
int Collect(void* context, void* item, int removing)
{
    static_cast<std::vector<int>*>(context)->push_back(*static_cast<int*>(item) * 10 + removing);
    return *static_cast<int*>(item);
}
} // namespace

TEST(NumberedListTest, NumbersCountOnAfterARemoval)
{
    NumberedList* list = ListNew(100);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListIsEmpty(list), 1);
    int items[4] = {1, 2, 3, 4};
    EXPECT_EQ(ListAdd(list, &items[0]), 100);
    EXPECT_EQ(ListAdd(list, &items[1]), 101);
    EXPECT_EQ(ListAdd(list, &items[2]), 102);
    std::vector<int> seen;
    EXPECT_EQ(ListRemove(list, 101, Collect, &seen), 2);
    EXPECT_EQ(seen, std::vector<int>{21});
    EXPECT_EQ(ListFind(list, 101), nullptr);
    // The freed number 101 is not given out again, so an old number cannot lead to a new item.
    EXPECT_EQ(ListAdd(list, &items[3]), 103);
    EXPECT_EQ(ListFind(list, 100), &items[0]);
    EXPECT_EQ(ListFind(list, 102), &items[2]);

    EXPECT_EQ(ListRemove(list, 555, Collect, &seen), 0);
    EXPECT_EQ(ListRemove(list, 100, nullptr, nullptr), 0) << "no callback: 0, yet the entry is gone";
    EXPECT_EQ(ListFind(list, 100), nullptr);
    EXPECT_EQ(ListFind(list, 103), &items[3]);

    seen.clear();
    EXPECT_EQ(ListClear(list, Collect, &seen), 3) << "the last callback result, oldest entry last";
    // Clearing runs from the newest entry to the oldest, so item 3 gives the result.
    EXPECT_EQ(seen, (std::vector<int>{41, 31}));
    EXPECT_EQ(ListIsEmpty(list), 1);
    // Numbering goes on even after the list was emptied.
    EXPECT_EQ(ListAdd(list, &items[0]), 104);
    seen.clear();
    ListDestroy(list, Collect, &seen);
    EXPECT_EQ(seen, std::vector<int>{11});
}

TEST(NumberedListTest, AbsentListIsEmptyAndRefusesItems)
{
    int item = 0;
    EXPECT_EQ(ListAdd(nullptr, &item), -1);
    EXPECT_EQ(ListFind(nullptr, 100), nullptr);
    EXPECT_EQ(ListIsEmpty(nullptr), 1);
}
