// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the report control's input: selection by keys and clicks, the owner's veto, the
// in-place editor (opened by a click on the focused cell, Escape, Return and the "..." button),
// and the header's clicks, drags and divider double clicks.
#include "ReportCtrl/CReportEditCtrl.h"
#include "ReportCtrlTestSupport.h"

#include "ui/UiTestHooks.h"
#include "ui/WinHeader.h"
#include "ui/WindowFunctions.h"

#include <cstring>
#include <functional>

namespace
{
// An owner whose answers a test chooses per notification; -1 from the hook means "as usual".
class HookedOwnerWnd : public CReportOwnerWnd
{
public:
    // Sees every notification that reaches the window. While it is empty, the base class alone
    // decides.
    std::function<LRESULT(NMHDR*)> hook;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The base class goes first, so a notification is recorded even when the hook then gives
        // its own answer. This is why Count also works for vetoed changes.
        const BOOL bHandled = CReportOwnerWnd::OnNotify(wParam, lParam, pResult);
        if (hook)
        {
            const LRESULT nAnswer = hook(reinterpret_cast<NMHDR*>(lParam));
            if (nAnswer != -1)
            {
                *pResult = nAnswer;
                // TRUE marks the notification as handled whatever the base class said, so that the
                // answer in pResult counts.
                return TRUE;
            }
        }
        return bHandled;
    }
};

class ReportInputTest : public ReportCtrlTest
{
protected:
    void SetUp() override
    {
        // Calls the SetUp of ProgramResourcesTest directly and passes over any of ReportCtrlTest,
        // because the owner window here is m_hooked. The control is not made yet; each test does
        // that with the styles it needs.
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(m_hooked.CreateTop(640, 400));
        m_hooked.ShowWindow(SW_SHOW);
    }
    void MakeHooked(DWORD dwStyle)
    {
        ASSERT_TRUE(m_ctrl.Create(dwStyle | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 400, 200),
                                  &m_hooked, kId));
        // Two columns of 100 pixels and five items in unsorted order: 0 delta, 1 alpha, 2 charlie,
        // 3 bravo, 4 echo. Until something sorts them, row and item numbers are the same, which
        // the selection tests rely on.
        Columns({100, 100});
        for (const char* psz : {"delta", "alpha", "charlie", "bravo", "echo"})
        {
            const int i = Add(psz);
            m_ctrl.SetItemText(i, 1, "x");
        }
    }
    CPoint CellPoint(int iItem, int iSubItem)
    {
        CRect rect;
        m_ctrl.GetItemRect(iItem, iSubItem, &rect, 0);
        return rect.CenterPoint();
    }
    void Click(int iItem, int iSubItem, UINT nFlags = 0)
    {
        // The point is taken once, so press and release hit the same place even if the press
        // changes the view.
        const CPoint pt = CellPoint(iItem, iSubItem);
        // As Windows does it, the press carries MK_LBUTTON and the release does not, since the
        // flags name the buttons still held.
        m_ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | nFlags, MAKELPARAM(pt.x, pt.y));
        m_ctrl.SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(pt.x, pt.y));
    }
    void Key(const char* pszKey) { ASSERT_TRUE(AfxTestKeyPress(&m_ctrl, pszKey)) << pszKey; }
    LRESULT HeaderNotify(UINT nCode, int iItem)
    {
        // Builds the record the header would send to its parent and hands it to the control, so no
        // mouse is needed. The control's answer is returned, which the drag test checks.
        NMHEADER nm = {};
        nm.hdr.hwndFrom = m_ctrl.GetHeaderCtrl()->GetSafeHwnd();
        nm.hdr.idFrom = static_cast<UINT_PTR>(m_ctrl.GetHeaderCtrl()->GetDlgCtrlID());
        nm.hdr.code = nCode;
        nm.iItem = iItem;
        return m_ctrl.SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
    }
    CReportEditCtrl* Editor()
    {
        // Null when no editor is open. FromHandlePermanent finds only existing window objects and
        // makes no temporary one, so the cast sees the real class.
        return dynamic_cast<CReportEditCtrl*>(CWnd::FromHandlePermanent(m_ctrl.GetEditWnd()));
    }
    // A key that ends editing, as the editor's message loop sees it.
    void EditorKey(CReportEditCtrl* pEdit, UINT nKey)
    {
        MSG msg = {};
        msg.hwnd = pEdit->GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = nKey;
        // Called directly because SendMessage would go past PreTranslateMessage, where the editor
        // takes these keys.
        EXPECT_TRUE(pEdit->PreTranslateMessage(&msg));
        // Lets pending events run, so that what the key set off is done before the test looks. The
        // editor may be gone afterwards; tests fetch it anew with Editor().
        AfxPumpTestEvents(1);
    }

    HookedOwnerWnd m_hooked;
};
} // namespace

TEST_F(ReportInputTest, SingleSelectionMakesShiftClickSelectOneRow)
{
    MakeHooked(RCS_SINGLESELECT);
    Click(0, 0);
    // With several rows allowed this would select rows 0 to 3. Here only row 0 stays and the focus
    // returns to it, so Shift+Down then leads to row 1 and not to row 4.
    Click(3, 0, MK_SHIFT);
    EXPECT_EQ(Selected(), std::vector<int>({0})) << "the range shrinks to its first row, the anchor";
    EXPECT_EQ(m_ctrl.m_iFocusRow, 0);
    Key("Shift+Down");
    EXPECT_EQ(Selected(), std::vector<int>({1})) << "the new focus row alone";
}

TEST_F(ReportInputTest, ShiftExtendsFromTheAnchorAndCtrlToggles)
{
    MakeHooked(0);
    Click(1, 0);
    // From the anchor in row 1 to row 3: rows 1, 2 and 3.
    Click(3, 0, MK_SHIFT);
    EXPECT_EQ(Selected().size(), 3u);
    EXPECT_EQ(m_ctrl.m_iFocusRow, 1) << "the focus goes to the anchor";
    // Row 0 joins rows 1 to 3 and takes the focus, so Ctrl+Space then switches row 0 off and on
    // again.
    Click(0, 0, MK_CONTROL);
    EXPECT_EQ(Selected().size(), 4u) << "Ctrl+click adds and keeps the others";
    Key("Ctrl+Space");
    EXPECT_EQ(Selected().size(), 3u) << "Ctrl+Space toggles the focus row off";
    Key("Ctrl+Space");
    EXPECT_EQ(Selected().size(), 4u);
    Key("Ctrl+Down");
    EXPECT_EQ(m_ctrl.m_iFocusRow, 1);
    EXPECT_EQ(Selected().size(), 4u) << "Ctrl+arrow moves only the focus";
    // Without Ctrl the selection follows the focus: from row 1 to row 2, which alone stays
    // selected.
    Key("Down");
    EXPECT_EQ(Selected(), std::vector<int>({m_ctrl.GetItemFromRow(2)}));
    // From row 2 the first two steps reach row 0; the third has nowhere to go.
    Key("Up");
    Key("Up");
    Key("Up");
    EXPECT_EQ(m_ctrl.m_iFocusRow, 0) << "no extra row to go to";
}

TEST_F(ReportInputTest, VetoingOwnerKeepsTheSelectionWhileTheFocusMoves)
{
    MakeHooked(0);
    Click(1, 0);
    // Set after the first click, so that one still selects row 1. The answer 1 refuses a change of
    // selection; -1 leaves all other notifications to the base class.
    m_hooked.hook = [](NMHDR* p) -> LRESULT { return p->code == RCN_SELECTIONCHANGING ? 1 : -1; };
    Click(3, 0);
    EXPECT_EQ(m_ctrl.m_iFocusRow, 3);
    EXPECT_EQ(Selected(), std::vector<int>({1}));
    Key("Down");
    EXPECT_EQ(m_ctrl.m_iFocusRow, 4);
    EXPECT_EQ(Selected(), std::vector<int>({1}));
    EXPECT_EQ(m_hooked.Count(RCN_SELECTIONCHANGED), 1) << "only the first click changed anything";
}

TEST_F(ReportInputTest, ClickOnTheFocusedCellEditsAndEscapeDoesNotStore)
{
    MakeHooked(RCS_CELLFOCUS);
    Click(2, 1);
    EXPECT_EQ(m_ctrl.GetEditWnd(), nullptr) << "the first click only focuses the cell";
    Click(2, 1);
    CReportEditCtrl* pEdit = Editor();
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetWindowText("changed");
    // Escape also ends in RCN_ENDITEMEDIT, though the text is dropped. With the Return below this
    // makes the two counted at the end.
    EditorKey(pEdit, VK_ESCAPE);
    EXPECT_EQ(m_ctrl.GetEditWnd(), nullptr);
    EXPECT_EQ(Text(2, 1), "x");

    // One click is enough this time, because the cell kept the focus when the editor closed. The
    // editor has to be fetched again, as the old pointer belongs to the closed one.
    Click(2, 1);
    pEdit = Editor();
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetWindowText("stored");
    EditorKey(pEdit, VK_RETURN);
    EXPECT_EQ(Text(2, 1), "stored");
    EXPECT_EQ(m_hooked.Count(RCN_ENDITEMEDIT), 2);
}

TEST_F(ReportInputTest, ButtonAnswerReplacesTheEditorText)
{
    MakeHooked(RCS_CELLFOCUS);
    m_hooked.hook = [](NMHDR* p) -> LRESULT
    {
        // The hook sees other records too, so the cast pointer may be used only after the code has
        // shown that it is an edit record.
        auto* pEdit = reinterpret_cast<NMREPORTEDIT*>(p);
        if (p->code == RCN_BEGINITEMEDIT)
        {
            pEdit->bButton = TRUE;
            // The answer 0 lets editing begin, now with the button asked for above.
            return 0;
        }
        if (p->code == RCN_EDITBUTTON)
        {
            std::strcpy(pEdit->pszText, "chosen");
            // The answer 1 makes the editor take over the text written into pszText.
            return 1;
        }
        return -1;
    };
    Click(0, 1);
    Click(0, 1);
    CReportEditCtrl* pEdit = Editor();
    ASSERT_NE(pEdit, nullptr);
    ASSERT_TRUE(pEdit->HasButton());
    // Giving the button the focus is enough to send RCN_EDITBUTTON; no click follows.
    pEdit->GetButton().SetFocus();
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(strText, "chosen");
    EXPECT_EQ(m_ctrl.GetEditWnd(), pEdit->GetSafeHwnd()) << "the editor stays open";
    EditorKey(pEdit, VK_RETURN);
    EXPECT_EQ(Text(0, 1), "chosen");
}

TEST_F(ReportInputTest, HeaderClickSortsAndClickingAgainReverses)
{
    MakeHooked(0);
    HeaderNotify(HDN_ITEMCLICK, 0);
    // The items in the order alpha 1, bravo 3, charlie 2, delta 0, echo 4. The second click gives
    // the same list backwards.
    EXPECT_EQ(Rows(), std::vector<int>({1, 3, 2, 0, 4}));
    // Starts with the opposite of the expected value, so the check passes only if GetSortColumn
    // writes it.
    BOOL bAscending = FALSE;
    EXPECT_EQ(m_ctrl.GetHeaderCtrl()->GetSortColumn(&bAscending), 0);
    EXPECT_TRUE(bAscending);
    HeaderNotify(HDN_ITEMCLICK, 0);
    EXPECT_EQ(Rows(), std::vector<int>({4, 0, 2, 3, 1}));
    EXPECT_EQ(m_ctrl.GetHeaderCtrl()->GetSortColumn(&bAscending), 0);
    EXPECT_FALSE(bAscending);
    EXPECT_EQ(m_hooked.Count(RCN_HEADERCLICK), 2);
}

TEST_F(ReportInputTest, HeaderDraggedOffHidesItsColumnOnlyWithColumnDrag)
{
    MakeHooked(0);
    ::SetCursorPos(2000, 2000);
    // The cursor is far outside the 640 by 400 owner window, which makes this a drag off the
    // header. The answer is 1 with and without RCS_COLUMNDRAG; only the style decides whether the
    // column goes.
    EXPECT_EQ(HeaderNotify(HDN_ENDDRAG, 1), 1) << "the reordering is cancelled";
    EXPECT_TRUE(m_ctrl.IsColumnShown(1));
    m_ctrl.ModifyStyle(0, RCS_COLUMNDRAG);
    EXPECT_EQ(HeaderNotify(HDN_ENDDRAG, 1), 1);
    EXPECT_FALSE(m_ctrl.IsColumnShown(1));
}

TEST_F(ReportInputTest, DividerDoubleClickFitsTheWidestCell)
{
    MakeHooked(0);
    int nWidest = 0;
    for (int i = 0; i < m_ctrl.GetItemCount(); ++i)
    {
        CRect rect;
        // The expected width is the widest of all cells in the column, measured by the control
        // itself, so the test depends on no particular font.
        ASSERT_TRUE(m_ctrl.MeasureItem(i, 0, &rect));
        nWidest = std::max(nWidest, rect.Width());
    }
    HeaderNotify(HDN_DIVIDERDBLCLICK, 0);
    REPORTCOLUMNDEF def;
    ASSERT_TRUE(m_ctrl.GetColumn(0, &def));
    EXPECT_EQ(def.iWidth, nWidest);
    // The column began with 100 pixels, so a smaller result proves that the double click changed
    // it.
    EXPECT_LT(nWidest, 100);
    // The other column keeps its 100 pixels; the total width must follow at once.
    EXPECT_EQ(m_ctrl.m_iVirtualWidth, nWidest + 100);
}

TEST_F(ReportInputTest, TipShowsOnlyACutCellText)
{
    MakeHooked(RCS_CLIPTIPS);
    m_ctrl.SetItemText(2, 1, "a cell text far too long for a column of one hundred pixels");
    m_ctrl.SetFocus();
    CPoint pt = CellPoint(0, 1);
    m_ctrl.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_FALSE(m_ctrl.GetTipCtrl().IsWindowVisible()) << "\"x\" fits";
    pt = CellPoint(2, 1);
    // The same place as in the next move but with the button down, so only the flag can make the
    // difference.
    m_ctrl.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_FALSE(m_ctrl.GetTipCtrl().IsWindowVisible()) << "not while a button is held";
    m_ctrl.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    ASSERT_TRUE(m_ctrl.GetTipCtrl().IsWindowVisible());
    // While it shows, the tip has the mouse captured and so gets the moves itself. That is why the
    // last move below goes to the tip, 40 pixels past its right edge in its own coordinates.
    EXPECT_EQ(CWnd::GetCapture(), &m_ctrl.GetTipCtrl());
    CRect rcTip, rcCell;
    m_ctrl.GetTipCtrl().GetWindowRect(&rcTip);
    m_ctrl.GetItemRect(2, 1, &rcCell, 0);
    // GetWindowRect gives screen coordinates and GetItemRect those of the control, so one must be
    // converted before they can be compared.
    m_ctrl.ClientToScreen(&rcCell);
    EXPECT_EQ(rcTip.TopLeft(), rcCell.TopLeft());
    EXPECT_GT(rcTip.Width(), rcCell.Width());
    m_ctrl.GetTipCtrl().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rcTip.Width() + 40, 2));
    EXPECT_FALSE(m_ctrl.GetTipCtrl().IsWindowVisible()) << "leaving the cell hides it";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ReportInputTest, TypingOnAFocusedCellReplacesItsTextUnlessCtrlIsHeld)
{
    MakeHooked(RCS_CELLFOCUS);
    Click(1, 1);
    Key("Ctrl+K");
    EXPECT_EQ(m_ctrl.GetEditWnd(), nullptr) << "no editing with Ctrl held";
    Key("K");
    CReportEditCtrl* pEdit = Editor();
    ASSERT_NE(pEdit, nullptr);
    CString strText;
    pEdit->GetWindowText(strText);
    // Compared in lower case, so it does not matter in which case the key press delivers the
    // letter.
    EXPECT_EQ(strText.MakeLower(), "k") << "the character replaces the cell text";
    EditorKey(pEdit, VK_RETURN);
    EXPECT_EQ(m_ctrl.GetEditWnd(), nullptr);
}

TEST_F(ReportInputTest, PageKeysGoToThePagesEndsAndCtrlMovesOnlyTheFocus)
{
    MakeHooked(0);
    // The five items from MakeHooked count too, so the last row is 59.
    while (m_ctrl.GetItemCount() < 60)
        Add("more");
    Click(0, 0);
    Key("PgDown"); // to the page's last whole row
    // The distance from the first to the last whole row of a page. The real number depends on the
    // row height, so all later positions are given relative to it.
    const int nSpan = m_ctrl.m_iFocusRow;
    ASSERT_GT(nSpan, 0);
    EXPECT_EQ(Selected(), std::vector<int>({nSpan}));
    Key("PgDown"); // on the last row already: a page on first
    const int nSecond = m_ctrl.m_iFocusRow;
    EXPECT_GT(nSecond, nSpan);
    Key("PgUp"); // to the page's first row
    // For example, with nSpan 9 and nSecond 18 the first row of the page is 9.
    EXPECT_EQ(m_ctrl.m_iFocusRow, nSecond - nSpan);
    Key("Ctrl+PgDown");
    EXPECT_EQ(m_ctrl.m_iFocusRow, nSecond);
    EXPECT_EQ(Selected(), std::vector<int>({nSecond - nSpan})) << "Ctrl moves the focus, not the selection";
    Key("Shift+Down"); // the anchor stayed where the focus was
    // The rows run from the anchor nSecond - nSpan to the new focus nSecond + 1, which makes nSpan
    // + 2 rows. With 9 and 18 these are rows 9 to 19, eleven in all.
    EXPECT_EQ(Selected().size(), static_cast<size_t>(nSpan + 2));
    Key("End");
    EXPECT_EQ(m_ctrl.m_iFocusRow, 59);
    Key("PgDown"); // the end: no row further
    EXPECT_EQ(m_ctrl.m_iFocusRow, 59);
    Key("Home");
    Key("PgUp");
    EXPECT_EQ(m_ctrl.m_iFocusRow, 0);
}

TEST_F(ReportInputTest, LeftAndRightStepTheFocusColumnOverColumnsThatTakeNoFocus)
{
    // Made without MakeHooked, because the columns need formats of their own.
    ASSERT_TRUE(m_ctrl.Create(RCS_CELLFOCUS | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 400, 200),
                              &m_hooked, kId));
    // Columns 1 and 3 take no focus.
    for (int i = 0; i < 4; ++i)
    {
        const std::string caption = "C" + std::to_string(i);
        REPORTCOLUMN column;
        column.nFormat = HDF_STRING | (i % 2 == 1 ? RCF_NOFOCUS : 0);
        column.iWidth = 80;
        column.lpszText = caption.c_str();
        ASSERT_EQ(m_ctrl.DefineColumn(i, &column), i);
        ASSERT_GE(m_ctrl.ShowColumn(i, i), 0);
    }
    Add("a");
    Add("b");
    m_ctrl.m_iFocusRow = 0;
    // -1 means that no column has the focus; the first Right starts from here.
    m_ctrl.m_iFocusColumn = -1;
    struct Case
    {
        const char* key;
        int to;
    } cases[] = {
        {"Right", 0}, {"Right", 2}, // over column 1
        {"Right", 2},               // only a column without focus is left
        {"Left", 0},  {"Left", -1}, // before the first column: none
        {"Left", -1},
    };
    // The cases are one walk and not independent: each key starts where the one before it ended,
    // so their order matters.
    for (const Case& c : cases)
    {
        const int from = m_ctrl.m_iFocusColumn;
        Key(c.key);
        EXPECT_EQ(m_ctrl.m_iFocusColumn, c.to) << c.key << " from " << from;
    }
    // Set directly, since the keys would not stop at this column. With no column after it, Right
    // must leave it alone.
    m_ctrl.m_iFocusColumn = 3;
    Key("Right");
    EXPECT_EQ(m_ctrl.m_iFocusColumn, 3) << "the last column stays";
}
