// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the grid window's keyboard, focus, selection and clipboard: the key table with Tab at
// the first and last cell, rows of height 0, Home and End; Shift extending the block; focus
// notifications; Delete; copying a sparse selection; pasting across tabs, commas and lines
// without touching read-only cells; cut; and the update handlers of the edit commands.
#include "GridCtrlTestSupport.h"

#include "core/CCmdUI.h"
#include "core/WinMemory.h"
#include "ui/COleDataObject.h"
#include "ui/COleDataSource.h"
#include "ui/WinClipboard.h"

#include <cstring>
#include <string>

namespace
{
// The helpers work on m_grid of the base class, so a test calls Make before Paste, Text or Key.
// PutText and Paste replace what the desktop clipboard holds, and that content lasts until the
// next call or copy.
class GridKeysTest : public GridWindowTest
{
protected:
    // Puts text on the desktop clipboard as CF_TEXT.
    static void PutText(const std::string& text)
    {
        // SetClipboardData wants movable memory, and CF_TEXT ends at a NUL, hence one byte more
        // than the text: "x" takes two.
        HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(GlobalLock(hMem), text.c_str(), text.size() + 1);
        GlobalUnlock(hMem);
        // ASSERT_TRUE leaves the function with a bare return, so it compiles only in a void
        // function, as PutText and Key are.
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        // After a successful call the system owns hMem, so it must not be freed here.
        SetClipboardData(CF_TEXT, hMem);
        CloseClipboard();
    }
    // The CF_TEXT bytes of a data source, with the terminating NUL.
    static std::string Bytes(COleDataSource* pSource)
    {
        HGLOBAL hMem = pSource->GetCachedData(CF_TEXT);
        if (hMem == nullptr)
            return "<none>";
        const auto* p = static_cast<const char*>(GlobalLock(hMem));
        // GlobalSize may exceed the size asked for, so the text ends at its NUL and not at the end
        // of the block. The + 1 takes the NUL along: five characters give six bytes, which the
        // tests compare in full.
        std::string bytes(p, strnlen(p, GlobalSize(hMem)) + 1);
        GlobalUnlock(hMem);
        return bytes;
    }
    // Takes the route over the real clipboard and returns the grid's own verdict. The start cell
    // is passed in, so the focus cell plays no part.
    BOOL Paste(const std::string& text, int nRow, int nCol)
    {
        PutText(text);
        COleDataObject data;
        data.AttachClipboard();
        return m_grid.PasteTextToGrid(AGridCellId(nRow, nCol), &data);
    }
    std::string Text(int nRow, int nCol) { return m_grid.GetItemText(nRow, nCol).GetString(); }
    void Key(const char* pszKey) { ASSERT_TRUE(AfxTestKeyPress(&m_grid, pszKey)) << pszKey; }
};

// Records what an update handler decided.
class RecordingCmdUI : public CCmdUI
{
public:
    BOOL bEnabled = -1;
    void Enable(BOOL bOn) override
    {
        bEnabled = bOn;
        // The decision is recorded first and then forwarded, so the base class still handles the
        // call as usual.
        CCmdUI::Enable(bOn);
    }
};
} // namespace

TEST_F(GridKeysTest, KeysMoveTheFocusCellAsTheTableSays)
{
    // Rows 0..7 and columns 0..4, one fixed row and column; rows 4 and 6, 7 are hidden.
    Make(8, 5);
    m_grid.SetRowHeight(4, 0);
    m_grid.SetRowHeight(6, 0);
    m_grid.SetRowHeight(7, 0);
    m_grid.SetRedraw(TRUE, TRUE);
    // Only Tab wraps: from (2,4) it goes on to (3,1), while Right stays there, and from (2,1)
    // Shift+Tab goes back to (1,4), while Left stays. Row 0 and column 0 are fixed and are never a
    // target.
    struct Case
    {
        const char* key;
        AGridCellId from;
        AGridCellId to;
    } cases[] = {
        {"Tab", AGridCellId(2, 2), AGridCellId(2, 3)},
        {"Tab", AGridCellId(2, 4), AGridCellId(3, 1)}, // wraps to the next row
        {"Tab", AGridCellId(7, 4), AGridCellId(7, 4)}, // the last cell keeps the focus
        {"Shift+Tab", AGridCellId(2, 2), AGridCellId(2, 1)},
        {"Shift+Tab", AGridCellId(2, 1), AGridCellId(1, 4)}, // wraps to the row above
        {"Shift+Tab", AGridCellId(1, 1), AGridCellId(1, 1)}, // the first cell keeps the focus
        {"Down", AGridCellId(3, 2), AGridCellId(5, 2)},      // over the hidden row 4
        {"Down", AGridCellId(5, 2), AGridCellId(5, 2)},      // only hidden rows follow
        {"Up", AGridCellId(5, 2), AGridCellId(4, 2)},        // hidden rows are not skipped upwards
        {"Up", AGridCellId(1, 2), AGridCellId(1, 2)},
        {"Right", AGridCellId(2, 4), AGridCellId(2, 4)},
        {"Right", AGridCellId(2, 3), AGridCellId(2, 4)},
        {"Left", AGridCellId(2, 1), AGridCellId(2, 1)},
        {"Left", AGridCellId(2, 3), AGridCellId(2, 2)},
        {"Home", AGridCellId(5, 3), AGridCellId(1, 3)},
        {"End", AGridCellId(2, 3), AGridCellId(7, 3)}, // even onto a row of height 0
    };
    for (const Case& c : cases)
    {
        // Each case sets its own start cell, so the cases do not depend on their order.
        m_grid.SetFocusCell(c.from);
        Key(c.key);
        EXPECT_EQ(m_grid.GetFocusCell(), c.to) << c.key << " from " << c.from.row << "," << c.from.col;
    }
}

TEST_F(GridKeysTest, PageKeysMoveByWhatTheTopRowMovedAndStopAtTheEnds)
{
    Make(100, 3);
    m_grid.SetFocusCell(1, 1);
    Key("PgDown");
    // The page size depends on the window height, so it is measured. With one fixed row the top
    // row starts at 1; if it is 11 after the key, nMoved is 10 and the focus belongs on row 11.
    const int nMoved = m_grid.GetTopLeftNonFixedCell().row - 1;
    // Without any scrolling the rule for the ends of the grid would apply and the next check would
    // test something else.
    ASSERT_GT(nMoved, 0);
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(1 + nMoved, 1));
    Key("PgUp");
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(1, 1));
    Key("PgUp"); // the top did not move: the first row
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(1, 1));
    // The 100 rows are numbered 0 to 99, so End reaches row 99.
    Key("End");
    Key("PgDown"); // the top did not move: the last row
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(99, 1));
    EXPECT_TRUE(m_grid.IsCellVisible(99, 1));
}

TEST_F(GridKeysTest, MovesSelectTheNewCellAndShiftExtendsTheBlockFromItsStart)
{
    Make(8, 6);
    m_grid.SetFocusCell(2, 2);
    // The plain move makes (2,3) the start of the block. The two Shift moves then take the focus
    // to (3,4), which spans rows 2 to 3 and columns 3 to 4, four cells.
    Key("Right");
    EXPECT_EQ(m_grid.GetSelectedCount(), 1);
    EXPECT_TRUE(m_grid.IsCellSelected(2, 3));
    Key("Shift+Down");
    Key("Shift+Right");
    EXPECT_EQ(m_grid.GetSelectedCellRange(), AGridCellRange(2, 3, 3, 4));
    EXPECT_EQ(m_grid.GetSelectedCount(), 4);
    // The focus is the moving corner (3,4) and not the start cell, so Left ends on (3,3).
    Key("Left"); // a plain move starts again
    EXPECT_EQ(m_grid.GetSelectedCellRange(), AGridCellRange(3, 3, 3, 3));

    // In list mode the whole row is selected.
    m_grid.SetListMode(TRUE);
    Key("Down");
    EXPECT_EQ(m_grid.GetSelectedCellRange(), AGridCellRange(4, 1, 4, 5));
}

TEST_F(GridKeysTest, TheFocusChangeIsAnnouncedWithTheOldAndTheNewCell)
{
    Make(6, 4);
    m_grid.SetFocusCell(1, 1);
    // Placing the focus may itself send notices; only those of the key are to be counted.
    m_owner.notices.clear();
    Key("Down");
    ASSERT_EQ(m_owner.notices.size(), 2U);
    EXPECT_EQ(m_owner.notices[0].code, static_cast<UINT>(GVN_SELCHANGING));
    EXPECT_EQ(m_owner.notices[0].row, 1);
    EXPECT_EQ(m_owner.notices[1].code, static_cast<UINT>(GVN_SELCHANGED));
    EXPECT_EQ(m_owner.notices[1].row, 2);
    EXPECT_EQ(m_owner.notices[1].col, 1);
    EXPECT_EQ(m_owner.notices[1].idFrom, kId);
    EXPECT_EQ(m_grid.GetItemState(1, 1) & GVIS_FOCUSED, 0U);
    EXPECT_NE(m_grid.GetItemState(2, 1) & GVIS_FOCUSED, 0U);
}

TEST_F(GridKeysTest, DeleteEmptiesAnEditableFocusCellOnly)
{
    Make(4, 3);
    // Label gives the cells texts such as "r2c2", so an untouched cell can be told from an emptied
    // one.
    Label();
    m_grid.SetItemState(2, 2, GVIS_READONLY);
    m_grid.SetFocusCell(1, 1);
    m_owner.notices.clear();
    Key("Delete");
    EXPECT_EQ(Text(1, 1), "");
    EXPECT_NE(m_grid.GetItemState(1, 1) & GVIS_MODIFIED, 0U);
    // Delete is announced like an edit in the cell, with a begin and an end notice.
    ASSERT_EQ(m_owner.notices.size(), 2U);
    EXPECT_EQ(m_owner.notices[0].code, static_cast<UINT>(GVN_BEGINLABELEDIT));
    EXPECT_EQ(m_owner.notices[1].code, static_cast<UINT>(GVN_ENDLABELEDIT));

    m_grid.SetFocusCell(2, 2);
    Key("Delete");
    EXPECT_EQ(Text(2, 2), "r2c2");
}

TEST_F(GridKeysTest, CopyOfASparseSelectionGivesBlankFieldsAndABlankForEmptySelectedCells)
{
    Make(5, 4);
    m_grid.SetItemText(1, 1, "A");
    m_grid.SetItemText(1, 2, "B");
    m_grid.SetItemText(2, 1, "C");
    m_grid.SetItemText(2, 2, "D");
    m_grid.SetItemState(1, 1, GVIS_SELECTED);
    m_grid.SetItemState(2, 2, GVIS_SELECTED);
    // The caller owns the returned data source, so it goes straight into a unique_ptr.
    std::unique_ptr<COleDataSource> pSource(m_grid.CopyTextFromGrid());
    ASSERT_NE(pSource, nullptr);
    // The selected corners span a block of two by two. B and C are not selected and leave empty
    // fields; a line feed stands between the rows but not after the last. The explicit length 6
    // keeps the NUL in the expected string.
    EXPECT_EQ(Bytes(pSource.get()), std::string("A\t\n\tD\0", 6));

    m_grid.SetItemText(2, 2, "");
    // Selecting (2,3) widens the block to three columns, so row 1 becomes "A" and two empty
    // fields. In row 2 the unselected (2,1) gives nothing, while the selected but empty (2,2)
    // gives a space.
    m_grid.SetItemState(2, 3, GVIS_SELECTED);
    m_grid.SetItemText(2, 3, "E");
    pSource.reset(m_grid.CopyTextFromGrid());
    EXPECT_EQ(Bytes(pSource.get()), std::string("A\t\t\n\t \tE\0", 9));

    // The range of -1 clears the selection, and without one there is no data source at all.
    m_grid.SetSelectedRange(-1, -1, -1, -1);
    EXPECT_EQ(m_grid.CopyTextFromGrid(), nullptr);
}

TEST_F(GridKeysTest, PasteFillsCellsAcrossTabsCommasAndLines)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<std::string> row1; // columns 1..3 of rows 1 and 2 afterwards
        std::vector<std::string> row2;
    } cases[] = {
        {"comma and tab", "a,b\tc", {"a", "b", "c"}, {"r2c1", "r2c2", "r2c3"}},
        {"empty field skipped", "a\t\tc", {"a", "c", "r1c3"}, {"r2c1", "r2c2", "r2c3"}},
        {"CR LF lines", "x \r\ny\r\n", {"x", "r1c2", "r1c3"}, {"y", "r2c2", "r2c3"}},
        {"empty line empties", "\nz", {"", "r1c2", "r1c3"}, {"z", "r2c2", "r2c3"}},
        {"past the grid", "1\t2\t3\t4\t5", {"1", "2", "3"}, {"r2c1", "r2c2", "r2c3"}},
    };
    for (const Case& c : cases)
    {
        Make(3, 4);
        Label();
        // Selected beforehand so that the check below shows that the paste removes the selection.
        m_grid.SetItemState(1, 1, GVIS_SELECTED);
        // Separators in a row count as one, so "a\t\tc" puts c into column 2. The blank after x is
        // dropped, and with columns 1 to 3 to fill, the fields 4 and 5 are lost.
        EXPECT_TRUE(Paste(c.text, 1, 1)) << c.name;
        for (int col = 1; col <= 3; ++col)
        {
            EXPECT_EQ(Text(1, col), c.row1[col - 1]) << c.name << " col " << col;
            EXPECT_EQ(Text(2, col), c.row2[col - 1]) << c.name << " col " << col;
        }
        EXPECT_FALSE(m_grid.IsCellSelected(1, 1)) << c.name;
        EXPECT_NE(m_grid.GetItemState(1, 1) & GVIS_MODIFIED, 0U) << c.name;
        // The window and the cells both go, so that Make starts the next case afresh.
        m_grid.DestroyWindow();
        m_grid.DeleteAllItems();
    }
}

TEST_F(GridKeysTest, PasteLeavesReadOnlyCellsAlone)
{
    // A paste overwrote read-only cells of forms when only its start cell was tested.
    Make(4, 4);
    Label();
    m_grid.SetItemState(1, 2, GVIS_READONLY);
    m_grid.SetItemState(2, 1, GVIS_READONLY);
    // A read-only cell still uses up its field: b is dropped and c lands in column 3, not 2. In
    // the second line d is dropped and e goes to (2,2).
    EXPECT_TRUE(Paste("a\tb\tc\nd\te", 1, 1));
    EXPECT_EQ(Text(1, 1), "a");
    EXPECT_EQ(Text(1, 2), "r1c2");
    EXPECT_EQ(Text(1, 3), "c");
    EXPECT_EQ(Text(2, 1), "r2c1");
    EXPECT_EQ(Text(2, 2), "e");
    EXPECT_EQ(m_grid.GetItemState(1, 2) & GVIS_MODIFIED, 0U);

    // A read-only start cell, or a grid that is not editable, takes nothing.
    EXPECT_FALSE(Paste("q", 1, 2));
    m_grid.SetEditable(FALSE);
    EXPECT_FALSE(Paste("q", 1, 1));
    EXPECT_EQ(Text(1, 1), "a");
}

TEST_F(GridKeysTest, CopyCutPasteAndSelectAllGoThroughTheClipboard)
{
    Make(4, 4);
    Label();
    m_grid.SetItemState(2, 3, GVIS_READONLY);
    m_grid.SetSelectedRange(1, 2, 2, 3);
    // Setting the focus from code leaves the selection standing, unlike a key move, so all four
    // cells are copied.
    m_grid.SetFocusCell(1, 2);
    Key("Ctrl+C");
    COleDataObject data;
    data.AttachClipboard();
    HGLOBAL hMem = data.GetGlobalData(CF_TEXT);
    ASSERT_NE(hMem, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(hMem)), "r1c2\tr1c3\nr2c2\tr2c3");
    GlobalUnlock(hMem);
    // GetGlobalData hands out a copy that belongs to the caller, unlike the handle given to the
    // clipboard in PutText.
    GlobalFree(hMem);

    m_grid.SendMessage(WM_COMMAND, ID_EDIT_CUT);
    EXPECT_EQ(Text(1, 2), "");
    EXPECT_EQ(Text(2, 2), "");
    EXPECT_EQ(Text(2, 3), "r2c3"); // read-only
    EXPECT_NE(m_grid.GetItemState(1, 3) & GVIS_MODIFIED, 0U);

    m_grid.SetFocusCell(3, 1);
    // The clipboard holds two lines, but row 3 is the last row, so only the first line finds a
    // place.
    m_grid.SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(Text(3, 1), "r1c2");
    EXPECT_EQ(Text(3, 2), "r1c3");

    Key("Ctrl+A");
    EXPECT_TRUE(m_grid.IsAllSelected());
    std::unique_ptr<COleDataSource> pAll(m_grid.CopyTextFromGrid());
    ASSERT_NE(pAll, nullptr);
    // Columns 2 and 3 of row 1 were emptied by the cut but are selected now, so each gives a
    // space.
    EXPECT_EQ(Bytes(pAll.get()).substr(0, 9), "r1c1\t \t \n");
}

TEST_F(GridKeysTest, UpdateHandlersEnableTheEditCommandsAsTheStateAllows)
{
    Make(4, 4);
    Label();
    auto enabled = [this](UINT nID)
    {
        RecordingCmdUI ui;
        ui.m_nID = nID;
        ui.DoUpdate(&m_grid, TRUE);
        return ui.bEnabled;
    };
    // With text on the clipboard, the refusal to paste below comes from the missing focus cell.
    PutText("x");
    // Nothing selected, no focus.
    EXPECT_FALSE(enabled(ID_EDIT_COPY));
    EXPECT_FALSE(enabled(ID_EDIT_CUT));
    EXPECT_FALSE(enabled(ID_EDIT_PASTE));
    EXPECT_TRUE(enabled(ID_EDIT_SELECT_ALL));

    m_grid.SetSelectedRange(1, 1, 1, 1);
    m_grid.SetFocusCell(1, 1);
    EXPECT_TRUE(enabled(ID_EDIT_COPY));
    EXPECT_TRUE(enabled(ID_EDIT_CUT));
    EXPECT_TRUE(enabled(ID_EDIT_PASTE));

    // The selected and focused bits are passed along so that read-only is the only difference from
    // the state above.
    m_grid.SetItemState(1, 1, GVIS_READONLY | GVIS_SELECTED | GVIS_FOCUSED);
    EXPECT_FALSE(enabled(ID_EDIT_PASTE));
    m_grid.SetEditable(FALSE);
    // Copying changes no cell, so it needs a selection but not an editable grid.
    EXPECT_TRUE(enabled(ID_EDIT_COPY));
    EXPECT_FALSE(enabled(ID_EDIT_CUT));
    m_grid.SetEditable(TRUE);
    // The cell is writable again, so the next refusal to paste can only come from the clipboard.
    m_grid.SetItemState(1, 1, GVIS_SELECTED | GVIS_FOCUSED);

    PutText("");
    // An empty string still offers CF_TEXT; emptying the clipboard removes the format itself.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_FALSE(enabled(ID_EDIT_PASTE));

    m_grid.EnableSelection(FALSE);
    EXPECT_FALSE(enabled(ID_EDIT_SELECT_ALL));
}

TEST_F(GridKeysTest, ToggleSelectedImagesFlipsTheImagesOfTheSelectedRows)
{
    Make(5, 3);
    for (int r = 1; r < 5; ++r)
        m_grid.SetItemImage(r, 0, 0);
    m_grid.SetItemImage(3, 0, 1);
    // The selection lies in column 2 and the images in column 0: only the selected rows count.
    // Rows 1 and 2 go from 0 to 1, row 3 from 1 to 0, and row 4 keeps 0.
    m_grid.SetSelectedRange(1, 2, 3, 2);
    m_grid.ToggleSelectedImages(0, 1);
    EXPECT_EQ(m_grid.GetItemImage(1, 0), 1);
    EXPECT_EQ(m_grid.GetItemImage(2, 0), 1);
    EXPECT_EQ(m_grid.GetItemImage(3, 0), 0);
    EXPECT_EQ(m_grid.GetItemImage(4, 0), 0);
    // Given as the third argument, row 4 flips although it lies outside the selection.
    m_grid.ToggleSelectedImages(0, 1, 4);
    EXPECT_EQ(m_grid.GetItemImage(4, 0), 1);
}

TEST_F(GridKeysTest, TheAutoScrollTimerMovesTheFocusAndExtendsTheSelectionTowardsTheCursor)
{
    Make(40, 4);
    m_grid.SetFocusCell(2, 2);
    m_grid.m_SelectionStartCell = AGridCellId(2, 2);
    m_grid.m_MouseMode = 4; // a mouse selection of cells is running
    CRect rect;
    m_grid.GetClientRect(&rect);
    // Five pixels past two column widths lies inside column 2, behind columns 0 and 1.
    CPoint point(kColumnWidth * 2 + 5, rect.bottom + 30); // below the window, over column 2
    m_grid.ClientToScreen(&point);
    ASSERT_TRUE(SetCursorPos(point.x, point.y));
    // Windows keeps the cursor on the screen, so a point beyond its edge would be shifted. The
    // test stops then instead of checking against a wrong position.
    CPoint check;
    ASSERT_TRUE(GetCursorPos(&check));
    ASSERT_EQ(check, point);

    // One tick moves the focus by a single row, from 2 to 3, while the selection reaches down to
    // the cell at the window's lower edge.
    m_grid.SendMessage(WM_TIMER, GRID_AUTOSCROLL_TIMER);
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(3, 2));
    // Looked up after the tick, since scrolling changes which row lies at the lower edge.
    const AGridCellId bottom = m_grid.GetCellFromPt(kColumnWidth * 2 + 5, rect.bottom);
    EXPECT_EQ(m_grid.GetSelectedCellRange(), AGridCellRange(2, 2, bottom.row, 2));
    m_grid.SendMessage(WM_TIMER, 514); // other timers are not the grid's
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(3, 2));
    // Ends the simulated mouse selection before the fixture takes the grid down.
    m_grid.m_MouseMode = 0;
}
