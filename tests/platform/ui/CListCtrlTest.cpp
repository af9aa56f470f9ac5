// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the list view in report view: columns and sub-items, sorting by callback, selection
// through LVN_ITEMCHANGING (which may refuse it), custom-draw colours in the pixels, editing a
// label, hit testing, check boxes, owner-drawn rows and the column click through the header.
#include "WindowTestSupport.h"

#include "ui/CEdit.h"
#include "ui/CHeaderCtrl.h"
#include "ui/CListCtrl.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// Drives a list control through clicks, key presses, style changes and direct calls, then checks
// its state, the notifications its parent receives and the rendered pixels. The fixture creates
// the parent window first, and each test makes its list a child of it, mostly through MakeList,
// whose rows, widths and item data the expected values are worked out from. The parent records
// what it is told and then asks the test's handler, whose return value goes back to the list as
// its answer. Clicks use client coordinates, taken from the control's own rectangles wherever a
// row or cell must be hit.
constexpr UINT kListId = 401;

// A parent that records the notifications of its controls and answers them through a handler.
class CNotifyParent : public CRecorderWnd
{
public:
    // Its return value becomes the result of WM_NOTIFY, so what non-zero means depends on the
    // code: a refusal, an acceptance or "handled". While it is empty the parent answers 0.
    std::function<LRESULT(NMHDR*)> answer;
    // Codes in order of arrival. Nothing empties this during a test, so counts cover everything
    // since the list was created.
    std::vector<UINT> codes;
    std::vector<NMLISTVIEW> changes; // LVN_ITEMCHANGED records
    // Tells a null text, which marks a cancelled edit, from an edit that ended with an empty
    // string; endEditText is empty in both cases.
    bool endEditGotText = false;
    CString endEditText;

    int CodeCount(UINT code) const { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }

protected:
    // Notifications end here and do not reach CRecorderWnd. Every other message does, which the
    // context menu test needs for its Watch and Count.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
        {
            auto* hdr = reinterpret_cast<NMHDR*>(lParam);
            // These two come with painting, as often as the list redraws, so they are left out of
            // the record. CodeCount therefore returns 0 for both.
            if (hdr->code != NM_CUSTOMDRAW && hdr->code != LVN_GETDISPINFO)
                codes.push_back(hdr->code);
            // The record is copied because the structure behind lParam is valid only while the
            // message is being handled.
            if (hdr->code == LVN_ITEMCHANGED)
                changes.push_back(*reinterpret_cast<NMLISTVIEW*>(lParam));
            if (hdr->code == LVN_ENDLABELEDIT)
            {
                const auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
                endEditGotText = info->item.pszText != nullptr;
                endEditText = info->item.pszText ? info->item.pszText : "";
            }
            // The handler runs after the recording, so a notification it answers with a refusal is
            // still counted.
            if (answer)
                return answer(hdr);
            return 0;
        }
        return CRecorderWnd::WindowProc(message, wParam, lParam);
    }
};

// Rows drawn by the list's own class: each a bar in the colour of its data.
class COwnerList : public CListCtrl
{
public:
    std::vector<UINT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        // One entry per call, so drawing a row again would add it again; the test relies on this
        // to see that each row is drawn once.
        drawn.push_back(dis->itemID);
        // The item data is used directly as a COLORREF, so a row needs its colour set before it is
        // rendered.
        CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, static_cast<COLORREF>(dis->itemData));
    }
};

// The callback is given the two rows' item data, not their indexes or texts. With MakeList's data
// 1 to 4, the larger value goes first, which reverses the rows. Comparing instead of subtracting
// avoids squeezing an LPARAM difference into an int.
int CALLBACK byDataDescending(LPARAM a, LPARAM b, LPARAM)
{
    return a > b ? -1 : a < b ? 1 : 0;
}

// Reads the rows in their current order, so one comparison with a list of names checks a whole
// sort.
std::vector<std::string> column0(const CListCtrl& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetItemCount(); ++i)
        texts.push_back(list.GetItemText(i, 0).GetString());
    return texts;
}
} // namespace

class CListCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The parent must exist before any list is created in it. A failed assertion in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(parent.CreateTop(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    // A report list with the columns Name (100), Size (60, right) and Kind (80) and four rows.
    BOOL MakeList(CListCtrl& list, DWORD dwStyle = 0)
    {
        // The client area comes out 350 by 250 pixels, which later tests count on for points below
        // the rows and for rows per column. Failure is returned, since a fatal assertion cannot be
        // used in a function that returns a value; callers assert the result.
        if (!list.Create(dwStyle | LVS_REPORT | WS_CHILD | WS_VISIBLE, CRect(10, 10, 360, 260), &parent,
                         kListId))
            return FALSE;
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "Size", LVCFMT_RIGHT, 60);
        list.InsertColumn(2, "Kind", LVCFMT_LEFT, 80);
        const char* rows[][3] = {{"alpha", "10", "table"},
                                 {"beta", "200", "view"},
                                 {"gamma", "3", "table"},
                                 {"delta", "42", "index"}};
        for (int i = 0; i < 4; ++i)
        {
            // The row has to exist before its sub-items and data can be set. The loop also assumes
            // that row i stays at index i, so a sorting style must not be passed in dwStyle.
            list.InsertItem(i, rows[i][0]);
            list.SetItemText(i, 1, rows[i][1]);
            list.SetItemText(i, 2, rows[i][2]);
            // The data is the original index plus one, so it still identifies a row after it
            // moves: "delta", inserted at index 3, carries 4.
            list.SetItemData(i, static_cast<DWORD_PTR>(i + 1));
        }
        return TRUE;
    }
    // The client point in the middle of a cell.
    CPoint Cell(CListCtrl& list, int item, int column)
    {
        CRect rc;
        list.GetSubItemRect(item, column, LVIR_BOUNDS, rc);
        // Column 0's bounds cover all the columns. Uncut, the middle would be x = 120, which lies
        // in Size (100 to 160); cut to the width of 100 it is x = 50, inside Name.
        if (column == 0)
            rc.right = rc.left + list.GetColumnWidth(0);
        return rc.CenterPoint();
    }
    CNotifyParent parent;
};

TEST_F(CListCtrlTest, ColumnsHoldTheSubItemsOfEveryRow)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list));
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(1, 0), "beta");
    EXPECT_EQ(list.GetItemText(1, 1), "200");
    EXPECT_EQ(list.GetItemText(3, 2), "index");
    EXPECT_EQ(list.GetItemText(3, 7), "") << "a sub-item never set is empty";
    EXPECT_EQ(list.GetItemData(2), 3u);
    ASSERT_NE(list.GetHeaderCtrl(), nullptr);
    EXPECT_NE(dynamic_cast<CHeaderCtrl*>(static_cast<CWnd*>(list.GetHeaderCtrl())), nullptr)
        << "a real CHeaderCtrl";
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 3);

    char text[16] = {};
    LVCOLUMN column = {};
    // The mask selects which fields GetColumn fills in. For the text, the buffer and its size must
    // be supplied beforehand.
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    ASSERT_TRUE(list.GetColumn(1, &column));
    EXPECT_STREQ(text, "Size");
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
    EXPECT_EQ(column.cx, 60);
    EXPECT_EQ(column.iSubItem, 1);

    CRect size;
    ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, size));
    EXPECT_EQ(size.left, 100);
    EXPECT_EQ(size.right, 160);
    CRect whole;
    ASSERT_TRUE(list.GetSubItemRect(0, 0, LVIR_BOUNDS, whole));
    // The three widths add up: 100 + 60 + 80 = 240.
    EXPECT_EQ(whole.Width(), 240) << "column 0's rectangle spans the row";
    list.SetColumnWidth(0, 150);
    list.GetSubItemRect(0, 1, LVIR_BOUNDS, size);
    EXPECT_EQ(size.left, 150);
    EXPECT_TRUE(list.DeleteColumn(1));
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    EXPECT_FALSE(list.DeleteColumn(5));
    // Kind is now the second column in the header, yet its text is still read with sub-item number
    // 2.
    EXPECT_EQ(list.GetItemText(0, 2), "table") << "the other columns keep their sub-items";
}

TEST_F(CListCtrlTest, SortingFollowsTheCallbackOrTheSortStyle)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list));
    // Selects "beta" at index 1 before the sort. The reversed order puts it at index 2, where the
    // selection is looked for afterwards.
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(list.SortItems(byDataDescending, 0));
    EXPECT_EQ(column0(list), (std::vector<std::string>{"delta", "gamma", "beta", "alpha"}));
    EXPECT_EQ(list.GetItemText(0, 1), "42") << "sub-items move with their row";
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2) << "the state moves with its row";

    CListCtrl sorted;
    ASSERT_TRUE(sorted.Create(LVS_REPORT | LVS_SORTASCENDING | WS_CHILD, CRect(0, 0, 100, 100), &parent,
                              kListId + 1));
    sorted.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    // Each text is inserted at index 0, which without the sort style would give fig, apple, pear.
    // The alphabetical result shows that the style overrides the requested index.
    for (const char* text : {"pear", "apple", "fig"})
        sorted.InsertItem(0, text);
    EXPECT_EQ(column0(sorted), (std::vector<std::string>{"apple", "fig", "pear"}));
}

TEST_F(CListCtrlTest, TheParentMayRefuseASelectionChange)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list, LVS_SINGLESEL | LVS_SHOWSELALWAYS));
    // Item 1 may never be selected.
    parent.answer = [](NMHDR* hdr) -> LRESULT
    {
        if (hdr->code != LVN_ITEMCHANGING)
            return 0;
        const auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
        // A non-zero answer to LVN_ITEMCHANGING forbids the change. Only a new state that includes
        // selection is refused, so item 1 may still lose its selection or gain the focus.
        return nm->iItem == 1 && (nm->uNewState & LVIS_SELECTED) ? TRUE : FALSE;
    };
    CPoint p = Cell(list, 0, 0);
    ASSERT_TRUE(AfxTestClick(&list, p.x, p.y));
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED | LVIS_FOCUSED),
              static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
    // Dropping the earlier records leaves the loop below with just the changes caused by the
    // second click.
    parent.changes.clear();
    p = Cell(list, 1, 0);
    ASSERT_TRUE(AfxTestClick(&list, p.x, p.y));
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
    EXPECT_EQ(list.GetSelectedCount(), 0u) << "the old selection went before the new one was refused";
    for (const NMLISTVIEW& nm : parent.changes)
        EXPECT_NE(nm.iItem, 1) << "a refused change is not reported as made";
    // The veto also applies when the program sets the state, and the refusal shows in the return
    // value.
    EXPECT_FALSE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));

    ASSERT_TRUE(list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED));
    ASSERT_TRUE(list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(list.GetSelectedCount(), 1u) << "one selected item in a single-selection list";
    ASSERT_FALSE(parent.changes.empty());
    // This refers to an element of the vector, so it must be read before another state change
    // appends a record. Selecting item 3 first deselects item 2, which makes the selection the
    // last record.
    const NMLISTVIEW& last = parent.changes.back();
    EXPECT_EQ(last.iItem, 3);
    EXPECT_EQ(last.uChanged, static_cast<UINT>(LVIF_STATE));
    // Item 3 was given 3 + 1 as its data.
    EXPECT_EQ(last.lParam, 4);
    // Keys move the selection as well, telling LVN_KEYDOWN first.
    list.SetItemState(3, LVIS_FOCUSED, LVIS_FOCUSED);
    list.SetFocus();
    // Up starts from the focused item 3 and reaches item 2, which the handler does not refuse.
    ASSERT_TRUE(AfxTestKeyPress(&list, "Up"));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_GE(parent.CodeCount(LVN_KEYDOWN), 1);
}

TEST_F(CListCtrlTest, ExtendedClicksSelectRangesAndPositionsWalkThem)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list));
    // Must be set before the first click, which lands in the Kind column; without it, only the
    // Name column responds.
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    CPoint p = Cell(list, 0, 2);
    ASSERT_TRUE(AfxTestClick(&list, p.x, p.y)) << "full-row select: a click on a sub-item selects";
    p = Cell(list, 2, 1);
    // Shift extends from the anchor set by the first click, so rows 0, 1 and 2 are selected. The
    // Ctrl click that follows toggles row 1 off, leaving 0 and 2.
    ASSERT_TRUE(AfxTestClick(&list, p.x, p.y, MK_SHIFT));
    p = Cell(list, 1, 0);
    ASSERT_TRUE(AfxTestClick(&list, p.x, p.y, MK_CONTROL));
    std::vector<int> selected;
    // GetNextSelectedItem returns the item at pos and moves pos on; pos becomes null after the
    // last one, which ends the loop.
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
    EXPECT_EQ(parent.CodeCount(NM_CLICK), 3);
    // A click below the rows takes the selection away.
    ASSERT_TRUE(AfxTestClick(&list, 50, 230));
    EXPECT_EQ(list.GetSelectedCount(), 0u);
}

TEST_F(CListCtrlTest, CustomDrawColoursReachThePixels)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list));
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);
    // Each stage has to be asked for by the answer to the one before: the control stage requests
    // the items, and the item stage requests the sub-items. Should either answer be the default,
    // the blue cell would never be reached.
    parent.answer = [&](NMHDR* hdr) -> LRESULT
    {
        if (hdr->code != NM_CUSTOMDRAW)
            return 0;
        auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(hdr);
        switch (cd->nmcd.dwDrawStage)
        {
        case CDDS_PREPAINT:
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            // A colour set at the item stage carries over to the row's cells, so the test can look
            // for red as far along as the Kind column.
            if (cd->nmcd.dwItemSpec == 1)
                cd->clrTextBk = red; // the whole row
            // The parent paints this row itself. CDRF_SKIPDEFAULT then stops the list from drawing
            // its own text and background over the green.
            if (cd->nmcd.dwItemSpec == 3)
            {
                CDC::FromHandle(cd->nmcd.hdc)->FillSolidRect(&cd->nmcd.rc, RGB(0, 255, 0));
                return CDRF_SKIPDEFAULT;
            }
            return CDRF_NOTIFYSUBITEMDRAW;
        // The sub-item stage is the item stage combined with a flag, so it needs its own case.
        // iSubItem names a cell only at this stage.
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            if (cd->nmcd.dwItemSpec == 2 && cd->iSubItem == 1)
                cd->clrTextBk = blue; // one cell
            return CDRF_DODEFAULT;
        default:
            return CDRF_DODEFAULT;
        }
    };
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&list, image));
    CRect cell;
    list.GetSubItemRect(1, 2, LVIR_BOUNDS, cell);
    // The samples avoid the text: Kind is left-aligned, so its right edge shows plain background,
    // while the right-aligned Size is sampled near its left edge.
    EXPECT_EQ(image.At(cell.right - 3, cell.top + 1), red);
    list.GetSubItemRect(2, 1, LVIR_BOUNDS, cell);
    EXPECT_EQ(image.At(cell.left + 3, cell.top + 1), blue);
    list.GetSubItemRect(2, 2, LVIR_BOUNDS, cell);
    EXPECT_EQ(image.At(cell.right - 3, cell.top + 1), list.GetTextBkColor()) << "the other cells keep theirs";
    list.GetSubItemRect(3, 2, LVIR_BOUNDS, cell);
    EXPECT_EQ(image.At(cell.right - 3, cell.top + 1), RGB(0, 255, 0))
        << "a skipped row shows what the parent drew";
}

TEST_F(CListCtrlTest, EditingALabelKeepsOrDropsTheTypedText)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list, LVS_EDITLABELS));
    bool refuseBegin = false;
    parent.answer = [&](NMHDR* hdr) -> LRESULT
    {
        if (hdr->code == LVN_BEGINLABELEDIT)
            return refuseBegin ? TRUE : FALSE;
        // A non-zero answer to LVN_ENDLABELEDIT makes the list take over the typed text; with 0
        // the old label would stay.
        return hdr->code == LVN_ENDLABELEDIT ? TRUE : FALSE;
    };
    // The cases run in order on the same item, and each starts from the label the previous one
    // left: "alpha" becomes "alphaX", Escape leaves that alone, and losing the focus gives
    // "alphaXX". Reordering them changes the expected texts.
    struct Case
    {
        const char* id;
        const char* finish; // the key that ends the edit; nullptr: the focus leaves
        const char* expected;
        bool gotText;
    } cases[] = {
        {"Return keeps", "Return", "alphaX", true},
        {"Escape drops", "Escape", "alphaX", false},
        {"leaving keeps", nullptr, "alphaXX", true},
    };
    for (const Case& c : cases)
    {
        // The last way of finishing moves the focus to the parent, so every round puts it back on
        // the list first.
        list.SetFocus();
        CEdit* edit = list.EditLabel(0);
        ASSERT_NE(edit, nullptr) << c.id;
        EXPECT_EQ(list.GetEditControl()->m_hWnd, edit->m_hWnd) << c.id;
        EXPECT_NE(dynamic_cast<CEdit*>(static_cast<CWnd*>(edit)), nullptr) << c.id;
        EXPECT_EQ(::GetFocus(), edit->m_hWnd) << c.id;
        // A label edit opens with its whole text selected, and typing would replace it. This call
        // clears the selection, and the next puts the caret at the end, since 100 is beyond the
        // length of the label.
        edit->SetSel(-1, -1);
        edit->SetSel(100, 100);
        ASSERT_TRUE(AfxTestTypeText(edit, "X")) << c.id;
        if (c.finish)
            ASSERT_TRUE(AfxTestKeyPress(edit, c.finish)) << c.id;
        else
            parent.SetFocus();
        EXPECT_EQ(list.GetItemText(0, 0), c.expected) << c.id;
        EXPECT_EQ(parent.endEditGotText, c.gotText) << c.id;
        EXPECT_EQ(list.GetEditControl(), nullptr) << c.id;
    }
    // The handler captured this flag by reference, so setting it is enough to make the next edit
    // be refused.
    refuseBegin = true;
    EXPECT_EQ(list.EditLabel(1), nullptr) << "the parent refused the edit";
}

TEST_F(CListCtrlTest, HitTestsNameItemAndPart)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list));
    CRect label;
    // The heights in the row cases come from this rectangle, so the test does not depend on the
    // font's row height.
    list.GetItemRect(2, &label, LVIR_LABEL);
    // The x values follow the columns: Name is 0 to 100, Size 100 to 160 and Kind 160 to 240, so
    // 130 is in Size, 200 in Kind and 300 beyond them all. The same point at 130 is nowhere for
    // HitTest, which sees only the label here, but row 2, column 1 for SubItemHitTest.
    struct Case
    {
        const char* id;
        CPoint pt;
        bool subItem;
        int item;
        int column;
        UINT flags;
    } cases[] = {
        {"label", CPoint(label.left + 5, label.top + 2), false, 2, 0, LVHT_ONITEMLABEL},
        {"sub-item without full-row select", CPoint(130, label.top + 2), false, -1, 0, LVHT_NOWHERE},
        {"sub-item hit test", CPoint(130, label.top + 2), true, 2, 1, LVHT_ONITEMLABEL},
        {"third column", CPoint(200, label.top + 2), true, 2, 2, LVHT_ONITEMLABEL},
        {"right of the columns", CPoint(300, label.top + 2), true, -1, 0, LVHT_NOWHERE},
        {"below the rows", CPoint(20, 240), false, -1, 0, LVHT_NOWHERE},
        {"above the client area", CPoint(20, -5), false, -1, 0, LVHT_ABOVE},
    };
    for (const Case& c : cases)
    {
        // Cleared for every case so that no flags or sub-item from the previous one can satisfy
        // the checks.
        LVHITTESTINFO info = {};
        info.pt = c.pt;
        const int i = c.subItem ? list.SubItemHitTest(&info) : list.HitTest(&info);
        EXPECT_EQ(i, c.item) << c.id;
        EXPECT_EQ(info.flags, c.flags) << c.id;
        if (c.subItem)
        {
            EXPECT_EQ(info.iSubItem, c.column) << c.id;
        }
    }
    UINT flags = 0;
    EXPECT_EQ(list.HitTest(CPoint(label.left + 5, label.top + 2), &flags), 2);
}

TEST_F(CListCtrlTest, CheckBoxesToggleOnTheirBoxAndSpace)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list));
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_FALSE(list.GetCheck(0));
    CRect icon;
    list.GetItemRect(1, &icon, LVIR_ICON);
    // The check box lies just left of the icon area, so 8 pixels left of that edge hits the box
    // and not the label.
    ASSERT_TRUE(AfxTestClick(&list, icon.left - 8, icon.CenterPoint().y));
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_EQ(list.GetSelectedCount(), 0u) << "the box does not select";
    // Space toggles the focused item, so row 0 needs the item focus and the list needs the
    // keyboard focus.
    list.SetItemState(0, LVIS_FOCUSED, LVIS_FOCUSED);
    list.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&list, "Space"));
    EXPECT_TRUE(list.GetCheck(0));
    list.SetCheck(0, FALSE);
    EXPECT_FALSE(list.GetCheck(0));
}

TEST_F(CListCtrlTest, OwnerDrawnRowsAreDrawnByTheListsOwnClass)
{
    COwnerList list;
    ASSERT_TRUE(list.Create(LVS_REPORT | LVS_OWNERDRAWFIXED | WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 210),
                            &parent, kListId));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    list.InsertItem(0, "one");
    list.InsertItem(1, "two");
    // The data doubles as the row's colour in COwnerList, and is read back from the pixels below.
    list.SetItemData(0, RGB(10, 200, 10));
    list.SetItemData(1, RGB(200, 10, 10));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&list, image));
    CRect row;
    list.GetItemRect(1, &row, LVIR_BOUNDS);
    EXPECT_EQ(image.At(20, row.CenterPoint().y), RGB(200, 10, 10));
    EXPECT_EQ(list.drawn.size(), 2u);
}

TEST_F(CListCtrlTest, AClickOnAColumnHeadingTellsTheParentTwice)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list));
    CHeaderCtrl* header = list.GetHeaderCtrl();
    CRect item;
    // The rectangle is in the header's client coordinates, so the click below goes to the header
    // window and not to the list.
    header->GetItemRect(1, &item);
    NMLISTVIEW click = {};
    parent.answer = [&](NMHDR* hdr) -> LRESULT
    {
        if (hdr->code == LVN_COLUMNCLICK)
            click = *reinterpret_cast<NMLISTVIEW*>(hdr);
        return 0;
    };
    ASSERT_TRUE(AfxTestClick(header, item.CenterPoint().x, item.CenterPoint().y));
    EXPECT_EQ(parent.CodeCount(HDN_ITEMCLICK), 1) << "the header's own notification comes through";
    EXPECT_EQ(parent.CodeCount(LVN_COLUMNCLICK), 1);
    EXPECT_EQ(click.iSubItem, 1);
    EXPECT_EQ(click.iItem, -1);
    // LVN_COLUMNCLICK comes from the list, so it carries the list's id and not the header's.
    EXPECT_EQ(click.hdr.idFrom, kListId);
}

TEST_F(CListCtrlTest, TheOtherViewsLayTheItemsOutInAGridAndHideTheHeader)
{
    CListCtrl list;
    ASSERT_TRUE(MakeList(list));
    // Makes 30 rows in all, too many for one column of the 250-pixel client area, so that the list
    // view has to start a second.
    for (int i = 4; i < 30; ++i)
        list.InsertItem(i, "item");
    // The view type is a number within LVS_TYPEMASK, not a set of separate flags, so the whole
    // mask is removed before the new type is added.
    list.ModifyStyle(LVS_TYPEMASK, LVS_LIST);
    EXPECT_FALSE(list.GetHeaderCtrl()->IsWindowVisible());
    CRect first;
    CRect second;
    list.GetItemRect(0, &first, LVIR_BOUNDS);
    list.GetItemRect(1, &second, LVIR_BOUNDS);
    EXPECT_EQ(second.left, first.left) << "a list view fills a column first";
    EXPECT_EQ(second.top, first.bottom);
    // The number of whole rows that fit in the client height. With rows 17 pixels high, for
    // instance, 250 / 17 gives 14, so item 14 opens the second column.
    const int perColumn = list.GetCountPerPage() > 0 ? 250 / first.Height() : 0;
    CRect next;
    list.GetItemRect(perColumn, &next, LVIR_BOUNDS);
    EXPECT_EQ(next.left, first.right) << "then the next one";
    EXPECT_EQ(next.top, first.top);
    UINT flags = 0;
    EXPECT_EQ(list.HitTest(next.CenterPoint(), &flags), perColumn);

    list.ModifyStyle(LVS_TYPEMASK, LVS_ICON);
    list.GetItemRect(1, &second, LVIR_BOUNDS);
    EXPECT_EQ(second.top, 0) << "an icon view fills a row first";
    EXPECT_GT(second.left, 0);
    list.ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(list.GetHeaderCtrl()->IsWindowVisible());
}

TEST_F(CListCtrlTest, ARightClickTheParentLeavesAloneAsksForTheContextMenu)
{
    // The release of a right click on a list brought no menu: the list's window procedure kept it.
    CListCtrl list;
    ASSERT_TRUE(MakeList(list));
    const CPoint p = Cell(list, 1, 0);
    CPoint screen = p;
    // The mouse helpers take client coordinates, but WM_CONTEXTMENU carries screen coordinates, so
    // a converted copy is kept for the comparison.
    list.ClientToScreen(&screen);
    parent.Watch({WM_CONTEXTMENU});
    ASSERT_TRUE(AfxTestMouse(&list, WM_RBUTTONDOWN, p.x, p.y, MK_RBUTTON));
    EXPECT_EQ(parent.Count(WM_CONTEXTMENU), 0) << "the menu comes with the release";
    ASSERT_TRUE(AfxTestMouse(&list, WM_RBUTTONUP, p.x, p.y));
    ASSERT_EQ(parent.Count(WM_CONTEXTMENU), 1);
    // wParam names the window that was right-clicked, here the list, although the parent receives
    // the message.
    EXPECT_EQ(parent.Last(WM_CONTEXTMENU)->wParam, reinterpret_cast<WPARAM>(list.GetSafeHwnd()));
    EXPECT_EQ(parent.Last(WM_CONTEXTMENU)->lParam, MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(parent.CodeCount(NM_RCLICK), 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1) << "the row under the press is selected";

    // A parent that handles NM_RCLICK (non-zero) has shown its own menu: no second one.
    parent.answer = [](NMHDR* hdr) -> LRESULT { return hdr->code == NM_RCLICK ? TRUE : FALSE; };
    // The count of 0 expected below depends on this second Watch starting afresh, as the first
    // half already recorded one menu.
    parent.Watch({WM_CONTEXTMENU});
    ASSERT_TRUE(AfxTestMouse(&list, WM_RBUTTONDOWN, p.x, p.y, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(&list, WM_RBUTTONUP, p.x, p.y));
    EXPECT_EQ(parent.Count(WM_CONTEXTMENU), 0);
}
