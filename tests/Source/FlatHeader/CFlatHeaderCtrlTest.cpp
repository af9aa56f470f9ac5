// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the flat header: extended item records kept in step with the items, widths within
// their limits (set by code and dragged by the mouse), the one sort mark, and the properties.
#include "platform/ui/WindowTestSupport.h"

#include "FlatHeader/CFlatHeaderCtrl.h"

namespace
{
// Gives each test a visible header with three items, each 100 pixels wide, and drives it by item
// calls and by simulated mouse messages. SetUp must create the parent first, because the header is
// made as its child. Width and Format ask the control for its present state, so the expectations
// test what the header stores and not what was passed in. Item indexes shift on insert and delete,
// so a test must follow an item to its new index.
class CFlatHeaderCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_parent.CreateTop(500, 200));
        m_parent.ShowWindow(SW_SHOW);
        ASSERT_TRUE(
            m_header.Create(HDS_BUTTONS | HDS_FULLDRAG | WS_VISIBLE, CRect(0, 0, 480, 24), &m_parent, 5));
        for (int i = 0; i < 3; ++i)
        {
            HDITEM hdi = {};
            hdi.mask = HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
            hdi.cxy = 100;
            hdi.fmt = HDF_STRING;
            hdi.lParam = i;
            // The returned index proves the item went to the requested place; the tests rely on
            // index i being the i-th item from the left.
            ASSERT_EQ(m_header.InsertItem(i, &hdi), i);
        }
    }
    int Width(int nItem)
    {
        HDITEM hdi = {};
        hdi.mask = HDI_WIDTH;
        m_header.GetItem(nItem, &hdi);
        return hdi.cxy;
    }
    int Format(int nItem)
    {
        HDITEM hdi = {};
        hdi.mask = HDI_FORMAT;
        m_header.GetItem(nItem, &hdi);
        return hdi.fmt;
    }
    CRecorderWnd m_parent;
    CFlatHeaderCtrl m_header;
};
} // namespace

TEST_F(CFlatHeaderCtrlTest, ExtendedRecordsFollowInsertedAndDeletedItems)
{
    HDITEMEX ex;
    // The mask names the fields that take part in the call, so the limits of the item stay out of
    // this test.
    ex.nMask = HDI_EX_TOOLTIP | HDI_EX_STYLE;
    ex.strToolTip = "second";
    ex.nStyle = HDF_EX_TOOLTIP;
    ASSERT_TRUE(m_header.SetItemEx(1, &ex));
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH;
    hdi.cxy = 50;
    // Inserting in front moves the item with the tooltip from index 1 to 2, which is why it is
    // read at 2 next.
    ASSERT_EQ(m_header.InsertItem(0, &hdi), 0);
    HDITEMEX read;
    read.nMask = HDI_EX_TOOLTIP | HDI_EX_STYLE;
    ASSERT_TRUE(m_header.GetItemEx(2, &read));
    EXPECT_STREQ(read.strToolTip, "second");
    EXPECT_EQ(read.nStyle, static_cast<UINT>(HDF_EX_TOOLTIP));
    ASSERT_TRUE(m_header.DeleteItem(0));
    ASSERT_TRUE(m_header.GetItemEx(1, &read));
    EXPECT_STREQ(read.strToolTip, "second");
    // The three remaining items are 100 wide each, so x = 150 falls in item 1 and x = 50 in item
    // 0, which has no tooltip and answers with an empty string.
    EXPECT_STREQ(m_header.GetTipText(CPoint(150, 10)), "second");
    EXPECT_STREQ(m_header.GetTipText(CPoint(50, 10)), "");
    // Three items are left with indexes 0 to 2, so 3 is the first index past the end.
    EXPECT_FALSE(m_header.GetItemEx(3, &read));
    EXPECT_FALSE(m_header.SetItemEx(-1, &ex));
}

TEST_F(CFlatHeaderCtrlTest, WidthsStayWithinTheirLimitsWhenSetAndWhenDragged)
{
    HDITEMEX ex;
    ex.nMask = HDI_EX_MINWIDTH | HDI_EX_MAXWIDTH;
    ex.iMinWidth = 60;
    ex.iMaxWidth = 90;
    ASSERT_TRUE(m_header.SetItemEx(0, &ex));
    EXPECT_EQ(Width(0), 90) << "new limits narrow the current width";
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH;
    hdi.cxy = 10;
    ASSERT_TRUE(m_header.SetItem(0, &hdi));
    // The requested 10 is raised to the minimum of 60; the call itself still succeeds.
    EXPECT_EQ(Width(0), 60);

    // Dragging the divider of item 0 far to the right stops at the maximum.
    const int x = Width(0) - 1;
    // The press lands on x = 59, the last pixel of the 60 wide item, where its divider is caught.
    // The move by 100 asks for about 160, so the limit of 90 decides the result.
    ASSERT_TRUE(AfxTestMouse(&m_header, WM_LBUTTONDOWN, x, 10, MK_LBUTTON));
    AfxTestMouse(&m_header, WM_MOUSEMOVE, x + 100, 10, MK_LBUTTON);
    AfxTestMouse(&m_header, WM_LBUTTONUP, x + 100, 10);
    EXPECT_EQ(Width(0), 90);

    // A fixed-width item's divider does not move.
    HDITEMEX fixed;
    fixed.nMask = HDI_EX_STYLE;
    fixed.nStyle = HDF_EX_FIXEDWIDTH;
    ASSERT_TRUE(m_header.SetItemEx(1, &fixed));
    // Item 0 is now 90 wide and item 1 is 100, so the divider of item 1 is caught at x = 189.
    const int x1 = Width(0) + Width(1) - 1;
    AfxTestMouse(&m_header, WM_LBUTTONDOWN, x1, 10, MK_LBUTTON);
    AfxTestMouse(&m_header, WM_MOUSEMOVE, x1 + 40, 10, MK_LBUTTON);
    AfxTestMouse(&m_header, WM_LBUTTONUP, x1 + 40, 10);
    EXPECT_EQ(Width(1), 100);
}

TEST_F(CFlatHeaderCtrlTest, OneItemCarriesTheSortMark)
{
    ASSERT_TRUE(m_header.SetSortColumn(1, TRUE));
    EXPECT_EQ(Format(1) & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTUP);
    ASSERT_TRUE(m_header.SetSortColumn(2, FALSE));
    // Marking item 2 must also clear the mark of item 1, or two items would show one.
    EXPECT_EQ(Format(1) & (HDF_SORTUP | HDF_SORTDOWN), 0);
    EXPECT_EQ(Format(2) & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTDOWN);
    EXPECT_EQ(Format(2) & HDF_STRING, HDF_STRING) << "the rest of the format stays";
    BOOL bAscending = TRUE;
    EXPECT_EQ(m_header.GetSortColumn(&bAscending), 2);
    EXPECT_FALSE(bAscending);
    ASSERT_TRUE(m_header.DeleteItem(0));
    // Deleting item 0 moves the marked item from index 2 to 1.
    EXPECT_EQ(m_header.GetSortColumn(), 1) << "the mark stays on its item";
    EXPECT_FALSE(m_header.SetSortColumn(5, TRUE));
    // An index of -1 is accepted and removes the mark, while 5, past the end, is refused.
    ASSERT_TRUE(m_header.SetSortColumn(-1, TRUE));
    EXPECT_EQ(m_header.GetSortColumn(), -1);
    EXPECT_EQ(Format(1) & (HDF_SORTUP | HDF_SORTDOWN), 0);
}

TEST_F(CFlatHeaderCtrlTest, PropertiesAreStoredByNumber)
{
    EXPECT_TRUE(
        m_header.SetProperty(FH_PROPERTY_DROPTARGET, reinterpret_cast<DWORD_PTR>(m_parent.GetSafeHwnd())));
    EXPECT_EQ(m_header.GetProperty(FH_PROPERTY_DROPTARGET),
              reinterpret_cast<DWORD_PTR>(m_parent.GetSafeHwnd()));
    EXPECT_TRUE(m_header.SetProperty(FH_PROPERTY_SPACING, 7));
    EXPECT_EQ(m_header.GetProperty(FH_PROPERTY_SPACING), 7u);
    EXPECT_FALSE(m_header.SetProperty(99, 1));
}
