// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the grid control's row and column order: text and numeric sorts both ways, header
// clicks in list mode with the header's numeric flag, cancelling a numeric sort, reading numbers,
// moving columns with and without locked columns, resetting the column order and renumbering.
#include "Source/GridCtrlTestSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/WindowFunctions.h"

#include <functional>

namespace
{
// A grid that runs a callback on every text it is asked for (the sorts read keys this way).
class WatchedGrid : public TestGrid
{
public:
    using TestGrid::TestGrid;
    // Runs inside each read, before the text is returned, so a test can look at the program or
    // interfere with it in the middle of a sort. While it is empty, reads behave as in TestGrid.
    std::function<void()> onRead;
    // Counts every call that reaches this override, whoever makes it, and starts at 0 with the
    // grid; nothing in the class resets it.
    int reads = 0;
    CString GetItemText(int nRow, int nCol) override
    {
        // Counted before the callback runs, so the callback sees the number of the read in
        // progress: during the thirtieth read it finds 30.
        ++reads;
        if (onRead)
            onRead();
        return TestGrid::GetItemText(nRow, nCol);
    }
};

// A grid with a header row and one column of values.
void FillColumn(TestGrid& grid, const std::vector<const char*>& values)
{
    // One row more than there are values, because row 0 is the header: values[i] lands in row i +
    // 1, and an empty list leaves the header alone.
    grid.SetRowCount(1 + static_cast<int>(values.size()));
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    grid.SetItemText(0, 0, "#");
    grid.SetItemText(0, 1, "value");
    for (size_t i = 0; i < values.size(); ++i)
    {
        // Column 0 keeps the row's original number as text. It travels with the row, so after a
        // sort it tells where the row came from.
        grid.SetItemText(static_cast<int>(i + 1), 0, CString(std::to_string(i + 1)));
        grid.SetItemText(static_cast<int>(i + 1), 1, values[i]);
    }
}

// The top-level window that shows this caption, or null.
HWND WindowWithCaption(const char* caption)
{
    // The callback gets a single LPARAM and must convert to a plain function pointer, so it cannot
    // capture. The caption looked for and the window found travel through this struct, which
    // outlives the enumeration.
    struct Search
    {
        const char* caption;
        HWND found;
    } search{caption, nullptr};
    EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL
        {
            auto* s = reinterpret_cast<Search*>(lParam);
            // Room for 127 characters and the terminator. A longer caption would arrive cut off
            // and not match.
            char text[128] = {};
            GetWindowText(hWnd, text, sizeof text);
            if (std::strcmp(text, s->caption) == 0)
                s->found = hWnd;
            // The enumeration goes on after a match, so if several windows had the caption, the
            // last one visited would be returned.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}
} // namespace

TEST_F(GridCtrlTest, TextAndNumericSortsBothWays)
{
    struct Case
    {
        const char* id;
        bool numeric;
        BOOL ascending;
        std::vector<const char*> values;
        const char* want;
    };
    // Text keys compare by byte: "10" comes before "9" because '1' is less than '9', and "B"
    // before "a". An empty text sorts first, hence the leading bar in the first result. As
    // numbers, "x" reads as 0 and falls between -1.5 and 0.25, while "2e1" is 20 and goes last.
    const Case cases[] = {
        {"text up, byte order", false, TRUE, {"b", "B", "a", "10", "9", ""}, "|10|9|B|a|b"},
        {"text down", false, FALSE, {"b", "B", "a", "10", "9", ""}, "b|a|B|9|10|"},
        {"numbers up", true, TRUE, {"10", "9", "-1.5", "2e1", "0.25", "x"}, "-1.5|x|0.25|9|10|2e1"},
        {"numbers down", true, FALSE, {"10", "9", "-1.5", "2e1", "0.25"}, "2e1|10|9|0.25|-1.5"},
        {"decimals count", true, TRUE, {"5.9", "5", "5.1"}, "5|5.1|5.9"},
        {"equal keys stay together", false, TRUE, {"b", "a", "b", "a", "b"}, "a|a|b|b|b"},
        {"already sorted", true, TRUE, {"1", "2", "3", "4", "5", "6", "7"}, "1|2|3|4|5|6|7"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        TestGrid grid;
        FillColumn(grid, c.values);
        // Heights travel with their rows.
        for (int r = 1; r < grid.GetRowCount(); ++r)
            grid.SetRowHeight(r, 100 + r);
        const BOOL result =
            c.numeric ? grid.SortNumericItems(1, c.ascending) : grid.SortTextItems(1, c.ascending);
        EXPECT_TRUE(result);
        EXPECT_EQ(grid.Column(1, 1), c.want);
        EXPECT_EQ(grid.GetItemText(0, 1), "value"); // the header stays
        // Each height was set to 100 plus the original row number, which column 0 still holds.
        // With 5.9, 5, 5.1 the smallest value came from row 2, so row 1 must now be 102 high.
        for (int r = 1; r < grid.GetRowCount(); ++r)
            EXPECT_EQ(grid.GetRowHeight(r), 100 + std::atoi(grid.GetItemText(r, 0)));
    }
}

TEST_F(GridCtrlTest, SortsRefuseAColumnOutsideAndASingleRow)
{
    TestGrid grid;
    FillColumn(grid, {"b", "a"});
    // FillColumn makes two columns, so 2 is the first index past the end; -1 below tries the other
    // side. Both are refused before any row moves, as the unchanged "b|a" shows.
    EXPECT_FALSE(grid.SortTextItems(2, TRUE));
    EXPECT_FALSE(grid.SortNumericItems(-1, TRUE));
    EXPECT_EQ(grid.Column(1, 1), "b|a");
    TestGrid single;
    // One data row under the header leaves nothing to order, and the sort reports FALSE. Compare
    // the already sorted case above, where several rows give TRUE though none has to move.
    FillColumn(single, {"b"});
    EXPECT_FALSE(single.SortTextItems(1, TRUE));
}

TEST_F(GridCtrlTest, SortShowsItsProgressAndClearsSelectionAndFocus)
{
    WatchedGrid grid;
    FillColumn(grid, {"c", "b", "a"});
    // Focus and selection are set on data cells first; without them the two checks at the end
    // would hold even if the sort cleared nothing.
    grid.SetFocusCell(2, 1);
    grid.SetItemState(3, 1, GVIS_SELECTED);
    bool shown = false;
    // The progress window exists only while the sort runs, so it has to be looked for from inside
    // a read. Once it has been seen, the short circuit spares the remaining reads the enumeration.
    grid.onRead = [&] { shown = shown || WindowWithCaption("Sorting records") != nullptr; };
    EXPECT_TRUE(grid.SortTextItems(1, TRUE));
    EXPECT_TRUE(shown);
    EXPECT_EQ(WindowWithCaption("Sorting records"), nullptr); // closed again
    // A default-constructed id stands for "no cell".
    EXPECT_EQ(grid.GetFocusCell(), AGridCellId());
    EXPECT_EQ(grid.GetSelectedCount(), 0);
}

TEST_F(GridCtrlTest, HeaderClicksSortInListModeByTheHeadersNumericFlag)
{
    TestGrid grid;
    // Values whose two orders differ: as text 10, 100, 2, 9, as numbers 2, 9, 10, 100. Column 2
    // gets the same texts below, so the numeric flag of its header is what tells the two columns'
    // sorts apart.
    FillColumn(grid, {"9", "10", "100", "2"});
    grid.SetColumnCount(3);
    for (int r = 1; r < grid.GetRowCount(); ++r)
        grid.SetItemText(r, 2, grid.GetItemText(r, 1));
    AGridItem header;
    header.row = 0;
    header.col = 2;
    // The mask bit alone sets the flag, and it goes on the header cell in row 0. The data cells of
    // column 2 are not marked.
    header.mask = GVIF_NUMERIC;
    ASSERT_TRUE(grid.SetItem(&header));

    // Outside list mode a header press selects instead.
    AGridCellId cell(0, 1);
    grid.OnFixedRowClick(cell);
    EXPECT_EQ(grid.Column(1, 1), "9|10|100|2");
    EXPECT_EQ(grid.GetMouseMode(), 2);
    AGridCellId corner(0, 0);
    // With a fixed column, (0,0) lies in both the fixed row and the fixed column. The same call
    // then gives mouse mode 1 instead of the 2 of an ordinary column header.
    grid.SetFixedColumnCount(1);
    grid.OnFixedRowClick(corner);
    EXPECT_EQ(grid.GetMouseMode(), 1);

    grid.SetListMode(TRUE);
    struct Step
    {
        const char* id;
        int col;
        BOOL wantAscending;
        const char* want1; // column 1 (text) and column 2 (numeric) after the click
        const char* want2;
    };
    // The steps share one grid, so each starts from the order and the sort state the one before
    // left. A click on the current sort column flips the direction; a click on another column
    // starts ascending. Both columns hold equal texts and rows move whole, so want1 and want2
    // agree in each step.
    const Step steps[] = {
        {"text column up: 10 before 9", 1, TRUE, "10|100|2|9", "10|100|2|9"},
        {"same header again: down", 1, FALSE, "9|2|100|10", "9|2|100|10"},
        {"numeric header: up, 10 after 9", 2, TRUE, "2|9|10|100", "2|9|10|100"},
        {"numeric header again: down", 2, FALSE, "100|10|9|2", "100|10|9|2"},
        {"back to the text header: up", 1, TRUE, "10|100|2|9", "10|100|2|9"},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.id);
        AGridCellId click(0, s.col);
        grid.OnFixedRowClick(click);
        EXPECT_EQ(grid.GetSortColumn(), s.col);
        EXPECT_EQ(grid.GetSortAscending(), s.wantAscending);
        EXPECT_EQ(grid.Column(1, 1), s.want1);
        EXPECT_EQ(grid.Column(2, 1), s.want2);
    }
    // Header sorting switched off, or a cell outside: nothing.
    grid.SetHeaderSort(FALSE);
    // Column 1 is the sort column at this point, so the click goes to column 2: had it sorted,
    // GetSortColumn would now give 2.
    AGridCellId click(0, 2);
    grid.OnFixedRowClick(click);
    EXPECT_EQ(grid.GetSortColumn(), 1);
    grid.SetHeaderSort(TRUE);
    AGridCellId outside(0, 7);
    grid.OnFixedRowClick(outside);
    EXPECT_EQ(grid.GetSortColumn(), 1);

    AGridCellId rowHeader(2, 0);
    grid.OnFixedColumnClick(rowHeader);
    EXPECT_EQ(grid.GetMouseMode(), 3);
}

TEST_F(GridCtrlTest, ACancelledNumericSortReturnsFalseAndLeavesTheRowsItReached)
{
    WatchedGrid grid;
    std::vector<const char*> values;
    // The numbers 1 to 20, each once and out of order, so that a lost or doubled row can be found
    // after the interrupted sort.
    static const char* const numbers[] = {"17", "3",  "12", "8", "1",  "15", "6",  "10", "2",  "19",
                                          "5",  "14", "9",  "4", "18", "7",  "13", "11", "16", "20"};
    values.assign(std::begin(numbers), std::end(numbers));
    FillColumn(grid, values);
    const std::string before = grid.Column(1, 1);

    // After some work the user presses Cancel in the progress window and confirms its question.
    CString question;
    // The hook answers the confirmation with Yes in place of a user and keeps its text for the
    // check below. It refers to a local variable, so it is removed again right after the sort.
    AfxSetMessageBoxHook(
        [&](LPCTSTR text, LPCTSTR, UINT)
        {
            question = text;
            return IDYES;
        });
    grid.onRead = [&]
    {
        // The test for exactly 30 makes the cancel happen once, in the middle of the work. Later
        // reads, such as those of the checks below, have higher numbers and return here.
        if (grid.reads != 30)
            return;
        HWND hProgress = WindowWithCaption("Sorting records");
        // A failed assertion leaves just this callback, not the test, so the sort would then run
        // on to its end.
        ASSERT_NE(hProgress, nullptr);
        ::SendMessage(hProgress, WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_FALSE(grid.SortNumericItems(1, TRUE));
    AfxSetMessageBoxHook({});
    EXPECT_EQ(question, "Cancel sorting operation ?");
    const std::string after = grid.Column(1, 1);
    // A sort that had ignored the cancel would have produced this complete order.
    EXPECT_NE(after, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20");
    // Every row is still there, each once.
    std::vector<int> seen;
    for (int r = 1; r < grid.GetRowCount(); ++r)
        seen.push_back(std::atoi(grid.GetItemText(r, 1)));
    // Sorting the values that are left must give 1 to 20 again. A row lost or copied by stopping
    // between two moves would break the sequence.
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(seen[i], i + 1);

    // The request counted once: the next sort runs through.
    grid.onRead = nullptr;
    // A cancel request still pending from the first sort would stop this one too and make it
    // return FALSE.
    EXPECT_TRUE(grid.SortNumericItems(1, TRUE));
    EXPECT_EQ(grid.Column(1, 1), "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20");
    // The text sort has no cancel.
    m_app.RequestCancel();
    EXPECT_TRUE(grid.SortTextItems(1, FALSE));
    m_app.IsCancelRequested();
}

TEST_F(GridCtrlTest, NumbersAreReadAsInTheCLocale)
{
    struct Case
    {
        const char* text;
        double want;
    };
    // The longest leading number counts and the rest is ignored: "7abc" gives 7, and "5,9" gives 5
    // because the comma is no decimal point here. A text without a number gives 0, which is also
    // the key such cells get in a numeric sort.
    const Case cases[] = {
        {"5.9", 5.9}, {"-2.5", -2.5}, {" 12", 12}, {"1e3", 1000},
        {"7abc", 7},  {"abc", 0},     {"", 0},     {"5,9", 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(CGridCtrl::ReadNumber(c.text), c.want);
    }
    EXPECT_DOUBLE_EQ(CGridCtrl::ReadNumber(nullptr), 0);
}

TEST_F(GridCtrlTest, MoveColumnRewritesTheColumnOrder)
{
    struct Case
    {
        const char* id;
        int target, source;
        const char* wantOrder;
        const char* wantHeaders;
    };
    // The order lists, per display position, the storage column shown there. The source column is
    // taken out and put back at the target index, and those between shift by one: moving 3 to 1
    // turns 0,1,2,3 into 0,3,1,2.
    const Case cases[] = {
        {"2 <- 1", 2, 1, "0,2,1,3,", "a|c|b|d"},
        {"0 <- 2", 0, 2, "2,0,1,3,", "c|a|b|d"},
        {"3 <- 0", 3, 0, "1,2,3,0,", "b|c|d|a"},
        {"1 <- 3", 1, 3, "0,3,1,2,", "a|d|b|c"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        TestGrid grid;
        grid.Fill({{"a", "b", "c", "d"}});
        // SetColumnWidth stores 20 more than it is given, so the columns become 20, 21, 22 and 23
        // wide and can be told apart after the move.
        for (int col = 0; col < 4; ++col)
            grid.SetColumnWidth(col, col);
        grid.MoveColumn(c.target, c.source);
        EXPECT_EQ(grid.Order(), c.wantOrder);
        std::string headers;
        for (int col = 0; col < 4; ++col)
            headers += std::string(col ? "|" : "") + grid.GetItemText(0, col).GetString();
        EXPECT_EQ(headers, c.wantHeaders);
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(grid.GetColumnWidth(col), 20 + col); // widths stay with the display index
        EXPECT_FALSE(grid.IsColumnOrderIdentity());
    }

    // Two moves build on each other; the order then has its trailing empty entry once.
    TestGrid grid;
    grid.Fill({{"a", "b", "c", "d"}});
    // Source and target are display positions. The first move gives 0,2,1,3; the second takes what
    // is then shown last, storage column 3, to the front: 3,0,2,1.
    grid.MoveColumn(2, 1);
    grid.MoveColumn(0, 3);
    EXPECT_EQ(grid.Order(), "3,0,2,1,");
    EXPECT_EQ(grid.GetItemText(0, 0), "d");
    // A column outside the grid moves nothing.
    grid.MoveColumn(4, 0);
    grid.MoveColumn(0, -1);
    EXPECT_EQ(grid.Order(), "3,0,2,1,");
    grid.ResetColumnOrder();
    // No entries at all means that each column is shown at its storage position.
    EXPECT_EQ(grid.Order(), "");
    EXPECT_TRUE(grid.IsColumnOrderIdentity());
    EXPECT_EQ(grid.GetItemText(0, 0), "a");
}

TEST_F(GridCtrlTest, DraggedColumnsMoveOnlyRightOfTheLockedColumns)
{
    struct Case
    {
        const char* id;
        int locked, fixed, source, target;
        const char* wantOrder;
        int wantFixed;
    };
    // A target left of the locked count is refused, as are a missing target and the source itself.
    // A column from outside the fixed part dropped into it raises the fixed count: with 2 fixed
    // columns, moving 3 to 1 makes 3, so the columns fixed before stay fixed.
    const Case cases[] = {
        {"free move", 0, 0, 3, 1, "0,3,1,2,", 0},
        {"onto itself", 0, 0, 2, 2, "", 0},
        {"no drop target", 0, 0, 2, -1, "", 0},
        {"target locked", 1, 0, 3, 0, "", 0},
        {"right of the locked one", 1, 0, 3, 1, "0,3,1,2,", 0},
        {"into the fixed part: one more fixed column", 1, 2, 3, 1, "0,3,1,2,", 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        TestGrid grid;
        grid.Fill({{"a", "b", "c", "d"}, {"1", "2", "3", "4"}});
        grid.SetFixedColumnCount(c.fixed);
        grid.SetLockedColumnCount(c.locked);
        // The focus serves as a probe: it survives a refused move and is gone after a real one.
        grid.SetFocusCell(1, 3);
        // Stands in for the mouse: m_CurCol holds the column being dragged and m_LastCol the one
        // under the drop, with row and column -1 when there is none.
        grid.m_CurCol = AGridCellId(0, c.source);
        grid.m_LastCol = AGridCellId(c.target < 0 ? -1 : 0, c.target);
        grid.MoveDraggedColumn();
        EXPECT_EQ(grid.Order(), c.wantOrder);
        EXPECT_EQ(grid.GetFixedColumnCount(), c.wantFixed);
        const bool moved = *c.wantOrder != '\0';
        EXPECT_EQ(grid.GetFocusCell() == AGridCellId(), moved); // a move clears the focus
    }
}

TEST_F(GridCtrlTest, ResetColumnOrderForgetsTheSortColumn)
{
    TestGrid grid;
    FillColumn(grid, {"b", "a"});
    grid.SetListMode(TRUE);
    AGridCellId header(0, 1);
    grid.OnFixedRowClick(header);
    EXPECT_EQ(grid.GetSortColumn(), 1);
    grid.ResetColumnOrder();
    EXPECT_EQ(grid.GetSortColumn(), -1);
    // The next click on the same header sorts up again.
    grid.OnFixedRowClick(header);
    // Without the reset this second click on the same header would have flipped the sort to
    // descending.
    EXPECT_TRUE(grid.GetSortAscending());
}

TEST_F(GridCtrlTest, RenumberRowsWritesRowNumbersAndKeepsTheFormat)
{
    TestGrid grid(4, 2, 1, 1);
    grid.SetItemText(0, 0, "#");
    grid.SetItemFormat(2, 0, DT_RIGHT);
    grid.SetItemText(3, 0, "old");
    grid.RenumberRows(0);
    // Row 0 is fixed and keeps its "#". Data rows get their own index, and the "old" text is
    // overwritten.
    EXPECT_EQ(grid.Column(0), "#|1|2|3");
    EXPECT_EQ(grid.GetItemFormat(2, 0), static_cast<UINT>(DT_RIGHT));
    // A column outside: the first row fails and nothing is written.
    grid.RenumberRows(5);
    // Four empty cells joined by three separators: column 1 has received no numbers.
    EXPECT_EQ(grid.Column(1), "|||");
}
