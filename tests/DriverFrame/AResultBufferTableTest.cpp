// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AResultBufferTable: registration order, the last entry, cutting values to the size a
// buffer had when it was registered.
#include "AResultBufferTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(AResultBufferTableTest, EntryOneTakesTheFirstBufferAndColumnZeroGoesThere)
{
    AResultBufferTable table;
    CString first(' ', 10), second(' ', 10);
    EXPECT_EQ(table.Register(&first), 0);
    EXPECT_EQ(table.Register(&second), 0);
    EXPECT_EQ(table.Entry(0), nullptr);
    EXPECT_EQ(table.Entry(1), &first);
    EXPECT_EQ(table.Entry(2), &second);
    table.Store(0, "a");
    table.Store(1, "bc");
    EXPECT_EQ(first, "a");
    EXPECT_EQ(second, "bc");
}

TEST(AResultBufferTableTest, TakesExactly2047BuffersAndNeverWritesPastThem)
{
    AResultBufferTable table;
    std::vector<std::unique_ptr<CString>> buffers;
    for (int i = 0; i < 2047; ++i)
    {
        buffers.push_back(std::make_unique<CString>(' ', 4));
        ASSERT_EQ(table.Register(buffers.back().get()), 0) << "buffer " << i;
    }
    CString extra(' ', 4);
    EXPECT_EQ(table.Register(&extra), 1);
    table.Store(2046, "last");
    table.Store(2047, "over"); // a column beyond the table has no buffer
    EXPECT_EQ(*buffers[2046], "last");
    EXPECT_EQ(extra, "    ");
    EXPECT_EQ(table.Entry(2048), nullptr);
}

TEST(AResultBufferTableTest, ValuesAreCutToTheRegisteredSizeAndUnregisteredColumnsSkipped)
{
    AResultBufferTable table;
    CString small(' ', 3);
    table.Register(&small);
    table.Store(0, "abcdef");
    EXPECT_EQ(small, "abc");
    // The buffer is now shorter, but its size stays the one it had when registered.
    table.Store(0, "xyz");
    EXPECT_EQ(small, "xyz");
    table.Store(5, "nobody"); // no crash, nothing written
    table.Store(0, nullptr);
    EXPECT_EQ(small, "");
}

TEST(AResultBufferTableTest, ResetStartsAgainAtEntryOne)
{
    AResultBufferTable table;
    CString a(' ', 2), b(' ', 2);
    table.Register(&a);
    table.Reset();
    EXPECT_EQ(table.Entry(1), nullptr);
    table.Register(&b);
    EXPECT_EQ(table.Entry(1), &b);
    EXPECT_EQ(table.NextEntry(), 2);
}
