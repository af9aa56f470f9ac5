// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the grid control's cell store: counts and fixed parts, sizes with their limits, the
// column order, inserting and deleting rows, the masked item accessors, GetNextItem, the
// selected-cell map, the modified marks, the cells' side records and the memory a grid of
// short texts takes.
#include "Source/GridCtrlTestSupport.h"
#include "support/SanitizerBuild.h"

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace
{
// Every invariant of the store: the arrays agree with the counts, every cell exists once.
void ExpectConsistent(CGridCtrl& grid)
{
    EXPECT_LE(0, grid.GetFixedRowCount());
    EXPECT_LE(grid.GetFixedRowCount(), grid.GetRowCount());
    EXPECT_LE(grid.GetFixedColumnCount(), grid.GetColumnCount());
    // The index one past the end must be refused with -1. An array longer than its count would
    // answer with a size here.
    EXPECT_EQ(grid.GetRowHeight(grid.GetRowCount()), -1);
    EXPECT_EQ(grid.GetColumnWidth(grid.GetColumnCount()), -1);
    for (int r = 0; r < grid.GetRowCount(); ++r)
    {
        EXPECT_GE(grid.GetRowHeight(r), 0);
        for (int c = 0; c < grid.GetColumnCount(); ++c)
            EXPECT_NE(grid.GetCell(r, c), nullptr) << r << "," << c;
    }
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        EXPECT_GE(grid.GetColumnWidth(c), 0);
    // The focus may be missing, but it must not point at a cell that a smaller count has removed.
    const AGridCellId focus = grid.GetFocusCell();
    EXPECT_TRUE(focus == AGridCellId() || grid.IsValid(focus));
}
} // namespace

TEST_F(GridCtrlTest, CountsAndFixedPartsGrowAndShrinkTogether)
{
    // The arguments are rows, columns, fixed rows and fixed columns.
    TestGrid grid(3, 4, 1, 1);
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetRowHeight(2), grid.GetDefaultRowHeight());
    EXPECT_EQ(grid.GetColumnWidth(3), grid.GetDefaultColumnWidth());
    ExpectConsistent(grid);

    // Setting the count it has changes nothing, not even the focus.
    grid.SetFocusCell(2, 3);
    EXPECT_TRUE(grid.SetRowCount(3));
    EXPECT_EQ(grid.GetFocusCell(), AGridCellId(2, 3));
    EXPECT_TRUE(grid.GetItemState(2, 3) & GVIS_FOCUSED);

    struct Step
    {
        const char* id;
        int rows, cols, fixedRows, fixedCols; // what to set, -1 leaves it
        int wantRows, wantCols, wantFixedRows, wantFixedCols;
    };
    // The steps build on each other, and -1 leaves a count alone while 0 is a real value to set. A
    // fixed count may not exceed its total: raising it past the total grows the grid, and lowering
    // the total clips it. Clipped fixed parts do not come back, so "rows again" still has the 3
    // fixed rows set earlier.
    const Step steps[] = {
        {"fewer rows drop the focus", 2, -1, -1, -1, 2, 4, 1, 1},
        {"no rows: no fixed rows", 0, -1, -1, -1, 0, 4, 0, 1},
        {"3 fixed rows on an empty grid grow it", -1, -1, 3, -1, 3, 4, 3, 1},
        {"more columns", -1, 6, -1, -1, 3, 6, 3, 1},
        {"fixed columns past the count grow it", -1, -1, -1, 8, 3, 8, 3, 8},
        {"fewer columns clip the fixed ones", -1, 2, -1, -1, 3, 2, 3, 2},
        {"rows again", 5, -1, -1, -1, 5, 2, 3, 2},
        {"fewer fixed rows", -1, -1, 1, 0, 5, 2, 1, 0},
        {"no columns", -1, 0, -1, -1, 5, 0, 1, 0},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.id);
        if (s.rows >= 0)
        {
            EXPECT_TRUE(grid.SetRowCount(s.rows));
        }
        if (s.cols >= 0)
        {
            EXPECT_TRUE(grid.SetColumnCount(s.cols));
        }
        if (s.fixedRows >= 0)
        {
            EXPECT_TRUE(grid.SetFixedRowCount(s.fixedRows));
        }
        if (s.fixedCols >= 0)
        {
            EXPECT_TRUE(grid.SetFixedColumnCount(s.fixedCols));
        }
        EXPECT_EQ(grid.GetRowCount(), s.wantRows);
        EXPECT_EQ(grid.GetColumnCount(), s.wantCols);
        EXPECT_EQ(grid.GetFixedRowCount(), s.wantFixedRows);
        EXPECT_EQ(grid.GetFixedColumnCount(), s.wantFixedCols);
        // The first step drops the focus and no later one sets it, so "no cell" is expected
        // throughout.
        EXPECT_EQ(grid.GetFocusCell(), AGridCellId());
        ExpectConsistent(grid);
    }
}

TEST_F(GridCtrlTest, ShrinkingDropsTheSelectionOfTheCellsThatGo)
{
    TestGrid grid(5, 3, 1, 0);
    grid.SetItemState(4, 2, GVIS_SELECTED);
    grid.SetItemState(1, 2, GVIS_SELECTED);
    grid.SetItemState(1, 0, GVIS_SELECTED);
    EXPECT_EQ(grid.GetSelectedCount(), 3);
    // Rows 3 and 4 go and take the selected cell (4,2) with them. Cutting to two columns below
    // then removes (1,2), and (1,0) alone is left.
    grid.SetRowCount(3);
    EXPECT_EQ(grid.GetSelectedCount(), 2);
    grid.SetColumnCount(2);
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    EXPECT_TRUE(grid.IsCellSelected(1, 0));
}

TEST_F(GridCtrlTest, NewCellsTakeTheFormatOfTheCellAbove)
{
    TestGrid grid(5, 2, 1, 0);
    grid.SetItemFormat(4, 1, DT_RIGHT);
    grid.SetItemFormat(0, 0, DT_CENTER);
    // Row 5 copies the format of row 4, and row 6 that of the new row 5, so the format runs down
    // through all added rows.
    grid.SetRowCount(7);
    EXPECT_EQ(grid.GetItemFormat(5, 1), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(grid.GetItemFormat(6, 1), static_cast<UINT>(DT_RIGHT)); // the row above is new too
    // Centring row 0 did not change the rows that already existed: row 4 still has format 0 in
    // this column and hands that on.
    EXPECT_EQ(grid.GetItemFormat(5, 0), 0u);
    // Inserting takes the format of the row that is then above.
    EXPECT_EQ(grid.InsertRow("x", 2), 2);
    EXPECT_EQ(grid.GetItemFormat(2, 0), 0u);
    // The row above position 1 is the centred header, so this time the new cell is centred, unlike
    // the row inserted at 2.
    EXPECT_EQ(grid.InsertRow("y", 1), 1);
    EXPECT_EQ(grid.GetItemFormat(1, 0), static_cast<UINT>(DT_CENTER));
    // A cell in row 0 has format 0 whatever the column.
    AGridCell* pCell = grid.CreateCell(0, 1);
    EXPECT_EQ(pCell->nFormat, 0u);
    EXPECT_EQ(pCell->GetEditorKind(), GVET_EDIT);
    EXPECT_EQ(pCell->GetImage(), -1);
    EXPECT_EQ(pCell->GetBkColour(), static_cast<COLORREF>(CLR_DEFAULT));
    EXPECT_FALSE(pCell->HasSideRecord());
    // CreateCell hands back a cell that is not part of the grid, so the caller has to delete it.
    delete pCell;
}

TEST_F(GridCtrlTest, WidthsAndHeightsKeepTheirLimits)
{
    TestGrid grid(3, 3, 1, 1);
    struct Case
    {
        const char* id;
        int col, width;
        BOOL result;
        int want; // the column's width afterwards
    };
    // The stored width is the given one plus 20, and a negative sum is refused. So 15 gives 35,
    // -25 would give -5 and leaves the 35 in place, and -20 just reaches 0. For a column that does
    // not exist, GetColumnWidth gives -1.
    const Case widths[] = {
        {"15 gets 20 more", 1, 15, TRUE, 35}, {"-25 is refused", 1, -25, FALSE, 35},
        {"-20 stores 0", 1, -20, TRUE, 0},    {"0 gets 20", 2, 0, TRUE, 20},
        {"no column 3", 3, 10, FALSE, -1},    {"no column -1", -1, 10, FALSE, -1},
    };
    for (const Case& c : widths)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(grid.SetColumnWidth(c.col, c.width), c.result);
        EXPECT_EQ(grid.GetColumnWidth(c.col), c.want);
    }
    // The same struct serves for rows: col holds the row and width the height. Heights are stored
    // as given, without an addition.
    const Case heights[] = {
        {"18 stays 18", 1, 18, TRUE, 18},
        {"negative is refused", 1, -1, FALSE, 18},
        {"0 hides the row", 2, 0, TRUE, 0},
        {"no row 3", 3, 5, FALSE, -1},
    };
    for (const Case& c : heights)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(grid.SetRowHeight(c.col, c.width), c.result);
        EXPECT_EQ(grid.GetRowHeight(c.col), c.want);
    }
    grid.SetColumnWidth(0, 5);
    grid.SetRowHeight(0, 30);
    // Column 0 was given 5 and so stores 25. The virtual width then adds the 0 and 20 left by the
    // table above, and the virtual height counts the hidden row as 0.
    EXPECT_EQ(grid.GetFixedColumnWidth(), 25);
    EXPECT_EQ(grid.GetFixedRowHeight(), 30);
    EXPECT_EQ(grid.GetVirtualWidth(), 25 + 0 + 20);
    EXPECT_EQ(grid.GetVirtualHeight(), 30 + 18 + 0);
}

TEST_F(GridCtrlTest, TheColumnOrderMapsCellsButNotWidths)
{
    TestGrid grid(2, 4);
    for (int c = 0; c < 4; ++c)
    {
        grid.SetItemText(1, c, CString(static_cast<char>('a' + c)));
        grid.SetColumnWidth(c, c);
    }
    // Taken while no column order is set, so index c here is the storage position. The pointers
    // later identify the cells whatever the display order.
    AGridCell* stored[4];
    for (int c = 0; c < 4; ++c)
        stored[c] = grid.GetCell(1, c);

    // Entry i names the storage column shown at display position i. An empty entry, or none at
    // all, means the position itself, so "2", "", "0" on four columns reads as 2, 1, 0, 3.
    grid.m_arColumnOrder.Add("2");
    grid.m_arColumnOrder.Add("");
    grid.m_arColumnOrder.Add("0");
    const int want[4] = {2, 1, 0, 3};
    for (int c = 0; c < 4; ++c)
    {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid.GetStorageColumn(c), want[c]);
        EXPECT_EQ(grid.GetCell(1, c), stored[want[c]]);
        EXPECT_EQ(grid.GetItemText(1, c), CString(static_cast<char>('a' + want[c])));
        // Widths belong to the display position: column 0 now shows the cells of storage column 2
        // but is still 20 wide, not 22.
        EXPECT_EQ(grid.GetColumnWidth(c), 20 + c);
    }
    // Writing goes through the order as well: display column 0 is storage column 2.
    EXPECT_TRUE(grid.SetItemText(1, 0, "z"));
    EXPECT_EQ(stored[2]->szText, "z");
    // An entry that names no storage position finds no cell.
    grid.m_arColumnOrder.SetAt(1, "9");
    EXPECT_EQ(grid.GetCell(1, 1), nullptr);
    EXPECT_FALSE(grid.SetCell(1, 1, stored[1]));
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    grid.m_arColumnOrder.SetAt(1, "");
    // Deleting everything with a column order in place frees each cell once.
    EXPECT_TRUE(grid.DeleteAllItems());
}

TEST_F(GridCtrlTest, InsertAndDeleteRowsClearSelectionAndFocus)
{
    TestGrid grid;
    // Inserting into an empty grid also creates its first column, because the heading needs a cell
    // to go into.
    EXPECT_EQ(grid.InsertRow("x"), 0);
    EXPECT_EQ(grid.GetColumnCount(), 1);
    EXPECT_EQ(grid.GetItemText(0, 0), "x");
    const CSize semibold = grid.GetTextExtent("x", TRUE);
    EXPECT_GT(semibold.cy, 0);
    // The first row takes its height from the heading measured in semibold, the way fixed cells
    // are measured.
    EXPECT_EQ(grid.GetRowHeight(0), semibold.cy);

    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    for (const char* heading : {"1", "2", "3", "4"})
        grid.InsertRow(heading);
    EXPECT_EQ(grid.Column(0), "x|1|2|3|4");
    // Five rows exist, so 5 is the row count itself. An explicit position there is refused with
    // -1; appending is done by leaving the position out, as in the loop above.
    EXPECT_EQ(grid.InsertRow("no", 5), -1);

    // Both clear the selection and the focus first (so a focus row never needs moving).
    grid.SetFocusCell(3, 2);
    grid.SetItemState(2, 1, GVIS_SELECTED);
    EXPECT_EQ(grid.InsertRow("new", 1), 1);
    EXPECT_EQ(grid.GetFocusCell(), AGridCellId());
    // The cell that had the focus at (3,2) was pushed down to (4,2). Its state bit must be gone as
    // well as the grid's record of the focus.
    EXPECT_FALSE(grid.GetItemState(4, 2) & GVIS_FOCUSED);
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    grid.SetFocusCell(4, 2);
    // "new" went in at 1, so the row headed "1" is now at index 2.
    EXPECT_TRUE(grid.DeleteRow(2)); // "1", above the focus
    EXPECT_EQ(grid.Column(0), "x|new|2|3|4");
    EXPECT_EQ(grid.GetFocusCell(), AGridCellId());

    EXPECT_FALSE(grid.DeleteRow(5));
    EXPECT_FALSE(grid.DeleteRow(-1));
    // Deleting a fixed row also lowers the fixed count. Otherwise the first data row would have
    // become a header.
    EXPECT_TRUE(grid.DeleteRow(0)); // the fixed row
    EXPECT_EQ(grid.GetFixedRowCount(), 0);
    EXPECT_EQ(grid.Column(0), "new|2|3|4");
    ExpectConsistent(grid);
}

TEST_F(GridCtrlTest, EveryItemMaskCopiesOnlyItsField)
{
    TestGrid grid(2, 2, 1, 0);
    LOGFONT lf = grid.GetGridFontDescription();
    lf.lfItalic = TRUE;
    // The fields with a mask bit are given values other than a fresh cell's, so any that is copied
    // without its bit shows up in the comparison below.
    AGridItem in;
    in.row = 1;
    in.col = 1;
    in.szText = "text";
    in.iImage = 4;
    in.lParam = 77;
    in.state = GVIS_READONLY;
    in.crBkClr = RGB(1, 2, 3);
    in.crFgClr = RGB(4, 5, 6);
    in.nFormat = DT_RIGHT;
    in.lfFont = lf;
    in.nEditorKind = GVET_LIST;
    in.valueList.Add("one");

    struct Case
    {
        const char* id;
        UINT mask;
    };
    const Case cases[] = {
        {"text", GVIF_TEXT},       {"image", GVIF_IMAGE}, {"data", GVIF_PARAM},    {"state", GVIF_STATE},
        {"bk", GVIF_BKCLR},        {"fg", GVIF_FGCLR},    {"format", GVIF_FORMAT}, {"font", GVIF_FONT},
        {"numeric", GVIF_NUMERIC}, {"none", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // A new grid for each mask, so that nothing written by an earlier case can be read back
        // here.
        TestGrid g(2, 2, 1, 0);
        in.mask = c.mask;
        EXPECT_TRUE(g.SetItem(&in));
        AGridItem out;
        out.row = 1;
        out.col = 1;
        // Reads back far more than was written, so that the untouched fields can be compared with
        // their defaults.
        out.mask = 0xFF;
        EXPECT_TRUE(g.GetItem(&out));
        EXPECT_EQ(out.szText, c.mask == GVIF_TEXT ? "text" : "");
        EXPECT_EQ(out.iImage, c.mask == GVIF_IMAGE ? 4 : -1);
        EXPECT_EQ(out.lParam, c.mask == GVIF_PARAM ? 77 : 0);
        EXPECT_EQ(out.state, c.mask == GVIF_STATE ? static_cast<UINT>(GVIS_READONLY) : 0u);
        EXPECT_EQ(out.crBkClr, c.mask == GVIF_BKCLR ? RGB(1, 2, 3) : static_cast<COLORREF>(CLR_DEFAULT));
        EXPECT_EQ(out.crFgClr, c.mask == GVIF_FGCLR ? RGB(4, 5, 6) : static_cast<COLORREF>(CLR_DEFAULT));
        EXPECT_EQ(out.nFormat, c.mask == GVIF_FORMAT ? static_cast<UINT>(DT_RIGHT) : 0u);
        EXPECT_EQ(out.lfFont.lfItalic, c.mask == GVIF_FONT ? TRUE : FALSE);
        // The input never sets bNumeric; the mask bit by itself turns the flag on.
        EXPECT_EQ(out.bNumeric, c.mask == GVIF_NUMERIC ? TRUE : FALSE);
        // Without a mask bit of their own, the editor kind and the value list always go both ways.
        EXPECT_EQ(out.nEditorKind, GVET_LIST);
        ASSERT_EQ(out.valueList.GetSize(), 1);
        EXPECT_EQ(out.valueList[0], "one");
        // State through SetItem leaves the selected-cell map alone.
        EXPECT_EQ(g.GetSelectedCount(), 0);
    }

    // Only reading with mask 0 still returns the numeric flag, the editor kind and the list.
    AGridItem numeric;
    numeric.row = 0;
    numeric.col = 1;
    numeric.mask = GVIF_NUMERIC;
    numeric.nEditorKind = GVET_CHECKBOX;
    EXPECT_TRUE(grid.SetItem(&numeric));
    AGridItem out;
    out.row = 0;
    out.col = 1;
    out.mask = 0;
    // With mask 0, GetItem must leave the caller's text as it was, so this word has to survive the
    // call.
    out.szText = "kept";
    EXPECT_TRUE(grid.GetItem(&out));
    EXPECT_TRUE(out.bNumeric);
    EXPECT_EQ(out.nEditorKind, GVET_CHECKBOX);
    EXPECT_EQ(out.szText, "kept");
    // SetItem cannot clear the numeric flag.
    numeric.mask = 0;
    EXPECT_TRUE(grid.SetItem(&numeric));
    EXPECT_TRUE(grid.GetItem(&out));
    EXPECT_TRUE(out.bNumeric);

    // No cell, no item.
    EXPECT_FALSE(grid.GetItem(nullptr));
    EXPECT_FALSE(grid.SetItem(nullptr));
    out.row = 2;
    EXPECT_FALSE(grid.GetItem(&out));
    EXPECT_FALSE(grid.SetItem(&out));
}

TEST_F(GridCtrlTest, AccessorsOutsideTheGridGiveTheirEmptyValues)
{
    TestGrid grid(2, 2);
    // One step past each end and one before each start.
    for (AGridCellId id : {AGridCellId(2, 0), AGridCellId(0, 2), AGridCellId(-1, 0), AGridCellId(0, -1)})
    {
        SCOPED_TRACE(std::to_string(id.row) + "," + std::to_string(id.col));
        EXPECT_EQ(grid.GetCell(id.row, id.col), nullptr);
        EXPECT_EQ(grid.GetItemText(id.row, id.col), "");
        EXPECT_FALSE(grid.SetItemText(id.row, id.col, "x"));
        EXPECT_EQ(grid.GetItemState(id.row, id.col), 0u);
        EXPECT_FALSE(grid.SetItemState(id.row, id.col, GVIS_SELECTED));
        EXPECT_EQ(grid.GetItemFormat(id.row, id.col), 0u);
        EXPECT_EQ(grid.GetItemImage(id.row, id.col), -1);
        // Outside the grid the colour is 0, not the CLR_DEFAULT that an existing cell without a
        // colour of its own returns.
        EXPECT_EQ(grid.GetItemBkColour(id.row, id.col), 0u);
        EXPECT_FALSE(grid.SetItemBkColour(id.row, id.col, 1));
        EXPECT_FALSE(grid.SetItemFgColour(id.row, id.col, 1));
        // The grid's own description comes back, so callers get a usable pointer instead of null.
        // The comparison is by address.
        EXPECT_EQ(grid.GetItemFont(id.row, id.col), &grid.GetGridFontDescription());
        EXPECT_FALSE(grid.SetItemFont(id.row, id.col, &grid.GetGridFontDescription()));
    }
}

TEST_F(GridCtrlTest, CellsKeepASideRecordOnlyForFieldsOffTheirDefault)
{
    TestGrid grid(3, 3, 1, 0);
    AGridItem item;
    item.row = 1;
    item.col = 1;
    // Every field named here is written with the value it would have anyway. Such a write must not
    // cost the cell a side record.
    item.mask = GVIF_TEXT | GVIF_BKCLR | GVIF_FGCLR | GVIF_IMAGE | GVIF_PARAM | GVIF_FONT;
    item.szText = "plain";
    item.crBkClr = CLR_DEFAULT;
    item.crFgClr = CLR_DEFAULT;
    item.iImage = -1;
    item.lfFont = grid.GetGridFontDescription();
    EXPECT_TRUE(grid.SetItem(&item)); // the editor kind and value list as a new item has them
    EXPECT_FALSE(grid.GetCell(1, 1)->HasSideRecord());
    item.mask = GVIF_PARAM;
    item.lParam = 5;
    EXPECT_TRUE(grid.SetItem(&item));
    EXPECT_TRUE(grid.GetCell(1, 1)->HasSideRecord());
    item.lParam = 0;
    EXPECT_TRUE(grid.SetItem(&item));
    // Just the value is checked here, not whether the record is given up once its last field is
    // back at the default.
    EXPECT_EQ(grid.GetItemData(1, 1), 0);

    // Cells with the same font of their own share one description.
    LOGFONT bold = grid.GetGridFontDescription();
    bold.lfWeight = FW_BOLD;
    EXPECT_TRUE(grid.SetItemFont(1, 1, &bold));
    EXPECT_TRUE(grid.SetItemFont(2, 2, &bold));
    EXPECT_TRUE(grid.GetCell(1, 1)->HasSideRecord());
    // Compares the pointers, not the contents: both cells must refer to the very same LOGFONT.
    EXPECT_EQ(grid.GetItemFont(1, 1), grid.GetItemFont(2, 2));
    EXPECT_EQ(grid.GetItemFont(1, 1)->lfWeight, FW_BOLD);
    EXPECT_EQ(grid.GetItemFont(2, 1), &grid.GetGridFontDescription());
    // Back to the grid font: the cell follows the grid's description again.
    EXPECT_TRUE(grid.SetItemFont(1, 1, &grid.GetGridFontDescription()));
    EXPECT_EQ(grid.GetItemFont(1, 1), &grid.GetGridFontDescription());
}

TEST_F(GridCtrlTest, GetNextItemSearchesFromItsStartCellInItsDirection)
{
    // 5 x 5, one fixed row and column; marks: (1,1) focused, (2,3) selected, (4,1) selected,
    // (0,2) and (2,0) selected but fixed, (3,3) read-only.
    TestGrid grid(5, 5, 1, 1);
    grid.SetItemState(1, 1, GVIS_FOCUSED);
    grid.SetItemState(2, 3, GVIS_SELECTED);
    grid.SetItemState(4, 1, GVIS_SELECTED);
    grid.SetItemState(0, 2, GVIS_SELECTED);
    grid.SetItemState(2, 0, GVIS_SELECTED);
    grid.SetItemState(3, 3, GVIS_READONLY);
    struct Case
    {
        const char* id;
        AGridCellId start;
        UINT flags;
        AGridCellId want;
    };
    // The flags combine one or more directions with the state bits wanted, any of which is enough.
    // The start cell itself is not a match: the whole-grid search from (2,3) goes on row by row to
    // (4,1). Below and right together take rows below and columns right of the start, so from
    // (3,1) the cell (4,1) is left out, while from column -1 it is found.
    const Case cases[] = {
        {"whole grid from (0,0) starts at (1,1)", AGridCellId(0, 0), GVNI_ALL | GVIS_FOCUSED,
         AGridCellId(1, 1)},
        {"whole grid, selected", AGridCellId(0, 0), GVNI_ALL | GVIS_SELECTED, AGridCellId(2, 3)},
        {"whole grid right of the start cell", AGridCellId(2, 3), GVNI_ALL | GVIS_SELECTED,
         AGridCellId(4, 1)},
        {"whole grid, any of two bits", AGridCellId(0, 0), GVNI_ALL | GVIS_SELECTED | GVIS_READONLY,
         AGridCellId(2, 3)},
        {"whole grid, nothing after", AGridCellId(4, 1), GVNI_ALL | GVIS_SELECTED, AGridCellId()},
        {"whole grid without wanted bits", AGridCellId(0, 0), GVNI_ALL, AGridCellId()},
        {"below and right keeps to the columns right of the start", AGridCellId(1, 1),
         GVNI_BELOW | GVNI_TORIGHT | GVIS_SELECTED, AGridCellId(2, 3)},
        {"below and right skips (4,1)", AGridCellId(3, 1), GVNI_BELOW | GVNI_TORIGHT | GVIS_SELECTED,
         AGridCellId()},
        {"below and right from column -1", AGridCellId(3, -1), GVNI_BELOW | GVNI_TORIGHT | GVIS_SELECTED,
         AGridCellId(4, 1)},
        {"above stops at the fixed row", AGridCellId(3, 2), GVNI_ABOVE | GVIS_SELECTED, AGridCellId()},
        {"above", AGridCellId(4, 3), GVNI_ABOVE | GVIS_SELECTED, AGridCellId(2, 3)},
        {"above wins over left", AGridCellId(4, 3), GVNI_ABOVE | GVNI_TOLEFT | GVIS_SELECTED,
         AGridCellId(2, 3)},
        {"below", AGridCellId(1, 1), GVNI_BELOW | GVIS_SELECTED, AGridCellId(4, 1)},
        {"below starts after the start row", AGridCellId(4, 1), GVNI_BELOW | GVIS_SELECTED, AGridCellId()},
        {"left stops at the fixed column", AGridCellId(2, 2), GVNI_TOLEFT | GVIS_SELECTED, AGridCellId()},
        {"left", AGridCellId(2, 4), GVNI_TOLEFT | GVIS_SELECTED, AGridCellId(2, 3)},
        {"right", AGridCellId(2, 1), GVNI_TORIGHT | GVIS_SELECTED, AGridCellId(2, 3)},
        {"right of the last", AGridCellId(2, 3), GVNI_TORIGHT | GVIS_SELECTED, AGridCellId()},
        {"no direction", AGridCellId(0, 0), GVIS_SELECTED, AGridCellId()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const AGridCellId got = grid.GetNextItem(c.start, c.flags);
        EXPECT_EQ(got.row, c.want.row);
        EXPECT_EQ(got.col, c.want.col);
    }
}

TEST_F(GridCtrlTest, SelectionBeyondRow65536StaysDistinct)
{
    // Symptom: row 70000 and row 4464 of a column shared one key, so selecting both kept one
    // entry and clearing one dropped the other (record deletion then missed rows).
    TestGrid grid(70001, 2, 1, 1);
    EXPECT_TRUE(grid.SetItemState(70000, 1, GVIS_SELECTED));
    EXPECT_TRUE(grid.SetItemState(4464, 1, GVIS_SELECTED));
    EXPECT_EQ(grid.GetSelectedCount(), 2);
    EXPECT_TRUE(grid.SetItemState(70000, 1, 0));
    EXPECT_EQ(grid.GetSelectedCount(), 1);
    EXPECT_TRUE(grid.IsCellSelected(4464, 1));
    EXPECT_FALSE(grid.IsCellSelected(70000, 1));
    // A range across the boundary selects every cell once.
    grid.SetSelectedRange(65530, 1, 65540, 1);
    // Both ends count: 65540 - 65530 + 1 = 11 cells.
    EXPECT_EQ(grid.GetSelectedCount(), 11);
    grid.ResetSelectedRange();
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    // Resetting must clear the state bit in the cell and not just empty the map; row 65536 is the
    // first one past the 16-bit range.
    EXPECT_FALSE(grid.GetItemState(65536, 1) & GVIS_SELECTED);
}

TEST_F(GridCtrlTest, SetModifiedMarksCellsAndTheGrid)
{
    TestGrid grid(3, 3, 1, 1);
    struct Step
    {
        const char* id;
        BOOL modified;
        int row, col;
        BOOL wantFlag;
        UINT want11, want22; // state of (1,1) and (2,2)
    };
    // The steps run in sequence on one grid. Row 0 with column 0 addresses the grid's flag:
    // setting it marks no cell, clearing it wipes the mark of every cell. Unmarking a single cell
    // leaves the flag on.
    const Step steps[] = {
        {"grid flag only", TRUE, 0, 0, TRUE, 0, 0},
        {"mark (1,1)", TRUE, 1, 1, TRUE, GVIS_MODIFIED, 0},
        {"mark (2,2)", TRUE, 2, 2, TRUE, GVIS_MODIFIED, GVIS_MODIFIED},
        {"unmark (2,2) keeps the flag", FALSE, 2, 2, TRUE, GVIS_MODIFIED, 0},
        {"mark (2,2) again", TRUE, 2, 2, TRUE, GVIS_MODIFIED, GVIS_MODIFIED},
        {"clearing the flag clears every mark", FALSE, 0, 0, FALSE, 0, 0},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.id);
        grid.SetModified(s.modified, s.row, s.col);
        EXPECT_EQ(grid.GetModified(), s.wantFlag);
        EXPECT_EQ(grid.GetItemState(1, 1), s.want11);
        EXPECT_EQ(grid.GetItemState(2, 2), s.want22);
    }
}

TEST_F(GridCtrlTest, EditableCellsAndTheFilterRow)
{
    TestGrid grid(3, 2, 1, 0);
    grid.SetItemState(1, 1, GVIS_READONLY);
    EXPECT_TRUE(grid.IsCellEditable(2, 1));
    EXPECT_FALSE(grid.IsCellEditable(1, 1));
    grid.SetEditable(FALSE);
    EXPECT_FALSE(grid.IsCellEditable(2, 1));
    // With the filter on, row 1 can be edited although its cell is read-only and the grid is not
    // editable. The filter row is tested before both; row 2 still follows the grid's setting.
    grid.SetAutoFilter(TRUE);
    EXPECT_TRUE(grid.IsCellEditable(1, 1));
    EXPECT_FALSE(grid.IsCellEditable(2, 1));
}

TEST_F(GridCtrlTest, DeleteAllItemsKeepsTheColumnOrderAndTheSort)
{
    TestGrid grid(4, 3, 1, 0);
    grid.Fill({{"h0", "h1", "h2"}, {"b"}, {"a"}, {"c"}});
    grid.SetListMode(TRUE);
    AGridCellId header(0, 0);
    grid.OnFixedRowClick(header);
    grid.MoveColumn(2, 0);
    // Read before the delete, so the comparison below does not depend on what the move produced,
    // just on its being kept.
    const std::string order = grid.Order();
    EXPECT_TRUE(grid.DeleteAllItems());
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetColumnCount(), 0);
    EXPECT_EQ(grid.GetFixedRowCount(), 0);
    EXPECT_EQ(grid.GetVirtualWidth(), 0);
    EXPECT_EQ(grid.Order(), order);
    EXPECT_EQ(grid.GetSortColumn(), 0);
    EXPECT_TRUE(grid.GetListMode());
}

TEST_F(GridCtrlTest, MemoryPerCellOfShortTexts)
{
    // Reports what 100,000 rows of 10 short texts cost; the budget itself is watched by the
    // benchmark of the result grid.
    // A sanitizer's allocator keeps no mallinfo figures.
    if (tarvik::test::kSanitizerAllocator)
        GTEST_SKIP() << "the allocator's figures are not kept under a sanitizer";
    // The grid gets one row more for the header, and the cost per cell is divided over all kRows +
    // 1 rows.
    constexpr int kRows = 100000;
    constexpr int kCols = 10;
    // Cells come from large pool blocks, which the allocator may map on their own (hblkhd).
    const auto inUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    // Taken before the grid exists. The second reading comes while it is still alive, since its
    // memory goes back at the end of the block.
    const size_t before = inUse();
    {
        TestGrid grid(kRows + 1, kCols, 1, 1);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < kCols; ++c)
            {
                char text[16];
                // The modulus keeps every text short: the longest, such as "v999.9", has six
                // characters.
                std::snprintf(text, sizeof text, "v%d.%d", r % 1000, c);
                grid.SetItemText(r, c, text);
            }
        const size_t after = inUse();
        const double perCell = static_cast<double>(after - before) / (static_cast<double>(kRows + 1) * kCols);
        std::printf("grid memory: %zu bytes for %d rows x %d short texts, %.1f bytes per cell\n",
                    after - before, kRows, kCols, perCell);
        // 100000 % 1000 is 0, so the last row holds "v0.9" in column 9.
        EXPECT_EQ(grid.GetItemText(kRows, 9), "v0.9");
        // A lower bound that tests the measurement itself: each cell takes at least its own size,
        // so a smaller figure would mean that the allocator's numbers missed the grid's blocks.
        EXPECT_GT(perCell, sizeof(AGridCell) * 1.0);
    }
}

TEST_F(GridCtrlTest, ACellPointerOutlivesSortsAndOtherRowsComingAndGoing)
{
    // Cells live in place in their rows: moving rows around must not move a row's cells.
    TestGrid grid(6, 3, 1, 1);
    // Indexed by row; entry 0 belongs to the header and is not used.
    const char* texts[] = {"", "d", "b", "e", "a", "c"};
    for (int r = 1; r < 6; ++r)
        grid.SetItemText(r, 1, texts[r]);
    AGridCell* pCell = grid.GetCell(3, 1); // "e"
    grid.SetItemBkColour(3, 1, RGB(1, 2, 3));
    ASSERT_TRUE(grid.SortTextItems(1, TRUE));
    // Sorted a, b, c, d, e, the row that was third is now fifth. Its cell must still be at the
    // same address.
    EXPECT_EQ(grid.GetCell(5, 1), pCell);
    EXPECT_EQ(grid.InsertRow("new", 1), 1);
    // The insertion pushed the row to 6, and removing row 2 above it brings it back to 5.
    EXPECT_TRUE(grid.DeleteRow(2));
    grid.SetRowCount(20);
    EXPECT_EQ(grid.GetCell(5, 1), pCell);
    EXPECT_EQ(pCell->szText, "e");
    EXPECT_EQ(pCell->GetBkColour(), RGB(1, 2, 3));
    // Growing or shrinking the columns keeps every cell's contents.
    grid.SetColumnCount(5);
    grid.SetColumnCount(2);
    // Read through the grid this time: after a change of the column count the contents are
    // checked, not the old pointer.
    EXPECT_EQ(grid.GetItemText(5, 1), "e");
    EXPECT_EQ(grid.GetItemBkColour(5, 1), RGB(1, 2, 3));
}

TEST_F(GridCtrlTest, SetCellMovesACellsContentsIn)
{
    TestGrid grid(3, 3, 1, 0);
    AGridCell* pCell = grid.CreateCell(2, 1);
    pCell->szText = "a text longer than a cell keeps in place";
    pCell->nFormat = DT_RIGHT;
    pCell->SetData(42);
    // Remembered to show that SetCell fills the cell already in the grid and does not swap in the
    // caller's.
    AGridCell* pStored = grid.GetCell(2, 1);
    EXPECT_TRUE(grid.SetCell(2, 1, pCell));
    EXPECT_EQ(grid.GetCell(2, 1), pStored);
    EXPECT_EQ(grid.GetItemText(2, 1), "a text longer than a cell keeps in place");
    EXPECT_EQ(grid.GetItemFormat(2, 1), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(grid.GetItemData(2, 1), 42);
    // The contents were moved, not copied, so the source ends up with no text and no side record.
    EXPECT_TRUE(pCell->szText.IsEmpty());
    EXPECT_FALSE(pCell->HasSideRecord());
    EXPECT_FALSE(grid.SetCell(2, 1, nullptr));
    EXPECT_FALSE(grid.SetCell(3, 1, pCell));
    // SetCell does not take the object over, even when it succeeds, so the caller still has to
    // delete it.
    delete pCell;
}
