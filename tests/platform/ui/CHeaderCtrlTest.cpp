// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the header control: items and their rectangles in display order, the layout at the
// top of a rectangle, hit testing, dragging a divider (which the parent may refuse), dragging an
// item into another order, clicks, and owner-drawn items.
#include "WindowTestSupport.h"

#include "ui/CHeaderCtrl.h"

#include <functional>
#include <vector>

namespace
{
// A real parent window hosts a header control, and simulated mouse messages drive it in client
// coordinates. The control reports to the parent through WM_NOTIFY; the parent logs each code and
// lets the running test decide the answer, and so whether a change is allowed. The tests then
// compare the logged codes with the widths and the order the header ends up with. Nearly all
// coordinates follow from the three widths 100, 60 and 80 that the fixture inserts, so changing a
// width means recomputing them.
constexpr UINT kHeaderId = 501;

// Stands in for a dialog that owns a header: it logs each notification and answers it as the test
// wishes.
class CNotifyParent : public CRecorderWnd
{
public:
    // Set by a test to accept or refuse notifications. While it is empty the answer is 0, which
    // lets the control go ahead.
    std::function<LRESULT(NMHEADER*)> answer;
    std::vector<UINT> codes;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
        {
            // The cast holds because the header is the only child that sends notifications here.
            // WM_NOTIFY is answered in this branch and is not passed on to the base class.
            auto* nm = reinterpret_cast<NMHEADER*>(lParam);
            codes.push_back(nm->hdr.code);
            return answer ? answer(nm) : 0;
        }
        return CRecorderWnd::WindowProc(message, wParam, lParam);
    }
};

// Records which items it is asked to draw and fills them with one flat colour that a test can find
// in the rendered image.
class COwnerHeader : public CHeaderCtrl
{
public:
    std::vector<UINT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        drawn.push_back(dis->itemID);
        CDC::FromHandle(dis->hDC)->FillSolidRect(&dis->rcItem, RGB(0, 128, 255));
    }
};

int insert(CHeaderCtrl& header, int index, const char* text, int width, int fmt = HDF_STRING | HDF_LEFT)
{
    HDITEM hdi = {};
    hdi.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
    // HDITEM serves for reading and writing alike, so its text pointer is not const; the cast lets
    // a literal be passed in for inserting.
    hdi.pszText = const_cast<LPSTR>(text);
    hdi.cxy = width;
    hdi.fmt = fmt;
    // A value tied to the index, so that a test can tell that item 1 came back with its own data,
    // 101.
    hdi.lParam = 100 + index;
    return header.InsertItem(index, &hdi);
}

// Asks for the width alone. If the item does not exist the result is 0, because the structure
// starts zeroed.
int widthOf(const CHeaderCtrl& header, int index)
{
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH;
    header.GetItem(index, &hdi);
    return hdi.cxy;
}
} // namespace

class CHeaderCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(400, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    // Gives the header items at 0 to 100, 100 to 160 and 160 to 240. The control is 380 wide, so
    // empty space remains to the right of the last item.
    BOOL MakeHeader(CHeaderCtrl& header, DWORD dwStyle)
    {
        if (!header.Create(dwStyle | WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 24), &parent, kHeaderId))
            return FALSE;
        insert(header, 0, "Name", 100);
        insert(header, 1, "Size", 60, HDF_STRING | HDF_RIGHT);
        insert(header, 2, "Kind", 80);
        return TRUE;
    }
    // Belongs to the fixture, so it outlives the headers, which are locals of the test bodies.
    CNotifyParent parent;
};

TEST_F(CHeaderCtrlTest, ItemsLieSideBySideInDisplayOrder)
{
    CHeaderCtrl header;
    ASSERT_TRUE(MakeHeader(header, HDS_BUTTONS));
    EXPECT_EQ(header.GetItemCount(), 3);
    char text[8] = {};
    HDITEM hdi = {};
    hdi.mask = HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_ORDER;
    hdi.pszText = text;
    hdi.cchTextMax = sizeof text;
    ASSERT_TRUE(header.GetItem(1, &hdi));
    EXPECT_STREQ(text, "Size");
    EXPECT_EQ(hdi.fmt & HDF_JUSTIFYMASK, HDF_RIGHT);
    EXPECT_EQ(hdi.lParam, 101);
    EXPECT_EQ(hdi.iOrder, 1);
    // Valid indexes are 0 to 2; 3 is the first one past the end.
    EXPECT_FALSE(header.GetItem(3, &hdi));
    CRect rc;
    header.GetItemRect(2, &rc);
    EXPECT_EQ(rc.left, 160);
    EXPECT_EQ(rc.right, 240);

    // The array lists item indexes by position. Item 2 now spans 0 to 80, item 0 spans 80 to 180
    // and item 1 spans 180 to 240, while the indexes themselves do not change.
    int order[] = {2, 0, 1};
    ASSERT_TRUE(header.SetOrderArray(3, order));
    header.GetItemRect(2, &rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(header.OrderToIndex(1), 0);
    int bad[] = {0, 0, 1};
    EXPECT_FALSE(header.SetOrderArray(3, bad)) << "not every item once";

    RECT area = {10, 20, 210, 120};
    WINDOWPOS pos = {};
    HDLAYOUT layout = {&area, &pos};
    // Layout moves no window: it fills in the position the header should take at the top of the
    // area and shrinks the area to what is left below. The width is 210 - 10 = 200.
    ASSERT_TRUE(header.Layout(&layout));
    EXPECT_EQ(pos.x, 10);
    EXPECT_EQ(pos.y, 20);
    EXPECT_EQ(pos.cx, 200);
    EXPECT_GT(pos.cy, 10);
    EXPECT_EQ(area.top, 20 + pos.cy) << "the rectangle loses the header's height";

    HDHITTESTINFO hit = {};
    hit.pt = CPoint(130, 5);
    EXPECT_EQ(header.HitTest(&hit), 0);
    EXPECT_EQ(hit.flags, static_cast<UINT>(HHT_ONHEADER));
    // One pixel past the edge at 180 already lies over item 1, but a divider belongs to the item
    // on its left, whose width it changes.
    hit.pt = CPoint(181, 5); // the right edge of item 0, now second
    EXPECT_EQ(header.HitTest(&hit), 0);
    EXPECT_EQ(hit.flags, static_cast<UINT>(HHT_ONDIVIDER));
}

TEST_F(CHeaderCtrlTest, DraggingADividerChangesTheWidthUnlessTheParentRefuses)
{
    CHeaderCtrl header;
    ASSERT_TRUE(MakeHeader(header, HDS_BUTTONS));
    // The press lands on the right edge of item 0 at x = 100; moving 30 pixels to the right makes
    // its width 130.
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONDOWN, 100, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_MOUSEMOVE, 130, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONUP, 130, 5));
    EXPECT_EQ(widthOf(header, 0), 130);
    // The width change is announced after tracking has ended, so a parent can still refuse it at
    // that point.
    EXPECT_EQ(parent.codes, (std::vector<UINT>{HDN_BEGINTRACK, HDN_TRACK, HDN_ENDTRACK, HDN_ITEMCHANGING,
                                               HDN_ITEMCHANGED}));

    parent.codes.clear();
    parent.answer = [](NMHEADER* nm) -> LRESULT { return nm->hdr.code == HDN_ITEMCHANGING ? TRUE : FALSE; };
    // The divider now lies at 130, where the first drag left it, so this drag has to start there.
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONDOWN, 130, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_MOUSEMOVE, 100, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONUP, 100, 5));
    EXPECT_EQ(widthOf(header, 0), 130);
    // HDN_ITEMCHANGING being the last code means that no HDN_ITEMCHANGED followed the refusal.
    EXPECT_EQ(parent.codes.back(), static_cast<UINT>(HDN_ITEMCHANGING));

    // Refuses at the very start of the drag, before any width is proposed.
    parent.answer = [](NMHEADER* nm) -> LRESULT { return nm->hdr.code == HDN_BEGINTRACK ? TRUE : FALSE; };
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONDOWN, 130, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_MOUSEMOVE, 150, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONUP, 150, 5));
    EXPECT_EQ(widthOf(header, 0), 130) << "no tracking when the parent refuses it";
}

TEST_F(CHeaderCtrlTest, ClicksAndDoubleClicksNameTheirItem)
{
    CHeaderCtrl header;
    ASSERT_TRUE(MakeHeader(header, HDS_BUTTONS));
    std::vector<int> items;
    parent.answer = [&](NMHEADER* nm) -> LRESULT
    {
        items.push_back(nm->iItem);
        return 0;
    };
    ASSERT_TRUE(AfxTestClick(&header, 120, 5));
    // 160 is the border between items 1 and 2; the double click must name item 1, whose right edge
    // it is.
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONDBLCLK, 160, 5));
    EXPECT_EQ(parent.codes, (std::vector<UINT>{HDN_ITEMCLICK, HDN_DIVIDERDBLCLICK}));
    EXPECT_EQ(items, (std::vector<int>{1, 1}));
    // A press that leaves its item before the release is no click.
    parent.codes.clear();
    // Pressed over item 0 and released over item 2. The press at 20 is also clear of any divider,
    // so no tracking starts either.
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONDOWN, 20, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONUP, 200, 5));
    EXPECT_TRUE(parent.codes.empty());
}

TEST_F(CHeaderCtrlTest, DraggingAnItemReordersUnlessTheParentKeepsTheOrder)
{
    CHeaderCtrl header;
    ASSERT_TRUE(MakeHeader(header, HDS_BUTTONS | HDS_DRAGDROP));
    int dropOrder = -1;
    bool keep = false;
    parent.answer = [&](NMHEADER* nm) -> LRESULT
    {
        if (nm->hdr.code == HDN_ENDDRAG)
        {
            // The item's proposed new position is read during the notification, before the header
            // has acted on the answer.
            dropOrder = nm->pitem->iOrder;
            return keep ? TRUE : FALSE;
        }
        return 0;
    };
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONDOWN, 20, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_MOUSEMOVE, 120, 5, MK_LBUTTON));
    // x = 230 lies in the right part of the last item, so item 0 goes behind it and the order
    // becomes 1, 2, 0.
    ASSERT_TRUE(AfxTestMouse(&header, WM_MOUSEMOVE, 230, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONUP, 230, 5));
    EXPECT_EQ(dropOrder, 2);
    int order[3] = {};
    ASSERT_TRUE(header.GetOrderArray(order, 3));
    EXPECT_EQ(std::vector<int>(order, order + 3), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(std::count(parent.codes.begin(), parent.codes.end(), HDN_ITEMCLICK), 0) << "a drag is no click";

    keep = true;
    CRect rc;
    // Item 1 is first after the drag above, so its place is asked for instead of assumed. The same
    // drop point would again move it to the end, but this time the parent answers TRUE.
    header.GetItemRect(1, &rc);
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONDOWN, rc.left + 10, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_MOUSEMOVE, 230, 5, MK_LBUTTON));
    ASSERT_TRUE(AfxTestMouse(&header, WM_LBUTTONUP, 230, 5));
    header.GetOrderArray(order, 3);
    EXPECT_EQ(std::vector<int>(order, order + 3), (std::vector<int>{1, 2, 0}));
}

TEST_F(CHeaderCtrlTest, OwnerDrawnItemsAreDrawnByTheHeadersOwnClass)
{
    COwnerHeader header;
    ASSERT_TRUE(MakeHeader(header, HDS_BUTTONS));
    HDITEM hdi = {};
    // Only the format is set, so the item keeps its text and width and still spans 100 to 160.
    hdi.mask = HDI_FORMAT;
    hdi.fmt = HDF_OWNERDRAW;
    header.SetItem(1, &hdi);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&header, image));
    EXPECT_EQ(header.drawn, (std::vector<UINT>{1}));
    // x = 130 falls in the owner-drawn item and x = 50 in the ordinary item 0, which must not get
    // the fill colour.
    EXPECT_EQ(image.At(130, 10), RGB(0, 128, 255));
    EXPECT_NE(image.At(50, 10), RGB(0, 128, 255));
}
