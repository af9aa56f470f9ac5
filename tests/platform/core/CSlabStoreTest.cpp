// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CSlabStore and CRecyclingPool: the store against a set of live objects over a long
// random run of makes and releases across many slabs (places reused, released ones never live,
// no address but a live object's place counts), and the pool's reuse by size class within its
// bound.
#include "core/CRecyclingPool.h"
#include "core/CSlabStore.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
struct Item
{
    std::string text;
    int value = 0;
};
} // namespace

TEST(CSlabStoreTest, TellsLiveObjectsFromReleasedPlacesAndOtherAddresses)
{
    CSlabStore<Item> store;
    std::set<Item*> live;
    std::vector<Item*> ever; // every place handed out
    std::mt19937 random(11);
    for (int step = 0; step < 60000; ++step)
    {
        if (live.empty() || random() % 5 < 3)
        {
            Item* p = store.Make();
            ASSERT_TRUE(live.insert(p).second) << step;            // never a live one twice
            EXPECT_TRUE(p->text.empty() && p->value == 0) << step; // fresh, even in a reused place
            p->text = std::string(40, 'x');                        // held memory must go on release
            p->value = step;
            ever.push_back(p);
        }
        else
        {
            auto it = live.begin();
            std::advance(it, random() % live.size());
            store.Release(*it);
            live.erase(it);
        }
        ASSERT_EQ(store.Size(), live.size()) << step;
    }
    ASSERT_GT(ever.size(), 4 * CSlabStore<Item>::kSlab);
    for (Item* p : ever)
        EXPECT_EQ(store.Contains(p), live.count(p) == 1);
    // Inside a live place, next to the slabs, null: none is an object.
    Item* any = *live.begin();
    EXPECT_FALSE(store.Contains(reinterpret_cast<Item*>(reinterpret_cast<char*>(any) + 8)));
    EXPECT_FALSE(store.Contains(nullptr));
    Item outside;
    EXPECT_FALSE(store.Contains(&outside));
    const CSlabStore<Item> empty;
    EXPECT_FALSE(empty.Contains(any));
}

TEST(CRecyclingPoolTest, ReusesFreedBlocksOfTheirSizeClassWithinItsBound)
{
    CRecyclingPool pool(3 * 512);
    void* a = pool.Allocate(500);
    void* b = pool.Allocate(500);
    void* c = pool.Allocate(500);
    void* d = pool.Allocate(500);
    for (void* p : {a, b, c, d})
        pool.Free(p, 500);
    EXPECT_EQ(pool.KeptBytes(), 3u * 512); // the fourth went back to the heap
    // Any size of the class takes a kept block, the last freed first; another class does not.
    struct Case
    {
        std::size_t nBytes;
        void* pExpected;
    };
    for (const Case& k : {Case{497, c}, Case{512, b}})
    {
        void* p = pool.Allocate(k.nBytes);
        EXPECT_EQ(p, k.pExpected) << k.nBytes;
        pool.Free(p, k.nBytes);
        EXPECT_EQ(pool.Allocate(k.nBytes), k.pExpected) << k.nBytes;
    }
    void* other = pool.Allocate(520);
    EXPECT_TRUE(other != a && other != b && other != c);
    pool.Free(other, 520);
    // Blocks too large to keep, and null, are not kept.
    pool.Free(pool.Allocate(CRecyclingPool::kLargest + 1), CRecyclingPool::kLargest + 1);
    pool.Free(nullptr, 64);
    EXPECT_EQ(pool.KeptBytes(), 512u + 528u);
    pool.Free(b, 512);
    pool.Free(c, 497);
}
