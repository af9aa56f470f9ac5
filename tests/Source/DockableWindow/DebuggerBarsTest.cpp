// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the debugger bars in the started program: the three bars as the main frame makes them
// (hidden, titles, controls, columns, styles, font); the breakpoint bar's rows (unit label, image
// of the kind, line, the four status cases) and its deletes by menu and by the Delete key ahead of
// the main frame's accelerator; the call-stack bar's chain of the backtrace's complete lines.
#include "DockableWindow/BreakpointList.h"
#include "DockableWindow/CallstackTree.h"
#include "DockableWindow/WatchList.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/Base/AOracleBreakpoints.h"
#include "SqlEditorTestSupport.h"

#include "ui/CHeaderCtrl.h"
#include "ui/CImageList.h"

#include <string>
#include <vector>

namespace
{
// Checks the debugger bars inside the running main frame, comparing what the controls show with
// the application's own breakpoint list. Breakpoints are added through AOracleUtil, the bar picks
// them up on Refresh, and the helpers turn rows, images, columns and tree items into plain values
// that can be compared whole. The breakpoint list is reached through temporary AOracleUtil objects
// and so outlives them; the fixture therefore empties it before and after each test. The
// call-stack tests need no session, since they hand backtrace text straight to the tree.
class DebuggerBarsTest : public SqlEditorTest
{
protected:
    void SetUp() override
    {
        // The base class goes first because m_pMain is used below. The list is emptied before the
        // bars are shown, and the pumped events let the showing take effect before a test looks at
        // the controls.
        SqlEditorTest::SetUp();
        AOracleUtil().DeleteAllBreakpoints();
        m_pMain->ShowBreakpointList(TRUE);
        m_pMain->ShowCallStack(TRUE);
        AfxPumpTestEvents(10);
    }
    void TearDown() override
    {
        // Emptied while the base fixture is still up, so that no breakpoint is carried into the
        // next test.
        AOracleUtil().DeleteAllBreakpoints();
        SqlEditorTest::TearDown();
    }
    BreakpointListCtrl* Breakpoints() { return m_pMain->GetBreakpointList()->GetListCtrl(); }
    std::vector<std::string> Row(CListCtrl* pList, int nRow)
    {
        std::vector<std::string> texts;
        // The header gives the number of columns, so the same helper suits a list of any layout.
        for (int nColumn = 0; nColumn < pList->GetHeaderCtrl()->GetItemCount(); ++nColumn)
            texts.emplace_back(pList->GetItemText(nRow, nColumn).GetString());
        return texts;
    }
    static int Image(CListCtrl* pList, int nRow)
    {
        // The zeroed item matters: only the image is asked for, and a failed GetItem gives 0, an
        // image no breakpoint case expects.
        LVITEM item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = nRow;
        pList->GetItem(&item);
        return item.iImage;
    }
    static int ApplicationBreakpoints()
    {
        int n = 0;
        // Counts by probing indexes from 0 until the first null. This asks the application's list
        // rather than the control, so a test can tell a row removed from view from an entry really
        // deleted.
        while (AOracleUtil().GetBreakpointAt(n) != nullptr)
            ++n;
        return n;
    }
    // The texts of the tree's items, depth first, each indented by its depth.
    static std::vector<std::string> Items(CTreeCtrl* pTree, HTREEITEM hItem, int nDepth = 0)
    {
        // Siblings are handled by the loop and children by recursion, each parent ahead of its
        // children. A root "second" with the child "first" gives {"second", "  first"}; a null
        // start item gives an empty result.
        std::vector<std::string> items;
        for (; hItem != nullptr; hItem = pTree->GetNextSiblingItem(hItem))
        {
            items.push_back(std::string(static_cast<size_t>(nDepth) * 2, ' ') +
                            pTree->GetItemText(hItem).GetString());
            for (const std::string& child : Items(pTree, pTree->GetChildItem(hItem), nDepth + 1))
                items.push_back(child);
        }
        return items;
    }
};

// The columns' titles and widths.
std::vector<std::pair<std::string, int>> Columns(CListCtrl* pList)
{
    std::vector<std::pair<std::string, int>> columns;
    for (int i = 0; i < pList->GetHeaderCtrl()->GetItemCount(); ++i)
    {
        // GetColumn writes the title into this buffer, cut to 63 characters and a terminator. It
        // is cleared for each column so that no title is left over from the one before.
        char buffer[64] = {};
        LVCOLUMN column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = buffer;
        column.cchTextMax = sizeof buffer;
        pList->GetColumn(i, &column);
        columns.emplace_back(buffer, column.cx);
    }
    return columns;
}
} // namespace

TEST_F(DebuggerBarsTest, TheMainFrameMakesTheThreeBarsWithTheirControls)
{
    WatchList* pWatch = m_pMain->GetWatchList();
    BreakpointList* pBreakpoints = m_pMain->GetBreakpointList();
    CallstackTree* pStack = m_pMain->GetCallStack();
    CString title;
    pWatch->GetWindowText(title);
    EXPECT_STREQ(title, "Watchlist");
    pBreakpoints->GetWindowText(title);
    EXPECT_STREQ(title, "Breakpoints");
    pStack->GetWindowText(title);
    EXPECT_STREQ(title, "Callstack");
    EXPECT_FALSE(m_pMain->IsWatchListVisible()) << "hidden at start-up";

    struct Case
    {
        const char* id;
        CListCtrl* pList;
        DWORD dwStyle;
        std::vector<std::pair<std::string, int>> columns;
    };
    const Case cases[] = {
        {"breakpoints", pBreakpoints->GetListCtrl(), LVS_REPORT, {{"", 200}, {"Line", 100}, {"Status", 80}}},
        {"watch",
         pWatch->GetListCtrl(),
         LVS_REPORT | LVS_EDITLABELS,
         {{"Variable", 150}, {"Value", 300}, {"Schema", 100}, {"Object", 100}}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.pList->GetDlgCtrlID(), 1087) << c.id;
        // The mask keeps the view type and the label-editing bit and compares them exactly, so the
        // breakpoint list must also lack LVS_EDITLABELS. Other style bits are ignored.
        EXPECT_EQ(c.pList->GetStyle() & (LVS_TYPEMASK | LVS_EDITLABELS), c.dwStyle) << c.id;
        EXPECT_TRUE(c.pList->GetExStyle() & WS_EX_CLIENTEDGE) << c.id;
        const DWORD dwExtended =
            LVS_EX_LABELTIP | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES;
        // Unlike the style check above, this demands that the four bits are present and lets
        // further extended styles pass.
        EXPECT_EQ(c.pList->GetExtendedStyle() & dwExtended, dwExtended) << c.id;
        EXPECT_EQ(Columns(c.pList), c.columns) << c.id;
        ASSERT_NE(c.pList->GetFont(), nullptr) << c.id;
        LOGFONT lf = {};
        c.pList->GetFont()->GetLogFont(&lf);
        EXPECT_STREQ(lf.lfFaceName, "Courier New") << c.id << ": the output window's font";
    }
    EXPECT_EQ(pStack->GetTreeCtrl()->GetDlgCtrlID(), 4);
    const DWORD dwTree = TVS_HASBUTTONS | TVS_HASLINES | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
    EXPECT_EQ(pStack->GetTreeCtrl()->GetStyle() & dwTree, dwTree);
    // The same list object is expected, not an equal copy: the rows' image numbers are indexes
    // into the main frame's node images.
    EXPECT_EQ(pBreakpoints->GetListCtrl()->GetImageList(LVSIL_SMALL), m_pMain->GetNodeImages(FALSE));
}

TEST_F(DebuggerBarsTest, BreakpointRowsShowTheUnitTheLineAndTheFourStates)
{
    struct Case
    {
        const char* owner;
        const char* name;
        int nKind;
        const char* number;
        int nSet;
        std::vector<std::string> row;
        int nImage;
    };
    // The number and nSet together choose the status: "-1" gives Unchecked whether nSet is 1 or 0,
    // "0" gives Invalid, and a positive number gives Valid with nSet 1 but Invalid with nSet 0.
    // The label joins owner and name with a dot, drops the dot without an owner, and is empty
    // without a name. The two TY rows differ in kind alone, which shows that the image follows the
    // kind.
    const std::vector<Case> cases = {
        {"SCOTT", "P", 118, "-1", 1, {"SCOTT.P", "3", "Unchecked"}, 1},
        {"", "F", 105, "0", 1, {"F", "4", "Invalid"}, 2},
        {"SCOTT", "PKG", 114, "7", 1, {"SCOTT.PKG", "5", "Valid"}, 3},
        {"SCOTT", "", 115, "7", 0, {"", "6", "Invalid"}, 4},
        {"SCOTT", "TRG", 130, "2", 1, {"SCOTT.TRG", "7", "Valid"}, 10},
        {"SCOTT", "TY", 132, "2", 1, {"SCOTT.TY", "8", "Valid"}, 34},
        {"SCOTT", "TY", 166, "2", 1, {"SCOTT.TY", "9", "Valid"}, 35},
        {"SCOTT", "X", 999, "-1", 0, {"SCOTT.X", "10", "Unchecked"}, 79},
    };
    // Each new breakpoint goes to the head of the list: the last one added is row 0.
    for (size_t i = cases.size(); i-- > 0;)
        AOracleUtil().AddBreakpoint(nullptr, cases[i].owner, cases[i].name, "1",
                                    std::to_string(i + 3).c_str(), cases[i].number, cases[i].nKind,
                                    cases[i].nSet);
    // The breakpoints were added straight to the application's list, so the bar is told to read
    // it. Case i was given line i + 3, hence "3" in row 0 and "10" in row 7.
    m_pMain->GetBreakpointList()->Refresh();
    ASSERT_EQ(Breakpoints()->GetItemCount(), static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i)
    {
        EXPECT_EQ(Row(Breakpoints(), static_cast<int>(i)), cases[i].row) << i;
        EXPECT_EQ(Image(Breakpoints(), static_cast<int>(i)), cases[i].nImage) << i;
    }
}

TEST_F(DebuggerBarsTest, DeleteTakesTheSelectedOrAllEntriesByMenuAndKey)
{
    for (const char* line : {"1", "2", "3", "4"})
        AOracleUtil().AddBreakpoint(nullptr, "SCOTT", "P", "1", line, "-1", 118, 1);
    m_pMain->GetBreakpointList()->Refresh();
    BreakpointListCtrl* pList = Breakpoints();
    ASSERT_EQ(pList->GetItemCount(), 4);

    // The Delete key reaches the list, not the main frame's Delete command.
    pList->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    pList->SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(pList, "Delete"));
    ASSERT_EQ(pList->GetItemCount(), 3);
    EXPECT_EQ(ApplicationBreakpoints(), 3);
    EXPECT_STREQ(AOracleUtil().GetBreakpointAt(1)->GetLine(), "2") << "line 3 (row 1) went";

    // The menu: Delete with two rows selected, then Delete all.
    UINT nAnswer = BreakpointListCtrl::kIdDeleteSelected;
    std::vector<UINT> offered;
    // The hook stands in for the user: it records the commands offered and returns the one to
    // pick. It holds nAnswer by reference, so changing the variable later is enough to choose
    // another command from the next menu.
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND)
        {
            offered.clear();
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                offered.push_back(::GetMenuItemID(hMenu, i));
            return nAnswer;
        });
    pList->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    pList->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    pList->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pList->GetSafeHwnd()), MAKELPARAM(10, 10));
    AfxPumpTestEvents(10); // the menu posts its command
    EXPECT_EQ(offered, (std::vector<UINT>{1126, 1127}));
    ASSERT_EQ(pList->GetItemCount(), 1);
    EXPECT_STREQ(AOracleUtil().GetBreakpointAt(0)->GetLine(), "2") << "the unselected row stays";
    nAnswer = BreakpointListCtrl::kIdDeleteAll;
    pList->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pList->GetSafeHwnd()), MAKELPARAM(10, 10));
    AfxPumpTestEvents(10);
    EXPECT_EQ(pList->GetItemCount(), 0);
    EXPECT_EQ(ApplicationBreakpoints(), 0);

    // A row whose entry went meanwhile goes all the same.
    AOracleUtil().AddBreakpoint(nullptr, "SCOTT", "P", "1", "9", "-1", 118, 1);
    m_pMain->GetBreakpointList()->Refresh();
    // Empties the application's list behind the control's back. The bar is not refreshed, so its
    // row now stands for an entry that no longer exists.
    AOracleUtil().DeleteAllBreakpoints();
    pList->DeleteAll();
    EXPECT_EQ(pList->GetItemCount(), 0);
}

TEST_F(DebuggerBarsTest, TheEditorsToggleCommandRefreshesTheBar)
{
    m_pMain->SetCompileDebug(TRUE);
    CSampleView* pEditor = Editor("BEGIN\n  NULL;\nEND;");
    ASSERT_NE(pEditor, nullptr);
    // The position counts from 0 and the bar's line from 1: row 1 of the text, the NULL statement,
    // appears as "2".
    Place(pEditor, CPoint(0, 1));
    pEditor->OnToggleBreakpoint();
    ASSERT_EQ(Breakpoints()->GetItemCount(), 1);
    EXPECT_EQ(Row(Breakpoints(), 0)[1], "2");
    EXPECT_EQ(Row(Breakpoints(), 0)[2], "Unchecked") << "set while no session runs";
    // The caret has not moved, so the second toggle meets the breakpoint just set and removes it.
    pEditor->OnToggleBreakpoint();
    EXPECT_EQ(Breakpoints()->GetItemCount(), 0);
    m_pMain->SetCompileDebug(FALSE);
}

TEST_F(DebuggerBarsTest, ABacktraceBecomesAChainOfItsCompleteLines)
{
    struct Case
    {
        const char* id;
        const char* backtrace;
        std::vector<std::string> pieces;
    };
    // A line counts as complete only when a line feed ends it, so "third" without one is dropped.
    // Splitting stops at the first empty line, which is why a leading line feed yields nothing at
    // all.
    const Case cases[] = {
        {"empty", "", {}},
        {"no line feed", "only", {}},
        {"one line", "only\n", {"only"}},
        {"three lines without a final line feed", "first\nsecond\nthird", {"first", "second"}},
        {"an empty line ends it", "first\n\nthird\n", {"first"}},
        {"a leading line feed", "\nsecond\n", {}},
    };
    for (const Case& c : cases)
    {
        const CStringArray pieces = CallstackTreeCtrl::SplitBacktrace(c.backtrace);
        std::vector<std::string> texts;
        for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
            texts.emplace_back(pieces[i].GetString());
        EXPECT_EQ(texts, c.pieces) << c.id;
    }

    CallstackTreeCtrl* pTree = m_pMain->GetCallStack()->GetTreeCtrl();
    // The chain runs backwards through the text: the last complete line becomes the root and each
    // earlier one its child. Here "third" is incomplete, leaving "second" above "first".
    pTree->ShowBacktrace("first\nsecond\nthird");
    EXPECT_EQ(Items(pTree, pTree->GetRootItem()), (std::vector<std::string>{"second", "  first"}))
        << "the last complete line at the root";
    // Starting from -1 keeps a failed GetItemImage from passing as a real image number.
    int nImage = -1, nSelected = -1;
    pTree->GetItemImage(pTree->GetRootItem(), nImage, nSelected);
    EXPECT_EQ(nImage, 101);
    EXPECT_TRUE(pTree->GetItemState(pTree->GetRootItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
    // Shown over the previous chain, which must be replaced: three items are expected, with
    // nothing left of "second" and "first".
    pTree->ShowBacktrace("a\nb\nc\n");
    EXPECT_EQ(Items(pTree, pTree->GetRootItem()), (std::vector<std::string>{"c", "  b", "    a"}));
    pTree->Refresh(nullptr);
    EXPECT_EQ(pTree->GetCount(), 3u) << "nothing happens without a thread";
}
