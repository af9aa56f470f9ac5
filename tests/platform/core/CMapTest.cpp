// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CMap and the named maps: misses, exact keys, removing during a walk, growth of the
// hash table, and pointer, word and C-string keys.
#include "CollectionTestSupport.h"

#include "core/CMap.h"
#include "core/CMapPtrToPtr.h"
#include "core/CMapStringToPtr.h"
#include "core/CMapStringToString.h"
#include "core/CMapWordToPtr.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace collections_test;

// Checks CMap and the named maps through SetAt, operator[], Lookup and RemoveKey, and through two
// ways of walking: a POSITION with GetNextAssoc, and pair pointers with PGetNextAssoc. Lookup
// reports a miss by its return value, while operator[] adds the entry it does not find. Walks that
// remove entries depend on GetNextAssoc having moved the POSITION on before RemoveKey is called.
// The last test counts objects through Tracked's static counters, which it resets before building
// a map.
TEST(CMapTest, MissLeavesTheValueAloneAndIndexingAddsAnEmptyOne)
{
    CMapStringToString names;
    names.SetAt("EMP", "table");
    CString value = "unchanged";
    EXPECT_FALSE(names.Lookup("DEPT", value));
    EXPECT_EQ(value, "unchanged");
    EXPECT_EQ(names.PLookup("DEPT"), nullptr);
    EXPECT_EQ(names.GetCount(), 1);
    EXPECT_TRUE(names["DEPT"].IsEmpty());
    EXPECT_EQ(names.GetCount(), 2);

    CMapStringToPtr pointers;
    void* p = &value;
    EXPECT_FALSE(pointers.Lookup("x", p));
    EXPECT_EQ(p, &value);
    EXPECT_EQ(pointers["x"], nullptr);

    CMap<int, int, double, double> numbers;
    EXPECT_EQ(numbers[5], 0.0);
    EXPECT_FALSE(numbers.RemoveKey(6));
    EXPECT_TRUE(numbers.RemoveKey(5));
    EXPECT_TRUE(numbers.IsEmpty());
}

TEST(CMapTest, StringKeysMatchByteForByte)
{
    CMapStringToString m;
    // Keys that differ only in letter case, in a space at one end, or in the last byte of a
    // two-byte character. Any folding or trimming in the hash or the comparison would merge two of
    // them and lower the count below.
    const char* keys[] = {"Name", "NAME", "name", "name ", " name", "na\xC3\xA4me", "na\xC3\x84me", ""};
    for (const char* k : keys)
        m.SetAt(k, CString("value of ") + k);
    ASSERT_EQ(m.GetCount(), static_cast<INT_PTR>(std::size(keys)));
    for (const char* k : keys)
    {
        CString v;
        EXPECT_TRUE(m.Lookup(CString(k), v)) << k;
        EXPECT_EQ(v, CString("value of ") + k);
    }
    CString v;
    EXPECT_FALSE(m.Lookup("nAme", v));
    LPCTSTR stored = nullptr;
    ASSERT_TRUE(m.LookupKey(CString("NAME"), stored));
    EXPECT_STREQ(stored, "NAME");
}

TEST(CMapTest, RemovingTheReturnedEntryDuringAWalkVisitsEveryEntryOnce)
{
    struct Case
    {
        const char* id;
        int removeEvery; // removes keys divisible by this (1: all)
    };
    for (const Case c : {Case{"every entry", 1}, Case{"every second", 2}, Case{"every seventh", 7}})
    {
        CMapWordToPtr m;
        // The value is the key plus 1, so key 0 gets a non-null pointer and each value read back
        // can be checked against its key.
        for (WORD k = 0; k < 500; ++k)
            m.SetAt(k, reinterpret_cast<void*>(static_cast<UINT_PTR>(k) + 1));
        std::set<WORD> visited;
        POSITION pos = m.GetStartPosition();
        while (pos)
        {
            WORD key;
            void* value;
            // pos already refers to the next entry when this returns, so the entry just read can
            // be removed without cutting off the walk.
            m.GetNextAssoc(pos, key, value);
            EXPECT_EQ(reinterpret_cast<UINT_PTR>(value), key + 1u) << c.id;
            EXPECT_TRUE(visited.insert(key).second) << c.id << ": visited twice: " << key;
            if (key % c.removeEvery == 0)
            {
                EXPECT_TRUE(m.RemoveKey(key));
            }
        }
        EXPECT_EQ(visited.size(), 500u) << c.id;
        // The keys 0 to 499 contain 499 / n + 1 multiples of n, with 0 among them. For 7 that is
        // 71 + 1 = 72 removed and 428 left; for 1 it is 500 removed and none left.
        EXPECT_EQ(m.GetCount(), 500 - (499 / c.removeEvery + 1)) << c.id;
        void* value;
        // Key 0 is divisible by each of the divisors, so it is gone in each case. Key 1 goes only
        // when the divisor is 1.
        EXPECT_FALSE(m.Lookup(0, value)) << c.id;
        EXPECT_EQ(m.Lookup(1, value), c.removeEvery != 1) << c.id;
    }
}

TEST(CMapTest, WalkFollowsTheOrderOfAdditionAndReachesEntriesAddedOnTheWay)
{
    CMapStringToString m;
    for (const char* k : {"c", "a", "b"})
        m[k] = k;
    m.SetAt("a", "changed"); // changing a value keeps its place
    std::string order;
    POSITION pos = m.GetStartPosition();
    while (pos)
    {
        CString key, value;
        m.GetNextAssoc(pos, key, value);
        order += key.str() + "=" + value.str() + " ";
        // Added while "b" is still to come, so pos is not null yet and the walk reaches "d". After
        // the last entry had been read, pos would be null and the loop would end without seeing an
        // addition.
        if (key == "a")
            m["d"] = "added";
    }
    EXPECT_EQ(order, "c=c a=changed b=b d=added ");
    EXPECT_EQ(CMapStringToString().GetStartPosition(), nullptr);
}

TEST(CMapTest, HashTableGrowsAndKeepsEveryEntry)
{
    CMap<int, int, int, int> m;
    EXPECT_EQ(m.GetHashTableSize(), 17u);
    // Keys a multiple of 16 apart share their low four bits, which crowds a hash table that picks
    // the bucket from those bits alone.
    for (int i = 0; i < 20000; ++i)
        m[i * 16] = i;
    // The table must have grown from 17 to at least 10000 buckets, that is, at most two entries
    // per bucket on average.
    EXPECT_GE(m.GetHashTableSize(), 20000u / 2);
    for (int i = 0; i < 20000; ++i)
    {
        int v = -1;
        ASSERT_TRUE(m.Lookup(i * 16, v)) << i;
        ASSERT_EQ(v, i);
    }
    m.InitHashTable(101); // on a filled map: entries stay
    EXPECT_EQ(m.GetCount(), 20000);
    int v = -1;
    EXPECT_TRUE(m.Lookup(16 * 19999, v));
    EXPECT_EQ(v, 19999);

    CMapStringToPtr empty;
    // On an empty map the requested size is reported as given, not rounded.
    empty.InitHashTable(1009, FALSE);
    EXPECT_EQ(empty.GetHashTableSize(), 1009u);
}

TEST(CMapTest, PointerAndCStringKeysCompareAsTheyShould)
{
    int a = 0, b = 0;
    CMapPtrToPtr byAddress;
    byAddress[&a] = &b;
    byAddress[&b] = &a;
    void* found = nullptr;
    EXPECT_TRUE(byAddress.Lookup(&a, found));
    EXPECT_EQ(found, &b);
    EXPECT_FALSE(byAddress.Lookup(nullptr, found));

    // C-string keys are found by their text, not by where the text lives.
    CMap<LPCTSTR, LPCTSTR, int, int> byText;
    // Two arrays give the same text at two addresses for certain; two equal literals could share
    // one.
    char first[] = "key";
    char second[] = "key";
    byText[first] = 1;
    int v = 0;
    EXPECT_TRUE(byText.Lookup(second, v));
    EXPECT_EQ(v, 1);
    // Finds the entry made through the other array and overwrites its value, so the count stays at
    // 1.
    byText[second] = 2;
    EXPECT_EQ(byText.GetCount(), 1);
}

TEST(CMapTest, PairAccessAndCopies)
{
    CMapStringToString m;
    m["one"] = "1";
    m["two"] = "2";
    CMapStringToString::CPair* pair = m.PLookup("two");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->key, "two");
    // PLookup points at the entry inside the map, so writing through it changes what the walk
    // below reads.
    pair->value = "II";
    std::string walked;
    for (const CMapStringToString::CPair* p = m.PGetFirstAssoc(); p; p = m.PGetNextAssoc(p))
        walked += p->key.str() + "=" + p->value.str() + " ";
    EXPECT_EQ(walked, "one=1 two=II ");

    CMapStringToString copy(m);
    // The copy was made before this, so it must keep both entries, including the changed "II".
    m.RemoveAll();
    // Assigning the emptied map to itself must leave it empty and usable, as the later assignment
    // from the copy shows.
    m = m;
    CString v;
    EXPECT_TRUE(copy.Lookup("two", v));
    EXPECT_EQ(v, "II");
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_TRUE(m.IsEmpty());
    m = copy;
    EXPECT_EQ(m.GetCount(), 2);
}

TEST(CMapTest, ValuesAreBuiltAndDestroyedExactlyOnce)
{
    Tracked::Reset();
    {
        CMap<int, int, Tracked, const Tracked&> m;
        for (int i = 0; i < 300; ++i)
            m.SetAt(i, Tracked(i));
        POSITION pos = m.GetStartPosition();
        while (pos)
        {
            int key = -1;
            // Lives for one round of the loop only, so it adds nothing to the live count checked
            // after the walk.
            Tracked value;
            m.GetNextAssoc(pos, key, value);
            if (key % 2)
                m.RemoveKey(key);
        }
        CMap<int, int, Tracked, const Tracked&> copy(m);
        // Removing the odd keys leaves 150 of 300 entries, and the copy holds another 150.
        EXPECT_EQ(Tracked::live, 300);
    }
    EXPECT_EQ(Tracked::live, 0);
    EXPECT_EQ(Tracked::faults, 0);
}
