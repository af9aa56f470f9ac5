// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the memory-block tracker of the InterBase client buffers.
#include "Kernel/BlockAlloc.h"

#include "core/Diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
// Records the platform's program-error reports while it lives instead of failing on them.
class RecordedAsserts
{
public:
    // Setting the hook returns the one in force before, which is kept for the destructor. The list
    // is cleared because it is static and would still hold the reports of an earlier recorder.
    RecordedAsserts() : m_previous(AfxSetAssertHook(&OnAssert)) { s_reports.clear(); }
    // Only the hook is put back. The reports stay in the static list until the next recorder
    // clears them.
    ~RecordedAsserts() { AfxSetAssertHook(m_previous); }
    const std::vector<std::string>& Reports() const { return s_reports; }

private:
    static void OnAssert(LPCSTR pszFile, int nLine, LPCSTR)
    {
        // A null file name becomes an empty string, since building a std::string from a null
        // pointer is undefined. An entry reads "file:line".
        s_reports.push_back(std::string(pszFile ? pszFile : "") + ":" + std::to_string(nLine));
    }
    // Static because the hook is a plain function without an object, so only one recorder may live
    // at a time.
    static inline std::vector<std::string> s_reports;
    AFX_ASSERT_HOOK m_previous;
};
} // namespace

TEST(BlockAllocTest, BlocksAreFilledWithCCListedAndReleased)
{
    // Counts are compared with this starting value, so blocks that are already live elsewhere in
    // the process do not matter.
    const size_t before = BlockCount();
    void* block = nullptr;
    ASSERT_TRUE(BlockAlloc(&block, 16));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(block)[i], 0xCC) << i;
    void* second = nullptr;
    // A request for zero bytes still succeeds and adds a list entry of its own, hence before + 2
    // below.
    ASSERT_TRUE(BlockAlloc(&second, 0));
    EXPECT_EQ(BlockCount(), before + 2);
    BlockFree(second);
    EXPECT_EQ(BlockCount(), before + 1);
    // BlockRelease takes the address of the pointer and sets it to null, while BlockFree above
    // takes the pointer itself and leaves second dangling.
    BlockRelease(&block);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(BlockCount(), before);
    BlockRelease(&block); // a null pointer is ignored
    BlockFree(nullptr);
    EXPECT_EQ(BlockCount(), before);
}

TEST(BlockAllocTest, AOneByteBlockReadsCCAndEitherFreeingOrderEmptiesTheList)
{
    const size_t before = BlockCount();
    unsigned char* tiny = nullptr;
    ASSERT_TRUE(BlockAlloc(reinterpret_cast<void**>(&tiny), 1));
    EXPECT_EQ(tiny[0], 0xCC);
    BlockRelease(reinterpret_cast<void**>(&tiny));
    EXPECT_EQ(tiny, nullptr);

    // With two blocks live, one round frees the older first and the other the newer, so unlinking
    // is checked from either end.
    for (bool bAllocationOrder : {true, false})
    {
        void* first = nullptr;
        void* second = nullptr;
        ASSERT_TRUE(BlockAlloc(&first, 20 + 152));
        ASSERT_TRUE(BlockAlloc(&second, 2));
        EXPECT_EQ(BlockCount(), before + 2);
        BlockRelease(bAllocationOrder ? &first : &second);
        BlockRelease(bAllocationOrder ? &second : &first);
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(second, nullptr);
        EXPECT_EQ(BlockCount(), before) << (bAllocationOrder ? "in allocation order" : "in reverse order");
    }
}

TEST(BlockAllocTest, AnAddressInsideABlockOrNeverHandedOutFreesNothingAndIsReported)
{
    const size_t before = BlockCount();
    unsigned char* block = nullptr;
    ASSERT_TRUE(BlockAlloc(reinterpret_cast<void**>(&block), 8));
    block[0] = 'x';
    int notABlock = 0;
    {
        // The inner scope limits the recording to the two bad calls; the later release runs under
        // the previous hook again.
        RecordedAsserts asserts;
        BlockFree(block + 3);
        BlockFree(&notABlock);
        // One report for each bad address: one inside a live block, one on the stack.
        ASSERT_EQ(asserts.Reports().size(), 2u);
        for (const std::string& report : asserts.Reports())
            EXPECT_NE(report.find("BlockAlloc.cpp:"), std::string::npos) << report;
    }
    // The block is still listed and untouched.
    EXPECT_EQ(BlockCount(), before + 1);
    EXPECT_EQ(block[0], 'x');
    EXPECT_EQ(block[1], 0xCC);
    BlockRelease(reinterpret_cast<void**>(&block));
    EXPECT_EQ(BlockCount(), before);
}

TEST(BlockAllocTest, TwoThreadsAllocatingAndFreeingKeepTheListWhole)
{
    const size_t before = BlockCount();
    // Each thread counts into its own int, read only after join, so the counters need no lock.
    auto work = [](unsigned char nMark, int* pFaults)
    {
        std::vector<void*> live;
        for (int i = 0; i < 100000; ++i)
        {
            void* block = nullptr;
            // Sizes run from 1 to 64 and never reach 0, so bytes[0] below always exists.
            if (!BlockAlloc(&block, 1 + i % 64))
            {
                ++*pFaults;
                continue;
            }
            auto* bytes = static_cast<unsigned char*>(block);
            if (bytes[0] != 0xCC)
                ++*pFaults;
            bytes[0] = nMark;
            live.push_back(block);
            // Free in bursts, in both orders, so both threads' blocks interleave in the list.
            if (live.size() == 8)
            {
                for (size_t j = 0; j < live.size(); ++j)
                {
                    // Bursts end at i = 7, 15, 23 and so on. At 7, i / 8 is 0 and the newest goes
                    // first; at 15 it is 1 and the oldest goes first.
                    void* freed = (i / 8) % 2 ? live[j] : live[live.size() - 1 - j];
                    // The mark is read before the free. The other thread's letter here would mean
                    // that both threads were given the same memory.
                    if (static_cast<unsigned char*>(freed)[0] != nMark)
                        ++*pFaults;
                    BlockFree(freed);
                }
                live.clear();
            }
        }
        // 100000 is a multiple of 8, so something is left here only if an allocation failed.
        for (void* block : live)
            BlockFree(block);
    };
    int nFaultsA = 0, nFaultsB = 0;
    std::thread a(work, 'a', &nFaultsA);
    std::thread b(work, 'b', &nFaultsB);
    a.join();
    b.join();
    EXPECT_EQ(nFaultsA, 0);
    EXPECT_EQ(nFaultsB, 0);
    EXPECT_EQ(BlockCount(), before);
}
