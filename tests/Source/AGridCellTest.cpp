// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of a grid cell: state and format side by side in one word, attributes read back one by
// one, cells with the same attributes share one record of the table, records are freed with
// their last cell and their numbers used again without mixing up what they held, and cells of
// different threads change at the same time.
#include "GridCtrl/AGridCell.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <memory>
#include <thread>
#include <vector>

TEST(AGridCellTest, StateAndFormatKeepEveryBitSideBySide)
{
    AGridCell cell;
    const UINT allStates = GVIS_FOCUSED | GVIS_SELECTED | GVIS_DROPHILITED | GVIS_READONLY | GVIS_MODIFIED;
    const UINT allFormats = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS |
                            DT_WORD_ELLIPSIS | DT_HIDEPREFIX | DT_PREFIXONLY;
    cell.state = allStates;
    cell.nFormat = allFormats;
    EXPECT_EQ(cell.state, allStates);
    EXPECT_EQ(cell.nFormat, allFormats);
    cell.state = 0;
    EXPECT_EQ(cell.nFormat, allFormats);
    cell.nFormat = 0;
    cell.state = GVIS_MODIFIED;
    EXPECT_EQ(cell.state, static_cast<UINT>(GVIS_MODIFIED));
    EXPECT_EQ(cell.nFormat, 0u);
}

TEST(AGridCellTest, EachAttributeReadsBackAndLeavesTheOthers)
{
    AGridCell cell;
    auto font = std::make_shared<const LOGFONT>(LOGFONT{});
    CStringArray values;
    values.Add("one");
    values.Add("two");
    cell.SetNumeric(TRUE);
    cell.SetImage(3);
    cell.SetBkColour(RGB(1, 2, 3));
    cell.SetFgColour(RGB(4, 5, 6));
    cell.SetData(77);
    cell.SetEditorKind(GVET_LIST);
    cell.SetValueList(values);
    cell.SetOwnFont(font);
    EXPECT_TRUE(cell.HasSideRecord());
    EXPECT_TRUE(cell.GetNumeric());
    EXPECT_EQ(cell.GetImage(), 3);
    EXPECT_EQ(cell.GetBkColour(), RGB(1, 2, 3));
    EXPECT_EQ(cell.GetFgColour(), RGB(4, 5, 6));
    EXPECT_EQ(cell.GetData(), 77);
    EXPECT_EQ(cell.GetEditorKind(), GVET_LIST);
    ASSERT_EQ(cell.GetValueList().GetSize(), 2);
    EXPECT_EQ(cell.GetValueList()[1], "two");
    EXPECT_EQ(cell.GetOwnFont(), font);

    // Back to the defaults one by one: the cell lets go of its record with the last one.
    cell.SetNumeric(FALSE);
    cell.SetImage(-1);
    cell.SetBkColour(CLR_DEFAULT);
    cell.SetFgColour(CLR_DEFAULT);
    cell.SetData(0);
    cell.SetEditorKind(GVET_EDIT);
    cell.SetValueList(CStringArray());
    EXPECT_TRUE(cell.HasSideRecord());
    EXPECT_EQ(cell.GetOwnFont(), font);
    cell.SetOwnFont(nullptr);
    EXPECT_FALSE(cell.HasSideRecord());
    EXPECT_EQ(font.use_count(), 1) << "the freed record still holds the font";
}

TEST(AGridCellTest, CellsWithTheSameAttributesShareOneRecord)
{
    CStringArray values;
    values.Add("yes");
    AGridCell a, b, c;
    for (AGridCell* p : {&a, &b, &c})
    {
        p->SetFgColour(RGB(0, 0, 0));
        p->SetValueList(values);
    }
    c.SetBkColour(RGB(9, 9, 9));
    // The value list is read from the record: the same record, the same array.
    EXPECT_EQ(&a.GetValueList(), &b.GetValueList());
    EXPECT_NE(&a.GetValueList(), &c.GetValueList());
    // A change of one cell leaves the others that shared its record.
    a.SetFgColour(RGB(255, 0, 0));
    EXPECT_EQ(b.GetFgColour(), RGB(0, 0, 0));
    EXPECT_EQ(a.GetValueList()[0], "yes");
}

TEST(AGridCellTest, SetLookLeavesWhatTheFourSettersLeave)
{
    CStringArray types;
    types.Add("NUMBER");
    types.Add("DATE");
    const COLORREF bk = RGB(230, 230, 230), fg = RGB(0, 0, 0);
    AGridCell stepwise, atOnce, keeps;
    stepwise.SetBkColour(bk);
    stepwise.SetFgColour(fg);
    stepwise.SetEditorKind(GVET_LIST);
    stepwise.SetValueList(types);
    atOnce.SetLook(&bk, &fg, GVET_LIST, types);
    EXPECT_EQ(atOnce.GetBkColour(), bk);
    EXPECT_EQ(atOnce.GetFgColour(), fg);
    EXPECT_EQ(atOnce.GetEditorKind(), GVET_LIST);
    EXPECT_EQ(&atOnce.GetValueList(), &stepwise.GetValueList()) << "one record for both";

    // A colour not given stays the cell's own; the kind and the list are always set.
    keeps.SetBkColour(RGB(1, 2, 3));
    keeps.SetValueList(types);
    keeps.SetLook(nullptr, &fg, GVET_EDIT, CStringArray());
    EXPECT_EQ(keeps.GetBkColour(), RGB(1, 2, 3));
    EXPECT_EQ(keeps.GetFgColour(), fg);
    EXPECT_EQ(keeps.GetEditorKind(), GVET_EDIT);
    EXPECT_EQ(keeps.GetValueList().GetSize(), 0);
    // Back to every default: no record.
    const COLORREF none = CLR_DEFAULT;
    keeps.SetLook(&none, &none, GVET_EDIT, CStringArray());
    EXPECT_FALSE(keeps.HasSideRecord());
}

TEST(AGridCellTest, ChangesFromDifferentRecordsGiveDifferentRecords)
{
    // The table remembers recent changes: the same change made to cells of other records, or
    // after the records were freed and their numbers used again, must still give the right one.
    {
        AGridCell red, blue;
        red.SetBkColour(RGB(255, 0, 0));
        blue.SetBkColour(RGB(0, 0, 255));
        red.SetFgColour(RGB(0, 0, 0));
        blue.SetFgColour(RGB(0, 0, 0));
        EXPECT_EQ(red.GetBkColour(), RGB(255, 0, 0));
        EXPECT_EQ(blue.GetBkColour(), RGB(0, 0, 255));
        auto first = std::make_unique<AGridCell>();
        first->SetData(1);
        first->SetFgColour(RGB(0, 0, 0));
        first.reset(); // frees both of its records
    }
    AGridCell second;
    second.SetData(2);
    second.SetFgColour(RGB(0, 0, 0));
    EXPECT_EQ(second.GetData(), 2);
    EXPECT_EQ(second.GetFgColour(), RGB(0, 0, 0));
}

TEST(AGridCellTest, MovingACellHandsItsRecordOver)
{
    auto source = std::make_unique<AGridCell>();
    source->SetData(5);
    source->szText = "text";
    source->state = GVIS_READONLY;
    AGridCell moved(std::move(*source));
    source.reset();
    EXPECT_EQ(moved.GetData(), 5);
    EXPECT_EQ(moved.szText, "text");
    EXPECT_EQ(moved.state, static_cast<UINT>(GVIS_READONLY));
    AGridCell target;
    target.SetBkColour(RGB(1, 1, 1));
    target = std::move(moved);
    EXPECT_EQ(target.GetData(), 5);
    EXPECT_EQ(target.GetBkColour(), static_cast<COLORREF>(CLR_DEFAULT));
    EXPECT_FALSE(moved.HasSideRecord());
}

TEST(AGridCellTest, RecordsOfGoneCellsAreFreedAndUsedAgain)
{
    // Cells with item data of their own (one record each) made and dropped twice: the second
    // round takes the numbers and the memory the first one gave back.
    constexpr int kCells = 20000;
    const auto round = []
    {
        std::vector<AGridCell> cells(kCells);
        for (int i = 0; i < kCells; ++i)
            cells[static_cast<size_t>(i)].SetData(i + 1);
        for (int i = 0; i < kCells; ++i)
            ASSERT_EQ(cells[static_cast<size_t>(i)].GetData(), i + 1);
    };
    // The table's chunks are large enough for the allocator to map them on their own (hblkhd).
    const auto inUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    round();
    const size_t before = inUse();
    round();
    const size_t after = inUse();
    EXPECT_LT(after, before + 64 * 1024) << "records of the first round were not freed";
}

TEST(AGridCellTest, CellsOfTwoThreadsChangeAtTheSameTime)
{
    // Both threads share records (same colours) and make their own (item data), so finding,
    // counting and freeing records all meet.
    constexpr int kCells = 5000;
    const auto work = [](int nThread, std::vector<AGridCell>* pCells)
    {
        for (int pass = 0; pass < 4; ++pass)
            for (int i = 0; i < kCells; ++i)
            {
                AGridCell& cell = (*pCells)[static_cast<size_t>(i)];
                cell.SetFgColour(RGB(pass, 0, 0));
                cell.SetData(nThread * kCells + i);
            }
    };
    std::vector<AGridCell> one(kCells), two(kCells);
    std::thread other(work, 1, &two);
    work(0, &one);
    other.join();
    for (int i = 0; i < kCells; ++i)
    {
        EXPECT_EQ(one[static_cast<size_t>(i)].GetData(), i);
        EXPECT_EQ(two[static_cast<size_t>(i)].GetData(), kCells + i);
        EXPECT_EQ(two[static_cast<size_t>(i)].GetFgColour(), RGB(3, 0, 0));
    }
}
