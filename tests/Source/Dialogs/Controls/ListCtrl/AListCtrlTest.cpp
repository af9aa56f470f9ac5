// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the editable list control: records and refused arguments, StretchColumn, the text of
// an empty list, how choice and progress cells are drawn, the choice's drop-down from the list's
// side (keys, Enter, Escape, empty lists), tool tips, the right button and the double click.
#include "Dialogs/Controls/ListCtrl/ListCtrlTestSupport.h"

#include "ui/SystemMetrics.h"

#include <string>

using namespace listctl_test;

namespace
{
// Pixels of colour c inside rect of the rendered list.
int countIn(const AFX_RENDERED_WINDOW& image, COLORREF c, const CRect& rect)
{
    return image.Count(c, rect.left, rect.top, rect.right, rect.bottom);
}
// Pixels inside rect that are not of colour c (text is drawn smoothed).
int countOther(const AFX_RENDERED_WINDOW& image, COLORREF c, const CRect& rect)
{
    // Smoothed glyphs blend the text and background colours, so a count of exact text-colour
    // pixels would miss most of them; everything that is not background counts instead. In a rect
    // of 10 x 30 with 280 background pixels the result is 20.
    return rect.Width() * rect.Height() - countIn(image, c, rect);
}
} // namespace

TEST_F(ListCtrlTest, OutOfRangeRowsAndColumnsAreRefusedWithoutEffect)
{
    fillRows(2);
    struct Case
    {
        const char* id;
        int nItem;
        int nSubItem;
    };
    // With two rows and three columns the valid indexes are 0..1 and 0..2. Each case steps just
    // outside on one axis and keeps the other valid, so a refusal can only come from the index
    // under test.
    const Case cases[] = {{"row -1", -1, 0}, {"row 2", 2, 0}, {"column -1", 0, -1}, {"column 3", 0, 3}};
    for (const Case& c : cases)
    {
        // The expectations in the loop share their lines between all cases; the trace adds the id
        // to a failure so the case can be told.
        SCOPED_TRACE(c.id);
        EXPECT_FALSE(m_list.SetItemText(c.nItem, c.nSubItem, "x"));
        EXPECT_FALSE(m_list.SetCellImage(c.nItem, c.nSubItem, 1));
        EXPECT_FALSE(m_list.SetChoiceCell(c.nItem, c.nSubItem, TRUE, &m_entries, 5, 0));
        EXPECT_FALSE(m_list.SetProgressCell(c.nItem, c.nSubItem, TRUE, nullptr));
        EXPECT_FALSE(m_list.SetProgressValue(c.nItem, c.nSubItem, 50));
        EXPECT_FALSE(m_list.SetCellToolTip(c.nItem, c.nSubItem, "tip"));
        EXPECT_EQ(m_list.GetCellData(c.nItem, c.nSubItem), nullptr);
    }
    EXPECT_FALSE(m_list.DeleteItem(2));
    EXPECT_FALSE(m_list.DeleteItem(-1));
    // A refused insertion answers -1, not FALSE, because 0 is the index of a valid first row.
    EXPECT_EQ(m_list.InsertItem(-1, "no"), -1);
    EXPECT_FALSE(m_list.StretchColumn(3));
    // Count and text are read after all the refusals, so a call that returned FALSE but still
    // changed the list would show here.
    EXPECT_EQ(m_list.GetItemCount(), 2);
    EXPECT_EQ(m_list.GetItemText(0, 0), "Row");
    // Null entries are refused as well.
    EXPECT_FALSE(m_list.SetChoiceCell(0, 2, TRUE, nullptr, 5, 0));
    // The cell must not be left half converted: a refused call may not set the choice flag.
    EXPECT_FALSE(m_list.GetCellData(0, 2)->bCombo);
}

TEST_F(ListCtrlTest, NewRowsGetARecordPerColumnWithTheWindowColours)
{
    ASSERT_EQ(m_list.InsertItem(0, "First"), 0);
    for (int nSubItem = 0; nSubItem < 3; ++nSubItem)
    {
        const AListCellData* pData = m_list.GetCellData(0, nSubItem);
        ASSERT_NE(pData, nullptr);
        EXPECT_EQ(pData->nImage, -1);
        // The expected colours are read from the system at run time, so the test holds under any
        // colour scheme.
        EXPECT_EQ(pData->crText, ::GetSysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(pData->crBackground, ::GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(pData->nVisibleCount, 10);
        EXPECT_TRUE(pData->bShowProgressText);
    }
    EXPECT_EQ(m_list.GetSelectedItem(), -1);
    m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(m_list.GetSelectedItem(), 0);
    EXPECT_TRUE(m_list.DeleteAllItems());
    EXPECT_EQ(m_list.GetItemCount(), 0);
}

TEST_F(ListCtrlTest, ChoiceCellTakesItsInitialEntryAndAnInvalidOneBecomesZero)
{
    fillRows(1);
    EXPECT_EQ(m_list.GetItemText(0, 1), "Apple");
    ASSERT_TRUE(m_list.SetChoiceCell(0, 1, TRUE, &m_entries, 4, 2));
    EXPECT_EQ(m_list.GetItemText(0, 1), "Cherry");
    // An index past the three entries does not fail the call; it is stored as 0. The cell held
    // "Cherry" just before, so "Apple" proves that the text was written anew.
    ASSERT_TRUE(m_list.SetChoiceCell(0, 1, TRUE, &m_entries, 4, 7));
    EXPECT_EQ(m_list.GetCellData(0, 1)->nInitialChoice, 0);
    EXPECT_EQ(m_list.GetItemText(0, 1), "Apple");
}

TEST_F(ListCtrlTest, StretchColumnGivesTheLastColumnWhatIsLeft)
{
    CRect window;
    m_list.GetWindowRect(&window);
    ASSERT_TRUE(m_list.StretchColumn(2));
    // The remainder is reckoned from the outer window width, not the client width: a window 400
    // wide would leave 400 - 120 - 150 - 2 - 1 = 127.
    EXPECT_EQ(m_list.GetColumnWidth(2), window.Width() - 120 - 150 - 2 - 1);

    // Earlier columns wider than the window: 100 pixels.
    m_list.SetColumnWidth(0, window.Width() + 50);
    // Column 0 alone is now 50 pixels wider than the window, so the remainder would be negative;
    // the fixed width replaces it.
    ASSERT_TRUE(m_list.StretchColumn(2));
    EXPECT_EQ(m_list.GetColumnWidth(2), 100);
}

TEST_F(ListCtrlTest, EmptyListShowsItsTextUnderTheHeaderUntilARowComes)
{
    CRect header;
    m_list.GetHeaderCtrl()->GetItemRect(0, &header);
    CRect client;
    m_list.GetClientRect(&client);
    // A strip 30 pixels high across the client area, starting 10 pixels below the header so that
    // the header's own edge is not counted.
    const CRect textArea(client.left, header.bottom + 10, client.right, header.bottom + 40);
    const COLORREF crWindow = ::GetSysColor(COLOR_WINDOW);

    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&m_list, image));
    EXPECT_GT(countOther(image, crWindow, textArea), 100);

    // The row gets an empty caption so that it draws no text of its own in the strip; the zero
    // count below then shows that the empty-list text is gone.
    ASSERT_EQ(m_list.InsertItem(0, ""), 0);
    ASSERT_TRUE(AfxRenderWindow(&m_list, image));
    EXPECT_EQ(countOther(image, crWindow, textArea), 0);

    ASSERT_TRUE(m_list.DeleteItem(0));
    ASSERT_TRUE(AfxRenderWindow(&m_list, image));
    EXPECT_GT(countOther(image, crWindow, textArea), 100);
}

TEST_F(ListCtrlTest, ChoiceCellLooksLikeTextUntilItsRowIsSelected)
{
    fillRows(2);
    const CRect rect = cellRect(0, 1);
    // The button is taken as a square at the cell's right end, its side the cell height: a cell
    // from x = 120 to 270 and 18 high has it from 252 to 270.
    const CRect button(rect.right - rect.Height(), rect.top, rect.right, rect.bottom);
    const COLORREF crFace = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);

    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&m_list, image));
    EXPECT_EQ(countIn(image, crFace, button), 0);
    EXPECT_EQ(countIn(image, crShadow, rect), 0);
    EXPECT_GT(countIn(image, ::GetSysColor(COLOR_WINDOWTEXT), rect), 0); // "Apple"

    m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(AfxRenderWindow(&m_list, image));
    EXPECT_GT(countIn(image, crFace, button), 10);
    EXPECT_GT(countIn(image, crShadow, rect), 20); // the field's frame
}

TEST_F(ListCtrlTest, ProgressCellAtZeroShowsOnlyTheEmptyBarAndAtHundredTheTextOnTheBar)
{
    fillRows(1);
    ASSERT_TRUE(m_list.SetProgressCell(0, 2, TRUE, nullptr));
    const CRect rect = cellRect(0, 2);
    CRect inside = rect;
    // Leaves out the frame, so that the counts below can be compared with the exact area of the
    // bar.
    inside.DeflateRect(4, 4);
    const COLORREF crBar = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF crGray = RGB(224, 224, 224);

    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&m_list, image));
    EXPECT_EQ(countIn(image, crBar, rect), 0);
    // Equality with the full area covers two things at once: no part of the bar is filled and no
    // text pixel lies on it.
    EXPECT_EQ(countIn(image, crGray, inside), inside.Width() * inside.Height()); // no text either

    ASSERT_TRUE(m_list.SetProgressValue(0, 2, 100));
    ASSERT_TRUE(AfxRenderWindow(&m_list, image));
    const int nBar = countIn(image, crBar, inside);
    EXPECT_GT(nBar, inside.Width() * inside.Height() / 2);
    EXPECT_LT(nBar, inside.Width() * inside.Height()); // "100%" lies on it
    // At 100 the whole text lies on the filled part, where it is not drawn in the normal text
    // colour.
    EXPECT_EQ(countIn(image, ::GetSysColor(COLOR_WINDOWTEXT), inside), 0);

    // Half way the text is partly in the text colour, and a format of the caller is used.
    ASSERT_TRUE(m_list.SetProgressCell(0, 2, TRUE, "%d of 100"));
    // With this value the caller's format gives "50 of 100".
    ASSERT_TRUE(m_list.SetProgressValue(0, 2, 50));
    EXPECT_EQ(m_list.GetCellData(0, 2)->strProgressFormat, "%d of 100");
    ASSERT_TRUE(AfxRenderWindow(&m_list, image));
    EXPECT_GT(countIn(image, crBar, inside), 0);
    EXPECT_GT(countIn(image, crGray, inside), 0);
}

TEST_F(ListCtrlTest, ArrowKeysChangeTheCellWithoutNotifyingAndEnterNotifiesOnce)
{
    fillRows(2);
    XComboList* pCombo = openChoice(0);
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->GetListBox().GetCurSel(), 0);

    ASSERT_TRUE(AfxTestKeyPress(&pCombo->GetListBox(), "Down"));
    // The cell follows the highlighted entry while the drop-down is still open; events are pumped
    // for up to 5000 ms until the change arrives.
    EXPECT_TRUE(AfxPumpTestEventsUntil([this] { return m_list.GetItemText(0, 1) == "Banana"; }, 5000));
    EXPECT_TRUE(m_dialog.selections.empty());
    EXPECT_EQ(m_list.GetComboList(), pCombo);

    ASSERT_TRUE(AfxTestKeyPress(&pCombo->GetListBox(), "Return"));
    ASSERT_TRUE(waitClosed());
    // ASSERT rather than EXPECT, because reading element 0 of an empty vector would be undefined.
    ASSERT_EQ(m_dialog.selections.size(), 1u);
    EXPECT_EQ(m_dialog.selections[0], std::make_pair(WPARAM{0}, LPARAM{1}));
    EXPECT_EQ(m_list.GetItemText(0, 1), "Banana");

    // The ended choice stays closed: its button is up, so painting does not open it again.
    EXPECT_FALSE(m_list.GetCellData(0, 1)->bPressed);
    m_list.Invalidate();
    // Invalidate only marks the area; UpdateWindow paints it before returning, so a reopening
    // caused by painting would be seen by the next check.
    m_list.UpdateWindow();
    EXPECT_EQ(m_list.GetComboList(), nullptr);
    EXPECT_EQ(m_dialog.selections.size(), 1u);
}

TEST_F(ListCtrlTest, EscapeAfterAnOpeningWithoutMatchPutsTheFirstEntryIntoTheCell)
{
    fillRows(1);
    // "Durian" is not among the entries, so the drop-down has nothing to match and falls back to
    // entry 0.
    ASSERT_TRUE(m_list.SetItemText(0, 1, "Durian"));
    XComboList* pCombo = openChoice(0);
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->GetListBox().GetCurSel(), 0);
    EXPECT_EQ(pCombo->GetListBox().GetCount(), 3);

    ASSERT_TRUE(AfxTestKeyPress(&pCombo->GetListBox(), "Escape"));
    ASSERT_TRUE(waitClosed());
    // Escape does not bring "Durian" back: the cell takes the fallback entry, yet the dialog is
    // told of no selection.
    EXPECT_EQ(m_list.GetItemText(0, 1), "Apple");
    EXPECT_TRUE(m_dialog.selections.empty());
}

TEST_F(ListCtrlTest, EmptyChoiceListOpensAnEmptyDropDownAndKeepsTheText)
{
    // Regression: Escape in the drop-down of an empty choice list blanked the cell.
    CStringArray none;
    ASSERT_EQ(m_list.InsertItem(0, "Row"), 0);
    ASSERT_TRUE(m_list.SetChoiceCell(0, 1, TRUE, &none, 5, 0));
    // The text is set after SetChoiceCell, since that call may itself write the initial entry into
    // the cell.
    ASSERT_TRUE(m_list.SetItemText(0, 1, "Kept"));
    XComboList* pCombo = openChoice(0);
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->GetListBox().GetCount(), 0);

    ASSERT_TRUE(AfxTestKeyPress(&pCombo->GetListBox(), "Return"));
    ASSERT_TRUE(waitClosed());
    EXPECT_EQ(m_list.GetItemText(0, 1), "Kept");
    EXPECT_TRUE(m_dialog.selections.empty());

    // Escape does not empty it either.
    pCombo = openChoice(0);
    ASSERT_NE(pCombo, nullptr);
    ASSERT_TRUE(AfxTestKeyPress(&pCombo->GetListBox(), "Escape"));
    ASSERT_TRUE(waitClosed());
    EXPECT_EQ(m_list.GetItemText(0, 1), "Kept");
}

TEST_F(ListCtrlTest, ClickElsewhereCancelsAnOpenChoice)
{
    fillRows(2);
    ASSERT_NE(openChoice(0), nullptr);
    const CRect other = cellRect(1, 0);
    AfxTestClick(&m_list, other.CenterPoint().x, other.CenterPoint().y);
    // Checked without waitClosed: the drop-down must already be gone when the click returns.
    EXPECT_EQ(m_list.GetComboList(), nullptr);
    EXPECT_TRUE(m_dialog.selections.empty());
}

TEST_F(ListCtrlTest, ToolTipsAreGivenOnlyOverCellLabelsWithATipText)
{
    fillRows(2);
    ASSERT_TRUE(m_list.SetCellToolTip(1, 2, "Second row, third column"));
    ASSERT_TRUE(m_list.EnableToolTips(TRUE));

    const CRect rect = cellRect(1, 2);
    TOOLINFO ti = {};
    // The id is row * 1000 + column + 1, here 1003. The added 1 keeps the first cell from getting
    // id 0, and -1 is left to mean no hit.
    EXPECT_EQ(m_list.OnToolHitTest(rect.CenterPoint(), &ti), 1 * 1000 + 2 + 1);
    EXPECT_EQ(ti.hwnd, m_list.GetSafeHwnd());
    // The callback value makes the tool tip ask for its text with a notification, which
    // OnToolTipText answers.
    EXPECT_EQ(ti.lpszText, LPSTR_TEXTCALLBACK);
    CRect client;
    m_list.GetClientRect(&client);
    EXPECT_EQ(CRect(ti.rect), client);
    // The corner lies beyond the two rows and three columns, and the call must also accept a null
    // TOOLINFO.
    EXPECT_EQ(m_list.OnToolHitTest(CPoint(client.right - 2, client.bottom - 2), nullptr), -1);

    // Asks the handler for the text of a cell. The notification carries the same id each time, so
    // the real cursor has to be moved over the cell, in screen coordinates, for the handler to
    // find it. The structure starts zeroed, so a handler that writes nothing yields "".
    auto askText = [this](const CRect& cell)
    {
        CPoint pt = cell.CenterPoint();
        m_list.ClientToScreen(&pt);
        ::SetCursorPos(pt.x, pt.y);
        NMTTDISPINFO info = {};
        info.hdr.idFrom = 5;
        info.hdr.code = TTN_NEEDTEXTA;
        LRESULT result = 0;
        m_list.OnToolTipText(0, &info.hdr, &result);
        return std::string(info.szText);
    };
    EXPECT_EQ(askText(rect), "Second row, third column");
    EXPECT_EQ(askText(cellRect(0, 2)), "");

    // A tip longer than 80 characters is cut.
    ASSERT_TRUE(m_list.SetCellToolTip(1, 2, std::string(120, 'x').c_str()));
    // szText holds 80 characters including the terminating null, so 79 of the 120 remain.
    EXPECT_EQ(askText(rect).size(), 79u);
}

TEST_F(ListCtrlTest, RightButtonGoesToTheDialogOnlyWithAContextTarget)
{
    fillRows(2);
    const CRect rect = cellRect(1, 0);
    ASSERT_TRUE(AfxTestMouse(&m_list, WM_RBUTTONDOWN, rect.left + 5, rect.top + 3));
    AfxTestMouse(&m_list, WM_RBUTTONUP, rect.left + 5, rect.top + 3);
    EXPECT_TRUE(m_dialog.contextCalls.empty());
    EXPECT_EQ(m_list.GetSelectedItem(), -1); // swallowed: no selection

    m_list.SetContextTarget(&m_dialog, static_cast<int>(kListId));
    ASSERT_TRUE(AfxTestMouse(&m_list, WM_RBUTTONDOWN, rect.left + 5, rect.top + 3));
    AfxTestMouse(&m_list, WM_RBUTTONUP, rect.left + 5, rect.top + 3);
    ASSERT_EQ(m_dialog.contextCalls.size(), 1u);
    CRect window;
    m_list.GetWindowRect(&window);
    EXPECT_EQ(m_dialog.contextCalls[0].nControlId, static_cast<int>(kListId));
    // The expected point is the window's corner plus the client position, with nothing added for a
    // border: a window at x = 100 and a cell at 0 give 105.
    EXPECT_EQ(m_dialog.contextCalls[0].x, window.left + rect.left + 5);
    EXPECT_EQ(m_dialog.contextCalls[0].y, window.top + rect.top + 3);
}

TEST_F(ListCtrlTest, DoubleClickSendsCommand1157ToTheParent)
{
    fillRows(1);
    const CRect rect = cellRect(0, 0);
    ASSERT_TRUE(AfxTestMouse(&m_list, WM_LBUTTONDOWN, rect.left + 5, rect.top + 3, MK_LBUTTON));
    AfxTestMouse(&m_list, WM_LBUTTONUP, rect.left + 5, rect.top + 3);
    // Windows sends the double-click message in place of the second button-down, so the sequence
    // is down, up, double click, up. The count of 1 shows that the first press alone sends no
    // command.
    AfxTestMouse(&m_list, WM_LBUTTONDBLCLK, rect.left + 5, rect.top + 3, MK_LBUTTON);
    AfxTestMouse(&m_list, WM_LBUTTONUP, rect.left + 5, rect.top + 3);
    EXPECT_EQ(m_dialog.nDoubleClicks, 1);
}
