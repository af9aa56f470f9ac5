// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the grid's mouse and of editing in place: typed characters, Backspace, Escape, Enter
// and Tab in the edit; the list and check-box editors; border drags and double clicks; header
// clicks that sort and header drags that move columns (locked columns refuse); the wheel; drops
// on read-only cells; the title tip; and dragging cell text from one grid into another.
#include "GridCtrlTestSupport.h"

#include "Frames/AChildFrm.h"
#include "GridCtrl/GridDropTarget.h"
#include "GridCtrl/InPlaceEdit.h"
#include "GridCtrl/TitleTip.h"

#include "ui/CButton.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CComboBox.h"
#include "ui/CEdit.h"
#include "ui/COleDataObject.h"
#include "ui/COleDataSource.h"
#include "ui/DragDropTestHooks.h"
#include "ui/WinClipboard.h"

#include "core/WinMemory.h"

#include <cstring>
#include <string>

namespace
{
// Drives the grid with synthetic key, mouse and wheel input, then reads the outcome from cell
// text, focus, mouse mode and the notices recorded by the owner. An editor is found through the
// keyboard focus, not through a grid member, so a test has to fetch it again after each key that
// may close or replace it. Ended editors close through posted messages, which is why the tests
// call Settle before they look at what is left.
class GridMouseTest : public GridWindowTest
{
protected:
    void TearDown() override
    {
        // The scripted drags are held outside the fixture, so a test that stops before its drag
        // starts would leave its script for the next one.
        AfxClearTestDrags();
        GridWindowTest::TearDown();
    }
    // A labelled 6 x 5 grid with the focus on (1, 1) and the keyboard on the grid.
    void MakeFocused()
    {
        Make(6, 5);
        Label();
        m_grid.SetFocus();
        m_grid.SetFocusCell(1, 1);
    }
    // ASSERT_TRUE returns only from this helper, so the calling test goes on after a failed key
    // press. Tests that need the editor afterwards therefore assert its pointer themselves.
    void Key(CWnd* pWnd, const char* pszKey) { ASSERT_TRUE(AfxTestKeyPress(pWnd, pszKey)) << pszKey; }
    // The in-place editor that has the keyboard, or null.
    static CWnd* Editor()
    {
        CWnd* pWnd = CWnd::GetFocus();
        // An editor that has lost the keyboard counts as gone here, even if its window still
        // exists.
        return pWnd != nullptr && pWnd->GetDlgCtrlID() == IDC_INPLACE_CONTROL ? pWnd : nullptr;
    }
    static std::string TextOf(CWnd* pWnd)
    {
        CString str;
        pWnd->GetWindowText(str);
        return str.GetString();
    }
    // The selection of the focused edit as "start-end".
    static std::string Selection(CWnd* pWnd)
    {
        int nStart = 0;
        int nEnd = 0;
        // The cast holds only for the text editor. List and check-box cells open other window
        // classes, so Selection must not be given those. Two equal numbers mean a bare caret:
        // "4-4" is the caret behind four characters with nothing selected.
        static_cast<CEdit*>(pWnd)->GetSel(nStart, nEnd);
        return std::to_string(nStart) + "-" + std::to_string(nEnd);
    }
    // Lets posted WM_CLOSE messages of ended editors run.
    static void Settle() { AfxPumpTestEvents(0); }
    std::string Text(int nRow, int nCol) { return m_grid.GetItemText(nRow, nCol).GetString(); }
    void Mouse(UINT message, int x, int y, UINT nFlags = 0)
    {
        ASSERT_TRUE(AfxTestMouse(&m_grid, message, x, y, nFlags));
    }
    int Notices(UINT code) const
    {
        int n = 0;
        // Counts over the whole record, and the tests here do not clear it between steps, so an
        // expected 1 also rules out a repeated notice.
        for (const auto& notice : m_owner.notices)
            n += notice.code == code ? 1 : 0;
        return n;
    }
};

// A data source that offers text as CF_TEXT.
void OfferText(COleDataSource& source, const char* pszText)
{
    // CF_TEXT is zero-terminated and the reader relies on that zero, so it is copied too:
    // "dropped" takes 8 bytes.
    const size_t n = std::strlen(pszText) + 1;
    // Data transfer by global handle calls for movable memory, which has to be locked to get a
    // pointer to it.
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, n);
    std::memcpy(GlobalLock(hMem), pszText, n);
    GlobalUnlock(hMem);
    // The data source takes over the handle, so it is not freed here.
    source.CacheGlobalData(CF_TEXT, hMem);
}
} // namespace

TEST_F(GridMouseTest, ATypedCharacterOpensAnEditHoldingItAndEscapeLeavesTheCellAsItWas)
{
    MakeFocused();
    // The name stands for the key, not the character: without Shift, "X" arrives as a lower-case
    // x.
    Key(&m_grid, "X");
    CWnd* pEdit = Editor();
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(TextOf(pEdit), "x");
    EXPECT_EQ(Notices(GVN_BEGINLABELEDIT), 1);
    Key(pEdit, "Y");
    EXPECT_EQ(TextOf(pEdit), "xy");
    Key(pEdit, "Escape");
    Settle();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Text(1, 1), "r1c1");
    // Cancelling must leave no trace in either place: neither the cell's own flag nor the grid's
    // overall modified state may be set.
    EXPECT_FALSE(m_grid.GetItemState(1, 1) & GVIS_MODIFIED);
    EXPECT_FALSE(m_grid.GetModified());
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(1, 1));
}

TEST_F(GridMouseTest, BackspaceOpensTheEditWithoutTheLastCharacterAndEnterStoresIt)
{
    MakeFocused();
    Key(&m_grid, "Backspace");
    CWnd* pEdit = Editor();
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(TextOf(pEdit), "r1c");
    Key(pEdit, "Return");
    Settle();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Text(1, 1), "r1c");
    EXPECT_TRUE(m_grid.GetItemState(1, 1) & GVIS_MODIFIED);
    EXPECT_EQ(Notices(GVN_ENDLABELEDIT), 1);
}

TEST_F(GridMouseTest, TabStoresMovesOnWrappingAtTheRowsEndAndReopensWithTheTextSelected)
{
    MakeFocused();
    m_grid.SetFocusCell(1, 4); // the last column
    Key(&m_grid, "Z");
    CWnd* pEdit = Editor();
    ASSERT_NE(pEdit, nullptr);
    Key(pEdit, "Tab");
    Settle();
    EXPECT_EQ(Text(1, 4), "z");
    // The wrap goes to column 1, not 0, because column 0 is a fixed header column and is never
    // edited.
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(2, 1));
    CWnd* pNext = Editor();
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(TextOf(pNext), "r2c1");
    // 0-4 covers all of "r2c1", so the next typed character would replace the text.
    EXPECT_EQ(Selection(pNext), "0-4");
    Key(pNext, "Tab");
    Settle();
    EXPECT_EQ(m_grid.GetFocusCell(), AGridCellId(2, 2));
    EXPECT_EQ(Text(2, 1), "r2c1");
    // Tab stores on its way out, but the text was the same as before, so the cell must not count
    // as modified.
    EXPECT_FALSE(m_grid.GetItemState(2, 1) & GVIS_MODIFIED);
}

TEST_F(GridMouseTest, AClickOnTheFocusCellOpensTheEditWithTheCaretAtTheEnd)
{
    MakeFocused();
    const CRect cell = Cell(1, 1);
    // MakeFocused has already put the focus on this cell, so a single click is enough to open the
    // edit. The offset of 5 keeps the point inside the cell and off its borders.
    ASSERT_TRUE(AfxTestClick(&m_grid, cell.left + 5, cell.top + 5));
    CWnd* pEdit = Editor();
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(TextOf(pEdit), "r1c1");
    EXPECT_EQ(Selection(pEdit), "4-4");
}

TEST_F(GridMouseTest, ReadOnlyCellsDoNotOpenAnEditor)
{
    MakeFocused();
    // The flag is added to the current state, because SetItemState is given the whole state and
    // other flags would be lost.
    m_grid.SetItemState(1, 1, m_grid.GetItemState(1, 1) | GVIS_READONLY);
    Key(&m_grid, "X");
    EXPECT_EQ(Editor(), nullptr);
    // The refusal has to come before the owner is told, so there is no begin notice without an
    // edit.
    EXPECT_EQ(Notices(GVN_BEGINLABELEDIT), 0);
}

TEST_F(GridMouseTest, AListCellOffersItsValuesWidenedToTheWidestAndStoresTheChoice)
{
    MakeFocused();
    AGridItem item;
    // The mask names only the text. The editor kind and the value list are expected to be stored
    // as well, though no mask bit is given for them.
    item.mask = GVIF_TEXT;
    item.row = 1;
    item.col = 1;
    item.szText = "beta";
    item.nEditorKind = GVET_LIST;
    item.valueList.Add("beta");
    item.valueList.Add("alpha");
    item.valueList.Add("a much longer entry than the cell is wide");
    ASSERT_TRUE(m_grid.SetItem(&item));
    Key(&m_grid, "Space");
    auto* pList = static_cast<CComboBox*>(Editor());
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetCount(), 3);
    CString str;
    pList->GetLBText(pList->GetCurSel(), str);
    EXPECT_EQ(std::string(str.GetString()), "beta");
    CRect rect;
    pList->GetWindowRect(&rect);
    EXPECT_GT(rect.Width(), Cell(1, 1).Width());
    // The entry is looked up by its text, searching from the start, so the test does not depend on
    // the order in which the list shows its values.
    pList->SetCurSel(pList->FindStringExact(-1, "alpha"));
    // SetCurSel sends no notification by itself. Taking the keyboard away from the list is what
    // ends the edit and stores the choice.
    m_grid.SetFocus();
    Settle();
    EXPECT_EQ(Text(1, 1), "alpha");
}

TEST_F(GridMouseTest, ACheckCellTogglesWithTheSpaceBar)
{
    MakeFocused();
    // "0" is the unchecked state, so one toggle has to give a checked box and then the text "1".
    m_grid.SetItemText(1, 1, "0");
    AGridItem item;
    // An empty mask leaves the text "0" from above in place, while the editor kind still has to
    // take effect.
    item.mask = 0;
    item.row = 1;
    item.col = 1;
    item.nEditorKind = GVET_CHECKBOX;
    ASSERT_TRUE(m_grid.SetItem(&item));
    Key(&m_grid, "Space"); // opens the box and toggles it
    auto* pBox = static_cast<CButton*>(Editor());
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetCheck(), BST_CHECKED);
    Key(pBox, "Return");
    Settle();
    EXPECT_EQ(Text(1, 1), "1");
}

TEST_F(GridMouseTest, ABorderDragSetsTheWidthFromTheReleasePoint)
{
    Make(6, 5);
    // With columns 60 wide, column 1 covers 60 to 119, so this is x = 119, its last pixel.
    const int border = 2 * kColumnWidth - 1; // right edge of column 1 in the header row
    // The hover comes before the press: the mode goes to 8 over the border, and the press there
    // turns it into 9.
    Mouse(WM_MOUSEMOVE, border, 5);
    EXPECT_EQ(m_grid.GetMouseMode(), 8);
    Mouse(WM_LBUTTONDOWN, border, 5, MK_LBUTTON);
    EXPECT_EQ(m_grid.GetMouseMode(), 9);
    Mouse(WM_MOUSEMOVE, 150, 5, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 150, 5);
    // Column 1 starts at 60, so a release at 150 gives 150 - 60 + 20 = 110, and the column then
    // ends at 169.
    EXPECT_EQ(m_grid.GetColumnWidth(1), 150 - kColumnWidth + 20); // SetColumnWidth adds 20
    EXPECT_EQ(m_grid.GetMouseMode(), 0);
    // A press just right of a border sizes the column on its left: column 2 now spans 170 to 230.
    Mouse(WM_MOUSEMOVE, 231, 5);
    Mouse(WM_LBUTTONDOWN, 231, 5, MK_LBUTTON);
    // No move comes between press and release this time, so the 300 can only be taken from the
    // release: 300 - 170 + 20 = 150.
    Mouse(WM_LBUTTONUP, 300, 5);
    EXPECT_EQ(m_grid.GetColumnWidth(2), 300 - 170 + 20);
    // The press at 231 was inside column 3, which starts at 230, so its unchanged width shows that
    // the left neighbour was sized.
    EXPECT_EQ(m_grid.GetColumnWidth(3), kColumnWidth);
}

TEST_F(GridMouseTest, ADoubleClickNearABorderFitsTheColumnOnItsLeft)
{
    Make(6, 5);
    Label();
    m_grid.SetItemText(3, 1, "a text much wider than sixty pixels");
    Mouse(WM_MOUSEMOVE, 2 * kColumnWidth + 1, 5); // just right of column 1's right border
    ASSERT_EQ(m_grid.GetMouseMode(), 8);
    Mouse(WM_LBUTTONDBLCLK, 2 * kColumnWidth + 1, 5, MK_LBUTTON);
    const int fitted = m_grid.GetColumnWidth(1);
    EXPECT_GT(fitted, kColumnWidth);
    EXPECT_EQ(m_grid.GetColumnWidth(2), kColumnWidth);
    m_grid.AutoSizeColumn(1);
    // Fitting again must not change the width, which shows that the double click fits the column
    // just as AutoSizeColumn does.
    EXPECT_EQ(m_grid.GetColumnWidth(1), fitted);
}

TEST_F(GridMouseTest, AHeaderDragMovesTheColumnAndALockedColumnRefuses)
{
    Make(4, 5);
    Label();
    m_grid.EnableDragAndDrop(TRUE);
    const auto drag = [&](int xFrom, int xTo)
    {
        Mouse(WM_MOUSEMOVE, xFrom, 20 / 2);
        Mouse(WM_LBUTTONDOWN, xFrom, 10, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, xFrom + 1, 10, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, xTo, 10, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, xTo, 10);
    };
    // Column 3 spans 180 to 239 with its middle at 210, so a drop at 220 lands behind it. The
    // columns then read 0, 2, 3, 1, 4, which puts r0c1 at position 3 and r1c2 at position 1.
    drag(90, 220); // column 1 dropped right of the middle of column 3
    EXPECT_EQ(Text(0, 3), "r0c1");
    EXPECT_EQ(Text(1, 1), "r1c2");
    EXPECT_EQ(m_grid.GetMouseMode(), 0);

    m_grid.SetLockedColumnCount(3);
    const std::string before = m_grid.Order();
    // The drag starts at 210 in column 3, outside the locked three, and ends at 80 in column 1,
    // inside them. The target alone has to be enough for a refusal.
    drag(210, 80); // onto column 1, left of the locked count
    EXPECT_EQ(m_grid.Order(), before);
    EXPECT_EQ(Text(0, 3), "r0c1");
}

TEST_F(GridMouseTest, AHeaderClickSortsAndShowsTheSortMark)
{
    Make(4, 3);
    m_grid.Fill({{"", "name", "n"}, {"1", "b", "2"}, {"2", "c", "3"}, {"3", "a", "1"}});
    m_grid.SetListMode(TRUE);
    const CRect header = Cell(0, 1);
    const AFX_RENDERED_WINDOW before = Render();
    ASSERT_TRUE(AfxTestClick(&m_grid, header.left + 5, header.top + 5));
    EXPECT_EQ(m_grid.GetSortColumn(), 1);
    EXPECT_EQ(m_grid.Column(1, 1), "a|b|c");
    const AFX_RENDERED_WINDOW after = Render();
    bool changed = false;
    // Only changes in the last 20 pixels count, so a header that is merely redrawn differently
    // elsewhere does not pass for a sort mark.
    for (int x = header.left; x < header.right && !changed; ++x)
        for (int y = header.top; y < header.bottom && !changed; ++y)
            changed = before.At(x, y) != after.At(x, y) && x > header.right - 20;
    EXPECT_TRUE(changed) << "no sort mark at the header's right end";
    ASSERT_TRUE(AfxTestClick(&m_grid, header.left + 5, header.top + 5));
    EXPECT_EQ(m_grid.Column(1, 1), "c|b|a");
}

TEST_F(GridMouseTest, WheelNotchesScrollTheDesktopsLinesOrAPage)
{
    Make(100, 3);
    struct Case
    {
        UINT lines;
        short delta;
        int top; // top row after turning from the top
    } cases[] = {
        {3, -120, 4},                      // three lines
        {3, -60, 2},                       // 60 x 3 / 120 = one line
        {3, -240, 7},                      // two notches
        {1, -120, 2},                      // one line a notch
        {static_cast<UINT>(-1), -120, 10}, // a page: the nine rows shown below the header
    };
    for (const auto& c : cases)
    {
        // Row 0 is fixed, so the top row is 1 after this, and each expected value is 1 plus the
        // lines scrolled: two notches of three lines give 1 + 6 = 7.
        VScroll(SB_TOP);
        m_grid.m_nRowsPerWheelNotch = c.lines;
        ASSERT_TRUE(AfxTestWheel(&m_grid, 100, 100, c.delta));
        EXPECT_EQ(m_grid.GetTopLeftNonFixedCell().row, c.top) << c.lines << " " << c.delta;
    }
    m_grid.m_nRowsPerWheelNotch = 3;
    // A positive delta turns the wheel the other way. The last case left row 10 on top, so three
    // lines up give row 7.
    ASSERT_TRUE(AfxTestWheel(&m_grid, 100, 100, 120));
    EXPECT_EQ(m_grid.GetTopLeftNonFixedCell().row, 7);
}

TEST_F(GridMouseTest, ADropOnAReadOnlyCellIsRefused)
{
    Make(6, 5);
    Label();
    m_grid.EnableDragAndDrop(TRUE);
    m_grid.SetItemState(2, 2, m_grid.GetItemState(2, 2) | GVIS_READONLY);
    COleDataSource source;
    OfferText(source, "dropped");
    const CRect readOnly = Cell(2, 2);
    // The same source is used for both drops, so the different outcomes come from the target cell
    // alone.
    EXPECT_EQ(AfxTestDragIn(source, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                            {{&m_grid, readOnly.left + 5, readOnly.top + 5, MK_LBUTTON}}),
              static_cast<DROPEFFECT>(DROPEFFECT_NONE));
    EXPECT_EQ(Text(2, 2), "r2c2");
    const CRect editable = Cell(2, 3);
    // Copy and move are both offered and either is accepted; the check is only that the drop was
    // not refused.
    EXPECT_NE(AfxTestDragIn(source, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                            {{&m_grid, editable.left + 5, editable.top + 5, MK_LBUTTON}}),
              static_cast<DROPEFFECT>(DROPEFFECT_NONE));
    EXPECT_EQ(Text(2, 3), "dropped");
}

TEST_F(GridMouseTest, TheTitleTipShowsOnlyTextThatDoesNotFit)
{
    Make(6, 5);
    Label();
    m_grid.SetItemText(2, 2, "a text that is far wider than one cell of sixty pixels");
    m_grid.SetFocus();
    CTitleTip* pTip = m_grid.GetTitleTip();
    ASSERT_NE(pTip, nullptr);
    const CRect shortCell = Cell(2, 1);
    // "r2c1" fits its cell, so this move must show nothing. The same move over the long text then
    // differs only in the width of the text.
    Mouse(WM_MOUSEMOVE, shortCell.left + 10, shortCell.top + 5);
    EXPECT_FALSE(pTip->IsShowing());
    const CRect longCell = Cell(2, 2);
    Mouse(WM_MOUSEMOVE, longCell.left + 10, longCell.top + 5);
    EXPECT_TRUE(pTip->IsShowing());
    EXPECT_EQ(std::string(pTip->GetText().GetString()),
              "a text that is far wider than one cell of sixty pixels");
    pTip->Hide();
    EXPECT_FALSE(pTip->IsShowing());
}

TEST_F(GridMouseTest, CellTextDraggedIntoAnotherGridArrivesThere)
{
    Make(6, 5);
    Label();
    m_grid.EnableDragAndDrop(TRUE);
    TestGrid other;
    // Both grids share one owner, so the second needs its own control id, and it lies below the
    // first one.
    ASSERT_TRUE(other.Create(CRect(0, 210, 400, 390), &m_owner, kId + 1, WS_CHILD | WS_VISIBLE));
    other.SetRowCount(4);
    other.SetColumnCount(4);
    other.SetFixedRowCount(1);
    other.SetFixedColumnCount(1);
    other.EnableDragAndDrop(TRUE);
    CRect target;
    ASSERT_TRUE(other.GetCellRect(2, 2, &target));

    m_grid.SetFocus();
    m_grid.SetSelectedRange(1, 1, 1, 1);
    const CRect source = Cell(1, 1);
    // The script is queued before the press because a drag runs its own loop inside the message
    // that starts it, and nothing could be added until it ended. The point is in the client
    // coordinates of the other grid.
    AfxQueueTestDrag({{&other, target.left + 5, target.top + 5, MK_LBUTTON | MK_CONTROL}});
    Mouse(WM_LBUTTONDOWN, source.left + 5, source.top + 5, MK_LBUTTON);
    EXPECT_EQ(m_grid.GetMouseMode(), 11);
    Mouse(WM_MOUSEMOVE, source.left + 15, source.top + 5, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, source.left + 15, source.top + 5);
    EXPECT_EQ(std::string(other.GetItemText(2, 2).GetString()), "r1c1");
    EXPECT_EQ(Text(1, 1), "r1c1"); // copied with Ctrl held, so the source keeps it
    EXPECT_EQ(Notices(GVN_BEGINDRAG), 1);
}

namespace
{
// A grid that, while it sorts, tries what a click pumped by the sort's progress would do.
class ReenteringGrid : public TestGrid
{
public:
    // -1 means not tried yet, which keeps a refusal (FALSE) apart from a hook that never ran. It
    // also limits the attempt to one, but changes only when the nested call returns, so that call
    // has to be refused before it reads a cell through this override.
    int nestedResults = -1;
    // Starts as TRUE, so a FALSE at the end can only have been read during the sort.
    BOOL enabledDuringSort = TRUE;
    CString GetItemText(int nRow, int nCol) override
    {
        // The sort fetches its texts through this virtual method, which gives the test a way into
        // the middle of a running sort.
        if (IsSorting() && nestedResults == -1)
        {
            enabledDuringSort = IsWindowEnabled();
            // The nested sort asks for the opposite direction, so it could not pass unnoticed as
            // the outer sort's own work.
            nestedResults = SortTextItems(nCol, FALSE);
        }
        return TestGrid::GetItemText(nRow, nCol);
    }
};
} // namespace

TEST_F(GridMouseTest, ASortRefusesInputAndASecondSortWhileItRuns)
{
    // Sorting pumps messages: a header click reaching the grid meanwhile started a nested sort
    // on the rows being swapped.
    ReenteringGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 200), &m_owner, kId + 2, WS_CHILD | WS_VISIBLE));
    grid.Fill({{"", "name"}, {"1", "b"}, {"2", "c"}, {"3", "a"}});
    // Fixing row 0 keeps the heading "name" out of the sort.
    grid.SetFixedRowCount(1);
    // Disabling a window can cost it the keyboard, so the grid gets the focus first and the last
    // check expects it back.
    grid.SetFocus();
    EXPECT_TRUE(grid.SortTextItems(1, TRUE));
    EXPECT_EQ(grid.nestedResults, FALSE);
    EXPECT_FALSE(grid.enabledDuringSort);
    EXPECT_EQ(grid.Column(1, 1), "a|b|c");
    EXPECT_TRUE(grid.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetFocus(), &grid);
}

namespace
{
// An owner view that notes the leaves it hears of and the frame's close lock while rows scroll.
class LeaveAndLockView : public RecordingGridOwnerView
{
public:
    int leaves = 0;
    std::vector<UINT> locks;
    // Stays null where no frame is involved; no locks are noted then.
    AChildFrm* pFrame = nullptr;
    BOOL OnGridMouseLeave() override
    {
        ++leaves;
        return TRUE;
    }
    void OnGridScroll(int nTopRow, int nRowCount, BOOL bToEnd) override
    {
        RecordingGridOwnerView::OnGridScroll(nTopRow, nRowCount, bToEnd);
        // The lock exists only while the scroll runs, so it has to be read from inside this
        // callback; after the wheel call it is already 0.
        if (pFrame != nullptr)
            locks.push_back(pFrame->GetCloseLockMessage());
    }
};

class OpenChildFrm : public AChildFrm
{
public:
    // The public constructor lets a test create the frame directly with new.
    OpenChildFrm() = default;
};
} // namespace

TEST_F(GridMouseTest, LeavingTheGridTellsTheOwnerView)
{
    Make(6, 5);
    LeaveAndLockView view;
    m_grid.SetOwnerView(&view);
    Mouse(WM_MOUSEMOVE, 100, 50);
    // The message is sent by hand, since no real pointer leaves the window in a test.
    m_grid.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(view.leaves, 1);
    // The grid outlives the local view, so it must go back to the fixture's view before this one
    // is destroyed.
    m_grid.SetOwnerView(&m_view);
}

TEST_F(GridMouseTest, TheWheelLocksTheFrameAgainstClosingWhileItScrolls)
{
    auto* pMain = new CMDIFrameWnd; // frames delete themselves with their windows
    ASSERT_TRUE(pMain->Create(nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    auto* pFrame = new OpenChildFrm;
    ASSERT_TRUE(pFrame->Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CRect(0, 0, 500, 300), pMain));
    TestGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 200), pFrame, kId, WS_CHILD | WS_VISIBLE | WS_VSCROLL));
    grid.SetRowCount(100);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    LeaveAndLockView view;
    view.pFrame = pFrame;
    grid.SetOwnerView(&view);
    grid.m_nRowsPerWheelNotch = 3;
    // The turn is downward because line and page scrolls are reported to the owner view only in
    // that direction; an upward turn would leave no locks to check.
    ASSERT_TRUE(AfxTestWheel(&grid, 100, 100, -120));
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(view.locks.empty());
    for (UINT lock : view.locks)
        EXPECT_EQ(lock, 1681u) << "\"You can not close the document during scrolling operation.\"";
    EXPECT_EQ(pFrame->GetCloseLockMessage(), 0u) << "unlocked afterwards";
    // The grid and its view are locals, while the frames delete themselves. Its window is taken
    // down first, while both objects still exist, and the main frame then takes the child frame
    // with it.
    grid.DestroyWindow();
    pMain->DestroyWindow();
}
