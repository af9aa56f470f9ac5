// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of a grid cell's text: the bytes come back whole on both sides of the in-place limit,
// zeros included, a text may be given a piece of itself, and moving hands the bytes over.
#include "GridCtrl/AGridCellText.h"

#include <gtest/gtest.h>

#include <string>

TEST(AGridCellTextTest, EveryLengthComesBackWhole)
{
    struct Case
    {
        const char* id;
        std::string text;
        bool onHeap;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"one byte", "x", false},
        {"the longest in place", std::string(AGridCellText::kInPlace, 'a'), false},
        {"one byte past it", std::string(AGridCellText::kInPlace + 1, 'b'), true},
        {"a long text", std::string(100000, 'c'), true},
        {"zeros inside, in place", std::string("a\0b\0", 4), false},
        {"zeros inside, on the heap", std::string("0123456789\0ab", 13), true},
        {"UTF-8", "Grüße, Σ", false},
    };
    AGridCellText text; // one text given every case in turn: each replaces the one before
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        text.Assign(c.text);
        EXPECT_EQ(std::string(text.View()), c.text);
        EXPECT_EQ(text.GetLength(), static_cast<int>(c.text.size()));
        EXPECT_EQ(text.IsEmpty(), c.text.empty());
        EXPECT_EQ(text.IsOnHeap() != FALSE, c.onHeap);
        EXPECT_EQ(static_cast<CString>(text).str(), c.text);
    }
}

TEST(AGridCellTextTest, ATextTakesAPieceOfItself)
{
    AGridCellText text;
    text = "a text on the heap";
    text.Assign(text.View().substr(2, 4)); // from the heap into place
    EXPECT_EQ(text, "text");
    text.Assign(text.View().substr(1)); // in place, overlapping
    EXPECT_EQ(text, "ext");
    text = "longer than eleven bytes";
    text.Assign(text.View().substr(1)); // heap to heap
    EXPECT_EQ(text, "onger than eleven bytes");
}

TEST(AGridCellTextTest, MovingHandsTheBytesOver)
{
    AGridCellText heap;
    heap = "a text that lives on the heap";
    AGridCellText moved(std::move(heap));
    EXPECT_EQ(moved, "a text that lives on the heap");
    EXPECT_TRUE(heap.IsEmpty());
    AGridCellText target;
    target = "another long text, freed by the move";
    target = std::move(moved);
    EXPECT_EQ(target, CString("a text that lives on the heap"));
    EXPECT_TRUE(moved.IsEmpty());
    target = static_cast<LPCTSTR>(nullptr);
    EXPECT_TRUE(target.IsEmpty());
}
