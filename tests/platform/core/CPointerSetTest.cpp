// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CPointerSet: against std::set over a long random run of inserts, erases and lookups
// (growth and removed slots included), and null never being a member.
#include "core/CPointerSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

TEST(CPointerSetTest, AgreesWithAnOrderedSetThroughInsertsErasesAndGrowth)
{
    std::vector<std::unique_ptr<int>> objects;
    for (int i = 0; i < 5000; ++i)
        objects.push_back(std::make_unique<int>(i));
    CPointerSet<int> set;
    std::set<int*> reference;
    std::mt19937 random(7);
    for (int step = 0; step < 200000; ++step)
    {
        int* p = objects[random() % objects.size()].get();
        switch (random() % 3)
        {
        case 0:
            ASSERT_EQ(set.Insert(p), reference.insert(p).second) << step;
            break;
        case 1:
            ASSERT_EQ(set.Erase(p), reference.erase(p) == 1) << step;
            break;
        default:
            ASSERT_EQ(set.Contains(p), reference.count(p) == 1) << step;
        }
        ASSERT_EQ(set.Size(), reference.size()) << step;
    }
    for (const auto& object : objects)
        EXPECT_EQ(set.Contains(object.get()), reference.count(object.get()) == 1);
    set.Clear();
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_FALSE(set.Contains(objects[0].get()));
}

TEST(CPointerSetTest, NullIsNeverAMember)
{
    CPointerSet<int> set;
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_FALSE(set.Erase(nullptr));
    int value = 0;
    EXPECT_TRUE(set.Insert(&value));
    EXPECT_FALSE(set.Insert(&value));
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_EQ(set.Size(), 1u);
}
