// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The result view's context menu and commands in a browse window on the run's PostgreSQL test
// server: the menu's entries and states with and without an editable single identity, the
// column section, lock, unlock and restore of columns, the fits and the view's keys, first and
// last record, the editor commands, Cancel SQL while a run goes on, the run's timer showing kept
// output, activation, the status panes and the elapsed-time texts.
#include "AMenu/AMenu.h"
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "APostgreSQL/PostgreSQLLoginTest.h"
#include "BrowseWindowTestSupport.h"
#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "ui/CResourceManager.h"
#include "ui/MenuTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <vector>

namespace
{
// One entry of a shown menu: the command id (0 for a separator, -1 for a sub-menu), grayed and
// checked, and the entries of a sub-menu.
struct MenuEntry
{
    int nId = 0;
    bool bGrayed = false;
    bool bChecked = false;
    std::vector<MenuEntry> sub;
    bool operator==(const MenuEntry& other) const
    {
        return nId == other.nId && bGrayed == other.bGrayed && bChecked == other.bChecked && sub == other.sub;
    }
};

std::ostream& operator<<(std::ostream& out, const MenuEntry& entry)
{
    out << entry.nId << (entry.bGrayed ? "g" : "") << (entry.bChecked ? "c" : "");
    if (!entry.sub.empty())
    {
        out << "[";
        for (const MenuEntry& item : entry.sub)
            out << item << " ";
        out << "]";
    }
    return out;
}

std::vector<MenuEntry> ReadMenu(HMENU hMenu)
{
    std::vector<MenuEntry> entries;
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        MenuEntry entry;
        const UINT state = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        if (HMENU hSub = ::GetSubMenu(hMenu, i))
        {
            entry.nId = -1;
            entry.sub = ReadMenu(hSub);
        }
        else if ((state & MF_SEPARATOR) == 0)
            entry.nId = static_cast<int>(::GetMenuItemID(hMenu, i));
        entry.bGrayed = (state & MF_GRAYED) != 0;
        entry.bChecked = (state & MF_CHECKED) != 0;
        entries.push_back(entry);
    }
    return entries;
}

// The menu expected, with the entries AMenu gives no item for left out (it appends nothing for a
// command without a caption).
std::vector<MenuEntry> Expected(const std::vector<MenuEntry>& entries)
{
    std::vector<MenuEntry> kept;
    for (const MenuEntry& entry : entries)
    {
        if (entry.nId > 0)
        {
            AMenu probe;
            probe.CreatePopupMenu();
            probe.AppendCommand(static_cast<UINT>(entry.nId));
            if (probe.GetMenuItemCount() == 0)
                continue;
        }
        MenuEntry copy = entry;
        copy.sub = Expected(entry.sub);
        kept.push_back(copy);
    }
    return kept;
}

MenuEntry Item(int nId, bool bGrayed = false, bool bChecked = false)
{
    MenuEntry entry;
    entry.nId = nId;
    entry.bGrayed = bGrayed;
    entry.bChecked = bChecked;
    return entry;
}
const MenuEntry kSeparator;

// The entries every context menu of the result grid has, before the column section.
std::vector<MenuEntry> CommonEntries(bool bInsert, bool bSelected, bool bAutoFilter)
{
    MenuEntry columns;
    columns.nId = -1;
    columns.sub = {Item(8904), Item(8905), Item(8906), Item(8907)};
    return {Item(57635),
            Item(57634),
            Item(57637),
            Item(32798),
            kSeparator,
            Item(8769, !bInsert),
            Item(8770, !bSelected),
            Item(8739, !bSelected),
            Item(8810),
            Item(8736),
            kSeparator,
            Item(8734),
            Item(8735),
            kSeparator,
            columns,
            kSeparator,
            Item(1171, false, bAutoFilter),
            Item(1172, !bAutoFilter),
            kSeparator,
            Item(1185)};
}

std::vector<MenuEntry> operator+(std::vector<MenuEntry> first, const std::vector<MenuEntry>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class CMyGridViewCommandsPostgreSQLTest : public BrowseWindowTest<PostgreSQLLoginTest>
{
protected:
    ATreeElement* ConnectRoot() override
    {
        Store().AddPostgreSQLConnection(User(), "", Host(), Port(), Database());
        return RunConnectCommand(32983,
                                 [this](CWnd* pWnd)
                                 {
                                     if (auto* pLogin = dynamic_cast<APostgreSQLLoginDlg*>(pWnd))
                                         Click(pLogin, IDOK);
                                 });
    }
    std::string BeginText() const override { return "BEGIN"; }
    std::string KindName() const override { return "PostgreSQL"; }

    void TearDown() override
    {
        AfxSetTrackPopupMenuHook({});
        BrowseWindowTest<PostgreSQLLoginTest>::TearDown();
    }

    // A browse window on the test database with the output bar shown.
    BrowseWindow Open()
    {
        ATreeElement* pRoot = ConnectRoot();
        EXPECT_NE(pRoot, nullptr) << FirstBox();
        Main()->ShowOutputBar(TRUE);
        BrowseWindow window = OpenWithCtrlM();
        EXPECT_NE(window.pResult, nullptr);
        return window;
    }
    static ABrowseGridCtrl& Grid(const BrowseWindow& window) { return *window.pResult->GetBrowseGridCtrl(); }

    // The centre of a cell in the grid's client coordinates.
    static CPoint CellCentre(const BrowseWindow& window, int row, int col)
    {
        CRect rect;
        EXPECT_TRUE(window.Grid().GetCellRect(row, col, &rect)) << row << "," << col;
        return rect.CenterPoint();
    }
    // A right click at the grid's client point: the view's context menu, read by the hook, which
    // chooses nChoose (0: none). Returns the menu shown. The grid has no focus cell before, so
    // that the click selects the cell (a click on the focus cell only prepares an edit).
    std::vector<MenuEntry> RightClick(const BrowseWindow& window, CPoint point, UINT nChoose = 0)
    {
        window.Grid().SetFocusCell(-1, -1);
        std::vector<MenuEntry> shown;
        AfxSetTrackPopupMenuHook(
            [&shown, nChoose](HMENU hMenu, UINT, int, int, HWND) -> UINT
            {
                shown = ReadMenu(hMenu);
                return nChoose;
            });
        CGridCtrl* pGrid = &window.Grid();
        EXPECT_TRUE(AfxTestMouse(pGrid, WM_RBUTTONDOWN, point.x, point.y, MK_RBUTTON));
        EXPECT_TRUE(AfxTestMouse(pGrid, WM_RBUTTONUP, point.x, point.y));
        AfxPumpTestEvents(1);
        AfxSetTrackPopupMenuHook({});
        return shown;
    }
    std::vector<MenuEntry> RightClickCell(const BrowseWindow& window, int row, int col, UINT nChoose = 0)
    {
        return RightClick(window, CellCentre(window, row, col), nChoose);
    }
    // A column command of the context menu opened on the cell (sent as the menu sends it).
    void ColumnCommand(const BrowseWindow& window, int row, int col, UINT nId)
    {
        RightClickCell(window, row, col);
        window.pResult->SendMessage(WM_COMMAND, nId);
    }
    // The header texts of the grid's columns 1 to the last, joined by blanks.
    static std::string Headers(const BrowseWindow& window)
    {
        std::string text;
        for (int c = 1; c < window.Grid().GetColumnCount(); ++c)
            text += (text.empty() ? "" : " ") + window.Text(0, c);
        return text;
    }
    struct ViewState
    {
        BOOL bEnabled;
        int nCheck;
    };
    // What the result view's update handler of a command decided.
    static ViewState UpdateOnView(const BrowseWindow& window, UINT nId)
    {
        CommandState state;
        state.m_nID = nId;
        state.bEnabled = -1;
        state.nCheck = -1;
        state.DoUpdate(window.pResult, TRUE);
        return {state.bEnabled, state.nCheck};
    }
    void MakeItemTable(const BrowseWindow& window)
    {
        RunText(window, "CREATE TABLE cmd_item (id INT PRIMARY KEY, name VARCHAR(40), qty INT)");
        RunText(window, "INSERT INTO cmd_item VALUES (1, 'one', 10), (2, 'two', 20), (3, 'three', 30)");
        Command(window, CSampleView::kCommitCommand);
    }
};
} // namespace

TEST(CMyGridViewElapsedTimeTest, UnitsFollowTheDuration)
{
    const struct
    {
        long long nMs;
        const char* pszText;
    } cases[] = {
        {0, "0 msec"},           {999, "999 msec"},       {1000, "1.000 secs"},    {1005, "1.005 secs"},
        {1050, "1.050 secs"},    {59999, "59.999 secs"},  {60000, "1.00 mins"},    {90000, "1.50 mins"},
        {3599999, "59.98 mins"}, {3600000, "1.00 hours"}, {5400000, "1.50 hours"}, {-5, "0 msec"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(CMyGridView::FormatElapsedTime(c.nMs).GetString()), c.pszText) << c.nMs;
}

TEST_F(CMyGridViewCommandsPostgreSQLTest, ContextMenuFollowsIdentitySelectionFilterAndColumn)
{
    BrowseWindow window = Open();
    ASSERT_NE(window.pResult, nullptr);
    MakeItemTable(window);

    // Editable with one identity column (the updateable switch): Insert offered; the right click
    // selected the cell, so Delete and Edit are offered; a plain column gets Lock only.
    window.pEditor->SetUpdateableOn(TRUE);
    RunText(window, "SELECT id, name, qty FROM cmd_item ORDER BY id");
    ASSERT_EQ(window.pResult->GetIdentityColumnCount(), 1) << Output();
    const std::vector<MenuEntry> lockOnly = {kSeparator, Item(1167)};
    EXPECT_EQ(RightClickCell(window, 2, 2), Expected(CommonEntries(true, true, false) + lockOnly));
    EXPECT_EQ(window.pResult->GetContextCell(), AGridCellId(2, 2));
    EXPECT_EQ(window.Grid().GetFocusCell(), AGridCellId(2, 2)) << "the right click moved the focus";
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << "the menu leaves no mouse capture behind";

    // A right click on the focus cell after its selection was cleared selects nothing.
    window.Grid().ResetSelectedRange();
    window.Grid().SetFocusCell(2, 2);
    std::vector<MenuEntry> shown;
    AfxSetTrackPopupMenuHook(
        [&shown](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            shown = ReadMenu(hMenu);
            return 0;
        });
    const CPoint focus = CellCentre(window, 2, 2);
    ASSERT_TRUE(AfxTestMouse(&window.Grid(), WM_RBUTTONDOWN, focus.x, focus.y, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(&window.Grid(), WM_RBUTTONUP, focus.x, focus.y));
    EXPECT_EQ(shown, Expected(CommonEntries(true, false, false) + lockOnly));

    // The filter mode checks its entry and offers the reset.
    window.Grid().SetAutoFilter(TRUE);
    EXPECT_EQ(RightClickCell(window, 2, 2), Expected(CommonEntries(true, true, true) + lockOnly));
    window.Grid().SetAutoFilter(FALSE);

    // A grid that is not editable offers neither insert nor the record entries.
    window.Grid().SetEditable(FALSE);
    EXPECT_EQ(RightClickCell(window, 1, 1), Expected(CommonEntries(false, false, false) + lockOnly));
    window.Grid().SetEditable(TRUE);

    // The row-number column and the space below the rows have no column section.
    EXPECT_EQ(RightClickCell(window, 1, 0), Expected(CommonEntries(true, true, false)));
    EXPECT_EQ(window.pResult->GetContextCell().col, 0);
    // Right of the last column the click is on no cell: no column section either.
    CRect last;
    ASSERT_TRUE(window.Grid().GetCellRect(1, window.Grid().GetColumnCount() - 1, &last));
    CRect client;
    window.Grid().GetClientRect(&client);
    ASSERT_LT(last.right + 10, client.right);
    EXPECT_EQ(RightClick(window, CPoint(last.right + 10, last.CenterPoint().y)),
              Expected(CommonEntries(true, true, false)));
    EXPECT_EQ(window.pResult->GetContextCell().col, -1);

    // Without the updateable switch there is no identity and the grid is not editable.
    window.pEditor->SetUpdateableOn(FALSE);
    RunText(window, "SELECT id, name FROM cmd_item ORDER BY id");
    ASSERT_EQ(window.pResult->GetIdentityColumnCount(), 0);
    ASSERT_FALSE(window.Grid().IsEditable());
    EXPECT_EQ(RightClickCell(window, 1, 1), Expected(CommonEntries(false, false, false) + lockOnly));

    // Two identity columns (a join) are no single identity either.
    window.pEditor->SetUpdateableOn(TRUE);
    RunText(window, "SELECT a.id, b.name FROM cmd_item a, cmd_item b WHERE a.id = b.id");
    ASSERT_EQ(window.pResult->GetIdentityColumnCount(), 2) << Output();
    EXPECT_EQ(RightClickCell(window, 1, 1), Expected(CommonEntries(false, true, false) + lockOnly));
    EndWithoutSaving();
}

TEST_F(CMyGridViewCommandsPostgreSQLTest, LockUnlockAndRestoreColumnsFromTheContextMenu)
{
    BrowseWindow window = Open();
    ASSERT_NE(window.pResult, nullptr);
    RunText(window, "SELECT 1 AS a, 2 AS b, 3 AS c, 4 AS d");
    ASSERT_EQ(Headers(window), "a b c d");
    CGridCtrl& grid = window.Grid();
    ASSERT_EQ(grid.GetFixedColumnCount(), 1);

    // The column right behind the fixed ones only joins them.
    ColumnCommand(window, 1, 1, 1167);
    EXPECT_EQ(grid.GetFixedColumnCount(), 2);
    EXPECT_EQ(Headers(window), "a b c d");
    EXPECT_TRUE(grid.IsColumnOrderIdentity());
    // Any other column moves there first.
    ColumnCommand(window, 1, 3, 1167);
    EXPECT_EQ(grid.GetFixedColumnCount(), 3);
    EXPECT_EQ(Headers(window), "a c b d");
    EXPECT_EQ(window.Text(1, 2), "3") << "the values move with their header";

    // A fixed column gets Unlock and a grayed Lock; Unlock all and Restore appear once the
    // count and the order differ from the start.
    const std::vector<MenuEntry> fixedSection = {kSeparator, Item(1167, true), Item(1168), Item(1169),
                                                 Item(1170)};
    EXPECT_EQ(RightClickCell(window, 1, 1), Expected(CommonEntries(false, false, false) + fixedSection));
    const std::vector<MenuEntry> plainSection = {kSeparator, Item(1167), Item(1169), Item(1170)};
    EXPECT_EQ(RightClickCell(window, 1, 4), Expected(CommonEntries(false, false, false) + plainSection));

    // Unlocking the last fixed column only lowers the count; any other moves behind them.
    ColumnCommand(window, 1, 2, 1168);
    EXPECT_EQ(grid.GetFixedColumnCount(), 2);
    EXPECT_EQ(Headers(window), "a c b d");
    ColumnCommand(window, 1, 2, 1167);
    ASSERT_EQ(grid.GetFixedColumnCount(), 3);
    ColumnCommand(window, 1, 1, 1168);
    EXPECT_EQ(grid.GetFixedColumnCount(), 2);
    EXPECT_EQ(Headers(window), "c a b d");

    // Restore gives the natural order and keeps the fixed count; Unlock all the locked count.
    ColumnCommand(window, 1, 3, 1170);
    EXPECT_EQ(Headers(window), "a b c d");
    EXPECT_TRUE(grid.IsColumnOrderIdentity());
    EXPECT_EQ(grid.GetColumnOrder().GetSize(), 5);
    EXPECT_EQ(grid.GetFixedColumnCount(), 2);
    ColumnCommand(window, 1, 3, 1169);
    EXPECT_EQ(grid.GetFixedColumnCount(), grid.GetLockedColumnCount());
    const std::vector<MenuEntry> startSection = {kSeparator, Item(1167)};
    EXPECT_EQ(RightClickCell(window, 1, 3), Expected(CommonEntries(false, false, false) + startSection));
    EndWithoutSaving();
}

TEST_F(CMyGridViewCommandsPostgreSQLTest, KeysOfTheGridReachTheFitsAndTheEditor)
{
    BrowseWindow window = Open();
    ASSERT_NE(window.pResult, nullptr);
    RunText(
        window,
        "SELECT 'x' AS a_rather_long_header_name_here, 'a considerably longer value text than the header' "
        "AS b");
    CGridCtrl& grid = window.Grid();
    grid.SetFocus();
    ASSERT_EQ(CWnd::GetFocus(), &grid);

    ASSERT_TRUE(AfxTestKeyPress(&grid, "Ctrl+Alt+4"));
    EXPECT_EQ(grid.GetColumnWidth(1), grid.GetColumnWidth(2)) << "constant size";
    ASSERT_TRUE(AfxTestKeyPress(&grid, "Ctrl+Alt+2"));
    EXPECT_GT(grid.GetColumnWidth(1), grid.GetColumnWidth(2)) << "the header sizes";
    const int headerWidth = grid.GetColumnWidth(1);
    ASSERT_TRUE(AfxTestKeyPress(&grid, "Ctrl+Alt+3"));
    EXPECT_LT(grid.GetColumnWidth(1), grid.GetColumnWidth(2)) << "the value sizes";
    const int valueWidth = grid.GetColumnWidth(2);
    ASSERT_TRUE(AfxTestKeyPress(&grid, "Ctrl+Alt+1"));
    EXPECT_GE(grid.GetColumnWidth(1), headerWidth) << "the best size takes header and values";
    EXPECT_GE(grid.GetColumnWidth(2), valueWidth);

    // F9 in the grid runs the editor's statement.
    window.pEditor->ReplaceAllText("SELECT 41 + 1 AS answer");
    grid.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&grid, "F9"));
    Finish(window);
    EXPECT_EQ(window.Text(1, 1), "42");
    EndWithoutSaving();
}

TEST_F(CMyGridViewCommandsPostgreSQLTest, RecordAndEditorCommands)
{
    BrowseWindow window = Open();
    ASSERT_NE(window.pResult, nullptr);
    RunText(window, "SELECT g FROM generate_series(1, 250) g");
    ASSERT_TRUE(window.pResult->HasMoreRows());

    // Last record reads every pending row and moves to it; first record goes back to row 1.
    window.Grid().SetFocusCell(1, 1);
    window.pResult->SendMessage(WM_COMMAND, 8735);
    EXPECT_FALSE(window.pResult->HasMoreRows());
    ASSERT_EQ(window.Grid().GetRowCount(), 251);
    EXPECT_EQ(window.Grid().GetFocusCell().row, 250);
    window.pResult->SendMessage(WM_COMMAND, 8734);
    EXPECT_EQ(window.Grid().GetFocusCell().row, 1);

    // Delete all text empties the editor, unless a cell edit is open.
    EXPECT_TRUE(UpdateOnView(window, 8737).bEnabled);
    Grid(window).SetEditing(TRUE);
    EXPECT_FALSE(UpdateOnView(window, 8737).bEnabled);
    Grid(window).SetEditing(FALSE);
    window.pEditor->ReplaceAllText("SELECT 1\nSELECT 2");
    window.pResult->SendMessage(WM_COMMAND, 8737);
    EXPECT_EQ(window.pEditor->LocateTextBuffer()->GetLineCount(), 1);
    EXPECT_EQ(window.pEditor->LocateTextBuffer()->GetLineLength(0), 0);

    // The updateable switch flips the editor's and is checked by it.
    const BOOL bBefore = window.pEditor->IsUpdateableOn();
    EXPECT_EQ(UpdateOnView(window, 8754).nCheck, bBefore ? 1 : 0);
    window.pResult->SendMessage(WM_COMMAND, 8754);
    EXPECT_NE(window.pEditor->IsUpdateableOn(), bBefore);
    const ViewState updateable = UpdateOnView(window, 8754);
    EXPECT_TRUE(updateable.bEnabled);
    EXPECT_EQ(updateable.nCheck, bBefore ? 0 : 1);

    // Save and Save As are off in the result view; Export is always on.
    EXPECT_FALSE(UpdateOnView(window, 32857).bEnabled);
    EXPECT_FALSE(UpdateOnView(window, 32970).bEnabled);
    EXPECT_TRUE(UpdateOnView(window, 8810).bEnabled);

    // Close (32952) closes the browse window through its document.
    EndWithoutSaving();
    CBrowseChildFrame* pFrame = window.pFrame;
    window.pResult->SendMessage(WM_COMMAND, 32952);
    AfxPumpTestEvents(1);
    EXPECT_NE(Main()->MDIGetActive(), pFrame);
}

TEST_F(CMyGridViewCommandsPostgreSQLTest, CancelSqlFollowsTheRunAndTheTimerShowsKeptOutputAfterIt)
{
    BrowseWindow window = Open();
    ASSERT_NE(window.pResult, nullptr);
    MakeItemTable(window);
    BrowseWindow locker = OpenWithCtrlM();
    ASSERT_NE(locker.pResult, nullptr);
    RunText(locker, "BEGIN");
    RunText(locker, "UPDATE cmd_item SET name = 'locked' WHERE id = 1");

    // The timers of the runs so far have had their tick.
    ASSERT_TRUE(AfxPumpTestEventsUntil(
        [&] { return !window.pResult->IsRunTimerPending() && !locker.pResult->IsRunTimerPending(); }, 10000));
    // The output bar is hidden and keeps what is written meanwhile.
    Main()->ShowOutputBar(FALSE);
    Main()->SetCompileErrorsPending(TRUE);
    Main()->WriteOutputText("kept while hidden");
    ASSERT_EQ(Main()->GetPendingMessages().GetSize(), 1);

    // The UPDATE waits on the row lock: the run goes on.
    window.pFrame->MDIActivate();
    window.pEditor->ReplaceAllText("UPDATE cmd_item SET name = 'waited' WHERE id = 1");
    ASSERT_TRUE(AfxTestKeyPress(window.pEditor, "F9"));
    ASSERT_TRUE(AfxPumpTestEventsUntil([&window] { return window.pEditor->IsRunning() != FALSE; }, 10000));
    EXPECT_TRUE(window.pResult->IsRunTimerPending());
    // Any command sent to the view enables Cancel SQL while it runs.
    Main()->SetCancelSqlEnabled(FALSE);
    window.pResult->SendMessage(WM_COMMAND, 32857);
    EXPECT_TRUE(Main()->IsCommandEnabled(32908));
    // The filter row stays off while the run sets the grid up.
    window.pResult->SendMessage(WM_COMMAND, 1171);
    EXPECT_FALSE(window.Grid().GetAutoFilter());
    // The timer waits for the end of the run.
    AfxPumpTestEvents(20);
    EXPECT_FALSE(Main()->IsOutputBarVisible());
    EXPECT_EQ(Main()->GetPendingMessages().GetSize(), 1);

    Command(locker, CSampleView::kRollbackCommand);
    Finish(window);
    // After the run its tick shows the kept output, once.
    ASSERT_TRUE(AfxPumpTestEventsUntil([this] { return !Main()->AreCompileErrorsPending(); }, 10000));
    EXPECT_TRUE(Main()->IsOutputBarVisible());
    EXPECT_NE(Output().find("kept while hidden"), std::string::npos) << Output();
    EXPECT_EQ(Main()->GetPendingMessages().GetSize(), 0);
    EXPECT_FALSE(window.pResult->IsRunTimerPending());

    // Outside a run a command disables Cancel SQL again.
    Main()->SetCancelSqlEnabled(TRUE);
    window.pResult->SendMessage(WM_COMMAND, 32857);
    EXPECT_FALSE(Main()->IsCommandEnabled(32908));
    Command(window, CSampleView::kRollbackCommand);
    EndWithoutSaving();
}

TEST_F(CMyGridViewCommandsPostgreSQLTest, StatusPanesActivationBackgroundAndCursor)
{
    BrowseWindow window = Open();
    ASSERT_NE(window.pResult, nullptr);
    RunText(window, "SELECT 1 AS a, 2 AS b UNION ALL SELECT 3, 4");
    CMyGridView* pView = window.pResult;

    // Pane 0: an error in red sets the error mark; "Ready" in black does not clear it.
    pView->SetStatusText("it failed", TRUE);
    EXPECT_EQ(window.StatusPane(0), "it failed");
    EXPECT_EQ(window.StatusColour(), RGB(255, 0, 0));
    EXPECT_TRUE(pView->IsStatusError());
    pView->SetStatusText();
    EXPECT_EQ(window.StatusPane(0), "Ready");
    EXPECT_EQ(window.StatusColour(), RGB(0, 0, 0));
    EXPECT_TRUE(pView->IsStatusError());
    pView->SetStatusError(FALSE);
    EXPECT_FALSE(pView->IsStatusError());
    // Pane 1: nothing without a frame.
    const std::string elapsed = window.StatusPane(1);
    pView->ShowElapsedTime(nullptr);
    EXPECT_EQ(window.StatusPane(1), elapsed);

    // Activation gives the grid the focus and clicks its focus cell again.
    CGridCtrl& grid = window.Grid();
    grid.SetFocusCell(2, 2);
    window.pFrame->SetActiveView(window.pEditor);
    ASSERT_NE(CWnd::GetFocus(), &grid);
    window.pFrame->SetActiveView(pView);
    EXPECT_EQ(CWnd::GetFocus(), &grid);
    EXPECT_EQ(grid.GetFocusCell(), AGridCellId(2, 2));

    // The view paints the face colour only where the grid leaves it free.
    grid.MoveWindow(0, 0, 40, 30);
    pView->Invalidate(TRUE);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pView, image));
    ASSERT_GT(image.cx, 100);
    ASSERT_GT(image.cy, 60);
    EXPECT_EQ(image.At(image.cx - 5, image.cy - 5), ::GetSysColor(COLOR_BTNFACE));
    CRect client;
    pView->GetClientRect(&client);
    grid.MoveWindow(0, 0, client.Width(), client.Height());

    // Over a column border the grid's sizing cursor stays although the view handles the move.
    CRect header;
    ASSERT_TRUE(grid.GetCellRect(0, 1, &header));
    ASSERT_TRUE(AfxTestMouse(&grid, WM_MOUSEMOVE, header.right, header.CenterPoint().y));
    EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_SIZEWE));
    ASSERT_TRUE(AfxTestMouse(&grid, WM_MOUSEMOVE, header.CenterPoint().x, header.CenterPoint().y));
    EXPECT_EQ(::GetCursor(), AfxLoadStandardCursor(IDC_ARROW));

    // The indent of column definitions.
    EXPECT_EQ(pView->GetIndentBreak(FALSE), " ");
    EXPECT_EQ(pView->GetIndentBreak(TRUE), AUtil().GetLineEnd() + "\t\t");
    // Without a debugger thread the debugger requests do nothing.
    pView->SetDebugRequest(3);
    pView->RefreshDebugPosition();
    EndWithoutSaving();
}
