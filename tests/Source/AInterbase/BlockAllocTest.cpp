// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the memory-block tracker of the InterBase client buffers.
#include "Kernel/BlockAlloc.h"

#include <gtest/gtest.h>

TEST(BlockAllocTest, BlocksAreFilledWithCCListedAndReleased)
{
    const size_t before = BlockCount();
    void* block = nullptr;
    ASSERT_TRUE(BlockAlloc(&block, 16));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(block)[i], 0xCC) << i;
    void* second = nullptr;
    ASSERT_TRUE(BlockAlloc(&second, 0));
    EXPECT_EQ(BlockCount(), before + 2);
    BlockFree(second);
    EXPECT_EQ(BlockCount(), before + 1);
    BlockRelease(&block);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(BlockCount(), before);
    BlockRelease(&block); // a null pointer is ignored
    BlockFree(nullptr);
    EXPECT_EQ(BlockCount(), before);
}
