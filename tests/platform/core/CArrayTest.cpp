// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CArray and the named arrays: shifting, element lifetimes, self-referring arguments,
// growth, and what happens on bad indexes and when memory runs out.
#include "CollectionTestSupport.h"

#include "core/CArray.h"
#include "core/CDWordArray.h"
#include "core/CStringArray.h"
#include "support/SanitizerBuild.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace collections_test;

namespace
{
using tarvik::test::kSanitizerAllocator;

// Exercises CArray and the arrays built on it, mostly by changing a small array and comparing its
// whole content as one text, which JoinArray makes by putting bars between the elements. The
// table-driven tests give each case a fresh array, so no case depends on another. Other tests
// watch what that text cannot show: the number of live Tracked elements, storage moves seen
// through GetData, and the asserts and exceptions that bad indexes and impossible sizes raise.
CStringArray& Fill(CStringArray& a, std::initializer_list<const char*> items)
{
    a.RemoveAll();
    for (const char* item : items)
        a.Add(item);
    // Returning the array lets a filled one be passed on in the same expression, as the "insert
    // other array" case does.
    return a;
}
} // namespace

TEST(CArrayTest, InsertAndRemoveShiftTheRightElements)
{
    struct Case
    {
        const char* id;
        std::function<void(CStringArray&)> change;
        const char* expected;
    };
    // Padding shows as neighbouring bars: InsertAt(7) on five elements leaves 5 and 6 empty and
    // puts X at 7, which reads "e|||X".
    const Case cases[] = {
        {"insert at head", [](CStringArray& a) { a.InsertAt(0, "X"); }, "X|a|b|c|d|e"},
        {"insert two in the middle", [](CStringArray& a) { a.InsertAt(2, "X", 2); }, "a|b|X|X|c|d|e"},
        {"insert at the end", [](CStringArray& a) { a.InsertAt(5, "X"); }, "a|b|c|d|e|X"},
        {"insert past the end pads", [](CStringArray& a) { a.InsertAt(7, "X"); }, "a|b|c|d|e|||X"},
        {"insert zero copies", [](CStringArray& a) { a.InsertAt(1, "X", 0); }, "a|b|c|d|e"},
        {"insert own array", [](CStringArray& a) { a.InsertAt(1, &a); }, "a|a|b|c|d|e|b|c|d|e"},
        {"insert other array",
         [](CStringArray& a)
         {
             // b is gone when the lambda returns, so the array has to hold its own copies of X and
             // Y by then.
             CStringArray b;
             a.InsertAt(4, &Fill(b, {"X", "Y"}));
         },
         "a|b|c|d|X|Y|e"},
        {"remove head", [](CStringArray& a) { a.RemoveAt(0); }, "b|c|d|e"},
        {"remove three inside", [](CStringArray& a) { a.RemoveAt(1, 3); }, "a|e"},
        {"remove tail", [](CStringArray& a) { a.RemoveAt(4); }, "a|b|c|d"},
        {"remove all by count", [](CStringArray& a) { a.RemoveAt(0, 5); }, ""},
        {"remove none", [](CStringArray& a) { a.RemoveAt(5, 0); }, "a|b|c|d|e"},
        {"set at grow past the end", [](CStringArray& a) { a.SetAtGrow(6, "X"); }, "a|b|c|d|e||X"},
        {"append own array", [](CStringArray& a) { EXPECT_EQ(a.Append(a), 5); }, "a|b|c|d|e|a|b|c|d|e"},
        {"shrink keeps the first", [](CStringArray& a) { a.SetSize(2); }, "a|b"},
    };
    for (const Case& c : cases)
    {
        CStringArray a;
        Fill(a, {"a", "b", "c", "d", "e"});
        c.change(a);
        EXPECT_EQ(JoinArray(a), c.expected) << c.id;
    }
}

TEST(CArrayTest, ArgumentThatIsAnElementSurvivesGrowth)
{
    // Add, InsertAt and SetAtGrow take a reference that may point into the storage they move.
    CStringArray a;
    a.Add(CString(std::string(40, 'x'))); // longer than any small-string buffer
    for (int i = 0; i < 200; ++i)
        a.Add(a[0]);
    for (int i = 0; i < 50; ++i)
        a.InsertAt(0, a[a.GetUpperBound()]);
    // The size is 1 + 200 + 50 = 251 here, so the target index is 551 and the new size 552.
    // Elements 251 to 550 are empty padding, and the last one holds the copy.
    a.SetAtGrow(a.GetSize() + 300, a[1]);
    ASSERT_EQ(a.GetSize(), 251 + 301);
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
    {
        const bool copied = i < 251 || i == a.GetUpperBound();
        ASSERT_EQ(a[i].GetLength(), copied ? 40 : 0) << i;
    }
}

TEST(CArrayTest, ElementsAreBuiltAndDestroyedExactlyOnce)
{
    Tracked::Reset();
    {
        CArray<Tracked> a;
        for (int i = 0; i < 100; ++i)
            a.Add(Tracked(i));
        a.InsertAt(10, Tracked(-1), 20);
        a.RemoveAt(5, 40);
        a.SetSize(300);
        a.SetSize(30);
        a.FreeExtra();
        a.Append(a);
        CArray<Tracked> b(a);
        b.InsertAt(3, &a);
        a = b;
        a.SetAtGrow(100, Tracked(7));
        // Each array has 120 elements here. a went 100, 120, 80, 300, 30 and 60; b copied those 60
        // and took in 60 more; a = b made both 120, and index 100 lies inside, so SetAtGrow
        // replaced an element without growing.
        EXPECT_EQ(Tracked::live, a.GetSize() + b.GetSize());
        b.RemoveAll();
        EXPECT_EQ(Tracked::live, a.GetSize());
    }
    EXPECT_EQ(Tracked::live, 0);
    EXPECT_EQ(Tracked::faults, 0);
}

TEST(CArrayTest, CopiesAreIndependent)
{
    CStringArray a;
    Fill(a, {"one", "two", "three"});
    CStringArray copied(a);
    CStringArray assigned;
    // Longer than the source, so the assignment also has to drop the two surplus elements.
    Fill(assigned, {"old", "old", "old", "old", "old"});
    assigned = a;
    CStringArray viaCopy;
    viaCopy.Copy(a);
    a[0] = "changed";
    a.RemoveAt(1);
    for (const CStringArray* c : {&copied, &assigned, &viaCopy})
        EXPECT_EQ(JoinArray(*c), "one|two|three");
    // Copying an array onto itself must not empty it before it is read.
    a.Copy(a);
    a = a;
    EXPECT_EQ(JoinArray(a), "changed|three");
}

TEST(CArrayTest, GrowingAgainStartsNewElementsAtZero)
{
    CDWordArray a;
    a.SetSize(6);
    EXPECT_EQ(a.GetUpperBound(), 5);
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        a[i] = 7;
    // Elements 2 to 5 held 7 before the shrink and must come back as 0, not as leftovers.
    // InsertAt(8) then pads 6 and 7 with zeros, which makes nine elements.
    a.SetSize(2);
    a.SetSize(6);
    a.InsertAt(8, 9u);
    EXPECT_EQ(JoinArray(a), "7|7|0|0|0|0|0|0|9");
    a.SetSize(0);
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetUpperBound(), -1);
}

TEST(CArrayTest, StorageGrowsGeometrically)
{
    CArray<int, int> a;
    int moves = 0;
    const int* data = nullptr;
    for (int i = 0; i < 200000; ++i)
    {
        a.Add(i);
        // A move is seen as a changed data pointer, the first allocation included. Growing by a
        // fixed 1024 elements would need about 196 allocations, far over the limit of 40.
        if (a.GetData() != data)
            ++moves, data = a.GetData();
    }
    EXPECT_LT(moves, 40);
    EXPECT_EQ(a[199999], 199999);

    a.SetSize(0, 100000);
    // The first Add has to reserve the whole step of 100000 elements; the 99999 that follow fill
    // it exactly and must not move it.
    a.Add(1);
    data = a.GetData();
    for (int i = 0; i < 99999; ++i)
        a.Add(i);
    EXPECT_EQ(a.GetData(), data) << "the grow-by step was not used";
}

TEST(CArrayTest, BadIndexAssertsAndTouchesNothing)
{
    struct Case
    {
        const char* id;
        std::function<void(CStringArray&)> call;
        // True for the calls that access a single existing element: they throw as well as assert.
        // The resizing calls only assert and return.
        bool throws;
    };
    const Case cases[] = {
        {"GetAt past the end", [](CStringArray& a) { (void)a.GetAt(3); }, true},
        {"operator[] negative", [](CStringArray& a) { a[-1] = "x"; }, true},
        {"const operator[] past the end", [](CStringArray& a) { (void)std::as_const(a)[3]; }, true},
        {"ElementAt past the end", [](CStringArray& a) { a.ElementAt(3) = "x"; }, true},
        {"SetAt past the end", [](CStringArray& a) { a.SetAt(3, "x"); }, true},
        {"RemoveAt past the end", [](CStringArray& a) { a.RemoveAt(2, 2); }, false},
        {"RemoveAt negative", [](CStringArray& a) { a.RemoveAt(-1); }, false},
        {"SetSize negative", [](CStringArray& a) { a.SetSize(-1); }, false},
        {"InsertAt negative", [](CStringArray& a) { a.InsertAt(-1, "x"); }, false},
        {"InsertAt null array", [](CStringArray& a) { a.InsertAt(0, static_cast<CStringArray*>(nullptr)); },
         false},
    };
    for (const Case& c : cases)
    {
        CStringArray a;
        Fill(a, {"a", "b", "c"});
        ExpectAsserts asserts;
        bool thrown = false;
        try
        {
            c.call(a);
        }
        catch (CNotSupportedException* e)
        {
            thrown = true;
            e->Delete();
        }
        EXPECT_EQ(thrown, c.throws) << c.id;
        EXPECT_EQ(asserts.Count(), 1) << c.id;
        EXPECT_EQ(JoinArray(a), "a|b|c") << c.id;
    }
}

TEST(CArrayTest, SizeBeyondMemoryThrowsMemoryExceptionAndKeepsTheArray)
{
    // 2^43 elements reach the allocator, which refuses them; under a sanitizer its allocator
    // ends the process instead, so there only the size beyond what an allocator may be asked is tried.
    std::vector<INT_PTR> sizes = {INT_PTR(1) << 61};
    // At 8 bytes an element, 2^61 elements make 2^64 bytes, more than a 64-bit size can express,
    // whereas 2^43 make 2^46, a valid request too large to be met.
    if (!kSanitizerAllocator)
        sizes.push_back(INT_PTR(1) << 43);
    for (INT_PTR size : sizes)
    {
        CStringArray a;
        Fill(a, {"a", "b"});
        bool thrown = false;
        try
        {
            a.SetSize(size);
        }
        catch (CMemoryException* e)
        {
            thrown = true;
            e->Delete();
        }
        EXPECT_TRUE(thrown) << size;
        // The old elements must survive the failure, so they cannot be given up before the new
        // storage is there.
        EXPECT_EQ(JoinArray(a), "a|b") << size;
    }
}
