// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CList and the named lists: removing while walking, POSITIONs that outlive other
// removals, inserting by POSITION, searching, and element lifetimes.
#include "CollectionTestSupport.h"

#include "core/CList.h"
#include "core/CStringList.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

using namespace collections_test;

namespace
{
// Exercises CList through POSITION-based walks, inserts, searches, copies and removals, and
// compares the result as text. Fill appends ints, and JoinList turns a list into its elements with
// "|" between them. The walks that remove elements depend on GetNext or GetPrev moving the
// POSITION on before the element just read is taken out. The lifetime test counts objects through
// Tracked's static counters, so it has to reset them before the list is built.
typedef CList<int, int> IntList;

// Appends behind whatever the list already holds, so a caller that expects exactly these items has
// to pass an empty list.
void Fill(IntList& l, std::initializer_list<int> items)
{
    for (int item : items)
        l.AddTail(item);
}
} // namespace

TEST(CListTest, RemovingDuringAWalkVisitsEveryElementOnce)
{
    struct Case
    {
        const char* id;
        std::function<bool(int)> remove;
        bool backwards;
        const char* expected;
    };
    // Expected text is in head-to-tail order even for the cases that walk backwards. For
    // "neighbours and repeats" the walk over 1 2 3 4 5 4 3 8 takes out 3, 4, 4 and 3, which leaves
    // 1|2|5|8 and a count of 8 - 4 = 4.
    const Case cases[] = {
        {"even ones", [](int v) { return v % 2 == 0; }, false, "1|3|5|3"},
        {"every one", [](int) { return true; }, false, ""},
        {"none", [](int) { return false; }, false, "1|2|3|4|5|4|3|8"},
        {"the head", [](int v) { return v == 1; }, false, "2|3|4|5|4|3|8"},
        {"the tail", [](int v) { return v == 8; }, false, "1|2|3|4|5|4|3"},
        {"the tail walking backwards", [](int v) { return v == 8; }, true, "1|2|3|4|5|4|3"},
        {"neighbours and repeats", [](int v) { return v == 3 || v == 4; }, false, "1|2|5|8"},
        {"every one backwards", [](int) { return true; }, true, ""},
        {"odd ones backwards", [](int v) { return v % 2 == 1; }, true, "2|4|4|8"},
    };
    for (const Case& c : cases)
    {
        IntList l;
        Fill(l, {1, 2, 3, 4, 5, 4, 3, 8});
        int visited = 0, removed = 0;
        POSITION pos = c.backwards ? l.GetTailPosition() : l.GetHeadPosition();
        while (pos)
        {
            // cur keeps the POSITION of the element about to be read, because the next call moves
            // pos to its neighbour. Removing cur then leaves pos on an element that still exists;
            // removing pos instead would take one not yet visited.
            POSITION cur = pos;
            const int v = c.backwards ? l.GetPrev(pos) : l.GetNext(pos);
            ++visited;
            if (c.remove(v))
                l.RemoveAt(cur), ++removed;
        }
        EXPECT_EQ(visited, 8) << c.id;
        EXPECT_EQ(l.GetCount(), 8 - removed) << c.id;
        EXPECT_EQ(JoinList(l), c.expected) << c.id;
        // The links must agree in both directions after the removals.
        IntList reversed;
        // Walking from the tail and adding each element at the head restores the original order,
        // so the same expected text fits. A broken back link shows here although the forward walk
        // above passed.
        for (POSITION p = l.GetTailPosition(); p;)
            reversed.AddHead(l.GetPrev(p));
        EXPECT_EQ(JoinList(reversed), c.expected) << c.id;
    }
}

TEST(CListTest, RemovingOneElementKeepsOtherPositionsValid)
{
    IntList l;
    std::vector<POSITION> positions;
    for (int i = 0; i < 6; ++i)
        positions.push_back(l.AddTail(i * 10));
    // After these three removals only positions 1, 3 and 4 may still be used; they hold 10, 30 and
    // 40.
    l.RemoveAt(positions[2]);
    l.RemoveAt(positions[0]); // the head
    l.RemoveAt(positions[5]); // the tail
    l.AddHead(-1);
    l.InsertAfter(positions[3], 35);
    EXPECT_EQ(l.GetAt(positions[1]), 10);
    EXPECT_EQ(l.GetAt(positions[3]), 30);
    EXPECT_EQ(l.GetAt(positions[4]), 40);
    // SetAt changes the element in place, so its POSITION and its neighbours stay: 40 becomes 41
    // behind the 35 inserted after 30.
    l.SetAt(positions[4], 41);
    EXPECT_EQ(JoinList(l), "-1|10|30|35|41");
    EXPECT_EQ(l.GetHead(), -1);
    EXPECT_EQ(l.GetTail(), 41);
}

TEST(CListTest, InsertBeforeAndAfterPlaceElementsAndNullMeansTheEnds)
{
    CStringList l;
    POSITION b = l.AddTail("b");
    l.InsertBefore(b, "a");
    // InsertAfter returns the new element's POSITION, which serves as the anchor for "c", so the
    // middle reads a, b, c, d.
    POSITION d = l.InsertAfter(b, "d");
    l.InsertBefore(d, "c");
    // A null POSITION is a valid argument here: InsertBefore then puts the element in front of the
    // list and InsertAfter behind it.
    l.InsertBefore(nullptr, "head");
    l.InsertAfter(nullptr, "tail");
    l.InsertAfter(l.GetTailPosition(), "end");
    EXPECT_EQ(JoinList(l), "head|a|b|c|d|tail|end");
    EXPECT_EQ(l.GetCount(), 7);
}

TEST(CListTest, FindWalksOnFromTheGivenPositionAndFindIndexCounts)
{
    CStringList l;
    for (const char* s : {"x", "Y", "y", "x", "z", "x"})
        l.AddTail(s);
    std::vector<POSITION> found;
    // The search begins behind the POSITION passed in, so handing back the last hit moves on to
    // the next. If the start itself were searched, this loop would find the same element for ever.
    for (POSITION pos = l.Find("x"); pos; pos = l.Find("x", pos))
        found.push_back(pos);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], l.FindIndex(0));
    EXPECT_EQ(found[1], l.FindIndex(3));
    EXPECT_EQ(found[2], l.GetTailPosition());
    EXPECT_EQ(l.Find("y"), l.FindIndex(2)) << "Find is case-sensitive";
    EXPECT_EQ(l.Find("X"), nullptr);
    EXPECT_EQ(l.Find("z", l.FindIndex(4)), nullptr) << "the start position itself is not searched";
    // Six elements have the indexes 0 to 5, so 6 and -1 are both out of range and give null.
    EXPECT_EQ(l.FindIndex(6), nullptr);
    EXPECT_EQ(l.FindIndex(-1), nullptr);
    EXPECT_EQ(CStringList().FindIndex(0), nullptr);
}

TEST(CListTest, AddingAListKeepsItsOrderEvenWhenItIsTheSameList)
{
    IntList a, b;
    Fill(a, {1, 2});
    Fill(b, {8, 9});
    // The other list goes in as a block with its order kept: 8 9 comes before 1 2, not 9 8.
    a.AddHead(&b);
    a.AddTail(&b);
    EXPECT_EQ(JoinList(a), "8|9|1|2|8|9");
    // Source and target are the same list, so only the elements present at the start may be added:
    // two become four, then eight. A copy loop that ran until the end of the growing list would
    // not finish.
    b.AddTail(&b);
    EXPECT_EQ(JoinList(b), "8|9|8|9");
    b.AddHead(&b);
    EXPECT_EQ(JoinList(b), "8|9|8|9|8|9|8|9");
    IntList copied(a);
    b = a;
    // Emptying the source after copying and assigning shows that both targets own their elements.
    // The assignment also replaced the eight elements b held before.
    a.RemoveAll();
    EXPECT_EQ(JoinList(copied), "8|9|1|2|8|9");
    EXPECT_EQ(JoinList(b), "8|9|1|2|8|9");
}

TEST(CListTest, RemoveHeadAndTailReturnTheElements)
{
    CStringList l;
    for (const char* s : {"a", "b", "c"})
        l.AddTail(s);
    EXPECT_EQ(l.RemoveHead(), "a");
    EXPECT_EQ(l.RemoveTail(), "c");
    // With one element left, head and tail are the same POSITION.
    EXPECT_EQ(l.GetHeadPosition(), l.GetTailPosition());
    EXPECT_EQ(l.RemoveTail(), "b");
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(l.GetHeadPosition(), nullptr);
    EXPECT_EQ(l.GetTailPosition(), nullptr);
    // Both ends must be back to null after the last removal, or this insertion would link to an
    // element that is gone.
    l.AddHead("again");
    EXPECT_EQ(JoinList(l), "again");
}

TEST(CListTest, ReadingPastTheEndAssertsAndThrows)
{
    // Calls that have no element to return: each runs on a fresh empty list and must assert once
    // and then throw.
    const std::function<void(IntList&)> calls[] = {
        [](IntList& l) { (void)l.GetHead(); },
        [](IntList& l) { (void)l.GetTail(); },
        [](IntList& l) { (void)l.RemoveHead(); },
        [](IntList& l) { (void)l.RemoveTail(); },
        [](IntList& l)
        {
            POSITION pos = nullptr;
            (void)l.GetNext(pos);
        },
        [](IntList& l) { (void)l.GetAt(nullptr); },
    };
    for (size_t i = 0; i < std::size(calls); ++i)
    {
        IntList l;
        ExpectAsserts asserts;
        bool thrown = false;
        try
        {
            calls[i](l);
        }
        catch (CNotSupportedException* e)
        {
            thrown = true;
            // The exception is caught by pointer, so the handler has to release it with Delete.
            e->Delete();
        }
        EXPECT_TRUE(thrown) << "call " << i;
        EXPECT_EQ(asserts.Count(), 1) << "call " << i;
    }
    IntList l;
    Fill(l, {1});
    ExpectAsserts asserts;
    // RemoveAt returns nothing, so a null POSITION asserts without throwing and leaves the list as
    // it was.
    l.RemoveAt(nullptr);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_EQ(JoinList(l), "1");
}

TEST(CListTest, ElementsAreBuiltAndDestroyedExactlyOnce)
{
    // The counters are static and would otherwise carry over what earlier users of Tracked left in
    // them.
    Tracked::Reset();
    {
        CList<Tracked> l;
        for (int i = 0; i < 20; ++i)
            l.AddTail(Tracked(i));
        for (POSITION pos = l.GetHeadPosition(); pos;)
        {
            POSITION cur = pos;
            // The value is read before the removal. Of 0 to 19 the seven multiples of 3 go, which
            // leaves 13 elements from 1 to 19.
            if (l.GetNext(pos).value % 3 == 0)
                l.RemoveAt(cur);
        }
        l.AddHead(&l);
        EXPECT_EQ(l.RemoveHead().value, 1);
        EXPECT_EQ(l.RemoveTail().value, 19);
        // The list was doubled to 26 and lost both ends, so this insertion makes 25. The
        // temporaries end with the statement and do not count as live later.
        l.InsertBefore(l.Find(Tracked(5)), Tracked(-5));
        CList<Tracked> copy(l);
        // 25 elements in each of the two lists make 50 live objects; leaving the block must bring
        // that to zero.
        EXPECT_EQ(Tracked::live, 2 * l.GetCount());
    }
    EXPECT_EQ(Tracked::live, 0);
    EXPECT_EQ(Tracked::faults, 0);
}
