// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the grid control's sizing to content: text and cell extents with the margin and the
// semibold fixed cells, the column and row commands with their additions, AutoSize, and
// auto-sizing appended rows block by block, which must equal a full pass.
#include "Source/GridCtrlTestSupport.h"

#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CFont.h"

#include <functional>

namespace
{
// The size of a text in the grid's font (semibold or not), measured directly on a DC.
CSize Measure(const CGridCtrl& grid, const char* text, bool semibold)
{
    CDC dc;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    LOGFONT lf = grid.GetGridFontDescription();
    if (semibold)
        lf.lfWeight = FW_SEMIBOLD;
    CFont font;
    EXPECT_TRUE(font.CreateFontIndirect(&lf));
    CFont* pOld = dc.SelectObject(&font);
    const CSize size = dc.GetTextExtent(CString(text));
    dc.SelectObject(pOld);
    return size;
}
} // namespace

TEST_F(GridCtrlTest, ExtentsAddTheMarginAndMeasureFixedCellsSemibold)
{
    TestGrid grid;
    grid.Fill({{"Header", "WWWWWW"}, {"Header", "iii"}});
    grid.SetFixedRowCount(1);
    const CSize plain = Measure(grid, "Header", false);
    const CSize semibold = Measure(grid, "Header", true);
    ASSERT_GT(plain.cx, 0);
    EXPECT_GE(semibold.cx, plain.cx);

    struct Case
    {
        const char* id;
        int margin;
    };
    for (const Case& c : {Case{"no margin", 0}, Case{"margin 3", 3}})
    {
        SCOPED_TRACE(c.id);
        grid.m_nMargin = c.margin;
        EXPECT_EQ(grid.GetTextExtent("Header"), CSize(plain.cx + 2 * c.margin, plain.cy + 2 * c.margin));
        EXPECT_EQ(grid.GetTextExtent("Header", TRUE),
                  CSize(semibold.cx + 2 * c.margin, semibold.cy + 2 * c.margin));
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_EQ(grid.GetCellExtent(0, 0, &dc),
                  CSize(semibold.cx + 4 * c.margin, semibold.cy + 2 * c.margin));
        EXPECT_EQ(grid.GetCellExtent(1, 0, &dc), CSize(plain.cx + 4 * c.margin, plain.cy + 2 * c.margin));
    }
    const CSize empty = Measure(grid, "", false);
    EXPECT_EQ(grid.GetTextExtent(""), CSize(empty.cx + 6, empty.cy + 6));
}

TEST_F(GridCtrlTest, AutoSizeCommandsGiveTheirWidthsAndHeights)
{
    TestGrid grid;
    grid.Fill({{"#", "NAME", "x"}, {"1", "a much longer value", "y"}, {"2", "b", "zz"}});
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    const int header1 = Measure(grid, "NAME", true).cx;
    const int data1 = Measure(grid, "a much longer value", false).cx;
    const int longest2 = std::max(Measure(grid, "x", true).cx, Measure(grid, "zz", false).cx);

    struct Case
    {
        const char* id;
        std::function<BOOL()> run;
        int col;
        int want;
    };
    const Case cases[] = {
        {"by all", [&] { return grid.AutoSizeColumn(1); }, 1, data1 + 20},
        {"by all, same", [&] { return grid.AutoSizeColumnByAll(2); }, 2, longest2 + 20},
        {"by header", [&] { return grid.AutoSizeColumnByHeader(1); }, 1, header1},
        {"by data", [&] { return grid.AutoSizeColumnByData(1); }, 1, data1 + 20},
        {"by data skips row 0", [&] { return grid.AutoSizeColumnByData(0); }, 0,
         std::max(Measure(grid, "1", true).cx, Measure(grid, "2", true).cx) + 20},
        {"100", [&] { return grid.SetColumnWidth100(2); }, 2, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(c.run());
        EXPECT_EQ(grid.GetColumnWidth(c.col), c.want);
    }
    for (auto refuse : {std::function<BOOL(int)>([&](int n) { return grid.AutoSizeColumn(n); }),
                        std::function<BOOL(int)>([&](int n) { return grid.AutoSizeColumnByHeader(n); }),
                        std::function<BOOL(int)>([&](int n) { return grid.AutoSizeColumnByData(n); }),
                        std::function<BOOL(int)>([&](int n) { return grid.SetColumnWidth100(n); }),
                        std::function<BOOL(int)>([&](int n) { return grid.AutoSizeRow(n); })})
    {
        EXPECT_FALSE(refuse(3));
        EXPECT_FALSE(refuse(-1));
    }

    grid.AutoSizeColumnsByHeader();
    EXPECT_EQ(grid.GetColumnWidth(1), header1);
    grid.AutoSizeColumnsByData();
    EXPECT_EQ(grid.GetColumnWidth(1), data1 + 20);
    grid.SetAllColumnWidths100();
    EXPECT_EQ(grid.GetVirtualWidth(), 300);
    grid.AutoSizeColumnsByAll();
    EXPECT_EQ(grid.GetColumnWidth(2), longest2 + 20);

    grid.SetRowHeight(1, 99);
    EXPECT_TRUE(grid.AutoSizeRow(1));
    EXPECT_EQ(grid.GetRowHeight(1), Measure(grid, "a much longer value", false).cy);

    // AutoSize: the largest extents, no additions.
    grid.AutoSize();
    EXPECT_EQ(grid.GetColumnWidth(1), data1);
    EXPECT_EQ(grid.GetColumnWidth(2), longest2);
    EXPECT_EQ(grid.GetRowHeight(0), Measure(grid, "NAME", true).cy);
}

TEST_F(GridCtrlTest, AutoSizingAppendedBlocksEqualsAFullPass)
{
    struct Case
    {
        const char* id;
        std::vector<int> blocks; // rows appended before each incremental pass
    };
    const Case cases[] = {
        {"one block", {7}},
        {"blocks of 3", {3, 3, 3}},
        {"a block of one row widening a column late", {4, 1}},
        {"an empty block", {5, 0, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        TestGrid incremental(1, 3, 1, 0);
        TestGrid full(1, 3, 1, 0);
        for (TestGrid* g : {&incremental, &full})
        {
            g->SetItemText(0, 0, "ID");
            g->SetItemText(0, 1, "NAME");
            g->SetItemText(0, 2, "NOTE");
        }
        incremental.AutoSize();
        int nRow = 1;
        for (int block : c.blocks)
        {
            const int nFirst = incremental.GetRowCount();
            for (int i = 0; i < block; ++i, ++nRow)
                for (TestGrid* g : {&incremental, &full})
                {
                    const int r = g->InsertRow(CString(std::to_string(nRow)));
                    g->SetItemText(r, 1, CString(std::string(static_cast<size_t>(nRow), 'w')));
                    g->SetItemText(r, 2, nRow % 2 ? "x" : "a much longer note");
                }
            incremental.AutoSizeNewRows(nFirst);
        }
        full.AutoSize();
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(incremental.GetColumnWidth(col), full.GetColumnWidth(col)) << col;
        for (int r = 0; r < full.GetRowCount(); ++r)
            EXPECT_EQ(incremental.GetRowHeight(r), full.GetRowHeight(r)) << r;
    }
}

TEST_F(GridCtrlTest, AutoSizeTakesWidthsFromTheTopRowsAndEveryRowsHeight)
{
    // A large result: widths follow the first 1,000 rows; heights stay exact for every row, also
    // below them (a cell with a larger font of its own is measured).
    constexpr int kRows = 1500;
    TestGrid grid(kRows, 2, 1, 1);
    for (int r = 1; r < kRows; ++r)
        grid.SetItemText(r, 1, "short");
    grid.SetItemText(1200, 1, "a much longer text far below the top rows of the result");
    LOGFONT big = grid.GetGridFontDescription();
    big.lfHeight = big.lfHeight < 0 ? big.lfHeight * 3 : -36;
    ASSERT_TRUE(grid.SetItemFont(1300, 1, &big));
    grid.AutoSize();

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(grid.GetColumnWidth(1), grid.GetCellExtent(1, 1, &dc).cx);
    EXPECT_EQ(grid.GetRowHeight(1100), grid.GetCellExtent(1100, 1, &dc).cy);
    EXPECT_EQ(grid.GetRowHeight(1200), grid.GetCellExtent(1200, 1, &dc).cy);
    EXPECT_EQ(grid.GetRowHeight(1300), grid.GetCellExtent(1300, 1, &dc).cy);
    EXPECT_GT(grid.GetRowHeight(1300), grid.GetRowHeight(1200));

    // Back to the grid font: the pool may still hold the large font, yet no cell uses it.
    ASSERT_TRUE(grid.SetItemFont(1300, 1, &grid.GetGridFontDescription()));
    grid.AutoSize();
    EXPECT_EQ(grid.GetRowHeight(1300), grid.GetRowHeight(1200));
    EXPECT_EQ(grid.GetRowHeight(1300), grid.GetCellExtent(1300, 1, &dc).cy);
}

// The browse window makes its grid at size 0: the grid took its cell margin from a window DC
// that measured nothing, so auto-sized columns were as wide as their text and clipped the
// header "CUST_NO" and the value "Lindgren & Daughters".
TEST_F(GridWindowTest, AutoSizedColumnsShowTheirWidestTextWholeWhereverTheGridWasMade)
{
    for (const CRect& rect : {CRect(0, 0, 0, 0), CRect(0, 0, 600, 200)})
    {
        SCOPED_TRACE(rect.Width());
        TestGrid grid;
        ASSERT_TRUE(grid.Create(rect, &m_owner, kId + 1, WS_CHILD | WS_VISIBLE | WS_BORDER));
        grid.Fill({{"", "CUST_NO", "NAME", "CITY"},
                   {"01", "1", "Harbour Books", "Tallinn"},
                   {"02", "2", "Lindgren & Daughters", "Uppsala"}});
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetItemFormat(0, 1, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        grid.AutoSize();
        grid.MoveWindow(0, 0, 600, 200);

        // Widths as the grid's own window DC paints them: headers semibold in the focus row
        // and column, data in the grid font; the margin is a space of the grid font.
        CClientDC dc(&grid);
        auto width = [&](const CString& text, bool bSemiBold)
        {
            LOGFONT lf = grid.GetGridFontDescription();
            if (bSemiBold)
                lf.lfWeight = FW_SEMIBOLD;
            CFont font;
            EXPECT_TRUE(font.CreateFontIndirect(&lf));
            CFont* pOld = dc.SelectObject(&font);
            const int cx = dc.GetTextExtent(text).cx;
            dc.SelectObject(pOld);
            return cx;
        };
        const int margin = width(" ", false);
        ASSERT_GT(margin, 0);
        for (int col = 0; col < grid.GetColumnCount(); ++col)
            for (int row = 0; row < grid.GetRowCount(); ++row)
            {
                SCOPED_TRACE(grid.GetItemText(row, col).GetString());
                const bool bFixed = row == 0 || col == 0;
                // A fixed cell's frame takes a pixel on each side; a scrolling cell's grid line one.
                const int frame = bFixed ? 3 : 1;
                EXPECT_GE(grid.GetColumnWidth(col),
                          width(grid.GetItemText(row, col), bFixed) + 2 * margin + frame);
            }
    }
}
